# The wall-nut art challenge walk's replay: the code typed, the ring drawn and the award on the
# dozi and taken, the award screen shown; the profile holds its mode won and its adventure level
# untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_log(walk_autoplay "WALL_NUT at 7,3")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_ART_CHALLENGE_WALLNUT 30)
