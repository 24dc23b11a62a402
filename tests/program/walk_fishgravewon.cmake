# The won Fishgrave walk's replay: the tank at its start, with its bought zombies, the trophy
# taken and the award screen; the profile holds Fishgrave won and its adventure level untouched.
expect_shots("${shots}" start bought award won awardscreen)
expect_shots_differ("${shots}" start bought "the bought zombies never showed")
expect_log(walk_autoplay "a brain for")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_FISHGRAVE 1)
