# The second I, Zombie walk's replay: the code typed, the stage started, its award on the dozi
# and taken, the award screen shown; the profile holds the stage won and its adventure level
# untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_PUZZLE_I_ZOMBIE_2 4)
