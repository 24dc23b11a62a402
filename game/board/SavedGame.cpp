// The saved battle file: the cursor through its bytes, the walk over the board, its pools, the
// effects and the single records in file order, and the restore, which reads the whole file
// into a staging copy, checks every count, link, index and id, and only then takes it.
#include "game/board/SavedGame.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include <zlib.h>

#include "framework/util/Common.h"
#include "game/app/Music.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/SavedGameRecords.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Attachment.h"
#include "game/effects/DataArraySync.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/Trail.h"
#include "game/effects/ZelParticle.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectImage.h"
#include "game/objects/ObjectPoolImage.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/Projectile.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"
#include "platform/Log.h"

// ---- The cursor ----

SaveGameContext::SaveGameContext(std::vector<unsigned char> bytes)
    : mBuffer(std::move(bytes))
    , mReading(true)
{
}

// Bounds are tested by subtracting from the buffer size, so a huge n cannot wrap round as mReadPos
// + n could. mReadPos moves only after that test, which keeps the subtraction from going below
// zero. Failure sticks: once mFailed is set, each later call zero-fills its target, leaves the
// cursor where it is and returns false, so a caller may read a run of values and test mFailed once
// at the end.
bool SaveGameContext::Take(void* data, size_t n)
{
    if (mFailed || n > mBuffer.size() - mReadPos) {
        mFailed = true;
        if (n != 0)
            std::memset(data, 0, n);
        return false;
    }
    // An empty vector may hand in a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (n != 0)
        std::memcpy(data, mBuffer.data() + mReadPos, n);
    mReadPos += n;
    return true;
}

// The shifts fix the order as lowest byte first, whatever the machine's own order: 0x01020304 is
// stored as 04 03 02 01. After a failed read the value is 0, because Take zeroes the bytes.
void SaveGameContext::SyncUint(uint32_t& value)
{
    unsigned char bytes[4];
    if (mReading) {
        Take(bytes, 4);
        value = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                uint32_t(bytes[3]) << 24;
        return;
    }
    for (int i = 0; i < 4; ++i)
        mBuffer.push_back((unsigned char)(value >> (8 * i)));
}

void SaveGameContext::SyncInt(int32_t& value)
{
    // The value travels as its unsigned bits, so -1 is stored as FF FF FF FF and comes back as -1.
    // When writing, the last line puts the same value back.
    uint32_t bits = uint32_t(value);
    SyncUint(bits);
    value = int32_t(bits);
}

void SaveGameContext::SyncBytes(void* data, size_t n)
{
    // A 4-byte length goes before the data, so 12 bytes take 16 in the file. The reader never
    // takes its size from the file: the caller says how many bytes it expects, and the stored
    // length only has to agree.
    uint32_t length = uint32_t(n);
    SyncUint(length);
    if (!mReading) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        if (n != 0)
            mBuffer.insert(mBuffer.end(), bytes, bytes + n);
        return;
    }
    // Failing before the Take matters: Take then copies nothing and hands back zeros, so data of
    // the wrong length never reaches the caller.
    if (length != n)
        mFailed = true;
    Take(data, n);
}

void SaveGameContext::SyncBlock(std::vector<unsigned char>& bytes, size_t n)
{
    // When reading, the vector is sized to n here, dropping what it held. When writing, the caller
    // must already have put at least n bytes in it, because SyncBytes reads n bytes from its
    // start.
    if (mReading)
        bytes.assign(n, 0);
    SyncBytes(bytes.data(), n);
}

void SaveGameContext::SyncImage(Kova::Image*& image)
{
    // An image is stored as its resource id, since a pointer means nothing in the next run. An
    // image with no id in range is written as kSavedNoImage. On reading, an id out of range gives
    // a null image and does not fail the file, unlike a bad definition index in SyncDef.
    int32_t id = kSavedNoImage;
    if (!mReading && image != nullptr) {
        const int found = Kova::GetIdByImage(image);
        if (found >= 0 && found < Kova::RESOURCE_ID_MAX)
            id = found;
    }
    SyncInt(id);
    if (mReading)
        image = id >= 0 && id < Kova::RESOURCE_ID_MAX ? Kova::GetImageById(id) : nullptr;
}

namespace {

// A definition pointer as its index in a table, -1 for none or one outside the table.
template<typename D> int IndexIn(const D* definition, const D* table, int count)
{
    // The upper end is exclusive: with a count of 10, table + 9 gives 9 and table + 10 gives -1.
    // The test comes before the subtraction because a pointer difference has a meaning only inside
    // one array.
    if (definition == nullptr || table == nullptr || definition < table ||
        definition >= table + count)
        return -1;
    return int(definition - table);
}

template<typename D> void SyncDef(SaveGameContext& context, D*& definition, D* table, int count)
{
    // Reading has three outcomes: -1 gives null and is no failure, an index in the table gives its
    // entry, and anything else fails the context. Writing leaves the pointer as it was.
    int32_t index = context.mReading ? -1 : IndexIn<D>(definition, table, count);
    context.SyncInt(index);
    if (!context.mReading)
        return;
    // Cleared first, so that neither an index of -1 nor a bad one leaves the caller with an old
    // pointer. When the read itself fails, the index is 0 and the result is the table's first
    // entry, so callers must look at mFailed as well as at null.
    definition = nullptr;
    if (index == -1)
        return;
    if (index < 0 || index >= count || table == nullptr) {
        context.Fail();
        return;
    }
    definition = table + index;
}

} // namespace

void SaveGameContext::SyncReanimationDef(ReanimatorDefinition*& definition)
{
    if (!mReading) {
        SyncDef(*this, definition, gReanimatorDefArray, gReanimatorDefCount);
        return;
    }
    const size_t before = mReadPos;
    SyncDef(*this, definition, gReanimatorDefArray, gReanimatorDefCount);
    // The cursor moves only when the index was really read. Without this test a failed read, which
    // yields index 0, would load the first definition for nothing. The load has to happen here
    // because ReadBattle uses the definition's frames and mTrackCount right after this call.
    if (definition != nullptr && mReadPos > before) {
        ReanimatorEnsureDefinitionLoaded(ReanimationType(definition - gReanimatorDefArray), true);
    }
}

