# The squirrel walk's replay: the code typed, the wall-nuts dug up and the award on the dozi and
# taken, the award screen shown; the profile holds its mode won and its adventure level
# untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_log(walk_autoplay "wall-nut at 8,0 dug up")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_SQUIRREL 4)
