# The invisighoul walk's replay: the code typed, the unseen zombies squashed, frozen and shot,
# the award on the dozi and taken, the award screen shown; the profile holds its mode won and its
# adventure level untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_log(walk_autoplay "SQUASH at 4," "ICE_SHROOM at")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_INVISIGHOUL 4)
