/*
 * Feeds small scripts to the event script parser and checks the events it returns, or the error
 * text when a line is refused. A script has one command a line, led by its frame number, and touch
 * positions are checked against the screen size passed in.
 */
#include <gtest/gtest.h>

#include "platform/headless/EventScript.h"

namespace {

using platform::ScriptEventKind;

TEST(EventScript, ParsesCommandsAndSortsByFrameKeepingOrder)
{
    std::vector<platform::ScriptEvent> ev;
    std::string err;
    // The frame 20 line is written first but lands at index 2, behind both frame 10 lines, which
    // keep their written order.
    ASSERT_TRUE(platform::ParseEventScript("# start\n"
                                           "20 up 10 20\n"
                                           "10 down 1.5 2   # finger\n"
                                           "10 move 3 4\n"
                                           "\n"
                                           "30 text Hello World\n"
                                           "30 paste  two  spaces\n"
                                           "31 key return\n"
                                           "40 rotate\n50 resign\n51 background\n52 foreground\n"
                                           "60 shot out.png\n65 signal TERM\n70 quit\n",
                                           480, 320, ev, err))
        << err;
    ASSERT_EQ(ev.size(), 13u);
    EXPECT_EQ(ev[0].kind, ScriptEventKind::TouchDown);
    // The fraction survives, and the "# finger" behind the numbers is no part of the event.
    EXPECT_FLOAT_EQ(ev[0].x, 1.5f);
    EXPECT_EQ(ev[1].kind, ScriptEventKind::TouchMove);
    EXPECT_EQ(ev[2].kind, ScriptEventKind::TouchUp);
    EXPECT_EQ(ev[2].frame, 20);
    EXPECT_EQ(ev[3].text, "Hello World");
    EXPECT_EQ(ev[3].kind, ScriptEventKind::Text);
    // Only the one space that ends the command word is taken off; the others belong to the text.
    EXPECT_EQ(ev[4].text, " two  spaces");
    EXPECT_EQ(ev[4].kind, ScriptEventKind::Paste);
    EXPECT_EQ(ev[5].text, "return");
    EXPECT_EQ(ev[10].text, "out.png");
    EXPECT_EQ(ev[11].kind, ScriptEventKind::Signal);
    EXPECT_EQ(ev[11].text, "TERM");
    EXPECT_EQ(ev[12].kind, ScriptEventKind::Quit);
}

TEST(EventScript, ReportsTheBadLine)
{
    // Wrong frame numbers, missing arguments, unknown commands, keys and signals, and positions
    // that are not finite or lie off the 480x320 screen, some by as little as 480.5 or 321.
    const char* bad[] = {"x down 1 2",    "5",           "5 down 1",      "5 key f1",
                         "5 jump",        "-1 quit",     "5 down nan 2",  "5 shot",
                         "5 down 1e30 2", "5 move 2 -1", "5 up 480.5 10", "5 down 10 321",
                         "5 signal",      "5 signal HUP"};
    for (const char* line : bad) {
        std::vector<platform::ScriptEvent> ev;
        std::string err;
        EXPECT_FALSE(
            platform::ParseEventScript(std::string("1 quit\n") + line + "\n", 480, 320, ev, err))
            << line;
        // The good line put in front shows that lines are counted from 1 and that the bad one is
        // named.
        EXPECT_NE(err.find("line 2"), std::string::npos) << err;
    }
}

TEST(EventScript, KeyTakesEveryNamedKey)
{
    for (const char* name : {"return", "backspace", "tab", "escape", "space", "left", "up", "right",
                             "down", "delete"}) {
        std::vector<platform::ScriptEvent> ev;
        std::string err;
        ASSERT_TRUE(
            platform::ParseEventScript(std::string("3 key ") + name + "\n", 480, 320, ev, err))
            << err;
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_EQ(ev[0].kind, ScriptEventKind::Key);
        EXPECT_EQ(ev[0].text, name);
    }
}

TEST(EventScript, PointsOnTheScreenEdgesAreTaken)
{
    std::vector<platform::ScriptEvent> ev;
    std::string err;
    EXPECT_TRUE(platform::ParseEventScript("1 down 0 0\n2 up 960 640\n", 960, 640, ev, err)) << err;
    // The same script fails on a smaller screen, so the limits come from the size passed in, not
    // from a constant.
    EXPECT_FALSE(platform::ParseEventScript("1 down 0 0\n2 up 960 640\n", 480, 320, ev, err));
    EXPECT_NE(err.find("line 2: up 960 640 is off the 480x320 screen"), std::string::npos) << err;
}

TEST(EventScript, MissingFileIsAnError)
{
    std::vector<platform::ScriptEvent> ev;
    std::string err;
    EXPECT_FALSE(platform::LoadEventScript("/nonexistent/script.txt", 480, 320, ev, err));
    EXPECT_FALSE(err.empty());
}

} // namespace
