// Setting a level up before it is played: its number, background, rows and grounds, grave
// stones, starting sun and fixed packets; the start of play; the mowers and the rake the intro
// places; the next stage of a staged mode; and the seed bank's questions about the level.
#include <iterator>

#include "framework/util/MTRand.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/NewGridItem.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/menus/StoreItem.h"
#include "game/minigames/Challenge.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"
#include "game/screens/CutScene.h"

namespace {

// Fixed packets of the levels that have them, by mode.
struct FixedPackets {
    // Matched against mGameMode as a plain number, so an entry follows the mode only as long as
    // that number does.
    int mMode;
    // Says how many of mSeeds count. The unused tail is filled with zeros, and 0 is itself a
    // packet type in the entry for mode 42, so a zero cannot mark the end.
    int mCount;
    int mSeeds[9];
};

// InitLevel walks the whole table and keeps the last match, so a mode belongs here once. A match
// goes before both the seed chooser and the plain fill by slot number. The entry for mode 69 uses
// all nine places of mSeeds, so a longer list needs a larger array.
const FixedPackets kFixedPackets[] = {
    {42, 6, {0, 2, 3, 7, 5, 6}},
    {23, 2, {58, 59}},
    {60, 3, {60, 63, 67}},
    {61, 3, {60, 69, 63}},
    {62, 3, {60, 63, 65}},
    {63, 3, {60, 63, 64}},
    {64, 4, {60, 63, 66, 68}},
    {65, 4, {60, 62, 63, 73}},
    {66, 4, {60, 62, 63, 72}},
    {67, 6, {74, 61, 63, 66, 65, 64}},
    {68, 8, {74, 61, 62, 63, 66, 65, 64, 67}},
    {69, 9, {74, 61, 62, 63, 66, 65, 64, 67, 72}},
};

// Grave stones per column (column, count) on the night background.
struct GraveColumn {
    // Grid column handed to AddGraveStones as it stands.
    int mColumn;
    // Number of stones wanted in that column; fewer appear if AddGraveStones runs out of tries.
    int mCount;
};

// PickBackground chooses one of these tables. Their sums give the stones a level aims for: 1 + 1 +
// 1 + 2 = 5 here, 9 in the next table, then 4, 7, 11 and 13 for the level tables.
const GraveColumn kGravesSurvivalNormal[] = {{5, 1}, {6, 1}, {7, 1}, {8, 2}};
const GraveColumn kGravesOtherModes[] = {{4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 3}};
const GraveColumn kGravesLevel11[] = {{6, 1}, {7, 1}, {8, 2}};
const GraveColumn kGravesLevel14[] = {{5, 1}, {6, 1}, {7, 2}, {8, 3}};
const GraveColumn kGravesLevel17[] = {{4, 1}, {5, 2}, {6, 2}, {7, 3}, {8, 3}};
const GraveColumn kGravesLevel20[] = {{3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 3}, {8, 3}};

// The modes that pick a background of their own; the adventure and quick play go by level.
BackgroundType BackgroundOfMode(int mode, BackgroundType current)
{
    // A mode listed here gets a fixed answer whatever the board had before; one that falls through
    // default can still be caught by the range test below the switch.
    switch (mode) {
    case GAMEMODE_SURVIVAL_NORMAL_STAGE_1:
    case GAMEMODE_SURVIVAL_HARD_STAGE_1:
    case GAMEMODE_SURVIVAL_ENDLESS_STAGE_1:
    case GAMEMODE_CHALLENGE_WAR_AND_PEAS:
    case GAMEMODE_CHALLENGE_WALLNUT_BOWLING:
    case GAMEMODE_CHALLENGE_SLOT_MACHINE:
    case GAMEMODE_CHALLENGE_ART_CHALLENGE_SEEING_STARS:
    case GAMEMODE_CHALLENGE_WALLNUT_BOWLING_EXTREME:
    case GAMEMODE_CHALLENGE_ART_CHALLENGE_WALLNUT:
    case GAMEMODE_CHALLENGE_SUNNY_DAY:
    case GAMEMODE_CHALLENGE_UNSODDED:
    case GAMEMODE_CHALLENGE_BIG_TIME:
    case GAMEMODE_CHALLENGE_ART_CHALLENGE_SUNFLOWER:
    case GAMEMODE_CHALLENGE_ICE_LEVEL:
    case GAMEMODE_CHALLENGE_SHOVEL:
    case GAMEMODE_CHALLENGE_SQUIRREL:
        return BACKGROUND_1_DAY;
    case GAMEMODE_SURVIVAL_NORMAL_STAGE_2:
    case GAMEMODE_SURVIVAL_HARD_STAGE_2:
    case GAMEMODE_SURVIVAL_ENDLESS_STAGE_2:
    case GAMEMODE_CHALLENGE_JUMBLIX:
    case GAMEMODE_CHALLENGE_JUMBLIX_TWIST:
    case GAMEMODE_CHALLENGE_PORTAL_COMBAT:
    case GAMEMODE_CHALLENGE_WHACK_A_ZOMBIE:
    case GAMEMODE_CHALLENGE_GRAVE_DANGER:
        return BACKGROUND_2_NIGHT;
    case GAMEMODE_SURVIVAL_NORMAL_STAGE_3:
    case GAMEMODE_SURVIVAL_HARD_STAGE_3:
    case GAMEMODE_SURVIVAL_ENDLESS_STAGE_3:
    case GAMEMODE_CHALLENGE_LITTLE_TROUBLE:
    case GAMEMODE_CHALLENGE_BOBSLED_BONANZA:
    case GAMEMODE_CHALLENGE_ZOMBIES_ON_SPEED:
    case GAMEMODE_CHALLENGE_LAST_STAND:
    case GAMEMODE_CHALLENGE_WAR_AND_PEAS_2:
    case GAMEMODE_INTRO:
        return BACKGROUND_3_POOL;
    case GAMEMODE_SURVIVAL_NORMAL_STAGE_4:
    case GAMEMODE_SURVIVAL_HARD_STAGE_4:
    case GAMEMODE_SURVIVAL_ENDLESS_STAGE_4:
    case GAMEMODE_CHALLENGE_RAINING_SEEDS:
    case GAMEMODE_CHALLENGE_INVISIGHOUL:
    case GAMEMODE_CHALLENGE_AIR_RAID:
    case GAMEMODE_CHALLENGE_STORMY_NIGHT:
        return BACKGROUND_4_FOG;
    case GAMEMODE_SURVIVAL_NORMAL_STAGE_5:
    case GAMEMODE_SURVIVAL_HARD_STAGE_5:
    case GAMEMODE_SURVIVAL_ENDLESS_STAGE_5:
    case GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM:
    case GAMEMODE_CHALLENGE_POGO_PARTY:
    case GAMEMODE_CHALLENGE_HIGH_GRAVITY:
    case GAMEMODE_CHALLENGE_BUNGEE_BLITZ:
        return BACKGROUND_5_ROOF;
    case GAMEMODE_CHALLENGE_FINAL_BOSS:
        return BACKGROUND_6_BOSS;
    case GAMEMODE_CHALLENGE_ZEN_GARDEN:
        return BACKGROUND_GREENHOUSE;
    case GAMEMODE_CHALLENGE_FISHGRAVE:
        return BACKGROUND_AQUARIUM;
    default:
        break;
    }
    // Covers the puzzle modes as one range, which holds only while their enum values stay together
    // between these two ends. A mode inserted between them becomes a night level too.
    if (mode >= GAMEMODE_SCARY_POTTER_1 && mode <= GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS)
        return BACKGROUND_2_NIGHT;
    // A mode without a choice of its own keeps the background the board already has.
    return current;
}

} // namespace

