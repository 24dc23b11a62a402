# The pogo party walk's replay: the code typed, the roof at the start, the tall-nuts that stop
# the pogos, the award on the roof and taken, the award screen shown; the profile holds its mode
# won and its adventure level untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_log(walk_autoplay "TALL_NUT at 4," "MELON_PULT at 3,")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_POGO_PARTY 30)
