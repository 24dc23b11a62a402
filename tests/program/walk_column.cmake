# The replay shows the mode's board at its start and again once its waves have come on, with
# the belt's three packets planted down their columns.
expect_shots("${shots}" start wave)
expect_shots_differ("${shots}" start wave "the board never moved on")
expect_log(walk_autoplay "MELON_PULT at 1,0" "TALL_NUT at 5,0" "POTATO_MINE at 6,0")
