# A save that fails mid-level is told to the player and loses nothing saved before: the battle
# saved on a trip to the background, then the profiles' folder refusing writes (the script's
# readonly, which holds for root too, unlike a folder's mode), another trip and the stop signal.
# The way back shows the notice naming the file and the system's reason; the next start resumes
# the battle of the first trip with every file whole.
# Variables: PROGRAM, PROBE, MAKE_PROFILE, BUNDLE, WORK_DIR, SCRIPT_DIR.
include("${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake")

set(state "${WORK_DIR}/state")
file(REMOVE_RECURSE "${state}")
set(docs "${state}/docs")
set(EXPECTED_WARNING "could not save ")
run(readonly DOCS "${state}" --frames 3400 --script "${SCRIPT_DIR}/ReadOnlySave.script")
set(EXPECTED_WARNING)
expect_shots("${WORK_DIR}/readonly" saved notice)
expect_log(readonly "could not save ${docs}/userdata/game1_0.dat: Permission denied"
           "could not save ${docs}/userdata/user1.dat: Permission denied")
expect_shots_differ("${WORK_DIR}/readonly" saved notice "the failed save was not told")
foreach(name game1_0.dat user1.dat users.dat)
  if(NOT EXISTS "${docs}/userdata/${name}")
    message(FATAL_ERROR "userdata/${name} is gone after the failed saves")
  endif()
endforeach()
file(GLOB strays "${docs}/userdata/*.damaged" "${docs}/userdata/*.kova-new-*")
if(strays)
  message(FATAL_ERROR "the failed saves left ${strays}")
endif()
read_profile("${docs}/userdata/user1.dat")
if(NOT profile.level EQUAL 1)
  message(FATAL_ERROR "the profile holds level ${profile.level}, not 1")
endif()

# The next start goes past the title into the battle of the first trip, paused, and finds no
# damaged file.
run(resume DOCS "${state}" --frames 1301 --script "${SCRIPT_DIR}/StopResume.script")
expect_no_log(resume "main menu reached" "the battle saved before the failed saves was lost")
set(dialog "43 33 25") # the pause dialog's paper, left of the zombie it shows
expect_pixels(resume/resumed.png 200 166 "${dialog}")
