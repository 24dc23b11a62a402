# The quick-play walk's replay: the level won (the autoplayer took the award and saw the screen
# after it), and the profile's adventure level untouched by a quick-play win.
foreach(shot quickplay start award won again)
  if(NOT EXISTS "${shots}/${shot}.png")
    message(FATAL_ERROR "the walk wrote no ${shot}.png")
  endif()
endforeach()
profile_field("${state}/docs/userdata/user1.dat" 4 level)
if(NOT level EQUAL 1)
  message(FATAL_ERROR "the profile holds level ${level} after quick play, not 1")
endif()
