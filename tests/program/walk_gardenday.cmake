# The garden-day walk's replay: the marigold bought and paid for, standing in the garden as the
# profile's third potted plant, then watered and wheeled to the mushroom garden; the grown
# plant cared for on 1 January and fed one of its three chocolates; the sprout grown a stage
# from one of the three bags of fertilizer. Then the next session,
# on 2 January at noon on the same Documents folders: the plant wants water again (the
# autoplayer saw its need), the marigold sold (two potted plants left), the saved profile has
# the grown plant's waterings begun anew, and the snail's coins and the sale came into the bank.
expect_shots("${shots}" bought garden cared chocolate fertilized watered moved)
expect_shots_differ("${shots}" garden cared "the care showed nothing")
expect_shots_differ("${shots}" cared chocolate "the chocolate showed nothing")
expect_shots_differ("${shots}" chocolate fertilized "the fertilizer showed nothing")
expect_shots_differ("${shots}" fertilized watered "the watering can showed nothing")
expect_shots_differ("${shots}" watered moved "the wheelbarrow showed nothing")
# Against the profile the walk started from: the marigold a third plant, in the mushroom
# garden; the sprout a stage older; a bag of fertilizer and a chocolate fewer; one care.
read_store()
read_garden()
read_start_profile()
set(details "${state}/docs/userdata/user1.dat")
read_profile("${details}")
set(fertilizer ${item.STORE_ITEM_FERTILIZER})
set(chocolate ${item.STORE_ITEM_CHOCOLATE})
set(found "${profile.numPottedPlants} ${profile.potted.1.age} ${profile.purchase.${fertilizer}}")
string(APPEND found " ${profile.potted.2.seed} ${profile.potted.2.garden}")
string(APPEND found " ${profile.potted.0.careCount} ${profile.purchase.${chocolate}}")
math(EXPR plants "${start.numPottedPlants} + 1")
math(EXPR age "${start.potted.1.age} + 1")
math(EXPR bags "${start.purchase.${fertilizer}} - 1")
math(EXPR chocolates "${start.purchase.${chocolate}} - 1")
set(wanted "${plants} ${age} ${bags} MARIGOLD ${garden.GARDEN_MUSHROOM} 1 ${chocolates}")
set(cared ${profile.potted.0.caredTime})
set(chocolateTime ${profile.potted.0.chocolateTime})
if(NOT found STREQUAL wanted OR cared LESS 1767225600 OR cared GREATER 1767229200 OR
   chocolateTime LESS cared OR chocolateTime GREATER 1767229200)
  message(FATAL_ERROR "after the first day the profile holds plants, the second's age, "
                      "fertilizer, the third's seed and garden, the first's cares, chocolate "
                      "${found} (cared at ${cared}, fed chocolate at ${chocolateTime}), not "
                      "${wanted} on 1 January")
endif()
set(firstDayCoins ${profile.coins})
autoplay_next(nextday "${CMAKE_CURRENT_LIST_DIR}/walk_gardenday_next.plan" --date 2026-01-02T12:00)
expect_shots("${WORK_DIR}/nextday" nextday sold)
expect_shots_differ("${WORK_DIR}/nextday" nextday sold "the sale showed nothing")
read_profile("${details}")
set(found "${profile.numPottedPlants} ${profile.potted.0.careCount} ${profile.potted.0.waterings}")
math(EXPR plants "${plants} - 1")
if(NOT found STREQUAL "${plants} 1 0" OR NOT profile.coins GREATER firstDayCoins)
  message(FATAL_ERROR "the next day the profile holds plants, cares, waterings ${found} and "
                      "${profile.coins} coins, not ${plants} 1 0 and more than the "
                      "${firstDayCoins} of the first day")
endif()
