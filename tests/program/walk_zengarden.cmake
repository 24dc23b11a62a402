# The Zen garden walk's replay: the garden shot, and the profile saved on leaving with both
# potted plants still in it.
expect_shots("${shots}" garden)
# The count of potted plants follows the purchases (byte 816, 80 items), the 20 play states
# and two reserved fields.
profile_field("${state}/docs/userdata/user1.dat" 1224 plants)
if(NOT plants EQUAL 2)
  message(FATAL_ERROR "the profile holds ${plants} potted plants, not 2")
endif()
