// Whack-a-zombie: zombies rise from graves in bursts, in place of the board's waves, and the
// mallet the cursor always holds knocks them down; graves are topped up before each wave.
#include <algorithm>
#include <vector>

#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/CursorObject.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/zombies/Zombie.h"

namespace {

constexpr int kWaveLength = 2000;
constexpr int kFinalBurstDelay = 300;
// This is an upper limit: the final burst raises no more zombies than there are usable graves.
constexpr int kFinalBurstCount = 20;

// Percent chances by wave stage.
constexpr int kTripleChance[] = {0, 0, 0, 0, 10, 13};
// Stacked on the triple chance against the same roll: at stage 4 a roll of 0 to 9 gives three
// zombies, 10 to 24 gives two and the rest one.
constexpr int kDoubleChance[] = {0, 30, 10, 10, 15, 18};
constexpr int kPailChance[] = {0, 0, 0, 10, 15, 15};
// Stacked on the bucket chance in the same way: at stage 3 a roll of 0 to 9 gives a bucket and 10
// to 39 a cone.
constexpr int kConeChance[] = {0, 0, 30, 30, 30, 30};

} // namespace

// Adds up to count graves in columns 3 to 8, fewer if the board permits fewer cells. An empty cell
// outweighs a planted one 100000 to 1, and plants in a chosen cell die.
void Challenge::WhackAZombiePlaceGraves(int count)
{
    std::vector<ZelWeightedGridArray> cells;
    for (int column = 3; column <= 8; ++column) {
        for (int row = 0; row <= 5; ++row) {
            if (!mBoard->CanAddGraveStoneAt(column, row))
                continue;
            const bool empty =
                mBoard->GetTopPlantAt(column, row, TOPPLANT_ZEN_TOOL_ORDER) == nullptr;
            cells.push_back({column, row, empty ? 100000 : 1});
        }
    }
    const int n = std::min(count, int(cells.size()));
    for (int i = 0; i < n; ++i) {
        ZelWeightedGridArray* cell = ZelPickFromWeightedGridArray(cells.data(), int(cells.size()));
        Plant* plant = nullptr;
        while (mBoard->IteratePlants(plant)) {
            if (plant->mPlantCol == cell->mX && plant->mRow == cell->mY)
                plant->Die();
        }
        mBoard->AddAGraveStone(cell->mX, cell->mY);
        // A weight of 0 takes the cell out of later picks. The limit n ensures that each pick
        // still has a weighted cell left.
        cell->mWeight = 0;
    }
}

// Runs one step of the mode's own wave clock. mZombieCountdown times the waves, and
// mChallengeStateCounter times the bursts inside a wave.
void Challenge::WhackAZombieSpawning()
{
    Board* b = mBoard;
    // The final burst leaves exactly this state, so from then on nothing more spawns.
    if (b->mCurrentWave == b->mNumWaves && b->mZombieCountdown == 0)
        return;
    --b->mZombieCountdown;
    // Tops the graves up to five, or adds one if five or more stand: 3 graves get 2 more, 6 get 1.
    // Before the first wave this is skipped.
    if (b->mZombieCountdown == 100 && b->mCurrentWave > 0)
        WhackAZombiePlaceGraves(std::max(1, 5 - b->GetGraveStoneCount()));
    if (b->mZombieCountdown == 5)
        b->NextWaveComing();
    if (b->mZombieCountdown == 0) {
        b->mZombieCountdown = kWaveLength;
        b->mZombieCountdownStart = kWaveLength;
        ++b->mCurrentWave;
        // The final burst comes a while into the last wave; every other wave bursts at once.
        mChallengeStateCounter = b->mCurrentWave == b->mNumWaves ? kFinalBurstDelay : 1;
    } else if (b->mZombieCountdown < 300) {
        return;
    }
    // An ordinary wave start sets the counter to 1, which reaches 0 here in the same step. In the
    // last 300 steps before a wave this point isn't reached, so the counter stands still and no
    // burst comes.
    --mChallengeStateCounter;
    if (mChallengeStateCounter != 0)
        return;

    const int wave = b->mCurrentWave;
    // Two waves share a stage: waves 1 and 2 give 0, 3 and 4 give 1, and wave 11 onward gives 5.
    // The clamp keeps the index inside the six entries of the chance tables.
    const int stage = std::clamp((6 * wave - 6) / 12, 0, 5);
    const bool final = wave == b->mNumWaves;
    int count = 1;
    ZombieType type = ZOMBIE_NORMAL;
    // The first roll decides the number of zombies and the second their headgear, which the whole
    // burst shares unless it is the final one.
    const int r1 = Kova::Rand(100);
    const int r2 = Kova::Rand(100);
    if (final)
        count = kFinalBurstCount;
    else if (r1 < kTripleChance[stage])
        count = 3;
    else if (r1 < kTripleChance[stage] + kDoubleChance[stage])
        count = 2;
    // A triple never gets buckets: a bucket roll fails here on the count and then passes the cone
    // test.
    if (r2 < kPailChance[stage] && count < 3)
        type = ZOMBIE_BUCKETHEAD;
    else if (r2 < kPailChance[stage] + kConeChance[stage])
        type = ZOMBIE_CONEHEAD;

    std::vector<ZelWeightedGridArray> graves;
    GridItem* item = nullptr;
    while (b->IterateGridItems(item)) {
        if (item->mGridItemType != GRIDITEM_GRAVESTONE)
            continue;
        Plant* plant = b->GetTopPlantAt(item->mGridX, item->mGridY, TOPPLANT_ONLY_NORMAL_POSITION);
        // A grave with a grave buster at work on it raises no zombie.
        if (plant == nullptr || plant->mSeedType != SEED_GRAVE_BUSTER)
            graves.push_back({item->mGridX, item->mGridY, 1});
    }
    float maxSpeed = ZelAnimateCurveFloat(1, 12, wave, 1, 3, CURVE_QUAD);
    // A burst uses each grave once at most; the weight set to 0 in the loop prevents a second
    // pick.
    count = std::min(count, int(graves.size()));
    for (int i = 0; i < count; ++i) {
        ZelWeightedGridArray* grave =
            ZelPickFromWeightedGridArray(graves.data(), int(graves.size()));
        grave->mWeight = 0;
        if (final) {
            // The final burst rolls headgear for each zombie and replaces the wave's speed limit
            // with 2.
            type = Kova::Rand(2) == 0 ? ZOMBIE_CONEHEAD : ZOMBIE_BUCKETHEAD;
            maxSpeed = 2.0f;
        }
        Zombie* zombie = b->AddZombie(type, wave);
        if (zombie == nullptr)
            break;
        zombie->RiseFromGrave(grave->mX, grave->mY);
        // It rises faster than a zombie of an ordinary night.
        zombie->mPhaseCounter = 50;
        zombie->mVelX = RandRangeFloat(0.5f, maxSpeed);
        zombie->UpdateAnimSpeed();
    }
    // The gap between bursts shrinks from 100 to 200 steps at wave 1 to 30 to 60 steps at wave 12.
    mChallengeStateCounter = RandRangeInt(ZelAnimateCurve(1, 12, wave, 100, 30, CURVE_LINEAR),
                                          ZelAnimateCurve(1, 12, wave, 200, 60, CURVE_LINEAR));
    if (final) {
        // Spawning has ended.
        b->mZombieCountdown = 0;
        mChallengeStateCounter = 0;
    }
}

