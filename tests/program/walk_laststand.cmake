# The last-stand walk's replay: the code typed, the stage's start and its second round beaten
# (the autoplayer saw the mode's stage count reach 2); the profile's adventure untouched.
expect_shots("${shots}" code start stage)
expect_shots_differ("${shots}" start stage "the dozi did not change over the rounds")
profile_field("${state}/docs/userdata/user1.dat" 4 level)
if(NOT level EQUAL 30)
  message(FATAL_ERROR "the profile holds level ${level} after the last stand, not 30")
endif()
