# The invisighoul walk's replay: the code typed, the board at the start and at the game-over
# dialog its unseen zombies brought; the profile does not hold mode 21 won, and its adventure
# level is untouched.
expect_shots("${shots}" code start lost)
expect_log(walk_autoplay "SQUASH at 4," "ICE_SHROOM at")
set(details "${state}/docs/userdata/user1.dat")
profile_field("${details}" 96 beaten) # the challenge records from byte 16, mode 21's
profile_field("${details}" 4 reached)
if(NOT beaten EQUAL 0 OR NOT reached EQUAL 4)
  message(FATAL_ERROR "the profile holds invisighoul wins ${beaten} and level ${reached}, not 0 "
                      "and 4")
endif()
