# The mini-games walk's replay: the pack bought and paid for (5000 of the 20000 coins), the slot
# machine's board shot once it ran and again after the pull.
expect_shots("${shots}" pack minigames slotmachine pulled)
expect_shots_differ("${shots}" slotmachine pulled "the handle's pull changed nothing")
set(details "${state}/docs/userdata/user1.dat")
profile_field("${details}" 8 coins)
profile_field("${details}" 940 pack) # the purchases from byte 816, the pack item 31
if(NOT coins EQUAL 15000 OR NOT pack EQUAL 1)
  message(FATAL_ERROR "the profile holds ${coins} coins and pack count ${pack}, not 15000 and 1")
endif()
