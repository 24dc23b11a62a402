# The survival walk's replay: the code typed into the developer dialog's field, the stage
# started and played to its fifth wave; the profile's adventure level untouched by a mode code.
expect_shots("${shots}" code start wave)
profile_field("${state}/docs/userdata/user1.dat" 4 level)
if(NOT level EQUAL 4)
  message(FATAL_ERROR "the profile holds level ${level} after a mode code, not 4")
endif()
