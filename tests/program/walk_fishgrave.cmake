# The Fishgrave walk's replay: mini-game pack 1 bought on the mini-games page (5000 of the 20000
# coins), the tank shown and then the game-over dialog of its starved zombies; not beaten.
expect_shots("${shots}" start lost)
read_profile("${state}/docs/userdata/user1.dat")
set(found "${profile.coins} ${profile.purchase.30} ${profile.record.23}") # the pack item 30
if(NOT found STREQUAL "15000 1 0")
  message(FATAL_ERROR "the profile holds coins, pack count and Fishgrave wins ${found}, not "
                      "15000 1 0")
endif()
