// The saved battle: a battle in play written and read back gives the same bytes, and a damaged,
// shortened or inconsistent file is refused whole, leaving the board and the effects untouched.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

#include "game/app/TurvCommon.h"
#include "game/board/SavedGame.h"
#include "game/board/SavedGameRecords.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/Trail.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/objects/Coin.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieDefinitions.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/board/ReadyMowers.h"

namespace {

using Bytes = std::vector<unsigned char>;

uint32_t GetU32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

void PutU32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = (unsigned char)(v >> (8 * i));
}

// Offsets of the file's parts, found by walking it as the reader does.
struct Layout {
    size_t mBoard;      // the board block's data
    size_t mPool[12];   // each pool's head word
    size_t mEffectData; // the first live particle system's definition index
    size_t mAdvice;     // the advice block's length word
    size_t mSeedBank;   // the seed bank block's length word
};

// The record of the first live slot of the pool whose head word is at pool.
size_t FirstLive(const Bytes& b, size_t pool, size_t itemBytes)
{
    for (size_t at = pool + 16; at + itemBytes + 4 <= pool + 16 + GetU32(b, pool + 12);
         at += itemBytes + 4)
        if (GetU32(b, at + itemBytes) >= 0x10000)
            return at;
    ADD_FAILURE() << "no live slot";
    return pool + 16;
}

Layout Walk(const Bytes& b)
{
    Layout l{};
    l.mBoard = 4 + 12 + 4;
    size_t at = l.mBoard + 22124;
    for (size_t& pool : l.mPool) {
        pool = at;
        at += 16 + GetU32(b, at + 12);
    }
    l.mEffectData = at;
    const size_t end = b.size() - 4;
    l.mSeedBank = end - (4 + 16) - (4 + 192) - (4 + 896);
    l.mAdvice = l.mSeedBank - (4 + 1572);
    return l;
}

class SavedGame : public BoardFixture {
protected:
    SavedGame()
    {
        ZelParticleLoadDefinitions(gTurvParticleArray, kTurvParticleCount);
        TrailLoadDefinitions(gTurvTrailArray, kTurvTrailCount);
    }
    ~SavedGame() override
    {
        mApp->KillBoard();
        mEffects.EffectSystemFreeAll();
        TrailFreeDefinitions();
        ZelParticleFreeDefinitions();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            mApp->UpdateFrames();
    }

    // A level in play with plants, zombies, a coin, mowers, particles, animations and a trail.
    Board* Battle()
    {
        mProfile.mFinishedAdventure = 1;
        mProfile.mLevel = 3;
        mApp->FastLoad(GAMEMODE_ADVENTURE);
        Frames(1);
        Board* board = mApp->mBoard;
        ReadyMowers(board);
        board->AddPlant(0, 1, SEED_PEASHOOTER, SeedType(-1));
        board->AddPlant(1, 2, SEED_SUNFLOWER, SeedType(-1));
        board->AddZombieInRow(ZOMBIE_NORMAL, 2, 0);
        board->AddZombieInRow(ZOMBIE_CONEHEAD, 3, 0);
        board->AddCoin(300, 200, COIN_SILVER, COIN_MOTION_FROM_SKY);
        mApp->AddZelParticle(100, 100, 400000, PARTICLE_SEED_PACKET_PICK);
        mEffects.mTrailHolder->AllocTrail(400000, TrailType(0));
        Frames(300);
        board->DisplayAdvice(L"[ADVICE_CLICK_ON_SUN]", MESSAGE_STYLE_TUTORIAL_LEVEL_2,
                             AdviceType(0));
        return board;
    }

    // A fresh board of the same mode for a restore.
    Board* FreshBoard()
    {
        mApp->KillBoard();
        mApp->MakeNewBoard();
        return mApp->mBoard;
    }

    // Counts of everything a refused file must leave alone.
    std::vector<uint32_t> Counts()
    {
        Board* b = mApp->mBoard;
        return {b->mZombies.mLiveCount,
                b->mPlants.mLiveCount,
                b->mCoins.mLiveCount,
                b->mDoziMowers.mLiveCount,
                mEffects.mParticleHolder->mParticleSystems.mLiveCount,
                mEffects.mParticleHolder->mParticles.mLiveCount,
                mEffects.mReanimationHolder->mReanimations.mLiveCount,
                mEffects.mTrailHolder->mTrails.mLiveCount,
                uint32_t(b->mSunMoney),
                uint32_t(b->mSeedBank->mNumPackets)};
    }
};

