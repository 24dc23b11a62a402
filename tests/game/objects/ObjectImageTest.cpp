// Stored images of board objects and their pools in the saved battle: sizes, the offsets of
// fields, byte-identical round trips, and refusal of short, inconsistent or out-of-range images.
#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>
#include <vector>

#include "game/board/SavedGame.h"
#include "game/effects/DataArray.h"
#include "game/objects/Coin.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectImage.h"
#include "game/objects/ObjectPoolImage.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/zombies/Zombie.h"

namespace {

// Pins the saved form of board objects byte by byte, first for single objects and then for whole
// pools. StoreObjectImage and RestoreObjectImage turn one object into a block of fixed size and
// back; ObjectPoolSyncWrite and ObjectPoolSyncRead do the same for a pool, with a header and an ID
// after each slot. The helpers read and patch images at raw offsets, so the numbers in these tests
// are the storage format itself, and moving a field means breaking existing saves. Restoring is
// expected to check everything first and to leave its target unchanged when it refuses.
int32_t IntAt(const std::vector<unsigned char>& image, size_t offset)
{
    int32_t value;
    std::memcpy(&value, image.data() + offset, 4);
    return value;
}

float FloatAt(const std::vector<unsigned char>& image, size_t offset)
{
    // Copies the four bytes as they are, with no conversion from an integer. The copy also works
    // at offsets that are not aligned for a float.
    float value;
    std::memcpy(&value, image.data() + offset, 4);
    return value;
}

// Every byte of the image but the pointer slots and padding gets a value of its own; the image
// then holds no zero in those bytes, so a field that is skipped or misplaced changes it.
void Scribble(std::vector<unsigned char>& image, const std::vector<std::pair<int, int>>& zeros)
{
    // The values run from 1 to 200 and then start again: byte 199 gets 200 and byte 200 gets 1.
    // None is zero, so a zero byte can come only from the ranges cleared below.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = (unsigned char)(1 + i % 200);
    // Each pair is a first byte and a count, so {25, 3} clears bytes 25, 26 and 27. These bytes
    // come back as zero when an object is stored, and the comparison would fail if they held
    // anything else.
    for (auto [from, count] : zeros)
        std::memset(image.data() + from, 0, size_t(count));
}

// Pointer slots and padding of the game object head.
const std::vector<std::pair<int, int>> kHeadZeros = {{0, 8}, {25, 3}, {45, 3}};

// Adds the head's ranges to those of one type. It suits types that begin with the game object
// head; the mower and the grid item have a different layout and list all their ranges themselves.
std::vector<std::pair<int, int>> With(std::vector<std::pair<int, int>> more)
{
    more.insert(more.begin(), kHeadZeros.begin(), kHeadZeros.end());
    return more;
}

// Round trip through a pool object: an image read back and written again is the same bytes.
template<typename T>
void ExpectRoundTrip(const std::vector<std::pair<int, int>>& zeros,
                     void (*makeValid)(std::vector<unsigned char>&))
{
    std::vector<unsigned char> image(T::kStoredSize);
    Scribble(image, zeros);
    // Scribble leaves 25 in byte 24 and 45 in byte 44, but a bool is stored back as 0 or 1. Types
    // without this head have other data at these offsets and must not be touched here.
    if constexpr (std::is_base_of_v<GameObject, T>)
        image[24] = image[44] = 1; // the head's bools
    // Runs after the scribbling and overwrites the types, phases, rows and bools of the particular
    // object, whose scribbled values would lie far outside the accepted ranges.
    makeValid(image);
    ZelLib::DataArray<T> pool;
    pool.DataArrayInitialize(2, "test");
    T* object = pool.DataArrayAlloc();
    ASSERT_TRUE(RestoreObjectImage(*object, image.data(), image.size()));
    // Equality of the whole image shows that each byte was both read and written at the same
    // place. A field left out on either side would lose its scribbled value.
    EXPECT_EQ(StoreObjectImage(*object), image);

    // A short or long image, or one beyond its range, leaves the object as it was.
    std::vector<unsigned char> before = StoreObjectImage(*object);
    EXPECT_FALSE(RestoreObjectImage(*object, image.data(), image.size() - 1));
    std::vector<unsigned char> longer = image;
    longer.push_back(0);
    EXPECT_FALSE(RestoreObjectImage(*object, longer.data(), longer.size()));
    EXPECT_EQ(StoreObjectImage(*object), before);
}

// Writes in the machine's own byte order, the same one IntAt reads. The four bytes from the offset
// must lie inside the image.
void PutInt(std::vector<unsigned char>& image, size_t offset, int32_t value)
{
    std::memcpy(image.data() + offset, &value, 4);
}

} // namespace

