# The ice level walk's replay: the code typed, the board with its six packets and nothing on
# it, the same once its counter has passed 3000, the options dialog over it, the main menu; the
# profile holds no record of mode 42 (nothing won) and no saved battle is left for it.
expect_shots("${shots}" code start ended options menu)
expect_shots_differ("${shots}" ended options "the battle's menu button opened nothing")
expect_log(walk_autoplay "expected counter 3060" "expected scene 1")
profile_field("${state}/docs/userdata/user1.dat" 180 record) # 16 + (42 - 1) * 4
if(NOT record EQUAL 0)
  message(FATAL_ERROR "the profile holds the record ${record} of mode 42, not 0")
endif()
file(GLOB saved "${state}/docs/userdata/game*_42.dat")
if(saved)
  message(FATAL_ERROR "a saved battle of the ice level is left: ${saved}")
endif()
