# The endless I, Zombie walk's replay: the code typed, the third stage's award on the dozi and
# taken (the streak told), the fourth stage laid out; the profile holds the streak of three
# stages as the mode's record and its adventure level untouched.
expect_shots("${shots}" code start award won stage)
expect_shots_differ("${shots}" won stage "the fourth stage was not laid out")
expect_mode_record("${state}/docs/userdata/user1.dat" GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS 3 4)
