# The shop walk's replay: the seed slot bought and paid for at the shop's price, the level
# started with the bought slot in its bank (the autoplayer counted the packets), and the profile
# saved so; what was left too little for the plant upgrade the shop then refused.
expect_shots("${shots}" shop bought cantafford start)
read_store()
read_start_profile()
read_profile("${state}/docs/userdata/user1.dat")
set(slot ${item.STORE_ITEM_PACKET_UPGRADE})
math(EXPR left "${start.coins} - ${price.STORE_ITEM_PACKET_UPGRADE}")
if(NOT profile.coins EQUAL left OR NOT profile.purchase.${slot} EQUAL 1)
  message(FATAL_ERROR "the profile holds ${profile.coins} coins and ${profile.purchase.${slot}} "
                      "bought slots, not ${left} (${start.coins} less the slot's price) and 1")
endif()
if(NOT left LESS price.STORE_ITEM_PLANT_GATLING_PEA)
  message(FATAL_ERROR "${left} coins pay for the plant upgrade the shop refused")
endif()
