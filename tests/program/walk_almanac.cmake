# The almanac walk's replay: the pages it opened shot (the autoplayer saw each page show the
# entry tapped), and the chooser still open behind the almanac when it closed.
expect_shots("${shots}" plant zombie chooserplant)
expect_shots_differ("${shots}" plant zombie "the plant's and the zombie's pages look alike")
