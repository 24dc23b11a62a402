# The survival walk's replay: the code typed into the developer dialog's field, the first stage
# started, the sixth stage begun after the fifth flag; the profile holds day survival's five
# flags (its goal: the mode beaten) and its adventure level untouched, and the battle saved as
# the run went into the background is the sixth stage's.
expect_shots("${shots}" code start stage)
expect_log(walk_autoplay "stage 4 plays" "stage 5 plays")
expect_mode_record("${state}/docs/userdata/user1.dat" GAMEMODE_SURVIVAL_NORMAL_STAGE_1 5 30)
read_battle()
if(NOT battle.stage EQUAL 5)
  message(FATAL_ERROR "the survival battle was saved in stage ${battle.stage}, not 5")
endif()
