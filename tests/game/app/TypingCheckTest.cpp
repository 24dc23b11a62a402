// Typed codes: the last keys must spell the code; a match empties the history.
#include <gtest/gtest.h>

#include <string>

#include "game/app/TypingCheck.h"

namespace {

// Feeds key codes one at a time to a TypingCheck and pins when its stored phrase or key sequence
// counts as complete. Type returns the answer to the last key alone, so a match earlier in the
// string goes unseen and an empty string gives false.
bool Type(TypingCheck& check, const std::string& keys)
{
    bool matched = false;
    for (char c : keys)
        matched = check.Check(static_cast<Kova::KeyCode>(c));
    return matched;
}

TEST(TypingCheckTest, ThePhraseMatchesOnItsLastKeyWhateverCameBefore)
{
    TypingCheck check("pendulor");
    EXPECT_EQ(check.mPhrase, "pendulor");
    EXPECT_FALSE(Type(check, "xqpendulo"));
    EXPECT_TRUE(check.Check(static_cast<Kova::KeyCode>('r')));
    EXPECT_TRUE(check.mRecentTyping.empty());
    // After a match the whole code must come again.
    EXPECT_FALSE(check.Check(static_cast<Kova::KeyCode>('r')));
    EXPECT_TRUE(Type(check, "pendulor"));
}

TEST(TypingCheckTest, KeysCountByTheirLowEightBitsAndCaseMatters)
{
    TypingCheck check("wobble step");
    EXPECT_EQ(check.mPhrase.size(), 11u);
    EXPECT_FALSE(Type(check, "Wobble step"));
    EXPECT_FALSE(Type(check, "wobble ste"));
    // 0x100 | 'p' is 0x170, whose low eight bits are 0x70, the code of p. The history still ends
    // in "wobble ste" from the call above, so this one key completes the phrase.
    EXPECT_TRUE(check.Check(static_cast<Kova::KeyCode>(0x100 | 'p')));
}

TEST(TypingCheckTest, AKeySequenceIsCompleteOnlyAfterItsLastStep)
{
    TypingCheck check;
    EXPECT_FALSE(check.Check(static_cast<Kova::KeyCode>('a'))); // nothing added: never matches
    for (Kova::KeyCode key : {Kova::KEYCODE_UP, Kova::KEYCODE_DOWN})
        check.AddKeyCode(key);
    check.AddChar('b');
    EXPECT_FALSE(check.Check(Kova::KEYCODE_UP));
    EXPECT_FALSE(check.Check(Kova::KEYCODE_DOWN));
    EXPECT_TRUE(check.Check(static_cast<Kova::KeyCode>('b')));
}

} // namespace
