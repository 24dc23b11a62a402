# The developer-code walk's replay: the code in the dialog's field, then the mode it names on
# the screen in place of the adventure's level.
expect_shots("${shots}" code bowling)
expect_shots_differ("${shots}" code bowling "the code's OK led nowhere")
