# The replay shows the mode's board at its start and again once its waves have come on; the
# battle it saved as it quit stands at the plan's stop wave with at least two of the belt's
# packets planted, each plant in a cell the plan gives its seed (the belt's seeds are drawn at
# random: which it brought is not checked).
expect_shots("${shots}" start wave)
expect_shots_differ("${shots}" start wave "the board never moved on")
expect_battle_at_stop_wave()
expect_battle_plants_planned(2)
