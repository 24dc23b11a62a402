# The won portal-combat walk's replay: the mode's board at its start, the award on the dozi
# among the belt's plants, then taken, the award screen; the profile holds the mode won and its
# adventure level untouched.
expect_shots("${shots}" start award won awardscreen)
expect_shots_differ("${shots}" start award "the belt's packets were not planted")
expect_log(walk_autoplay "CACTUS at 1," "TORCHWOOD at 2,")
# The belt's seeds are drawn at random: its packets count, not which they were.
string(REGEX MATCHALL "autoplay: frame [0-9]+: [A-Z_]+ at [0-9],[0-9] \\(sun" planted
       "${walk_autoplay_log}")
list(LENGTH planted count)
if(count LESS 10)
  message(FATAL_ERROR "the belt's packets were not planted (${count} plantings):\n${walk_autoplay_log}")
endif()
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_PORTAL_COMBAT 1)