TEST(ObjectImage, SizesOfEveryStoredObject)
{
    ZelLib::DataArray<Plant> plants;
    plants.DataArrayInitialize(1, "plants");
    ZelLib::DataArray<Zombie> zombies;
    zombies.DataArrayInitialize(1, "zombies");
    ZelLib::DataArray<Projectile> projectiles;
    projectiles.DataArrayInitialize(1, "projectiles");
    ZelLib::DataArray<Coin> coins;
    coins.DataArrayInitialize(1, "coins");
    ZelLib::DataArray<DoziMower> mowers;
    mowers.DataArrayInitialize(1, "dozimowers");
    ZelLib::DataArray<GridItem> items;
    items.DataArrayInitialize(1, "griditems");
    // An image is accepted only at its exact length, so a changed size here means that blocks
    // saved earlier would be refused.
    EXPECT_EQ(StoreObjectImage(*plants.DataArrayAlloc()).size(), 340u);
    EXPECT_EQ(StoreObjectImage(*zombies.DataArrayAlloc()).size(), 360u);
    EXPECT_EQ(StoreObjectImage(*projectiles.DataArrayAlloc()).size(), 156u);
    EXPECT_EQ(StoreObjectImage(*coins.DataArrayAlloc()).size(), 196u);
    EXPECT_EQ(StoreObjectImage(*mowers.DataArrayAlloc()).size(), 72u);
    EXPECT_EQ(StoreObjectImage(*items.DataArrayAlloc()).size(), 232u);
}

TEST(ObjectImage, HeadOfAFreshObject)
{
    ZelLib::DataArray<Plant> plants;
    plants.DataArrayInitialize(1, "plants");
    Plant* plant = plants.DataArrayAlloc();
    plant->mX = 140;
    plant->mY = -3;
    std::vector<unsigned char> image = StoreObjectImage(*plant);
    EXPECT_EQ(IntAt(image, 0), 0); // pointers are not stored
    EXPECT_EQ(IntAt(image, 4), 0);
    EXPECT_EQ(IntAt(image, 8), 140);
    EXPECT_EQ(IntAt(image, 12), -3);
    EXPECT_EQ(image[24], 1); // visible
    // Row, render order and the two flags are not set by this test. They are what the pool gives a
    // new object.
    EXPECT_EQ(IntAt(image, 28), -1);
    EXPECT_EQ(IntAt(image, 32), 400000);
    EXPECT_EQ(image[44], 1); // position scaled
}

