# A saved battle that stands under its name but cannot be read is told, with its name and the
# system's reason, and kept where no save writes over it. Root reads a file of any mode, so the
# battle the stop signal saved is put inside a folder of the battle's name: a folder cannot be
# read as a file by anyone. The next start shows the main menu with the notice; the battle is
# kept, byte for byte, inside the folder set aside as NAME.damaged.
# Variables: PROGRAM, PROBE, BUNDLE, WORK_DIR, SCRIPT_DIR.
include("${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake")

set(state "${WORK_DIR}/state")
file(REMOVE_RECURSE "${state}")
run(save DOCS "${state}" --frames 3600 --script "${SCRIPT_DIR}/StopSave.script")
set(battle "${state}/docs/userdata/game1_0.dat")
if(NOT EXISTS "${battle}")
  message(FATAL_ERROR "the stop signal saved no battle")
endif()
file(SHA256 "${battle}" saved)
file(RENAME "${battle}" "${state}/battle")
file(MAKE_DIRECTORY "${battle}")
file(RENAME "${state}/battle" "${battle}/game1_0.dat")

set(EXPECTED_WARNING "the saved battle ")
run(unreadable DOCS "${state}" --frames 1301 --script "${SCRIPT_DIR}/UnreadableBattle.script")
set(EXPECTED_WARNING)
expect_shots("${WORK_DIR}/unreadable" notice)
# The message box's paper over the main menu's buttons and grass.
set(paper "43 33 25")
expect_pixels(unreadable/notice.png 100 230 "${paper}" 380 120 "${paper}")
expect_log(unreadable "the saved battle ${battle} cannot be read: Is a directory"
           "kept as ${battle}.damaged" "main menu reached")
if(NOT EXISTS "${battle}.damaged/game1_0.dat")
  message(FATAL_ERROR "the unreadable battle was not kept")
endif()
file(SHA256 "${battle}.damaged/game1_0.dat" kept)
if(NOT kept STREQUAL saved)
  message(FATAL_ERROR "the unreadable battle was changed")
endif()
