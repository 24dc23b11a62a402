# A start removes only the leftovers of its own killed saves: files of other names beside every
# file the game writes (the preferences, the Documents folder, the profiles' folder, the promotion
# content), the shapes of a temporary name included, stay as they were; a temporary file of the
# game's own writer, of a file it writes, is gone, and so is what a killed copy of the promotion
# content left.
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
# The promotion content's copy, killed part way: its staging folder, the older copy and the
# writer's temporary files of the bundle's files go; a file of another name beside the staging
# folder stays. (The first launch of a version replaces the live copy whole.)
set(content "${state}/docs/net_content")
list(APPEND leftovers "${content}/more_games.xml.kova-new-a1B2c3"
     "${content}/images/game1.png.kova-new-a1B2c3"
     "${state}/docs/tmpcontent/net_content/more_games.xml.kova-new-a1B2c3"
     "${state}/docs/net_content.old/more_games.xml")
set(content_others "${state}/docs/tmpcontent/notes.txt")
foreach(leftover IN LISTS leftovers)
  file(WRITE "${leftover}" "half written")
endforeach()
foreach(other IN LISTS content_others)
  file(WRITE "${other}" "the player's own")
endforeach()

# Long enough for the loading thread to finish: it installs the promotion content.
run(start DOCS "${state}" --frames 1250)
expect_log(start "loading finished at 100 %")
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
foreach(other IN LISTS content_others)
  file(READ "${other}" text)
  if(NOT text STREQUAL "the player's own")
    message(FATAL_ERROR "the start changed or removed ${other}")
  endif()
endforeach()
foreach(leftover IN LISTS leftovers)
  if(EXISTS "${leftover}")
    message(FATAL_ERROR "the start left the leftover ${leftover}")
  endif()
endforeach()