TEST(ObjectImage, PlantFieldsAtTheirOffsets)
{
    ZelLib::DataArray<Plant> plants;
    plants.DataArrayInitialize(1, "plants");
    Plant* plant = plants.DataArrayAlloc();
    plant->mSeedType = SEED_CATTAIL;
    plant->mPlantCol = 7;
    plant->mLaunchRate = 150;
    plant->mPlantAttackRect = Kova::TRect<int>(1, 2, 3, 4);
    plant->mBodyReanimID = 0x12345;
    plant->mShakeOffsetY = 2.5f;
    plant->mMagnetItems[4].mItemType = 9;
    plant->mImitaterType = SEED_NONE;
    plant->mPottedPlantIndex = -1;
    plant->mHighlighted = true;
    std::vector<unsigned char> image = StoreObjectImage(*plant);
    EXPECT_EQ(IntAt(image, 48), SEED_CATTAIL);
    EXPECT_EQ(IntAt(image, 52), 7);
    EXPECT_EQ(IntAt(image, 104), 150);
    // A rectangle takes four integers in a row: x at 124, y at 128, width at 132 and height at
    // 136. Checking the first and the last fixes the whole run.
    EXPECT_EQ(IntAt(image, 124), 1);
    EXPECT_EQ(IntAt(image, 136), 4);
    EXPECT_EQ(IntAt(image, 160), 0x12345);
    EXPECT_FLOAT_EQ(FloatAt(image, 208), 2.5f);
    // The magnet items start at 212 and take 20 bytes each, with the type 16 bytes in. The fifth
    // item's type is therefore at 212 + 80 + 16 = 308.
    EXPECT_EQ(IntAt(image, 212 + 4 * 20 + 16), 9);
    EXPECT_EQ(IntAt(image, 324), -1);
    EXPECT_EQ(IntAt(image, 328), -1);
    EXPECT_EQ(image[337], 1);
}

TEST(ObjectImage, ZombieFieldsAtTheirOffsets)
{
    ZelLib::DataArray<Zombie> zombies;
    zombies.DataArrayInitialize(1, "zombies");
    Zombie* zombie = zombies.DataArrayAlloc();
    zombie->mZombieType = ZOMBIE_BOSS;
    zombie->mPosX = 900.5f;
    zombie->mVariant = true;
    zombie->mJustGotShotCounter = -600;
    zombie->mZombieFade = -1;
    zombie->mZombieAttackRect = Kova::TRect<int>(50, 0, 20, 115);
    zombie->mYuckyFace = true;
    zombie->mFlyingMaxHealth = 20;
    zombie->mFollowerZombieID[3] = 0x70001;
    zombie->mScaleZombie = 0.5f;
    zombie->mFireballRow = 3;
    zombie->mUnreadMark = -1;
    zombie->mSummonedDancers = true;
    std::vector<unsigned char> image = StoreObjectImage(*zombie);
    EXPECT_EQ(IntAt(image, 48), ZOMBIE_BOSS);
    EXPECT_FLOAT_EQ(FloatAt(image, 56), 900.5f);
    EXPECT_EQ(image[92], 1);
    EXPECT_EQ(IntAt(image, 96), -600);
    EXPECT_EQ(IntAt(image, 128), -1);
    EXPECT_EQ(IntAt(image, 168), 50);
    EXPECT_EQ(IntAt(image, 180), 115);
    EXPECT_EQ(image[203], 1);
    EXPECT_EQ(IntAt(image, 244), 20);
    // The last of four IDs of four bytes each: the array starts at 256, and 256 + 3 * 4 = 268.
    EXPECT_EQ(IntAt(image, 268), 0x70001);
    EXPECT_EQ(IntAt(image, 276), 0); // the unused pair stays as the pool left it
    EXPECT_EQ(IntAt(image, 280), 0);
    EXPECT_FLOAT_EQ(FloatAt(image, 296), 0.5f);
    EXPECT_EQ(IntAt(image, 340), 3);
    EXPECT_EQ(IntAt(image, 352), -1);
    EXPECT_EQ(image[357], 1);
}