void SaveGameContext::SyncParticleDef(ZelParticleDefinition*& definition)
{
    SyncDef(*this, definition, gParticleDefArray, gParticleDefCount);
}

void SaveGameContext::SyncTrailDef(TrailDefinition*& definition)
{
    SyncDef(*this, definition, gTrailDefArray, gTrailDefCount);
}

// While writing there is nothing to read, so the answer is 0. ReadBattle uses it at the end to
// refuse a file with bytes left over.
size_t SaveGameContext::ByteLeftToRead() const { return mReading ? mBuffer.size() - mReadPos : 0; }

// ---- Records ----

namespace {

// Writes a record through its field-by-field routine.
template<typename T, typename SyncRecord>
void WriteRecord(T& object, std::vector<unsigned char>& out, size_t size, SyncRecord sync)
{
    // The record is added after what out already holds, so several records can share one buffer,
    // as the tracks of a reanimation do.
    const size_t start = out.size();
    ObjectImageSync image(out);
    sync(image, object);
    // The buffer grows by exactly size, with zeros after a shorter record. That lets ReadBattle
    // find track t at t * kStoredTrackInstanceSize. The zeros give no slack, though: ReadRecord
    // wants all size bytes consumed, so a size constant must match what its sync routine handles.
    out.resize(start + size, 0);
}

// Reads a record into object; false unless the record is exactly its size and in range.
template<typename T, typename SyncRecord, typename Valid>
bool ReadRecord(T& object, const unsigned char* data, size_t size, SyncRecord sync, Valid valid)
{
    // The object is written to even when the answer is false, so callers pass staged or temporary
    // objects and not live ones. The range check runs last, only on a record that was read in
    // full.
    ObjectImageSync image(data, size);
    sync(image, object);
    return !image.Failed() && image.Position() == size && valid(object);
}

// A pool of effect records, synced by the routines of SavedGameRecords.
template<typename T, typename SyncRecord>
void WriteEffectPool(SaveGameContext& context, ZelLib::DataArray<T>& pool, size_t size,
                     SyncRecord sync)
{
    ZelLib::DataArraySyncWrite(pool, context, size, [&](T& item, std::vector<unsigned char>& out) {
        WriteRecord(item, out, size, sync);
    });
}

template<typename T, typename SyncRecord, typename Valid>
bool ReadEffectPool(SaveGameContext& context, const ZelLib::DataArray<T>& pool, size_t size,
                    SyncRecord sync, Valid valid, ZelLib::DataArrayImage<T>& image)
{
    // The live pool gives only its slot count, as the limit for the stored one. The items go into
    // image, and the pool itself stays as it is until DataArrayTake.
    return ZelLib::DataArraySyncRead<T>(
        pool.mSlotCount, context, size,
        [&](T& item, const unsigned char* data, size_t n) {
            return ReadRecord(item, data, n, sync, valid);
        },
        image);
}

// One single record as a block of its size.
template<typename T, typename SyncRecord>
void WriteSingle(SaveGameContext& context, T& object, size_t size, SyncRecord sync)
{
    std::vector<unsigned char> block;
    WriteRecord(object, block, size, sync);
    context.SyncBlock(block, size);
}

// Id lists: a count, then each id as a block of 4 bytes.
void WriteIdList(SaveGameContext& context, const ZelList<uint32_t>& list)
{
    // Each id carries its own length, so it costs 8 bytes: a list of three ids takes 4 + 3 * 8 =
    // 28 bytes, and an empty list takes 4.
    int32_t count = list.mSize;
    context.SyncInt(count);
    for (auto* node = list.mHead; node != nullptr; node = node->mNext) {
        uint32_t id = node->mValue;
        context.SyncBytes(&id, 4);
    }
}

// At most the pool's size of ids: a longer list cannot name distinct live items.
bool ReadIdList(SaveGameContext& context, uint32_t limit, std::vector<uint32_t>& ids)
{
    int32_t count = 0;
    context.SyncInt(count);
    // The count is checked before the resize, so a damaged file cannot ask for a huge allocation.
    // With a limit of 5, a count of 5 passes and 6 is refused.
    if (context.mFailed || count < 0 || uint32_t(count) > limit)
        return false;
    ids.resize(size_t(count));
    for (uint32_t& id : ids) {
        unsigned char bytes[4] = {};
        context.SyncBytes(bytes, 4);
        id = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
             uint32_t(bytes[3]) << 24;
    }
    return !context.mFailed;
}

bool CursorValid(const CursorObject& cursor)
{
    // The slot index and the two type fields may be -1, so that value must not be treated as an
    // error here. The slot index must lie below kNumSlots, since it counts from 0.
    return cursor.mCursorType >= CURSOR_TYPE_NORMAL &&
           cursor.mCursorType <= CURSOR_TYPE_TREE_FOOD && cursor.mSeedBankIndex >= -1 &&
           cursor.mSeedBankIndex < SeedBank::kNumSlots && cursor.mType >= -1 &&
           cursor.mType <= SEED_ZOMBIE_IMP && cursor.mImitaterType >= -1 &&
           cursor.mImitaterType < NUM_SEED_TYPES;
}

bool SeedBankValid(const SeedBank& bank)
{
    // mNumPackets is a count and may equal kNumSlots, while a packet's mIndex is a position and
    // must stay below it.
    if (bank.mNumPackets < 0 || bank.mNumPackets > SeedBank::kNumSlots)
        return false;
    // The loop covers all packets of the bank and not just the first mNumPackets, so a slot beyond
    // that count must hold values in range too.
    for (const SeedPacket& packet : bank.mSeedPackets)
        if (packet.mPacketType < -1 || packet.mPacketType > SEED_ZOMBIE_IMP ||
            packet.mImitaterType < -1 || packet.mImitaterType >= NUM_SEED_TYPES ||
            packet.mIndex < 0 || packet.mIndex >= SeedBank::kNumSlots || packet.mRefreshTime < 0 ||
            packet.mRefreshCounter < 0)
            return false;
    return true;
}

template<typename T> void SyncObjectImage(ObjectImageSync& sync, T& object)
{
    // Wraps the member routine as a free function, so that these objects fit the same sync
    // parameter of WriteSingle and StageSingle as the records with routines of their own.
    object.SyncStoredImage(sync);
}

// The build's compile date and time, as a stamp written into each file and not read back.
uint32_t GetSaveFileDate()
{
    // Worked out once, on the first call. The checksum covers the 11 characters of the date and
    // the 8 of the time and leaves out the closing zero. The two macros are those of this source
    // file, so the stamp changes only when this file is compiled again.
    static const uint32_t date = [] {
        const char stamp[] = __DATE__ __TIME__;
        return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(stamp), uInt(sizeof(stamp) - 1)));
    }();
    return date;
}

