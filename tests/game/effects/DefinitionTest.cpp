// The compiled-definition reader: schema hashes against hand-written hash input, round trips
// of written files, and hostile files (truncations, flips, bad counts) that must fail cleanly
// and leave the record as constructed.
#include "game/effects/Definition.h"

#include "framework/app/KovaAppBase.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/TrailDefinition.h"
#include "game/effects/ZelParticleDefinition.h"
#include "tests/game/effects/DefinitionFixture.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using Writers::CompiledPayload;

// The words go in as little-endian bytes whatever the host's byte order, and the running sum
// starts at 1, not at zlib's usual 0. Feeding four bytes at a time gives the same sum as one call
// over the joined bytes, so this equals the crc32 call over a whole buffer in the trail test.
uint32_t CrcOfWords(std::initializer_list<uint32_t> words)
{
    uint32_t crc = 1;
    for (uint32_t w : words) {
        const uint8_t b[4] = {uint8_t(w), uint8_t(w >> 8), uint8_t(w >> 16), uint8_t(w >> 24)};
        crc = uint32_t(crc32(crc, b, 4));
    }
    return crc;
}

TEST(DefinitionHashTest, AnimationSchemaHashesItsThirtyThreeWords)
{
    // A map contributes its record size, then a type and an offset per field. An array's element
    // map is spelled out in place right after the array's own pair: 16 opens the animation, "6, 0"
    // is its array, and the next 16 opens the track map. The closing "2, 8" is back at the outer
    // level, so moving a field at any depth changes the hash.
    const uint32_t want = CrcOfWords({16, 6,  0, 16, 3, 4,  6, 8,  44, 2,  0,  2,  4, 2,  8, 2, 12,
                                      2,  16, 2, 20, 2, 24, 2, 28, 9,  32, 10, 36, 3, 40, 2, 8});
    EXPECT_EQ(DefinitionCalcHash(&gReanimatorDefMap), want);
    EXPECT_EQ(Writers::ReanimSchemaHash(), want);
}

TEST(DefinitionHashTest, TrailSchemaHashesItsEightyFiveBytes)
{
    // The nine leading words are the record size of 56 followed by four type and offset pairs. The
    // fourth pair is the flags field, whose symbol text and value come before the remaining
    // fields.
    std::vector<uint8_t> input;
    for (uint32_t w : {56u, 9u, 0u, 1u, 4u, 2u, 8u, 8u, 12u})
        Writers::PutU32(input, w);
    // The symbol's letters enter without a terminating zero or a length.
    input.insert(input.end(), {'L', 'o', 'o', 'p', 's'});
    for (uint32_t w : {0u, 7u, 24u, 7u, 32u, 7u, 40u, 7u, 48u, 7u, 16u})
        Writers::PutU32(input, w);
    // Nine words make 36 bytes, the five letters 5 and the eleven words after them 44, in all 85.
    // Checking this first tells a slip in the hand-written input from a real hash mismatch.
    ASSERT_EQ(input.size(), 85u);
    const uint32_t want = uint32_t(crc32(1, input.data(), uInt(input.size())));
    EXPECT_EQ(DefinitionCalcHash(&gTrailDefMap), want);
    EXPECT_EQ(Writers::TrailSchemaHash(), want);
}

TEST(DefinitionHashTest, ParticleSchemaAgreesWithTheWritersOwnDescription)
{
    EXPECT_EQ(DefinitionCalcHash(&gParticleDefMap), Writers::ParticleSchemaHash());
    // The particle and emitter schemas must hash apart, since the hash at the head of a payload is
    // what ties it to its schema.
    EXPECT_NE(DefinitionCalcHash(&gParticleDefMap), DefinitionCalcHash(&gEmitterDefMap));
}

TEST(DefinitionHashTest, SymbolNamesAndOrderEnterTheHashFieldNamesDoNot)
{
    // Both lists hold the same name and value pairs and differ in order alone. The -1 entry with a
    // null name closes a symbol list, as the field with an empty name closes a field list.
    const DefSymbol ab[] = {{0, "A"}, {1, "B"}, {-1, nullptr}};
    const DefSymbol ba[] = {{1, "B"}, {0, "A"}, {-1, nullptr}};
    const DefField withAb[] = {{"F", 0, DT_FLAGS, ab, 0}, {"", 0, DT_INVALID, nullptr, 0}};
    const DefField withBa[] = {{"F", 0, DT_FLAGS, ba, 0}, {"", 0, DT_INVALID, nullptr, 0}};
    const DefField renamed[] = {{"G", 0, DT_FLAGS, ab, 0}, {"", 0, DT_INVALID, nullptr, 0}};
    const DefMap a{withAb, 4, nullptr, 4}, b{withBa, 4, nullptr, 4}, c{renamed, 4, nullptr, 4};
    EXPECT_NE(DefinitionCalcHash(&a), DefinitionCalcHash(&b));
    // Renaming a field keeps existing compiled files readable, while renaming or reordering
    // symbols makes their stored hash stale.
    EXPECT_EQ(DefinitionCalcHash(&a), DefinitionCalcHash(&c));
}