// Strikes one zombie at most, the frontmost living one under the mallet head. A miss still swings
// and makes its sound.
void Challenge::MouseDownWhackAZombie(int x, int y)
{
    const int bx = Kova::Inverse(x);
    const int by = Kova::Inverse(y);
    if (Reanimation* mallet = mApp->ReanimationTryToGet(mBoard->mCursorObject->mHammerReanimID))
        mallet->mAnimTime = 0.2f;
    mApp->PlayFoley(FOLEY_SWING);

    Zombie* target = nullptr;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if (zombie->IsDeadOrDying())
            continue;
        // Trims a local copy from the bottom, so the feet don't count as a hit. The hit circle in
        // turn sits above the pointer.
        Kova::TRect<int> rect = zombie->GetZombieRect();
        rect.mHeight -= kMalletIgnoredFeet;
        if (!GetCircleRectOverlap(bx, by - kMalletHeadAbove, kMalletRadius, rect))
            continue;
        // The one drawn in front.
        if (target == nullptr || zombie->mRenderOrder >= target->mRenderOrder)
            target = zombie;
    }
    if (target == nullptr)
        return;
    // Without headgear a single blow kills and drops loot; with it, the blow goes through
    // TakeHelmDamage instead.
    if (target->mHelmType == HELMTYPE_NONE) {
        mApp->PlayFoley(FOLEY_BONK);
        mApp->AddZelParticle(PixelAligned(float(bx - 3)), PixelAligned(float(by + 9)), 800000,
                             PARTICLE_POW);
        target->DieWithLoot();
        mBoard->ClearCursor();
        return;
    }
    if (target->mHelmType == HELMTYPE_BUCKET)
        mApp->PlayFoley(FOLEY_SHIELD_HIT);
    else if (target->mHelmType == HELMTYPE_TRAFFIC_CONE)
        mApp->PlayFoley(FOLEY_PLASTIC_HIT);
    target->TakeHelmDamage(900, 0);
}

// Moves through three hints in order, starting once the player has sun. The timer is set here and
// awaited at 0, but this method doesn't count it down. The third hint sets no timer, and no branch
// here leaves it.
void Challenge::WhackAZombieUpdate()
{
    Board* b = mBoard;
    if (b->mSunMoney > 0 && b->mTutorialState == TUTORIAL_STEP_NONE) {
        b->mTutorialState = TUTORIAL_STEP_WHACK_HINT_1;
        b->mTutorialTimer = 1500;
    } else if (b->mTutorialState == TUTORIAL_STEP_WHACK_HINT_1 && b->mTutorialTimer == 0) {
        b->mTutorialState = TUTORIAL_STEP_WHACK_HINT_2;
        b->mTutorialTimer = 400;
    } else if (b->mTutorialState == TUTORIAL_STEP_WHACK_HINT_2 && b->mTutorialTimer == 0) {
        b->mTutorialState = TUTORIAL_STEP_WHACK_HINT_3;
    }
}