TEST(ObjectImage, OtherObjectsFieldsAtTheirOffsets)
{
    ZelLib::DataArray<Projectile> projectiles;
    projectiles.DataArrayInitialize(1, "projectiles");
    Projectile* pea = projectiles.DataArrayAlloc();
    pea->mShadowY = 147;
    pea->mProjectileType = PROJECTILE_COB;
    pea->mLastPortalX = -1;
    std::vector<unsigned char> image = StoreObjectImage(*pea);
    EXPECT_FLOAT_EQ(FloatAt(image, 88), 147);
    EXPECT_EQ(IntAt(image, 104), PROJECTILE_COB);
    EXPECT_EQ(IntAt(image, 152), -1);

    ZelLib::DataArray<Coin> coins;
    coins.DataArrayInitialize(1, "coins");
    Coin* coin = coins.DataArrayAlloc();
    coin->mType = COIN_SUN;
    coin->mSeedType = SEED_NONE;
    coin->mPottedPlant.mTimersReset = 5;
    coin->mLanded = true;
    coin->mDropCount = 2;
    image = StoreObjectImage(*coin);
    EXPECT_EQ(IntAt(image, 100), COIN_SUN);
    EXPECT_EQ(IntAt(image, 116), -1);
    // The potted plant is stored inside the coin from offset 120, and this field lies 64 bytes
    // into it, at 184.
    EXPECT_EQ(IntAt(image, 120 + 64), 5);
    EXPECT_EQ(image[190], 1);
    EXPECT_EQ(IntAt(image, 192), 2);

    ZelLib::DataArray<DoziMower> mowers;
    mowers.DataArrayInitialize(1, "dozimowers");
    DoziMower* mower = mowers.DataArrayAlloc();
    mower->mMowerState = MOWER_STATE_READY;
    mower->mVisible = true;
    mower->mMowerType = MOWER_TYPE_ROOF_CLEANER;
    mower->mZombiesMowed = 4;
    image = StoreObjectImage(*mower);
    // The mower does not begin with the game object head, so its state, flags and type sit at
    // offsets of their own, with the visible flag at 49 instead of 24.
    EXPECT_EQ(IntAt(image, 44), 1);
    EXPECT_EQ(image[49], 1);
    EXPECT_EQ(IntAt(image, 52), 2);
    EXPECT_EQ(IntAt(image, 68), 4);

    ZelLib::DataArray<GridItem> items;
    items.DataArrayInitialize(1, "griditems");
    GridItem* item = items.DataArrayAlloc();
    item->mMotionTrail[11].mAnimTime = 0.25f;
    item->mMotionTrailCount = 12;
    image = StoreObjectImage(*item);
    EXPECT_EQ(IntAt(image, 60), ZOMBIE_NONE); // constructed with empty vase contents
    EXPECT_EQ(IntAt(image, 64), SEED_NONE);
    // The trail holds twelve entries of 12 bytes from offset 84. The last one starts at 216 with
    // its time at 224, and the trail ends at 228, where the count follows.
    EXPECT_FLOAT_EQ(FloatAt(image, 84 + 11 * 12 + 8), 0.25f);
    EXPECT_EQ(IntAt(image, 228), 12);
}

