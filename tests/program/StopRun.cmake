# A stop signal mid-level saves the battle as going to the background does and the program exits
# 0; the next start resumes that battle. The same scripts run twice on fresh folders leave
# byte-identical Documents folders and preferences, at the stop and after the resume.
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

# Every file of both runs, byte for byte. Whether the profile list has a previous copy depends on
# whether the loading thread's first-launch save of the list came to pass before the end of
# loading, which the frames do not wait for; a copy both runs have must match.
function(expect_same_folders one two what)
  file(GLOB_RECURSE files RELATIVE "${one}" "${one}/*")
  file(GLOB_RECURSE others RELATIVE "${two}" "${two}/*")
  list(FILTER files EXCLUDE REGEX "users\\.dat\\.bak$")
  list(FILTER others EXCLUDE REGEX "users\\.dat\\.bak$")
  if(NOT files STREQUAL others)
    message(FATAL_ERROR "${what}: the two runs left different files:\n${files}\n${others}")
  endif()
  if(EXISTS "${one}/docs/userdata/users.dat.bak" AND EXISTS "${two}/docs/userdata/users.dat.bak")
    list(APPEND files docs/userdata/users.dat.bak)
  endif()
  foreach(name IN LISTS files)
    file(SHA256 "${one}/${name}" a)
    file(SHA256 "${two}/${name}" b)
    if(NOT a STREQUAL b)
      message(FATAL_ERROR "${what}: the same script wrote ${name} differently in two runs")
    endif()
  endforeach()
endfunction()
expect_same_folders("${state}" "${WORK_DIR}/second_state" "stopped")

# The next start goes past the title straight into the battle, not the main menu.
run(resume DOCS "${state}" --frames 1301 --script "${SCRIPT_DIR}/StopResume.script")
# Resumed and saved again on the way out, the battle holds no trace of how long each process drew.
run(resume_again DOCS "${WORK_DIR}/second_state" --frames 1301
    --script "${SCRIPT_DIR}/StopResume.script")
expect_same_folders("${state}" "${WORK_DIR}/second_state" "resumed")
expect_no_log(resume "main menu reached" "the start after the stop showed the main menu")
set(dialog "220 204 168") # the pause dialog's paper, left of the zombie it shows
expect_pixels(resume/resumed.png 200 166 "${dialog}")
