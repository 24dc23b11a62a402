# The final boss walk's replay: the code typed, the machine on the roof at the start, jalapenos
# and ice-shrooms set against the zombies it sends, fast motion held off for a jumper, the award
# on the roof and taken, the award screen shown; the profile holds its mode won and its adventure
# level untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_log(walk_autoplay "JALAPENO at 3," "ICE_SHROOM at 3," "MELON_PULT at" "fast motion off")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_FINAL_BOSS 30)
