// CAF and WAV writing and sample encoding.
#include "tools/writers/SoundWriter.h"

#include "platform/audio/Ima4.h"
#include "tools/writers/FileOutput.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace Writers {
namespace {

using platform::StreamFormat;

// Emits the highest byte first, as CAF stores its numbers: 0x01020304 becomes 01 02 03 04.
void PutBe32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(uint8_t(v >> s));
}

void PutBe64(std::vector<uint8_t>& out, uint64_t v)
{
    PutBe32(out, uint32_t(v >> 32));
    PutBe32(out, uint32_t(v));
}

// The type must have at least four characters, of which exactly four are written, without a
// terminator. The size counts the body alone, not the 12 bytes of type and size before it.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body)
{
    out.insert(out.end(), type, type + 4);
    PutBe64(out, body.size());
    out.insert(out.end(), body.begin(), body.end());
}

// Splits the value into groups of seven bits, collected from the lowest and written from the
// highest, with the top bit set on all but the last byte. 300 is collected as 2C, 02 and written
// as 82 2C.
void PutVarint(std::vector<uint8_t>& out, uint64_t v)
{
    // Ten groups of seven bits cover a full 64-bit value.
    uint8_t bytes[10];
    int n = 0;
    // The body runs once even for zero, which therefore still takes one byte.
    do {
        bytes[n++] = uint8_t(v & 0x7F);
        v >>= 7;
    } while (v);
    while (n > 1)
        out.push_back(bytes[--n] | 0x80);
    out.push_back(bytes[0]);
}

int16_t ToInt16(float v)
{
    // The upper limit is one step below 1 because 32768 does not fit: 1.0 gives 32767, -1.0 gives
    // -32768 and 0.5 gives 16384.
    return int16_t(std::lrint(std::clamp(v, -1.0f, 32767.0f / 32768.0f) * 32768.0f));
}

} // namespace

std::vector<uint8_t> EncodeCafFile(const SoundFile& sound)
{
    const StreamFormat& f = sound.format;
    std::vector<uint8_t> out{'c', 'a', 'f', 'f', 0, 1, 0, 0};
    std::vector<uint8_t> desc;
    uint64_t rateBits;
    // The rate is stored as the bits of a double; going through an integer lets PutBe64 fix the
    // byte order whatever the host's.
    std::memcpy(&rateBits, &f.sampleRate, 8);
    PutBe64(desc, rateBits);
    PutBe32(desc, f.formatId);
    uint32_t flags = f.formatFlags;
    if (f.formatId == platform::kAudioFormatLinearPCM) {
        // For linear PCM the CAF flags differ from the stream's: bit 0 means float and bit 1 means
        // little-endian, the reverse of the stream's big-endian flag. Little-endian 16-bit
        // integers thus get 2. Other formats keep their flags as they are.
        flags = ((f.formatFlags & platform::kAudioFormatFlagIsFloat) ? 1u : 0u) |
                ((f.formatFlags & platform::kAudioFormatFlagIsBigEndian) ? 0u : 2u);
    }
    PutBe32(desc, flags);
    PutBe32(desc, f.bytesPerPacket);
    PutBe32(desc, f.framesPerPacket);
    PutBe32(desc, f.channelsPerFrame);
    PutBe32(desc, f.bitsPerChannel);
    PutChunk(out, "desc", desc);
    if (!sound.magicCookie.empty())
        PutChunk(out, "kuki", sound.magicCookie);
    // With packets of variable size a reader needs the table to find where each one starts, so it
    // is written even if not asked for.
    if (sound.packetTable || f.bytesPerPacket == 0) {
        std::vector<uint8_t> pakt;
        const uint64_t packets =
            f.bytesPerPacket ? sound.data.size() / f.bytesPerPacket : sound.packetSizes.size();
        PutBe64(pakt, packets);
        PutBe64(pakt, uint64_t(sound.validFrames));
        PutBe32(pakt, uint32_t(sound.primingFrames));
        PutBe32(pakt, uint32_t(sound.remainderFrames));
        if (f.bytesPerPacket == 0) {
            for (uint32_t size : sound.packetSizes) {
                PutVarint(pakt, size);
                if (f.framesPerPacket == 0)
                    PutVarint(pakt, 0);
            }
        }
        PutChunk(out, "pakt", pakt);
    }
    // These four bytes belong to the chunk's body, so 100 bytes of audio give a chunk size of 104.
    std::vector<uint8_t> data{0, 0, 0, 0}; // edit count
    data.insert(data.end(), sound.data.begin(), sound.data.end());
    PutChunk(out, "data", data);
    return out;
}

