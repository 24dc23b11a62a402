// Typed codes: a key is its low eight bits; the history keeps the last keys, one per code byte.
#include "game/app/TypingCheck.h"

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
    if (mRecentTyping.size() > mPhrase.size())
        mRecentTyping.erase(0, 1);
    if (mRecentTyping != mPhrase)
        return false;
    mRecentTyping.clear();
    return true;
}
