# The quick-play walk's replay: the level won: the award taken on the dozi, and the game back on
# the quick-play page's day area, drawn as it was before the level (a lost level ends on the
# game-over dialog); the profile's adventure level untouched by a quick-play win.
expect_shots("${shots}" quickplay start award won again)
expect_shots_differ("${shots}" award won "the award was not taken")
expect_shots_same("${shots}" quickplay again "the game did not go back to the quick-play page")
read_profile("${state}/docs/userdata/user1.dat")
if(NOT profile.level EQUAL 1)
  message(FATAL_ERROR "the profile holds level ${profile.level} after quick play, not 1")
endif()
