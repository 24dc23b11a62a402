# The replay shows the mode's board at its start and again once its waves have come on, with
# the belt's packets planted.
expect_shots("${shots}" start wave)
expect_shots_differ("${shots}" start wave "the board never moved on")
expect_log(walk_autoplay "PEASHOOTER at 0,2" "WALL_NUT at 4,2" "REPEATER at 0,1")
