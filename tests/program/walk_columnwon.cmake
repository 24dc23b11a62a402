# The won column walk's replay: the mode's board at its start with the roof cleaners, the award
# on the dozi among the belt's columns, then taken, the award screen; the profile holds the mode
# won and its adventure level untouched.
expect_shots("${shots}" start award won awardscreen)
expect_shots_differ("${shots}" start award "the belt's packets were not planted")
expect_log(walk_autoplay "MELON_PULT at 0,0" "MAGNET_SHROOM at 3,0" "COFFEE_BEAN at 3,0"
           "TALL_NUT at 4,0" "POTATO_MINE at 6,0")
expect_mode_won("${state}/docs/userdata/user1.dat" GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM 1)
