// The shared text field: edits pass the delegate first, the length limit holds for pastes,
// typed UTF-8 is checked, and the keyboard reports its coming and going.
#include "platform/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::TextField;

namespace {

// Logs each callback of a field in order, so a test can compare the whole sequence. `allow` is the
// answer to edits and clears; a refused question is logged too. The callbacks keep pointers to
// this object and the field, so neither may move or go while they can still be called.
struct Recorder {
    std::vector<std::string> events;
    bool allow = true;

    void Install(TextField& f)
    {
        // Logged as location, length replaced and new text: typing "ab" into an empty field gives
        // change(0,0,ab), and a backspace after it gives change(1,1,).
        f.mShouldChangeCharacters = [this](int loc, int len, const std::u32string& text) {
            events.push_back("change(" + std::to_string(loc) + "," + std::to_string(len) + "," +
                             platform::EncodeUtf8(text) + ")");
            return allow;
        };
        // Hides the field from inside its own callback, so "return" is logged before the events of
        // the hiding.
        f.mShouldReturn = [this, &f] {
            events.push_back("return");
            f.Hide();
            return true;
        };
        f.mDidEndEditing = [this] { events.push_back("ended"); };
        f.mShouldClear = [this] {
            events.push_back("clear");
            return allow;
        };
        f.mKeyboardWillShow = [this](const float*) { events.push_back("willShow"); };
        f.mKeyboardDidShow = [this](const float*) { events.push_back("didShow"); };
        f.mKeyboardWillHide = [this](const float*) { events.push_back("willHide"); };
        f.mKeyboardDidHide = [this](const float* r) {
            events.push_back("didHide");
            EXPECT_GT(r[2], 0.0f);
            EXPECT_GT(r[3], 0.0f);
        };
    }
};

class TextFieldTest : public ::testing::Test {
protected:
    TextField field;
    Recorder rec;
    // Hooks are in place before each test body, on a field and recorder made fresh for that test.
    void SetUp() override { rec.Install(field); }
};

TEST_F(TextFieldTest, KeyboardComesAndGoesWithTheFocusAndEditingEndsBeforeItHasGone)
{
    field.Show();
    EXPECT_TRUE(field.IsVisible());
    EXPECT_TRUE(field.IsFirstResponder());
    field.Show(); // already up: no second report
    field.Hide();
    EXPECT_FALSE(field.IsVisible());
    // Two calls of Show give one pair of show events, and "ended" falls between willHide and
    // didHide.
    EXPECT_EQ(rec.events,
              (std::vector<std::string>{"willShow", "didShow", "willHide", "ended", "didHide"}));
}

TEST_F(TextFieldTest, TypingAsksFirstAndAppliesOnlyWhenAllowed)
{
    field.TypeText("ab"); // no keyboard: nothing happens
    EXPECT_TRUE(rec.events.empty());
    field.Show();
    // Drops the show events so that only the edits are compared below.
    rec.events.clear();
    field.TypeText("ab");
    EXPECT_EQ(field.TextUtf8(), "ab");
    // The refused "c" and the first backspace still appear in the log, but the text stays "ab";
    // only the second backspace takes effect.
    rec.allow = false;
    field.TypeText("c");
    field.PressKey("backspace");
    EXPECT_EQ(field.TextUtf8(), "ab");
    rec.allow = true;
    field.PressKey("backspace");
    EXPECT_EQ(field.TextUtf8(), "a");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"change(0,0,ab)", "change(2,0,c)",
                                                    "change(1,1,)", "change(1,1,)"}));
}

