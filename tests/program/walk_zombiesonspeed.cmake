# The zombies on speed walk's replay: the code typed, the battle played and the loss told; the
# profile does not hold mode 29 won and its adventure level is untouched.
expect_shots("${shots}" code start lost)
expect_shots_differ("${shots}" start lost "the battle did not change the dozi")
expect_log(walk_autoplay "THREEPEATER at 2,2")
profile_field("${state}/docs/userdata/user1.dat" 128 record) # from byte 16, mode 29's
profile_field("${state}/docs/userdata/user1.dat" 4 level)
if(NOT record EQUAL 0 OR NOT level EQUAL 30)
  message(FATAL_ERROR "the profile holds the record ${record} of mode 29 and level ${level}, "
                      "not 0 and 30")
endif()
