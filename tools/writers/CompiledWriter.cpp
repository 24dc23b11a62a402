// Compiled definition files for tests and the placeholder bundle. The stored layouts and the
// hash inputs below are this writer's own description of the format.
#include "tools/writers/CompiledWriter.h"

#include "tools/writers/FileOutput.h"

#include <zlib.h>

#include <cstring>

namespace Writers {

namespace {

// Builds compiled reanimation, particle and trail definitions as bytes in memory, then packs them
// into a file. A payload opens with its schema hash, followed by fixed-size record images that
// hold plain values and array counts, and then by the data of varying length: tracks, texts and
// image ids. The hash functions describe the same sizes, offsets and order that the payload
// functions write, so a change to one side needs the same change on the other. CompiledFileBytes
// adds the header and the compression.
constexpr uint32_t kMagic = 0xDEADFED4;
// Stored for a transform value that a frame leaves unset.
constexpr float kMissing = -10000.0f;

// These numbers are fed into the schema hashes, so renumbering an entry changes every hash that
// uses it.
enum Kind : uint32_t {
    kInt = 1,
    kFloat = 2,
    kString = 3,
    kEnum = 4,
    kArray = 6,
    kTrack = 7,
    kFlags = 8,
    kImage = 9,
    kFont = 10,
};

// CRC-32 continued from 1 over u32 values and symbol names, as the reader hashes a schema.
class HashInput {
public:
    // The bytes are taken low end first by shifting, so the hash is the same whatever the
    // machine's byte order: 16 goes in as 10 00 00 00 in hex.
    void U32(uint32_t value)
    {
        const uint8_t b[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                              uint8_t(value >> 24)};
        mCrc = crc32(mCrc, b, 4);
    }
    // Takes a list of any length. Where it describes a record, the size comes first and then kind
    // and offset in turn: {16, kArray, 0} is a 16-byte record with an array at offset 0.
    void Pairs(std::initializer_list<uint32_t> values)
    {
        for (uint32_t v : values)
            U32(v);
    }
    // The name goes in without its terminating zero, followed by the value as four bytes.
    void Symbol(const char* name, uint32_t value)
    {
        mCrc = crc32(mCrc, reinterpret_cast<const Bytef*>(name), uInt(std::strlen(name)));
        U32(value);
    }
    uint32_t mCrc = 1;
};

// Pokes little-endian values into a stored record image.
struct Image {
    // The image starts as zeros, so any slot that is not put stays zero in the file.
    explicit Image(size_t size)
        : mBytes(size, 0)
    {
    }
    // Writes four bytes, so offset + 4 must not pass the image's size. Put(4, 300) stores 2C 01 00
    // 00 in hex at offsets 4 to 7.
    void Put(size_t offset, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            mBytes[offset + i] = uint8_t(value >> (8 * i));
    }
    void PutFloat(size_t offset, float value)
    {
        // Copies the bit pattern without converting the value: 1.0f becomes 0x3F800000.
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        Put(offset, bits);
    }
    std::vector<uint8_t> mBytes;
};

void Append(CompiledPayload& out, const Image& image)
{
    out.mBytes.insert(out.mBytes.end(), image.mBytes.begin(), image.mBytes.end());
}

// Writes the node count and then five values for each node. An empty track is still written, as a
// count of 0, which keeps the data behind it in its place.
void PutTrack(CompiledPayload& out, const CompiledTrack& track)
{
    out.U32(uint32_t(track.size()));
    for (const CompiledTrackNode& node : track) {
        out.F32(node.mTime);
        out.F32(node.mLow);
        out.F32(node.mHigh);
        out.S32(node.mCurve);
        out.S32(node.mDistribution);
    }
}

// The emitter record: schema order, kind and offset in its 356-byte image.
struct EmitterSlot {
    const char* mName;
    Kind mKind;
    uint32_t mOffset;
};
// The order here sets both the hash and the order of the data after the records, and it does not
// follow the offsets: ImageRow at 8 stands before ImageCol at 4, and EmitterPath at 140 before
// EmitterSkewX at 124. Sorting the table would change the format.
const EmitterSlot kEmitterSlots[] = {
    {"Image", kImage, 0},
    {"ImageRow", kInt, 8},
    {"ImageCol", kInt, 4},
    {"ImageFrames", kInt, 12},
    {"Animated", kInt, 16},
    {"ParticleFlags", kFlags, 20},
    {"EmitterType", kEnum, 24},
    {"Name", kString, 28},
    {"SystemDuration", kTrack, 36},
    {"OnDuration", kString, 32},
    {"CrossFadeDuration", kTrack, 44},
    {"SpawnRate", kTrack, 52},
    {"SpawnMinActive", kTrack, 60},
    {"SpawnMaxActive", kTrack, 68},
    {"SpawnMaxLaunched", kTrack, 76},
    {"EmitterRadius", kTrack, 84},
    {"EmitterOffsetX", kTrack, 92},
    {"EmitterOffsetY", kTrack, 100},
    {"EmitterBoxX", kTrack, 108},
    {"EmitterBoxY", kTrack, 116},
    {"EmitterPath", kTrack, 140},
    {"EmitterSkewX", kTrack, 124},
    {"EmitterSkewY", kTrack, 132},
    {"ParticleDuration", kTrack, 148},
    {"SystemRed", kTrack, 172},
    {"SystemGreen", kTrack, 180},
    {"SystemBlue", kTrack, 188},
    {"SystemAlpha", kTrack, 196},
    {"SystemBrightness", kTrack, 204},
    {"LaunchSpeed", kTrack, 156},
    {"LaunchAngle", kTrack, 164},
    {"Field", kArray, 212},
    {"SystemField", kArray, 220},
    {"ParticleRed", kTrack, 228},
    {"ParticleGreen", kTrack, 236},
    {"ParticleBlue", kTrack, 244},
    {"ParticleAlpha", kTrack, 252},
    {"ParticleBrightness", kTrack, 260},
    {"ParticleSpinAngle", kTrack, 268},
    {"ParticleSpinSpeed", kTrack, 276},
    {"ParticleScale", kTrack, 284},
    {"ParticleStretch", kTrack, 292},
    {"CollisionReflect", kTrack, 300},
    {"CollisionSpin", kTrack, 308},
    {"ClipTop", kTrack, 316},
    {"ClipBottom", kTrack, 324},
    {"ClipLeft", kTrack, 332},
    {"ClipRight", kTrack, 340},
    {"AnimationRate", kTrack, 348},
};
// The last slot, AnimationRate, is a track at 348, and a track takes 8 bytes: 348 + 8 = 356.
constexpr uint32_t kEmitterSize = 356;
// A type at 0 and two 8-byte tracks at 4 and 12, which end at 20.
constexpr uint32_t kFieldSize = 20;

// Hashed in the order listed, which is not the order of the values: ParticleLoops with 4 comes
// before SystemLoops with 3.
const std::pair<const char*, uint32_t> kParticleFlagSymbols[] = {
    {"RandomLaunchSpin", 0}, {"AlignLaunchSpin", 1}, {"AlignToPixel", 2},
    {"ParticleLoops", 4},    {"SystemLoops", 3},     {"ParticlesDontFollow", 5},
    {"RandomStartTime", 6},  {"DieIfOverloaded", 7}, {"Additive", 8},
    {"FullScreen", 9},       {"SoftwareOnly", 10},   {"HardwareOnly", 11},
};
const std::pair<const char*, uint32_t> kEmitterTypeSymbols[] = {
    {"Circle", 0}, {"Box", 1}, {"BoxPath", 2}, {"CirclePath", 3}, {"CircleEvenSpacing", 4},
};
const std::pair<const char*, uint32_t> kFieldTypeSymbols[] = {
    {"Friction", 1}, {"Acceleration", 2}, {"Attractor", 3},      {"MaxVelocity", 4},
    {"Velocity", 5}, {"Position", 6},     {"SystemPosition", 7}, {"GroundConstraint", 8},
    {"Shake", 9},    {"Circle", 10},      {"Away", 11},
};

template<size_t N>
void HashSymbols(HashInput& hash, const std::pair<const char*, uint32_t> (&symbols)[N])
{
    for (const auto& [name, value] : symbols)
        hash.Symbol(name, value);
}

// Returns the first track of that name, or null when the emitter does not set it.
const CompiledTrack* FindTrack(const CompiledEmitter& emitter, const char* name)
{
    for (const auto& [trackName, track] : emitter.mTracks)
        if (trackName == name)
            return &track;
    return nullptr;
}

// ParticlePayload looks tracks up by the names in the slot table, so a misspelt one would be
// dropped silently without this check. The slot must also be of track kind: "OnDuration" is in the
// table, but as a string, and is refused here.
bool KnownTrackNames(const CompiledEmitter& emitter)
{
    for (const auto& entry : emitter.mTracks) {
        bool known = false;
        for (const EmitterSlot& slot : kEmitterSlots)
            known = known || (slot.mKind == kTrack && entry.first == slot.mName);
        if (!known)
            return false;
    }
    return true;
}

// Writes the element size, then every record, then the tracks in the same field order. Two fields
// give 4 + 2 * 20 = 44 bytes, followed by the X and Y tracks of the first and those of the second.
// An empty list still writes the size.
void PutFields(CompiledPayload& out, const std::vector<CompiledParticleField>& fields)
{
    out.U32(kFieldSize);
    for (const CompiledParticleField& field : fields) {
        Image image(kFieldSize);
        image.Put(0, uint32_t(field.mType));
        // A track's count sits in the second half of its 8-byte slot: 4 + 4 = 8 for X and 12 + 4 =
        // 16 for Y.
        image.Put(8, uint32_t(field.mX.size()));
        image.Put(16, uint32_t(field.mY.size()));
        Append(out, image);
    }
    for (const CompiledParticleField& field : fields) {
        PutTrack(out, field.mX);
        PutTrack(out, field.mY);
    }
}

} // namespace

void CompiledPayload::U32(uint32_t value) { PutU32(mBytes, value); }

void CompiledPayload::F32(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    U32(bits);
}

// A length in bytes and then the characters, with no terminator: "ab" is 02 00 00 00 61 62 in hex.
void CompiledPayload::Text(const std::string& text)
{
    U32(uint32_t(text.size()));
    mBytes.insert(mBytes.end(), text.begin(), text.end());
}

CompiledTrack ConstantTrack(float low, float high) { return {{0.0f, low, high, 0, 1}}; }

CompiledTrack ConstantTrack(float value) { return ConstantTrack(value, value); }

// Differs from ConstantTrack only in the curve of its single node, 1 instead of 0.
CompiledTrack SetTrack(float low, float high) { return {{0.0f, low, high, 1, 1}}; }

CompiledTrack SetTrack(float value) { return SetTrack(value, value); }

// Two nodes at times 0 and 1, each with equal low and high. The given curve sits on the first
// node; the second has curve 0.
CompiledTrack RampTrack(float from, float to, int32_t curve)
{
    return {{0.0f, from, from, curve, 1}, {1.0f, to, to, 0, 1}};
}

std::vector<uint8_t> CompiledFileBytes(const std::vector<uint8_t>& payload)
{
    // compressBound gives the largest size the packed data can have. compress2 then replaces
    // packedSize with the real length, so only that many bytes are copied into the file.
    uLongf packedSize = compressBound(uLong(payload.size()));
    std::vector<uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, payload.data(), uLong(payload.size()), 9);
    std::vector<uint8_t> file;
    PutU32(file, kMagic);
    // The size before compression, not the length of the packed data that follows.
    PutU32(file, uint32_t(payload.size()));
    file.insert(file.end(), packed.begin(), packed.begin() + long(packedSize));
    return file;
}

