# Runs the game headless at one screen size through its title screen into the main menu (at the
# small size on into the first level, where a packet is planted), and
# then once more stopped while it is still loading. Both runs must end cleanly (the sanitizers
# fail the exit code on a leak), print no error or warning, and the first must report loading
# finished at 100 % and the main menu reached; the screenshots must show the company logo, the
# title with its full loading bar, and the menu.
# Variables: PROGRAM, PROBE (prints pixels of a PNG), SCRIPT, BUNDLE, WORK_DIR, SIZE.
include("${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake")

run(full --frames 1300 --script "${SCRIPT}")
expect_log(full "loading finished at 100 %" "main menu reached")
foreach(shot logo.png title.png menu.png)
  if(NOT EXISTS "${WORK_DIR}/full/${shot}")
    message(FATAL_ERROR "the run wrote no ${shot}")
  endif()
endforeach()

# The loading thread reads the trails and the particles before the songs, whose reading ends the
# timed "Resources" stage: in the loading trace every particle is read inside that stage.
file(READ "${WORK_DIR}/full/TraceHesition.txt" trace)
string(FIND "${trace}" "Exit Resources" resourcesEnd)
string(FIND "${trace}" "Load Particle" lastParticle REVERSE)
if(resourcesEnd EQUAL -1 OR lastParticle EQUAL -1 OR lastParticle GREATER resourcesEnd)
  message(FATAL_ERROR "the particles were not read before the songs:\n${trace}")
endif()

# The pictures of the generated bundle: the company logo's orange plate, the title's sky and
# house, the game logo's green plate dropped in at the top, the loading bar's grass whole over
# its dirt; on a fresh Documents folder the menu opens with the new-player dialog over the
# buttons, the adventure's clay among them.
set(black "0 0 0")
set(logo "217 115 25")        # IMAGE_OSTREL_LOGO's plate, left of its word
set(sky "90 154 242")         # IMAGE_TITLESCREEN's sky, top left
set(house "230 217 179")      # IMAGE_TITLESCREEN's house
set(gameLogo "51 140 38")     # IMAGE_WEX_LOGO's plate, either side of its word
set(dirt "62 36 16")          # IMAGE_LOADBAR_DIRT under the bar
set(grass "59 152 40")        # IMAGE_LOADBAR_GRASS, whole once the bar is full
set(menu "38 100 32")         # the menu's landscape: its grass
set(clay "173 89 30")         # IMAGE_REANIM_BUTTON_ADVENTURE's clay, right of the dialog
set(paper "43 33 25")         # the new-player dialog's paper
expect_pixels(full/logo.png 5 5 "${black}" 130 130 "${logo}" 470 310 "${black}")
expect_pixels(full/title.png 1 1 "${sky}" 60 150 "${house}" 130 50 "${gameLogo}"
              350 50 "${gameLogo}" 200 285 "${dirt}" 150 268 "${grass}" 330 268 "${grass}")
expect_pixels(full/menu.png 440 60 "${clay}" 200 110 "${paper}" 470 310 "${menu}")

# Stopped a few frames in, while the loading thread runs: the stop waits for it and saves
# nothing. While the thread works each frame waits out a device's thirtieth of a second, so the
# run stops after the thread has had a fifteenth: a loaded two-core machine gave ten frames
# time enough to finish it.
run(stopped --frames 3)
string(FIND "${stopped_log}" "loading finished" at)
if(at GREATER -1)
  message(FATAL_ERROR "loading finished within 3 frames; the run did not stop half way")
endif()
if(EXISTS "${WORK_DIR}/stopped/docs/userdata/users.dat")
  message(FATAL_ERROR "a stop during loading wrote the profile list")
endif()

# With --quiet the log keeps to warnings and errors, of which a clean start has none: the start's
# own lines (the orientation, the language, the content installer's) print nothing.
run(quiet --quiet --frames 40)
if(NOT quiet_log STREQUAL "")
  message(FATAL_ERROR "a --quiet run printed:\n${quiet_log}")
endif()

# Into the first level at the small size (the script's touches are in its points): a packet taken
# and planted shows a plant where the grass was, and the rest of the dozi stays as it was.
if(F EQUAL 1)
  get_filename_component(script_dir "${SCRIPT}" DIRECTORY)
  run(level --frames 3456 --script "${script_dir}/level.script")
  foreach(shot before.png planted.png)
    if(NOT EXISTS "${WORK_DIR}/level/${shot}")
      message(FATAL_ERROR "the level run wrote no ${shot}")
    endif()
  endforeach()
  execute_process(COMMAND "${PROBE}" "${WORK_DIR}/level/before.png" 178 168 100 100
                  OUTPUT_VARIABLE before RESULT_VARIABLE rc1)
  execute_process(COMMAND "${PROBE}" "${WORK_DIR}/level/planted.png" 178 168 100 100
                  OUTPUT_VARIABLE planted RESULT_VARIABLE rc2)
  if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0)
    message(FATAL_ERROR "cannot read the level's screenshots")
  endif()
  string(REPLACE "\n" ";" before "${before}")
  string(REPLACE "\n" ";" planted "${planted}")
  list(GET before 0 cellBefore)
  list(GET planted 0 cellPlanted)
  list(GET before 1 grassBefore)
  list(GET planted 1 grassPlanted)
  if(cellBefore STREQUAL cellPlanted)
    message(FATAL_ERROR "no plant in the tapped cell: ${cellPlanted} as before")
  endif()
  if(NOT grassBefore STREQUAL grassPlanted)
    message(FATAL_ERROR "the dozi changed away from the plant: ${grassBefore} -> ${grassPlanted}")
  endif()
endif()
