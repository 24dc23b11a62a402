# The quick-play walk's replay: the level won (the autoplayer took the award and saw the screen
# after it), and the profile's adventure level untouched by a quick-play win.
expect_shots("${shots}" quickplay start award won again)
read_profile("${state}/docs/userdata/user1.dat")
if(NOT profile.level EQUAL 1)
  message(FATAL_ERROR "the profile holds level ${profile.level} after quick play, not 1")
endif()
