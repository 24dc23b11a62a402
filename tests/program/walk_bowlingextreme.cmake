# The wall-nut bowling extreme walk's replay: the code typed, wall-nuts, explode-o-nuts and
# giant wall-nuts rolled at the zombies, the award on the dozi and taken, the award screen
# shown; the profile holds its mode won and its adventure level untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_log(walk_autoplay "bowled at the zombie" "GIANT_WALLNUT at " "EXPLODE_O_NUT at ")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_WALLNUT_BOWLING_EXTREME 4)
