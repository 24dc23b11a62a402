# Helpers shared by the folder CMake files: sources are collected from a folder and all its
# subfolders, so a new file pair or folder joins its layer's library without editing any CMake file.

# kova_glob(VAR DIR...) collects the .cpp and .c files inside each DIR and its subfolders.
function(kova_glob var)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c")
    list(APPEND result ${found})
  endforeach()
  list(SORT result)
  set(${var} ${result} PARENT_SCOPE)
endfunction()

# kova_library(NAME SOURCES...) makes a static library; an empty folder still yields a library.
function(kova_library name)
  set(sources ${ARGN})
  if(NOT sources)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// Placeholder: this layer has no sources yet.\n")
    set(sources "${stub}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
endfunction()
