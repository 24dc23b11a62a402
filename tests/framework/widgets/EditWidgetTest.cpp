// Edit widget driven by touches and typed text through the shared text field: length limit,
// listener vetoes, confirming with Return, leaving without it, and the masked display.
#include "framework/widgets/EditWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ios/AppController.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/TextField.h"
#include "tests/framework/widgets/WidgetTestHelpers.h"
#include "tests/support/TestApp.h"

using widgettest::MakeTouch;

namespace {

// Drives edit widgets through taps and a shared platform text field, then compares the widget
// text, the field text and what the listener was told. The log records confirmed texts and
// proposed texts, and can veto single characters or the clear button. A tap moves the manager's
// focus to a widget, which then becomes the edit manager's delegate and receives what is typed
// into the field. The fixture resets the field around each test because it outlives them. The last
// test calls a widget directly, with no manager or field.
struct EditLog : Kova::EditListener {
    std::vector<KovaString> reported;
    std::vector<KovaString> askedTexts;
    wchar_t refuseChar = 0;
    bool allowClear = true;

    void EditWidgetText(int, const KovaString& text) override { reported.push_back(text); }
    // The default refuseChar of 0 matches no typed character, so a test has to set it to get a
    // refusal.
    bool AllowChar(int, wchar_t c) override { return c != refuseChar; }
    bool AllowText(int, const KovaString& text) override
    {
        askedTexts.push_back(text);
        return true;
    }
    bool ShouldClear() override { return allowClear; }
};

// The text field reports the keyboard to the application object, so one must exist.
class EditWidgetTest : public ::testing::Test {
protected:
    testsupport::AppEnvironment env;
    testsupport::TestApp kovaApp;
    Kova::AppController app;
    platform::TextField& field = platform::TextField::Shared();
    Kova::WidgetManager manager{nullptr};
    // Both widgets below keep a pointer to the log, so it is declared before them: it is built
    // first and destroyed last.
    EditLog log;
    Kova::EditWidget edit{4, &log};
    Kova::EditWidget other{5, &log};