TEST(DefinitionHashTest, SetBitAndPaths)
{
    // Bit 3 gives 8. Indexes 32 and -1 lie outside the 32-bit word and must leave it alone, where
    // a plain shift by them would be undefined in C++.
    uint32_t flags = 0;
    SetBit(flags, 3, true);
    SetBit(flags, 32, true);
    SetBit(flags, -1, true);
    EXPECT_EQ(flags, 8u);
    SetBit(flags, 3, false);
    EXPECT_EQ(flags, 0u);
    // The path does not exist, so a true answer here says nothing about whether a file can be
    // opened.
    EXPECT_TRUE(DefinitionIsCompiled("no/such/file.xml"));
}

// A trail payload whose parts a test can spoil one at a time.
struct TrailParts {
    uint32_t mHash = Writers::TrailSchemaHash();
    int32_t mImageId = -1;
    // Stated counts and written nodes are separate so that they can disagree. Both follow schema
    // order, not record order: index 0 is the width over length and index 4 the trail duration,
    // although the duration has the lowest offset of the five. The two vectors must be of equal
    // length, because Payload() indexes both with one counter.
    std::vector<uint32_t> mTrackCounts = {0, 0, 0, 0, 0}; // as stated
    std::vector<uint32_t> mTrackNodes = {0, 0, 0, 0, 0};  // as written
    size_t mSurplus = 0;

    // Lays out the hash, the flat 56-byte record, then what the record refers to: the image id and
    // the five tracks, each a count followed by nodes of 20 bytes. Without nodes that is 4 + 56 +
    // 4 + 5 * 4 = 84 bytes.
    std::vector<uint8_t> Payload() const
    {
        CompiledPayload out;
        out.U32(mHash);
        // The image's place in the flat record stays zero; its id follows the record.
        out.Zeros(4);
        out.U32(7);    // MaxPoints
        out.F32(2.5f); // MinPointDistance
        out.U32(1);    // TrailFlags: loops
        // Sixteen bytes of the record are written by now. The other 40 are the five tracks at 8
        // bytes each, left zero because the counts the reader goes by come after the record.
        out.Zeros(56 - 16);
        out.S32(mImageId);
        for (size_t t = 0; t < mTrackCounts.size(); ++t) {
            out.U32(mTrackCounts[t]);
            for (uint32_t i = 0; i < mTrackNodes[t]; ++i) {
                out.F32(float(i));
                out.F32(3.0f);
                out.F32(3.0f);
                out.U32(1);
                out.U32(1);
            }
        }
        // These bytes follow everything the schema asks for, so a reader that consumed the payload
        // correctly still has them left over.
        out.Zeros(mSurplus);
        return out.mBytes;
    }
};

class DefinitionReadTest : public DefinitionFixture {
protected:
    // Loads and checks that a failure leaves the constructed defaults.
    bool LoadTrail(const std::vector<uint8_t>& fileBytes, TrailDefinition& def)
    {
        // The constructor resets the track pointers, so a definition loaded earlier has to go
        // through DefinitionFreeMap before it is passed in again, or its nodes are lost.
        TrailDefinitionConstructor(&def);
        WriteDefinitionFile("particles/t.trail", fileBytes);
        const bool ok = DefinitionLoadXML("particles/t.trail", &gTrailDefMap, &def);
        if (!ok) {
            // The good payload holds 7, 2.5 and 1 in these fields, so a record left half read
            // would differ from the defaults here. The checks are EXPECT because gtest's ASSERT
            // macros need a function returning void.
            EXPECT_EQ(def.mMaxPoints, 2);
            EXPECT_EQ(def.mMinPointDistance, 1.0f);
            EXPECT_EQ(def.mTrailFlags, 0u);
            for (const FloatParameterTrack* t :
                 {&def.mTrailDuration, &def.mWidthOverLength, &def.mWidthOverTime,
                  &def.mAlphaOverLength, &def.mAlphaOverTime})
                EXPECT_TRUE(t->mNodes == nullptr && t->mCountNodes == 0);
        }
        return ok;
    }
    bool LoadTrailPayload(const TrailParts& parts, TrailDefinition& def)
    {
        return LoadTrail(Writers::CompiledFileBytes(parts.Payload()), def);
    }
};

