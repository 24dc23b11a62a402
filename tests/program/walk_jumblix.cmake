# The Jumblix walk's replay: the first swap's match scored, the level won at its 75th match and
# the win kept in the profile's challenge record of mode 20.
expect_shots("${shots}" start matched award won awardscreen)
expect_shots_differ("${shots}" start matched "the first swap changed nothing")
expect_log(walk_autoplay "swap " "matches 1, sun")
profile_field("${state}/docs/userdata/user1.dat" 92 beaten) # the records from byte 16
if(NOT beaten EQUAL 1)
  message(FATAL_ERROR "the profile counts ${beaten} Jumblix wins, not 1")
endif()
