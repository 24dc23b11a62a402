# The last-stand walk's replay: the code typed, the stage's start and its first round beaten
# (the autoplayer saw the mode's stage count move on); the profile's adventure untouched.
expect_shots("${shots}" code start stage)
expect_shots_differ("${shots}" start stage "the lawn did not change over the round")
profile_field("${state}/docs/userdata/user1.dat" 4 level)
if(NOT level EQUAL 30)
  message(FATAL_ERROR "the profile holds level ${level} after the last stand, not 30")
endif()
