# A battle saved when the application goes to the background mid-level comes back in a new
# process at the same battle, paused, and saved again from there gives the same bytes. A
# truncated battle file is refused and kept aside: the next start tells of it over the main menu.
# Variables: PROGRAM, PROBE, BUNDLE, WORK_DIR, SCRIPT_DIR.
include("${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake")

set(state "${WORK_DIR}/state")
set(battle "${state}/docs/userdata/game1_0.dat")
file(REMOVE_RECURSE "${state}")

run(save DOCS "${state}" --frames 5160 --script "${SCRIPT_DIR}/ResumeSave.script")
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
expect_no_log(restore "main menu reached" "the new start showed the main menu, not the battle")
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
# The same battle: the suns (one falling, one lying left of the dialog), a zombie and the last
# plant where the save left them, and the pause dialog over the middle of the dozi (a tile of
# its frame's centre, left of the zombie it shows).
set(sod "107 184 56")     # the rolled sod strip of the first level, a light cell
set(sun "255 224 64")     # the face of a sun
set(zombie "106 84 68")   # the middle of the coat of the zombie nearest the house
set(plant "108 198 68")   # the first peashooter's head, below its eye
set(dialog "43 33 25") # the pause dialog's paper
expect_pixels(save/saved.png 201 10 "${sun}" 124 140 "${sun}" 465 175 "${zombie}"
              90 171 "${plant}" 200 166 "${sod}")
expect_pixels(restore/resumed.png 201 10 "${sun}" 124 140 "${sun}" 465 175 "${zombie}"
              90 171 "${plant}" 200 166 "${dialog}")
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

# Cut to half its length, the battle file is refused whole and kept aside with a warning: the
# start falls back to the main menu, where a message box tells of the lost battle until it is
# answered.
math(EXPR half "${size} / 2")
execute_process(COMMAND truncate -s ${half} "${battle}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot cut the battle file")
endif()
set(EXPECTED_WARNING "the saved battle [^\n]*game1_0.dat is damaged; it is kept as ")
run(truncated DOCS "${state}" --frames 1226 --script "${SCRIPT_DIR}/ResumeTruncated.script")
unset(EXPECTED_WARNING)
expect_log(truncated "main menu reached" "${battle}.damaged")
file(SIZE "${battle}.damaged" kept)
if(NOT kept EQUAL half OR EXISTS "${battle}")
  message(FATAL_ERROR "the damaged battle (${kept} bytes of ${half}) was not kept aside")
endif()
set(button "31 33 36") # the message box's OK button, its left
set(hills "71 92 107") # the main menu's landscape, where no button stands
# The bar is one stone across, its stretched middle piece no lighter further right: its edge
# is repeated into the atlas' gutter, not faded into clear pixels there.
expect_pixels(truncated/box.png 130 257 "${button}" 300 257 "${button}")
expect_pixels(truncated/menu.png 300 180 "${hills}")
