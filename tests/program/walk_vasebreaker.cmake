# The vase-breaker walk's replay: the code typed, the vases broken (the dozi changed) and the
# loss told: the game-over dialog over the dozi (its paper, the two green lamps of its top, its
# button), and the mode not won in the profile.
expect_shots("${shots}" code start broken lost)
expect_shots_differ("${shots}" start broken "no vase was broken")
expect_pixels(walk/lost.png 170 200 "43 33 25" 192 98 "76 166 51" 285 98 "76 166 51"
              192 224 "31 33 36")
expect_mode_not_won("${state}/docs/userdata/user1.dat" GAMEMODE_SCARY_POTTER_1 4)
