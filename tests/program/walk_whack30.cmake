# The mode-30 whack-a-zombie walk's replay: the code typed, zombies knocked down by the mallet,
# the award on the dozi and taken, the award screen shown; the profile holds its mode won (the
# win the quick-play road of level 15 never records) and its adventure level untouched.
expect_shots("${shots}" code start whacked award won awardscreen)
expect_shots_differ("${shots}" start whacked "the mallet knocked nothing down")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_WHACK_A_ZOMBIE 4)
