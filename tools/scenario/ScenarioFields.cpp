// The fields a scenario script prints and sets, and the kinds of plants and zombies by name.
#include "tools/scenario/ScenarioFields.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/util/MTRand.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/SavedGame.h"
#include "game/dialogs/GameButton.h"
#include "game/effects/DefinitionTables.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/objects/SeedBank.h"
#include "game/zombies/Zombie.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"

namespace scenario {

// ---- Names of plant and zombie kinds ----

const char* const kSeedNames[NUM_SEED_TYPES] = {
    "peashooter",    "sunflower",      "cherry_bomb",   "wall_nut",       "potato_mine",
    "snow_pea",      "chomper",        "repeater",      "puff_shroom",    "sun_shroom",
    "fume_shroom",   "grave_buster",   "hypno_shroom",  "scaredy_shroom", "ice_shroom",
    "doom_shroom",   "lily_pad",       "squash",        "threepeater",    "tangle_kelp",
    "jalapeno",      "spikeweed",      "torchwood",     "tall_nut",       "sea_shroom",
    "plantern",      "cactus",         "blover",        "split_pea",      "starfruit",
    "pumpkin",       "magnet_shroom",  "cabbage_pult",  "flower_pot",     "kernel_pult",
    "coffee_bean",   "garlic",         "umbrella_leaf", "marigold",       "melon_pult",
    "gatling_pea",   "twin_sunflower", "gloom_shroom",  "cattail",        "winter_melon",
    "gold_magnet",   "spikerock",      "cob_cannon",    "imitater",       "explode_o_nut",
    "giant_wallnut", "sprout",         "left_repeater",
};

// The position is the zombie type's number, so the order must follow the ZombieType enum. A
// surplus name does not compile, but a missing one leaves a null pointer at the end, which
// ShowWaveTypes would turn into a std::string. The same holds for kSeedNames, whose entries
// KindByName compares.
const char* const kZombieNames[NUM_ZOMBIE_TYPES] = {
    "normal",
    "flag",
    "conehead",
    "pole_vaulting",
    "buckethead",
    "newspaper",
    "screen_door",
    "football",
    "dancing",
    "backup_dancer",
    "ducky_tube",
    "snorkel",
    "frostcart",
    "bobsled_team",
    "dolphin_rider",
    "jack_in_the_box",
    "balloon",
    "digger",
    "pogo",
    "yeti",
    "bungee",
    "ladder",
    "catapult",
    "gargantuar",
    "imp",
    "boss",
    "peashooter_head",
    "wallnut_head",
    "jalapeno_head",
    "gatling_head",
    "squash_head",
    "tallnut_head",
    "redeyed_gargantuar",
};

// A kind by its name or number; -2 when it is neither.
int KindByName(const std::string& word, const char* const* names, int count)
{
    // A number is tried first and must use up the whole word: "12" gives 12 when count is above
    // 12, while "12x" goes on to the names.
    char* end = nullptr;
    long number = std::strtol(word.c_str(), &end, 10);
    // The check for an empty word is needed because strtol then leaves end on the closing zero,
    // which would read as a valid 0. A number out of range, such as "-1", returns -2 here and is
    // not looked up as a name.
    if (!word.empty() && *end == '\0')
        return number >= 0 && number < count ? int(number) : -2;
    for (int i = 0; i < count; ++i)
        if (word == names[i])
            return i;
    return -2;
}

// ---- Fields that can be printed ----

namespace {

// Turns a value into the text that the field tables return. The branch is picked at compile time
// from the member's type, so an entry need not say how it is printed.
template<typename T> std::string Show(const T& value)
{
    std::ostringstream out;
    if constexpr (std::is_same_v<T, bool>)
        out << (value ? 1 : 0);
    else if constexpr (std::is_enum_v<T>)
        out << int64_t(value);
    else if constexpr (std::is_floating_point_v<T>)
        out << value;
    else
        out << int64_t(value);
    return out.str();
}

// Adds an item to a comma-separated list.
void AppendListed(std::string& list, const std::string& item)
{
    // The comma depends on the list being non-empty, so the first item gets none. Items must not
    // be empty themselves: an empty first item would leave no trace, and later values would seem
    // to move up one place.
    if (!list.empty())
        list += ',';
    list += item;
}

// A per-row array as its values joined by commas.
template<typename T, size_t N> std::string ShowRows(const T (&values)[N])
{
    // N is deduced from the array, so the text follows its declared size. An array {0, 40, 0}
    // gives "0,40,0"; zeros are kept, so the place in the text is the row.
    std::string text;
    for (size_t i = 0; i < N; ++i)
        AppendListed(text, Show(values[i]));
    return text;
}

// The live particle systems of one effect.
int CountParticles(Board& board, ParticleEffect effect)
{
    int count = 0;
    // Starts as null to begin at the first system. The comparison adds 1 or 0 to the count.
    ZelParticleSystem* system = nullptr;
    while (board.IterateParticles(system))
        count += system->mEffectType == effect;
    return count;
}

// The one "anim_" track whose frames an animation is playing; "-" when none or several are.
std::string PlayingTrack(ReanimationID id)
{
    // The lookup yields null when the id no longer leads to an animation. The loop condition tests
    // for that, so the result is then "-" without a separate branch.
    Reanimation* reanim = ObjectReanimationTryToGet(id);
    std::string found = "-";
    int matches = 0;
    for (int i = 0; reanim != nullptr && i < reanim->TrackCount(); ++i) {
        const char* name = reanim->mDefinition->mTracks[i].mName;
        // Only the first five characters are compared, so "anim_idle" qualifies and a body part's
        // track does not.
        if (std::strncmp(name, "anim_", 5) == 0 && reanim->IsAnimPlaying(name)) {
            found = name;
            ++matches;
        }
    }
    // With several matches, found holds the last of them, which says nothing certain, so it is
    // dropped. The count decides, not the text.
    return matches == 1 ? found : "-";
}

} // namespace

// Makes one table entry from a member: the key is the member's name as spelled in the code, the
// value a lambda that passes the member to Show. Renaming a member therefore changes the word a
// script has to use. The object is taken by non-const reference, which lets the hand-written
// entries call non-const methods with the same signature.
#define FIELD(Type, name)                                                                          \
    {                                                                                              \
#name, [](Type & o) { return Show(o.name); }                                               \
    }

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. Lower-case entries such as "body" and "heads" are worked out from several members
// or ids; those made by FIELD read one member as it stands.
const FieldTable<Plant>& PlantFields()
{
    static const FieldTable<Plant> fields = {
        FIELD(Plant, mX),
        FIELD(Plant, mY),
        FIELD(Plant, mWidth),
        FIELD(Plant, mHeight),
        FIELD(Plant, mVisible),
        FIELD(Plant, mRow),
        FIELD(Plant, mRenderOrder),
        FIELD(Plant, mSeedType),
        FIELD(Plant, mPlantCol),
        FIELD(Plant, mAnimCounter),
        FIELD(Plant, mFrame),
        FIELD(Plant, mFrameLength),
        FIELD(Plant, mNumFrames),
        FIELD(Plant, mState),
        FIELD(Plant, mPlantHealth),
        FIELD(Plant, mPlantMaxHealth),
        FIELD(Plant, mSubclass),
        FIELD(Plant, mDisappearCountdown),
        FIELD(Plant, mDoSpecialCountdown),
        FIELD(Plant, mStateCountdown),
        FIELD(Plant, mLaunchCounter),
        FIELD(Plant, mLaunchRate),
        FIELD(Plant, mTargetX),
        FIELD(Plant, mTargetY),
        FIELD(Plant, mStartRow),
        FIELD(Plant, mShootingCounter),
        FIELD(Plant, mBlinkCountdown),
        FIELD(Plant, mRecentlyEatenCountdown),
        FIELD(Plant, mEatenFlashCountdown),
        FIELD(Plant, mWakeUpCounter),
        FIELD(Plant, mBungeeState),
        FIELD(Plant, mImitaterType),
        FIELD(Plant, mPottedPlantIndex),
        FIELD(Plant, mDead),
        FIELD(Plant, mSquished),
        FIELD(Plant, mIsAsleep),
        FIELD(Plant, mIsOnBoard),
        {"body", [](Plant& o) { return Show(o.mBodyReanimID != 0); }},
        {"anim", [](Plant& o) { return PlayingTrack(o.mBodyReanimID); }},
        {"headanim", [](Plant& o) { return PlayingTrack(o.mHeadReanimID); }},
        {"magnets",
         [](Plant& o) {
             // Gives one number for each slot of mMagnetItems, whether or not the slot is in use,
             // so the position in the list is the slot number.
             std::string kinds;
             for (const MagnetItem& item : o.mMagnetItems)
                 AppendListed(kinds, Show(item.mItemType));
             return kinds;
         }},
        {"heads",
         [](Plant& o) {
             // Each comparison counts as 1 or 0, giving 0 to 3: with the first and third ids set
             // the result is 2. Only the ids are tested; no animation is looked up.
             return Show((o.mHeadReanimID != 0) + (o.mHeadReanimID2 != 0) +
                         (o.mHeadReanimID3 != 0));
         }},
    };
    return fields;
}

// Built once, like the plants' table. "anim", "ballx" and "followers" resolve ids at the moment of
// the call, so they can change although no member of the zombie did; "body" and "ball" only test
// whether an id is set.
const FieldTable<Zombie>& ZombieFields()
{
    static const FieldTable<Zombie> fields = {
        FIELD(Zombie, mX),
        FIELD(Zombie, mY),
        FIELD(Zombie, mWidth),
        FIELD(Zombie, mHeight),
        FIELD(Zombie, mRow),
        FIELD(Zombie, mUnreadMark),
        FIELD(Zombie, mRenderOrder),
        FIELD(Zombie, mZombieType),
        FIELD(Zombie, mZombiePhase),
        FIELD(Zombie, mPosX),
        FIELD(Zombie, mPosY),
        FIELD(Zombie, mVelX),
        FIELD(Zombie, mAnimTicksPerFrame),
        FIELD(Zombie, mAnimFrames),
        FIELD(Zombie, mGroanCounter),
        FIELD(Zombie, mVariant),
        FIELD(Zombie, mIsEating),
        FIELD(Zombie, mZombieAge),
        FIELD(Zombie, mZombieHeight),
        FIELD(Zombie, mPhaseCounter),
        FIELD(Zombie, mFromWave),
        FIELD(Zombie, mZombieFade),
        FIELD(Zombie, mAltitude),
        FIELD(Zombie, mChilledCounter),
        FIELD(Zombie, mButteredCounter),
        FIELD(Zombie, mIceTrapCounter),
        FIELD(Zombie, mMindControlled),
        FIELD(Zombie, mHasHead),
        FIELD(Zombie, mHasArm),
        FIELD(Zombie, mHasObject),
        FIELD(Zombie, mInPool),
        FIELD(Zombie, mHelmType),
        FIELD(Zombie, mBodyHealth),
        FIELD(Zombie, mBodyMaxHealth),
        FIELD(Zombie, mHelmHealth),
        FIELD(Zombie, mHelmMaxHealth),
        FIELD(Zombie, mShieldType),
        FIELD(Zombie, mShieldHealth),
        FIELD(Zombie, mShieldMaxHealth),
        FIELD(Zombie, mFlyingHealth),
        FIELD(Zombie, mFlyingMaxHealth),
        FIELD(Zombie, mDead),
        FIELD(Zombie, mScaleZombie),
        FIELD(Zombie, mTargetRow),
        FIELD(Zombie, mBlowingAway),
        FIELD(Zombie, mTargetCol),
        FIELD(Zombie, mVelZ),
        FIELD(Zombie, mSummonCounter),
        FIELD(Zombie, mBossMode),
        FIELD(Zombie, mBossBungeeCounter),
        FIELD(Zombie, mBossStompCounter),
        FIELD(Zombie, mBossHeadCounter),
        FIELD(Zombie, mFireballRow),
        FIELD(Zombie, mIsFireBall),
        FIELD(Zombie, mDroppedLoot),
        FIELD(Zombie, mHitUmbrella),
        {"body", [](Zombie& o) { return Show(o.mBodyReanimID != 0); }},
        {"anim", [](Zombie& o) { return PlayingTrack(o.mBodyReanimID); }},
        {"ball", [](Zombie& o) { return Show(o.mBossFireBallReanimID != 0); }},
        {"ballx",
         [](Zombie& o) {
             // An id can be set while its animation is gone, so "ball" may print 1 where this
             // prints "none". The position comes from the overlay matrix through Kova::Inverse,
             // and the cast to int drops the fraction: 312.8 prints as 312.
             Reanimation* ball = ObjectReanimationTryToGet(o.mBossFireBallReanimID);
             return ball != nullptr ? Show(int(Kova::Inverse(ball->mOverlayMatrix.m02)))
                                    : std::string("none");
         }},
        FIELD(Zombie, mSummonedDancers),
        FIELD(Zombie, mFlatTires),
        FIELD(Zombie, mUseLadderCol),
        {"followers",
         [](Zombie& o) {
             // Counts the follower ids that still lead to a zombie. The board is tested first
             // because the lookup goes through it; a zombie without a board reports 0. With four
             // ids of which one is stale, the result is 3.
             int live = 0;
             for (ZombieID id : o.mFollowerZombieID)
                 live += o.mBoard != nullptr && o.mBoard->ZombieTryToGet(id) != nullptr;
             return Show(live);
         }},
    };
    return fields;
}

// Every entry here is a plain member read, so printing a projectile needs neither its board nor an
// animation.
const FieldTable<Projectile>& ProjectileFields()
{
    static const FieldTable<Projectile> fields = {
        FIELD(Projectile, mX),
        FIELD(Projectile, mY),
        FIELD(Projectile, mRow),
        FIELD(Projectile, mPosX),
        FIELD(Projectile, mPosY),
        FIELD(Projectile, mPosZ),
        FIELD(Projectile, mVelX),
        FIELD(Projectile, mVelZ),
        FIELD(Projectile, mShadowY),
        FIELD(Projectile, mMotionType),
        FIELD(Projectile, mProjectileType),
        FIELD(Projectile, mProjectileAge),
        FIELD(Projectile, mDamageRangeFlags),
        FIELD(Projectile, mHitTorchwoodGridX),
        FIELD(Projectile, mLastPortalX),
    };
    return fields;
}

namespace {

// Walks the board's grid items from a null start and counts one type, whatever the item's state.
// The entries for ladders, craters, vases and both kinds of brains share it.
int CountGridItems(Board& board, GridItemType type)
{
    int count = 0;
    GridItem* item = nullptr;
    while (board.IterateGridItems(item))
        count += item->mGridItemType == type;
    return count;
}

// The Jumblix field row by row ('/' between rows): a plant's letter, '.' empty, 'x' a crater.
std::string JumblixField(Board& board)
{
    // A map keyed by seed number; kinds missing from it print as '?'. A new plant in the field
    // needs its letter here, and the letter must differ from 'x', which marks a crater.
    static const std::map<int, char> letters = {
        {SEED_PUFF_SHROOM, 'u'}, {SEED_STARFRUIT, 's'},   {SEED_MAGNET_SHROOM, 'm'},
        {SEED_SNOW_PEA, 'i'},    {SEED_WALL_NUT, 'w'},    {SEED_PEASHOOTER, 'p'},
        {SEED_REPEATER, 'r'},    {SEED_FUME_SHROOM, 'f'}, {SEED_TALL_NUT, 't'},
    };
    // The state is a local copy filled by the challenge, so composing the text does not touch it.
    // The craters are not read from it but from the challenge itself.
    Challenge::JumblixBoardState state;
    board.mChallenge->LoadJumblixBoardState(&state);
    std::string field;
    // The text runs row by row while the arrays are indexed by column first, hence [col][row]
    // below. Five rows of eight cells and four slashes always make 44 characters.
    for (int row = 0; row < 5; ++row) {
        if (row > 0)
            field += '/';
        for (int col = 0; col < 8; ++col) {
            const int seed = state.mBoard[col][row];
            const auto letter = letters.find(seed);
            // The order of the tests matters: a crater hides whatever seed the cell holds, and -1
            // is handled before the letter is looked at. A row with a peashooter, a crater and six
            // empty cells reads "px......".
            field += board.mChallenge->mJumblixCraters[col][row] ? 'x'
                     : seed == -1                                ? '.'
                     : letter != letters.end()                   ? letter->second
                                                                 : '?';
        }
    }
    return field;
}

// The open portals as KIND:COL:ROW in slot order, C circle and S square.
std::string ShowPortals(Board& board)
{
    std::string cells;
    GridItem* item = nullptr;
    while (board.IterateGridItems(item)) {
        // Two kinds of grid item count as portals. Knowing that an item is not a circle, the next
        // test only has to rule out everything that is not a square.
        const bool circle = item->mGridItemType == GRIDITEM_PORTAL_CIRCLE;
        if ((!circle && item->mGridItemType != GRIDITEM_PORTAL_SQUARE) ||
            item->mGridItemState == GRIDITEM_STATE_PORTAL_CLOSED)
            continue;
        // An open circle in column 2, row 1 and an open square in column 7, row 3 give
        // "C:2:1,S:7:3". Closed portals were skipped above and leave no gap in the list.
        AppendListed(cells, (circle ? "C:" : "S:") + Show(item->mGridX) + ":" + Show(item->mGridY));
    }
    // The word "none" stands in for an empty list, so the field never prints as an empty text.
    return cells.empty() ? std::string("none") : cells;
}

// The squirrels as COL:ROW:STATE in slot order (13 the disguised zombie, 12 caught).
std::string ShowSquirrels(Board& board)
{
    // Unlike the portals, squirrels are listed in every state, with the state's number as the last
    // part: "3:1:13" is column 3, row 1, state 13.
    std::string cells;
    GridItem* item = nullptr;
    while (board.IterateGridItems(item))
        if (item->mGridItemType == GRIDITEM_SQUIRREL)
            AppendListed(cells, Show(item->mGridX) + ":" + Show(item->mGridY) + ":" +
                                    Show(item->mGridItemState));
    return cells.empty() ? std::string("none") : cells;
}

// The planned waves: the number of zombies in each, joined by commas.
std::string ShowWaveSizes(Board& board)
{
    std::string sizes;
    // Bounded by the array as well as by mNumWaves, because a script can set mNumWaves to any
    // number through BoardSetters.
    for (int wave = 0; wave < board.mNumWaves && wave < kMaxZombieWaves; ++wave) {
        int count = 0;
        // A wave's list ends at ZOMBIE_NONE or at the end of the array when it is full. The index
        // is tested before the element is read, so a full wave does not read past its row.
        while (count < kMaxZombiesInWave && board.mZombiesInWave[wave][count] != ZOMBIE_NONE)
            ++count;
        // An empty wave still adds its 0, so the position is the wave's index: "1,0,4" means the
        // second wave has no zombies.
        AppendListed(sizes, Show(count));
    }
    return sizes.empty() ? std::string("none") : sizes;
}

// The zombies of all planned waves by type, as KIND:COUNT in type order.
std::string ShowWaveTypes(Board& board)
{
    // One counter for each type, all starting at zero. The two loops keep the same bounds as
    // ShowWaveSizes and stop a wave at its first ZOMBIE_NONE.
    int counts[NUM_ZOMBIE_TYPES] = {};
    for (int wave = 0; wave < board.mNumWaves && wave < kMaxZombieWaves; ++wave)
        for (int i = 0; i < kMaxZombiesInWave && board.mZombiesInWave[wave][i] != ZOMBIE_NONE; ++i)
            if (IsZombieTypeInTable(board.mZombiesInWave[wave][i]))
                ++counts[board.mZombiesInWave[wave][i]];
    std::string types;
    // Types with no zombies are left out, and the order is that of kZombieNames, not that of
    // appearance. Twelve normal zombies and three coneheads give "normal:12,conehead:3".
    for (int type = 0; type < NUM_ZOMBIE_TYPES; ++type)
        if (counts[type] > 0)
            AppendListed(types,
                         std::string(kZombieNames[type]).append(":").append(Show(counts[type])));
    return types.empty() ? std::string("none") : types;
}

} // namespace

// Mixes the board's own members with values reached through its seed bank, challenge and app. Most
// of those entries follow the pointer directly, so the board must be fully set up before they are
// asked for. The counts are taken anew on each call.
const FieldTable<Board>& BoardFields()
{
    static const FieldTable<Board> fields = {
        FIELD(Board, mBackground),
        FIELD(Board, mLevel),
        FIELD(Board, mSunMoney),
        FIELD(Board, mMainCounter),
        FIELD(Board, mCurrentWave),
        FIELD(Board, mNumWaves),
        FIELD(Board, mSunflowersPlanted),
        FIELD(Board, mPaused),
        FIELD(Board, mFogBlownCountDown),
        FIELD(Board, mZombieCountdown),
        FIELD(Board, mIceTrapCounter),
        FIELD(Board, mGravesCleared),
        FIELD(Board, mCoinsCollected),
        FIELD(Board, mRowBurnKills),
        FIELD(Board, mNoMowerOrChomperKills),
        {"mIceTimer",
         [](Board& o) {
             std::string rows;
             for (int t : o.mIceTimer)
                 AppendListed(rows, Show(t));
             return rows;
         }},
        {"suns", [](Board& o) { return Show(o.CountCoinByType(COIN_SUN)); }},
        {"small_suns", [](Board& o) { return Show(o.CountCoinByType(COIN_SMALL_SUN)); }},
        {"silver", [](Board& o) { return Show(o.CountCoinByType(COIN_SILVER)); }},
        {"gold", [](Board& o) { return Show(o.CountCoinByType(COIN_GOLD)); }},
        {"plants", [](Board& o) { return Show(o.mPlants.mLiveCount); }},
        {"zombies", [](Board& o) { return Show(o.mZombies.mLiveCount); }},
        {"projectiles", [](Board& o) { return Show(o.mProjectiles.mLiveCount); }},
        {"coins", [](Board& o) { return Show(o.mCoins.mLiveCount); }},
        {"mowers", [](Board& o) { return Show(o.mDoziMowers.mLiveCount); }},
        {"griditems", [](Board& o) { return Show(o.mGridItems.mLiveCount); }},
        FIELD(Board, mLevelAwardSpawned),
        FIELD(Board, mLevelComplete),
        FIELD(Board, mLevelEndCountdown),
        {"explosions", [](Board& o) { return Show(CountParticles(o, PARTICLE_BOSS_EXPLOSION)); }},
        {"packets", [](Board& o) { return Show(o.mSeedBank->GetNumSeedsOnConveyorBelt()); }},
        FIELD(Board, mTriggeredDoziMowers),
        FIELD(Board, mPlantsEaten),
        {"award",
         [](Board& o) {
             // The award is kept in the player's profile, not on the board. Without a profile the
             // entry prints 0, the same text as a stored value of 0.
             return Show(o.mApp->mPlayerInfo ? o.mApp->mPlayerInfo->mLevelAwardCoinType : 0);
         }},
        {"scene", [](Board& o) { return Show(o.mApp->mGameScene); }},
        {"mIceX", [](Board& o) { return ShowRows(o.mIceX); }},
        {"ladders", [](Board& o) { return Show(CountGridItems(o, GRIDITEM_LADDER)); }},
        {"craters", [](Board& o) { return Show(CountGridItems(o, GRIDITEM_CRATER)); }},
        {"graves",
         [](Board& o) {
             // Lists the grave stones as column and row in the order of the iteration, "6:2,8:0"
             // for two of them, and "none" when there are none.
             std::string cells;
             GridItem* item = nullptr;
             while (o.IterateGridItems(item))
                 if (item->mGridItemType == GRIDITEM_GRAVESTONE)
                     AppendListed(cells, Show(item->mGridX) + ":" + Show(item->mGridY));
             return cells.empty() ? std::string("none") : cells;
         }},
        {"mIceTimer", [](Board& o) { return ShowRows(o.mIceTimer); }},
        // The vase breaker and its stages.
        {"vases", [](Board& o) { return Show(CountGridItems(o, GRIDITEM_SCARY_POT)); }},
        {"seed_coins", [](Board& o) { return Show(o.CountCoinByType(COIN_USABLE_SEED_PACKET)); }},
        {"challenge_state", [](Board& o) { return Show(o.mChallenge->mChallengeState); }},
        {"stage", [](Board& o) { return Show(o.mChallenge->mSurvivalStage); }},
        // The planned waves of the level or stage.
        {"waves", [](Board& o) { return ShowWaveSizes(o); }},
        {"wave_types", [](Board& o) { return ShowWaveTypes(o); }},
        // The last stand's onslaught button: 1 while it shows.
        {"button",
         [](Board& o) { return Show(o.mStoreButton != nullptr && !o.mStoreButton->mBtnNoDraw); }},
        FIELD(Board, mNextSurvivalStageCounter),
        // The I, Zombie puzzles: brains left, brains taken, the game's result.
        {"brains", [](Board& o) { return Show(CountGridItems(o, GRIDITEM_IZOMBIE_BRAIN)); }},
        {"score", [](Board& o) { return Show(o.mChallenge ? o.mChallenge->mChallengeScore : 0); }},
        {"result", [](Board& o) { return Show(o.mApp->mBoardResult); }},
        FIELD(Board, mAdviceType),
        FIELD(Board, mProgressMeterWidth),
        // Jumblix and the slot machine.
        {"field", [](Board& o) { return JumblixField(o); }},
        {"reels",
         [](Board& o) {
             // Reads the packet types of the first three slots, one for each reel, and prints them
             // as numbers: types 1, 1 and 5 give "1,1,5".
             const SeedPacket* reels = o.mSeedBank->mSeedPackets;
             return Show(reels[0].mPacketType) + "," + Show(reels[1].mPacketType) + "," +
                    Show(reels[2].mPacketType);
         }},
        FIELD(Board, mTutorialState),
        // Weather, whack-a-zombie, portals, Fishgrave and squirrels.
        {"portals", [](Board& o) { return ShowPortals(o); }},
        {"fish_brains", [](Board& o) { return Show(CountGridItems(o, GRIDITEM_BRAIN)); }},
        {"squirrels", [](Board& o) { return ShowSquirrels(o); }},
        {"storm", [](Board& o) { return Show(o.mChallenge->mChallengeStateCounter); }},
    };
    return fields;
}

#undef FIELD

// ---- Fields that can be set ----

#define SETTER(Type, name)                                                                         \
    {                                                                                              \
#name, [](Type & o, int v) { o.name = decltype(o.name)(v); }                               \
    }

// Each setter takes an int and casts it to the member's own type: any value but 0 makes a bool
// true, and an enum is given by its number. There is no range check, and only the named member
// changes; setting mPlantHealth leaves mPlantMaxHealth alone. The table is built once, as for the
// printed fields.
const SetterTable<Plant>& PlantSetters()
{
    static const SetterTable<Plant> setters = {
        SETTER(Plant, mX),
        SETTER(Plant, mY),
        SETTER(Plant, mState),
        SETTER(Plant, mPlantHealth),
        SETTER(Plant, mStateCountdown),
        SETTER(Plant, mDoSpecialCountdown),
        SETTER(Plant, mLaunchCounter),
        SETTER(Plant, mIsAsleep),
    };
    return setters;
}

// Positions are set through mPosX and mPosY; mX and mY can be printed but have no setter here.
// Since the value arrives as an int, a script can give these members whole numbers only, even
// where they print with a fraction.
const SetterTable<Zombie>& ZombieSetters()
{
    static const SetterTable<Zombie> setters = {
        SETTER(Zombie, mPosX),
        SETTER(Zombie, mPosY),
        SETTER(Zombie, mVelX),
        SETTER(Zombie, mZombiePhase),
        SETTER(Zombie, mIsEating),
        SETTER(Zombie, mMindControlled),
        SETTER(Zombie, mBodyHealth),
        SETTER(Zombie, mIceTrapCounter),
        SETTER(Zombie, mButteredCounter),
        SETTER(Zombie, mPhaseCounter),
        SETTER(Zombie, mAltitude),
        SETTER(Zombie, mBossHeadCounter),
        SETTER(Zombie, mSummonCounter),
        SETTER(Zombie, mBossBungeeCounter),
        SETTER(Zombie, mFireballRow),
        SETTER(Zombie, mIsFireBall),
    };
    return setters;
}

// Writing mCurrentWave here skips the range check that SetWave makes, and a new mNumWaves moves
// the limit SetWave checks against. mShowShovel can be set but is not among the printed fields.
const SetterTable<Board>& BoardSetters()
{
    static const SetterTable<Board> setters = {
        SETTER(Board, mCurrentWave),
        SETTER(Board, mNumWaves),
        SETTER(Board, mSunMoney),
        SETTER(Board, mLevelAwardSpawned),
        // A large value holds back the board's own waves.
        SETTER(Board, mZombieCountdown),
        // The shovel button, which the level intro shows.
        SETTER(Board, mShowShovel),
    };
    return setters;
}

#undef SETTER

} // namespace scenario
