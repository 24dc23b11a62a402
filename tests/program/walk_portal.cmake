# The replay shows the mode's board at its start and again once its waves have come on, with
# the belt's packets planted.
expect_shots("${shots}" start wave)
expect_shots_differ("${shots}" start wave "the board never moved on")
# The belt's seeds are drawn at random: its packets count, not which they were.
string(REGEX MATCHALL "autoplay: frame [0-9]+: [A-Z_]+ at [0-9],[0-9] \\(sun" planted
       "${walk_autoplay_log}")
list(LENGTH planted count)
if(count LESS 2)
  message(FATAL_ERROR "the belt's packets were not planted (${count} plantings):\n${walk_autoplay_log}")
endif()
