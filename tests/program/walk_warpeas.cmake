# The war-of-peas walk's replay: the first pack bought on the mini-games page (1000 of the 20000
# coins) and its mode played to its second wave.
expect_shots("${shots}" minigames start wave)
set(details "${state}/docs/userdata/user1.dat")
profile_field("${details}" 8 coins)
profile_field("${details}" 932 pack) # the purchases from byte 816, the pack item 29
if(coins LESS 19000 OR NOT pack EQUAL 1)
  message(FATAL_ERROR "the profile holds ${coins} coins and pack count ${pack}, not 19000 or "
                      "more and 1")
endif()