TEST_F(DefinitionReadTest, TrailRoundTripAndFailuresOfItsParts)
{
    TrailDefinition def;
    TrailParts good;
    // Empty tracks sit between filled ones, so a reader that slipped by one track would put the
    // counts in the wrong members.
    good.mTrackCounts = good.mTrackNodes = {2, 0, 1, 0, 3};
    ASSERT_TRUE(LoadTrailPayload(good, def));
    EXPECT_EQ(def.mMaxPoints, 7);
    EXPECT_EQ(def.mMinPointDistance, 2.5f);
    EXPECT_EQ(def.mTrailFlags, 1u);
    EXPECT_EQ(def.mImage, nullptr);
    EXPECT_EQ(def.mWidthOverLength.mCountNodes, 2);
    EXPECT_EQ(def.mWidthOverLength.mNodes[1].mTime, 1.0f);
    EXPECT_EQ(def.mWidthOverTime.mNodes, nullptr);
    EXPECT_EQ(def.mTrailDuration.mCountNodes, 3);
    DefinitionFreeMap(&gTrailDefMap, &def);
    // Freeing also clears the pointer, so the same record can be loaded into again.
    EXPECT_EQ(def.mTrailDuration.mNodes, nullptr);

    struct Case {
        const char* what;
        TrailParts parts;
    };
    // Each case starts as a copy of the payload that has just loaded and spoils one thing, so a
    // refusal can only come from that change.
    std::vector<Case> cases(5, {"", good});
    cases[0].what = "hash one bit off";
    cases[0].parts.mHash ^= 1;
    cases[1].what = "one surplus byte";
    cases[1].parts.mSurplus = 1;
    cases[2].what = "track count past the end";
    // At 20 bytes a node this count asks for about 43 GB, and the product does not fit in 32 bits.
    // The count has to be held against the bytes that remain before anything is allocated or read.
    cases[2].parts.mTrackCounts[4] = 0x7FFFFFFF;
    cases[3].what = "negative track count with its nodes left over";
    // As a signed count this is -2, while the track's two nodes are still in the payload.
    cases[3].parts.mTrackCounts[0] = 0xFFFFFFFEu;
    cases[4].what = "track count one too many";
    // The last track is used because nothing follows it: the fourth node runs 20 bytes past the
    // end instead of borrowing bytes from a later track.
    cases[4].parts.mTrackCounts[4] = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(LoadTrailPayload(c.parts, def));
    }
}

TEST_F(DefinitionReadTest, EveryTruncationAndEveryByteFlipFails)
{
    TrailParts parts;
    // One node in each track makes the cuts below fall inside counts and nodes alike.
    parts.mTrackCounts = parts.mTrackNodes = {1, 1, 1, 1, 1};
    const std::vector<uint8_t> payload = parts.Payload();
    const std::vector<uint8_t> file = Writers::CompiledFileBytes(payload);
    TrailDefinition def;
    ASSERT_TRUE(LoadTrail(file, def));
    DefinitionFreeMap(&gTrailDefMap, &def);
    // The range begins with an empty file and stops one byte short of the full one, which loaded
    // above.
    for (size_t n = 0; n < file.size(); ++n) {
        SCOPED_TRACE("file cut to " + std::to_string(n));
        EXPECT_FALSE(LoadTrail(std::vector<uint8_t>(file.begin(), file.begin() + long(n)), def));
    }
    for (size_t i = 0; i < file.size(); ++i) {
        SCOPED_TRACE("byte flipped at " + std::to_string(i));
        std::vector<uint8_t> bad = file;
        // All eight bits of one byte are inverted. Damage to the first eight bytes hits the
        // header; damage further on has to be caught by inflate, at the latest by the check sum
        // that ends a zlib stream.
        bad[i] ^= 0xFF;
        EXPECT_FALSE(LoadTrail(bad, def));
    }
    // A well-formed stream of a payload cut short anywhere fails in the reader itself.
    for (size_t n = 0; n < payload.size(); ++n) {
        // Here the stated size and the check sum agree with the shortened payload, so neither can
        // catch the cut. At n = 0 even the schema hash is absent.
        SCOPED_TRACE("payload cut to " + std::to_string(n));
        EXPECT_FALSE(LoadTrail(Writers::CompiledFileBytes(std::vector<uint8_t>(
                                   payload.begin(), payload.begin() + long(n))),
                               def));
    }
}

