// Encoding the designed sounds into the bundle's files.
#include "tools/bundle/BundleSounds.h"

#include "platform/audio/PacketDecoder.h"
#include "platform/audio/StreamFormat.h"
#include "tools/writers/SoundWriter.h"

#include <algorithm>
#include <cmath>

namespace Bundle {

// Turns a sound's name into a finished file: the design supplies float samples and a kind, the
// kind selects a container here, and the samples are then encoded and written under the bundle
// folder. The path and the writer both take their choice from this mapping, so the extension and
// the contents agree. Falling back from IMA4 to PCM moves a sound between two CAF containers, so
// its path stays the same.
SoundContainer ContainerOf(SoundKind kind)
{
    switch (kind) {
    case SoundKind::Interface:
        return SoundContainer::Wav;
    case SoundKind::Speech:
        return SoundContainer::PcmCaf;
    default:
        return SoundContainer::Ima4Caf;
    }
}

namespace {

// Within this of its kind's peak, as the game decodes it.
constexpr double kLevelTolerance = 0.1; // dB

// IMA4's steps overshoot sharp edges, so the level is set on what the decoder gives back; false
// when a few tries do not bring it there.
bool EncodeIma4AtLevel(std::vector<float> samples, double peakDb, Writers::SoundFile* file)
{
    // The samples come in by value, so the scaling below leaves the caller's copy untouched for
    // the PCM fallback.
    const platform::StreamFormat format = platform::StreamFormat::IMA4(kSoundRate, 1);
    const double target = std::pow(10.0, peakDb / 20);
    for (int pass = 0; pass < 6; ++pass) {
        *file = Writers::EncodeTrimmedSound(format, samples, 0, int64_t(samples.size()));
        // Whole packets are counted first, then frames: at IMA4's 34 bytes and 64 frames per mono
        // packet, 680 bytes give 20 packets and 1280 frames.
        const uint32_t frames =
            uint32_t(file->data.size() / format.bytesPerPacket * format.framesPerPacket);
        std::vector<float> stereo(2 * size_t(frames));
        const void* planes[1] = {file->data.data()};
        platform::PacketDecoder(format).Decode(planes, 0, frames, stereo.data());
        double peak = 0;
        for (float v : stereo)
            peak = std::max(peak, double(std::abs(v)));
        // Silence is accepted at once, since a zero peak would break both the logarithm and the
        // gain below.
        if (peak <= 0 || std::abs(20 * std::log10(peak / target)) < kLevelTolerance)
            return true;
        // The correction is proportional: with a target of 0.5 and a decoded peak of 0.55, every
        // sample shrinks to about 0.91 of itself before the next encoding.
        for (float& v : samples)
            v = float(v * target / peak);
    }
    return false;
}

SoundContainer ContainerOfName(const std::string& name)
{
    // The kind is read only when the lookup succeeds; an unknown name still gets a .caf path.
    SoundKind kind;
    return DesignedSoundKind(name, &kind) ? ContainerOf(kind) : SoundContainer::Ima4Caf;
}

} // namespace

std::string BundleSoundPath(const std::string& name)
{
    return "sounds/" + name + (ContainerOfName(name) == SoundContainer::Wav ? ".wav" : ".caf");
}

bool WriteBundleSound(const std::string& bundle, const std::string& name, std::string* error)
{
    DesignedSound sound;
    if (!DesignSound(name, &sound, error))
        return false;
    const std::string path = bundle + BundleSoundPath(name);
    const int64_t frames = int64_t(sound.samples.size());
    bool ok = false;
    SoundContainer container = ContainerOf(sound.kind);
    Writers::SoundFile ima4;
    if (container == SoundContainer::Ima4Caf &&
        !EncodeIma4AtLevel(sound.samples, KindPeakDb(sound.kind), &ima4))
        container = SoundContainer::PcmCaf; // too sharp for IMA4 to keep its level
    switch (container) {
    case SoundContainer::Ima4Caf:
        ok = Writers::WriteCafFile(path, ima4);
        break;
    case SoundContainer::PcmCaf:
    case SoundContainer::Wav: {
        const bool caf = container == SoundContainer::PcmCaf;
        Writers::SoundFile file;
        // The last argument follows the container, as CAF samples are big-endian here and WAV
        // samples little-endian. EncodePcm needs this format, so it is set first.
        file.format = platform::StreamFormat::LinearPCM(kSoundRate, 1, 16, false, caf);
        file.data = Writers::EncodePcm(sound.samples, file.format);
        file.validFrames = frames;
        ok = caf ? Writers::WriteCafFile(path, file) : Writers::WriteWavFile(path, file);
        break;
    }
    }
    if (!ok)
        *error = "cannot write " + path;
    return ok;
}

} // namespace Bundle
