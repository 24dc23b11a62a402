# Runs the game headless through one level of a setting to its win, started from a Documents
# folder whose profile has reached the setting's level (written by the make_profile tool), with
# the touches of the setting's script: the plants it places, the suns it taps and the award. The
# run must end cleanly and print no error or warning; the cell CELL must show a plant in the
# mid-level screenshot where the start screenshot showed none; the award, which drops only when
# the last zombie is gone, must show where it flies once taken, and the award screen must follow;
# and the profile the game saves at the end must hold the next level, with no saved battle left.
# The script writes start.png (the level before the first plant), mid.png, award.png (the award
# on the lawn), won.png (the award taken) and awardscreen.png, then quits.
# Variables: PROGRAM, MAKE_PROFILE, PROBE, SCRIPT, BUNDLE, WORK_DIR, LEVEL (the level started),
# CELL ("X Y", a point in a cell the script plants), WON ("X Y", a point of the award in
# won.png).
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake)
set(award "101 101 235") # the level award
file(REMOVE_RECURSE "${WORK_DIR}")
set(state "${WORK_DIR}/state")
execute_process(COMMAND "${MAKE_PROFILE}" "${state}/docs" ${LEVEL} RESULT_VARIABLE rc
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_profile failed (${rc}): ${err}")
endif()

# The run ends with the script's quit; the frame limit is only a backstop.
run(setting DOCS "${state}" --frames 40000 --script "${SCRIPT}")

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
expect_pixels(setting/awardscreen.png 215 205 "71 114 32" 40 150 "108 96 150")

# The profile's details file: its version, then the level.
math(EXPR next "${LEVEL} + 1")
profile_field("${state}/docs/userdata/user1.dat" 4 level)
if(NOT level EQUAL next)
  message(FATAL_ERROR "the profile holds level ${level}, not ${next}: the level was not won")
endif()
if(EXISTS "${state}/docs/userdata/game1_0.dat")
  message(FATAL_ERROR "a saved battle is left after the win")
endif()
