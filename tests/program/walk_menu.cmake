# The menu walk's replay: its pages shot, and the profile list saved with the renamed profile
# alone, the deleted one's details file gone.
expect_shots("${shots}" menu options credits achievements moregames profiles)
expect_text("${state}/docs/userdata/users.dat" Renamed)
expect_no_text("${state}/docs/userdata/users.dat" Player Second)
file(GLOB details "${state}/docs/userdata/user*.dat")
list(LENGTH details n)
if(NOT n EQUAL 2) # users.dat and the one profile's details
  message(FATAL_ERROR "the Documents folder holds ${n} profile files: ${details}")
endif()
