# The second war-of-peas walk's replay: the code typed, the mode played from its start to the
# trophy on the dozi, taken, and the award screen; the profile holds its mode won and its
# adventure level untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_WAR_AND_PEAS_2 30)
