# The raining-seeds walk's replay: the board at its start, with the caught packets' plants, and
# once its second wave has come on.
expect_shots("${shots}" start caught wave)
expect_shots_differ("${shots}" start caught "no caught packet was planted")
expect_log(walk_autoplay "the lying packet's ")
