# Runs the game headless through one level of a setting, started from a Documents folder whose
# profile has reached the setting's level (written by the make_profile tool), with the touches
# of the setting's script. The run must end cleanly and print no error or warning; the cell
# tapped must show a plant where the "before" screenshot showed none; and the profile the game
# saves at the end must hold the level it reached.
# Variables: PROGRAM, MAKE_PROFILE, PROBE, SCRIPT, BUNDLE, WORK_DIR, LEVEL (the level started),
# CELL ("X Y", a point in the planted cell), REACHED (the level the profile must hold at the end).
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
set(state "${WORK_DIR}/state")
execute_process(COMMAND "${MAKE_PROFILE}" "${state}/docs" ${LEVEL} RESULT_VARIABLE rc
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_profile failed (${rc}): ${err}")
endif()

# The run ends with the script's quit; the frame limit is only a backstop.
run(setting DOCS "${state}" --frames 20000 --script "${SCRIPT}")

set(shots "${WORK_DIR}/setting")
foreach(shot before.png planted.png)
  if(NOT EXISTS "${shots}/${shot}")
    message(FATAL_ERROR "the run wrote no ${shot}")
  endif()
endforeach()
string(REPLACE " " ";" cell "${CELL}")
execute_process(COMMAND "${PROBE}" "${shots}/before.png" ${cell} OUTPUT_VARIABLE before
                RESULT_VARIABLE rc1)
execute_process(COMMAND "${PROBE}" "${shots}/planted.png" ${cell} OUTPUT_VARIABLE planted
                RESULT_VARIABLE rc2)
if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0)
  message(FATAL_ERROR "cannot read the screenshots")
endif()
if(before STREQUAL planted)
  message(FATAL_ERROR "no plant in the tapped cell at ${CELL}: ${planted}")
endif()

# The profile's details file: its version, then the level.
profile_field("${state}/docs/userdata/user1.dat" 4 level)
if(NOT level EQUAL REACHED)
  message(FATAL_ERROR "the profile holds level ${level}, not ${REACHED}")
endif()