TEST_F(SavedGame, ABattleReadBackWritesTheSameBytes)
{
    Board* board = Battle();
    ASSERT_GT(mEffects.mParticleHolder->mEmitters.mLiveCount, 0u);
    ASSERT_GT(mEffects.mReanimationHolder->mReanimations.mLiveCount, 0u);
    const int sun = board->mSunMoney;
    const KovaString advice = board->mAdvice->mLabel;
    ASSERT_FALSE(advice.empty());
    const Bytes saved = TurvSaveGameBytes(board);
    EXPECT_EQ(GetU32(saved, 4), kSavedGameMagic);
    EXPECT_EQ(GetU32(saved, saved.size() - 4), kSavedGameMagic);

    Board* restored = FreshBoard();
    ASSERT_TRUE(TurvLoadGameBytes(restored, saved));
    EXPECT_EQ(restored->mSunMoney, sun);
    EXPECT_EQ(restored->mPlants.mLiveCount, 2u);
    EXPECT_EQ(restored->mZombies.mLiveCount, 2u);
    EXPECT_EQ(restored->mAdvice->mLabel, advice);
    EXPECT_EQ(restored->mAdviceType, AdviceType(0));
    EXPECT_EQ(TurvSaveGameBytes(restored), saved);

    // The restored battle runs on and still saves and loads.
    Frames(200);
    const Bytes later = TurvSaveGameBytes(mApp->mBoard);
    ASSERT_TRUE(TurvLoadGameBytes(FreshBoard(), later));
    EXPECT_EQ(TurvSaveGameBytes(mApp->mBoard), later);
}

TEST_F(SavedGame, DamagedFilesAreRefusedWholeAndChangeNothing)
{
    const Bytes good = TurvSaveGameBytes(Battle());
    const Layout at = Walk(good);
    ASSERT_EQ(GetU32(good, at.mAdvice), 1572u);
    ASSERT_EQ(GetU32(good, at.mSeedBank), 896u);
    const size_t zombies = at.mPool[0];
    const size_t plants = at.mPool[1];
    const size_t systems = at.mPool[6];
    const size_t zombie = FirstLive(good, zombies, 360);
    const size_t plant = FirstLive(good, plants, 340);
    const size_t reanim = FirstLive(good, at.mPool[9], 160);
    // The first live particle system's emitter list, then its first emitter's definition.
    const size_t emitters = at.mEffectData + 4;
    const size_t emitterDef = emitters + 4 + 8 * GetU32(good, emitters);
    ASSERT_GT(GetU32(good, emitters), 0u);
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"head magic", [](Bytes& b) { PutU32(b, 4, 0xFEEDDEAE); }},
        {"trailer", [](Bytes& b) { PutU32(b, b.size() - 4, 0); }},
        {"a byte after the trailer", [](Bytes& b) { b.push_back(0); }},
        {"board block length", [&](Bytes& b) { PutU32(b, at.mBoard - 4, 22120); }},
        {"board background",
         [&](Bytes& b) { PutU32(b, at.mBoard + offsetof(BoardState, mBackground), 9); }},
        {"board wave beyond the waves",
         [&](Bytes& b) { PutU32(b, at.mBoard + offsetof(BoardState, mCurrentWave), 101); }},
        {"board zombie type in a wave",
         [&](Bytes& b) { PutU32(b, at.mBoard + offsetof(BoardState, mZombiesInWave), 40); }},
        {"board advice type",
         [&](Bytes& b) { PutU32(b, at.mBoard + offsetof(BoardState, mAdviceType), 68); }},
        {"zombie pool used count above its size", [&](Bytes& b) { PutU32(b, zombies + 4, 1025); }},
        {"zombie pool live count", [&](Bytes& b) { PutU32(b, zombies + 8, 7); }},
        {"plant pool free-list head beyond the used slots",
         [&](Bytes& b) { PutU32(b, plants, 900); }},
        {"plant pool block length", [&](Bytes& b) { PutU32(b, plants + 12, 344 * 3); }},
        {"a zombie's type", [&](Bytes& b) { PutU32(b, zombie + 48, 99); }},
        {"a plant's id word names another slot",
         [&](Bytes& b) { PutU32(b, plant + 340, GetU32(b, plant + 340) + 1); }},
        {"particle system pool used count", [&](Bytes& b) { PutU32(b, systems + 4, 0x10000); }},
        {"a particle system's definition index", [&](Bytes& b) { PutU32(b, at.mEffectData, 103); }},
        {"an emitter list count", [&](Bytes& b) { PutU32(b, emitters, 0x7FFFFFFF); }},
        {"an emitter id that is no live emitter",
         [&](Bytes& b) { PutU32(b, emitters + 8, 0x00010005); }},
        {"an emitter's definition position", [&](Bytes& b) { PutU32(b, emitterDef, 40); }},
        {"a reanimation's frame count", [&](Bytes& b) { PutU32(b, reanim + 28, 100000); }},
        {"a reanimation's time", [&](Bytes& b) { PutU32(b, reanim + 4, 0x7FC00000); }},
        {"advice block length", [&](Bytes& b) { PutU32(b, at.mAdvice, 1568); }},
        {"advice style", [&](Bytes& b) { PutU32(b, at.mAdvice + 4 + 524, 99); }},
        {"seed bank packet count", [&](Bytes& b) { PutU32(b, at.mSeedBank + 4 + 48, 10); }},
        {"a seed packet's type", [&](Bytes& b) { PutU32(b, at.mSeedBank + 4 + 52 + 64, 200); }},
    };
    Board* target = FreshBoard();
    const std::vector<uint32_t> before = Counts();
    for (const auto& c : cases) {
        Bytes bytes = good;
        c.damage(bytes);
        EXPECT_FALSE(TurvLoadGameBytes(target, bytes)) << c.what;
        EXPECT_EQ(Counts(), before) << c.what;
    }
    // Files of an older build's layout (shorter coin, seed bank and animation records).
    if (TurvApp::GetVersionID() > 82) {
        Bytes older = good;
        PutU32(older, 8, 73);
        EXPECT_FALSE(TurvLoadGameBytes(target, older));
    }
    EXPECT_TRUE(TurvLoadGameBytes(target, good));
}