// Order matters here. mLevel must be known before PickBackground, which takes the background, the
// bare rows and the grave seed from it, and the packet slots are emptied before any are filled.
// The challenge gets its turn last.
void Board::InitLevel()
{
    mMainCounter = 0;
    mEnableGraveStones = false;
    mSodPosition = 0;
    mLevelEntryKind = mApp->mBoardResult;
    if (mApp->mPlayerInfo)
        mApp->mPlayerInfo->mLevelAwardCoinType = 0;
    // The garden mode is left out, so music already playing carries on into it.
    if (mApp->mGameMode != GAMEMODE_CHALLENGE_ZEN_GARDEN && mApp->mMusic)
        mApp->mMusic->StopAllMusic();

    // Without a profile the adventure counts as level 1. Modes outside adventure and quick play
    // get 0, which keeps them out of tests for a given level number.
    if (mApp->IsAdventureMode())
        mLevel = mApp->mPlayerInfo ? mApp->mPlayerInfo->GetLevel() : 1;
    else if (mApp->IsQuickPlayMode())
        mLevel = QuickPlayLevel(mApp->mGameMode);
    else
        mLevel = 0;
    PickBackground();

    mCurrentWave = 0;
    InitZombieWaves();

    const int mode = mApp->mGameMode;
    // The first match decides the starting sun. The very first adventure level gets 150 where an
    // ordinary level gets 50, and the modes in this first test start with none.
    if (mode == GAMEMODE_CHALLENGE_JUMBLIX || mode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST ||
        mApp->IsScaryPotterLevel() || mApp->IsWhackAZombieLevel())
        mSunMoney = 0;
    else if (mode == GAMEMODE_CHALLENGE_LAST_STAND)
        mSunMoney = 5000;
    else if (mApp->IsIZombieLevel())
        mSunMoney = 150;
    else if (mApp->IsFirstTimeAdventureMode() && mLevel == 1)
        mSunMoney = 150;
    else
        mSunMoney = 50;

    // The whole picking entry is reset before mItem is set, since the reset would wipe the row
    // number again. A mowed wave of -100 lies far below the starting wave 0, so a row does not
    // look freshly mowed.
    for (int row = 0; row < kMaxGridSizeY; ++row) {
        mRowPickingArray[row] = ZelSmoothArray{};
        mRowMowedWave[row] = -100;
        mIceX[row] = 900;
        mIceTimer[row] = 0;
        mReserved3[row] = 0;
        mRowPickingArray[row].mItem = row;
    }
    mNumSunsFallen = 0;
    // Only day stages draw a first countdown for falling sun; at night the field is left as it
    // was.
    if (!StageIsNight())
        mSunCountdown = RandRangeInt(425, 700);
    for (bool& shown : mAdviceShown)
        shown = false;

    mSeedBank->mNumPackets = GetNumSeedsInBank();
    mSeedBank->UpdateHeight();
    // Runs over all kMaxSeedPackets slots, not just the mNumPackets in use, so slots beyond the
    // bank's count are empty (-1) as well.
    for (int i = 0; i < kMaxSeedPackets; ++i) {
        SeedPacket& packet = mSeedBank->mSeedPackets[i];
        packet.mIndex = i;
        packet.mX = 0;
        packet.mY = GetSeedPacketPositionY(i);
        packet.mPacketType = -1;
    }
    // Fills slots from 0 upwards without a bounds check, so a list must not be longer than
    // mSeedPackets.
    auto setPackets = [this](std::initializer_list<int> seeds) {
        int slot = 0;
        for (int seed : seeds)
            mSeedBank->mSeedPackets[slot++].SetPacketType(seed, -1);
    };
    if (mApp->IsSlotMachineLevel()) {
        setPackets({1, 0, 5});
    } else if (mApp->IsScaryPotterLevel()) {
        setPackets({2});
    } else if (mApp->IsWhackAZombieLevel()) {
        // The two kinds of this level differ only in the third packet: 2 in adventure and quick
        // play, 14 elsewhere.
        if (mApp->IsAdventureMode() || mApp->IsQuickPlayMode())
            setPackets({4, 11, 2});
        else
            setPackets({4, 11, 14});
    } else {
        const FixedPackets* fixed = nullptr;
        for (const FixedPackets& entry : kFixedPackets) {
            if (entry.mMode == mode)
                fixed = &entry;
        }
        // Only the packets are set here; mNumPackets stays what GetNumSeedsInBank gave above. A
        // new table entry therefore needs a matching count in that function.
        if (fixed) {
            for (int i = 0; i < fixed->mCount; ++i)
                mSeedBank->mSeedPackets[i].SetPacketType(fixed->mSeeds[i], -1);
        } else if (!ChooseSeedsOnCurrentLevel() && !HasConveyorBeltSeedBank()) {
            // Neither a chooser nor a conveyor belt will fill the bank, so slot i simply gets
            // packet type i: a bank of three holds 0, 1 and 2. This is how the first adventure
            // levels get their packets.
            mSeedBank->mNumPackets = GetNumSeedsInBank();
            for (int i = 0; i < mSeedBank->mNumPackets; ++i)
                mSeedBank->mSeedPackets[i].SetPacketType(i, -1);
        }
    }

    mApp->mWidgetManager->MarkAllDirty();
    mPaused = false;
    mOutOfSunCounter = 0;
    if (StageHasFog()) {
        // Moves the fog 80 to the left for each further column: a left fog column of 4 gives 4 *
        // -80 + 1065 = 745, and 5 gives 665.
        mFogOffset = static_cast<float>(LeftFogColumn() * -80 + 1065);
        mFogBlownCountDown = 200;
    }
    // Comes last so that the challenge finds rows, sun and packets already set, and what it
    // changes in them stands.
    mChallenge->InitLevel();
}

