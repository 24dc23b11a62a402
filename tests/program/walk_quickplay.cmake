# The quick-play walk's replay: the level won (the autoplayer took the award and saw the screen
# after it), and the profile's adventure level untouched by a quick-play win.
expect_shots("${shots}" quickplay start award won again)
profile_field("${state}/docs/userdata/user1.dat" 4 level)
if(NOT level EQUAL 1)
  message(FATAL_ERROR "the profile holds level ${level} after quick play, not 1")
endif()
