# The second I, Zombie walk's replay: the code typed, the stage started, its award on the lawn
# and taken, the award screen shown; the profile holds the stage won and its adventure level
# untouched.
expect_shots("${shots}" code start award won awardscreen)
expect_mode_won("${state}/docs/userdata/user1.dat" 61 4)
