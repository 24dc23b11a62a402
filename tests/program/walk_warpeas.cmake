# The war-of-peas walk's replay: the first pack bought on the mini-games page at the shop's
# price (the coins the zombies drop may add to the rest) and its mode played to its second wave:
# the battle it saved as it quit stands at the plan's stop wave with a sunflower and a
# peashooter at least (what the sun paid for by then), each plant in a cell the plan keeps it in.
expect_shots("${shots}" minigames start wave)
read_store()
read_start_profile()
read_profile("${state}/docs/userdata/user1.dat")
set(pack ${item.STORE_ITEM_PACK_MINI_GAME})
math(EXPR left "${start.coins} - ${price.STORE_ITEM_PACK_MINI_GAME}")
if(profile.coins LESS left OR NOT profile.purchase.${pack} EQUAL 1)
  message(FATAL_ERROR "the profile holds ${profile.coins} coins and pack count "
                      "${profile.purchase.${pack}}, not ${left} or more and 1")
endif()
expect_battle_at_stop_wave()
expect_battle_plants_planned(2)
