# The Jumblix walk's replay: the first swap's match scored, the level won at its 75th match and
# the win kept in the profile's challenge record of its mode.
expect_shots("${shots}" start matched award won awardscreen)
expect_shots_differ("${shots}" start matched "the first swap changed nothing")
expect_log(walk_autoplay "swap " "matches 1, sun")
read_profile("${state}/docs/userdata/user1.dat")
if(NOT profile.record.GAMEMODE_CHALLENGE_JUMBLIX EQUAL 1)
  message(FATAL_ERROR "the profile counts ${profile.record.GAMEMODE_CHALLENGE_JUMBLIX} Jumblix "
                      "wins, not 1")
endif()
