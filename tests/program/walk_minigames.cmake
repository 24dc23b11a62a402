# The mini-games walk's replay: the pack bought and paid for at the shop's price (the coins the
# mowed zombies drop may add to the rest), the slot machine's board shot once it ran, after
# the first pull and at the game-over dialog its unopposed zombies brought; the slot machine
# not beaten.
expect_shots("${shots}" pack minigames slotmachine pulled lost)
expect_shots_differ("${shots}" slotmachine pulled "the handle's pull changed nothing")
expect_log(walk_autoplay "the handle pulled (sun")
# The game-over dialog over the dozi: its paper, the two green lamps of its top, its button.
expect_pixels(walk/lost.png 170 200 "43 33 25" 192 98 "76 166 51" 285 98 "76 166 51"
              192 224 "31 33 36")
read_store()
read_start_profile()
read_profile("${state}/docs/userdata/user1.dat")
set(pack ${item.STORE_ITEM_MINI_GAME_PACK_2})
math(EXPR left "${start.coins} - ${price.STORE_ITEM_MINI_GAME_PACK_2}")
set(wins "${profile.record.GAMEMODE_CHALLENGE_SLOT_MACHINE}")
if(profile.coins LESS left OR NOT profile.purchase.${pack} EQUAL 1 OR NOT wins EQUAL 0)
  message(FATAL_ERROR "the profile holds ${profile.coins} coins, pack count "
                      "${profile.purchase.${pack}} and slot-machine wins ${wins}, not "
                      "${left} or more, 1 and 0")
endif()
