# The war-of-peas walk's replay: the first pack bought on the mini-games page (1000 of the 20000
# coins) and its mode played to its second wave.
expect_shots("${shots}" minigames start wave)
read_profile("${state}/docs/userdata/user1.dat")
if(profile.coins LESS 19000 OR NOT profile.purchase.29 EQUAL 1) # the pack item 29
  message(FATAL_ERROR "the profile holds ${profile.coins} coins and pack count "
                      "${profile.purchase.29}, not 19000 or more and 1")
endif()
