# The almanac walk's replay: the pages it opened shot (the autoplayer saw each page show the
# entry tapped), and the chooser still open behind the almanac when it closed.
expect_shots("${shots}" plant zombie chooserplant)
file(SHA256 "${shots}/plant.png" a)
file(SHA256 "${shots}/zombie.png" b)
if(a STREQUAL b)
  message(FATAL_ERROR "the plant's and the zombie's almanac pages look the same")
endif()
