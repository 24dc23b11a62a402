# The Zen garden walk's replay: the garden shot before and after each of its tools, and the
# profile saved on leaving: the first potted plant sold, the second (now the first) grown a
# stage from one of the five bags of fertilizer and standing in the mushroom garden's first
# spot; in the bank the watering's silver coin (1), the growth's gold coin (5) and the sprout's
# price (150).
expect_shots("${shots}" garden watered fertilized sold moved)
expect_shots_differ("${shots}" garden watered "the watering can showed nothing")
expect_shots_differ("${shots}" watered fertilized "the fertilizer showed nothing")
expect_shots_differ("${shots}" fertilized sold "the sale showed nothing")
expect_shots_differ("${shots}" sold moved "the wheelbarrow showed nothing")
# The fertilizer (item 19) is stored as 1000 and the bags left.
read_profile("${state}/docs/userdata/user1.dat")
set(found "${profile.numPottedPlants} ${profile.potted.0.seedType} ${profile.potted.0.garden}")
string(APPEND found " ${profile.potted.0.spotX} ${profile.potted.0.spotY} ${profile.potted.0.age}")
string(APPEND found " ${profile.purchase.19} ${profile.coins}")
set(wanted "1 1 1 0 0 1 1004 156")
if(NOT found STREQUAL wanted)
  message(FATAL_ERROR "the profile holds plants, seed, garden, spot, age, fertilizer, coins "
                      "${found}, not ${wanted}")
endif()