TEST(ObjectImage, EveryObjectRoundTripsByteForByte)
{
    ExpectRoundTrip<Plant>(With({{338, 2}}), [](std::vector<unsigned char>& image) {
        PutInt(image, 28, 2); // row
        PutInt(image, 48, SEED_SQUASH);
        PutInt(image, 52, 4);  // column
        PutInt(image, 72, 7);  // state
        PutInt(image, 148, 1); // start row
        PutInt(image, 320, 1); // bungee state
        PutInt(image, 324, SEED_NONE);
        // Bytes 332 to 337 are six bools in a row. With the two padding bytes after them the image
        // ends at 340.
        for (int i = 332; i < 338; ++i)
            image[i] = 1;
    });
    ExpectRoundTrip<Zombie>(
        With({{94, 2}, {125, 3}, {133, 3}, {149, 3}, {249, 3}, {273, 3}, {345, 3}, {358, 2}}),
        [](std::vector<unsigned char>& image) {
            PutInt(image, 28, 5);
            PutInt(image, 48, ZOMBIE_REDEYED_GARGANTUAR);
            // Phase 95 here and 10 at offset 112 are the largest values that pass; the range test
            // below expects 96 and 11 to be refused.
            PutInt(image, 52, 95);
            PutInt(image, 112, 10);
            PutInt(image, 208, HELMTYPE_TALLNUT);
            PutInt(image, 228, SHIELDTYPE_LADDER);
            // A target row of -1 is accepted, unlike the row at offset 28, which has to be a real
            // one.
            PutInt(image, 316, -1);
            PutInt(image, 340, 0);
            for (int i : {92, 93, 124, 132, 148, 196, 197, 198, 199, 200, 201, 202, 203, 248, 272,
                          344, 356, 357})
                image[i] = 1;
        });
    ExpectRoundTrip<Projectile>(With({{93, 3}, {125, 3}}), [](std::vector<unsigned char>& image) {
        PutInt(image, 100, MOTION_HOMING);
        PutInt(image, 104, PROJECTILE_ZOMBIE_PEA_MIND_CONTROL);
        // One flag is set and the other cleared, so both values of a bool go through the round
        // trip.
        image[92] = 1;
        image[124] = 0;
    });
    ExpectRoundTrip<Coin>(With({{69, 3}, {93, 3}, {191, 1}}),
                          [](std::vector<unsigned char>& image) {
                              PutInt(image, 100, COIN_BACON);
                              PutInt(image, 104, COIN_MOTION_THROWN_IN);
                              PutInt(image, 116, SEED_LEFT_REPEATER);
                              for (int i : {68, 92, 188, 189, 190})
                                  image[i] = 1;
                          });
    // Only the pointer slots and the two padding bytes at 50 are cleared. The flags at 48 and 49
    // lie just before that padding and are set to 1 below.
    ExpectRoundTrip<DoziMower>({{0, 8}, {50, 2}}, [](std::vector<unsigned char>& image) {
        PutInt(image, 20, 5);
        PutInt(image, 44, MOWER_STATE_SQUISHED);
        PutInt(image, 52, MOWER_TYPE_POOL_CLEANER);
        PutInt(image, 60, POOL_PHASE_SURFACING);
        image[48] = image[49] = 1;
    });
    ExpectRoundTrip<GridItem>({{0, 8}, {33, 3}, {73, 3}}, [](std::vector<unsigned char>& image) {
        PutInt(image, 8, GRIDITEM_IZOMBIE_BRAIN);
        PutInt(image, 12, GRIDITEM_STATE_BRAIN_SQUISHED);
        PutInt(image, 60, ZOMBIE_IMP);
        PutInt(image, 64, SEED_SPROUT);
        PutInt(image, 68, SCARYPOT_SUN);
        // Twelve is the full length of the motion trail, so the count is tried at its upper end.
        PutInt(image, 228, 12);
        image[32] = image[72] = 1;
    });
}