bool WriteCompiledFile(const std::string& path, const std::vector<uint8_t>& payload)
{
    return WriteWholeFile(path, CompiledFileBytes(payload));
}

// Nested schemas are hashed at the point where their array appears, so the outer record resumes
// after the inner ones.
uint32_t ReanimSchemaHash()
{
    HashInput hash;
    hash.Pairs({16, kArray, 0});
    hash.Pairs({16, kString, 4, kArray, 8});
    // Eight floats at 0 to 28, then image, font and text at 32, 36 and 40: the 44-byte frame image
    // of ReanimPayload.
    hash.Pairs({44, kFloat, 0,  kFloat, 4,  kFloat, 8,  kFloat, 12, kFloat,  16, kFloat,
                20, kFloat, 24, kFloat, 28, kImage, 32, kFont,  36, kString, 40});
    // Back in the outer 16-byte record: the frame rate at offset 8, behind the track array.
    hash.Pairs({kFloat, 8});
    return hash.mCrc;
}

// The definition comes first, then one 16-byte record for each track, and after those the name,
// frames and texts of each track in turn. Image ids and texts follow all frame images of their
// track, not each single frame.
std::vector<uint8_t> ReanimPayload(const CompiledReanim& reanim)
{
    CompiledPayload out;
    out.U32(ReanimSchemaHash());
    Image definition(16);
    // The array slot starts at 0 and keeps its count at + 4. The track records below do the same
    // with their frames: 8 + 4 = 12.
    definition.Put(4, uint32_t(reanim.mTracks.size()));
    definition.PutFloat(8, reanim.mFps);
    Append(out, definition);
    out.U32(16);
    for (const CompiledReanimTrack& track : reanim.mTracks) {
        Image image(16);
        image.Put(12, uint32_t(track.mFrames.size()));
        Append(out, image);
    }
    for (const CompiledReanimTrack& track : reanim.mTracks) {
        out.Text(track.mName);
        out.U32(44);
        for (const CompiledTransform& t : track.mFrames) {
            Image image(44);
            // The order must match the float offsets in the schema hash: index 2, mSkewX, lands at
            // offset 8.
            const std::optional<float>* values[] = {&t.mX,      &t.mY,      &t.mSkewX, &t.mSkewY,
                                                    &t.mScaleX, &t.mScaleY, &t.mFrame, &t.mAlpha};
            for (size_t i = 0; i < 8; ++i)
                image.PutFloat(i * 4, values[i]->value_or(kMissing));
            Append(out, image);
        }
        for (const CompiledTransform& t : track.mFrames) {
            out.S32(t.mImageId);
            out.Text(t.mFont);
            out.Text(t.mText);
        }
    }
    return out.mBytes;
}