    void SetUp() override
    {
        // The shared field may still hold text or focus from an earlier test, so it is cleared
        // before the application object is connected to it.
        field.Reset();
        Kova::gAppController = &app;
        app.setUpTextField();
        manager.Resize(480, 320);
        edit.Resize(10, 10, 100, 30);
        other.Resize(10, 100, 100, 30);
        manager.AddWidget(&edit);
        manager.AddWidget(&other);
    }
    void TearDown() override
    {
        // The widgets are members declared after the manager and are destroyed before it, so they
        // have to leave it first. The global pointer is cleared because app also ends with the
        // fixture.
        manager.RemoveWidget(&edit);
        manager.RemoveWidget(&other);
        Kova::gAppController = nullptr;
        field.Reset();
    }
    void Tap(float x, float y)
    {
        _Touch t = MakeTouch(x, y, 0);
        manager.TouchBegan(&t);
        _Touch e = MakeTouch(x, y, 3);
        manager.TouchEnded(&e);
    }
    // The text is set before the tap, so the field picks it up when editing starts. The point (20,
    // 20) lies inside edit, which covers 10 to 110 by 10 to 40. A failed ASSERT leaves only this
    // helper, not the calling test.
    void Focus(const KovaString& text)
    {
        edit.SetText(text);
        Tap(20, 20);
        ASSERT_TRUE(field.IsFirstResponder());
    }
    std::string FieldText() { return field.TextUtf8(); }
};

TEST_F(EditWidgetTest, TypingThroughTheFieldKeepsWidgetAndFieldInStep)
{
    // These options are set before the focus arrives, since the checks below expect the field to
    // have them once editing begins. An always enabled Return key appears on the field as the
    // opposite flag, set to false.
    edit.mReturnKeyAlwaysEnabled = true;
    edit.mKeyboardType = Kova::KEYBOARD_TYPE_ASCII_CAPABLE;
    Focus(L"ab");
    EXPECT_TRUE(edit.mEditing);
    EXPECT_EQ(FieldText(), "ab");
    EXPECT_EQ(field.mKeyboardType, 1);
    EXPECT_FALSE(field.mEnablesReturnKeyAutomatically);
    field.TypeText("cd");
    field.PressKey("backspace");
    EXPECT_EQ(FieldText(), "abc");
    EXPECT_EQ(edit.mText, L"abc");
    // The listener judges the text as it will be, not as it was.
    EXPECT_EQ(log.askedTexts.back(), L"abc");
}

TEST_F(EditWidgetTest, MaximumLengthHoldsForTypingAndPastingButNotDeleting)
{
    // The starting text fills the limit of 11 exactly, so even one more character is refused.
    edit.mMaxChars = 11;
    Focus(L"abcdefghijk");
    field.TypeText("x");
    EXPECT_EQ(edit.mText, L"abcdefghijk");
    EXPECT_EQ(FieldText(), "abcdefghijk");
    EXPECT_TRUE(field.Edit(3, 1, U"Z")); // replacing a selected character
    // Swapping the d for Z kept the length at 11, so it was allowed; deleting then drops the final
    // k.
    field.PressKey("backspace");
    EXPECT_EQ(edit.mText, L"abcZefghij");

    // An addition that does not fit is refused whole, not cut to size: 8 + 5 = 13 leaves the text
    // alone, while 8 + 3 = 11 just fits.
    edit.SetText(L"abcdefgh");
    field.TypeText("12345"); // would be 13
    EXPECT_EQ(edit.mText, L"abcdefgh");
    EXPECT_EQ(FieldText(), "abcdefgh");
    field.TypeText("123");
    EXPECT_EQ(edit.mText, L"abcdefgh123");
    EXPECT_EQ(FieldText(), "abcdefgh123");
}

TEST_F(EditWidgetTest, OneRefusedCharacterRefusesTheWholePaste)
{
    log.refuseChar = L'!';
    Focus(L"hi");
    // The three characters arrive as one edit, so the acceptable a and b are dropped together with
    // the refused one.
    field.TypeText("a!b");
    EXPECT_EQ(edit.mText, L"hi");
    EXPECT_EQ(FieldText(), "hi");
}

TEST_F(EditWidgetTest, ReturnConfirmsAndKeepsTheFocus)
{
    Focus(L"");
    field.TypeText("Zed");
    // Return hides the field and ends the widget's own editing state, yet the focus and the edit
    // manager's delegate stay until the focus really moves.
    field.PressKey("return");
    EXPECT_FALSE(field.IsVisible());
    EXPECT_FALSE(edit.mEditing);
    EXPECT_EQ(log.reported, (std::vector<KovaString>{L"Zed"}));
    EXPECT_EQ(manager.mFocusWidget, &edit);
    // The manager still counts as editing (no rotation) until the focus moves.
    EXPECT_TRUE(Kova::EditManager::GetManager()->mEditing);
    EXPECT_EQ(Kova::EditManager::GetManager()->mDelegate, &edit);
    manager.SetFocus(nullptr);
    EXPECT_FALSE(Kova::EditManager::GetManager()->mEditing);
    EXPECT_EQ(Kova::EditManager::GetManager()->mDelegate, nullptr);
    // Losing the focus after a confirmation must not report the text a second time.
    EXPECT_EQ(log.reported.size(), 1u);
}

TEST_F(EditWidgetTest, ConfirmingNonAsciiTextReportsItEmpty)
{
    Focus(L"");
    // The two bytes are the UTF-8 form of U+00E9 and reach the widget as one character. Typing
    // accepts it; only confirming empties the text, in the report and in the widget alike.
    field.TypeText("Jos\xC3\xA9");
    EXPECT_EQ(edit.mText, L"Jos\u00E9");
    field.PressKey("return");
    EXPECT_EQ(log.reported, (std::vector<KovaString>{L""}));
    EXPECT_EQ(edit.mText, L"");
}

TEST_F(EditWidgetTest, LeavingWithoutReturnKeepsTheTextUnreported)
{
    Focus(L"");
    field.TypeText("Al");
    // The point lies inside other, which covers y 100 to 130. Leaving this way ends the editing
    // without a report.
    Tap(20, 110); // focus to the other edit widget
    EXPECT_EQ(edit.mText, L"Al");
    EXPECT_TRUE(log.reported.empty());
    EXPECT_FALSE(edit.mEditing);
    // The field moved over the second widget and holds its text.
    EXPECT_TRUE(field.IsVisible());
    EXPECT_EQ(Kova::EditManager::GetManager()->mDelegate, &other);
    // The second widget has no text yet, so the first one's "Al" must not remain in the field.
    EXPECT_EQ(FieldText(), "");
    field.TypeText("x");
    EXPECT_EQ(other.mText, L"x");
    EXPECT_EQ(edit.mText, L"Al");
}

TEST_F(EditWidgetTest, ClearButtonAsksTheListener)
{
    Focus(L"abc");
    log.allowClear = false;
    // A refused clear must leave the field as well as the widget untouched, or the two would drift
    // apart.
    field.PressKey("clear");
    EXPECT_EQ(edit.mText, L"abc");
    EXPECT_EQ(FieldText(), "abc");
    log.allowClear = true;
    field.PressKey("clear");
    EXPECT_EQ(edit.mText, L"");
    EXPECT_EQ(FieldText(), "");
}

TEST(EditWidgetAlone, LongTextsKeepTheirWholeTailAndPasswordsAreMasked)
{
    EditLog log;
    Kova::EditWidget edit(1, &log);
    // A long tail shows that an edit near the start carries over everything behind it, with no
    // fixed length limit.
    const KovaString tail(300, L't');
    edit.mText = L"ab" + tail;
    EXPECT_TRUE(edit.ShouldChangeCharacters(0, 1, L"X"));
    EXPECT_EQ(edit.mText, L"Xb" + tail);
    // Out-of-range positions are held to the text.
    EXPECT_TRUE(edit.ShouldChangeCharacters(5000, 9, L"!"));
    // Position 5000 in a text of 302 characters is pulled back to its end, so the new character is
    // appended.
    EXPECT_EQ(edit.mText.back(), L'!');

    edit.mText = L"abcd";
    edit.mPasswordChar = L'*';
    EXPECT_EQ(edit.GetDisplayString(), L"****");
    // The mask is checked again with a shorter text, because it has to follow the current length
    // and not keep the earlier four stars.
    edit.mText = L"ab";
    EXPECT_EQ(edit.GetDisplayString(), L"**");
}

} // namespace
