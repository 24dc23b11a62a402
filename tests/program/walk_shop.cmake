# The shop walk's replay: the seed slot bought and paid for, the level started with the bought
# slot in its bank (the autoplayer counted the packets), and the profile saved so.
expect_shots("${shots}" shop bought cantafford start)
read_profile("${state}/docs/userdata/user1.dat")
if(NOT profile.coins EQUAL 5 OR NOT profile.purchase.13 EQUAL 1) # the seed slot item 13
  message(FATAL_ERROR "the profile holds ${profile.coins} coins and ${profile.purchase.13} "
                      "bought slots, not 5 and 1")
endif()