TEST_F(DefinitionReadTest, NestedPayloadsCutAnywhereFailWithTheLoadersLine)
{
    // Two tracks with different frame counts, names of different length and one text put cuts
    // inside nested arrays and strings as well as flat records.
    Writers::CompiledReanim reanim;
    reanim.mTracks.push_back({"a", std::vector<Writers::CompiledTransform>(2)});
    reanim.mTracks.push_back({"bb", std::vector<Writers::CompiledTransform>(1)});
    reanim.mTracks[0].mFrames[0].mText = "text";
    reanim.mTracks[0].mFrames[1].mX = 3;
    const std::vector<uint8_t> reanimPayload = Writers::ReanimPayload(reanim);
    ReanimationParams table[] = {{0, "reanim/cut.reanim", 0}};
    // The table is registered once, and each pass below overwrites the file and asks for entry 0
    // again. This works because a failed load leaves the entry unloaded, so the next request reads
    // the file anew. The table is local, and the definitions are freed before it goes out of
    // scope.
    ReanimatorLoadDefinitions(table, 1);
    const std::string reanimLine =
        "ZelErrorMessageBox:( \"Failed to load reanim 'reanim/cut.reanim'\",\"Error\" )\n";
    for (size_t n = 0; n < reanimPayload.size(); ++n) {
        SCOPED_TRACE("animation payload cut to " + std::to_string(n));
        WritePayload("reanim/cut.reanim",
                     std::vector<uint8_t>(reanimPayload.begin(), reanimPayload.begin() + long(n)));
        // Capturing has to start before the load and end in the same pass, as gtest allows one
        // capture of stdout at a time. The whole output is compared, so a second message or a
        // stray line would fail too.
        testing::internal::CaptureStdout();
        ReanimatorEnsureDefinitionLoaded(0, false);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), reanimLine);
        EXPECT_EQ(gReanimatorDefArray[0].mTracks, nullptr);
        // 12 is the constructor's frame rate, so the record was put back and not merely emptied.
        EXPECT_EQ(gReanimatorDefArray[0].mFPS, 12.0f);
    }
    ReanimatorFreeDefinitions();

    Writers::CompiledParticle particle;
    particle.mEmitters.resize(2);
    particle.mEmitters[0].mName = "First";
    // The emitters differ on purpose: the first has a name and a particle field, the second a
    // system field with an empty x track and a named track. Cuts thus reach both field arrays and
    // tracks with and without nodes.
    particle.mEmitters[0].mFields = {{1, Writers::ConstantTrack(1), Writers::RampTrack(0, 1)}};
    particle.mEmitters[1].mSystemFields = {{5, {}, Writers::ConstantTrack(2)}};
    particle.mEmitters[1].mTracks = {{"LaunchSpeed", Writers::RampTrack(3, 4)}};
    std::vector<uint8_t> particlePayload;
    ASSERT_TRUE(Writers::ParticlePayload(particle, &particlePayload));
    const std::string particleLine =
        "ZelErrorMessageBox:( \"Failed to load particle 'particles/cut.xml'\",\"Error\" )\n";
    for (size_t n = 0; n < particlePayload.size(); ++n) {
        SCOPED_TRACE("particle payload cut to " + std::to_string(n));
        WritePayload("particles/cut.xml", std::vector<uint8_t>(particlePayload.begin(),
                                                               particlePayload.begin() + long(n)));
        // A fresh zeroed definition for each cut keeps one failed load from hiding what the next
        // one leaves behind.
        ZelParticleDefinition def{};
        testing::internal::CaptureStdout();
        EXPECT_FALSE(ZelParticleLoadADef(&def, "particles/cut.xml"));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), particleLine);
        EXPECT_EQ(def.mEmitterDefs, nullptr);
        EXPECT_EQ(def.mEmitterDefCount, 0);
    }
}

TEST_F(DefinitionReadTest, HeaderChecksAndTheInflateRatioCap)
{
    // The odd starting value shows that a refusal writes 0 to the size instead of leaving it
    // alone.
    size_t size = 99;
    // Seven bytes are one short of the header, which is a four-byte mark and a four-byte payload
    // size.
    const uint8_t shortFile[] = {0xD4, 0xFE, 0xAD, 0xDE, 4, 0, 0};
    EXPECT_EQ(DefinitionUncompressCompiledBuffer(shortFile, sizeof shortFile, &size), nullptr);
    EXPECT_EQ(size, 0u);
    std::vector<uint8_t> file = Writers::CompiledFileBytes(TrailParts().Payload());
    // One bit off in the mark is enough for a refusal, although the stream behind it is intact.
    file[0] ^= 1;
    EXPECT_EQ(DefinitionUncompressCompiledBuffer(file.data(), file.size(), &size), nullptr);
    // A stated size no stream of this length can reach is refused before allocating.
    file = Writers::CompiledFileBytes(TrailParts().Payload());
    // Little-endian, these bytes state 0x7FFFFFFF, about 2 GB, for a payload that is really 84
    // bytes. Deflate cannot expand beyond roughly 1032 to 1, so a file this short could never fill
    // it.
    file[4] = file[5] = file[6] = 0xFF;
    file[7] = 0x7F;
    EXPECT_EQ(DefinitionUncompressCompiledBuffer(file.data(), file.size(), &size), nullptr);
    TrailDefinition def;
    EXPECT_FALSE(LoadTrail(file, def));
    // A missing file is reported by the same false result as a damaged one.
    EXPECT_FALSE(DefinitionLoadXML("particles/missing.trail", &gTrailDefMap, &def));
}

