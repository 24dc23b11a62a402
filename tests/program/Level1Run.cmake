# Adventure level 1 played headless to a win or to a loss (PART). The win (two peashooters, the
# sun after the first one tapped, the award tapped) must end in the award screen with the profile
# on level 2 and no saved battle left, also when the application stops during the level-end
# sequence; the loss (a player who has finished the adventure, so no tutorial holds the zombies
# back, and nothing planted) must end in the zombies-won scene with the level not advanced and
# nothing saved when the application goes to the background there.
# Variables: PROGRAM, PROBE, MAKE_PROFILE, BUNDLE, WORK_DIR, SCRIPT_DIR, PART (win or loss).
include("${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake")

set(bare "140 102 61")   # the bare ground beside the first adventure level's one sod row
set(plant "108 198 68")  # a peashooter's head
set(day "107 184 56")    # the day dozi of a level played again
set(houseMask "76 46 25") # the house's open door as the zombies walk in
set(sun "255 224 64")      # the face of a sun
set(award "153 204 119")   # the plant window of the level award's packet

# expect_outcome(STATE LEVEL WHAT): after WHAT, the profile in STATE's Documents folder is on
# LEVEL and no saved battle is left there.
function(expect_outcome state expected what)
  read_profile("${state}/docs/userdata/user1.dat")
  if(NOT profile.level EQUAL expected)
    message(FATAL_ERROR "after ${what} the profile is on level ${profile.level}, not ${expected}")
  endif()
  if(EXISTS "${state}/docs/userdata/game1_0.dat")
    message(FATAL_ERROR "a saved battle is left after ${what}")
  endif()
endfunction()

if(PART STREQUAL "win")
  run(win --frames 5976 --script "${SCRIPT_DIR}/level1_win.script")
  # The start, the title and level 1 read the bundle through every reader the game has: each
  # logs its first file.
  foreach(kind "TGA picture" "PNG picture" "JPEG picture" "JPEG picture with its alpha image"
               "GIF picture" "PVR picture" "PVRTC picture decoded in software"
               "raw texture file" "compressed texture file" "font script" "binary font")
    string(FIND "${win_log}" "first ${kind} read: " at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the start and level 1 read no ${kind}:\n${win_log}")
    endif()
  endforeach()
  expect_pixels(win/sun.png 125 210 "${sun}" 300 100 "${bare}")
  # Both peashooters stand, the second bought with the two suns tapped.
  expect_pixels(win/planted.png 175 168 "${plant}" 88 168 "${plant}")
  expect_pixels(win/award.png 362 182 "${award}")
  expect_pixels(win/won.png 205 140 "${award}")
  # The award screen's new plant: the paper under its text and the clay tablet beside it.
  expect_pixels(win/awardscreen.png 215 205 "253 185 114" 40 150 "76 51 33")
  expect_outcome("${WORK_DIR}/win" 2 "the win")

  # The same win with the application sent to the background during the level-end sequence and
  # brought back: the stop books the win at once and erases the battle, and the sequence still
  # ends in the award screen without booking it again.
  file(READ "${SCRIPT_DIR}/level1_win.script" script)
  string(REPLACE "5966 background" "5706 background\n5716 foreground" script "${script}")
  file(WRITE "${WORK_DIR}/level1_win_stopped.script" "${script}")
  run(stopped --frames 5976 --script "${WORK_DIR}/level1_win_stopped.script")
  expect_pixels(stopped/award.png 362 182 "${award}")
  expect_pixels(stopped/awardscreen.png 215 205 "253 185 114")
  expect_outcome("${WORK_DIR}/stopped" 2 "a stop during the level-end sequence")
else()
  # The loss: a player who has finished the adventure once (still on level 1) and has seen the
  # shop's keeper, or the adventure button would open the shop first.
  file(REMOVE_RECURSE "${WORK_DIR}/loss_state")
  file(MAKE_DIRECTORY "${WORK_DIR}/loss_state/docs")
  execute_process(COMMAND "${MAKE_PROFILE}" "${WORK_DIR}/loss_state/docs" 1 Player --finished
                          --shop-intro 3 RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "make_profile failed (${rc}): ${err}")
  endif()
  run(loss DOCS "${WORK_DIR}/loss_state" --frames 8520 --script "${SCRIPT_DIR}/level1_loss.script")
  expect_pixels(loss/playing.png 200 200 "${day}")
  expect_pixels(loss/lost.png 120 220 "${houseMask}")
  expect_outcome("${WORK_DIR}/loss_state" 1 "the loss and a background in the zombies-won scene")
endif()
