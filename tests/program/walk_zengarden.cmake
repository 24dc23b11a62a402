# The Zen garden walk's replay: the garden shot before and after the watering, and the profile
# saved on leaving with both potted plants still in it, the first one watered.
expect_shots("${shots}" garden watered)
expect_shots_differ("${shots}" garden watered "the watering can showed nothing")
# The count of potted plants follows the purchases (byte 816, 80 items), the 20 play states
# and two reserved fields; the plants' records (68 bytes each) follow it, their waterings at
# byte 32 of each.
set(details "${state}/docs/userdata/user1.dat")
profile_field("${details}" 1224 plants)
profile_field("${details}" 1260 waterings)
if(NOT plants EQUAL 2 OR NOT waterings EQUAL 1)
  message(FATAL_ERROR
          "the profile holds ${plants} potted plants, the first watered ${waterings} times, "
          "not 2 and once")
endif()