std::vector<uint8_t> EncodeWavFile(const SoundFile& sound)
{
    const StreamFormat& f = sound.format;
    const bool isFloat = f.formatFlags & platform::kAudioFormatFlagIsFloat;
    // An empty result marks a format this writer refuses. The limit on the data keeps the RIFF
    // size, which also covers the headers and a pad byte, within 32 bits.
    if (f.formatId != platform::kAudioFormatLinearPCM ||
        (f.formatFlags & platform::kAudioFormatFlagIsBigEndian) || f.IsNonInterleaved() ||
        f.bitsPerChannel % 8 || f.channelsPerFrame == 0 || sound.data.size() > 0xFFFFFF00u)
        return {};
    // The four zeros hold the place of the RIFF size, filled in once the total length is known.
    std::vector<uint8_t> out{'R', 'I', 'F', 'F', 0,   0,   0,   0,
                             'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    PutU32(out, 16);
    // The WAV format tag: 3 for float samples, 1 for integer PCM.
    PutU16(out, isFloat ? 3 : 1);
    PutU16(out, f.channelsPerFrame);
    PutU32(out, uint32_t(f.sampleRate));
    PutU32(out, uint32_t(f.sampleRate) * f.bytesPerFrame);
    PutU16(out, f.bytesPerFrame);
    PutU16(out, f.bitsPerChannel);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutU32(out, uint32_t(sound.data.size()));
    out.insert(out.end(), sound.data.begin(), sound.data.end());
    // RIFF chunks are padded to an even length. The pad byte is left out of the data size above
    // but counts in the RIFF size.
    if (sound.data.size() & 1)
        out.push_back(0);
    // Excludes the "RIFF" tag and the size field itself: 3 bytes of data make a file of 44 + 3 + 1
    // = 48 bytes and a size of 40.
    const uint32_t riffSize = uint32_t(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = uint8_t(riffSize >> (8 * i));
    return out;
}

bool WriteCafFile(const std::string& path, const SoundFile& sound)
{
    return WriteWholeFile(path, EncodeCafFile(sound));
}

bool WriteWavFile(const std::string& path, const SoundFile& sound)
{
    std::vector<uint8_t> bytes = EncodeWavFile(sound);
    // An accepted sound has at least its headers, so empty bytes can only mean refusal, and the
    // path is then left untouched.
    return !bytes.empty() && WriteWholeFile(path, bytes);
}

std::vector<uint8_t> EncodePcm(const std::vector<float>& samples, const StreamFormat& f)
{
    const uint32_t bytes = f.bitsPerChannel / 8;
    const bool isFloat = f.formatFlags & platform::kAudioFormatFlagIsFloat;
    const bool big = f.formatFlags & platform::kAudioFormatFlagIsBigEndian;
    std::vector<uint8_t> out;
    out.reserve(samples.size() * bytes);
    for (float s : samples) {
        uint8_t b[8] = {};
        const float v = std::clamp(s, -1.0f, 1.0f);
        if (isFloat && bytes == 4) {
            std::memcpy(b, &v, 4);
        } else if (isFloat) {
            const double d = v;
            std::memcpy(b, &d, 8);
        } else if (bytes == 1) {
            // q lies in -128..127. Unsigned output shifts it by 128, so silence is stored as 128
            // and -1.0 as 0.
            const int q = int(std::lrint(std::clamp(v, -1.0f, 127.0f / 128.0f) * 128.0f));
            b[0] = (f.formatFlags & platform::kAudioFormatFlagIsSignedInteger) ? uint8_t(int8_t(q))
                                                                               : uint8_t(q + 128);
        } else {
            // At 16 bits the scale is 32768, so 1.0 would land one past the largest value and is
            // clamped to 32767. The 64-bit type is needed because the scale for 32 bits, 2^31,
            // exceeds an int32_t.
            const double scale = std::ldexp(1.0, int(bytes * 8 - 1));
            const int64_t q =
                std::clamp<int64_t>(std::llrint(v * scale), int64_t(-scale), int64_t(scale) - 1);
            for (uint32_t i = 0; i < bytes; ++i)
                b[i] = uint8_t(uint64_t(q) >> (8 * i));
        }
        // Multi-byte samples are built lowest byte first, so a big-endian format only needs its
        // used bytes reversed.
        if (big)
            std::reverse(b, b + bytes);
        out.insert(out.end(), b, b + bytes);
    }
    return out;
}

std::vector<uint8_t> EncodeIma4(const std::vector<float>& samples, uint32_t channels)
{
    std::vector<uint8_t> out;
    if (channels == 0)
        return out;
    const size_t frames = samples.size() / channels;
    // Rounds up so that a partial packet is kept: with 64 frames a packet, 65 frames need two.
    const size_t packets =
        (frames + platform::kIMA4FramesPerPacket - 1) / platform::kIMA4FramesPerPacket;
    // Decoder state per channel, carried from one packet to the next so that each block starts
    // near where the previous one ended.
    std::vector<int> predictor(channels, 0), index(channels, 0);
    for (size_t p = 0; p < packets; ++p) {
        for (uint32_t c = 0; c < channels; ++c) {
            // The header carries the top nine bits of the predictor; start this block from that value.
            const int header = (predictor[c] & 0xFF80) | index[c];
            // The cast restores the sign. A predictor of -200 is 0xFF38 in 16 bits; masking leaves
            // 0xFF00, which reads back as -256.
            int pred = int16_t(header & 0xFF80);
            int idx = index[c];
            out.push_back(uint8_t(header >> 8));
            out.push_back(uint8_t(header));
            uint8_t pending = 0;
            for (uint32_t k = 0; k < platform::kIMA4FramesPerPacket; ++k) {
                const size_t frame = p * platform::kIMA4FramesPerPacket + k;
                const int target = frame < frames ? ToInt16(samples[frame * channels + c]) : 0;
                // Pick the code that the decoder's own step lands nearest to the target.
                int best = 0, bestError = INT32_MAX;
                // Each code is tried on copies of the state, so a rejected one leaves no trace.
                for (int code = 0; code < 16; ++code) {
                    int tp = pred, ti = idx;
                    platform::ImaStep(code, tp, ti);
                    const int error = std::abs(tp - target);
                    if (error < bestError) {
                        bestError = error;
                        best = code;
                    }
                }
                // Advances by the decoded result, not by the target, so the encoder follows the
                // decoder and its errors do not build up.
                platform::ImaStep(best, pred, idx);
                // Two codes share a byte, the earlier in the low half: 3 followed by 10 is written
                // as 0xA3.
                if (k % 2 == 0)
                    pending = uint8_t(best);
                else
                    out.push_back(uint8_t(pending | (best << 4)));
            }
            predictor[c] = pred;
            index[c] = idx;
        }
    }
    return out;
}

SoundFile EncodeTrimmedSound(const StreamFormat& format, const std::vector<float>& samples,
                             int32_t primingFrames, int64_t validFrames)
{
    SoundFile sound;
    sound.format = format;
    sound.data = format.formatId == platform::kAudioFormatIMA4
                     ? EncodeIma4(samples, format.channelsPerFrame)
                     : EncodePcm(samples, format);
    const int64_t packets = format.bytesPerPacket ? sound.data.size() / format.bytesPerPacket : 0;
    sound.packetTable = true;
    sound.validFrames = validFrames;
    sound.primingFrames = primingFrames;
    // Whatever the packets hold beyond the priming and valid frames: 1000 mono IMA4 frames fill 16
    // packets, or 1024 frames, so 100 priming and 800 valid frames leave 124. The maximum keeps
    // the count from going negative when more valid frames are claimed than exist.
    sound.remainderFrames = int32_t(
        std::max<int64_t>(0, packets * format.framesPerPacket - primingFrames - validFrames));
    return sound;
}

std::vector<float> SineWave(double frequency, double rate, size_t frames, uint32_t channels,
                            float amplitude)
{
    std::vector<float> out(frames * channels);
    for (size_t i = 0; i < frames; ++i) {
        // The phase is computed from the frame number each time, so rounding errors do not
        // accumulate over a long wave.
        const float v =
            amplitude * float(std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
        for (uint32_t c = 0; c < channels; ++c)
            out[i * channels + c] = v;
    }
    return out;
}

} // namespace Writers
