# The won slot-machine walk's replay: the reels at the start, the award on the dozi among the
# plants the pulls paid out, then taken, the award screen; the profile holds the slot machine
# won and its adventure level untouched.
expect_shots("${shots}" start award won awardscreen)
expect_shots_differ("${shots}" start award "the pulls planted nothing")
expect_log(walk_autoplay "the handle pulled (sun" "the lying packet's")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_SLOT_MACHINE 1)
