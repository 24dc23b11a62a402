# A battle saved when the application goes to the background mid-level comes back in a new
# process at the same battle, paused, and saved again from there gives the same bytes. A
# truncated battle file is refused: the next start shows the main menu and a new level starts.
# Variables: PROGRAM, PROBE, BUNDLE, WORK_DIR, SCRIPT_DIR.
include("${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake")

set(state "${WORK_DIR}/state")
set(battle "${state}/docs/userdata/game1_0.dat")
file(REMOVE_RECURSE "${state}")

run(save DOCS "${state}" --frames 4666 --script "${SCRIPT_DIR}/ResumeSave.script")
if(NOT EXISTS "${battle}")
  message(FATAL_ERROR "going to the background mid-level saved no battle")
endif()
# The settings name the battle to restore: in a level (1), of the adventure (mode 0).
setting_int("${state}/prefs.plist" RestoreLocation location)
setting_int("${state}/prefs.plist" RestoreGameMode mode)
if(NOT location EQUAL 1 OR NOT mode EQUAL 0)
  message(FATAL_ERROR "the settings say location ${location}, mode ${mode}; not 1 and 0")
endif()
file(COPY_FILE "${battle}" "${WORK_DIR}/saved.dat")
file(SIZE "${battle}" size)
# The battle is on the move while it is played: zombies walk, peas fly.
file(SHA256 "${WORK_DIR}/save/before.png" before)
file(SHA256 "${WORK_DIR}/save/saved.png" saved)
if(before STREQUAL saved)
  message(FATAL_ERROR "nothing moved on the board while the level ran")
endif()

# The next start goes past the title straight into the battle, not the main menu.
run(restore DOCS "${state}" --frames 1410 --script "${SCRIPT_DIR}/ResumeRestore.script")
string(FIND "${restore_log}" "main menu reached" menu)
if(menu GREATER -1)
  message(FATAL_ERROR "the new start showed the main menu instead of the battle:\n${restore_log}")
endif()
# Paused: a hundred frames later nothing around the pause dialog (whose newspaper reader reads
# on) has moved. Every tenth pixel of the screen outside the dialog's middle is compared.
set(grid)
foreach(y RANGE 5 315 10)
  foreach(x RANGE 5 475 10)
    if(x LESS 120 OR x GREATER 360 OR y LESS 20 OR y GREATER 300)
      math(EXPR sx "${x} * ${F}")
      math(EXPR sy "${y} * ${F}")
      list(APPEND grid ${sx} ${sy})
    endif()
  endforeach()
endforeach()
foreach(shot resumed later)
  execute_process(COMMAND "${PROBE}" "${WORK_DIR}/restore/${shot}.png" ${grid}
                  OUTPUT_VARIABLE ${shot} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot read restore/${shot}.png")
  endif()
endforeach()
if(NOT resumed STREQUAL later)
  message(FATAL_ERROR "the restored battle runs on; it should wait paused")
endif()
# The same battle: the sun, a zombie and the last plant where the save left them, the pause
# dialog over the middle of the lawn (a tile of its frame's centre) and over most of the sun.
set(lawn "140 102 61")  # the bare ground beside the sod
set(sod "84 158 40")    # the rolled sod strip of the first level, a dark cell
set(sodLight "107 184 56") # and a light one
set(sun "168 228 50")
set(zombie "216 192 130") # the arm of the zombie nearest the house
set(plant "228 120 130")
set(dialog "220 204 168") # the pause dialog's paper
expect_pixels(save/saved.png 221 108 "${sun}" 120 194 "${sun}" 470 135 "${zombie}"
              470 190 "${plant}" 244 166 "${sod}")
expect_pixels(restore/resumed.png 120 194 "${sun}" 470 135 "${zombie}" 470 190 "${plant}"
              244 166 "${dialog}")
if(NOT EXISTS "${battle}")
  message(FATAL_ERROR "the restored battle was not saved again")
endif()
setting_int("${state}/prefs.plist" RestoreLocation location)
if(NOT location EQUAL 1)
  message(FATAL_ERROR "back in the background the settings say location ${location}, not 1")
endif()
# Byte for byte, but for the board's frame statistics: a restore resets them and every frame
# drawn counts, so they tell how long each process ran, not the battle. They lie in the board's
# block, which follows the 12-byte header and the blocks' length prefixes: the draw count (4
# bytes at 21536) and the draw times and the interval's first count (12 bytes at 22064).
function(battle_without_frame_statistics file var)
  file(READ "${file}" hex HEX)
  foreach(field "21536;4" "22064;12")
    list(GET field 0 at)
    list(GET field 1 length)
    math(EXPR at "${at} * 2")
    math(EXPR after "${at} + ${length} * 2")
    string(SUBSTRING "${hex}" 0 ${at} front)
    string(SUBSTRING "${hex}" ${after} -1 back)
    string(REPEAT "-" ${length} blank)
    set(hex "${front}${blank}${blank}${back}")
  endforeach()
  set(${var} "${hex}" PARENT_SCOPE)
endfunction()
battle_without_frame_statistics("${WORK_DIR}/saved.dat" first)
battle_without_frame_statistics("${battle}" second)
if(NOT first STREQUAL second)
  file(SIZE "${battle}" again)
  message(FATAL_ERROR
          "saved again after the restore the battle differs (${size} then ${again} bytes)")
endif()

# Cut to half its length, the battle file is refused whole: the start falls back to the main
# menu, whose tap starts the level anew.
math(EXPR half "${size} / 2")
execute_process(COMMAND truncate -s ${half} "${battle}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot cut the battle file")
endif()
run(truncated DOCS "${state}" --frames 1666 --script "${SCRIPT_DIR}/ResumeTruncated.script")
expect_log(truncated "main menu reached")
expect_pixels(truncated/fresh.png 300 100 "${lawn}" 170 190 "${sodLight}" 85 190 "${sodLight}")
