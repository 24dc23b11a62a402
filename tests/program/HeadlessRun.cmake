# What the whole-program drivers share: a headless run of the game checked for a clean end, and
# pixel checks on its screenshots.
# Variables: PROGRAM, PROBE (prints pixels of a PNG), BUNDLE, WORK_DIR, SIZE (default 480x320).
# The drivers run as scripts: the current policies (quoted strings in if() are never taken for
# variable names).
cmake_policy(VERSION 3.25)
if(NOT SIZE)
  set(SIZE 480x320)
endif()
string(REPLACE "x" ";" wh "${SIZE}")
list(GET wh 0 W)
math(EXPR F "${W} / 480") # the layout factor

# run(NAME [DOCS FOLDER] ARGS...): one headless run in the fresh folder WORK_DIR/NAME (its
# screenshots land there); the Documents folder and preferences are FOLDER's, kept from run to
# run, or else the run's own. The run must exit 0 (the sanitizers fail it on a leak) and print
# no error or warning, but for lines matching the caller's EXPECTED_WARNING; its log goes to
# NAME_log.
function(run name)
  set(dir "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  set(args ${ARGN})
  set(state "${dir}")
  list(LENGTH args n)
  if(n GREATER 1)
    list(GET args 0 first)
    if(first STREQUAL "DOCS")
      list(POP_FRONT args first state)
    endif()
  endif()
  file(MAKE_DIRECTORY "${state}/docs")
  execute_process(
    COMMAND "${PROGRAM}" --headless --size ${SIZE} --bundle "${BUNDLE}" --documents "${state}/docs"
            --prefs "${state}/prefs.plist" ${args}
    WORKING_DIRECTORY "${dir}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "${out}${err}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the ${name} run exited with ${result}:\n${log}")
  endif()
  expect_every_text_found(${name} "${log}")
  set(checked "${log}")
  if(EXPECTED_WARNING)
    string(REGEX REPLACE "[^\n]*${EXPECTED_WARNING}[^\n]*" "" checked "${checked}")
  endif()
  string(REGEX MATCH "[^\n]*([Ee]rror|[Ww]arning|[Ff]ail|[Ss]anitizer)[^\n]*" bad "${checked}")
  if(bad)
    message(FATAL_ERROR "the ${name} run printed: ${bad}\n${log}")
  endif()
  set(${name}_log "${log}" PARENT_SCOPE)
endfunction()

# expect_every_text_found(NAME LOG): the run NAME looked up no key its string table lacks, which
# shows on screen as the key itself; no run may excuse one.
function(expect_every_text_found name log)
  string(REGEX MATCH "[^\n]*the string table has no key[^\n]*" missing "${log}")
  if(missing)
    message(FATAL_ERROR "the ${name} run drew a text its string table lacks: ${missing}\n${log}")
  endif()
endfunction()

# expect_shots(DIR NAME...): the run wrote DIR/NAME.png for every NAME.
function(expect_shots dir)
  foreach(shot IN LISTS ARGN)
    if(NOT EXISTS "${dir}/${shot}.png")
      message(FATAL_ERROR "the run wrote no ${shot}.png")
    endif()
  endforeach()
endfunction()

# expect_shots_differ(DIR A B WHAT): DIR/A.png and DIR/B.png are not the same picture, else WHAT
# did not show.
function(expect_shots_differ dir a b what)
  file(SHA256 "${dir}/${a}.png" first)
  file(SHA256 "${dir}/${b}.png" second)
  if(first STREQUAL second)
    message(FATAL_ERROR "${a}.png and ${b}.png are the same: ${what}")
  endif()
endfunction()

# expect_shots_same(DIR A B WHAT): DIR/A.png and DIR/B.png are the same picture, else WHAT did
# not show.
function(expect_shots_same dir a b what)
  file(SHA256 "${dir}/${a}.png" first)
  file(SHA256 "${dir}/${b}.png" second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${a}.png and ${b}.png differ: ${what}")
  endif()
endfunction()

# expect_pixels(SHOT X Y "R G B" ...): SHOT relative to WORK_DIR, points in 480x320 layout
# units, each colour within 3.
function(expect_pixels shot)
  set(points)
  set(colours)
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args x y colour)
    math(EXPR sx "${x} * ${F}")
    math(EXPR sy "${y} * ${F}")
    list(APPEND points ${sx} ${sy})
    list(APPEND colours "${colour}")
  endwhile()
  execute_process(COMMAND "${PROBE}" "${WORK_DIR}/${shot}" ${points}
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

# expect_quickplay_page(SHOT): SHOT shows the main menu's quick-play page (any of its areas, the
# mini-games' too): the wood of two level frames and the back button's word.
function(expect_quickplay_page shot)
  expect_pixels("${shot}" 4 80 "138 90 42" 150 130 "138 90 42" 215 300 "252 240 196")
endfunction()

# expect_same_files(ONE TWO GLOB WHAT): every file matching GLOB in both folders, byte for byte:
# the same script must leave the same Documents folder and preferences, and draw the same
# screenshots.
function(expect_same_files one two glob what)
  file(GLOB_RECURSE files RELATIVE "${one}" "${one}/${glob}")
  file(GLOB_RECURSE others RELATIVE "${two}" "${two}/${glob}")
  if(NOT files)
    message(FATAL_ERROR "${what}: nothing to compare in ${one}")
  endif()
  if(NOT files STREQUAL others)
    message(FATAL_ERROR "${what}: the two runs left different files:\n${files}\n${others}")
  endif()
  foreach(name IN LISTS files)
    file(SHA256 "${one}/${name}" a)
    file(SHA256 "${two}/${name}" b)
    if(NOT a STREQUAL b)
      message(FATAL_ERROR "${what}: the same script wrote ${name} differently in two runs")
    endif()
  endforeach()
endfunction()

# expect_log(NAME LINE...): the run NAME printed every LINE.
function(expect_log name)
  foreach(line IN LISTS ARGN)
    string(FIND "${${name}_log}" "${line}" at)
    if(at LESS 0)
      message(FATAL_ERROR "the ${name} run never printed \"${line}\":\n${${name}_log}")
    endif()
  endforeach()
endfunction()

# expect_no_log(NAME LINE WHAT): the run NAME never printed LINE, which would mean WHAT.
function(expect_no_log name line what)
  string(FIND "${${name}_log}" "${line}" at)
  if(at GREATER -1)
    message(FATAL_ERROR "the ${name} run printed \"${line}\": ${what}:\n${${name}_log}")
  endif()
endfunction()

# read_profile(FILE [PREFIX]): the profile's details file FILE read by the game's own reader
# (make_profile --print, MAKE_PROFILE), every field set in the caller's scope by its name, after
# PREFIX (default profile): profile.level, profile.coins, profile.record.MODE (a game mode's
# record), profile.purchase.ITEM, profile.numPottedPlants, profile.potted.N.age ... A file the
# game would refuse fails the run.
function(read_profile file)
  set(prefix profile)
  if(ARGC GREATER 1)
    set(prefix "${ARGV1}")
  endif()
  execute_process(COMMAND "${MAKE_PROFILE}" --print "${file}" RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot read the profile ${file}: ${err}")
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${out}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^([^ ]+) (.*)$" found "${line}")
    set(${prefix}.${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  endforeach()
endfunction()

# read_start_profile(): the profile a walk started from, written again by make_profile from the
# walk's PROFILE arguments into WORK_DIR/start and read as read_profile reads it, its fields set
# as start.NAME (start.coins ...).
macro(read_start_profile)
  file(REMOVE_RECURSE "${WORK_DIR}/start")
  file(MAKE_DIRECTORY "${WORK_DIR}/start/docs")
  string(REPLACE " " ";" startArgs "${PROFILE}")
  execute_process(COMMAND "${MAKE_PROFILE}" "${WORK_DIR}/start/docs" ${startArgs}
                  RESULT_VARIABLE startRc ERROR_VARIABLE startErr)
  if(NOT startRc EQUAL 0)
    message(FATAL_ERROR "make_profile failed (${startRc}): ${startErr}")
  endif()
  read_profile("${WORK_DIR}/start/docs/userdata/user1.dat" start)
endmacro()

# make_profile_lines(VAR OPTION WHAT): the lines that make_profile OPTION prints, in VAR; a
# failure fails the run, saying it could not list WHAT.
function(make_profile_lines var option what)
  execute_process(COMMAND "${MAKE_PROFILE}" ${option} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot list ${what}: ${err}")
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${out}")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# read_store(): the coin shop's items by the names the game's code gives them (make_profile
# --store), set in the caller's scope: item.NAME the item's number, which is its purchase slot
# (profile.purchase.${item.STORE_ITEM_PACKET_UPGRADE}), and price.NAME the price the shop asks
# of a player who has bought nothing yet, in stored coins ("none" where it sells it for none).
function(read_store)
  make_profile_lines(lines --store "the shop's items")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([A-Z0-9_]+) ([0-9]+) ([0-9]+|none)$")
      message(FATAL_ERROR "make_profile --store printed \"${line}\"")
    endif()
    set(item.${CMAKE_MATCH_1} ${CMAKE_MATCH_2} PARENT_SCOPE)
    set(price.${CMAKE_MATCH_1} ${CMAKE_MATCH_3} PARENT_SCOPE)
  endforeach()
endfunction()

# read_garden(): the Zen garden's rules (make_profile --garden), set in the caller's scope:
# garden.wateringCoin and garden.sproutGrowthCoin the coins a watering and a sprout's growth
# throw, garden.GARDEN_MUSHROOM ... its gardens' numbers.
function(read_garden)
  make_profile_lines(lines --garden "the garden's rules")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([A-Za-z_]+) ([0-9]+)$")
      message(FATAL_ERROR "make_profile --garden printed \"${line}\"")
    endif()
    set(garden.${CMAKE_MATCH_1} ${CMAKE_MATCH_2} PARENT_SCOPE)
  endforeach()
endfunction()

# read_battle(): the battle the replay saved as it quit mid-level (the one saved battle in
# WORK_DIR/state's userdata, named by its mode) read back by the game's own reader (the scenario
# runner's load, SCENARIO, with the particle effects loaded that a battle's effects name), set
# in the caller's scope: battle.mode, battle.wave (the board's
# current wave), battle.stage (the stage of a mode played in stages, 0 the first),
# battle.plants (its live plants as KIND:COL:ROW, the kind the seed's name in
# lower case) and battle.packets (the kinds of its bank's packets). A battle the game would
# refuse fails the run.
function(read_battle)
  file(GLOB saved "${WORK_DIR}/state/docs/userdata/game*_*.dat")
  list(LENGTH saved count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "the replay saved ${count} battles, not one: ${saved}")
  endif()
  if(NOT saved MATCHES "game[0-9]+_([0-9]+)\\.dat$")
    message(FATAL_ERROR "no mode in the saved battle's name ${saved}")
  endif()
  set(mode ${CMAKE_MATCH_1})
  set(script "${WORK_DIR}/battle.scenario")
  file(WRITE "${script}" "board mode ${mode} particles on\nload ${saved}\nprint board mCurrentWave\n"
                         "print board stage\nprint plants\nprint packets\n")
  execute_process(COMMAND "${SCENARIO}" --bundle "${BUNDLE}" "${script}" RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the saved battle ${saved} cannot be read: ${out}${err}")
  endif()
  set(plants)
  set(packets)
  string(REGEX MATCHALL "[^\n]+" lines "${out}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^board: mCurrentWave=(-?[0-9]+)$")
      set(battle.wave ${CMAKE_MATCH_1} PARENT_SCOPE)
    elseif(line MATCHES "^board: stage=(-?[0-9]+)$")
      set(battle.stage ${CMAKE_MATCH_1} PARENT_SCOPE)
    elseif(line MATCHES "^plant [0-9]+: type=([a-z_]+) col=([0-9]+) row=([0-9]+)$")
      list(APPEND plants "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}:${CMAKE_MATCH_3}")
    elseif(line MATCHES "^packet [0-9]+: type=([a-z_]+) ")
      list(APPEND packets "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(battle.mode ${mode} PARENT_SCOPE)
  set(battle.plants "${plants}" PARENT_SCOPE)
  set(battle.packets "${packets}" PARENT_SCOPE)
endfunction()

# expect_battle_at_stop_wave(): the walk's plan ends with `stop wave N`, and the battle its
# replay saved as it quit (read_battle) stands at wave N; its fields are set in the caller's
# scope as read_battle sets them, and plan.plantings lists the plan's `plant` and `keep`
# statements as KIND:COL:ROW (the kind in lower case, as battle.plants names it).
macro(expect_battle_at_stop_wave)
  file(STRINGS "${PLAN}" stopLine REGEX "^stop wave [0-9]+")
  if(NOT stopLine MATCHES "^stop wave ([0-9]+)")
    message(FATAL_ERROR "${PLAN} does not stop at a wave")
  endif()
  set(plan.stopWave ${CMAKE_MATCH_1})
  file(STRINGS "${PLAN}" plantLines REGEX "^(plant|keep) [A-Z_]+ [0-9]+ [0-9]+")
  set(plan.plantings)
  foreach(plantLine IN LISTS plantLines)
    string(REGEX MATCH "^(plant|keep) ([A-Z_]+) ([0-9]+) ([0-9]+)" found "${plantLine}")
    string(TOLOWER "${CMAKE_MATCH_2}" plantKind)
    list(APPEND plan.plantings "${plantKind}:${CMAKE_MATCH_3}:${CMAKE_MATCH_4}")
  endforeach()
  read_battle()
  if(NOT battle.wave EQUAL plan.stopWave)
    message(FATAL_ERROR "the battle was saved at wave ${battle.wave}, not ${plan.stopWave}")
  endif()
endmacro()

# expect_battle_plants_planned(MIN): after expect_battle_at_stop_wave, the saved battle holds at
# least MIN plants, each of them one of the plan's plantings in its cell.
function(expect_battle_plants_planned min)
  list(LENGTH battle.plants count)
  if(count LESS min)
    message(FATAL_ERROR "the battle holds ${count} plants, not ${min} or more: ${battle.plants}")
  endif()
  foreach(plant IN LISTS battle.plants)
    if(NOT plant IN_LIST plan.plantings)
      message(FATAL_ERROR "the battle holds ${plant}, which the plan never planted")
    endif()
  endforeach()
endfunction()

# expect_mode_won(FILE MODE LEVEL): the profile file holds the game mode MODE won once (its
# challenge record) and the adventure level LEVEL; expect_mode_not_won the same with the mode
# never won (a run that ends in its loss).
function(expect_mode_won file mode level)
  expect_mode_record("${file}" ${mode} 1 ${level})
endfunction()

function(expect_mode_not_won file mode level)
  expect_mode_record("${file}" ${mode} 0 ${level})
endfunction()

function(expect_mode_record file mode wins level)
  read_profile("${file}")
  set(record "${profile.record.${mode}}")
  if(NOT record EQUAL wins OR NOT profile.level EQUAL level)
    message(FATAL_ERROR "the profile holds the record ${record} of mode ${mode} and level "
                        "${profile.level}, not ${wins} and ${level}")
  endif()
endfunction()

# setting_int(PREFS KEY VAR): the integer setting KEY of a preferences file (a type byte, the
# key's length and bytes, then the value's length and its four little-endian bytes), or "none".
function(setting_int prefs key var)
  file(READ "${prefs}" hex HEX)
  string(HEX "${key}" keyHex)
  string(REGEX MATCH "${keyHex}04000000(........)" found "${hex}")
  if(NOT found)
    set(${var} none PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" value "${CMAKE_MATCH_1}")
  math(EXPR value "0x${value}")
  set(${var} ${value} PARENT_SCOPE)
endfunction()

# autoplay_run(NAME PLAN [PROFILE ARGS...]): the autoplayer plays PLAN, recording every touch it
# makes, in WORK_DIR/record; then the game replays the recorded script as the run NAME (its
# folder WORK_DIR/NAME, its Documents folder and preferences WORK_DIR/state). Both start from a
# Documents folder that make_profile writes with ARGS (LEVEL [NAME] [OPTIONS]), or from an empty
# one without PROFILE. The replay must end cleanly, print no error or warning and write every
# screenshot of the recording, the same to the byte. Needs AUTOPLAY and MAKE_PROFILE; prints the
# run's frames and wall time.
function(autoplay_run name plan)
  set(args ${ARGN})
  set(profile)
  if(args)
    list(POP_FRONT args first)
    if(first STREQUAL "PROFILE")
      set(profile ${args})
    endif()
  endif()
  string(TIMESTAMP started "%s")
  foreach(dir "${WORK_DIR}/record" "${WORK_DIR}/state")
    file(REMOVE_RECURSE "${dir}")
    file(MAKE_DIRECTORY "${dir}/docs")
    if(profile)
      execute_process(COMMAND "${MAKE_PROFILE}" "${dir}/docs" ${profile} RESULT_VARIABLE rc
                      ERROR_VARIABLE err)
      if(NOT rc EQUAL 0)
        message(FATAL_ERROR "make_profile failed (${rc}): ${err}")
      endif()
    endif()
  endforeach()
  autoplay_step(${name} "${plan}" "${WORK_DIR}/record" "${WORK_DIR}/recorded.script" ${started})
  set(${name}_autoplay_log "${${name}_autoplay_log}" PARENT_SCOPE)
  set(${name}_log "${${name}_log}" PARENT_SCOPE)
endfunction()

# autoplay_next(NAME PLAN [GAME ARGS...]): a later session on the Documents folders an
# autoplay_run left (the recording's and the replay's each go on with their own), as autoplay_run
# records and replays it, with the game options ARGS added to both (--date ...). Its recording's
# screenshots land in WORK_DIR/record_NAME, its script in WORK_DIR/NAME.script.
function(autoplay_next name plan)
  string(TIMESTAMP started "%s")
  set(shots "${WORK_DIR}/record_${name}")
  file(REMOVE_RECURSE "${shots}")
  file(MAKE_DIRECTORY "${shots}")
  autoplay_step(${name} "${plan}" "${shots}" "${WORK_DIR}/${name}.script" ${started} ${ARGN})
  set(${name}_autoplay_log "${${name}_autoplay_log}" PARENT_SCOPE)
  set(${name}_log "${${name}_log}" PARENT_SCOPE)
endfunction()

# autoplay_step(NAME PLAN SHOTS RECORDED STARTED [GAME ARGS...]): what autoplay_run and
# autoplay_next share: the recording in the folder SHOTS on WORK_DIR/record's Documents folder,
# written to RECORDED, and its replay on WORK_DIR/state's; STARTED the wall time of the start.
function(autoplay_step name plan shots recorded started)
  set(record "${WORK_DIR}/record")
  set(state "${WORK_DIR}/state")
  execute_process(
    COMMAND "${AUTOPLAY}" "${plan}" "${recorded}" --size ${SIZE} --bundle "${BUNDLE}"
            --documents "${record}/docs" --prefs "${record}/prefs.plist" ${ARGN}
    WORKING_DIRECTORY "${shots}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the autoplayer did not finish ${plan} (${rc}):\n${out}${err}")
  endif()
  set(${name}_autoplay_log "${out}${err}" PARENT_SCOPE)
  # The replay ends with the recorded quit; the frame limit is only a backstop.
  run(${name} DOCS "${state}" --frames 40000 --script "${recorded}" ${ARGN})
  set(${name}_log "${${name}_log}" PARENT_SCOPE)
  file(GLOB recordedShots RELATIVE "${shots}" "${shots}/*.png")
  foreach(shot IN LISTS recordedShots)
    if(NOT EXISTS "${WORK_DIR}/${name}/${shot}")
      message(FATAL_ERROR "the replay wrote no ${shot}")
    endif()
    file(SHA256 "${shots}/${shot}" a)
    file(SHA256 "${WORK_DIR}/${name}/${shot}" b)
    if(NOT a STREQUAL b)
      message(FATAL_ERROR "the replay differs from its recording in ${shot}")
    endif()
  endforeach()
  # The replay leaves the recording's files too.
  expect_same_files("${record}/docs" "${state}/docs" "*" "the replay of ${plan}")
  file(STRINGS "${recorded}" last REGEX "^[0-9]+ quit")
  string(REGEX MATCH "^[0-9]+" frames "${last}")
  string(TIMESTAMP ended "%s")
  math(EXPR seconds "${ended} - ${started}")
  message(STATUS "${name}: ${frames} frames, ${seconds} s (recording and replay)")
endfunction()

# expect_text(FILE TEXT...): the file holds every TEXT (its bytes, as a profile stores a name).
function(expect_text file)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "no file ${file}")
  endif()
  file(READ "${file}" hex HEX)
  foreach(text IN LISTS ARGN)
    string(HEX "${text}" want)
    string(FIND "${hex}" "${want}" at)
    if(at LESS 0)
      message(FATAL_ERROR "${file} does not hold \"${text}\"")
    endif()
  endforeach()
endfunction()

# expect_no_text(FILE TEXT...): the file holds none of the TEXTs.
function(expect_no_text file)
  file(READ "${file}" hex HEX)
  foreach(text IN LISTS ARGN)
    string(HEX "${text}" want)
    string(FIND "${hex}" "${want}" at)
    if(at GREATER_EQUAL 0)
      message(FATAL_ERROR "${file} still holds \"${text}\"")
    endif()
  endforeach()
endfunction()
