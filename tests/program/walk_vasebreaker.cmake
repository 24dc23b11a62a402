# The vase-breaker walk's replay: the code typed, the vases broken (the dozi changed) and the
# loss told.
expect_shots("${shots}" code start broken lost)
expect_shots_differ("${shots}" start broken "no vase was broken")
