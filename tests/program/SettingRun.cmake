# Runs the game headless through one level of a setting to its win, twice. First the autoplayer
# plays the setting's plan (tests/program/setting_NAME.plan) from the title on, recording every
# touch it makes; then the game replays that recorded script, and the replay's checks follow. Both
# start from a Documents folder whose profile has reached the plan's level (written by the
# make_profile tool). The replay must end cleanly and print no error or warning, and write the
# same screenshots as the recording; the cell CELL must show a plant in the mid-level screenshot
# where the start screenshot showed none; the award, which drops only when the last zombie is
# gone, must show where it flies once taken, and the award screen must follow; and the profile
# the game saves at the end must hold the next level, with no saved battle left.
# Screenshots: start.png (the level before the first plant), mid.png, award.png (the award on the
# dozi), won.png (the award taken), awardscreen.png, and the plan's others.
# Variables: AUTOPLAY, PLAN, PROGRAM, MAKE_PROFILE, PROBE, BUNDLE, WORK_DIR, CELL ("X Y", a point
# in a cell the plan plants before its mid shot), WON ("X Y", a point of the award in won.png).
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake)
set(award "153 204 119") # the plant window of the level award's packet
file(REMOVE_RECURSE "${WORK_DIR}")
set(state "${WORK_DIR}/state")
file(STRINGS "${PLAN}" levelLine REGEX "^level +[0-9]+")
string(REGEX MATCH "[0-9]+" LEVEL "${levelLine}")
if(NOT LEVEL)
  message(FATAL_ERROR "the plan ${PLAN} names no level")
endif()
autoplay_run(setting "${PLAN}" PROFILE ${LEVEL})

set(shots "${WORK_DIR}/setting")
foreach(shot start.png mid.png award.png won.png awardscreen.png)
  if(NOT EXISTS "${shots}/${shot}")
    message(FATAL_ERROR "the run wrote no ${shot}")
  endif()
endforeach()
string(REPLACE " " ";" cell "${CELL}")
execute_process(COMMAND "${PROBE}" "${shots}/start.png" ${cell} OUTPUT_VARIABLE before
                RESULT_VARIABLE rc1)
execute_process(COMMAND "${PROBE}" "${shots}/mid.png" ${cell} OUTPUT_VARIABLE planted
                RESULT_VARIABLE rc2)
if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0)
  message(FATAL_ERROR "cannot read the screenshots")
endif()
if(before STREQUAL planted)
  message(FATAL_ERROR "no plant in the cell at ${CELL}: ${planted}")
endif()
string(REPLACE " " ";" won "${WON}")
expect_pixels(setting/won.png ${won} "${award}")
expect_pixels(setting/awardscreen.png 215 205 "253 185 114" 40 150 "76 51 33")

math(EXPR next "${LEVEL} + 1")
read_profile("${state}/docs/userdata/user1.dat")
if(NOT profile.level EQUAL next)
  message(FATAL_ERROR "the profile holds level ${profile.level}, not ${next}: the level was not won")
endif()
if(EXISTS "${state}/docs/userdata/game1_0.dat")
  message(FATAL_ERROR "a saved battle is left after the win")
endif()
