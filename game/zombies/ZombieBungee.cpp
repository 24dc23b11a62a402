// The bungee zombie: its target, drop, grab and climb back up, the zombie it lowers, its cord
// and the marker on its target cell.
#include "framework/graphics/Graphics.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/BoardRenderList.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// These are weights for the random pick in PickBungeeZombieTarget. With one planted cell and nine
// empty ones the total is 10009, of which the plant holds 10000, so an empty cell is rarely chosen
// while a plant can be taken.
constexpr int kCandidateEmpty = 1;
constexpr int kCandidatePlant = 10000;
// Nine columns by six rows, the bounds of the loops in PickBungeeZombieTarget. Each cell adds at
// most one entry, so the array cannot overflow; wider loops would need a larger value here.
constexpr int kMaxCandidates = 54;

// A null body counts as not finished, so the caller keeps waiting instead of reading through the
// pointer.
bool Finished(const Reanimation* body) { return body != nullptr && body->mLoopCount > 0; }

} // namespace

// The bungee keeps an id rather than a pointer, so the plant is looked up afresh on each call. Id
// 0 means nothing is held, and a plant that is gone or marked dead gives null too.
Plant* Zombie::BungeeHeldPlant()
{
    if (mBoard == nullptr || mTargetPlantID == 0)
        return nullptr;
    Plant* plant = mBoard->mPlants.DataArrayTryToGet(mTargetPlantID);
    return plant != nullptr && !plant->mDead ? plant : nullptr;
}

// Same rule as BungeeHeldPlant: null for id 0, for a zombie that no longer resolves and for a dead
// one.
Zombie* Zombie::BungeeLoweredZombie()
{
    if (mBoard == nullptr || mRelatedZombieID == 0)
        return nullptr;
    Zombie* zombie = mBoard->ZombieTryToGet(mRelatedZombieID);
    return zombie != nullptr && !zombie->mDead ? zombie : nullptr;
}

// ---- The target ----

int Zombie::CountBungeesTargetingSunFlowers()
{
    int count = 0;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        // A column of -1 marks a bungee that has no target cell yet, and it must not reach the
        // plant lookup below.
        if (zombie->IsDeadOrDying() || zombie->mZombieType != ZOMBIE_BUNGEE ||
            zombie->mTargetCol == -1)
            continue;
        Plant* plant =
            mBoard->GetTopPlantAt(zombie->mTargetCol, zombie->mRow, TOPPLANT_BUNGEE_ORDER);
        if (plant != nullptr && plant->MakesSun())
            ++count;
    }
    return count;
}

// A column of -1 allows any column. False means no cell was left and this zombie has already been
// removed by DieNoLoot, so the caller must not go on placing it.
bool Zombie::PickBungeeZombieTarget(int column)
{
    if (mBoard == nullptr)
        return true;
    // The last sun producer nobody is after is left alone.
    const bool sunAllowed = mBoard->CountSunFlowers() - 1 != CountBungeesTargetingSunFlowers();
    ZelWeightedGridArray candidates[kMaxCandidates];
    int count = 0;
    for (int c = 0; c < 9; ++c) {
        if (column != -1 && c != column)
            continue;
        for (int r = 0; r < 6; ++r) {
            if (mBoard->GetGraveStoneAt(c, r) != nullptr ||
                mBoard->mGridSquareType[c][r] == GridSquareType(2))
                continue;
            int weight = kCandidateEmpty;
            if (Plant* plant = mBoard->GetTopPlantAt(c, r, TOPPLANT_BUNGEE_ORDER)) {
                // With three sun producers and two bungees after them, 3 - 1 equals 2 and
                // sunAllowed is false, so the third is passed over. With one bungee after them, 2
                // differs from 1 and the cell stays open.
                if ((plant->MakesSun() && !sunAllowed) || plant->mSeedType == SEED_GRAVE_BUSTER ||
                    plant->mSeedType == SEED_COB_CANNON)
                    continue;
                weight = kCandidatePlant;
            }
            // Keeps two bungees from choosing the same cell.
            if (mBoard->BungeeIsTargetingCell(c, r))
                continue;
            candidates[count++] = ZelWeightedGridArray{c, r, weight};
        }
    }
    if (count == 0) {
        DieNoLoot();
        return false;
    }
    const ZelWeightedGridArray* pick = ZelPickFromWeightedGridArray(candidates, count);
    mTargetCol = pick->mX;
    mRow = pick->mY;
    // Draw order and position come from the same picked cell as column and row, so the zombie and
    // its marker agree with the cell that is later robbed.
    mRenderOrder = Board::MakeRenderOrder(RENDER_LAYER_FLOOR_ITEM, pick->mY, 7);
    mPosX = float(mBoard->GridToPixelX(pick->mX, pick->mY));
    mPosY = GetPosYBasedOnRow(pick->mY);
    return true;
}