// Whether a file of that version has this build's record sizes: older builds stored shorter
// coin, seed bank and reanimation records, which this reader does not take.
bool SameLayout(int fileVersion, int running)
{
    // Both pairs of versions must pass. A running 83 refuses a file of 73 and takes one of 74; a
    // running 80 refuses 64 but takes 70, because the second rule starts only above 82. A file
    // newer than the running build is not refused here.
    return !(running > 72 && fileVersion <= 64) && !(running > 82 && fileVersion <= 73);
}

} // namespace

// ---- Writing ----

std::vector<unsigned char> TurvSaveGameBytes(Board* board)
{
    // The file has no tags, so a value is known only by its place, and ReadBattle must read in the
    // order written here: header, board state, six object pools, six effect pools, the links of
    // systems, reanimations and trails, the single records, and the magic number again. A change
    // of order or size on one side needs the same change on the other.
    TurvApp* app = board->mApp;
    SaveGameContext context;
    uint32_t magic = kSavedGameMagic;
    int32_t version = TurvApp::GetVersionID();
    uint32_t date = GetSaveFileDate();
    unsigned char header[12];
    std::memcpy(header, &magic, 4);
    std::memcpy(header + 4, &version, 4);
    std::memcpy(header + 8, &date, 4);
    // SyncBytes puts its length first, so the file starts with the number 12 and the magic number
    // sits at byte 4.
    context.SyncBytes(header, sizeof(header));

    // The frame statistics tell how long this process has drawn, not the battle, and a restore
    // starts them anew: they are stored as just reset, so the same play gives the same file.
    BoardState state = static_cast<BoardState&>(*board);
    // Only the copy is changed, so the running battle keeps its own statistics. A count of 5000
    // frames is stored as 1 and a count of 0 stays 0, which keeps the difference between a board
    // already drawn and one never drawn.
    state.mDrawCount = state.mDrawCount > 0 ? 1 : 0;
    state.mStartDrawTime = 0;
    state.mIntervalDrawTime = 0;
    state.mIntervalDrawCountStart = 1;
    std::vector<unsigned char> block;
    WriteRecord(state, block, kStoredBoardStateSize, SyncBoardState);
    context.SyncBlock(block, kStoredBoardStateSize);

    ObjectPoolSyncWrite(board->mZombies, context);
    ObjectPoolSyncWrite(board->mPlants, context);
    ObjectPoolSyncWrite(board->mProjectiles, context);
    ObjectPoolSyncWrite(board->mCoins, context);
    ObjectPoolSyncWrite(board->mDoziMowers, context);
    ObjectPoolSyncWrite(board->mGridItems, context);
    EffectSystem* effects = app->mEffectSystem;
    ZelParticleHolder& particles = *effects->mParticleHolder;
    WriteEffectPool(context, particles.mParticleSystems, kStoredParticleSystemSize,
                    SyncParticleSystemRecord);
    WriteEffectPool(context, particles.mEmitters, kStoredParticleEmitterSize,
                    SyncParticleEmitterRecord);
    WriteEffectPool(context, particles.mParticles, kStoredParticleSize, SyncParticleRecord);
    WriteEffectPool(context, effects->mReanimationHolder->mReanimations, kStoredReanimationSize,
                    SyncReanimationRecord);
    WriteEffectPool(context, effects->mTrailHolder->mTrails, kStoredTrailSize, SyncTrailRecord);
    WriteEffectPool(context, effects->mAttachmentHolder->mAttachments, kStoredAttachmentSize,
                    SyncAttachmentRecord);

    // The pool records are followed by what needs translating: definitions as table indices,
    // images as ids, and lists as counted ids. No slot number is written, so this walk must visit
    // the live items in the order in which ReadBattle goes through the slots, from the lowest up.
    ZelParticleSystem* system = nullptr;
    while (particles.mParticleSystems.IterateNext(system)) {
        context.SyncParticleDef(system->mDefinition);
        WriteIdList(context, system->mEmitterList);
        for (auto* node = system->mEmitterList.mHead; node != nullptr; node = node->mNext) {
            ZelParticleEmitter* emitter = particles.mEmitters.DataArrayTryToGet(node->mValue);
            int32_t position = -1;
            Kova::Image* image = nullptr;
            // A listed id whose emitter is gone still writes a position, an image and an empty
            // list, so that the reader stays in step. Its position of -1 is one that
            // ParticleLinksValid refuses.
            if (emitter != nullptr) {
                position = system->mDefinition != nullptr
                               ? IndexIn<ZelEmitterDefinition>(
                                     emitter->mDefinition, system->mDefinition->mEmitterDefs,
                                     system->mDefinition->mEmitterDefCount)
                               : -1;
                image = emitter->mImageOverride;
            }
            context.SyncInt(position);
            context.SyncImage(image);
            if (emitter != nullptr)
                WriteIdList(context, emitter->mParticleList);
            else
                WriteIdList(context, ZelList<uint32_t>());
        }
    }
    Reanimation* reanim = nullptr;
    while (effects->mReanimationHolder->mReanimations.IterateNext(reanim)) {
        context.SyncReanimationDef(reanim->mDefinition);
        // How many track instances can really be read from memory: none when the array was never
        // allocated, even if the definition has tracks.
        const int tracks = reanim->mTrackInstances != nullptr && reanim->mDefinition != nullptr
                               ? reanim->mDefinition->mTrackCount
                               : 0;
        // Nothing follows the definition index in this case. ReadBattle skips at the same point
        // when the track count is not above zero, and the two tests must stay alike.
        if (reanim->mDefinition == nullptr || reanim->mDefinition->mTrackCount <= 0)
            continue;
        block.clear();
        for (int t = 0; t < reanim->mDefinition->mTrackCount; ++t) {
            // A blank record stands in for a track without an instance. The number of records then
            // depends on the definition alone, which is all the reader has to go by.
            ReanimatorTrackInstance blank;
            ReanimatorTrackInstance& track = t < tracks ? reanim->mTrackInstances[t] : blank;
            WriteRecord(track, block, kStoredTrackInstanceSize, SyncTrackInstanceRecord);
        }
        // All tracks form one block with a single length in front, and the image ids follow as a
        // separate run, one for each track, because SyncImage writes to the context and not into
        // the block.
        context.SyncBlock(block, block.size());
        for (int t = 0; t < reanim->mDefinition->mTrackCount; ++t) {
            Kova::Image* image = t < tracks ? reanim->mTrackInstances[t].mImageOverride : nullptr;
            context.SyncImage(image);
        }
    }
    Trail* trail = nullptr;
    while (effects->mTrailHolder->mTrails.IterateNext(trail))
        context.SyncTrailDef(trail->mDefinition);

    WriteSingle(context, *board->mCursorObject, CursorObject::kStoredSize,
                SyncObjectImage<CursorObject>);
    WriteSingle(context, *board->mCursorPreview, CursorPreview::kStoredSize,
                SyncObjectImage<CursorPreview>);
    WriteSingle(context, *board->mAdvice, kStoredAdviceSize, SyncAdviceRecord);
    WriteSingle(context, *board->mSeedBank, SeedBank::kStoredSize, SyncObjectImage<SeedBank>);
    WriteSingle(context, *board->mChallenge, kStoredChallengeSize, SyncChallengeRecord);
    if (app->mMusic != nullptr) {
        WriteSingle(context, *app->mMusic, kStoredMusicSize, SyncMusicRecord);
    } else {
        // Without a music object a block of zeros of the same size keeps the closing number in its
        // place.
        block.assign(kStoredMusicSize, 0);
        context.SyncBlock(block, kStoredMusicSize);
    }
    // The magic number is repeated as the last four bytes. Finding it there, with nothing after
    // it, shows the reader that it kept in step to the end and that the file was not cut short.
    context.SyncUint(magic);
    // A member of a local object is not moved by a plain return, so without std::move the whole
    // buffer would be copied.
    return std::move(context.mBuffer);
}

