# The replay shows the mode's board at its start and again once its waves have come on.
expect_shots("${shots}" start wave)
expect_shots_differ("${shots}" start wave "the board never moved on")
