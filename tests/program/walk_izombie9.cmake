# The ninth I, Zombie walk's replay: the code typed, the stage started, its award on the dozi and
# taken, the award screen shown; the profile holds the stage won and its adventure level
# untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_shots_differ("${shots}" award won "the award was not taken")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_PUZZLE_I_ZOMBIE_9 4)