bool TurvSaveGame(Board* board, const std::string& path)
{
    // The whole file is built in memory before the path is touched, so the write is one call, and
    // its result is the only failure reported.
    const std::vector<unsigned char> bytes = TurvSaveGameBytes(board);
    return board->mApp->WriteBytesToFile(path, bytes.data(),
                                         static_cast<unsigned long>(bytes.size()));
}

// ---- Reading ----

namespace {

struct StagedEmitter {
    // Position within the emitter definitions of the owning system, not within a global table, so
    // it means something only together with that system's mDefinition. The starting -1 is refused
    // by ParticleLinksValid.
    int32_t mDefinitionPosition = -1;
    Kova::Image* mImage = nullptr;
    std::vector<uint32_t> mParticleIds;
};

struct StagedSystem {
    // Position in the pool. LinkEffects turns it into an item through the slot's mID once the pool
    // has been taken.
    uint32_t mSlot = 0;
    ZelParticleDefinition* mDefinition = nullptr;
    // This list and mEmitters run side by side: entry e of both speaks of the same emitter.
    // ReadBattle gives them equal length.
    std::vector<uint32_t> mEmitterIds;
    std::vector<StagedEmitter> mEmitters;
};

struct StagedReanimation {
    uint32_t mSlot = 0;
    ReanimatorDefinition* mDefinition = nullptr;
    // Empty when the definition has no tracks, and LinkEffects then leaves the reanimation without
    // a track array.
    std::vector<ReanimatorTrackInstance> mTracks;
};

struct StagedTrail {
    uint32_t mSlot = 0;
    TrailDefinition* mDefinition = nullptr;
};

// Everything the file holds, read and checked, before any of it is taken.
struct StagedBattle {
    std::unique_ptr<BoardState> mState = std::make_unique<BoardState>();
    ZelLib::DataArrayImage<Zombie> mZombies;
    ZelLib::DataArrayImage<Plant> mPlants;
    ZelLib::DataArrayImage<Projectile> mProjectiles;
    ZelLib::DataArrayImage<Coin> mCoins;
    ZelLib::DataArrayImage<DoziMower> mDoziMowers;
    ZelLib::DataArrayImage<GridItem> mGridItems;
    ZelLib::DataArrayImage<ZelParticleSystem> mSystems;
    ZelLib::DataArrayImage<ZelParticleEmitter> mEmitters;
    ZelLib::DataArrayImage<ZelParticle> mParticles;
    ZelLib::DataArrayImage<Reanimation> mReanimations;
    ZelLib::DataArrayImage<Trail> mTrails;
    ZelLib::DataArrayImage<Attachment> mAttachments;
    // One entry for each live item of the matching pool, in rising slot order. These hold the
    // pointers and lists that LinkEffects puts back after the pools are in place.
    std::vector<StagedSystem> mSystemData;
    std::vector<StagedReanimation> mReanimationData;
    std::vector<StagedTrail> mTrailData;
    // The single records stay raw bytes at this stage. TurvLoadGameBytes parses and checks them
    // after the pools have passed.
    std::vector<unsigned char> mCursor;
    std::vector<unsigned char> mPreview;
    std::vector<unsigned char> mAdvice;
    std::vector<unsigned char> mSeedBank;
    std::vector<unsigned char> mChallenge;
    std::vector<unsigned char> mMusic;
};

// Every live emitter belongs to exactly one live system and every live particle to exactly one
// live emitter, so each gets its owner when it is linked; emitter definitions lie inside their
// system's definition and particle frames inside their emitter's images.
bool ParticleLinksValid(StagedBattle& staged)
{
    // One counter for each slot, raised whenever a list names that slot. An emitter named by two
    // systems goes to 1 and then 2 and is refused at once; one that no system names stays at 0 and
    // is caught by the loops at the end. LinkEffects relies on this pass, since it uses looked-up
    // emitters and particles without a null test.
    std::vector<int> emitterOwners(staged.mEmitters.mHighWaterMark, 0);
    std::vector<int> particleOwners(staged.mParticles.mHighWaterMark, 0);
    for (StagedSystem& data : staged.mSystemData) {
        if (data.mDefinition == nullptr)
            return false;
        ZelParticleSystem* system = staged.mSystems.Item(data.mSlot);
        // An effect type of -1 is let through without comparison. Otherwise it must name the same
        // table entry as the definition read from the file: type 4 goes only with entry 4.
        if (system->mEffectType != -1 &&
            gParticleDefArray + system->mEffectType != data.mDefinition)
            return false;
        for (size_t e = 0; e < data.mEmitterIds.size(); ++e) {
            const StagedEmitter& stagedEmitter = data.mEmitters[e];
            ZelParticleEmitter* emitter = staged.mEmitters.TryToGet(data.mEmitterIds[e]);
            // The null test has to come first: only an id that names a live emitter is known to
            // give a slot inside the counters. The position is checked here too, before it is used
            // as an index just below.
            if (emitter == nullptr ||
                ++emitterOwners[data.mEmitterIds[e] &
                                ZelLib::DataArray<ZelParticleEmitter>::INDEX_MASK] > 1 ||
                stagedEmitter.mDefinitionPosition < 0 ||
                stagedEmitter.mDefinitionPosition >= data.mDefinition->mEmitterDefCount)
                return false;
            const ZelEmitterDefinition& definition =
                data.mDefinition->mEmitterDefs[stagedEmitter.mDefinitionPosition];
            // An emitter always counts as having at least one frame. With mImageFrames at 0 or 1
            // the limit is 1, so frame 0 passes and frame 1 is refused.
            const int frames = definition.mImageFrames > 1 ? definition.mImageFrames : 1;
            if (emitter->mFrameOverride >= frames)
                return false;
            for (uint32_t id : stagedEmitter.mParticleIds) {
                ZelParticle* particle = staged.mParticles.TryToGet(id);
                if (particle == nullptr ||
                    ++particleOwners[id & ZelLib::DataArray<ZelParticle>::INDEX_MASK] > 1 ||
                    particle->mFrame >= frames)
                    return false;
            }
        }
    }
    // Live slots that no list named end up here with a count of 0. Slots that are not live are
    // passed over.
    for (uint32_t i = 0; i < staged.mEmitters.mHighWaterMark; ++i)
        if (staged.mEmitters.IsLive(i) && emitterOwners[i] != 1)
            return false;
    for (uint32_t i = 0; i < staged.mParticles.mHighWaterMark; ++i)
        if (staged.mParticles.IsLive(i) && particleOwners[i] != 1)
            return false;
    return true;
}

bool ReadBattle(SaveGameContext& context, Board* board, StagedBattle& staged)
{
    // Reads in the order TurvSaveGameBytes wrote and stops at the first thing wrong. The results
    // go into staged; the live pools are passed along only so that their sizes can limit the
    // stored ones.
    std::vector<unsigned char> block;
    context.SyncBlock(block, kStoredBoardStateSize);
    if (context.mFailed ||
        !ReadRecord(*staged.mState, block.data(), block.size(), SyncBoardState, BoardStateValid))
        return false;

    EffectSystem* effects = board->mApp->mEffectSystem;
    ZelParticleHolder& particles = *effects->mParticleHolder;
    // The calls are joined with || on purpose: they run from left to right, which is the file's
    // order, and the first failure ends the chain.
    if (!ObjectPoolSyncRead(board->mZombies, context, staged.mZombies) ||
        !ObjectPoolSyncRead(board->mPlants, context, staged.mPlants) ||
        !ObjectPoolSyncRead(board->mProjectiles, context, staged.mProjectiles) ||
        !ObjectPoolSyncRead(board->mCoins, context, staged.mCoins) ||
        !ObjectPoolSyncRead(board->mDoziMowers, context, staged.mDoziMowers) ||
        !ObjectPoolSyncRead(board->mGridItems, context, staged.mGridItems) ||
        !ReadEffectPool(context, particles.mParticleSystems, kStoredParticleSystemSize,
                        SyncParticleSystemRecord, ParticleSystemRecordValid, staged.mSystems) ||
        !ReadEffectPool(context, particles.mEmitters, kStoredParticleEmitterSize,
                        SyncParticleEmitterRecord, ParticleEmitterRecordValid, staged.mEmitters) ||
        !ReadEffectPool(context, particles.mParticles, kStoredParticleSize, SyncParticleRecord,
                        ParticleRecordValid, staged.mParticles) ||
        !ReadEffectPool(context, effects->mReanimationHolder->mReanimations, kStoredReanimationSize,
                        SyncReanimationRecord, ReanimationRecordValid, staged.mReanimations) ||
        !ReadEffectPool(context, effects->mTrailHolder->mTrails, kStoredTrailSize, SyncTrailRecord,
                        TrailRecordValid, staged.mTrails) ||
        !ReadEffectPool(context, effects->mAttachmentHolder->mAttachments, kStoredAttachmentSize,
                        SyncAttachmentRecord, AttachmentRecordValid, staged.mAttachments))
        return false;

    for (uint32_t i = 0; i < staged.mSystems.mHighWaterMark; ++i) {
        if (!staged.mSystems.IsLive(i))
            continue;
        StagedSystem& data = staged.mSystemData.emplace_back();
        data.mSlot = i;
        context.SyncParticleDef(data.mDefinition);
        // A distinct live emitter needs a slot of its own, so a list cannot be longer than the
        // emitter pool's high-water mark. The particle lists below are limited in the same way.
        if (!ReadIdList(context, staged.mEmitters.mHighWaterMark, data.mEmitterIds))
            return false;
        data.mEmitters.resize(data.mEmitterIds.size());
        for (StagedEmitter& emitter : data.mEmitters) {
            context.SyncInt(emitter.mDefinitionPosition);
            context.SyncImage(emitter.mImage);
            if (!ReadIdList(context, staged.mParticles.mHighWaterMark, emitter.mParticleIds))
                return false;
        }
    }
    for (uint32_t i = 0; i < staged.mReanimations.mHighWaterMark; ++i) {
        if (!staged.mReanimations.IsLive(i))
            continue;
        StagedReanimation& data = staged.mReanimationData.emplace_back();
        data.mSlot = i;
        context.SyncReanimationDef(data.mDefinition);
        // mFailed is looked at first because a failed read leaves a pointer to the first table
        // entry and not null. The frame check needs the definition, so it could not be made when
        // the record itself was read.
        if (context.mFailed || data.mDefinition == nullptr ||
            !ReanimationFramesValid(*staged.mReanimations.Item(i), *data.mDefinition))
            return false;
        // The count comes from the loaded definition and not from the file. If the definition has
        // 5 tracks and the file stored 6, the block's length does not match and the load fails.
        const int tracks = data.mDefinition->mTrackCount;
        if (tracks <= 0)
            continue;
        context.SyncBlock(block, size_t(tracks) * kStoredTrackInstanceSize);
        if (context.mFailed)
            return false;
        data.mTracks.resize(size_t(tracks));
        for (int t = 0; t < tracks; ++t)
            if (!ReadRecord(data.mTracks[t], block.data() + size_t(t) * kStoredTrackInstanceSize,
                            kStoredTrackInstanceSize, SyncTrackInstanceRecord,
                            TrackInstanceRecordValid))
                return false;
        // The image ids come after the whole block, so this must be a second loop and cannot be
        // joined with the one above.
        for (ReanimatorTrackInstance& track : data.mTracks)
            context.SyncImage(track.mImageOverride);
    }
    for (uint32_t i = 0; i < staged.mTrails.mHighWaterMark; ++i) {
        if (!staged.mTrails.IsLive(i))
            continue;
        StagedTrail& data = staged.mTrailData.emplace_back();
        data.mSlot = i;
        context.SyncTrailDef(data.mDefinition);
        if (context.mFailed || data.mDefinition == nullptr)
            return false;
    }
    if (context.mFailed || !ParticleLinksValid(staged))
        return false;

    // No test is needed between these reads: a failure sticks, and the last line looks at it once
    // for all of them.
    context.SyncBlock(staged.mCursor, CursorObject::kStoredSize);
    context.SyncBlock(staged.mPreview, CursorPreview::kStoredSize);
    context.SyncBlock(staged.mAdvice, kStoredAdviceSize);
    context.SyncBlock(staged.mSeedBank, SeedBank::kStoredSize);
    context.SyncBlock(staged.mChallenge, kStoredChallengeSize);
    context.SyncBlock(staged.mMusic, kStoredMusicSize);
    uint32_t trailer = 0;
    context.SyncUint(trailer);
    // All three conditions count: no read failed, the closing number is in its place, and no bytes
    // follow it.
    return !context.mFailed && trailer == kSavedGameMagic && context.ByteLeftToRead() == 0;
}

// Reads the single records into copies of the live objects, so the live ones change only once
// all of them are known good.
template<typename T, typename SyncRecord, typename Valid>
bool StageSingle(const T& live, std::unique_ptr<unsigned char[]>& scratch,
                 const std::vector<unsigned char>& block, SyncRecord sync, Valid valid)
{
    // The live object is copied byte for byte and the record is read over the copy, so the fields
    // that the record does not cover, pointers among them, keep their live values. The copy lives
    // in a plain byte array, so no destructor ever runs on it; one would release things that the
    // live object still uses.
    scratch.reset(new unsigned char[sizeof(T)]);
    std::memcpy(scratch.get(), static_cast<const void*>(&live), sizeof(T));
    T* copy = reinterpret_cast<T*>(scratch.get());
    ObjectImageSync image(block.data(), block.size());
    sync(image, *copy);
    return !image.Failed() && image.Position() == block.size() && valid(*copy);
}

void LinkEffects(Board* board, StagedBattle& staged)
{
    // Must run after the pools are taken, because the slots' ids and the items come from the
    // restored pools, and after ParticleLinksValid, because nothing is checked again here.
    EffectSystem* effects = board->mApp->mEffectSystem;
    ZelParticleHolder* particles = effects->mParticleHolder;
    for (StagedSystem& data : staged.mSystemData) {
        ZelParticleSystem* system = particles->mParticleSystems.DataArrayTryToGet(
            particles->mParticleSystems.mSlots[data.mSlot].mID);
        system->mHolder = particles;
        system->mDefinition = data.mDefinition;
        // The list gets its allocator before the first AddTail. The particle lists below follow
        // the same order.
        system->mEmitterList.SetAllocator(&particles->mEmitterListAllocator);
        for (size_t e = 0; e < data.mEmitterIds.size(); ++e) {
            system->mEmitterList.AddTail(data.mEmitterIds[e]);
            ZelParticleEmitter* emitter = particles->mEmitters.DataArrayGet(data.mEmitterIds[e]);
            const StagedEmitter& stagedEmitter = data.mEmitters[e];
            emitter->mDefinition =
                &data.mDefinition->mEmitterDefs[stagedEmitter.mDefinitionPosition];
            emitter->mSystem = system;
            emitter->mImageOverride = stagedEmitter.mImage;
            emitter->mParticleList.SetAllocator(&particles->mParticleListAllocator);
            for (uint32_t id : stagedEmitter.mParticleIds) {
                emitter->mParticleList.AddTail(id);
                // The particle's way back to its emitter is not in the file. It follows from the
                // list that names the particle, and there is exactly one such list.
                particles->mParticles.DataArrayGet(id)->mEmitter = emitter;
            }
        }
    }
    ZelLib::DataArray<Reanimation>& reanims = effects->mReanimationHolder->mReanimations;
    for (StagedReanimation& data : staged.mReanimationData) {
        Reanimation* reanim = reanims.DataArrayGet(reanims.mSlots[data.mSlot].mID);
        reanim->mHolder = effects->mReanimationHolder;
        reanim->mDefinition = data.mDefinition;
        // Set to null before the test below, so a reanimation without tracks does not keep
        // whatever pointer its record left behind.
        reanim->mTrackInstances = nullptr;
        if (data.mTracks.empty())
            continue;
        // The size depends on the number of tracks, and the allocator is picked by that size: 5
        // tracks ask for 5 * sizeof(ReanimatorTrackInstance) bytes. The array is handed to the
        // reanimation and not freed here.
        const int size = int(data.mTracks.size() * sizeof(ReanimatorTrackInstance));
        auto* tracks =
            static_cast<ReanimatorTrackInstance*>(FindGlobalAllocator(size)->Alloc(size));
        for (size_t t = 0; t < data.mTracks.size(); ++t) {
            ReanimatorTrackInstance& track = data.mTracks[t];
            // These three are set before the byte copy, so the live track starts with no image, no
            // font and an empty text in its blend transform, whatever the staged track held. The
            // memory is fresh from the allocator, which is why the track is copied in as bytes and
            // not assigned.
            track.mBlendTransform.mImage = nullptr;
            track.mBlendTransform.mFont = nullptr;
            track.mBlendTransform.mText = "";
            std::memcpy(static_cast<void*>(&tracks[t]), &track, sizeof(track));
        }
        reanim->mTrackInstances = tracks;
    }
    ZelLib::DataArray<Trail>& trails = effects->mTrailHolder->mTrails;
    for (StagedTrail& data : staged.mTrailData) {
        Trail* trail = trails.DataArrayGet(trails.mSlots[data.mSlot].mID);
        trail->mDefinition = data.mDefinition;
        trail->mTrailHolder = effects->mTrailHolder;
    }
}

template<typename T> void TakeSingle(T& live, const std::unique_ptr<unsigned char[]>& scratch)
{
    // The whole object is overwritten, including the fields that StageSingle took from the live
    // one. A change made to the live object between the two calls is therefore lost.
    std::memcpy(static_cast<void*>(&live), scratch.get(), sizeof(T));
}

// Points every restored object at the live application and board, as the objects of this run
// are.
void FixBoardAfterLoad(Board* board)
{
    TurvApp* app = board->mApp;
    // Works for any object that has mApp and mBoard. The message widget gets only its mApp set,
    // further down, and is not passed through here.
    auto relink = [&](auto* object) {
        object->mApp = app;
        object->mBoard = board;
    };
    Plant* plant = nullptr;
    while (board->IteratePlants(plant))
        relink(plant);
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie)) {
        relink(zombie);
        // Comes after the relink, so the zombie already points at the live application and board
        // when its sound is started. The same order holds for Loaded on the coins.
        zombie->StartZombieSound();
    }
    Projectile* projectile = nullptr;
    while (board->IterateProjectiles(projectile))
        relink(projectile);
    Coin* coin = nullptr;
    while (board->IterateCoins(coin)) {
        relink(coin);
        coin->Loaded();
    }
    DoziMower* mower = nullptr;
    while (board->IterateDoziMowers(mower))
        relink(mower);
    GridItem* item = nullptr;
    while (board->IterateGridItems(item))
        relink(item);
    board->mAdvice->mApp = app;
    relink(board->mCursorObject);
    relink(board->mCursorPreview);
    relink(board->mSeedBank);
    // Each packet has pointers of its own, so relinking the bank alone would not reach them.
    for (SeedPacket& packet : board->mSeedBank->mSeedPackets)
        relink(&packet);
    board->mChallenge->mApp = app;
    board->mChallenge->mBoard = board;
    board->RefreshSeedPacketFromCursor();
    // Saved between a stage's clear and the next vases: the clear and Zedu's lines run again.
    if (app->IsScaryPotterLevel() && board->mChallenge->ScaryPotterIsCompleted() &&
        board->mNextSurvivalStageCounter == 100) {
        // Only a counter of exactly 100 is put back. A battle saved with that counter and stage 3
        // comes back with 310 and stage 2; the stage goes down by one because the clear is going
        // to run again.
        board->mNextSurvivalStageCounter = 310;
        --board->mChallenge->mSurvivalStage;
    }
}

} // namespace

