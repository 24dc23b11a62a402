# The second vase-breaker walk's replay: the code typed, the vases broken (the dozi changed), the
# award on the dozi and taken, the award screen shown; the profile holds the stage won and its
# adventure level untouched.
expect_shots("${shots}" code start broken award won awardscreen)
expect_shots_differ("${shots}" start broken "no vase was broken")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_SCARY_POTTER_2 4)
