// The headless scenario runner: reads a small script that sets up a board, places plants and
// zombies, steps the game, taps, and prints chosen fields of objects, so that behaviour can be
// checked without drawing. The script language is described in the README.
// Usage: scenario [--bundle DIR] [--seed N] SCRIPT   (SCRIPT "-" reads standard input)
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

namespace {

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
    char* end = nullptr;
    long number = std::strtol(word.c_str(), &end, 10);
    if (!word.empty() && *end == '\0')
        return number >= 0 && number < count ? int(number) : -2;
    for (int i = 0; i < count; ++i)
        if (word == names[i])
            return i;
    return -2;
}

// ---- Fields that can be printed ----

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
    if (!list.empty())
        list += ',';
    list += item;
}

// A per-row array as its values joined by commas.
template<typename T, size_t N> std::string ShowRows(const T (&values)[N])
{
    std::string text;
    for (size_t i = 0; i < N; ++i)
        AppendListed(text, Show(values[i]));
    return text;
}

// The live particle systems of one effect.
constexpr int kColumnWidth = 80;
constexpr int kCellMiddleY = 45;
int CountParticles(Board& board, ParticleEffect effect)
{
    int count = 0;
    ZelParticleSystem* system = nullptr;
    while (board.IterateParticles(system))
        count += system->mEffectType == effect;
    return count;
}

// The one "anim_" track whose frames an animation is playing; "-" when none or several are.
std::string PlayingTrack(ReanimationID id)
{
    Reanimation* reanim = ObjectReanimationTryToGet(id);
    std::string found = "-";
    int matches = 0;
    for (int i = 0; reanim != nullptr && i < reanim->TrackCount(); ++i) {
        const char* name = reanim->mDefinition->mTracks[i].mName;
        if (std::strncmp(name, "anim_", 5) == 0 && reanim->IsAnimPlaying(name)) {
            found = name;
            ++matches;
        }
    }
    return matches == 1 ? found : "-";
}

template<typename T> using FieldTable = std::map<std::string, std::function<std::string(T&)>>;

#define FIELD(Type, name)                                                                          \
    {                                                                                              \
#name, [](Type & o) { return Show(o.name); }                                               \
    }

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
             std::string kinds;
             for (const MagnetItem& item : o.mMagnetItems)
                 AppendListed(kinds, Show(item.mItemType));
             return kinds;
         }},
        {"heads",
         [](Plant& o) {
             return Show((o.mHeadReanimID != 0) + (o.mHeadReanimID2 != 0) +
                         (o.mHeadReanimID3 != 0));
         }},
    };
    return fields;
}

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
             Reanimation* ball = ObjectReanimationTryToGet(o.mBossFireBallReanimID);
             return ball != nullptr ? Show(int(Kova::Inverse(ball->mOverlayMatrix.m02)))
                                    : std::string("none");
         }},
        FIELD(Zombie, mSummonedDancers),
        FIELD(Zombie, mFlatTires),
        FIELD(Zombie, mUseLadderCol),
        {"followers",
         [](Zombie& o) {
             int live = 0;
             for (ZombieID id : o.mFollowerZombieID)
                 live += o.mBoard != nullptr && o.mBoard->ZombieTryToGet(id) != nullptr;
             return Show(live);
         }},
    };
    return fields;
}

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
    static const std::map<int, char> letters = {
        {SEED_PUFF_SHROOM, 'u'}, {SEED_STARFRUIT, 's'},   {SEED_MAGNET_SHROOM, 'm'},
        {SEED_SNOW_PEA, 'i'},    {SEED_WALL_NUT, 'w'},    {SEED_PEASHOOTER, 'p'},
        {SEED_REPEATER, 'r'},    {SEED_FUME_SHROOM, 'f'}, {SEED_TALL_NUT, 't'},
    };
    Challenge::JumblixBoardState state;
    board.mChallenge->LoadJumblixBoardState(&state);
    std::string field;
    for (int row = 0; row < 5; ++row) {
        if (row > 0)
            field += '/';
        for (int col = 0; col < 8; ++col) {
            const int seed = state.mBoard[col][row];
            const auto letter = letters.find(seed);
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
        const bool circle = item->mGridItemType == GRIDITEM_PORTAL_CIRCLE;
        if ((!circle && item->mGridItemType != GRIDITEM_PORTAL_SQUARE) ||
            item->mGridItemState == GRIDITEM_STATE_PORTAL_CLOSED)
            continue;
        AppendListed(cells, (circle ? "C:" : "S:") + Show(item->mGridX) + ":" + Show(item->mGridY));
    }
    return cells.empty() ? std::string("none") : cells;
}

