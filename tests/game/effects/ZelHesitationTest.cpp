// Hesitation capture on a controlled clock: line layout, brackets, the 40 ms threshold for
// writing the trace file, and traces from another thread during a capture.
#include "game/effects/ZelHesitation.h"
#include "game/effects/FilterEffect.h"
#include "game/effects/ZelDebug.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

#include "tests/support/FileSizeLimit.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::atomic<int64_t> gFakeNanos{0};
int64_t FakeClock() { return gFakeNanos.load(); }
void AdvanceMs(int ms) { gFakeNanos += int64_t(ms) * 1000000; }

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs each test in its own folder (the trace file is relative to the current directory) on a
// fake clock, and leaves the trace idle afterwards.
class Hesitation : public ::testing::Test {
protected:
    void SetUp() override
    {
        mOldDir = std::filesystem::current_path();
        mDir = std::filesystem::temp_directory_path() /
               ("hesitation-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        std::filesystem::current_path(mDir);
        gFakeNanos = 5000000000; // an arbitrary origin: times count from the capture's start
        platform::SetClockSource(FakeClock);
    }
    void TearDown() override
    {
        ZelHesitationEndBuffer();
        platform::SetClockSource(nullptr);
        std::filesystem::current_path(mOldDir);
        std::filesystem::remove_all(mDir);
    }
    std::string Text() const { return std::string(gHesitation.mText, gHesitation.mLength); }
    std::string TraceFile() const { return ReadFile(mDir / "TraceHesition.txt"); }
    bool TraceFileExists() const { return std::filesystem::exists(mDir / "TraceHesition.txt"); }

    std::filesystem::path mOldDir;
    std::filesystem::path mDir;
};

} // namespace

TEST_F(Hesitation, LineLayoutAndBrackets)
{
    ZelHesitationTrace("before any start"); // discarded by the start
    ZelHesitationStartBuffer();
    AdvanceMs(7);
    ZelHesitationTrace("seven");
    AdvanceMs(1);
    ZelHesitationTrace("close behind\n"); // already ends in a newline: no second one
    AdvanceMs(4);
    {
        ZelHesitationBracket bracket("Load Reanim '%s'", "peashooter");
        AdvanceMs(5);
        ZelHesitationTrace("inside %d", 1);
        AdvanceMs(3);
        bracket.EndBracket();
        AdvanceMs(1);
    } // destroyed after EndBracket: no second exit line
    ZelHesitationTrace("after");
    EXPECT_EQ(Text(), "0000 ---- ****** start *****\n"
                      "0007 0007 seven\n"
                      "0008 ---- close behind\n"
                      "0012 0004 Enter Load Reanim 'peashooter'\n"
                      "0017 0005   inside 1\n"
                      "0020 0003 Exit Load Reanim 'peashooter' (8 ms)\n"
                      "0021 ---- after\n");
}

TEST_F(Hesitation, LongLinesAreCutAndAFullBufferDropsLines)
{
    ZelHesitationStartBuffer();
    std::string longText(400, 'a');
    ZelHesitationTrace("%s", longText.c_str());
    std::string text = Text();
    size_t firstLine = text.find('\n') + 1;
    std::string line = text.substr(firstLine);
    EXPECT_EQ(line, "0000 ---- " + std::string(254, 'a') + "\n");

    while (gHesitation.mLength < HesitationBuffer::kTextSize - 300)
        ZelHesitationTrace("%s", longText.c_str());
    for (int i = 0; i < 10; ++i)
        ZelHesitationTrace("%s", longText.c_str());
    EXPECT_EQ(gHesitation.mLength, HesitationBuffer::kTextSize - 1);
    EXPECT_EQ(gHesitation.mText[HesitationBuffer::kTextSize - 1], '\0');
    int full = gHesitation.mLength;
    ZelHesitationTrace("more");
    EXPECT_EQ(gHesitation.mLength, full);
}

TEST_F(Hesitation, IdleAfterEnd)
{
    ZelHesitationStartBuffer();
    ZelHesitationBracket open("open");
    ZelHesitationEndBuffer();
    std::string frozen = Text();
    ZelHesitationTrace("ignored");
    ZelHesitationBracket late("late");
    EXPECT_EQ(late.mStartTime, -1);
    open.EndBracket();
    EXPECT_EQ(Text(), frozen);
}

