// Writers of the sound files the game reads: CAF (description, data, optional packet table and
// magic cookie) and RIFF WAV, with encoders from float samples to linear PCM and IMA4.
#pragma once

#include "platform/audio/StreamFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Writers {

struct SoundFile {
    platform::StreamFormat format;
    std::vector<uint8_t> data;        // the packets, in the format's byte order
    std::vector<uint8_t> magicCookie; // CAF only; written when not empty
    bool packetTable = false;         // CAF only; always written for variable-size packets
    std::vector<uint32_t>
        packetSizes; // variable-size packets (0 bytes per packet): each one's size
    int64_t validFrames = 0;
    int32_t primingFrames = 0;
    int32_t remainderFrames = 0;
};

// File images; empty when the format cannot be written to that container (WAV takes linear PCM only).
std::vector<uint8_t> EncodeCafFile(const SoundFile& sound);
std::vector<uint8_t> EncodeWavFile(const SoundFile& sound);
// Through a temporary file and a rename; false on error.
bool WriteCafFile(const std::string& path, const SoundFile& sound);
bool WriteWavFile(const std::string& path, const SoundFile& sound);

// Interleaved samples in -1..1 to packets of a linear PCM format (8, 16, 24, 32 bits or float;
// either byte order); 8-bit is signed when the format says so, else offset by 128.
std::vector<uint8_t> EncodePcm(const std::vector<float>& samples,
                               const platform::StreamFormat& format);
// Interleaved samples to IMA4 packets; the last packet is padded with silence.
std::vector<uint8_t> EncodeIma4(const std::vector<float>& samples, uint32_t channels);

// A CAF sound of linear PCM or IMA4 whose packet table marks the first primingFrames frames of
// `samples` as encoder delay and everything after the following validFrames (the rest of the
// samples and an IMA4 packet's padding) as remainder.
SoundFile EncodeTrimmedSound(const platform::StreamFormat& format,
                             const std::vector<float>& samples, int32_t primingFrames,
                             int64_t validFrames);

// frames x channels interleaved samples of a sine.
std::vector<float> SineWave(double frequency, double rate, size_t frames, uint32_t channels,
                            float amplitude);

} // namespace Writers