// Two records of one schema alike in every field the schema gives.
void ExpectSameRecords(const DefMap* map, const void* a, const void* b)
{
    // The walk follows the schema and ends at the field with an empty name. Bytes that no field
    // describes, such as padding, are not compared.
    for (const DefField* field = map->mMapFields; field->mFieldName[0] != '\0'; ++field) {
        SCOPED_TRACE(field->mFieldName);
        const char* x = static_cast<const char*>(a) + field->mNativeOffset;
        const char* y = static_cast<const char*>(b) + field->mNativeOffset;
        switch (field->mFieldType) {
        case DT_STRING:
            // The two records come from separate loads, so the texts are compared and not their
            // addresses.
            EXPECT_STREQ(*reinterpret_cast<const char* const*>(x),
                         *reinterpret_cast<const char* const*>(y));
            break;
        case DT_ARRAY: {
            const auto& one = *reinterpret_cast<const DefinitionArrayDef*>(x);
            const auto& two = *reinterpret_cast<const DefinitionArrayDef*>(y);
            // The assertion leaves this call before the loop could run past the shorter array. It
            // does not stop the caller, which goes on with its next field.
            ASSERT_EQ(one.mArrayCount, two.mArrayCount);
            const DefMap* element = static_cast<const DefMap*>(field->mExtraData);
            // Elements are stepped by their size in memory, and the recursion compares arrays
            // within arrays by the same rules.
            for (int32_t i = 0; i < one.mArrayCount; ++i)
                ExpectSameRecords(
                    element,
                    static_cast<const char*>(one.mArrayData) + size_t(i) * element->mNativeSize,
                    static_cast<const char*>(two.mArrayData) + size_t(i) * element->mNativeSize);
            break;
        }
        case DT_TRACK_FLOAT: {
            const auto& one = *reinterpret_cast<const FloatParameterTrack*>(x);
            const auto& two = *reinterpret_cast<const FloatParameterTrack*>(y);
            ASSERT_EQ(one.mCountNodes, two.mCountNodes);
            // An empty track has a null node pointer, which must not be handed to memcmp.
            if (one.mCountNodes > 0) {
                EXPECT_EQ(std::memcmp(one.mNodes, two.mNodes,
                                      size_t(one.mCountNodes) * sizeof(FloatParameterTrackNode)),
                          0);
            }
            break;
        }
        case DT_IMAGE:
        case DT_FONT:
            // Images and fonts are compared by address: both loads must have come to the same
            // resource, or both to none.
            EXPECT_EQ(*reinterpret_cast<const void* const*>(x),
                      *reinterpret_cast<const void* const*>(y));
            break;
        default:
            // Remaining types are compared as four raw bytes. A schema type wider than that needs
            // a case of its own, or its tail would go unchecked.
            EXPECT_EQ(std::memcmp(x, y, 4), 0);
            break;
        }
    }
}

// An animation whose payload inflates through many windows: key frames whose images and texts
// fall across every boundary, and one text longer than a window.
std::vector<uint8_t> LongReanimPayload()
{
    Writers::CompiledReanim reanim;
    for (size_t t = 0; t < 3; ++t) {
        // Three tracks of 1500 frames at 44 bytes each give 198000 bytes before any text, well
        // beyond the minimum the test asserts.
        std::vector<Writers::CompiledTransform> frames(1500);
        for (size_t i = 0; i < frames.size(); ++i) {
            frames[i].mX = float(i * (t + 1));
            // Each track has texts on different frames: track 0 on frames 0, 7, 14 and track 1 on
            // 1, 8, 15. Their lengths run from 1 to 13, so the data shifts against the window
            // boundaries. Frame 8 of track 1 gets nine times the letter i.
            if (i % 7 == t)
                frames[i].mText = std::string(1 + i % 13, char('a' + i % 26));
        }
        reanim.mTracks.push_back({"track" + std::to_string(t), frames});
    }
    // Frame 700 of track 1 has no text from the loop, since 700 % 7 is 0. Its 40000 letters are
    // more than twice 16384, so the string cannot be taken from a single window of that size.
    reanim.mTracks[1].mFrames[700].mText = std::string(40000, 'w');
    return Writers::ReanimPayload(reanim);
}

// A particle effect long enough that both its sizing walk and its reading walk span windows.
std::vector<uint8_t> LongParticlePayload()
{
    Writers::CompiledParticle particle;
    particle.mEmitters.resize(120);
    for (size_t i = 0; i < particle.mEmitters.size(); ++i) {
        Writers::CompiledEmitter& emitter = particle.mEmitters[i];
        emitter.mName = "Emitter" + std::to_string(i);
        // The values depend on the emitter's index, so data read into the wrong emitter shows up
        // in the comparison.
        emitter.mTracks = {{"LaunchSpeed", Writers::RampTrack(float(i), 4)},
                           {"SpawnRate", Writers::ConstantTrack(float(i % 5))}};
        emitter.mFields = {{1, Writers::ConstantTrack(1), Writers::RampTrack(0, float(i))}};
    }
    std::vector<uint8_t> payload;
    EXPECT_TRUE(Writers::ParticlePayload(particle, &payload));
    return payload;
}

// The stated payload size of a compiled file, spoiled.
std::vector<uint8_t> WithStatedSize(std::vector<uint8_t> file, uint32_t size)
{
    // The size sits little-endian in bytes 4 to 7, behind the mark; the stream and its check sum
    // stay as they were.
    for (int i = 0; i < 4; ++i)
        file[4 + i] = uint8_t(size >> (8 * i));
    return file;
}

