# The bobsled walk's replay: the code typed, the iced pool at the start, spikeweeds set against
# the sleds and carts, and the game-over dialog; the profile holds mode 28 not won and its
# adventure level untouched.
expect_shots("${shots}" code start lost)
expect_shots_differ("${shots}" start lost "the board never moved on")
expect_log(walk_autoplay "SPIKEWEED at 2," "REPEATER at 1,")
expect_mode_not_won("${state}/docs/userdata/user1.dat" 28 30)
