# The replay shows the mode's board at its start and again once its waves have come on; the
# battle it saved as it quit stands at the plan's stop wave with the belt's three packets planted
# down their columns: the plant in every flower pot of its column, as the mode plants them.
expect_shots("${shots}" start wave)
expect_shots_differ("${shots}" start wave "the board never moved on")
expect_battle_at_stop_wave()
foreach(planting IN LISTS plan.plantings)
  string(REPLACE ":" ";" planting "${planting}")
  list(GET planting 0 kind)
  list(GET planting 1 column)
  set(pots 0)
  set(planted 0)
  foreach(plant IN LISTS battle.plants)
    if(plant MATCHES "^flower_pot:${column}:")
      math(EXPR pots "${pots} + 1")
    elseif(plant MATCHES "^${kind}:${column}:")
      math(EXPR planted "${planted} + 1")
    endif()
  endforeach()
  if(pots EQUAL 0 OR NOT planted EQUAL pots)
    message(FATAL_ERROR "column ${column} holds ${planted} ${kind} in ${pots} flower pots: "
                        "${battle.plants}")
  endif()
endforeach()
