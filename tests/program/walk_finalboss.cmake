# The final boss walk's replay: the code typed, the boss on the roof at the start, the belt's
# pults on their pots, and the game-over dialog; the profile holds mode 35 not won and its
# adventure level untouched.
expect_shots("${shots}" code start lost)
expect_shots_differ("${shots}" start lost "the board never moved on")
expect_log(walk_autoplay "CABBAGE_PULT at 0," "MELON_PULT at 1,")
expect_mode_not_won("${state}/docs/userdata/user1.dat" 35 30)