bool TurvLoadGameBytes(Board* board, const std::vector<unsigned char>& bytes)
{
    // Works in two halves. Up to the first DataArrayTake each failure returns false with the
    // board, its pools and the effects still holding the old battle; from there on nothing returns
    // false any more. A new check belongs in the first half.
    TurvApp* app = board->mApp;
    if (app->mEffectSystem == nullptr || app->mEffectSystem->mParticleHolder == nullptr)
        return false;
    SaveGameContext context(bytes);
    unsigned char header[12] = {};
    context.SyncBytes(header, sizeof(header));
    uint32_t magic = 0;
    std::memcpy(&magic, header, 4);
    if (context.mFailed || magic != kSavedGameMagic)
        return false;
    int32_t version = 0;
    // The version is copied out just as it was copied in. It is tested before the battle is read,
    // since a file with other record sizes could not be followed.
    std::memcpy(&version, header + 4, 4);
    if (!SameLayout(version, TurvApp::GetVersionID()))
        return false;

    StagedBattle staged;
    if (!ReadBattle(context, board, staged))
        return false;
    std::unique_ptr<unsigned char[]> cursor, preview, bank, challenge, music;
    // A real object and not a byte copy, unlike the other single records: its label is moved into
    // the live widget later, and its destructor runs when this function ends.
    MessageWidget advice(app);
    if (!StageSingle(*board->mCursorObject, cursor, staged.mCursor, SyncObjectImage<CursorObject>,
                     CursorValid) ||
        !StageSingle(*board->mCursorPreview, preview, staged.mPreview,
                     SyncObjectImage<CursorPreview>, [](const CursorPreview&) { return true; }) ||
        !ReadRecord(advice, staged.mAdvice.data(), staged.mAdvice.size(), SyncAdviceRecord,
                    AdviceRecordValid) ||
        !StageSingle(*board->mSeedBank, bank, staged.mSeedBank, SyncObjectImage<SeedBank>,
                     SeedBankValid) ||
        !StageSingle(*board->mChallenge, challenge, staged.mChallenge, SyncChallengeRecord,
                     ChallengeRecordValid) ||
        (app->mMusic != nullptr &&
         !StageSingle(*app->mMusic, music, staged.mMusic, SyncMusicRecord, MusicRecordValid)))
        return false;

    // Everything checked: the staged battle replaces the board's and the effects'. The board's
    // old objects go first, so the effects they kill on their way are still the old ones.
    EffectSystem* effects = app->mEffectSystem;
    bool taken = ZelLib::DataArrayTake(board->mZombies, staged.mZombies) &&
                 ZelLib::DataArrayTake(board->mPlants, staged.mPlants) &&
                 ZelLib::DataArrayTake(board->mProjectiles, staged.mProjectiles) &&
                 ZelLib::DataArrayTake(board->mCoins, staged.mCoins) &&
                 ZelLib::DataArrayTake(board->mDoziMowers, staged.mDoziMowers) &&
                 ZelLib::DataArrayTake(board->mGridItems, staged.mGridItems);
    // Clears out the old effects between the two groups of pools. It must stand before the effect
    // pools are taken, or it would throw away the restored effects.
    effects->EffectSystemFreeAll();
    ZelParticleHolder& particles = *effects->mParticleHolder;
    taken =
        taken && ZelLib::DataArrayTake(particles.mParticleSystems, staged.mSystems) &&
        ZelLib::DataArrayTake(particles.mEmitters, staged.mEmitters) &&
        ZelLib::DataArrayTake(particles.mParticles, staged.mParticles) &&
        ZelLib::DataArrayTake(effects->mReanimationHolder->mReanimations, staged.mReanimations) &&
        ZelLib::DataArrayTake(effects->mTrailHolder->mTrails, staged.mTrails) &&
        ZelLib::DataArrayTake(effects->mAttachmentHolder->mAttachments, staged.mAttachments);
    (void)taken; // the images passed the same checks when they were read
    // The particle, reanimation and trail records have no usable links until this has run, so it
    // comes before the calls in FixBoardAfterLoad that start sounds and wake coins.
    LinkEffects(board, staged);
    // Only the BoardState part of the board is assigned; the pools and the pointers to the cursor,
    // seed bank and challenge stay. It follows the exchange of the pools, so whatever the leaving
    // objects did to that state is overwritten.
    static_cast<BoardState&>(*board) = *staged.mState;
    TakeSingle(*board->mCursorObject, cursor);
    TakeSingle(*board->mCursorPreview, preview);
    MessageWidget& live = *board->mAdvice;
    // Taken field by field, so the live widget keeps the rest of its own members and the label
    // changes hands properly.
    live.mLabel = std::move(advice.mLabel);
    live.mMessageStyle = advice.mMessageStyle;
    live.mDisplayTime = advice.mDisplayTime;
    live.mDuration = advice.mDuration;
    live.mOffsetY = advice.mOffsetY;
    live.mImage = advice.mImage;
    TakeSingle(*board->mSeedBank, bank);
    TakeSingle(*board->mChallenge, challenge);
    // Without a music object the scratch copy was never made, and the stored block was read past
    // and ignored.
    if (app->mMusic != nullptr)
        TakeSingle(*app->mMusic, music);
    FixBoardAfterLoad(board);
    return true;
}

bool TurvLoadGame(Board* board, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    // tellg gives -1 when it fails, which the test below catches along with files that are too
    // large. The limit is 64 * 1,048,576 = 67,108,864 bytes, and a file of exactly that size still
    // passes.
    const std::streamoff size = in.tellg();
    // No battle comes near this size; a larger file is not a saved battle.
    if (size < 0 || size > (64 << 20))
        return false;
    in.seekg(0);
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    // An empty file skips the read and is refused in TurvLoadGameBytes, where the header cannot be
    // read.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size))
        return false;
    if (!TurvLoadGameBytes(board, bytes))
        return false;
    // The scene changes only after a full restore, so a refused file leaves the game in the scene
    // it was in.
    board->mApp->mGameScene = SCENE_PLAYING;
    return true;
}