// ---- The drop and the theft ----

void Zombie::UpdateZombieBungee()
{
    // While immobilised the bungee hangs where it is: altitude, phase and position all stay
    // unchanged.
    if (IsDeadOrDying() || IsImmobilizied())
        return;
    // Altitude change for one update, three times as large with the adaptive frame rate. Both the
    // fall and the climb use it.
    const float d = mApp != nullptr && mApp->UseAdaptiveFrameRate() ? 24.0f : 8.0f;
    // A thief goes through DROP, SCREAM, WAIT, GRAB and RAISE. A bungee lowering a zombie, or one
    // bounced by an umbrella, goes from the fall straight to RAISE. BungeeLanding makes the
    // changes that depend on altitude.
    switch (mZombiePhase) {
    case ZPHASE_BUNGEE_DROP:
    case ZPHASE_BUNGEE_SCREAM: {
        const float before = mAltitude;
        mAltitude -= d;
        // Comparing the altitude before and after the step plays the sound once, on the step that
        // crosses 2596. At 8 a step, 2600 to 2592 triggers it and 2592 to 2584 does not.
        if (before > 2596 && mAltitude <= 2596 && mRelatedZombieID == 0)
            PlayObjectFoley(FOLEY_GRASS_STEP);
        BungeeLanding();
        break;
    }
    case ZPHASE_BUNGEE_WAIT:
        if (mPhaseCounter < 1) {
            // Starts anim_grab before the phase changes, because ZPHASE_BUNGEE_GRAB waits for the
            // body animation to finish.
            BungeeStealTarget();
            mZombiePhase = ZPHASE_BUNGEE_GRAB;
        }
        break;
    case ZPHASE_BUNGEE_GRAB:
        if (Finished(BodyReanim())) {
            BungeeLiftTarget();
            mZombiePhase = ZPHASE_BUNGEE_RAISE;
        }
        break;
    case ZPHASE_BUNGEE_RAISE:
        // Climbing from 0 to 600 takes 75 updates at 8 a step, or 25 at 24.
        mAltitude += d;
        if (mAltitude >= 600)
            DieNoLoot(); // off the top of the board with its catch
        break;
    case ZPHASE_BUNGEE_OFFBOARD:
        mAltitude = float(ZelAnimateCurve(200, 0, mPhaseCounter, 40, 0, CURVE_SINE_WAVE));
        // Refilling the counter starts the curve over, so the motion repeats for as long as the
        // phase lasts.
        if (mPhaseCounter < 1)
            mPhaseCounter = 200;
        break;
    default:
        break;
    }
    mX = int(mPosX);
    mY = int(mPosY);
}

