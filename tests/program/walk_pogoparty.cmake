# The pogo party walk's replay: the code typed, the roof at the start, tall-nuts in the third
# column, and the game-over dialog; the profile holds mode 34 not won and its adventure level
# untouched.
expect_shots("${shots}" code start lost)
expect_shots_differ("${shots}" start lost "the board never moved on")
expect_log(walk_autoplay "TALL_NUT at 2,2" "CABBAGE_PULT at 1,")
expect_mode_not_won("${state}/docs/userdata/user1.dat" 34 30)
