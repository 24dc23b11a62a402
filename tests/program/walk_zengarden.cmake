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
# The count of potted plants follows the purchases (byte 816, 80 items), the 20 play states
# and two reserved fields; the plants' records (68 bytes each) follow it: the seed type, the
# garden, the spot's column and row, and the age at byte 28. The fertilizer (item 19) is
# stored as 1000 and the bags left.
set(details "${state}/docs/userdata/user1.dat")
profile_field("${details}" 1224 plants)
profile_field("${details}" 1228 seed)
profile_field("${details}" 1232 garden)
profile_field("${details}" 1236 column)
profile_field("${details}" 1240 row)
profile_field("${details}" 1256 age)
profile_field("${details}" 892 fertilizer)
profile_field("${details}" 8 coins)
set(found "${plants} ${seed} ${garden} ${column} ${row} ${age} ${fertilizer} ${coins}")
set(wanted "1 1 1 0 0 1 1004 156")
if(NOT found STREQUAL wanted)
  message(FATAL_ERROR "the profile holds plants, seed, garden, spot, age, fertilizer, coins "
                      "${found}, not ${wanted}")
endif()
