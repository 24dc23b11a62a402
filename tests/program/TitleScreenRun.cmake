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

# The placeholder pictures of the generated bundle: each a plain colour with a darker border.
set(black "0 0 0")
set(logo "240 156 170")       # IMAGE_OSTREL_LOGO, centred
set(border "72 108 25")       # IMAGE_TITLESCREEN's edge
set(title "144 216 50")       # IMAGE_TITLESCREEN
set(gameLogo "96 228 210")    # IMAGE_WEX_LOGO, dropped in at the top
set(dirt "216 108 230")       # IMAGE_LOADBAR_DIRT under the bar
set(grass "108 120 150")      # IMAGE_LOADBAR_GRASS, whole once the bar is full
set(menu "0 0 0")              # the menu's dark landscape
set(adventure "228 180 110")  # IMAGE_REANIM_BUTTON_ADVENTURE
expect_pixels(full/logo.png 5 5 "${black}" 240 160 "${logo}" 470 310 "${black}")
expect_pixels(full/title.png 1 1 "${border}" 60 150 "${title}" 240 40 "${gameLogo}" 240 300 "${dirt}"
              150 271 "${grass}" 330 271 "${grass}" 400 262 "${title}")
expect_pixels(full/menu.png 5 5 "${menu}" 236 10 "${adventure}" 470 310 "${menu}")

# Stopped a few frames in, while the loading thread runs: the stop waits for it and saves
# nothing.
run(stopped --frames 10)
string(FIND "${stopped_log}" "loading finished" at)
if(at GREATER -1)
  message(FATAL_ERROR "loading finished within 10 frames; the run did not stop half way")
endif()
if(EXISTS "${WORK_DIR}/stopped/docs/userdata/users.dat")
  message(FATAL_ERROR "a stop during loading wrote the profile list")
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
  execute_process(COMMAND "${PROBE}" "${WORK_DIR}/level/before.png" 170 160 100 100
                  OUTPUT_VARIABLE before RESULT_VARIABLE rc1)
  execute_process(COMMAND "${PROBE}" "${WORK_DIR}/level/planted.png" 170 160 100 100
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