// Called after each step of the fall. It checks falling thresholds in turn: the scream below 1500,
// the umbrella from 40 down, the ground at 0.
void Zombie::BungeeLanding()
{
    // The phase change makes the scream play only once. On the final boss level the bungee stays
    // in ZPHASE_BUNGEE_DROP all the way down.
    if (mZombiePhase == ZPHASE_BUNGEE_DROP && mAltitude < 1500 &&
        (mApp == nullptr || !mApp->IsFinalBossLevel())) {
        PlayObjectFoley(FOLEY_BUNGEE_SCREAM);
        mZombiePhase = ZPHASE_BUNGEE_SCREAM;
    }
    if (mAltitude > 40 || mBoard == nullptr)
        return;
    // Tested before the ground check, so a step that passes both 40 and 0 at once is still
    // bounced.
    if (Plant* umbrella = mBoard->FindUmbrellaPlant(mTargetCol, mRow)) {
        if (mApp != nullptr)
            mApp->PlaySample(Kova::SOUND_BOING);
        PlayObjectFoley(FOLEY_THROW2);
        umbrella->DoSpecial(nullptr);
        // Skips the wait and the grab, so no plant is taken. mRelatedZombieID is kept, so a zombie
        // being lowered goes back up with the bungee.
        mZombiePhase = ZPHASE_BUNGEE_RAISE;
        mRenderOrder = Board::MakeRenderOrder(RENDER_LAYER_ABOVE_ROWS, 0, 1);
        mHitUmbrella = true;
        return;
    }
    if (mAltitude > 0)
        return;
    // A step can overshoot: from 4, a step of 8 gives -4.
    mAltitude = 0;
    Zombie* lowered = mBoard->ZombieTryToGet(mRelatedZombieID);
    if (lowered == nullptr) {
        mZombiePhase = ZPHASE_BUNGEE_WAIT;
        mPhaseCounter = 300;
        PlayZombieReanim(TrackId("anim_idle"), REANIM_LOOP, 5, 24);
        if (Reanimation* body = BodyReanim())
            body->mAnimTime = 0.5f;
        return;
    }
    // Set the zombie down and go back up.
    lowered->mZombieHeight = ZHEIGHT_NORMAL;
    lowered->StartWalkAnim(0);
    // The link must be cut before the climb. Otherwise BungeeDie would remove the zombie just set
    // down, and DrawBungeeReanim would keep drawing it on the cord.
    mRelatedZombieID = 0;
    mZombiePhase = ZPHASE_BUNGEE_RAISE;
    PlayZombieReanim(TrackId("anim_raise"), REANIM_PLAY_ONCE_AND_HOLD, 0, 36);
}

// The grab animation runs even over an empty cell. The plant is looked up now, not when the target
// was picked, because the cell may have changed during the fall and the wait.
void Zombie::BungeeStealTarget()
{
    PlayZombieReanim(TrackId("anim_grab"), REANIM_PLAY_ONCE_AND_HOLD, 20, 24);
    if (mBoard == nullptr)
        return;
    Plant* plant = mBoard->GetTopPlantAt(mTargetCol, mRow, TOPPLANT_BUNGEE_ORDER);
    if (plant == nullptr || plant->NotOnGround() || plant->mSeedType == SEED_COB_CANNON)
        return;
    // The plant is only marked here. It is lifted by BungeeLiftTarget once the animation ends, and
    // until then BungeeDropPlant can still release it unharmed.
    mTargetPlantID = mBoard->mPlants.DataArrayGetID(plant);
    plant->mBungeeState = PLANT_BUNGEE_GRABBED;
    mRenderOrder = Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, mRow, 0);
}

void Zombie::BungeeLiftTarget()
{
    PlayZombieReanim(TrackId("anim_raise"), REANIM_PLAY_ONCE_AND_HOLD, 0, 36);
    // A plant returned here also proves that mBoard is set, which the code below relies on.
    Plant* plant = BungeeHeldPlant();
    if (plant == nullptr)
        return;
    plant->mBungeeState = PLANT_BUNGEE_RAISED;
    PlayObjectFoley(FOLEY_FLOOP);
    if (Reanimation* body = ObjectReanimationTryToGet(plant->mBodyReanimID))
        body->mAnimRate = 0.1f;
    // A pumpkin left on the water needs something to float on.
    if (plant->mSeedType == SEED_CATTAIL &&
        mBoard->GetTopPlantAt(mTargetCol, mRow, TOPPLANT_ONLY_PUMPKIN) != nullptr)
        mBoard->NewPlant(mTargetCol, mRow, SEED_LILY_PAD, SEED_NONE);
    if (mApp != nullptr && mApp->IsIZombieLevel() && mBoard->mChallenge != nullptr)
        mBoard->mChallenge->IZombiePlantDropRemainingSun(plant);
}

