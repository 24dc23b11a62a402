// Sound files for sound tests, written with the project's sound writer into a temporary folder
// that lives as long as the fixture, and a memory output device installed for the same time.
#pragma once

#include "platform/audio/MemoryAudioDevice.h"

#include <string>
#include <vector>

namespace testsupport {

class SoundFixture {
public:
    SoundFixture();
    ~SoundFixture();
    SoundFixture(const SoundFixture&) = delete;
    SoundFixture& operator=(const SoundFixture&) = delete;

    // A mono 16-bit sine of `seconds` at the device rate, as a CAF file named `name`.
    std::string Tone(const std::string& name, double frequency, double seconds,
                     float amplitude = 0.5f);
    // A CAF file whose packets vary in size (no constant bytes per packet).
    std::string VariablePacketFile(const std::string& name);
    const std::string& Dir() const { return mDir; }

    // Renders `seconds` of output and answers what was rendered (interleaved stereo).
    std::vector<float> Render(double seconds);

    platform::MemoryAudioDevice mDevice;

private:
    std::string mDir;
};

} // namespace testsupport
