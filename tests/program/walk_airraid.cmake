# The air raid walk's replay: the code typed, the balloons blown off the dozi and popped over
# the water, the award on the dozi and taken, the award screen shown; the profile holds its mode
# won and its adventure level untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_log(walk_autoplay "BLOVER at 2,")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_AIR_RAID 30)
