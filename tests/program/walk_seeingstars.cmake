# The starfruit art challenge walk's replay: the code typed, the picture drawn and the award on
# the dozi and taken, the award screen shown; the profile holds its mode won and its adventure
# level untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_log(walk_autoplay "STARFRUIT at 6,4")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_ART_CHALLENGE_SEEING_STARS 30)
