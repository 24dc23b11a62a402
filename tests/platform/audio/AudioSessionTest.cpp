/*
 * Checks that the shared audio session records the calls made to it, answers queries and refuses
 * bad arguments. The session is one object for the whole process, so the fixture resets it before
 * and after each test; otherwise history and category would leak from one into the next. The tests
 * then compare its state and its history of text entries.
 */
#include "platform/audio/AudioSession.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class AudioSessionTest : public ::testing::Test {
protected:
    void SetUp() override { AudioSession::Shared().Reset(); }
    void TearDown() override { AudioSession::Shared().Reset(); }
};

TEST_F(AudioSessionTest, RecordsCategoryActivityAndOrder)
{
    AudioSession& s = AudioSession::Shared();
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(s.Initialize(this), kAudioOK);
    EXPECT_EQ(s.Initialize(nullptr), kAudioOK); // second call is harmless and not recorded
    // Recorded as "active 0" although the session is already inactive.
    EXPECT_EQ(s.SetActive(false), kAudioOK);
    EXPECT_EQ(s.SetCategory(AudioSessionCategory::MediaPlayback), kAudioOK);
    EXPECT_EQ(s.SetActive(true), kAudioOK);
    EXPECT_EQ(s.SetCategory(AudioSessionCategory::SoloAmbient), kAudioOK);
    EXPECT_TRUE(s.IsActive());
    EXPECT_EQ(s.Category(), AudioSessionCategory::SoloAmbient);
    std::vector<std::string> want{"initialize", "active 0", "category medi", "active 1",
                                  "category solo"};
    EXPECT_EQ(s.History(), want);
}

TEST_F(AudioSessionTest, OtherAudioIsSettableAndAnsweredAsWord)
{
    AudioSession& s = AudioSession::Shared();
    // 7 is neither answer, so the check for 0 proves that the call wrote the value.
    uint32_t playing = 7;
    EXPECT_EQ(s.GetOtherAudioIsPlaying(&playing), kAudioOK);
    EXPECT_EQ(playing, 0u);
    s.SetOtherAudioIsPlaying(true);
    EXPECT_EQ(s.GetOtherAudioIsPlaying(&playing), kAudioOK);
    EXPECT_EQ(playing, 1u);
    EXPECT_EQ(s.GetOtherAudioIsPlaying(nullptr), kAudioErrParam);
}

TEST_F(AudioSessionTest, RejectsUnknownCategory)
{
    AudioSession& s = AudioSession::Shared();
    EXPECT_EQ(s.SetCategory(static_cast<AudioSessionCategory>(0x12345678)), kAudioErrParam);
    // A refused category changes nothing: the one in force after Reset stays, and no history entry
    // is added.
    EXPECT_EQ(s.Category(), AudioSessionCategory::SoloAmbient);
    EXPECT_TRUE(s.History().empty());
}

} // namespace
} // namespace platform
