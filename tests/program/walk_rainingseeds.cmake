# The raining-seeds walk's replay: the board at its start, with the caught packets' plants, and
# once its second wave has come on; the battle it saved as it quit stands at the plan's stop
# wave with a plant for each packet the plan catches (the sky's seeds are drawn at random).
expect_shots("${shots}" start caught wave)
expect_shots_differ("${shots}" start caught "no caught packet was planted")
expect_battle_at_stop_wave()
file(STRINGS "${PLAN}" catches REGEX "^catch ")
list(LENGTH catches wanted)
list(LENGTH battle.plants count)
if(count LESS wanted)
  message(FATAL_ERROR "the battle holds ${count} plants, not the ${wanted} caught packets': "
                      "${battle.plants}")
endif()
