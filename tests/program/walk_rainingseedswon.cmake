# The won raining-seeds walk's replay: the board at its start, the award on the dozi among the
# plants of the packets caught, then taken, the award screen; the profile holds the mode won and
# its adventure level untouched.
expect_shots("${shots}" start award won awardscreen)
expect_shots_differ("${shots}" start award "no caught packet was planted")
string(REGEX MATCHALL "the lying packet's [A-Z_]+ to" caught "${walk_autoplay_log}")
list(LENGTH caught count)
if(count LESS 40)
  message(FATAL_ERROR "few of the falling packets were planted (${count}):\n${walk_autoplay_log}")
endif()
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_RAINING_SEEDS 1)
