# Runs the program headless twice with the same script, checks that both runs wrote the same
# screenshots byte for byte, and that the pictures show what the script did: the lawn's cells,
# the touch mark where the finger was last dragged to, and where it tapped once turned.
# Variables: PROGRAM, PROBE (prints pixels of a PNG), SCRIPT, WORK_DIR, SIZE.
set(shots start.png before.png turned.png after.png)
foreach(run a b)
  set(dir "${WORK_DIR}/${run}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}/docs")
  execute_process(
    COMMAND "${PROGRAM}" --headless --size ${SIZE} --documents "${dir}/docs"
            --frames 120 --script "${SCRIPT}"
    WORKING_DIRECTORY "${dir}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${result}")
  endif()
  foreach(shot ${shots})
    if(NOT EXISTS "${dir}/${shot}")
      message(FATAL_ERROR "run ${run} wrote no ${shot}")
    endif()
  endforeach()
endforeach()
foreach(shot ${shots})
  file(SHA256 "${WORK_DIR}/a/${shot}" first)
  file(SHA256 "${WORK_DIR}/b/${shot}" second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${shot} differs between two runs of the same script")
  endif()
endforeach()

# The lawn as the minimal application draws it: 9 x 5 cells in the middle 8/10 of the screen,
# light where row + column is even; the mark is 16 pixels square around the last touched point.
string(REPLACE "x" ";" wh "${SIZE}")
list(GET wh 0 W)
list(GET wh 1 H)
math(EXPR left "${W} / 10")
math(EXPR top "${H} / 10")
math(EXPR cellW "${W} * 8 / 10 / 9")
math(EXPR cellH "${H} * 8 / 10 / 5")
math(EXPR darkX "${left} + ${cellW} + ${cellW} / 2")  # row 2, column 1
math(EXPR lightX "${left} + 2 * ${cellW} + ${cellW} / 2") # row 2, column 2
math(EXPR rowY "${top} + 2 * ${cellH} + ${cellH} / 2")
math(EXPR edgeX "${W} / 40")
math(EXPR edgeY "${H} - ${H} / 40")
set(light "110 180 70")
set(dark "90 160 60")
set(border "40 90 40")
set(mark "250 220 60")

# cell_colour(VAR X Y): the colour of the lawn cell under a point.
function(cell_colour var x y)
  math(EXPR parity "((${x} - ${left}) / ${cellW} + (${y} - ${top}) / ${cellH}) % 2")
  if(parity EQUAL 0)
    set(${var} "${light}" PARENT_SCOPE)
  else()
    set(${var} "${dark}" PARENT_SCOPE)
  endif()
endfunction()
cell_colour(underMark 300 200)
cell_colour(underDown 240 160)
cell_colour(besideMark 312 200)

# expect_pixels(SHOT X Y "R G B" ...): each point's colour within 3 of the expected one.
function(expect_pixels shot)
  set(points)
  set(colours)
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args x y colour)
    list(APPEND points ${x} ${y})
    list(APPEND colours "${colour}")
  endwhile()
  execute_process(COMMAND "${PROBE}" "${WORK_DIR}/a/${shot}" ${points}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot read ${shot}: ${err}")
  endif()
  string(STRIP "${out}" out)
  string(REPLACE "\n" ";" got "${out}")
  foreach(colour IN LISTS colours)
    list(POP_FRONT got actual)
    list(POP_FRONT points x y)
    string(REPLACE " " ";" e "${colour}")
    string(REPLACE " " ";" a "${actual}")
    foreach(i 0 1 2)
      list(GET e ${i} ev)
      list(GET a ${i} av)
      math(EXPR d "${ev} - ${av}")
      if(d GREATER 3 OR d LESS -3)
        message(FATAL_ERROR "${shot} at ${x},${y} is ${actual}, not ${colour}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Before the touch: the cell under the later mark, the two sample cells, the border.
expect_pixels(start.png 300 200 "${underMark}" ${darkX} ${rowY} "${dark}" ${lightX} ${rowY} "${light}"
              ${edgeX} ${edgeY} "${border}")
# After the drag: the mark at its end, not at its start, and the cell beside it untouched.
expect_pixels(before.png 300 200 "${mark}" 240 160 "${underDown}" 312 200 "${besideMark}"
              ${darkX} ${rowY} "${dark}" ${lightX} ${rowY} "${light}")
# Turned to the other landscape, the tap lands where the script put it (the host and the
# application both follow the turn), upright; turned back at the end, the picture stays.
foreach(shot turned.png after.png)
  expect_pixels(${shot} 100 250 "${mark}" 300 200 "${underMark}" ${darkX} ${rowY} "${dark}"
                ${lightX} ${rowY} "${light}" ${edgeX} ${edgeY} "${border}")
endforeach()
