# The whack-a-zombie walk's replay: zombies knocked down by the mallet, the level won and the
# quick-play page shown again (a lost level ends on the game-over dialog); the coins the
# knocked-down zombies dropped, collected, kept in the profile.
expect_shots("${shots}" bonus start whacked award won again)
expect_quickplay_page(walk/again.png)
expect_shots_differ("${shots}" start whacked "the mallet knocked nothing down")
expect_log(walk_autoplay "a zombie knocked down")
read_profile("${state}/docs/userdata/user1.dat")
if(profile.coins LESS 1)
  message(FATAL_ERROR "the profile holds no coins from the whacked zombies")
endif()
