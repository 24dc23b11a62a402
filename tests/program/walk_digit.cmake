# The can-you-dig-it walk's replay: the code typed, the dozi full of wall-nuts at the start, the
# house's four columns dug out, the peashooters planted there and the zombies held, the award on
# the dozi and taken, the award screen shown; the profile holds its mode won and its adventure
# level untouched.
expect_shots("${shots}" code start dug award won awardscreen)
expect_shots_differ("${shots}" start dug "the shovel dug nothing up")
expect_log(walk_autoplay "wall-nut at 3,4 dug up" "PEASHOOTER at 3,4")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_SHOVEL 4)
