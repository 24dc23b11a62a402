// Typed codes: a key is its low eight bits; the history keeps the last keys, one per code byte.
#include "game/app/TypingCheck.h"

// Recognises typed codes by comparing a sliding history of keys with a phrase. SetPhrase, AddChar
// and AddKeyCode build the phrase, then Check is called once for each key. MakeTypingChecks
// allocates the whole set, which the caller then owns.
TypingCheck::TypingCheck(const std::string& phrase) { SetPhrase(phrase); }

void TypingCheck::SetPhrase(const std::string& phrase)
{
    for (char c : phrase)
        AddChar(c);
}

void TypingCheck::AddChar(char c) { mPhrase += c; }

void TypingCheck::AddKeyCode(Kova::KeyCode key) { mPhrase += static_cast<char>(key & 0xff); }

bool TypingCheck::Check(Kova::KeyCode key)
{
    mRecentTyping += static_cast<char>(key & 0xff);
    if (mPhrase.empty())
        return false;
    // Each call adds one key, so dropping the oldest is enough: for the code "abc", typing "xabc"
    // leaves "abc", a match.
    if (mRecentTyping.size() > mPhrase.size())
        mRecentTyping.erase(0, 1);
    if (mRecentTyping != mPhrase)
        return false;
    // Keys of one match cannot count towards the next: for a code "aa", four a's match twice, not
    // three times.
    mRecentTyping.clear();
    return true;
}

// The ten typed codes, entry 0 the key sequence.
void MakeTypingChecks(TypingCheck* (&checks)[kNumTurvTypingChecks])
{
    TypingCheck* sequence = new TypingCheck;
    for (Kova::KeyCode key :
         {Kova::KEYCODE_UP, Kova::KEYCODE_UP, Kova::KEYCODE_DOWN, Kova::KEYCODE_DOWN,
          Kova::KEYCODE_LEFT, Kova::KEYCODE_RIGHT, Kova::KEYCODE_LEFT, Kova::KEYCODE_RIGHT})
        sequence->AddKeyCode(key);
    sequence->AddChar('b');
    sequence->AddChar('a');
    checks[0] = sequence;
    const char* const phrases[] = {"pendulor", "lanternly", "wobblestep", "wobble step", "quarto",
                                   "gromet",   "plume",     "thimble",    "corvant"};
    // The nine phrases fill entries 1 to 9, after the key sequence in entry 0.
    for (int i = 0; i < 9; ++i)
        checks[i + 1] = new TypingCheck(phrases[i]);
}
