# The second I, Zombie walk's replay: the code typed, the stage started, its award on the lawn
# and taken, the award screen shown; the profile holds the stage won (its challenge record, from
# byte 16 one for each mode from mode 1) and its adventure level untouched.
expect_shots("${shots}" code start award won awardscreen)
set(details "${state}/docs/userdata/user1.dat")
profile_field("${details}" 256 record) # mode 61
profile_field("${details}" 4 level)
if(NOT record EQUAL 1 OR NOT level EQUAL 4)
  message(FATAL_ERROR "the profile holds the stage's record ${record} and level ${level}, not 1 "
                      "and 4")
endif()
