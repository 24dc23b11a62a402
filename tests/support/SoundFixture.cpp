// Sound files and a memory device for sound tests.
#include "tests/support/SoundFixture.h"

#include "tools/writers/SoundWriter.h"

#include <cstdlib>
#include <stdexcept>

namespace testsupport {

// Gives sound tests real files to load and an output device whose samples they can inspect. The
// constructor makes a unique folder under /tmp and installs the memory device with capture on.
// Tone and VariablePacketFile write CAF files at that device's rate, and Render steps it by hand
// and returns what it captured.
SoundFixture::SoundFixture()
{
    char tmpl[] = "/tmp/kova-sound-XXXXXX";
    if (!mkdtemp(tmpl))
        throw std::runtime_error("cannot make a folder for sound files");
    mDir = tmpl;
    platform::AudioDevice::Install(&mDevice);
    mDevice.SetCapture(true);
}

SoundFixture::~SoundFixture()
{
    // Uninstalled here because mDevice is destroyed right after this body.
    platform::AudioDevice::Install(nullptr);
    std::system(("rm -rf '" + mDir + "'").c_str());
}

std::string SoundFixture::Tone(const std::string& name, double frequency, double seconds,
                               float amplitude)
{
    const double rate = mDevice.SampleRate();
    Writers::SoundFile sound;
    sound.format = platform::StreamFormat::LinearPCM(rate, 1, 16);
    sound.data = Writers::EncodePcm(
        Writers::SineWave(frequency, rate, size_t(seconds * rate), 1, amplitude), sound.format);
    const std::string path = mDir + "/" + name;
    if (!Writers::WriteCafFile(path, sound))
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string SoundFixture::VariablePacketFile(const std::string& name)
{
    Writers::SoundFile sound;
    sound.format = platform::StreamFormat::IMA4(mDevice.SampleRate(), 1);
    // With no constant packet size, the sizes come from the table: two packets of 34 bytes make up
    // the 68 bytes of data.
    sound.format.bytesPerPacket = 0;
    sound.packetSizes = {34, 34};
    sound.data.assign(68, 0);
    const std::string path = mDir + "/" + name;
    if (!Writers::WriteCafFile(path, sound))
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::vector<float> SoundFixture::Render(double seconds)
{
    // Discards what earlier steps captured, so the result covers this call alone.
    mDevice.TakeCaptured();
    mDevice.Step(uint32_t(seconds * mDevice.SampleRate()));
    return mDevice.TakeCaptured();
}

} // namespace testsupport