// Works only during the grab. In other phases it leaves the plant and its id alone, which
// BungeeDie depends on.
void Zombie::BungeeDropPlant()
{
    if (mZombiePhase != ZPHASE_BUNGEE_GRAB)
        return;
    Plant* plant = BungeeHeldPlant();
    if (plant == nullptr)
        return;
    if (plant->mBungeeState == PLANT_BUNGEE_GRABBED)
        plant->mBungeeState = PLANT_BUNGEE_NONE;
    else if (plant->mBungeeState == PLANT_BUNGEE_RAISED)
        plant->Die();
    // With the id cleared, BungeeDie no longer finds the released plant and does not count it as
    // eaten.
    mTargetPlantID = 0;
}

void Zombie::BungeeDie()
{
    // Must come first. A bungee killed during the grab lets its plant go here; one already
    // climbing still holds it, so the plant is counted as eaten and dies below.
    BungeeDropPlant();
    if (Plant* plant = BungeeHeldPlant()) {
        ++mBoard->mPlantsEaten;
        plant->Die();
    }
    if (Zombie* lowered = BungeeLoweredZombie())
        lowered->DieNoLoot();
}

// Gives the bungee a fixed cell and ties an existing zombie to it, in place of a target picked at
// random.
void Zombie::BungeeDropZombie(Zombie* zombie, int column, int row)
{
    if (mBoard == nullptr || zombie == nullptr)
        return;
    mTargetCol = column;
    SetRow(row);
    mPosX = float(mBoard->GridToPixelX(column, row));
    mPosY = GetPosYBasedOnRow(row);
    PlayZombieReanim(TrackId("anim_raise"), REANIM_PLAY_ONCE_AND_HOLD, 0, 36);
    // This id makes BungeeLanding set a zombie down instead of waiting to steal. It also hides the
    // target marker.
    mRelatedZombieID = mBoard->ZombieGetID(zombie);
    zombie->mPosX = mPosX - 15;
    zombie->SetRow(row);
    zombie->mPosY = GetPosYBasedOnRow(row);
    // While held, the zombie is passed over by FindZombieTarget. BungeeLanding puts the height
    // back to ZHEIGHT_NORMAL.
    zombie->mZombieHeight = ZHEIGHT_BUNGEE_HELD;
    zombie->PlayZombieReanim(TrackId("anim_idle"), REANIM_LOOP, 0, 0);
    zombie->mRenderOrder = mRenderOrder + 1;
}

// ---- Drawing ----

void Zombie::DrawBungeeReanim(Kova::Graphics* g, ZombieDrawPosition& pos)
{
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    // Drawing order gives the depth: cord, body, then the catch, then the second body group over
    // it.
    DrawBungeeCord(g, -22, int(pos.mBodyY + 14 + pos.mImageOffsetY));
    body->DrawRenderGroup(g, 0);
    if (Zombie* lowered = BungeeLoweredZombie()) {
        // The shift goes on a copy, so the body group drawn last still uses the bungee's own
        // translation.
        Kova::Graphics copy(*g);
        copy.mTransY += Kova::Scale(-mAltitude);
        copy.mTransX += Kova::Scale(lowered->mPosX - mPosX);
        ZombieDrawPosition loweredPos;
        lowered->GetDrawPos(loweredPos);
        lowered->DrawReanim(&copy, loweredPos, 0);
    } else if (Plant* plant = BungeeHeldPlant()) {
        // At altitude 100 the plant is shifted by -70, or by -104 for a spike plant during the
        // climb. Columns 0 to 4 on a roof stage add 10.
        float dy = 30 - mAltitude;
        if (mZombiePhase == ZPHASE_BUNGEE_RAISE &&
            (plant->mSeedType == SEED_SPIKEWEED || plant->mSeedType == SEED_SPIKEROCK))
            dy -= 34;
        if (plant->mPlantCol < 5 && mBoard->StageHasRoof())
            dy += 10;
        Kova::Graphics copy(*g);
        copy.mTransY += Kova::Scale(dy);
        plant->Draw(&copy);
    }
    body->DrawRenderGroup(g, 2); // the hands close over the plant
}

