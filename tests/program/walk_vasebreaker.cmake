# The vase-breaker walk's replay: the code typed, the vases broken (the lawn changed) and the
# loss told.
expect_shots("${shots}" code start broken lost)
file(SHA256 "${shots}/start.png" a)
file(SHA256 "${shots}/broken.png" b)
if(a STREQUAL b)
  message(FATAL_ERROR "the lawn looks the same before and after the vases were broken")
endif()
