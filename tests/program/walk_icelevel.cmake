# The ice level walk's replay: the code typed, the board with its six packets and nothing on
# it, the same once its counter has passed 3000, the options dialog over it, the mini-games page
# the game leaves to; the profile holds no record of its mode (nothing won) and no saved battle is
# left for it.
expect_shots("${shots}" code start ended options menu)
expect_shots_differ("${shots}" ended options "the battle's menu button opened nothing")
# The wall-nut's packet, dark while it recharges at the start, lit in the ended shot: the game's
# board counted past its recharge.
expect_pixels(walk/start.png 26 100 "48 62 35")
expect_pixels(walk/ended.png 26 100 "158 204 115")
expect_quickplay_page(walk/menu.png) # its mini-games area
read_profile("${state}/docs/userdata/user1.dat")
if(NOT profile.record.GAMEMODE_CHALLENGE_ICE_LEVEL EQUAL 0)
  message(FATAL_ERROR "the profile holds the ice level's record "
                      "${profile.record.GAMEMODE_CHALLENGE_ICE_LEVEL}, not 0")
endif()
file(GLOB saved "${state}/docs/userdata/game*_42.dat")
if(saved)
  message(FATAL_ERROR "a saved battle of the ice level is left: ${saved}")
endif()
