# A stop signal mid-level saves the battle as going to the background does and the program exits
# 0; the next start resumes that battle. The same script run twice on fresh folders leaves
# byte-identical Documents folders and preferences.
# Variables: PROGRAM, PROBE, BUNDLE, WORK_DIR, SCRIPT_DIR.
include("${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake")

foreach(pass first second)
  file(REMOVE_RECURSE "${WORK_DIR}/${pass}_state")
  run(${pass} DOCS "${WORK_DIR}/${pass}_state" --frames 3600
      --script "${SCRIPT_DIR}/StopSave.script")
endforeach()
set(state "${WORK_DIR}/first_state")
if(NOT EXISTS "${WORK_DIR}/first/stopped.png")
  message(FATAL_ERROR "the run ended before the frame of the stop signal")
endif()
if(NOT EXISTS "${state}/docs/userdata/game1_0.dat")
  message(FATAL_ERROR "the stop signal saved no battle")
endif()
setting_int("${state}/prefs.plist" RestoreLocation location)
if(NOT location EQUAL 1)
  message(FATAL_ERROR "after the stop signal the settings say location ${location}, not 1")
endif()

# Every file of both runs, byte for byte.
file(GLOB_RECURSE files RELATIVE "${state}" "${state}/*")
file(GLOB_RECURSE others RELATIVE "${WORK_DIR}/second_state" "${WORK_DIR}/second_state/*")
if(NOT files STREQUAL others)
  message(FATAL_ERROR "the two runs left different files:\n${files}\n${others}")
endif()
foreach(name IN LISTS files)
  file(SHA256 "${state}/${name}" one)
  file(SHA256 "${WORK_DIR}/second_state/${name}" two)
  if(NOT one STREQUAL two)
    message(FATAL_ERROR "the same script wrote ${name} differently in two runs")
  endif()
endforeach()

# The next start goes past the title straight into the battle, not the main menu.
run(resume DOCS "${state}" --frames 1301 --script "${SCRIPT_DIR}/StopResume.script")
expect_no_log(resume "main menu reached" "the start after the stop showed the main menu")
set(dialog "168 72 130")
expect_pixels(resume/resumed.png 244 166 "${dialog}")
