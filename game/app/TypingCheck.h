// One typed code: fed one key at a time, it says when the keys typed most recently spell it.
#pragma once

#include <string>

#include "framework/widgets/KeyCodes.h"

class TypingCheck {
public:
    TypingCheck() = default;
    explicit TypingCheck(const std::string& phrase);

    // Appends to the code already held.
    void SetPhrase(const std::string& phrase);
    void AddChar(char c);
    void AddKeyCode(Kova::KeyCode key);
    // Records the key; true when the last keys now spell the code (the history then empties).
    bool Check(Kova::KeyCode key);

    std::string mPhrase;
    std::string mRecentTyping;
};

constexpr int kNumTurvTypingChecks = 10;
// The application's ten codes, entry 0 the key sequence.
void MakeTypingChecks(TypingCheck* (&checks)[kNumTurvTypingChecks]);