TEST_F(DefinitionReadTest, LongPayloadsReadAsTheyInflateAsTheyDoWhole)
{
    struct Kind {
        const char* path;
        const DefMap* map;
        std::vector<uint8_t> payload;
        size_t recordSize;
    };
    const Kind kinds[] = {
        {"reanim/long.reanim", &gReanimatorDefMap, LongReanimPayload(),
         sizeof(ReanimatorDefinition)},
        {"particles/long.xml", &gParticleDefMap, LongParticlePayload(),
         sizeof(ZelParticleDefinition)},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.path);
        // Guards the test itself: with a payload that fits in a few windows, the streamed path
        // would hardly be exercised.
        ASSERT_GT(kind.payload.size(), 4 * 16384u);
        // Taken before any load, this count must be reached again after each free and each failed
        // load, which is how leaked blocks are noticed.
        const size_t blocks = DefinitionLiveBlockCount();
        // Plain bytes stand in for the records so that one loop serves both types. The map's
        // constructor function must run on them before anything is read.
        std::vector<char> whole(kind.recordSize), streamed(kind.recordSize);
        kind.map->mConstructorFunc(whole.data());
        kind.map->mConstructorFunc(streamed.data());
        // This read takes the payload straight from memory, with no file or inflating involved,
        // and serves as the reference for the streamed load.
        ASSERT_TRUE(DefinitionReadPayload(kind.payload.data(), kind.payload.size(), kind.map,
                                          whole.data()));
        const std::vector<uint8_t> file = Writers::CompiledFileBytes(kind.payload);
        WriteDefinitionFile(kind.path, file);
        ASSERT_TRUE(DefinitionLoadXML(kind.path, kind.map, streamed.data()));
        ExpectSameRecords(kind.map, whole.data(), streamed.data());
        DefinitionFreeMap(kind.map, whole.data());
        DefinitionFreeMap(kind.map, streamed.data());
        EXPECT_EQ(DefinitionLiveBlockCount(), blocks);

        std::vector<uint8_t> surplus = kind.payload;
        surplus.push_back(0);
        const uint32_t size = uint32_t(kind.payload.size());
        // The damage shows late in a long stream, when much of the record may already be built.
        // The stated size is off in both directions, because a stream that ends early and one that
        // has more to give are separate failures.
        const std::pair<const char*, std::vector<uint8_t>> bad[] = {
            {"stream cut a third in", {file.begin(), file.begin() + long(file.size() / 3)}},
            {"stream cut in its check sum", {file.begin(), file.end() - 2}},
            {"stated size one past the stream", WithStatedSize(file, size + 1)},
            {"stated size one short of the stream", WithStatedSize(file, size - 1)},
            {"stated size far past the stream", WithStatedSize(file, size * 4)},
            {"one surplus byte in the payload", Writers::CompiledFileBytes(surplus)},
        };
        for (const auto& [what, bytes] : bad) {
            SCOPED_TRACE(what);
            WriteDefinitionFile(kind.path, bytes);
            ASSERT_FALSE(DefinitionLoadXML(kind.path, kind.map, streamed.data()));
            // The streamed record was freed before these loads and not constructed again. Matching
            // a newly constructed one shows that the failing load itself restores the defaults.
            std::vector<char> constructed(kind.recordSize);
            kind.map->mConstructorFunc(constructed.data());
            ExpectSameRecords(kind.map, constructed.data(), streamed.data());
            // Whatever arrays and strings the failed read had allocated must have been released.
            EXPECT_EQ(DefinitionLiveBlockCount(), blocks);
        }
    }
}

// The hook takes plain function pointers, which carry no state, so the counts live in globals and
// the test resets them before use.
int gHookReads = 0;
int gHookUndos = 0;
void CountRead(void*, void*) { ++gHookReads; }
void CountUndo(void*) { ++gHookUndos; }

TEST_F(DefinitionReadTest, AReadHookServesReadsOfItsOwnKindOnly)
{
    // The first map names the kind of definition the hook serves, the second the element whose
    // reads it is told about.
    const DefinitionReadHook hook{&gReanimatorDefMap, &gReanimatorTrackDefMap, CountRead,
                                  CountUndo};
    const ScopedDefinitionReadHook scope(hook);
    gHookReads = gHookUndos = 0;
    TrailDefinition trail;
    TrailParts broken;
    broken.mSurplus = 1;
    // The trail load fails while the hook is installed, yet its undo must not run, because the
    // trail map is not the hook's.
    EXPECT_FALSE(LoadTrailPayload(broken, trail));
    EXPECT_EQ(gHookUndos, 0);

    Writers::CompiledReanim reanim;
    reanim.mTracks.push_back({"a", std::vector<Writers::CompiledTransform>(2)});
    reanim.mTracks.push_back({"b", std::vector<Writers::CompiledTransform>(1)});
    std::vector<uint8_t> payload = Writers::ReanimPayload(reanim);
    WritePayload("reanim/k.reanim", payload);
    ReanimatorDefinition def;
    ReanimatorDefinitionConstructor(&def);
    ASSERT_TRUE(DefinitionLoadXML("reanim/k.reanim", &gReanimatorDefMap, &def));
    DefinitionFreeMap(&gReanimatorDefMap, &def);
    // One call for each of the two tracks. Freeing the definition does not count as an undo, as
    // the final count of 1 shows.
    EXPECT_EQ(gHookReads, 2);
    payload.push_back(0);
    WritePayload("reanim/k.reanim", payload);
    EXPECT_FALSE(DefinitionLoadXML("reanim/k.reanim", &gReanimatorDefMap, &def));
    // The surplus byte is noticed after both tracks were read, so the count goes from 2 to 4. The
    // undo then runs once for the failed load, not once per track.
    EXPECT_EQ(gHookReads, 4);
    EXPECT_EQ(gHookUndos, 1);
}

