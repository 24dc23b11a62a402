# The survival walk's replay: the code typed into the developer dialog's field, the first stage
# started, the trophy on the dozi and taken, and the quick-play page after it; the profile holds
# day survival's five flags (its goal: the mode beaten) and its adventure level untouched.
expect_shots("${shots}" code start award won again)
expect_shots_differ("${shots}" award won "the trophy was not taken")
expect_quickplay_page(walk/again.png)
# Day survival's five flags.
expect_mode_record("${state}/docs/userdata/user1.dat" GAMEMODE_SURVIVAL_NORMAL_STAGE_1 5 30)
