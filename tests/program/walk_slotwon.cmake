# The won slot-machine walk's replay: the reels at the start, the board after the pulls with
# the plants they paid out, the award on the dozi and taken, the award screen; the profile holds
# the slot machine won and its adventure level untouched.
expect_shots("${shots}" start pulled award won awardscreen)
expect_shots_differ("${shots}" start pulled "the pulls planted nothing")
expect_log(walk_autoplay "the handle pulled (sun" "the lying packet's SUNFLOWER to")
expect_mode_won("${state}/docs/userdata/user1.dat" 18 1)
