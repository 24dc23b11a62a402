# The survival walk's replay: the code typed into the developer dialog's field, the first stage
# started, the trophy on the dozi and taken, and the quick-play page after it; the profile holds
# day survival's five flags (its goal: the mode beaten) and its adventure level untouched.
expect_shots("${shots}" code start award won again)
expect_shots_differ("${shots}" award won "the trophy was not taken")
profile_field("${state}/docs/userdata/user1.dat" 16 flags)
if(NOT flags EQUAL 5)
  message(FATAL_ERROR "the profile holds ${flags} flags of day survival, not 5")
endif()
profile_field("${state}/docs/userdata/user1.dat" 4 level)
if(NOT level EQUAL 30)
  message(FATAL_ERROR "the profile holds level ${level} after survival, not 30")
endif()