uint32_t ParticleSchemaHash()
{
    HashInput hash;
    hash.Pairs({8, kArray, 0});
    hash.U32(kEmitterSize);
    // Only "Field", the first array slot, hashes the element schema; "SystemField" then adds just
    // its kind and offset. Hashing the schema twice would give another value.
    bool fieldSchemaSeen = false;
    for (const EmitterSlot& slot : kEmitterSlots) {
        hash.Pairs({slot.mKind, slot.mOffset});
        if (slot.mKind == kFlags)
            HashSymbols(hash, kParticleFlagSymbols);
        else if (slot.mKind == kEnum)
            HashSymbols(hash, kEmitterTypeSymbols);
        else if (slot.mKind == kArray && !fieldSchemaSeen) {
            fieldSchemaSeen = true; // both field arrays share one element schema
            hash.Pairs({kFieldSize, kEnum, 0});
            HashSymbols(hash, kFieldTypeSymbols);
            hash.Pairs({kTrack, 4, kTrack, 12});
        }
    }
    return hash.mCrc;
}

// Returns false on an unknown track name and leaves *payload as it was, since the result is moved
// there only at the end.
bool ParticlePayload(const CompiledParticle& particle, std::vector<uint8_t>* payload)
{
    CompiledPayload out;
    out.U32(ParticleSchemaHash());
    Image definition(8);
    definition.Put(4, uint32_t(particle.mEmitters.size()));
    Append(out, definition);
    out.U32(kEmitterSize);
    for (const CompiledEmitter& e : particle.mEmitters) {
        if (!KnownTrackNames(e))
            return false;
        Image image(kEmitterSize);
        image.Put(4, uint32_t(e.mImageCol));
        image.Put(8, uint32_t(e.mImageRow));
        image.Put(12, uint32_t(e.mImageFrames));
        image.Put(16, uint32_t(e.mAnimated));
        image.Put(20, e.mFlags);
        image.Put(24, uint32_t(e.mEmitterType));
        // The array slots at 212 and 220 hold their counts in the second half, at 216 and 224.
        // Track counts are not put into this image; PutTrack writes them with the nodes.
        image.Put(212 + 4, uint32_t(e.mFields.size()));
        image.Put(220 + 4, uint32_t(e.mSystemFields.size()));
        Append(out, image);
    }
    for (const CompiledEmitter& e : particle.mEmitters) {
        // The second pass writes the data that does not fit the fixed image. Int, enum and flag
        // slots have no branch here because their values are already in it.
        for (const EmitterSlot& slot : kEmitterSlots) {
            // A std::string makes the comparisons below test the characters and not the pointers.
            const std::string name = slot.mName;
            if (slot.mKind == kImage)
                out.S32(e.mImageId);
            else if (slot.mKind == kString)
                out.Text(name == "Name" ? e.mName : e.mOnDuration);
            else if (slot.mKind == kArray)
                PutFields(out, name == "Field" ? e.mFields : e.mSystemFields);
            else if (slot.mKind == kTrack) {
                const CompiledTrack* track = FindTrack(e, slot.mName);
                // A track the emitter does not set is written as an empty one, because every track
                // slot needs its entry in the sequence.
                PutTrack(out, track ? *track : CompiledTrack());
            }
        }
    }
    *payload = std::move(out.mBytes);
    return true;
}

