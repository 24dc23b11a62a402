# A stop signal mid-level saves the battle as going to the background does and the program exits
# 0; the next start resumes that battle. The same scripts run twice on fresh folders, each pass
# with fresh heap blocks holding another byte, leave byte-identical Documents folders and
# preferences, at the stop and after the resume, and draw byte-identical screenshots; the second
# pass draws every frame, the first only those its screenshots read, so the frames left undrawn
# change nothing.
# Variables: PROGRAM, PROBE, BUNDLE, WORK_DIR, SCRIPT_DIR.
include("${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake")

# Each pass fills fresh heap blocks with its own byte (in the sanitizer build; others ignore it),
# so a stored byte that nothing wrote differs between the two passes' files instead of showing
# the same fill twice.
set(sanitizer "$ENV{ASAN_OPTIONS}")
function(heap_fill byte)
  set(ENV{ASAN_OPTIONS} "${sanitizer}:malloc_fill_byte=${byte}:max_malloc_fill_size=67108864")
endfunction()

foreach(pass first:190 second:90:--draw-every-frame)
  string(REPLACE ":" ";" pass "${pass}")
  list(GET pass 1 byte)
  list(GET pass 0 name)
  set(extra)
  list(LENGTH pass count)
  if(count GREATER 2)
    list(GET pass 2 extra)
  endif()
  heap_fill(${byte})
  file(REMOVE_RECURSE "${WORK_DIR}/${name}_state")
  run(${name} DOCS "${WORK_DIR}/${name}_state" --frames 3600
      --script "${SCRIPT_DIR}/StopSave.script" ${extra})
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

expect_same_files("${WORK_DIR}/first" "${WORK_DIR}/second" "*.png" "stopped")
expect_same_files("${state}" "${WORK_DIR}/second_state" "*" "stopped")

# The next start goes past the title straight into the battle, not the main menu.
heap_fill(190)
run(resume DOCS "${state}" --frames 1301 --script "${SCRIPT_DIR}/StopResume.script")
# Resumed and saved again on the way out, the battle holds no trace of how long each process drew.
heap_fill(90)
run(resume_again DOCS "${WORK_DIR}/second_state" --frames 1301
    --script "${SCRIPT_DIR}/StopResume.script" --draw-every-frame)
set(ENV{ASAN_OPTIONS} "${sanitizer}")
expect_same_files("${state}" "${WORK_DIR}/second_state" "*" "resumed")
expect_same_files("${WORK_DIR}/resume" "${WORK_DIR}/resume_again" "*.png" "resumed")
expect_no_log(resume "main menu reached" "the start after the stop showed the main menu")
set(dialog "43 33 25") # the pause dialog's paper, left of the zombie it shows
expect_pixels(resume/resumed.png 200 166 "${dialog}")
