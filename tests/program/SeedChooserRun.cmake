# Adventure level 11 started headless from a profile that has reached it (written by the
# make_profile tool): the seed chooser opens, taps fly packets from the grid into the bank and
# one back, the start button lights only when the bank is full and starts the level with the
# chosen packets, and a packet of them is planted. Screenshots are compared with each other, so
# the checks do not depend on the placeholder art's colours.
# Variables: PROGRAM, MAKE_PROFILE, PROBE, SCRIPT, BUNDLE, WORK_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
set(state "${WORK_DIR}/state")
execute_process(COMMAND "${MAKE_PROFILE}" "${state}/docs" 11 RESULT_VARIABLE rc
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_profile failed (${rc}): ${err}")
endif()
run(chooser DOCS "${state}" --frames 20000 --script "${SCRIPT}")

# pixel(SHOT X Y VAR): the colour of a screenshot of the run.
function(pixel shot x y var)
  execute_process(COMMAND "${PROBE}" "${WORK_DIR}/chooser/${shot}.png" ${x} ${y}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot read ${shot}.png: ${err}")
  endif()
  string(STRIP "${out}" out)
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

# expect(SAME|DIFFERENT SHOT1 SHOT2 X Y WHAT)
function(expect how a b x y what)
  pixel(${a} ${x} ${y} pa)
  pixel(${b} ${x} ${y} pb)
  if(how STREQUAL "SAME" AND NOT pa STREQUAL pb)
    message(FATAL_ERROR "${what}: ${a} shows ${pa} and ${b} ${pb} at ${x},${y}")
  elseif(how STREQUAL "DIFFERENT" AND pa STREQUAL pb)
    message(FATAL_ERROR "${what}: ${a} and ${b} both show ${pa} at ${x},${y}")
  endif()
endfunction()

set(sunflowerCost 175 49) # the cost of the sunflower's grid place
expect(DIFFERENT chooser picked ${sunflowerCost} "a packet in the bank greys its grid place")
expect(SAME chooser returned ${sunflowerCost} "a packet sent back is bright in the grid again")
expect(DIFFERENT chooser picked 48 46 "the second packet flew into bank slot 1")
expect(DIFFERENT chooser full 48 218 "the sixth packet flew into bank slot 5")
expect(SAME chooser picked 205 25 "the start button stays off while the bank has room")
expect(DIFFERENT chooser full 205 25 "the start button lights when the bank is full")
expect(DIFFERENT full playing ${sunflowerCost} "the start button closes the chooser")
expect(DIFFERENT playing planted 170 188 "the sunflower from the chosen bank is planted")
