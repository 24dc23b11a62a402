// Hesitation trace: timed, indented lines captured in one fixed buffer between a start and an
// end, appended to "TraceHesition.txt" when the capture took more than 40 ms (always in a run on
// simulated frames).
#pragma once

#include "framework/util/PerfTimer.h"

#include <atomic>
#include <mutex>

class HesitationBuffer {
public:
    static constexpr int kTextSize = 262144;
    static constexpr int kLongHesitationMs = 40;

    int mLength = 0;
    PerfTimer mTimer;
    int mLastTime = 0;
    int mIndent = 0;
    // Read without the lock so that traces outside a capture cost one test.
    std::atomic<bool> mCapturing{true};
    char mText[kTextSize] = {};
    // Lines may come from any thread while the loading thread captures; they are serialised.
    std::mutex mLock;

    // Whole milliseconds since the capture started; callers hold mLock.
    int NowMs();
};

extern HesitationBuffer gHesitation;

void ZelHesitationStartBuffer();
void ZelHesitationTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ZelHesitationEndBuffer();

// Scoped "Enter"/"Exit" lines around a stage, indenting what is traced inside.
class ZelHesitationBracket {
public:
    explicit ZelHesitationBracket(const char* format, ...) __attribute__((format(printf, 2, 3)));
    ~ZelHesitationBracket();
    ZelHesitationBracket(const ZelHesitationBracket&) = delete;
    ZelHesitationBracket& operator=(const ZelHesitationBracket&) = delete;

    void EndBracket();

    char mName[256];
    int mStartTime; // -1 when closed, or made while no capture ran
};