// Makes a distinct address for each id that is compared but must never be dereferenced. It is
// non-null for out-of-range ids too, such as 2450 or -7, so a null image in the test means the
// loader refused the id without using this lookup.
Kova::Image* FakeImage(int id)
{
    return reinterpret_cast<Kova::Image*>(uintptr_t(0x1000 + id * 16));
}
Kova::Font* FakeFont(const std::string& name)
{
    return name == "Brianne" ? reinterpret_cast<Kova::Font*>(uintptr_t(0x2000)) : nullptr;
}

// Installs fake image and font lookups while it lives.
struct FakeResources {
    // The previous lookups are kept and put back by the destructor, so the fakes do not reach
    // later tests even when an assertion leaves the test early.
    FakeResources()
        : mImage(gDefinitionGetImageById)
        , mFont(gDefinitionLoadFont)
    {
        gDefinitionGetImageById = FakeImage;
        gDefinitionLoadFont = FakeFont;
    }
    ~FakeResources()
    {
        gDefinitionGetImageById = mImage;
        gDefinitionLoadFont = mFont;
    }
    Kova::Image* (*mImage)(int);
    Kova::Font* (*mFont)(const std::string&);
};

TEST_F(DefinitionReadTest, ImageIdsAndFonts)
{
    // Without an application there is no resource manager to ask: a named font fails.
    Writers::CompiledReanim named;
    named.mTracks.push_back({"t", {Writers::CompiledTransform()}});
    named.mTracks[0].mFrames[0].mFont = "Brianne";
    WritePayload("reanim/n.reanim", Writers::ReanimPayload(named));
    ReanimatorDefinition noApp;
    ReanimatorDefinitionConstructor(&noApp);
    // States the precondition: with an application present, the load below would test something
    // else.
    ASSERT_EQ(Kova::gKovaAppBase, nullptr);
    EXPECT_FALSE(DefinitionLoadXML("reanim/n.reanim", &gReanimatorDefMap, &noApp));

    // Installed only now, since the fake font lookup knows this name and would spoil the check
    // above.
    FakeResources fake;
    TrailDefinition def;
    TrailParts parts;
    // Ids 0 to 2449 are looked up. Ids outside that range give a null image but the load still
    // succeeds, unlike an unknown font name.
    for (const auto& [id, want] : std::vector<std::pair<int, Kova::Image*>>{{-1, nullptr},
                                                                            {0, FakeImage(0)},
                                                                            {2449, FakeImage(2449)},
                                                                            {2450, nullptr},
                                                                            {-7, nullptr}}) {
        parts.mImageId = id;
        ASSERT_TRUE(LoadTrailPayload(parts, def)) << id;
        EXPECT_EQ(def.mImage, want) << id;
        DefinitionFreeMap(&gTrailDefMap, &def);
    }

    // One key frame with a font name: a known font loads, an unknown one fails the whole load.
    auto reanimWithFont = [](const std::string& font) {
        Writers::CompiledReanim reanim;
        reanim.mTracks.push_back({"head", {Writers::CompiledTransform()}});
        reanim.mTracks[0].mFrames[0].mFont = font;
        reanim.mTracks[0].mFrames[0].mText = "hi";
        return Writers::ReanimPayload(reanim);
    };
    ReanimatorDefinition reanim;
    ReanimatorDefinitionConstructor(&reanim);
    WritePayload("reanim/f.reanim", reanimWithFont("Brianne"));
    ASSERT_TRUE(DefinitionLoadXML("reanim/f.reanim", &gReanimatorDefMap, &reanim));
    EXPECT_EQ(reanim.mTracks[0].mTransforms[0].mFont, FakeFont("Brianne"));
    EXPECT_STREQ(reanim.mTracks[0].mTransforms[0].mText, "hi");
    DefinitionFreeMap(&gReanimatorDefMap, &reanim);
    WritePayload("reanim/f.reanim", reanimWithFont("Nobody"));
    EXPECT_FALSE(DefinitionLoadXML("reanim/f.reanim", &gReanimatorDefMap, &reanim));
    // One unknown name in a single key frame discards the whole animation, including the track's
    // name and text, and the defaults come back.
    EXPECT_EQ(reanim.mTracks, nullptr);
    EXPECT_EQ(reanim.mTrackCount, 0);
    EXPECT_EQ(reanim.mFPS, 12.0f);
}

