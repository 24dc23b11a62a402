# The I, Zombie walk's replay: the code typed, the zombies dropped and the loss told: the
# game-over dialog over the dozi (its paper, the two green lamps of its top, its button), and
# the mode not won in the profile.
expect_shots("${shots}" code start dropped lost)
expect_shots_differ("${shots}" start dropped "no zombie was dropped on the dozi")
expect_pixels(walk/lost.png 160 200 "43 33 25" 192 92 "76 166 51" 285 92 "76 166 51"
              184 232 "30 32 35")
expect_mode_not_won("${state}/docs/userdata/user1.dat" GAMEMODE_PUZZLE_I_ZOMBIE_1 4)
