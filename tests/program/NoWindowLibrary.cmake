# Runs the program headless with the dynamic loader reporting every library it loads, and fails
# when SDL2 (the window back end) is among them, or the libraries whose file names match LIBRARY;
# with NEEDED, the program must not name them among the libraries it needs either. The leak
# checker is off for this run: it does not work while the loader traces. Variables: PROGRAM,
# WORK_DIR, LIBRARY (default libSDL2), NEEDED.
if(NOT LIBRARY)
  set(LIBRARY libSDL2)
endif()
if(NEEDED)
  find_program(READELF readelf REQUIRED)
  execute_process(COMMAND "${READELF}" -d "${PROGRAM}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT dynamic MATCHES "\\(NEEDED\\)")
    message(FATAL_ERROR "cannot read the libraries ${PROGRAM} needs")
  endif()
  string(REGEX MATCH "[^\n]*\\(NEEDED\\)[^\n]*(${LIBRARY})[^\n]*" line "${dynamic}")
  if(line)
    message(FATAL_ERROR "the program links a library it should load only when needed:\n${line}")
  endif()
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/docs")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=libs ASAN_OPTIONS=detect_leaks=0
          "${PROGRAM}" --headless --frames 3 --documents "${WORK_DIR}/docs"
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the headless run exited with ${result}:\n${err}")
endif()
if(NOT err MATCHES "calling init")
  message(FATAL_ERROR "the dynamic loader reported nothing; cannot tell what was loaded")
endif()
string(REGEX MATCH "[^\n]*(${LIBRARY})[^\n]*" line "${err}")
if(line)
  message(FATAL_ERROR "a headless run loaded ${LIBRARY}:\n${line}")
endif()
