# The adventure's end walk's replay: level 5-10 with Rezuv Zedu's machine on the roof at the
# start, its award on the roof and taken, the achievement it earned, the finishing note with its
# button to the credits, the credits movie (the day over the dozi), the credits text with the
# replay and main-menu buttons, and the main menu telling the adventure complete.
expect_shots("${shots}" start award won awardscreen note movie credits menu)
# The machine's grey over the roof's tiles.
expect_pixels(walk/start.png 320 100 "172 173 163" 240 300 "77 42 48")
# The note's paper and its roll-credits button.
expect_pixels(walk/note.png 100 150 "244 236 208" 70 285 "149 94 42")
expect_pixels(walk/movie.png 240 10 "83 141 208" 240 300 "45 147 42")
expect_pixels(walk/credits.png 20 290 "148 96 43" 340 290 "37 40 42" 240 10 "0 0 0")
# The adventure-complete message over the menu, its OK button's slate stone, the adventure
# button's orange beside it.
expect_pixels(walk/menu.png 240 150 "40 31 23" 150 240 "30 32 35" 340 40 "194 99 33")
# The profile: the adventure finished once, its level back to 1, the award's coins gained and
# the achievement earned and shown; the roof cleaners it had bought kept.
read_start_profile()
read_profile("${state}/docs/userdata/user1.dat")
if(NOT profile.finishedAdventure EQUAL 1 OR NOT profile.level EQUAL 1)
  message(FATAL_ERROR "the profile has finished the adventure ${profile.finishedAdventure} "
                      "times and stands at level ${profile.level}, not once and 1")
endif()
if(NOT profile.coins GREATER start.coins)
  message(FATAL_ERROR "the profile holds ${profile.coins} coins, no more than its "
                      "${start.coins} before the level")
endif()
get_cmake_property(names VARIABLES)
set(earned 0)
foreach(name IN LISTS names)
  if(name MATCHES "^profile\\.earned\\.([0-9]+)$" AND ${name} EQUAL 1)
    math(EXPR earned "${earned} + 1")
    if(NOT start.earned.${CMAKE_MATCH_1} EQUAL 0 OR NOT profile.shown.${CMAKE_MATCH_1} EQUAL 1)
      message(FATAL_ERROR "achievement ${CMAKE_MATCH_1} was held before or is not shown")
    endif()
  endif()
endforeach()
if(earned EQUAL 0)
  message(FATAL_ERROR "the profile holds no achievement the level earned")
endif()
read_store()
if(NOT profile.purchase.${item.STORE_ITEM_ROOF_CLEANER} EQUAL 1)
  message(FATAL_ERROR "the roof cleaners were lost")
endif()
