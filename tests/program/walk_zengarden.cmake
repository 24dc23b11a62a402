# The Zen garden walk's replay: the garden shot before and after each of its tools, and the
# profile saved on leaving: the first potted plant sold, the second (now the first) grown a
# stage from one of the five bags of fertilizer and standing in the mushroom garden's first
# spot; in the bank the watering's coin, the growth's coin and the sprout's price.
expect_shots("${shots}" garden watered fertilized sold moved)
expect_shots_differ("${shots}" garden watered "the watering can showed nothing")
expect_shots_differ("${shots}" watered fertilized "the fertilizer showed nothing")
expect_shots_differ("${shots}" fertilized sold "the sale showed nothing")
expect_shots_differ("${shots}" sold moved "the wheelbarrow showed nothing")
# Against the profile the walk started from: one plant fewer, the second's seed now first, a
# stage older and in the mushroom garden's first spot (the plan's place 0 0), a bag of
# fertilizer fewer, and the bank grown by the garden's coins and the sprout's sale price.
read_store()
read_garden()
read_start_profile()
read_profile("${state}/docs/userdata/user1.dat")
set(fertilizer ${item.STORE_ITEM_FERTILIZER})
set(found "${profile.numPottedPlants} ${profile.potted.0.seed} ${profile.potted.0.garden}")
string(APPEND found " ${profile.potted.0.spotX} ${profile.potted.0.spotY} ${profile.potted.0.age}")
string(APPEND found " ${profile.purchase.${fertilizer}} ${profile.coins}")
math(EXPR plants "${start.numPottedPlants} - 1")
math(EXPR age "${start.potted.1.age} + 1")
math(EXPR bags "${start.purchase.${fertilizer}} - 1")
set(coins "${start.coins} + ${garden.wateringCoin} + ${garden.sproutGrowthCoin}")
math(EXPR coins "${coins} + ${start.potted.0.sellPrice}")
set(wanted "${plants} ${start.potted.1.seed} ${garden.GARDEN_MUSHROOM} 0 0 ${age} ${bags}")
string(APPEND wanted " ${coins}")
if(NOT found STREQUAL wanted)
  message(FATAL_ERROR "the profile holds plants, seed, garden, spot, age, fertilizer, coins "
                      "${found}, not ${wanted}")
endif()