// The record's highest slot is the track at 48, which ends at 56. The flag's symbol is hashed
// right after the flags slot, ahead of the tracks.
uint32_t TrailSchemaHash()
{
    HashInput hash;
    hash.Pairs({56, kImage, 0, kInt, 4, kFloat, 8, kFlags, 12});
    hash.Symbol("Loops", 0);
    hash.Pairs({kTrack, 24, kTrack, 32, kTrack, 40, kTrack, 48, kTrack, 16});
    return hash.mCrc;
}

std::vector<uint8_t> TrailPayload(const CompiledTrail& trail)
{
    CompiledPayload out;
    out.U32(TrailSchemaHash());
    Image image(56);
    image.Put(4, uint32_t(trail.mMaxPoints));
    image.PutFloat(8, trail.mMinPointDistance);
    image.Put(12, trail.mFlags);
    Append(out, image);
    out.S32(trail.mImageId);
    // Same order as in TrailSchemaHash: mDuration goes last although its slot, 16, is the lowest
    // track offset.
    for (const CompiledTrack* track :
         {&trail.mWidthOverLength, &trail.mWidthOverTime, &trail.mAlphaOverLength,
          &trail.mAlphaOverTime, &trail.mDuration})
        PutTrack(out, *track);
    return out.mBytes;
}

} // namespace Writers
