// Writes compiled definition files: u32 magic 0xDEADFED4, u32 payload size, then a zlib stream
// of the payload (schema hash, the record's 32-bit image, its out-of-line data). The three
// record kinds (animation, particle effect, trail) are described here in plain structures, with
// the stored layout and hash input of each written out independently of the game's reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Writers {

// Little-endian payload building blocks.
class CompiledPayload {
public:
    std::vector<uint8_t> mBytes;

    void U32(uint32_t value);
    void S32(int32_t value) { U32(uint32_t(value)); }
    void F32(float value);
    void Zeros(size_t n) { mBytes.insert(mBytes.end(), n, 0); }
    // u32 length, then the bytes without a terminator.
    void Text(const std::string& text);
};

struct CompiledTrackNode {
    float mTime = 0;
    float mLow = 0;
    float mHigh = 0;
    int32_t mCurve = 0;
    int32_t mDistribution = 1;
};
using CompiledTrack = std::vector<CompiledTrackNode>;

// A track of one node, low..high, spread linearly. Its node has the form of a loader's
// default, so the runtime counts it as not set: a duration or launch limit written so is
// ignored.
CompiledTrack ConstantTrack(float low, float high);
CompiledTrack ConstantTrack(float value);
// The same values as a track the runtime counts as set.
CompiledTrack SetTrack(float low, float high);
CompiledTrack SetTrack(float value);
// From one value at time 0 to another at time 1, along the curve (1 = linear).
CompiledTrack RampTrack(float from, float to, int32_t curve = 1);

// The whole file around a payload.
std::vector<uint8_t> CompiledFileBytes(const std::vector<uint8_t>& payload);
bool WriteCompiledFile(const std::string& path, const std::vector<uint8_t>& payload);

// Animation: unset values are stored as -10000 (missing), which the reader fills in.
struct CompiledTransform {
    std::optional<float> mX, mY, mSkewX, mSkewY, mScaleX, mScaleY, mFrame, mAlpha;
    int32_t mImageId = -1;
    std::string mFont;
    std::string mText;
};
struct CompiledReanimTrack {
    std::string mName;
    std::vector<CompiledTransform> mFrames;
};
struct CompiledReanim {
    float mFps = 12.0f;
    std::vector<CompiledReanimTrack> mTracks;
};
uint32_t ReanimSchemaHash();
std::vector<uint8_t> ReanimPayload(const CompiledReanim& reanim);

// Particle effect: emitter tracks by schema name ("SpawnRate", "ParticleAlpha", ...).
struct CompiledParticleField {
    int32_t mType = 0;
    CompiledTrack mX, mY;
};
struct CompiledEmitter {
    int32_t mImageId = -1;
    int32_t mImageCol = 0, mImageRow = 0, mImageFrames = 1, mAnimated = 0;
    uint32_t mFlags = 0;
    int32_t mEmitterType = 1;
    std::string mName, mOnDuration;
    std::vector<std::pair<std::string, CompiledTrack>> mTracks;
    std::vector<CompiledParticleField> mFields, mSystemFields;
};
struct CompiledParticle {
    std::vector<CompiledEmitter> mEmitters;
};
uint32_t ParticleSchemaHash();
// False when an emitter names a track the schema does not have.
bool ParticlePayload(const CompiledParticle& particle, std::vector<uint8_t>* payload);

struct CompiledTrail {
    int32_t mImageId = -1;
    int32_t mMaxPoints = 2;
    float mMinPointDistance = 1.0f;
    uint32_t mFlags = 0; // bit 0: loops
    CompiledTrack mDuration, mWidthOverLength, mWidthOverTime, mAlphaOverLength, mAlphaOverTime;
};
uint32_t TrailSchemaHash();
std::vector<uint8_t> TrailPayload(const CompiledTrail& trail);

} // namespace Writers
