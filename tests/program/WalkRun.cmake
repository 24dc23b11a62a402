# Runs the game headless through a walk of its menus, twice: the autoplayer follows the plan
# PLAN (tests/program/walk_NAME.plan) from the title on, recording every touch it makes, and the
# game replays the recorded script (see autoplay_run in HeadlessRun.cmake). Then the file CHECKS
# (tests/program/walk_NAME.cmake) checks what the replay shows: its screenshots in
# ${WORK_DIR}/walk, its Documents folder ${WORK_DIR}/state/docs and preferences
# ${WORK_DIR}/state/prefs.plist, its log ${walk_log}.
# Variables: AUTOPLAY, PLAN, CHECKS, PROGRAM, MAKE_PROFILE, PROBE, SCENARIO, BUNDLE, WORK_DIR,
# PROFILE (the make_profile arguments after the folder, separated by spaces; none: a fresh
# Documents folder).
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
if(PROFILE)
  string(REPLACE " " ";" profile "${PROFILE}")
  autoplay_run(walk "${PLAN}" PROFILE ${profile})
else()
  autoplay_run(walk "${PLAN}")
endif()
set(state "${WORK_DIR}/state")
set(shots "${WORK_DIR}/walk")
include("${CHECKS}")