// Works in a chain where each step reads the one before: the level or mode gives the background,
// the background gives the row types, the rows give the square types, and the grave stones come
// after that. Needs mLevel to be set already.
void Board::PickBackground()
{
    const int mode = mApp->mGameMode;
    if (mApp->IsAdventureMode() || mApp->IsQuickPlayMode()) {
        // The scary potter test sits after the first three ranges and before the fog range. A
        // scary potter level numbered 35 thus gets the night background instead of fog, while one
        // numbered 30 or lower would go by its number. Anything above 50 falls back to day.
        if (mLevel < 11)
            mBackground = BACKGROUND_1_DAY;
        else if (mLevel <= 20)
            mBackground = BACKGROUND_2_NIGHT;
        else if (mLevel <= 30)
            mBackground = BACKGROUND_3_POOL;
        else if (mApp->IsScaryPotterLevel())
            mBackground = BACKGROUND_2_NIGHT;
        else if (mLevel <= 40)
            mBackground = BACKGROUND_4_FOG;
        else if (mLevel <= 49)
            mBackground = BACKGROUND_5_ROOF;
        else if (mLevel == 50)
            mBackground = BACKGROUND_6_BOSS;
        else
            mBackground = BACKGROUND_1_DAY;
    } else if (mode <= GAMEMODE_QUICKPLAY_50) {
        // Modes beyond GAMEMODE_QUICKPLAY_50 do not reach this call and keep the background the
        // board had.
        mBackground = BackgroundOfMode(mode, mBackground);
    }
    LoadBackgroundImages();

    switch (mBackground) {
    case BACKGROUND_1_DAY:
    case BACKGROUND_GREENHOUSE:
        // Five playable rows; the sixth, row 5, is dirt so that later steps treat it as not there.
        for (int row = 0; row < 5; ++row)
            mPlantRow[row] = PLANTROW_NORMAL;
        mPlantRow[5] = PLANTROW_DIRT;
        if (mApp->IsFirstTimeAdventureMode() && mLevel == 1) {
            // Leaves only the middle row, 2, with grass.
            for (int row : {0, 1, 3, 4})
                mPlantRow[row] = PLANTROW_DIRT;
        } else if (mApp->IsFirstTimeAdventureMode() && (mLevel == 2 || mLevel == 3)) {
            // Leaves rows 1 to 3 with grass, one more on either side than on level 1.
            mPlantRow[0] = PLANTROW_DIRT;
            mPlantRow[4] = PLANTROW_DIRT;
        } else if (mode == GAMEMODE_CHALLENGE_UNSODDED) {
            mPlantRow[0] = PLANTROW_DIRT;
            mPlantRow[4] = PLANTROW_DIRT;
        }
        break;
    case BACKGROUND_3_POOL:
    case BACKGROUND_4_FOG:
    case BACKGROUND_AQUARIUM:
        // These backgrounds use all the rows, with the two water rows 2 and 3 in the middle.
        for (int row = 0; row < kMaxGridSizeY; ++row)
            mPlantRow[row] = row == 2 || row == 3 ? PLANTROW_POOL : PLANTROW_NORMAL;
        break;
    default:
        for (int row = 0; row < 5; ++row)
            mPlantRow[row] = PLANTROW_NORMAL;
        mPlantRow[5] = PLANTROW_DIRT;
        break;
    }

    // Squares of a normal row are not written and keep the type they have. The same goes for
    // columns 0 to 3 of a high ground row, where only column 4 and beyond is raised.
    for (int column = 0; column < kMaxGridSizeX; ++column) {
        for (int row = 0; row < kMaxGridSizeY; ++row) {
            if (mPlantRow[row] == PLANTROW_DIRT)
                mGridSquareType[column][row] = GRIDSQUARE_DIRT;
            else if (mPlantRow[row] == PLANTROW_POOL)
                mGridSquareType[column][row] = GRIDSQUARE_POOL;
            else if (mPlantRow[row] == PLANTROW_HIGH_GROUND && column >= 4)
                mGridSquareType[column][row] = GRIDSQUARE_HIGH_GROUND;
        }
    }

    // Seeded from the board, profile and level, so the same three give the same run of row draws.
    // The stone counts drawn with RandRangeInt below do not come from this generator.
    Kova::MTRand generator(static_cast<uint32_t>(GetLevelRandSeed()));
    if (StageHasGraveStones()) {
        // The counts are random here: at least 1 + 1 + 2 = 4 stones and at most 2 + 3 + 3 = 8.
        if (mode == GAMEMODE_CHALLENGE_GRAVE_DANGER) {
            AddGraveStones(6, RandRangeInt(1, 2), generator);
            AddGraveStones(7, RandRangeInt(1, 3), generator);
            AddGraveStones(8, RandRangeInt(2, 3), generator);
        } else if (mApp->IsWhackAZombieLevel()) {
            mChallenge->WhackAZombiePlaceGraves(9);
        } else if (mBackground == BACKGROUND_2_NIGHT) {
            // Both stay null when no table applies, as on level 15, which none of the level tests
            // below names. The placing loop then ends at once and adds no stones.
            const GraveColumn* begin = nullptr;
            const GraveColumn* end = nullptr;
            // Takes the table as a reference to an array, so std::end knows its length; the tables
            // hold from three to six entries.
            auto use = [&](const auto& table) {
                begin = std::begin(table);
                end = std::end(table);
            };
            if (mApp->IsSurvivalNormal(mApp->mGameMode))
                use(kGravesSurvivalNormal);
            else if (!mApp->IsAdventureMode() && !mApp->IsQuickPlayMode())
                use(kGravesOtherModes);
            else if (mLevel == 11 || mLevel == 12 || mLevel == 13)
                use(kGravesLevel11);
            else if (mLevel == 14 || mLevel == 16 || mLevel == 18)
                use(kGravesLevel14);
            else if (mLevel == 17 || mLevel == 19)
                use(kGravesLevel17);
            else if (mLevel >= 20)
                use(kGravesLevel20);
            for (const GraveColumn* entry = begin; entry != end; ++entry)
                AddGraveStones(entry->mColumn, entry->mCount, generator);
        }
    }
    PickSpecialGraveStone();
}

