# The I, Zombie walk's replay: the code typed, the zombies dropped and the loss told.
expect_shots("${shots}" code start dropped lost)
file(SHA256 "${shots}/start.png" a)
file(SHA256 "${shots}/dropped.png" b)
if(a STREQUAL b)
  message(FATAL_ERROR "the lawn looks the same before and after the zombies were dropped")
endif()
