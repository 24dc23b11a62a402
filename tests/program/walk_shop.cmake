# The shop walk's replay: the seed slot bought and paid for, the level started with the bought
# slot in its bank (the autoplayer counted the packets), and the profile saved so.
expect_shots("${shots}" shop bought cantafford start)
set(details "${state}/docs/userdata/user1.dat")
profile_field("${details}" 8 coins)
profile_field("${details}" 868 slots) # the purchases from byte 816, the seed slot item 13
if(NOT coins EQUAL 5 OR NOT slots EQUAL 1)
  message(FATAL_ERROR "the profile holds ${coins} coins and ${slots} bought slots, not 5 and 1")
endif()
