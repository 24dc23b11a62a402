# The little trouble walk's replay: the code typed, the small zombies held off and blown up, the
# award on the dozi and taken, the award screen shown; the profile holds its mode won and its
# adventure level untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_log(walk_autoplay "the blast reaches zombie health")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_LITTLE_TROUBLE 4)
