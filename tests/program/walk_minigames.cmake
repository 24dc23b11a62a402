# The mini-games walk's replay: the pack bought and paid for (5000 of the 20000 coins; the coins
# the mowed zombies drop may add to the rest), the slot machine's board shot once it ran, after
# the first pull and at the game-over dialog its unopposed zombies brought; the slot machine
# not beaten.
expect_shots("${shots}" pack minigames slotmachine pulled lost)
expect_shots_differ("${shots}" slotmachine pulled "the handle's pull changed nothing")
expect_log(walk_autoplay "the handle pulled (sun")
set(details "${state}/docs/userdata/user1.dat")
profile_field("${details}" 8 coins)
profile_field("${details}" 940 pack) # the purchases from byte 816, the pack item 31
profile_field("${details}" 84 beaten) # the challenge records from byte 16, mode 18's
if(coins LESS 15000 OR NOT pack EQUAL 1 OR NOT beaten EQUAL 0)
  message(FATAL_ERROR "the profile holds ${coins} coins, pack count ${pack} and slot-machine "
                      "wins ${beaten}, not 15000 or more, 1 and 0")
endif()
