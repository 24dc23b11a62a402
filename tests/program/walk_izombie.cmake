# The I, Zombie walk's replay: the code typed, the zombies dropped and the loss told.
expect_shots("${shots}" code start dropped lost)
expect_shots_differ("${shots}" start dropped "no zombie was dropped on the dozi")