// Adds the level, or the mode outside adventure and quick play, to the board's own seed and the
// profile's id. Level 12 with two finished adventures adds 12 + 101 * 2 = 214. The factor 101
// keeps two runs through the adventure from sharing a sum as long as levels stay below 101.
int Board::GetLevelRandSeed()
{
    // Wrapping int32 arithmetic, done unsigned so that an overflow stays defined.
    uint32_t seed = static_cast<uint32_t>(mBoardRandSeed);
    PlayerInfo* profile = mApp->mPlayerInfo;
    if (profile)
        seed += profile->mId;
    if (mApp->IsAdventureMode() || mApp->IsQuickPlayMode()) {
        // A missing profile counts as one that has not finished the adventure, and its id adds
        // nothing.
        const int finished = profile ? profile->mFinishedAdventure : 0;
        seed += static_cast<uint32_t>(mLevel) + 101u * static_cast<uint32_t>(finished);
    } else {
        seed += static_cast<uint32_t>(mApp->mGameMode) +
                101u * static_cast<uint32_t>(mChallenge->mSurvivalStage);
    }
    return static_cast<int>(seed);
}

// Loads only what the present mBackground needs, so PickBackground has to set that field before
// calling.
void Board::LoadBackgroundImages()
{
    switch (mBackground) {
    case BACKGROUND_1_DAY:
        mApp->DelayLoadBackgroundResource("DelayLoad_Background1");
        // These levels need the unsodded pictures on top of the normal day background. Level 4 is
        // included although PickBackground gives it no bare rows. The sod rows are unpacked after
        // the load that brings their atlas in.
        if ((mApp->IsFirstTimeAdventureMode() && mLevel >= 1 && mLevel <= 4) ||
            mApp->mGameMode == GAMEMODE_CHALLENGE_UNSODDED) {
            ZelLoadResources("DelayLoad_BackgroundUnsodded", false);
            Kova::UnpackSodRowsAtlasImages(mApp->mResourceManager);
        }
        break;
    case BACKGROUND_2_NIGHT:
        mApp->DelayLoadBackgroundResource("DelayLoad_Background2");
        break;
    case BACKGROUND_3_POOL:
        mApp->DelayLoadBackgroundResource("DelayLoad_Background3");
        break;
    case BACKGROUND_4_FOG:
        mApp->DelayLoadBackgroundResource("DelayLoad_Background4");
        break;
    case BACKGROUND_5_ROOF:
        mApp->DelayLoadBackgroundResource("DelayLoad_Background5");
        break;
    case BACKGROUND_6_BOSS:
        mApp->DelayLoadBackgroundResource("DelayLoad_Background6");
        break;
    case BACKGROUND_GREENHOUSE:
        ZelLoadResources("DelayLoad_GreenHouseGarden", false);
        break;
    case BACKGROUND_AQUARIUM:
        ZelLoadResources("DelayLoad_Fishgrave", false);
        break;
    case BACKGROUND_MUSHROOM_GARDEN:
        ZelLoadResources("DelayLoad_MushroomGarden", false);
        break;
    }
}

