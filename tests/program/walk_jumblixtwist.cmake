# The Jumblix twist walk's replay: the code typed, a turn's match scored, the award on the dozi
# and taken, the award screen shown; the profile holds its mode won and its adventure level
# untouched.
expect_shots("${shots}" code start matched award won awardscreen)
expect_shots_differ("${shots}" start matched "the turn changed nothing")
expect_log(walk_autoplay "twist ")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_JUMBLIX_TWIST 4)