// The squirrels as COL:ROW:STATE in slot order (13 the disguised zombie, 12 caught).
std::string ShowSquirrels(Board& board)
{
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
    for (int wave = 0; wave < board.mNumWaves && wave < kMaxZombieWaves; ++wave) {
        int count = 0;
        while (count < kMaxZombiesInWave && board.mZombiesInWave[wave][count] != ZOMBIE_NONE)
            ++count;
        AppendListed(sizes, Show(count));
    }
    return sizes.empty() ? std::string("none") : sizes;
}

// The zombies of all planned waves by type, as KIND:COUNT in type order.
std::string ShowWaveTypes(Board& board)
{
    int counts[NUM_ZOMBIE_TYPES] = {};
    for (int wave = 0; wave < board.mNumWaves && wave < kMaxZombieWaves; ++wave)
        for (int i = 0; i < kMaxZombiesInWave && board.mZombiesInWave[wave][i] != ZOMBIE_NONE; ++i)
            if (IsZombieTypeInTable(board.mZombiesInWave[wave][i]))
                ++counts[board.mZombiesInWave[wave][i]];
    std::string types;
    for (int type = 0; type < NUM_ZOMBIE_TYPES; ++type)
        if (counts[type] > 0)
            AppendListed(types,
                         std::string(kZombieNames[type]).append(":").append(Show(counts[type])));
    return types.empty() ? std::string("none") : types;
}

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
             return Show(o.mApp->mPlayerInfo ? o.mApp->mPlayerInfo->mLevelAwardCoinType : 0);
         }},
        {"scene", [](Board& o) { return Show(o.mApp->mGameScene); }},
        {"mIceX", [](Board& o) { return ShowRows(o.mIceX); }},
        {"ladders", [](Board& o) { return Show(CountGridItems(o, GRIDITEM_LADDER)); }},
        {"craters", [](Board& o) { return Show(CountGridItems(o, GRIDITEM_CRATER)); }},
        {"graves",
         [](Board& o) {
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

template<typename T> using SetterTable = std::map<std::string, std::function<void(T&, int)>>;

#define SETTER(Type, name)                                                                         \
    {                                                                                              \
#name, [](Type & o, int v) { o.name = decltype(o.name)(v); }                               \
    }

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

// ---- The script ----

class Scenario {
public:
    explicit Scenario(std::ostream& out)
        : mOut(out)
    {
    }
    ~Scenario() { Teardown(); }

    // False at the first line that cannot be run; the error names its line.
    bool Run(std::istream& in)
    {
        std::string line;
        for (mLine = 1; std::getline(in, line); ++mLine) {
            std::vector<std::string> words = Split(line);
            if (words.empty())
                continue;
            if (!Command(words))
                return false;
        }
        return true;
    }

private:
    static std::vector<std::string> Split(const std::string& line)
    {
        std::string text = line.substr(0, line.find('#'));
        std::istringstream in(text);
        std::vector<std::string> words;
        for (std::string word; in >> word;)
            words.push_back(word);
        return words;
    }

    bool Fail(const std::string& message)
    {
        std::cerr << "scenario: line " << mLine << ": " << message << "\n";
        return false;
    }

    static bool Number(const std::string& word, int& value)
    {
        char* end = nullptr;
        long number = std::strtol(word.c_str(), &end, 10);
        if (word.empty() || *end != '\0')
            return false;
        value = int(number);
        return true;
    }

    bool Command(const std::vector<std::string>& words)
    {
        const std::string& verb = words[0];
        if (verb == "board")
            return SetUpBoard(words);
        if (mBoard == nullptr)
            return Fail("'" + verb + "' before 'board'");
        if (verb == "plant")
            return PlacePlant(words);
        if (verb == "zombie")
            return PlaceZombie(words);
        if (verb == "spawn")
            return SpawnZombie(words);
        if (verb == "step")
            return Step(words);
        if (verb == "tap")
            return Tap(words);
        if (verb == "press")
            return Press(words);
        if (verb == "hit")
            return Hit(words);
        if (verb == "keys")
            return Keys(words);
        if (verb == "print")
            return Print(words);
        if (verb == "wave")
            return SetWave(words);
        if (verb == "stage")
            return SetStage(words);
        if (verb == "set")
            return Set(words);
        if (verb == "seeds")
            return AddSeeds(words);
        if (verb == "sow")
            return Sow(words);
        if (verb == "drop")
            return Drop(words);
        if (verb == "start")
            return StartPlay(words);
        if (verb == "drag")
            return Drag(words);
        if (verb == "save")
            return Save(words);
        if (verb == "load")
            return Load(words);
        return Fail("unknown command '" + verb + "'");
    }

    // board [mode N] [level N] [background N] [sun N] [mowers on|off] [adaptive on|off]
    //       [particles on|off]
    // The board is set up as the game sets up a level: background, rows and graves follow from
    // the adventure level (or the mode); a background picks the first level that has it. The
    // player has finished the adventure once, so no level is a first-time tutorial.
    bool SetUpBoard(const std::vector<std::string>& words)
    {
        if (mBoard != nullptr)
            return Fail("a second 'board'");
        if (words.size() % 2 == 0)
            return Fail("'board' takes name and value pairs");
        std::map<std::string, int> options;
        bool mowers = true;
        for (size_t i = 1; i + 1 < words.size(); i += 2) {
            const std::string& name = words[i];
            const std::string& value = words[i + 1];
            int number = 0;
            if (name == "mowers") {
                if (value != "on" && value != "off")
                    return Fail("mowers is 'on' or 'off'");
                mowers = value == "on";
            } else if (name == "particles") {
                if (value != "on" && value != "off")
                    return Fail("particles is 'on' or 'off'");
                mParticles = value == "on";
                if (mParticles)
                    ZelParticleLoadDefinitions(gTurvParticleArray, kTurvParticleCount);
            } else if (name == "adaptive") {
                if (value != "on" && value != "off")
                    return Fail("adaptive is 'on' or 'off'");
                mApp->mAdaptiveFrameRate = value == "on";
            } else if (name != "mode" && name != "level" && name != "background" && name != "sun") {
                return Fail("unknown board option '" + name + "'");
            } else if (!Number(value, number)) {
                return Fail("'" + name + "' needs a number");
            } else {
                options[name] = number;
            }
        }
        static const int kFirstLevelOfBackground[] = {1, 11, 21, 31, 41, 50};
        int level = options.count("level") ? options["level"] : 1;
        if (options.count("background")) {
            int background = options["background"];
            if (background < 0 || background > 5)
                return Fail("background is 0..5 (day, night, pool, fog, roof, boss)");
            level = kFirstLevelOfBackground[background];
        }
        if (level < 1 || level > 50)
            return Fail("level is 1..50");
        mProfile.SetLevel(level);
        mProfile.mFinishedAdventure = 1;
        mApp->mPlayerInfo = &mProfile;
        mApp->mGameMode = GameMode(options.count("mode") ? options["mode"] : 0);
        mApp->mGameScene = SCENE_PLAYING;
        AddZenGarden();
        mBoard = new Board(mApp.get());
        mBoard->InitLevel();
        if (mowers)
            PlaceMowers();
        if (options.count("sun"))
            mBoard->mSunMoney = options["sun"];
        return true;
    }

    // The Zen garden's controller, which the application makes while loading, for mode 43.
    void AddZenGarden()
    {
        if (mApp->mGameMode != GAMEMODE_CHALLENGE_ZEN_GARDEN || mApp->mZenGarden != nullptr)
            return;
        mProfile.mZenTutorialDone = true;
        mApp->mZenGarden = new ZenGarden;
        mApp->mZenGarden->mApp = mApp.get();
    }

    // The level's mowers where the level intro leaves them: shown, waiting at the house.
    void PlaceMowers()
    {
        mBoard->InitDoziMowers();
        DoziMower* mower = nullptr;
        while (mBoard->IterateDoziMowers(mower)) {
            mower->mVisible = true;
            mower->mPosX = float(Kova::BOARD_EXTRA_ROOM - 21);
        }
    }

    // wave N|last: the current wave; "last" is the level's number of waves.
    bool SetWave(const std::vector<std::string>& words)
    {
        int wave = 0;
        if (words.size() == 2 && words[1] == "last")
            wave = mBoard->mNumWaves;
        else if (words.size() != 2 || !Number(words[1], wave) || wave < 0 ||
                 wave > mBoard->mNumWaves)
            return Fail("wave N|last (N up to the level's number of waves)");
        mBoard->mCurrentWave = wave;
        return true;
    }

    // stage N: a survival or last-stand board goes on to stage N as after a won stage: every
    // wave of the stage before has come, and the next stage's waves are planned.
    bool SetStage(const std::vector<std::string>& words)
    {
        int stage = 0;
        if (words.size() != 2 || !Number(words[1], stage) || stage < 0)
            return Fail("stage N (0 or more)");
        if (!mApp->IsSurvivalMode() && mApp->mGameMode != GAMEMODE_CHALLENGE_LAST_STAND)
            return Fail("stage needs a survival or last-stand board");
        mBoard->mCurrentWave = mBoard->mNumWaves;
        mBoard->mChallenge->mSurvivalStage = stage;
        mBoard->InitZombieWaves();
        return true;
    }

    // plant COL ROW KIND [IMITATED-KIND]
    bool PlacePlant(const std::vector<std::string>& words)
    {
        int col = 0;
        int row = 0;
        if (words.size() < 4 || words.size() > 5 || !Number(words[1], col) ||
            !Number(words[2], row))
            return Fail("plant COL ROW KIND [IMITATED-KIND]");
        int seed = KindByName(words[3], kSeedNames, NUM_SEED_TYPES);
        int imitated =
            words.size() == 5 ? KindByName(words[4], kSeedNames, NUM_SEED_TYPES) : int(SEED_NONE);
        if (seed < 0 || imitated == -2)
            return Fail("unknown plant kind");
        if (col < 0 || col >= kMaxGridSizeX || row < 0 || row >= kMaxGridSizeY)
            return Fail("no such cell");
        Plant* plant = mBoard->mPlants.DataArrayAlloc();
        if (plant == nullptr)
            return Fail("the plant pool is full");
        plant->mIsOnBoard = true;
        plant->PlantInitialize(col, row, SeedType(seed), SeedType(imitated));
        mPlants.push_back(mBoard->mPlants.DataArrayGetID(plant));
        return true;
    }

    // zombie KIND ROW [WAVE]
    bool PlaceZombie(const std::vector<std::string>& words)
    {
        int row = 0;
        int wave = 0;
        if (words.size() < 3 || words.size() > 4 || !Number(words[2], row) ||
            (words.size() == 4 && !Number(words[3], wave)))
            return Fail("zombie KIND ROW [WAVE]");
        int type = KindByName(words[1], kZombieNames, NUM_ZOMBIE_TYPES);
        if (type < 0)
            return Fail("unknown zombie kind");
        if (row < 0 || row >= kMaxGridSizeY)
            return Fail("no such row");
        Zombie* zombie = mBoard->mZombies.DataArrayAlloc();
        if (zombie == nullptr)
            return Fail("the zombie pool is full");
        zombie->ZombieInitialize(row, ZombieType(type), false, nullptr, wave);
        mZombies.push_back(mBoard->mZombies.DataArrayGetID(zombie));
        mKnownZombies.insert(mZombies.back());
        return true;
    }

    // spawn KIND ROW [WAVE]: a zombie as the level's spawning adds it, with the company it brings
    // (a bobsled team's three followers), numbered in pool order.
    bool SpawnZombie(const std::vector<std::string>& words)
    {
        int row = 0;
        int wave = 0;
        if (words.size() < 3 || words.size() > 4 || !Number(words[2], row) ||
            (words.size() == 4 && !Number(words[3], wave)))
            return Fail("spawn KIND ROW [WAVE]");
        int type = KindByName(words[1], kZombieNames, NUM_ZOMBIE_TYPES);
        if (type < 0)
            return Fail("unknown zombie kind");
        if (row < 0 || row >= kMaxGridSizeY)
            return Fail("no such row");
        if (mBoard->AddZombieInRow(ZombieType(type), row, wave) == nullptr)
            return Fail("the zombie pool is full");
        AdoptNewZombies();
        return true;
    }

    // step N [until award|complete]: N update steps of the board, each followed by its
    // post-update; with "until", fewer once a level award coin has landed or the level is
    // complete (and a failure when that never happens).
    bool Step(const std::vector<std::string>& words)
    {
        int steps = 0;
        const bool until = words.size() == 4 && words[2] == "until";
        if ((words.size() != 2 && !until) || !Number(words[1], steps) || steps < 0 ||
            (until && words[3] != "award" && words[3] != "complete"))
            return Fail("step N [until award|complete]");
        auto reached = [&] {
            if (words[3] == "complete")
                return mBoard->mLevelComplete;
            return LandedAward() != nullptr;
        };
        for (int i = 0; i < steps; ++i) {
            if (until && reached())
                return true;
            // The application's step counter, the dancers' beat.
            ++mApp->mAppCounter;
            mBoard->Update();
            mBoard->PostUpdate(0.01, 1);
            // As the application's frame does: the board's dead objects go first.
            mBoard->ProcessDeleteQueue();
            if (mApp->mEffectSystem != nullptr)
                mApp->mEffectSystem->ProcessDeleteQueue();
            AdoptNewZombies();
        }
        if (until && !reached())
            return Fail("not reached in " + words[1] + " steps");
        return true;
    }

    // start: play begins as after the seed choice (the board's start of the level: portals,
    // squirrels, the mallet, Fishgrave's zombies); zombies it makes join the numbering.
    bool StartPlay(const std::vector<std::string>& words)
    {
        if (words.size() != 1)
            return Fail("start");
        mBoard->StartLevel();
        AdoptNewZombies();
        return true;
    }

    // The level award coin once it has come to rest, where a player can tap it.
    Coin* LandedAward()
    {
        Coin* coin = nullptr;
        while (mBoard->IterateCoins(coin)) {
            if (Coin::IsLevelAward(coin->mType) && coin->mLanded && !coin->mCollected)
                return coin;
        }
        return nullptr;
    }

    // seeds KIND...: the conveyor belt brings these packets, each at its place on the belt.
    bool AddSeeds(const std::vector<std::string>& words)
    {
        if (words.size() < 2)
            return Fail("seeds KIND... | seeds none");
        // The packets the level's own rules put on the belt go.
        if (words.size() == 2 && words[1] == "none") {
            while (mBoard->mSeedBank->GetNumSeedsOnConveyorBelt() > 0)
                mBoard->mSeedBank->RemoveSeed(0);
            return true;
        }
        for (size_t i = 1; i < words.size(); ++i) {
            const int seed = KindByName(words[i], kSeedNames, NUM_SEED_TYPES);
            if (seed < 0)
                return Fail("unknown plant kind '" + words[i] + "'");
            SeedPacket* packet = mBoard->mSeedBank->AddSeed(SeedType(seed));
            if (packet == nullptr)
                return Fail("the seed bank is full");
            packet->mOffsetY = 0;
        }
        mBoard->mSeedBank->Move(0, 0); // where the level intro leaves the bank
        return true;
    }

    // VERB I COL ROW: a tap on packet I of the bank, then one on the middle of the cell, as a
    // player plants or drops a zombie; it fails unless the pool that counts grew.
    template<typename T>
    bool TapPacketThenCell(const std::vector<std::string>& words, const ZelLib::DataArray<T>& pool,
                           const char* failure)
    {
        int index = 0;
        int col = 0;
        int row = 0;
        if (words.size() != 4 || !Number(words[1], index) || !Number(words[2], col) ||
            !Number(words[3], row))
            return Fail(words[0] + " I COL ROW");
        SeedBank* bank = mBoard->mSeedBank;
        if (index < 0 || index >= bank->mNumPackets || bank->mSeedPackets[index].mPacketType < 0)
            return Fail("no packet " + words[1]);
        if (col < 0 || col >= kMaxGridSizeX || row < 0 || row >= kMaxGridSizeY)
            return Fail("no such cell");
        const SeedPacket& packet = bank->mSeedPackets[index];
        const int before = int(pool.mLiveCount);
        TapAt(bank->mX + packet.mX + packet.mWidth / 2, bank->mY + packet.CenterY());
        TapCell(col, row);
        if (int(pool.mLiveCount) == before)
            return Fail(failure);
        return true;
    }

    // sow I COL ROW: as a player plants; it fails when nothing is planted.
    bool Sow(const std::vector<std::string>& words)
    {
        if (!TapPacketThenCell(words, mBoard->mPlants, "nothing was planted"))
            return false;
        AdoptNewPlants();
        return true;
    }

    // drop I COL ROW: as a player drops a zombie of an I, Zombie puzzle; it fails when no zombie
    // came onto the dozi.
    bool Drop(const std::vector<std::string>& words)
    {
        if (!TapPacketThenCell(words, mBoard->mZombies, "no zombie was dropped"))
            return false;
        AdoptNewZombies();
        return true;
    }

    void TapAt(int x, int y)
    {
        mBoard->MouseDown(x, y, 1);
        mBoard->MouseUp(x, y, 1);
    }

    // A touch on the middle of a cell.
    void TapCell(int col, int row)
    {
        TapAt(Kova::Scale(mBoard->GridToPixelX(col, row) + kColumnWidth / 2),
              Kova::Scale(mBoard->GridToPixelY(col, row) + kCellMiddleY));
    }

    // Plants the board planted itself join the numbering in pool order.
    void AdoptNewPlants()
    {
        Plant* plant = nullptr;
        while (mBoard->IteratePlants(plant)) {
            const uint32_t id = mBoard->mPlants.DataArrayGetID(plant);
            if (std::find(mPlants.begin(), mPlants.end(), id) == mPlants.end())
                mPlants.push_back(id);
        }
    }

    // Zombies the game made itself (a thrown imp, the boss's drops) join the numbering after the
    // step that made them, in pool order.
    void AdoptNewZombies()
    {
        Zombie* zombie = nullptr;
        while (mBoard->IterateZombies(zombie)) {
            const uint32_t id = mBoard->mZombies.DataArrayGetID(zombie);
            if (mKnownZombies.insert(id).second)
                mZombies.push_back(id);
        }
    }

    // tap X Y | tap award: a touch down and up at a point of the 480 x 320 screen, or a touch
    // handed to the landed level award itself (the board does not pass touches to coins yet).
    bool Tap(const std::vector<std::string>& words)
    {
        int x = 0;
        int y = 0;
        if (words.size() == 2 && words[1] == "award") {
            Coin* award = LandedAward();
            if (award == nullptr)
                return Fail("no level award has landed");
            award->MouseDown(Kova::Scale(int(award->mPosX)), Kova::Scale(int(award->mPosY)), 1);
            return true;
        }
        if (words.size() == 4 && words[1] == "cell") {
            int col = 0;
            int row = 0;
            if (!Number(words[2], col) || !Number(words[3], row) || col < 0 ||
                col >= kMaxGridSizeX || row < 0 || row >= kMaxGridSizeY)
                return Fail("tap cell COL ROW");
            TapCell(col, row);
            return true;
        }
        if (words.size() == 4 && words[1] == "square") {
            int col = 0;
            int row = 0;
            if (!Number(words[2], col) || !Number(words[3], row) || col < 0 ||
                col + 1 >= kMaxGridSizeX || row < 0 || row + 1 >= kMaxGridSizeY)
                return Fail("tap square COL ROW");
            // The corner the square's four cells share.
            TapAt(Kova::Scale(mBoard->GridToPixelX(col + 1, row + 1)),
                  Kova::Scale(mBoard->GridToPixelY(col + 1, row + 1)));
            return true;
        }
        if (words.size() != 3 || !Number(words[1], x) || !Number(words[2], y))
            return Fail("tap X Y | tap award | tap cell COL ROW | tap square COL ROW");
        TapAt(x, y);
        return true;
    }

    // press X Y: a touch down and up at a point over the board's own buttons, which note the
    // finger over them as a host's pointer makes them (the last stand's onslaught button).
    bool Press(const std::vector<std::string>& words)
    {
        int x = 0;
        int y = 0;
        if (words.size() != 3 || !Number(words[1], x) || !Number(words[2], y))
            return Fail("press X Y");
        mBoard->MouseDown(x, y, 1);
        for (GameButton* button : {mBoard->mMenuButton, mBoard->mStoreButton}) {
            if (button != nullptr)
                button->mIsOver = x >= button->mX && x < button->mX + button->mWidth &&
                                  y >= button->mY && y < button->mY + button->mHeight;
        }
        mBoard->MouseUp(x, y, 1);
        return true;
    }

    // drag COL ROW left|right|up|down: a touch down on a cell's middle, a move of 40 units that
    // way and the touch up there.
    bool Drag(const std::vector<std::string>& words)
    {
        int col = 0;
        int row = 0;
        static const std::map<std::string, std::pair<int, int>> ways = {
            {"left", {-40, 0}}, {"right", {40, 0}}, {"up", {0, -40}}, {"down", {0, 40}}};
        if (words.size() != 4 || !Number(words[1], col) || !Number(words[2], row) ||
            ways.count(words[3]) == 0)
            return Fail("drag COL ROW left|right|up|down");
        const auto [dx, dy] = ways.at(words[3]);
        const int x = mBoard->GridToPixelX(col, row) + kColumnWidth / 2;
        const int y = mBoard->GridToPixelY(col, row) + kCellMiddleY;
        mBoard->MouseDown(Kova::Scale(x), Kova::Scale(y), 1);
        mBoard->MouseDrag(Kova::Scale(x + dx), Kova::Scale(y + dy));
        mBoard->MouseUp(Kova::Scale(x + dx), Kova::Scale(y + dy), 1);
        return true;
    }

    // keys TEXT: each character pressed on the board as a host delivers a typed character.
    bool Keys(const std::vector<std::string>& words)
    {
        if (words.size() != 2)
            return Fail("keys TEXT");
        for (char c : words[1]) {
            mBoard->KeyDown(static_cast<Kova::KeyCode>(c));
            mBoard->KeyChar(static_cast<wchar_t>(c));
            mBoard->KeyUp(static_cast<Kova::KeyCode>(c));
        }
        return true;
    }

    // hit I DAMAGE [FLAGS]: zombie I takes a hit with those damage flags (default none).
    bool Hit(const std::vector<std::string>& words)
    {
        int index = 0;
        int damage = 0;
        int flags = 0;
        if (words.size() < 3 || words.size() > 4 || !Number(words[1], index) || index < 0 ||
            !Number(words[2], damage) || (words.size() == 4 && !Number(words[3], flags)))
            return Fail("hit I DAMAGE [FLAGS]");
        if (size_t(index) >= mZombies.size())
            return Fail("no zombie " + words[1]);
        Zombie* zombie = mBoard->mZombies.DataArrayTryToGet(mZombies[index]);
        if (zombie == nullptr)
            return Fail("zombie " + words[1] + " is gone");
        zombie->TakeDamage(damage, unsigned(flags), false);
        return true;
    }

    template<typename T>
    bool PrintFields(const std::string& label, T* object, const FieldTable<T>& table,
                     const std::vector<std::string>& words, size_t first)
    {
        std::string line = label + ":";
        if (first >= words.size())
            return Fail("print needs at least one field");
        for (size_t i = first; i < words.size(); ++i) {
            auto it = table.find(words[i]);
            if (it == table.end())
                return Fail("unknown field '" + words[i] + "'");
            line += " " + words[i] + "=" + (object != nullptr ? it->second(*object) : "gone");
        }
        mOut << line << "\n";
        return true;
    }

    // save FILE: the battle through the saved-battle writer, as the game saves it.
    bool Save(const std::vector<std::string>& words)
    {
        if (words.size() != 2)
            return Fail("save FILE");
        if (!TurvSaveGame(mBoard, words[1]))
            return Fail("the battle could not be saved to " + words[1]);
        return true;
    }

    // load FILE: a fresh board restored from the file, as the game restores a battle. Objects
    // keep their numbers: the pools come back with their ids.
    bool Load(const std::vector<std::string>& words)
    {
        if (words.size() != 2)
            return Fail("load FILE");
        delete mBoard;
        mApp->mBoard = nullptr;
        mBoard = new Board(mApp.get());
        if (!TurvLoadGame(mBoard, words[1]))
            return Fail("no saved battle could be read from " + words[1]);
        return true;
    }

    // print packets: each packet of the seed bank with its type, recharge and cost.
    void PrintPackets()
    {
        const SeedBank* bank = mBoard->mSeedBank;
        for (int i = 0; i < bank->mNumPackets; ++i) {
            const SeedPacket& packet = bank->mSeedPackets[i];
            if (packet.mPacketType < 0 || packet.mPacketType >= NUM_SEED_TYPES) {
                mOut << "packet " << i << ": none\n";
                continue;
            }
            const auto type = SeedType(packet.mPacketType);
            mOut << "packet " << i << ": type=" << kSeedNames[type]
                 << " recharge=" << packet.mRefreshCounter << "/" << packet.mRefreshTime
                 << " refreshing=" << int(packet.mRefreshing)
                 << " cost=" << mBoard->GetCurrentPlantCost(type, SeedType(packet.mImitaterType))
                 << "\n";
        }
    }

    // print coins: each live coin in pool order, its type, position and state.
    void PrintCoins()
    {
        Coin* coin = nullptr;
        for (int i = 0; mBoard->IterateCoins(coin); ++i) {
            const char* state = coin->mCollected ? "collected"
                                : coin->mLanded  ? "landed"
                                                 : "falling";
            mOut << "coin " << i << ": type=" << int(coin->mType) << " x=" << int(coin->mPosX)
                 << " y=" << int(coin->mPosY) << " state=" << state << "\n";
        }
    }

    // print mowers: each live mower in pool order, its row, position, state and kind.
    void PrintMowers()
    {
        DoziMower* mower = nullptr;
        for (int i = 0; mBoard->IterateDoziMowers(mower); ++i)
            mOut << "mower " << i << ": row=" << mower->mRow << " x=" << int(mower->mPosX)
                 << " state=" << int(mower->mMowerState) << " type=" << int(mower->mMowerType)
                 << "\n";
    }

    // print board FIELD... | print plant I FIELD... | print zombie I FIELD...
    // | print packets|coins|mowers
    bool Print(const std::vector<std::string>& words)
    {
        if (words.size() >= 2 && words[1] == "board")
            return PrintFields<Board>("board", mBoard, BoardFields(), words, 2);
        if (words.size() == 2 &&
            (words[1] == "packets" || words[1] == "coins" || words[1] == "mowers")) {
            if (words[1] == "packets")
                PrintPackets();
            else if (words[1] == "coins")
                PrintCoins();
            else
                PrintMowers();
            return true;
        }
        int index = 0;
        if (words.size() < 3 || !Number(words[2], index) || index < 0)
            return Fail("print board|plant I|zombie I|projectile I FIELD...");
        if (words[1] == "plant") {
            if (size_t(index) >= mPlants.size())
                return Fail("no plant " + words[2]);
            return PrintFields<Plant>("plant " + words[2],
                                      mBoard->mPlants.DataArrayTryToGet(mPlants[index]),
                                      PlantFields(), words, 3);
        }
        if (words[1] == "zombie") {
            if (size_t(index) >= mZombies.size())
                return Fail("no zombie " + words[2]);
            return PrintFields<Zombie>("zombie " + words[2],
                                       mBoard->mZombies.DataArrayTryToGet(mZombies[index]),
                                       ZombieFields(), words, 3);
        }
        if (words[1] == "projectile")
            return PrintProjectile(index, words);
        return Fail("print board|plant I|zombie I|projectile I FIELD...");
    }

    // print projectile I FIELD...: the live projectiles numbered in pool order.
    bool PrintProjectile(int index, const std::vector<std::string>& words)
    {
        Projectile* projectile = nullptr;
        Projectile* found = nullptr;
        for (int i = 0; found == nullptr && mBoard->IterateProjectiles(projectile); ++i)
            if (i == index)
                found = projectile;
        return PrintFields<Projectile>("projectile " + words[2], found, ProjectileFields(), words,
                                       3);
    }

    // set board FIELD VALUE | set plant I FIELD VALUE | set zombie I FIELD VALUE
    bool Set(const std::vector<std::string>& words)
    {
        const bool onBoard = words.size() == 4 && words[1] == "board";
        int index = 0;
        int value = 0;
        if (!onBoard && (words.size() != 5 || !Number(words[2], index) || index < 0))
            return Fail("set board FIELD VALUE | set plant|zombie I FIELD VALUE");
        const std::string& field = words[words.size() - 2];
        if (!Number(words.back(), value))
            return Fail("set needs a whole number");
        if (onBoard)
            return SetField<Board>(mBoard, BoardSetters(), field, value);
        if (words[1] == "plant" && size_t(index) < mPlants.size())
            return SetField<Plant>(mBoard->mPlants.DataArrayTryToGet(mPlants[index]),
                                   PlantSetters(), field, value);
        if (words[1] == "zombie" && size_t(index) < mZombies.size()) {
            Zombie* zombie = mBoard->mZombies.DataArrayTryToGet(mZombies[index]);
            if (!SetField<Zombie>(zombie, ZombieSetters(), field, value))
                return false;
            zombie->mX = int(zombie->mPosX); // a placed zombie is drawn and hit where it stands
            return true;
        }
        return Fail("no such object");
    }

    template<typename T>
    bool SetField(T* object, const SetterTable<T>& table, const std::string& field, int value)
    {
        auto it = table.find(field);
        if (it == table.end())
            return Fail("unknown field '" + field + "'");
        if (object == nullptr)
            return Fail("the object is gone");
        it->second(*object, value);
        return true;
    }

    void Teardown()
    {
        delete mBoard;
        mBoard = nullptr;
        if (mApp != nullptr) {
            mApp->mBoard = nullptr;
            delete mApp->mZenGarden;
            mApp->mZenGarden = nullptr;
            mApp->mPlayerInfo = nullptr;
        }
    }

public:
    // The application object the board lives in, with its effect system and animations.
    // A seed of 0 keeps the run's usual draws.
    void Start(const std::string& bundle, unsigned long seed)
    {
        platform::SetBundleDir(bundle);
        platform::SetScreenSize(480, 320);
        platform::SetPreferencesFile(std::string());
        ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);
        mApp = std::make_unique<TurvApp>();
        // The clock seeds the levels' grave stones; a script lays the same graves every run.
        mApp->mAppRandSeed = int(seed);
        if (seed != 0)
            Kova::gCommonMTRand = Kova::MTRand(seed);
        mEffects.EffectSystemInitialize();
        mApp->mEffectSystem = &mEffects;
    }
    void Stop()
    {
        Teardown();
        mEffects.EffectSystemDispose();
        if (mApp != nullptr)
            mApp->mEffectSystem = nullptr;
        mApp.reset();
        if (mParticles)
            ZelParticleFreeDefinitions();
        ReanimatorFreeDefinitions();
    }

private:
    std::ostream& mOut;
    int mLine = 0;
    std::unique_ptr<TurvApp> mApp;
    EffectSystem mEffects;
    PlayerInfo mProfile;
    Board* mBoard = nullptr;
    std::vector<uint32_t> mPlants;
    std::vector<uint32_t> mZombies;
    std::set<uint32_t> mKnownZombies;
    bool mParticles = false;
};

std::string DefaultBundle(const char* argv0)
{
    std::string program = argv0;
    size_t slash = program.rfind('/');
    std::string dir = slash == std::string::npos ? std::string(".") : program.substr(0, slash);
    return dir + "/../bundle/";
}

} // namespace

int main(int argc, char** argv)
{
    std::string bundle = DefaultBundle(argv[0]);
    std::string script;
    unsigned long seed = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--bundle" && i + 1 < argc) {
            bundle = platform::WithTrailingSlash(argv[++i]);
        } else if (arg == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            const std::string value = argv[++i];
            seed = std::strtoul(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || value[0] == '-' || seed > 0xFFFFFFFFul) {
                std::fprintf(stderr, "scenario: --seed needs a whole number 0..4294967295\n");
                return 2;
            }
        } else if (script.empty())
            script = arg;
        else
            script.clear(), i = argc;
    }
    if (script.empty()) {
        std::fprintf(stderr, "usage: scenario [--bundle DIR] [--seed N] SCRIPT\n");
        return 2;
    }
    std::ifstream file;
    std::istream* in = &std::cin;
    if (script != "-") {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "scenario: cannot read %s\n", script.c_str());
            return 2;
        }
        in = &file;
    }
    Scenario scenario(std::cout);
    scenario.Start(bundle, seed);
    bool ok = scenario.Run(*in);
    scenario.Stop();
    return ok ? 0 : 1;
}