TEST_F(SavedGame, ShortenedOrScrambledFilesReadNothingOutOfRange)
{
    const Bytes good = TurvSaveGameBytes(Battle());
    Board* target = FreshBoard();
    const std::vector<uint32_t> before = Counts();
    // The cut grows in place: copying the file afresh for every length made this test quadratic.
    Bytes cut;
    cut.reserve(good.size());
    for (size_t size = 0; size < good.size(); size += 101) {
        cut.insert(cut.end(), good.begin() + long(cut.size()), good.begin() + long(size));
        EXPECT_FALSE(TurvLoadGameBytes(target, cut)) << size;
        ASSERT_EQ(Counts(), before) << size;
    }
    // Flipped bytes anywhere: either refused or taken, never read out of range.
    Bytes bytes = good;
    for (size_t at = 0; at < good.size(); at += 211) {
        bytes[at] ^= 0xA5;
        if (TurvLoadGameBytes(target, bytes))
            target = FreshBoard();
        bytes[at] ^= 0xA5;
    }
}

TEST_F(SavedGame, TheFileIsReplacedWholeAndAFailedWriteIsReported)
{
    Board* board = Battle();
    const std::string path = GetSavedGameName(GAMEMODE_ADVENTURE, 7);
    ASSERT_TRUE(TurvSaveGame(board, path));
    EXPECT_TRUE(TurvLoadGame(FreshBoard(), path));
    EXPECT_EQ(mApp->mGameScene, SCENE_PLAYING);
    // A folder where the file should go: the write fails and says so.
    EXPECT_FALSE(TurvSaveGame(mApp->mBoard, path + ".d/"));
    EXPECT_FALSE(TurvLoadGame(FreshBoard(), path + ".missing"));
}

} // namespace

// A blend steps its counter down by more than one under the adaptive rate, so a finished blend
// may be stored below 0; the reader takes it, and refuses only counts no blend can reach.
TEST(SavedGameTracks, AFinishedBlendBelowZeroIsRestored)
{
    struct Case {
        int counter, time;
        bool valid;
    } cases[] = {{-2, 10, true}, {0, 0, true}, {10, 10, true}, {11, 10, false}, {0, -1, false}};
    for (const Case& c : cases) {
        ReanimatorTrackInstance track;
        track.mBlendCounter = c.counter;
        track.mBlendTime = c.time;
        EXPECT_EQ(TrackInstanceRecordValid(track), c.valid) << c.counter << " of " << c.time;
    }
}
