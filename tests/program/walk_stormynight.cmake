# The stormy night walk's replay: the code typed, the dozi black at the start between the
# flashes, the zombies held off and blown up, the award on the dozi and taken, the award screen
# shown; the profile holds its mode won and its adventure level untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_pixels(walk/start.png 240 160 "0 0 0" 400 250 "0 0 0")
expect_log(walk_autoplay "the blast reaches zombie health")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_STORMY_NIGHT 4)