// Draws rows from 0 to 5 until enough stones stand. A draw that CanAddGraveStoneAt refuses costs a
// try but does not count as a stone. The generator is passed by reference so that the next column
// goes on with the sequence; a copy would repeat the same rows in each column.
void Board::AddGraveStones(int column, int count, Kova::MTRand& generator)
{
    // A column holds at most five grass rows and callers ask for at most three graves; the
    // bound only guards a column whose cells cannot take any.
    int added = 0;
    for (int tries = 0; added < count && tries < 1000; ++tries) {
        const int row = static_cast<int>(generator.Next(6ul));
        if (CanAddGraveStoneAt(column, row) && AddAGraveStone(column, row))
            ++added;
    }
}

// Returns null when no item could be made, which AddGraveStones counts as a failed try.
GridItem* Board::AddAGraveStone(int column, int row)
{
    GridItem* item =
        NewGridItem(this, GRIDITEM_GRAVESTONE, column, row, MakeRenderOrder(301000, row, 3));
    // A random start at or below zero keeps the stones from counting in step with one another.
    if (item)
        item->mGridItemCounter = -Kova::Rand(50);
    return item;
}

// The draw order rises by 10000 per row, so row 2 gets 220001. That stays below the 300000 range
// used for ladders in any row of the board.
GridItem* Board::AddACrater(int column, int row)
{
    return NewGridItem(this, GRIDITEM_CRATER, column, row, 200001 + 10000 * row);
}

