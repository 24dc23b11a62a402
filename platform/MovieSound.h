// A movie file's sound track, played by the process's audio device beside the movie's pictures:
// decoded a little ahead on the caller's thread (the main one) into interleaved stereo at the
// device's rate, and mixed at the volume it is given while it plays. The device's render thread
// only takes what is ready; when nothing is, it hears silence rather than waiting, and the sound
// goes on from where the movie has got to. Each piece of sound plays at its own time from the
// first picture, and the player holds the sound to the pictures' clock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioRender.h"

namespace platform {

class AudioDevice;

class MovieSound : public AudioSource {
public:
    // How far ahead of what has played the sound is kept decoded.
    static constexpr double kLeadSeconds = 0.5;
    // Sampling rates outside these are taken for a damaged track, which does not play.
    static constexpr int kMinSampleRate = 4000;
    static constexpr int kMaxSampleRate = 384000;

    MovieSound();
    ~MovieSound() override;
    MovieSound(const MovieSound&) = delete;
    MovieSound& operator=(const MovieSound&) = delete;

    // Opens the file's sound stream for the current device and decodes its start; false with
    // the reason when the file has none that plays, and the movie then plays without sound.
    // `origin` is the first picture's time on the file's clock (nanoseconds); without one the
    // sound starts with the first picture.
    bool Open(const std::string& path, std::optional<int64_t> origin = std::nullopt,
              std::string* error = nullptr);

    // 0 (silent) to 1 (as the file has it).
    void SetVolume(float volume);

    // Tops the decoded sound up to kLeadSeconds ahead of what has played.
    void DecodeAhead();

    // Starts or resumes playing; the first call attaches it to the device.
    void Start();
    // Holds the sound where it is.
    void Pause();
    // Ends playing for good: the device no longer mixes it.
    void Stop();

    // Where the pictures are, nanoseconds from the first, and how long one lasts: a sound more
    // than a picture (and a cycle of the device) away from them is moved to them.
    void Follow(int64_t pictureTime, int64_t frameLength);

    // Sound played so far, and the loudest sample mixed.
    double SecondsPlayed() const;
    float Peak() const;

    void MixInto(float* mix, uint32_t frames, const AudioTimeStamp& time) override;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace platform
