// The event script writer against the script reader: what one writes the other reads back.
#include "tools/writers/EventScriptWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ScriptEvent;
using platform::ScriptEventKind;

// Round trip of an event script: a list of events is formatted as text, the text is parsed again,
// and the two lists are compared field by field and in order. Event fills in the fields a kind has
// no use for with zeros and an empty text, so they can be compared as well.
ScriptEvent Event(int frame, ScriptEventKind kind, float x = 0, float y = 0, std::string text = {})
{
    ScriptEvent e;
    e.frame = frame;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.text = std::move(text);
    return e;
}

TEST(EventScriptWriter, EveryCommandReadsBackAsWritten)
{
    const std::vector<ScriptEvent> events = {
        Event(1, ScriptEventKind::TouchDown, 240, 160),
        Event(1, ScriptEventKind::TouchMove, 12.5f, 0),
        Event(2, ScriptEventKind::TouchUp, 480, 320),
        Event(3, ScriptEventKind::Text, 0, 0, "two words"),
        Event(3, ScriptEventKind::Paste, 0, 0, "pasted"),
        Event(4, ScriptEventKind::Key, 0, 0, "return"),
        Event(5, ScriptEventKind::Rotate),
        Event(6, ScriptEventKind::ResignActive),
        Event(7, ScriptEventKind::Activate),
        Event(8, ScriptEventKind::Background),
        Event(9, ScriptEventKind::Foreground),
        Event(10, ScriptEventKind::Screenshot, 0, 0, "shot.png"),
        Event(11, ScriptEventKind::Quit),
    };
    const std::string text = Writers::FormatEventScript(events, {"a comment"});
    // rfind from position 0 can match only at the start, so this is a prefix test. Whole
    // coordinates are written bare, 12.5 with two decimals as 12.50.
    EXPECT_EQ(text.rfind("# a comment\n1 down 240 160\n1 move 12.50 0\n", 0), 0u) << text;

    std::vector<ScriptEvent> read;
    std::string error;
    ASSERT_TRUE(platform::ParseEventScript(text, 480, 320, read, error)) << error;
    // Stops the test on a length mismatch, since the loop indexes both lists by events.size().
    ASSERT_EQ(read.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(read[i].frame, events[i].frame) << i;
        EXPECT_EQ(read[i].kind, events[i].kind) << i;
        EXPECT_FLOAT_EQ(read[i].x, events[i].x) << i;
        EXPECT_FLOAT_EQ(read[i].y, events[i].y) << i;
        EXPECT_EQ(read[i].text, events[i].text) << i;
    }
}

} // namespace