// Spaced by row like the craters, but from a higher base: row 2 gets 322800.
GridItem* Board::AddALadder(int column, int row)
{
    return NewGridItem(this, GRIDITEM_LADDER, column, row, 302800 + 10000 * row);
}

// Begins the play of a level and also of a later survival stage, where it has to undo the halt
// that InitSurvivalStage put on sounds and effects.
void Board::StartLevel()
{
    mCoinBankFadeCount = 0;
    mLevelNameCountdown = 1000;
    // Overwrites the shared stats in place, so those of the level before do not leak into this
    // one.
    if (mApp->mLastLevelStats)
        *mApp->mLastLevelStats = LevelStats{};
    mChallenge->StartLevel();
    // Stage 0 did not come through InitSurvivalStage, so there is nothing to release.
    if (mApp->IsSurvivalMode() && mChallenge->mSurvivalStage > 0) {
        FreezeEffectsForCutscene(false);
        if (mApp->mFoley)
            mApp->mFoley->GamePause(false);
    }
    const int mode = mApp->mGameMode;
    // For these modes and the final boss the usual game music is not started from here.
    if (mode != GAMEMODE_CHALLENGE_ICE_LEVEL && mode != GAMEMODE_CHALLENGE_ZEN_GARDEN &&
        mode != GAMEMODE_INTRO && !mApp->IsFinalBossLevel() && mApp->mMusic)
        mApp->mMusic->StartGameMusic();
}

// Decides row by row whether a mower belongs there. The tests go from special to general and the
// first match wins, so their order is part of the rule.
void Board::InitDoziMowers()
{
    const int mode = mApp->mGameMode;
    PlayerInfo* profile = mApp->mPlayerInfo;
    for (int row = 0; row < kMaxGridSizeY; ++row) {
        bool place;
        if (mode == GAMEMODE_CHALLENGE_UNSODDED) {
            // Ignores the row type on purpose: PickBackground makes rows 0 and 4 dirt in this
            // mode, and the general rule below would leave them without a mower.
            place = row < 5;
        } else if ((mApp->IsAdventureMode() || mApp->IsQuickPlayMode()) && mLevel == 35) {
            // Tested ahead of the scary potter group, so level 35 gets its mowers even if it
            // counts as such a level.
            place = true;
        } else if (mode == GAMEMODE_CHALLENGE_ZEN_GARDEN || mode == GAMEMODE_CHALLENGE_JUMBLIX ||
                   mode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST ||
                   mode == GAMEMODE_CHALLENGE_LAST_STAND || mode == GAMEMODE_CHALLENGE_FISHGRAVE ||
                   mApp->IsScaryPotterLevel() || mApp->IsSquirrelLevel() ||
                   mApp->IsIZombieLevel()) {
            place = false;
        } else if (StageHasRoof() &&
                   (profile == nullptr || profile->mPurchases[STORE_ITEM_ROOF_CLEANER] == 0)) {
            // On a roof the mowers have to be bought; without a profile they count as not bought.
            place = false;
        } else {
            // On a day background this gives rows 0 to 4 a mower and leaves row 5 out; on a pool
            // background no row is dirt and all get one.
            place = mPlantRow[row] != PLANTROW_DIRT;
        }
        if (!place)
            continue;
        DoziMower* mower = mDoziMowers.DataArrayAlloc();
        // When no mower can be had, the remaining rows would fare no better, so the loop stops.
        if (mower == nullptr)
            return;
        mower->DoziMowerInitialize(row);
        // Starts hidden, as the intro brings the mowers in later.
        mower->mVisible = false;
    }
}