TEST_F(Hesitation, FileWrittenOnlyForLongCaptures)
{
    ZelHesitationStartBuffer();
    AdvanceMs(40);
    ZelHesitationEndBuffer();
    EXPECT_FALSE(TraceFileExists()); // 40 ms is not a hesitation

    ZelHesitationStartBuffer();
    AdvanceMs(41);
    ZelHesitationTrace("slow step");
    ZelHesitationEndBuffer();
    std::string first = "0000 ---- ****** start *****\n0041 0041 slow step\n"
                        "captured 41 ms hesitation\n\n";
    EXPECT_EQ(TraceFile(), first);

    // A second long capture is appended after the first.
    ZelHesitationStartBuffer();
    AdvanceMs(100);
    ZelHesitationEndBuffer();
    EXPECT_EQ(TraceFile(), first + "0000 ---- ****** start *****\ncaptured 100 ms hesitation\n\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mDir),
                            std::filesystem::directory_iterator()),
              1); // no temporary file is left beside it
}

TEST_F(Hesitation, AnIncompleteWriteLeavesNoTraceFile)
{
    ZelHesitationStartBuffer();
    AdvanceMs(50);
    {
        testsupport::FileSizeLimit limit(8); // as on a full disk
        ZelHesitationEndBuffer();
    }
    EXPECT_FALSE(TraceFileExists());
    EXPECT_TRUE(std::filesystem::is_empty(mDir));
}

// A trace file of several copy chunks: a capture comes after all of it, and a copy cut short
// (a full disk) leaves it as it was.
TEST_F(Hesitation, ALongTraceFileIsKeptWholeBeforeACapture)
{
    std::string old;
    for (int i = 0; old.size() < 3 * 4096 + 17; ++i)
        old += "0000 ---- old line " + std::to_string(i) + "\n";
    {
        std::ofstream(mDir / "TraceHesition.txt", std::ios::binary) << old;
    }
    {
        testsupport::FileSizeLimit limit(rlim_t(old.size()) - 1000);
        ZelHesitationStartBuffer();
        AdvanceMs(50);
        ZelHesitationEndBuffer();
    }
    EXPECT_EQ(TraceFile(), old);

    ZelHesitationStartBuffer();
    AdvanceMs(60);
    ZelHesitationEndBuffer();
    EXPECT_EQ(TraceFile(), old + "0000 ---- ****** start *****\ncaptured 60 ms hesitation\n\n");
}

TEST_F(Hesitation, TracesFromAnotherThreadDoNotRace)
{
    ZelHesitationStartBuffer();
    std::atomic<bool> go{false};
    auto traceMany = [&](const char* who) {
        while (!go) {}
        for (int i = 0; i < 1000; ++i) { // stays within the buffer
            ZelHesitationBracket b("%s %d", who, i);
            ZelHesitationTrace("%s line %d", who, i);
        }
    };
    std::thread loader(traceMany, "loader");
    std::thread main(traceMany, "main");
    go = true;
    loader.join();
    main.join();
    // Every stored line is whole: a time, a delta or dashes, blanks, a message and one newline.
    std::string text = Text();
    EXPECT_EQ(gHesitation.mLength, int(text.size()));
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ASSERT_GE(line.size(), 11u) << line;
        ASSERT_TRUE(line.find("loader") != std::string::npos ||
                    line.find("main") != std::string::npos ||
                    line.find("start") != std::string::npos)
            << line;
        ++count;
    }
    EXPECT_GT(count, 100);
    EXPECT_EQ(gHesitation.mIndent, 1); // brackets balanced across both threads
}

TEST(ZelDebugTest, ErrorBoxAndDefaultHooks)
{
    ::testing::internal::CaptureStdout();
    ZelErrorMessageBox("Failed to load 'compiled/x.compiled'", "Error");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "ZelErrorMessageBox:( \"Failed to load 'compiled/x.compiled'\",\"Error\" )\n");
    EXPECT_FALSE(gAppCloseRequest());
    EXPECT_FALSE(gAppHasUsedCheatKeys());
    EXPECT_EQ(gGetCurrentLevelName(), "Unknown Level");
    EXPECT_EQ(gExtractResourcesByName, nullptr);

    FilterEffectInitForApp();
    int dummy = 0;
    auto* image = reinterpret_cast<Kova::Image*>(&dummy);
    for (int kind : {-1, 0, 1, 2, 7})
        EXPECT_EQ(FilterEffectGetImage(image, FilterEffect(kind)), image);
    FilterEffectDisposeForApp();
}