TEST(ObjectImage, TypesPhasesAndIndicesOutOfRangeAreRefused)
{
    ZelLib::DataArray<Zombie> zombies;
    zombies.DataArrayInitialize(1, "zombies");
    Zombie* zombie = zombies.DataArrayAlloc();
    // The type and the rows are given acceptable values first, because the stored image serves as
    // the good base that the cases below spoil.
    zombie->mZombieType = ZOMBIE_IMP;
    zombie->mRow = 2;
    zombie->mTargetRow = -1;
    zombie->mFireballRow = -1;
    std::vector<unsigned char> good = StoreObjectImage(*zombie);
    struct Bad {
        size_t offset;
        int32_t value;
    };
    // Most entries sit just past a limit, for example type 33 or row 6. The fireball row at 340 is
    // tried with -2, since -1 stands for none and is part of the good image.
    for (Bad bad : {Bad{48, 33}, Bad{48, -1}, Bad{52, 96}, Bad{112, 11}, Bad{208, 5}, Bad{208, 10},
                    Bad{228, 4}, Bad{28, 6}, Bad{28, -1}, Bad{316, 6}, Bad{340, -2}}) {
        // A new copy of the good image for each case, so that exactly one field is wrong when the
        // restore is refused.
        std::vector<unsigned char> image = good;
        PutInt(image, bad.offset, bad.value);
        EXPECT_FALSE(RestoreObjectImage(*zombie, image.data(), image.size())) << bad.offset;
        EXPECT_EQ(zombie->mZombieType, ZOMBIE_IMP);
    }
    // The unspoiled image must still be accepted, which shows that the refusals above came from
    // the changed field and not from the base.
    EXPECT_TRUE(RestoreObjectImage(*zombie, good.data(), good.size()));

    ZelLib::DataArray<Plant> plants;
    plants.DataArrayInitialize(1, "plants");
    Plant* plant = plants.DataArrayAlloc();
    plant->mRow = 0;
    plant->mImitaterType = SEED_NONE;
    good = StoreObjectImage(*plant);
    // The imitater type at 324 may be SEED_NONE, as in the good image, whereas the plant's own
    // type at 48 is refused at -1.
    for (Bad bad : {Bad{48, 53}, Bad{48, -1}, Bad{52, 9}, Bad{72, 49}, Bad{148, 6}, Bad{320, 3},
                    Bad{324, 60}}) {
        std::vector<unsigned char> image = good;
        PutInt(image, bad.offset, bad.value);
        EXPECT_FALSE(RestoreObjectImage(*plant, image.data(), image.size())) << bad.offset;
    }
    EXPECT_TRUE(RestoreObjectImage(*plant, good.data(), good.size()));

    ZelLib::DataArray<Coin> coins;
    coins.DataArrayInitialize(1, "coins");
    Coin* coin = coins.DataArrayAlloc();
    coin->mType = COIN_GOLD;
    coin->mSeedType = SEED_NONE;
    good = StoreObjectImage(*coin);
    // A coin's type may not be 0, so the accepted values start at 1. Its seed type at 116 is
    // SEED_NONE in the good image, and 53 is already too large.
    for (Bad bad : {Bad{100, 0}, Bad{100, 26}, Bad{104, 7}, Bad{116, 53}}) {
        std::vector<unsigned char> image = good;
        PutInt(image, bad.offset, bad.value);
        EXPECT_FALSE(RestoreObjectImage(*coin, image.data(), image.size())) << bad.offset;
    }
}

namespace {

std::vector<unsigned char> StorePool(ZelLib::DataArray<Zombie>& pool)
{
    SaveGameContext context;
    ObjectPoolSyncWrite(pool, context);
    return context.mBuffer;
}

// Reads and, when the block is good, takes it; the pool is untouched otherwise.
bool RestorePool(ZelLib::DataArray<Zombie>& pool, const std::vector<unsigned char>& bytes)
{
    SaveGameContext context(bytes);
    ZelLib::DataArrayImage<Zombie> image;
    // The order matters. The block is read into a separate image, then checked for a failed read
    // and for leftover bytes, and DataArrayTake is reached only when all of that has passed.
    // Taking it earlier would change the pool before the block was known to be good.
    return ObjectPoolSyncRead(pool, context, image) && !context.mFailed &&
           context.ByteLeftToRead() == 0 && ZelLib::DataArrayTake(pool, image);
}

Zombie* LiveZombie(ZelLib::DataArray<Zombie>& pool, ZombieType type, int row)
{
    Zombie* zombie = pool.DataArrayAlloc();
    zombie->mZombieType = type;
    zombie->mRow = row;
    // Target and fireball row are set to none so that the stored zombie passes the range checks
    // when it is read back.
    zombie->mTargetRow = -1;
    zombie->mFireballRow = -1;
    // Health follows the row, 100 for row 0 and 102 for row 2, so zombies in different rows have
    // different images and a mix-up of slots would show.
    zombie->mBodyHealth = 100 + row;
    return zombie;
}

} // namespace