// Uses up one bought rake, but only once the item really exists; the early returns before that
// leave the purchase untouched.
void Board::PlaceRake()
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    if (profile == nullptr || profile->mPurchases[STORE_ITEM_RAKE] == 0)
        return;
    // The usual column, and also the furthest right the rake can end up among the pots.
    int column = 7;
    if (mApp->IsScaryPotterLevel()) {
        // Puts the rake one column left of the leftmost pot. With pots in columns 5, 4 and 6 the
        // column goes from 7 to 4, then to 3, and the pot in 6 no longer matters. Pots in column 0
        // are skipped, since nothing lies to their left.
        GridItem* item = nullptr;
        while (IterateGridItems(item)) {
            if (item->mGridItemType == GRIDITEM_SCARY_POT && item->mGridX > 0 &&
                item->mGridX <= column)
                column = item->mGridX - 1;
        }
    } else {
        const int mode = mApp->mGameMode;
        if (!StageHasZombieWalkInFromRight() || mode == GAMEMODE_CHALLENGE_JUMBLIX ||
            mode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST || mode == GAMEMODE_CHALLENGE_BOBSLED_BONANZA)
            return;
    }
    ZelWeightedArray rows[kMaxGridSizeY];
    int count = 0;
    // Rows 0 to 4 with grass have equal weight. On a pool background that leaves 0, 1 and 4,
    // because row 5 is not looked at.
    for (int row = 0; row < 5; ++row) {
        if (mPlantRow[row] == PLANTROW_NORMAL)
            rows[count++] = ZelWeightedArray{row, 1};
    }
    // The pick below needs at least one entry.
    if (count == 0)
        return;
    const int row = ZelPickFromWeightedArray(rows, count);
    GridItem* rake = NewGridItem(this, GRIDITEM_RAKE, column, row, MakeRenderOrder(301000, row, 9));
    if (rake == nullptr)
        return;
    // Charged only after the item was made, so a failed allocation costs the player nothing.
    profile->mPurchases[STORE_ITEM_RAKE] -= 1;
    rake->mPosX = static_cast<float>(GridToPixelX(column, row));
    rake->mPosY = static_cast<float>(GridToPixelY(column, row));
    ReanimationHolder* holder =
        mApp->mEffectSystem ? mApp->mEffectSystem->mReanimationHolder : nullptr;
    // The animation is optional: without an effect system the rake is still placed and set
    // waiting.
    if (holder) {
        Reanimation* reanim =
            holder->AllocReanimation(rake->mPosX + 20.0f, rake->mPosY, 0, REANIM_RAKE);
        if (reanim) {
            // A rate of zero holds the rake still at the start of its animation, and
            // play-once-and-hold keeps it from looping when it is set going.
            reanim->mLoopType = REANIM_PLAY_ONCE_AND_HOLD;
            reanim->mAnimRate = 0.0f;
            reanim->mIsAttachment = true;
            rake->mGridItemReanimID = holder->mReanimations.DataArrayGetID(reanim);
        }
    }
    rake->mGridItemState = GRIDITEM_STATE_RAKE_WAITING;
}

// Prepares the next stage on the same board. Unlike InitLevel it does not itself reset sun,
// background, grave stones or ice. Sounds and effects stay halted until StartLevel releases them.
void Board::InitSurvivalStage()
{
    // Must come before the packets are cleared below, while the packet held on the cursor still
    // has its slot.
    RefreshSeedPacketFromCursor();
    if (mApp->mFoley)
        mApp->mFoley->GamePause(true);
    FreezeEffectsForCutscene(true);
    mLevelComplete = false;
    InitZombieWaves();
    mApp->mGameScene = SCENE_LEVEL_INTRO;
    mApp->ShowSeedChooserScreen();
    mCutScene->StartLevelIntro();
    mSeedBank->UpdateHeight();
    for (int i = 0; i < kMaxSeedPackets; ++i) {
        mSeedBank->mSeedPackets[i].mY = GetSeedPacketPositionY(i);
        // Empties the bank so that the seed chooser starts afresh.
        mSeedBank->mSeedPackets[i].mPacketType = -1;
    }
    // Ten times the value InitLevel gives, so the fog stays away longer between stages.
    if (StageHasFog())
        mFogBlownCountDown = 2000;
    // Wave numbers noted in the last stage mean nothing in the next one, so the starting value of
    // InitLevel is restored.
    for (int row = 0; row < kMaxGridSizeY; ++row)
        mRowMowedWave[row] = -100;
}

// A yes here settles three things elsewhere: GetNumSeedsInBank can answer nine,
// ChooseSeedsOnCurrentLevel says no, and InitLevel leaves the slots empty unless the mode has
// packets of its own.
bool Board::HasConveyorBeltSeedBank()
{
    const int mode = mApp->mGameMode;
    return mApp->IsFinalBossLevel() || mApp->IsMiniBossLevel() || mApp->IsShovelLevel() ||
           mApp->IsWallnutBowlingLevel() || mApp->IsLittleTroubleLevel() ||
           mApp->IsStormyNightLevel() || mApp->IsBungeeBlitzLevel() ||
           mode == GAMEMODE_CHALLENGE_INVISIGHOUL || mode == GAMEMODE_CHALLENGE_PORTAL_COMBAT ||
           mode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM;
}

