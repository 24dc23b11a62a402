/*
 * Opens the sound output without a sound card and checks that frames are rendered as Advance is
 * told of passing time, or when the device is pumped, and that destroying the output takes its
 * device out of use.
 */
#include "platform/audio/SoundOutput.h"
#include "platform/audio/MemoryAudioDevice.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SoundOutputTest, HeadlessOutputFollowsTheHostsTime)
{
    std::unique_ptr<SoundOutput> output = SoundOutput::Open(false, nullptr);
    ASSERT_FALSE(output->UsesSoundCard());
    EXPECT_EQ(&AudioDevice::Current(), &output->Device());
    EXPECT_FALSE(output->Device().RendersByItself());
    auto& memory = static_cast<MemoryAudioDevice&>(output->Device());
    for (int i = 0; i < 30; ++i)
        output->Advance(1.0 / 30); // 1470 frames a frame, no fraction lost
    EXPECT_EQ(memory.FramesRendered(), 44100u);
    // Each call is worth 0.441 of a frame, 0.882 together, so no whole frame is due.
    output->Advance(1.0 / 100000);
    output->Advance(1.0 / 100000);
    EXPECT_EQ(memory.FramesRendered(), 44100u);
    memory.Pump();
    EXPECT_EQ(memory.FramesRendered(), 44100u + MemoryAudioDevice::kPumpFrames);
    output.reset();
    EXPECT_NE(&AudioDevice::Current(), &memory);
}

} // namespace
} // namespace platform