TEST_F(TextFieldTest, PastesAreCutToTheRoomLeftAndNeverOverrunTheLimit)
{
    field.Show();
    // Leaves room for five more characters under the limit of 255.
    field.TypeText(std::string(250, 'x'));
    rec.events.clear();
    field.TypeText("0123456789");
    EXPECT_EQ(field.Length(), TextField::kMaxLength);
    // The delegate is shown the text already cut to "01234", not the ten characters typed.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"change(250,0,01234)"}));
    rec.events.clear();
    field.TypeText("z"); // full: nothing to ask about
    EXPECT_TRUE(rec.events.empty());
    // Replacing a range in a full field still works.
    EXPECT_TRUE(field.Edit(0, 3, U"yy"));
    // Three characters out and two in: 255 - 3 + 2 = 254.
    EXPECT_EQ(field.Length(), TextField::kMaxLength - 1);
    // A text set from outside is held to the same limit.
    field.SetText(std::u32string(1000, U'q'));
    EXPECT_EQ(field.Length(), TextField::kMaxLength);
    // Ranges beyond the text are clipped to it.
    EXPECT_FALSE(field.Edit(400, 50, U"!"));
    // Position 254 is the last character, so the 50 are clipped to one and the length does not
    // change. The start at 400 above lies past the end and is refused.
    EXPECT_TRUE(field.Edit(254, 50, U"!"));
    EXPECT_EQ(field.Length(), TextField::kMaxLength);
    EXPECT_EQ(field.Text().back(), U'!');
}

TEST_F(TextFieldTest, MalformedUtf8AndControlCharactersAreDropped)
{
    // A malformed sequence vanishes without a replacement character, and the plain letter after it
    // survives. A hex escape swallows any hex digits that follow, so the letters placed right
    // after one must lie outside a to f.
    const std::vector<std::pair<std::string, std::u32string>> cases = {
        {"h\xC3\xA9llo", U"h\u00E9llo"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xC3", U"a"},             // truncated sequence
        {"\x80z", U"z"},             // stray continuation
        {"\xC0\xAFk", U"k"},         // overlong
        {"\xED\xA0\x80s", U"s"},     // surrogate
        {"\xF4\x90\x80\x80t", U"t"}, // beyond the last code point
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(platform::DecodeUtf8(in), out) << in;
    field.Show();
    // Newline, tab and 0x7F are removed while the letters around them stay.
    field.TypeText("a\nb\tc\x7F");
    EXPECT_EQ(field.TextUtf8(), "abc");
}

TEST_F(TextFieldTest, ReturnAndClearKeys)
{
    field.Show();
    field.mEnablesReturnKeyAutomatically = true;
    // The return hook would hide the field, so still having the focus shows that the hook was not
    // called.
    field.PressKey("return"); // greyed out on an empty field
    EXPECT_TRUE(field.IsFirstResponder());
    field.TypeText("hi");
    field.mClearButtonMode = 0;
    field.PressKey("clear"); // no clear button
    EXPECT_EQ(field.TextUtf8(), "hi");
    // With the button present the key reaches the clear hook, whose answer then decides.
    field.mClearButtonMode = 1;
    rec.allow = false;
    field.PressKey("clear");
    EXPECT_EQ(field.TextUtf8(), "hi");
    rec.allow = true;
    field.PressKey("clear");
    EXPECT_EQ(field.TextUtf8(), "");
    // The field was just emptied, and the return key works only with some text in it.
    field.TypeText("x");
    rec.events.clear();
    field.PressKey("return");
    EXPECT_FALSE(field.IsVisible());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"return", "willHide", "ended", "didHide"}));
    EXPECT_FALSE(field.PressKey("escape"));
}

TEST_F(TextFieldTest, FrameFollowsTheCentre)
{
    field.SetFrame(0, 0, 100, 15);
    field.SetCenter(287.5f, 100);
    float r[4];
    field.GetFrame(r);
    // The centre moves the origin and keeps the size: 287.5 - 100 / 2 = 237.5 and 100 - 15 / 2 =
    // 92.5.
    EXPECT_FLOAT_EQ(r[0], 237.5f);
    EXPECT_FLOAT_EQ(r[1], 92.5f);
    EXPECT_FLOAT_EQ(r[2], 100);
    EXPECT_FLOAT_EQ(r[3], 15);
}

} // namespace
