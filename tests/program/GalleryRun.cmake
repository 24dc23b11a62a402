# Screenshots for a person to look at: the title, the new-player dialog with a typed name, the
# main menu of a new player and of one at level 50 with its pages, the options and the credits,
# the profile dialogs, the shop and its purchase dialog, a pack's purchase dialog scrolled top
# and bottom, almanac (its index, a plant's and a zombie's page) and achievements screens, the Zen garden, the seed chooser, a day, night, pool,
# fog, roof and boss board in play, chilled zombies and a doom-shroom's crater on the night
# board, the pause dialog and the award screen, at one screen size.
# Each shot is taken by a headless run that must end cleanly; the shots land in GALLERY/SIZE/.
# The autoplayer plays the modes a script cannot (the mini-games in play, the game-over dialog).
# Variables: PROGRAM, MAKE_PROFILE, AUTOPLAY, BUNDLE, WORK_DIR, GALLERY, SIZE.
include("${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
set(out "${GALLERY}/${SIZE}")
file(REMOVE_RECURSE "${out}")
file(MAKE_DIRECTORY "${out}")

# A profile that has reached LEVEL, kept in WORK_DIR/profileLEVEL; profile_as(NAME ARG...)
# keeps one made with those make_profile arguments in WORK_DIR/profileNAME.
function(profile_as name)
  execute_process(COMMAND "${MAKE_PROFILE}" "${WORK_DIR}/profile${name}/docs" ${ARGN}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "make_profile ${ARGN} failed (${rc}): ${err}")
  endif()
endfunction()
function(profile level)
  profile_as(${level} ${level})
endfunction()

# shots(NAME PROFILE LINE...): one run from a copy of profile PROFILE (0: a fresh Documents folder)
# playing the script LINEs, written in 480 x 320 points and scaled to SIZE; each "shot FILE" is
# copied into the gallery.
function(shots name level)
  set(script "")
  set(last 0)
  set(files)
  foreach(line IN LISTS ARGN)
    string(REPLACE " " ";" words "${line}")
    list(GET words 0 frame)
    list(GET words 1 command)
    if(command STREQUAL "down" OR command STREQUAL "move" OR command STREQUAL "up")
      list(GET words 2 x)
      list(GET words 3 y)
      math(EXPR x "${x} * ${F}")
      math(EXPR y "${y} * ${F}")
      set(line "${frame} ${command} ${x} ${y}")
    elseif(command STREQUAL "shot")
      list(GET words 2 file)
      list(APPEND files "${file}")
    endif()
    string(APPEND script "${line}\n")
    set(last ${frame})
  endforeach()
  math(EXPR end "${last} + 10")
  string(APPEND script "${end} quit\n")
  file(WRITE "${WORK_DIR}/${name}.script" "${script}")
  set(state "${WORK_DIR}/${name}_state")
  file(REMOVE_RECURSE "${state}")
  if(NOT level STREQUAL "0")
    file(COPY "${WORK_DIR}/profile${level}/docs" DESTINATION "${state}")
  endif()
  math(EXPR frames "${end} + 10")
  run(${name} DOCS "${state}" --frames ${frames} --script "${WORK_DIR}/${name}.script")
  foreach(file IN LISTS files)
    if(NOT EXISTS "${WORK_DIR}/${name}/${file}")
      message(FATAL_ERROR "the ${name} run wrote no ${file}")
    endif()
    file(COPY "${WORK_DIR}/${name}/${file}" DESTINATION "${out}")
  endforeach()
endfunction()

# The title's tap, and the adventure button of the main page.
set(start "1200 down 240 160" "1201 up 240 160")
set(adventure "1250 down 340 30" "1251 up 340 30")

# Then the new player's first adventure: the intro show's words on the black, its logo, and
# the battle it pans across.
shots(new_player 0 "1190 shot title.png" ${start} "1250 shot new_user.png" "1260 text Alex"
      "1270 shot new_user_typed.png" "1280 key return" "1400 shot main_menu_new_player.png"
      "1410 down 340 30" "1411 up 340 30" "1425 shot intro_start.png"
      "1480 shot intro_presents.png" "1590 shot intro_logo.png" "1660 shot intro_battle.png")
foreach(level 19 21 31 41 50)
  profile(${level})
endforeach()
shots(menu 50 ${start} "1300 shot main_menu_level50.png" "1310 down 345 125" "1311 up 345 125"
      "1420 shot more_ways.png" "1430 down 240 123" "1431 up 240 123" "1540 shot mini_games.png")
# The options, then the credits from their link (below the vibration box, left of "Help"):
# their first second and their text a while in.
shots(options 50 ${start} "1300 down 428 198" "1301 up 428 198" "1350 shot options.png"
      "1360 down 300 232" "1361 up 300 232" "1392 shot credits_start.png"
      "1650 shot credits.png")
# The profiles, the question before one is deleted (answered no), the renaming dialog.
shots(profiles 50 ${start} "1300 down 111 30" "1301 up 111 30" "1350 shot profiles.png"
      "1360 down 300 263" "1361 up 300 263" "1410 shot delete_user.png" "1420 down 312 244"
      "1421 up 312 244" "1440 down 175 263" "1441 up 175 263" "1490 shot rename_user.png")
# The shop of a player with coins, then the purchase dialog of its first tile (a first tap may
# only move the keeper's talk on; a second lands on the dialog's paper).
profile_as(shopper 50 Player --coins 1000 --buy 14)
shots(shop shopper ${start} "1300 down 234 203" "1301 up 234 203" "1500 shot shop.png"
      "1510 down 259 90" "1511 up 259 90" "1550 down 259 90" "1551 up 259 90"
      "1650 shot purchase.png")
# The purchase dialog of a locked pack of three games on the mini-games page, at its top and
# dragged to its end.
profile_as(packbuyer 50 Player --coins 6000)
shots(packs packbuyer ${start} "1310 down 345 125" "1311 up 345 125" "1430 down 240 123"
      "1431 up 240 123" "1540 down 370 80" "1541 up 370 80" "1600 shot purchase_pack.png"
      "1610 down 200 190" "1612 move 200 170" "1614 move 200 140" "1616 move 200 110"
      "1618 move 200 90" "1619 up 200 90" "1700 shot purchase_pack_end.png")
# The almanac's index, the sunflower's page, back to the index, the plain zombie's page.
shots(almanac 50 ${start} "1300 down 285 240" "1301 up 285 240" "1400 shot almanac.png"
      "1410 down 140 230" "1411 up 140 230" "1445 down 93 61" "1446 up 93 61"
      "1480 shot almanac_plant.png" "1490 down 55 303" "1491 up 55 303" "1525 down 340 230"
      "1526 up 340 230" "1560 down 48 83" "1561 up 48 83" "1600 shot almanac_zombie.png")
# The Zen garden's first visit: Rezuv Zedu's first lesson, then (his lines tapped on) the
# marigolds he gives and the arrow on the watering can.
profile_as(zenlesson 1 Player --finished --shop-intro 3)
shots(zenlesson zenlesson ${start} "1234 down 352 227" "1235 up 352 227"
      "1330 shot zen_lesson.png" "1340 down 240 160" "1341 up 240 160" "1380 down 240 160"
      "1381 up 240 160" "1420 down 240 160" "1421 up 240 160" "1460 down 240 160"
      "1461 up 240 160" "1520 shot zen_lesson_can.png")
# The Zen garden of a player who has finished the adventure, with three potted plants.
profile_as(zen 1 Player --finished --shop-intro 3 --plant 0 --plant 1 --plant 3)
shots(garden zen ${start} "1234 down 352 227" "1235 up 352 227" "1330 shot zen_garden.png")
# The achievements page of a player who has earned its first achievement but not the second.
profile_as(earned 50 Player --earned 0)
shots(achievements earned ${start} "1300 down 129 200" "1301 up 129 200"
      "1450 shot achievements.png")

# Adventure level 35 with its vases, a while in; then the developer level dialog (its key l
# on a board, the code typed over the old one) goes on to the vase breaker and from there to
# the slot machine with its goal, whose handle is then pulled twice (the second time shot with
# the reels spinning): one run for the three.
profile(35)
function(level_code var frame code)
  set(lines "${frame} text l")
  foreach(i RANGE 1 12)
    math(EXPR f "${frame} + 10 + ${i}")
    list(APPEND lines "${f} key backspace")
  endforeach()
  math(EXPR f "${frame} + 30")
  math(EXPR r "${frame} + 40")
  list(APPEND lines "${f} text ${code}" "${r} key return")
  set(${var} ${${var}} ${lines} PARENT_SCOPE)
endfunction()
set(vases ${start} ${adventure} "1650 shot board_vases.png")
level_code(vases 1660 C50)
list(APPEND vases "1860 shot minigame_vasebreaker.png")
level_code(vases 1870 C18)
list(APPEND vases "2250 shot minigame_slotmachine_goal.png" "2260 down 454 293"
     "2261 up 454 293" "2410 down 454 293" "2411 up 454 293"
     "2470 shot minigame_slotmachine.png")
shots(vases 35 ${vases})
# The first level played to its win (the script of Program.Level1Win): the board with its
# peashooters and the first zombies, then the award screen of its new plant.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/level1_win.script" win REGEX "^[0-9]+ (down|up|text|key) ")
set(day)
foreach(line IN LISTS win)
  string(REGEX MATCH "^[0-9]+" frame "${line}")
  if(frame GREATER 4700 AND NOT "board_day" IN_LIST day)
    list(APPEND day "4700 shot board_day.png" "board_day")
  endif()
  list(APPEND day "${line}")
endforeach()
list(REMOVE_ITEM day "board_day")
shots(day 0 ${day} "5956 shot award.png")
# Levels from the seed chooser: the shopkeeper's talk tapped away, eight packets picked (a bank
# takes what it can), the start button, "Yes" to a warning about the packets taken (a tap on
# the empty board when there is none), then the board a while in.
set(chooser "1240 down 240 221" "1241 up 240 221" ${adventure} "1345 down 240 160"
    "1346 up 240 160" "1634 down 94 45" "1635 up 94 45" "1644 down 150 45" "1645 up 150 45"
    "1654 down 206 45" "1655 up 206 45" "1664 down 262 45" "1665 up 262 45" "1674 down 94 81"
    "1675 up 94 81" "1684 down 150 81" "1685 up 150 81" "1694 down 206 81" "1695 up 206 81"
    "1704 down 262 81" "1705 up 262 81" "1714 shot seed_chooser.png" "1724 down 180 16"
    "1725 up 180 16" "1770 down 162 250" "1771 up 162 250")
# plant(VAR SETTING FRAME PACKET COL ROW): the taps that plant from the bank's packet PACKET
# (from the top) into the cell COL, ROW of a board of the setting, appended to VAR.
function(plant var setting frame packet col row)
  math(EXPR px "25")
  math(EXPR py "20 + 43 * ${packet}")
  # The middle of the cell in the board's units, then in the screen's (8 / 15 of them).
  math(EXPR x "180 + 80 * ${col}")
  if(setting STREQUAL "pool" OR setting STREQUAL "fog")
    math(EXPR y "122 + 85 * ${row}")
  elseif(setting STREQUAL "roof")
    set(slope 0)
    if(col LESS 5)
      math(EXPR slope "(5 - ${col}) * 20")
    endif()
    math(EXPR y "112 + 85 * ${row} + ${slope}")
  else()
    math(EXPR y "130 + 100 * ${row}")
  endif()
  math(EXPR x "${x} * 8 / 15")
  math(EXPR y "${y} * 8 / 15")
  math(EXPR f1 "${frame} + 1")
  math(EXPR f2 "${frame} + 2")
  math(EXPR f3 "${frame} + 3")
  set(${var} ${${var}} "${frame} down ${px} ${py}" "${f1} up ${px} ${py}" "${f2} down ${x} ${y}"
      "${f3} up ${x} ${y}" PARENT_SCOPE)
endfunction()
# The boards in play have plants: the developer key 8 lets packets be taken without sun or
# recharge, then a sunflower and a pea shooter or snow pea go into each row of land (the roof's
# in its pots), a wall-nut and a potato mine in front. On the night board, the roof and the
# boss's, the developer key z brings five zombies of the first types onto the dozi at once, so
# the shot is taken sooner than the waves would bring them.
foreach(setting night pool fog roof)
  set(rows 0 1 2 3 4)
  if(setting STREQUAL "pool" OR setting STREQUAL "fog")
    set(rows 0 1 4 5)
  endif()
  set(planted_${setting} "1990 text 8")
  set(frame 2000)
  set(round 0)
  foreach(row IN LISTS rows)
    math(EXPR shooter "${round} % 2 * 5")
    plant(planted_${setting} ${setting} ${frame} 1 0 ${row})
    math(EXPR next "${frame} + 6")
    plant(planted_${setting} ${setting} ${next} ${shooter} 1 ${row})
    if(round EQUAL 0)
      list(GET rows 1 nutRow)
      list(GET rows 2 mineRow)
      math(EXPR next "${frame} + 12")
      plant(planted_${setting} ${setting} ${next} 3 3 ${nutRow})
      math(EXPR next "${frame} + 18")
      plant(planted_${setting} ${setting} ${next} 4 4 ${mineRow})
    endif()
    math(EXPR frame "${frame} + 30")
    math(EXPR round "${round} + 1")
  endforeach()
endforeach()

# Levels from the seed chooser, each shot once its first zombies are on the dozi. On the night
# board (level 19, whose player has the doom-shroom) the snow peas' zombies are shot chilled,
# then the pause dialog from the menu button; back in the game a doom-shroom, taken in the
# cherry bomb's place (the bank's third packet), goes off in the middle row and leaves its
# crater. Level 50 is the boss's roof. The
# players past the night have bought the pool and the roof cleaners (shop items 14 and 15), so
# the water rows and the roof show theirs; without them the water rows keep dozi mowers and the
# roof has none.
foreach(board night:19 pool:21 fog:31 roof:41 boss:50)
  string(REPLACE ":" ";" board "${board}")
  list(GET board 0 setting)
  list(GET board 1 level)
  set(player ${level})
  if(NOT setting STREQUAL "night")
    set(player cleaners${level})
    profile_as(${player} ${level} Player --buy 14 --buy 15)
  endif()
  set(lines ${start} ${chooser})
  list(APPEND lines ${planted_${setting}})
  set(at 3300)
  if(setting MATCHES "night|roof|boss")
    list(APPEND lines "2200 text z")
    set(at 2500)
  endif()
  if(setting STREQUAL "night")
    # The doom-shroom's packet in the chooser, its fourth row's last, for the cherry bomb's.
    list(TRANSFORM lines REPLACE "^(165[45] [a-z]+) 206 45$" "\\1 262 153")
    # Pause and "Back to game", then the doom-shroom in a free cell of the middle row.
    list(APPEND lines "${at} shot board_night.png" "2520 shot chilled_zombies.png"
         "2530 down 435 15" "2531 up 435 15" "2580 shot pause.png" "2590 down 135 246"
         "2591 up 135 246")
    plant(lines night 2600 2 6 2)
    list(APPEND lines "2800 shot board_night_crater.png")
  else()
    list(FILTER lines EXCLUDE REGEX "shot seed_chooser")
    list(APPEND lines "${at} shot board_${setting}.png")
  endif()
  shots(${setting} ${player} ${lines})
endforeach()

# walk_shots(NAME PLAN PROFILE ARGS... SHOTS FROM:TO...): the autoplayer plays the walk PLAN
# from a profile make_profile writes with ARGS; each shot FROM.png it writes goes into the
# gallery as TO.png.
function(walk_shots name plan)
  cmake_parse_arguments(WALK "" "" "PROFILE;SHOTS" ${ARGN})
  set(dir "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${dir}")
  profile_as(${name} ${WALK_PROFILE})
  execute_process(
    COMMAND "${AUTOPLAY}" "${plan}" "${dir}/recorded.script" --size ${SIZE} --bundle "${BUNDLE}"
            --documents "${WORK_DIR}/profile${name}/docs" --prefs "${dir}/prefs.plist"
    WORKING_DIRECTORY "${WORK_DIR}/profile${name}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the autoplayer did not finish ${plan} (${rc}):\n${log}")
  endif()
  expect_every_text_found(${name} "${log}")
  foreach(shot IN LISTS WALK_SHOTS)
    string(REPLACE ":" ";" shot "${shot}")
    list(GET shot 0 from)
    list(GET shot 1 to)
    if(NOT EXISTS "${WORK_DIR}/profile${name}/${from}.png")
      message(FATAL_ERROR "the ${name} walk wrote no ${from}.png")
    endif()
    file(COPY_FILE "${WORK_DIR}/profile${name}/${from}.png" "${out}/${to}.png")
  endforeach()
endfunction()

# I, Zombie from the developer level dialog: its board with the zombies dropped, then the
# game-over dialog once the plants have held them.
walk_shots(izombie "${CMAKE_CURRENT_LIST_DIR}/walk_izombie.plan" PROFILE 4
           SHOTS dropped:minigame_izombie lost:game_over)
# War and peas, bought and started from the mini-games page, at its second wave: the first
# wave's zombies on the dozi against the plants.
walk_shots(warpeas "${CMAKE_CURRENT_LIST_DIR}/walk_warpeas.plan"
           PROFILE 1 Player --finished --shop-intro 3 --coins 20000 SHOTS wave:minigame_warpeas)
