# The Fishgrave walk's replay: mini-game pack 1 bought on the mini-games page (5000 of the 20000
# coins), the tank shown and then the game-over dialog of its starved zombies; not beaten.
expect_shots("${shots}" start lost)
set(details "${state}/docs/userdata/user1.dat")
profile_field("${details}" 8 coins)
profile_field("${details}" 936 pack) # the purchases from byte 816, the pack item 30
profile_field("${details}" 104 beaten) # the challenge records from byte 16, mode 23's
if(NOT coins EQUAL 15000 OR NOT pack EQUAL 1 OR NOT beaten EQUAL 0)
  message(FATAL_ERROR "the profile holds ${coins} coins, pack count ${pack} and Fishgrave wins "
                      "${beaten}, not 15000, 1 and 0")
endif()
