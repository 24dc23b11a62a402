# The grave danger walk's replay: the code typed, the twenty waves beaten and the award on the
# dozi and taken, the award screen shown; the profile holds its mode won and its adventure level
# untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_shots_differ("${shots}" award won "the award was not taken")
expect_log(walk_autoplay "GRAVE_BUSTER at 8,")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_GRAVE_DANGER 30)