// An animation payload with one track of one key frame, built by hand so that its counts and
// sizes can be spoiled.
std::vector<uint8_t> HandReanim(int32_t trackCount, uint32_t trackSize, int32_t frameCount,
                                uint32_t frameSize, uint32_t nameLength)
{
    // The order is the hash, the 16-byte animation record, the track size and record, the track's
    // name, then the frame size, the frame record and its trailing parts. An element size stands
    // before each array's records, and a record's strings and arrays follow it in schema order.
    CompiledPayload out;
    out.U32(Writers::ReanimSchemaHash());
    out.Zeros(4);
    out.S32(trackCount);
    out.F32(24.0f);
    out.Zeros(4);
    out.U32(trackSize);
    out.Zeros(12);
    out.S32(frameCount);
    // The stated length is independent of the two letters written next, so only 2 describes the
    // payload truthfully.
    out.U32(nameLength);
    out.mBytes.insert(out.mBytes.end(), {'a', 'b'});
    out.U32(frameSize);
    // Eight floats and the 12 zero bytes after them make up the 44 bytes of a key frame.
    for (int i = 0; i < 8; ++i)
        out.F32(-10000.0f);
    out.Zeros(12);
    // The frame's trailing parts: no image, then zero lengths for the font name and the text.
    out.S32(-1);
    out.U32(0);
    out.U32(0);
    return out.mBytes;
}

TEST_F(DefinitionReadTest, ArrayCountsAndElementSizesAreChecked)
{
    ReanimatorDefinition def;
    ReanimatorDefinitionConstructor(&def);
    // The unspoiled arguments must load first; otherwise the refusals below could come from a
    // mistake in the hand-built bytes.
    WritePayload("reanim/h.reanim", HandReanim(1, 16, 1, 44, 2));
    ASSERT_TRUE(DefinitionLoadXML("reanim/h.reanim", &gReanimatorDefMap, &def));
    EXPECT_EQ(def.mFPS, 24.0f);
    EXPECT_STREQ(def.mTracks[0].mStoredName, "ab");
    EXPECT_EQ(def.mReanimAtlas, nullptr);
    DefinitionFreeMap(&gReanimatorDefMap, &def);

    // Each row changes one argument of the good call. The count 0x40000000 is chosen with care:
    // times 16 it is 2^34, which wraps to 0 in 32 bits and would pass a size check done in that
    // width. The name length 0xFFFFFFFF would likewise wrap when added to a 32-bit position.
    struct Case {
        const char* what;
        int32_t tracks;
        uint32_t trackSize;
        int32_t frames;
        uint32_t frameSize;
        uint32_t nameLength;
    } cases[] = {
        {"negative track count", -1, 16, 1, 44, 2},
        {"track count past the end", 0x40000000, 16, 1, 44, 2},
        {"wrong track size", 1, 20, 1, 44, 2},
        {"wrong key-frame size", 1, 16, 1, 40, 2},
        {"negative key-frame count", 1, 16, -3, 44, 2},
        {"name longer than the payload", 1, 16, 1, 44, 0xFFFFFFFF},
        {"two tracks stated, one stored", 2, 16, 1, 44, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WritePayload("reanim/h.reanim",
                     HandReanim(c.tracks, c.trackSize, c.frames, c.frameSize, c.nameLength));
        // The same record is reused for all rows, which relies on each failed load leaving nothing
        // allocated in it.
        EXPECT_FALSE(DefinitionLoadXML("reanim/h.reanim", &gReanimatorDefMap, &def));
        EXPECT_EQ(def.mTracks, nullptr);
        EXPECT_EQ(def.mFPS, 12.0f);
    }
}

TEST_F(DefinitionReadTest, EmptyArraysStillCarryTheirElementSizeAndEmptyTextsAreShared)
{
    Writers::CompiledParticle particle;
    particle.mEmitters.resize(1);
    std::vector<uint8_t> payload;
    ASSERT_TRUE(Writers::ParticlePayload(particle, &payload));
    WritePayload("particles/e.xml", payload);
    ZelParticleDefinition def{};
    ASSERT_TRUE(DefinitionLoadXML("particles/e.xml", &gParticleDefMap, &def));
    ASSERT_EQ(def.mEmitterDefCount, 1);
    EXPECT_EQ(def.mEmitterDefs[0].mParticleFields, nullptr);
    // The address is compared, not the text: an empty name points at the shared string and has no
    // block of its own to free.
    EXPECT_EQ(def.mEmitterDefs[0].mName, gDefinitionEmptyString);
    EXPECT_EQ(def.mEmitterDefs[0].mImageFrames, 1);
    DefinitionFreeMap(&gParticleDefMap, &def);
    EXPECT_EQ(def.mEmitterDefs, nullptr);

    // The field array's element size is 20 even with no fields; 24 is refused.
    const uint32_t fieldSize = 20;
    uint8_t needle[4];
    std::memcpy(needle, &fieldSize, 4);
    // The search skips the 4-byte hash, the 8-byte particle record, the 4-byte emitter size and
    // the 356-byte emitter record, 372 bytes in all. A 20 that happens to lie in those records is
    // therefore not mistaken for an element size.
    auto found = std::search(payload.begin() + 4 + 8 + 4 + 356, payload.end(), needle, needle + 4);
    ASSERT_NE(found, payload.end());
    *found = 24;
    WritePayload("particles/e.xml", payload);
    EXPECT_FALSE(DefinitionLoadXML("particles/e.xml", &gParticleDefMap, &def));
    EXPECT_EQ(def.mEmitterDefs, nullptr);
}

} // namespace