// The first match wins, from the special levels down to the normal bank at the end. Zero means
// there is no bank to fill, and ChooseSeedsOnCurrentLevel relies on that.
int Board::GetNumSeedsInBank()
{
    const int mode = mApp->mGameMode;
    if (mApp->IsScaryPotterLevel())
        return 1;
    if (mApp->IsWhackAZombieLevel())
        return 3;
    if (mApp->IsChallengeWithoutSeedBank())
        return 0;
    if (HasConveyorBeltSeedBank())
        return 9;
    switch (mode) {
    case GAMEMODE_CHALLENGE_ICE_LEVEL:
        return 6;
    case GAMEMODE_CHALLENGE_JUMBLIX:
    case GAMEMODE_CHALLENGE_JUMBLIX_TWIST:
        return 0;
    case GAMEMODE_CHALLENGE_FISHGRAVE:
        return 2;
    case GAMEMODE_PUZZLE_I_ZOMBIE_1:
    case GAMEMODE_PUZZLE_I_ZOMBIE_2:
    case GAMEMODE_PUZZLE_I_ZOMBIE_3:
    case GAMEMODE_PUZZLE_I_ZOMBIE_4:
        return 3;
    case GAMEMODE_PUZZLE_I_ZOMBIE_5:
    case GAMEMODE_PUZZLE_I_ZOMBIE_6:
    case GAMEMODE_PUZZLE_I_ZOMBIE_7:
        return 4;
    case GAMEMODE_PUZZLE_I_ZOMBIE_8:
        return 6;
    case GAMEMODE_PUZZLE_I_ZOMBIE_9:
        return 8;
    case GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS:
        return 9;
    default:
        break;
    }
    if (mApp->IsSlotMachineLevel())
        return 3;
    // The normal bank has six slots plus the bought ones: two bought give 8, while five would give
    // 11 and are cut to nine.
    const int bought =
        mApp->mPlayerInfo ? mApp->mPlayerInfo->mPurchases[STORE_ITEM_PACKET_UPGRADE] : 0;
    // Bought slots come from an untrusted profile: the bank never holds more than nine.
    const int slots = std::clamp(6 + bought, 0, kMaxSeedPackets);
    // A bank is not larger than the seeds the player has: with 8 slots and 3 seeds available it
    // shows 3.
    return std::min(slots, mApp->GetSeedsAvailable());
}

// InitLevel turns to this once the special levels and the fixed packets are ruled out, and fills
// the bank itself when the answer is no and there is no conveyor belt.
bool Board::ChooseSeedsOnCurrentLevel()
{
    if (GetNumSeedsInBank() == 0 || HasConveyorBeltSeedBank())
        return false;
    const int mode = mApp->mGameMode;
    if (mode == GAMEMODE_CHALLENGE_ZEN_GARDEN || mode == GAMEMODE_CHALLENGE_ICE_LEVEL ||
        mode == GAMEMODE_CHALLENGE_JUMBLIX || mode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST ||
        mode == GAMEMODE_CHALLENGE_FISHGRAVE || mApp->IsIZombieLevel() || mApp->IsSquirrelLevel() ||
        mApp->IsSlotMachineLevel())
        return false;
    if (!mApp->IsAdventureMode() && !mApp->IsQuickPlayMode())
        return true;
    // In the first adventure the choice starts with level 8. A later run through the adventure, or
    // quick play, offers it from level 1.
    return !(mApp->IsFirstTimeAdventureMode() && mLevel >= 1 && mLevel <= 7);
}

// Returns one bit per reason against the seed, so several can apply at once and 0 means no
// objection. A nocturnal seed 11 on a day stage without grave stones would give 1 + 4 = 5. Bit 6
// is not set here.
unsigned Board::SeedNotRecommendedForLevel(SeedType seed)
{
    unsigned mask = 0;
    const int s = seed;
    if (Plant::IsNocturnal(seed) && !StageIsNight())
        mask |= 1u << 0;
    if ((s == 16 || s == 19 || s == 24 || s == 43) && !StageHasPool())
        mask |= 1u << 1;
    if (s == 11 && !StageHasGraveStones())
        mask |= 1u << 2;
    if (s == 25 && !StageHasFog())
        mask |= 1u << 3;
    if (s == 33 && !StageHasRoof())
        mask |= 1u << 4;
    // The reverse of the test above: these seeds are advised against because the stage has a roof.
    if ((s == 21 || s == 46) && StageHasRoof())
        mask |= 1u << 5;
    if (s == 35 && StageIsNight())
        mask |= 1u << 7;
    return mask;
}

bool Board::PlantUsesAcceleratedPricing(SeedType seed)
{
    return Plant::IsUpgrade(seed) && mApp->IsSurvivalEndless(mApp->mGameMode);
}

// In endless survival an upgrade costs 50 more for each one already on the board: a base cost of
// 200 with three standing comes to 350. The count goes by seed, not by imitater.
int Board::GetCurrentPlantCost(SeedType seed, SeedType imitater)
{
    int cost = Plant::GetCost(seed, imitater);
    if (PlantUsesAcceleratedPricing(seed))
        cost += 50 * CountPlantByType(seed);
    return cost;
}