TEST(ObjectPoolImage, APoolRoundTripsWithItsIdsAndFreeSlots)
{
    ZelLib::DataArray<Zombie> pool;
    pool.DataArrayInitialize(16, "zombies");
    LiveZombie(pool, ZOMBIE_NORMAL, 0);
    Zombie* freed = LiveZombie(pool, ZOMBIE_FLAG, 1);
    Zombie* last = LiveZombie(pool, ZOMBIE_BOSS, 2);
    last->mJustGotShotCounter = -600;
    // Freeing the middle zombie leaves a hole between two live ones, so the stored pool has to
    // carry an empty slot and its place in the free list.
    pool.DataArrayFree(freed);
    const uint32_t lastId = pool.DataArrayGetID(last);
    std::vector<unsigned char> bytes = StorePool(pool);
    // A header of 16 bytes, then 360 bytes of zombie and a 4-byte ID for each slot used so far: 16
    // + 3 * 364 = 1108. The freed slot is written too, but the 13 slots that were never used are
    // not.
    EXPECT_EQ(bytes.size(), 16u + 3 * (360 + 4));

    ZelLib::DataArray<Zombie> loaded;
    loaded.DataArrayInitialize(16, "zombies");
    LiveZombie(loaded, ZOMBIE_IMP, 4); // replaced by the stored contents
    ASSERT_TRUE(RestorePool(loaded, bytes));
    EXPECT_EQ(loaded.mLiveCount, 2u);
    // The ID from the first pool must find the same zombie in the second, because other saved
    // objects refer to zombies by such IDs.
    Zombie* boss = loaded.DataArrayTryToGet(lastId);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->mZombieType, ZOMBIE_BOSS);
    EXPECT_EQ(boss->mJustGotShotCounter, -600);
    EXPECT_EQ(StorePool(loaded), bytes);
    // The freed slot is taken first again, as in the pool that was saved.
    EXPECT_EQ(loaded.DataArrayGetID(loaded.DataArrayAlloc()) & 0xFFFF, 1u);
}

TEST(ObjectPoolImage, DamagedBlocksLeaveThePoolAsItWas)
{
    ZelLib::DataArray<Zombie> pool;
    pool.DataArrayInitialize(4, "zombies");
    LiveZombie(pool, ZOMBIE_NORMAL, 0);
    LiveZombie(pool, ZOMBIE_POGO, 3);
    const std::vector<unsigned char> good = StorePool(pool);

    ZelLib::DataArray<Zombie> target;
    target.DataArrayInitialize(4, "zombies");
    Zombie* kept = LiveZombie(target, ZOMBIE_IMP, 5);
    const std::vector<unsigned char> before = StorePool(target);
    // Takes the bytes by value, so each case may go on changing its own copy. The whole pool is
    // stored again and compared, which would reveal even a partly applied block.
    auto refused = [&](std::vector<unsigned char> bytes) {
        EXPECT_FALSE(RestorePool(target, bytes));
        EXPECT_EQ(StorePool(target), before);
        EXPECT_EQ(kept->mZombieType, ZOMBIE_IMP);
    };
    std::vector<unsigned char> bytes = good;
    // Header of 16, first slot of 364, then 48 to the type: offset 428. The first zombie is still
    // good, so a reader that applied slots as it went would be caught here.
    PutInt(bytes, 16 + 364 + 48, 40); // the second zombie's type
    refused(bytes);
    bytes = good;
    PutInt(bytes, 16 + 52, 200); // the first zombie's phase
    refused(bytes);
    bytes = good;
    // The ID follows the zombie's 360 bytes. The low half of 0x20005 names slot 5, but the ID is
    // stored in slot 0.
    PutInt(bytes, 16 + 360, 0x20005); // an id whose index is not its slot
    refused(bytes);
    bytes = good;
    // The header then claims one live zombie while two slots are in use, so the count has to be
    // compared with the slots themselves.
    PutInt(bytes, 8, 1); // live count
    refused(bytes);
    bytes = good;
    PutInt(bytes, 4, 5); // more slots than the pool has
    refused(bytes);
    refused(std::vector<unsigned char>(good.begin(), good.end() - 1));
    // Ten bytes end inside the 16-byte header, so reading must fail before any slot is reached.
    // The case above loses just the last byte of the block.
    refused(std::vector<unsigned char>(good.begin(), good.begin() + 10));
    // The same target takes the good block after all the refusals. Its own zombie is replaced,
    // leaving the two that were stored.
    EXPECT_TRUE(RestorePool(target, good));
    EXPECT_EQ(target.mLiveCount, 2u);
}
