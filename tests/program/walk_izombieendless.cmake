# The endless I, Zombie walk's replay: the code typed, the third stage's award on the dozi and
# taken (the streak told), the fourth stage laid out; the profile holds the streak of three
# stages as the mode's record and its adventure level untouched.
expect_shots("${shots}" code start award won stage)
expect_shots_differ("${shots}" won stage "the fourth stage was not laid out")
set(profile "${state}/docs/userdata/user1.dat")
profile_field("${profile}" 288 streak) # the record of mode 69
profile_field("${profile}" 4 level)
if(NOT streak EQUAL 3 OR NOT level EQUAL 4)
  message(FATAL_ERROR "the profile holds the streak ${streak} and level ${level}, not 3 and 4")
endif()
