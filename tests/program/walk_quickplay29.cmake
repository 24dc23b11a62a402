# The quick-play walk of level 29's replay: the code typed, the award on the dozi and taken, the
# quick-play page after it (a lost level ends on the game-over dialog); the profile's adventure
# level untouched by a quick-play win.
expect_shots("${shots}" code start award won again)
expect_shots_differ("${shots}" award won "the award was not taken")
expect_quickplay_page(walk/again.png)
expect_log(walk_autoplay "CATTAIL at 3," "TALL_NUT at 6," "fast motion off")
read_profile("${state}/docs/userdata/user1.dat")
if(NOT profile.level EQUAL 30)
  message(FATAL_ERROR "the profile holds level ${profile.level} after quick play, not 30")
endif()
