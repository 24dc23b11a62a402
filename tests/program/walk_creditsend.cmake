# The credits walk's replay: the text scrolling, then gone off the top with the main-menu
# button standing, then the main menu again.
expect_shots("${shots}" credits end menu)
expect_shots_differ("${shots}" credits end "the credits never scrolled")
expect_shots_differ("${shots}" end menu "the credits' button led nowhere")
