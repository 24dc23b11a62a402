# The Fishgrave walk's replay: mini-game pack 1 bought on the mini-games page at the shop's
# price, the tank shown and then the game-over dialog of its starved zombies (drawn in the last
# shot); not beaten.
expect_shots("${shots}" start lost)
# The game-over dialog over the tank: its paper, the two green lamps of its top, its button.
expect_pixels(walk/lost.png 160 200 "43 33 25" 192 83 "76 166 51" 285 83 "76 166 51"
              184 240 "31 33 36")
read_store()
read_start_profile()
read_profile("${state}/docs/userdata/user1.dat")
math(EXPR left "${start.coins} - ${price.STORE_ITEM_MINI_GAME_PACK_1}")
set(found "${profile.coins} ${profile.purchase.${item.STORE_ITEM_MINI_GAME_PACK_1}}")
string(APPEND found " ${profile.record.GAMEMODE_CHALLENGE_FISHGRAVE}")
if(NOT found STREQUAL "${left} 1 0")
  message(FATAL_ERROR "the profile holds coins, pack count and Fishgrave wins ${found}, not "
                      "${left} 1 0")
endif()
