# A start removes only the leftovers of its own killed saves: files of other names beside every
# file the game writes (the preferences, the Documents folder, the profiles' folder), the shapes
# of a temporary name included, stay as they were; a temporary file of the game's own writer, of
# a file it writes, is gone.
# Variables: PROGRAM, BUNDLE, WORK_DIR.
include("${CMAKE_CURRENT_LIST_DIR}/HeadlessRun.cmake")

set(state "${WORK_DIR}/state")
file(REMOVE_RECURSE "${state}")
set(folders "${state}" "${state}/docs" "${state}/docs/userdata")
set(others notes.txt.backup photo.jpg.edited song.mp3.Take01 users.dat.a1B2c3
    prefs.plist.XyZ123 game_center.dat.Take01 user1.dat.bak.edited other.dat.kova-new-a1b2c3)
foreach(folder IN LISTS folders)
  foreach(name IN LISTS others)
    file(WRITE "${folder}/${name}" "the player's own ${name}")
  endforeach()
endforeach()
set(leftovers "${state}/prefs.plist.kova-new-a1B2c3" "${state}/prefs.plist.bak.kova-new-a1B2c3"
    "${state}/docs/game_center.dat.kova-new-Zz0099"
    "${state}/docs/userdata/users.dat.kova-new-a1B2c3"
    "${state}/docs/userdata/user1.dat.bak.kova-new-a1B2c3"
    "${state}/docs/userdata/game1_0.dat.kova-new-a1B2c3")
foreach(leftover IN LISTS leftovers)
  file(WRITE "${leftover}" "half written")
endforeach()

run(start DOCS "${state}" --frames 30)
foreach(folder IN LISTS folders)
  foreach(name IN LISTS others)
    if(NOT EXISTS "${folder}/${name}")
      message(FATAL_ERROR "the start removed ${folder}/${name}")
    endif()
    file(READ "${folder}/${name}" text)
    if(NOT text STREQUAL "the player's own ${name}")
      message(FATAL_ERROR "the start changed ${folder}/${name}")
    endif()
  endforeach()
endforeach()
foreach(leftover IN LISTS leftovers)
  if(EXISTS "${leftover}")
    message(FATAL_ERROR "the start left the leftover ${leftover}")
  endif()
endforeach()
