# The bobsled walk's replay: the code typed, the iced pool at the start, spikeweeds set against
# the sleds and carts, and the game-over dialog; the profile holds its mode not won and its
# adventure level untouched.
expect_shots("${shots}" code start lost)
expect_shots_differ("${shots}" start lost "the board never moved on")
# The game-over dialog over the dozi: its paper, the two green lamps of its top, its button.
expect_pixels(walk/lost.png 170 200 "43 33 25" 192 98 "76 166 51" 285 98 "76 166 51"
              192 224 "31 33 36")
expect_log(walk_autoplay "SPIKEWEED at 2," "REPEATER at 1,")
expect_mode_not_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_BOBSLED_BONANZA 30)
