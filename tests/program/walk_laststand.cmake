# The last-stand walk's replay: the code typed, the first round's start, the trophy on the dozi
# after the fifth round and taken, the award screen; the profile holds the last stand won and its
# adventure level untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_shots_differ("${shots}" award won "the trophy was not taken")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_LAST_STAND 30)
