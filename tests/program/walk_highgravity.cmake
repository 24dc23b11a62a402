# The high-gravity walk's replay: the code typed, the squashes and fume-shrooms at work, the
# award on the dozi and taken, the award screen shown; the profile holds its mode won and its
# adventure level untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_log(walk_autoplay "SQUASH at 2," "COFFEE_BEAN at 2,")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_HIGH_GRAVITY 30)