void Zombie::DrawBungeeCord(Kova::Graphics* g, int xOffset, int yOffset)
{
    Kova::Image* cord = Kova::IMAGE_BUNGEECORD;
    if (cord == nullptr)
        return;
    const int segment = int(float(Kova::Inverse(cord->GetCelHeight())) * mScaleZombie);
    // A segment of 0 would keep the drawing loop below from ever ending.
    if (segment <= 0)
        return;
    float tx = 0, ty = 0;
    GetTrackPosition(TrackId("zombie_bungi_body"), tx, ty);
    bool clipped = false;
    Zombie* boss = mBoard != nullptr ? mBoard->GetBossZombie() : nullptr;
    if (mApp != nullptr && mApp->IsFinalBossLevel() && IsOnBoard() && boss != nullptr &&
        boss->mTargetCol < mTargetCol) {
        // The cord must not cross the boss's head, which hangs over the columns to its right.
        float clipTop = 55;
        Reanimation* bossBody = boss->BodyReanim();
        // As the bungees leave, the clip edge moves from 55 to 0 over the first fifth of the
        // boss's animation; at time 0.1 it is at 27.5.
        if (boss->mZombiePhase == ZPHASE_BOSS_BUNGEES_LEAVE && bossBody != nullptr)
            clipTop = ZelAnimateCurveFloatTime(0, 0.2f, bossBody->mAnimTime, 55, 0, CURVE_LINEAR);
        g->SetClipRect(int(-g->mTransX), int(Kova::Scale(clipTop) - g->mTransY),
                       int(Kova::InvertAndScale(480.0f)), int(Kova::InvertAndScale(320.0f)));
        clipped = true;
    }
    const int x = int(float(Kova::Zombie_Bungee_Offset.mX + xOffset) - 4 / mScaleZombie);
    // Tiles are laid upwards from the body. With ty 100 and a segment of 40 they fall at 60, 20,
    // -20 and -60, where the limit of -60 ends the loop.
    for (float y = ty - float(segment); y >= -1.5f * float(segment); y -= float(segment))
        ZelDrawImageScaledF(g, cord, float(Kova::Scale(x)),
                            float(Kova::Scale(int(float(yOffset) - ty + y))), mScaleZombie,
                            mScaleZombie);
    // The caller goes on to draw the body with the same g, which must not be clipped.
    if (clipped)
        g->ClearClipRect();
}

void Zombie::DrawBungeeTarget(Kova::Graphics* g)
{
    // The marker is for thieves only, and it goes once the climb begins.
    if (!IsOnBoard() || (mApp != nullptr && mApp->IsFinalBossLevel()) ||
        mZombiePhase == ZPHASE_BUNGEE_RAISE || mRelatedZombieID != 0 ||
        mZombiePhase == ZPHASE_BURNT || Kova::IMAGE_BUNGEETARGET == nullptr)
        return;
    ZombieDrawPosition pos;
    GetDrawPos(pos);
    float x = float(mX + 10);
    float y = float(mY + 60) + pos.mBodyY + pos.mImageOffsetY;
    if (mZombiePhase == ZPHASE_BUNGEE_DROP || mZombiePhase == ZPHASE_BUNGEE_SCREAM) {
        // The marker slides in from the upper right while the bungee is high.
        x += ZelAnimateCurveFloat(3000, 2600, int(mAltitude), 30, 0, CURVE_LINEAR);
        // At altitude 3000 the offset is 30 right and 600 up, at 2800 it is 15 and 300, and at
        // 2600 it is nothing.
        y += ZelAnimateCurveFloat(3000, 2600, int(mAltitude), -600, 0, CURVE_LINEAR);
    }
    y += mAltitude;
    g->DrawImageF(Kova::IMAGE_BUNGEETARGET, Kova::Scale(x), Kova::Scale(y));
}
