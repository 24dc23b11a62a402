# The Fishgrave walk's replay: mini-game pack 1 bought on the mini-games page (5000 of the 20000
# coins), the tank shown and then the game-over dialog of its starved zombies (drawn in the last
# shot); not beaten.
expect_shots("${shots}" start lost)
# The game-over dialog over the tank: its paper, the two green lamps of its top, its button.
expect_pixels(walk/lost.png 160 200 "43 33 25" 192 83 "76 166 51" 285 83 "76 166 51"
              184 240 "125 130 122")
read_profile("${state}/docs/userdata/user1.dat")
set(found "${profile.coins} ${profile.purchase.30} ${profile.record.23}") # the pack item 30
if(NOT found STREQUAL "15000 1 0")
  message(FATAL_ERROR "the profile holds coins, pack count and Fishgrave wins ${found}, not "
                      "15000 1 0")
endif()
