#include "platform/audio/MemoryAudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace platform {
namespace {

// Adds its values, one a frame, to both channels.
struct Values : AudioSource {
    std::vector<float> values;
    size_t next = 0;
    void MixInto(float* mix, uint32_t frames, const AudioTimeStamp&) override
    {
        for (uint32_t i = 0; i < frames; ++i, ++next) {
            const float v = next < values.size() ? values[next] : 0.0f;
            mix[2 * i] += v;
            mix[2 * i + 1] += v;
        }
    }
};

// Whatever its sources add up to, the output is a number from -1 to 1: a sum beyond that is
// clipped, one that is no number or infinite is silence. What a source adds is heard as it is.
TEST(AudioDeviceTest, OutputIsClippedAndWhatIsNoFiniteNumberIsSilence)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float first, second, heard;
    } cases[] = {
        {0.25f, 0.125f, 0.375f},
        {-0.5f, 1e-30f, -0.5f},
        {0.75f, 0.5f, 1.0f},
        {-3.0f, 0.5f, -1.0f},
        {std::nanf(""), 0.5f, 0.0f},
        {kInf, 0.5f, 0.0f},
        {-kInf, -0.5f, 0.0f},
        {kInf, -kInf, 0.0f},
        {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0.0f},
    };
    MemoryAudioDevice device;
    Values first, second;
    for (const Case& c : cases) {
        first.values.push_back(c.first);
        second.values.push_back(c.second);
    }
    device.Attach(&first);
    device.Attach(&second);
    device.SetCapture(true);
    device.Step(uint32_t(std::size(cases)), 4);
    device.Detach(&first);
    device.Detach(&second);
    const std::vector<float>& heard = device.Captured();
    ASSERT_EQ(heard.size(), 2 * std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << cases[i].first << " + " << cases[i].second);
        EXPECT_EQ(heard[2 * i], cases[i].heard);
        EXPECT_EQ(heard[2 * i + 1], cases[i].heard);
    }
}

} // namespace
} // namespace platform
