// The projectile record and its stored image, its launch values by type, its motion (straight,
// lobbed, homing and the rest) and the search for what it hits.
#include "game/objects/Projectile.h"
#include "game/app/Achievements.h"
#include "game/app/GameMode.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/Image.h"
#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/ObjectImage.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
#include "game/zombies/DamageFlags.h"
#include "game/zombies/Zombie.h"

// GetProjectileDef uses the type as an index and doesn't search the first column, so the rows must
// stay in the order of the type values. A new type needs its row at the matching place.
const ProjectileDefinition gProjectileDefinition[NUM_PROJECTILES] = {
    {PROJECTILE_PEA, 0, 20},
    {PROJECTILE_SNOWPEA, 0, 20},
    {PROJECTILE_CABBAGE, 0, 40},
    {PROJECTILE_MELON, 0, 80},
    {PROJECTILE_PUFF, 0, 20},
    {PROJECTILE_WINTERMELON, 0, 80},
    {PROJECTILE_FIREBALL, 0, 40},
    {PROJECTILE_STAR, 0, 20},
    {PROJECTILE_SPIKE, 0, 20},
    {PROJECTILE_BASKETBALL, 0, 75},
    {PROJECTILE_KERNEL, 0, 20},
    {PROJECTILE_COB, 0, 300},
    {PROJECTILE_BUTTER, 0, 40},
    {PROJECTILE_ZOMBIE_PEA, 0, 20},
    {PROJECTILE_ZOMBIE_PEA_MIND_CONTROL, 0, 20},
};

namespace {
constexpr float kPi = 3.14159265f;
// Pixels per frame for straight, backward and threepeater shots: 60 frames carry a pea about 200
// pixels.
constexpr float kShotSpeed = 3.33f;
// These two repeat plant states as plain numbers and are compared with the umbrella's mState, so
// they must equal the states Plant::UpdateUmbrella works with.
constexpr int kPlantStateUmbrellaBlocking = 40;
constexpr int kPlantStateUmbrellaReflecting = 41;

bool IsHighGroundCell(Board* board, int col, int row)
{
    // The bounds come first because the grid is indexed directly; a cell off the board counts as
    // ordinary ground.
    return col >= 0 && col < kMaxGridSizeX && row >= 0 && row < kMaxGridSizeY &&
           board->mGridSquareType[col][row] == GRIDSQUARE_HIGH_GROUND;
}

int RowDistance(const Zombie* zombie, int row)
{
    // The boss can be hit from every row.
    return zombie->mZombieType == ZOMBIE_BOSS ? 0 : zombie->mRow - row;
}

// A plant took a zombie's shot: the damage, the flash and the splat sound.
void HurtPlant(Plant* plant, int damage)
{
    // Only subtracts. Plant::Update removes the plant on a later check, once its health is below
    // 0.
    plant->mPlantHealth -= damage;
    plant->mEatenFlashCountdown = std::max(plant->mEatenFlashCountdown, 25);
    PlayObjectFoley(FOLEY_SPLAT);
}
} // namespace

// The trail or other attachment ends with the shot that owns it.
Projectile::~Projectile() { AttachmentDie(mAttachmentID); }

// Resets the whole record, then adds what the type needs. Velocity stays 0 and motion straight,
// which suffices for a plain shot; a star, homing or lobbed shot needs its motion and speed set
// after this call.
void Projectile::ProjectileInitialize(int x, int y, int renderOrder, int row, ProjectileType type)
{
    const int column = mBoard->PixelToGridXKeepOnBoard(x, y);
    mProjectileType = type;
    mPosX = float(x);
    mPosY = float(y);
    mPosZ = mVelX = mVelY = mVelZ = mAccZ = 0;
    // The shadow marks the ground: it comes from the cell and not from the launch height.
    // CheckForHighGround later takes its distance to the shot as the height above ground.
    mShadowY = float(mBoard->GridToPixelY(column, row) + 67);
    mMotionType = MOTION_STRAIGHT;
    mFrame = 0;
    mNumFrames = 1;
    mAnimCounter = 0;
    mRow = row;
    mSpareCountdown = 0;
    // -1 matches no column, so PeaAboutToHitTorchwood rules out no torchwood at first.
    mHitTorchwoodGridX = -1;
    mDead = false;
    mAttachmentID = 0;
    mCobTargetX = 0;
    mCobTargetRow = 0;
    mTargetZombieID = 0;
    mLastPortalX = -1;
    mDamageRangeFlags = 0;
    mOnHighGround = IsHighGroundCell(mBoard, column, row);
    // On the left part of a roof the ground shadow sits 12 higher.
    if (mBoard->StageHasRoof() && x < 480)
        mShadowY -= 12;
    mRenderOrder = renderOrder;
    mProjectileAge = 0;
    mRotation = 0;
    mRotationSpeed = 0;
    mWidth = 40;
    mHeight = 40;
    mAnimTicksPerFrame = 0;

    switch (type) {
    case PROJECTILE_CABBAGE:
    case PROJECTILE_BUTTER:
        // About -50 degrees to begin with; Update then adds the random spin on every frame.
        mRotation = -0.28f * kPi;
        mRotationSpeed = RandRangeFloat(-0.08f, -0.02f);
        break;
    case PROJECTILE_MELON:
    case PROJECTILE_WINTERMELON:
        mRotation = -0.4f * kPi;
        mRotationSpeed = RandRangeFloat(-0.08f, -0.02f);
        break;
    case PROJECTILE_KERNEL:
        mRotationSpeed = RandRangeFloat(-0.2f, -0.08f);
        break;
    case PROJECTILE_SNOWPEA:
    case PROJECTILE_PUFF: {
        const bool snow = type == PROJECTILE_SNOWPEA;
        const float dx = snow ? 8.0f : 13.0f;
        const float dy = 13.0f;
        if (mApp->mEffectSystem != nullptr) {
            ZelParticleSystem* trail =
                mApp->AddZelParticle(mPosX + dx, mPosY + dy, 400000,
                                     snow ? PARTICLE_SNOW_PEA_TRAIL : PARTICLE_PUFFSHROOM_TRAIL);
            // Attached with the same offset it was created at, so the trail doesn't jump when it
            // starts to follow the shot.
            AttachParticle(mAttachmentID, trail, dx, dy);
        }
        break;
    }
    case PROJECTILE_COB:
        // Takes its size from the picture. Until that is loaded the cob keeps the 40 by 40 set
        // above.
        if (Kova::IMAGE_REANIM_COBCANNON_COB != nullptr) {
            mWidth = int(Kova::Inverse(float(Kova::IMAGE_REANIM_COBCANNON_COB->GetWidth())));
            mHeight = int(Kova::Inverse(float(Kova::IMAGE_REANIM_COBCANNON_COB->GetHeight())));
        }
        mRotation = kPi / 2;
        break;
    case PROJECTILE_BASKETBALL:
        mRotation = Kova::Rand(2 * kPi);
        mRotationSpeed = RandRangeFloat(0.05f, 0.1f);
        break;
    case PROJECTILE_STAR:
        mShadowY += 15;
        mRotationSpeed = RandRangeFloat(0.05f, 0.1f);
        // Half of the stars spin the other way.
        if (Kova::Rand(2) == 0)
            mRotationSpeed = -mRotationSpeed;
        break;
    case PROJECTILE_ZOMBIE_PEA_MIND_CONTROL:
        mDamageRangeFlags = RANGE_GROUND;
        break;
    default:
        break;
    }
    // The hit rectangles use these whole-number positions, so they must be valid before the first
    // collision test.
    mX = int(mPosX);
    mY = int(mPosY);
}

const ProjectileDefinition& Projectile::GetProjectileDef() const
{
    // An unknown type falls back to row 0, the pea, so the table is never read out of bounds.
    const int type =
        mProjectileType >= 0 && mProjectileType < NUM_PROJECTILES ? mProjectileType : 0;
    return gProjectileDefinition[type];
}

// Built from mX and mY, where mY already includes the height of a lob. Several types differ from
// their drawn size.
Kova::TRect<int> Projectile::GetProjectileRect() const
{
    switch (mProjectileType) {
    case PROJECTILE_PEA:
    case PROJECTILE_SNOWPEA:
    case PROJECTILE_ZOMBIE_PEA:
    case PROJECTILE_ZOMBIE_PEA_MIND_CONTROL:
        // Extended 15 to the left only: a 40-wide pea at x 100 covers 85 to 140.
        return Kova::TRect<int>(mX - 15, mY, mWidth + 15, mHeight);
    case PROJECTILE_MELON:
    case PROJECTILE_WINTERMELON:
        return Kova::TRect<int>(mX + 20, mY, 60, mHeight);
    case PROJECTILE_FIREBALL:
        return Kova::TRect<int>(mX, mY, mWidth - 10, mHeight);
    case PROJECTILE_SPIKE:
        return Kova::TRect<int>(mX - 25, mY, mWidth + 25, mHeight);
    case PROJECTILE_COB:
        // A square of 230 around the cob's middle, whose half side equals the blast radius of 115
        // in UpdateLobMotion.
        return Kova::TRect<int>(mX + mWidth / 2 - 115, mY + mHeight / 2 - 115, 230, 230);
    default:
        return Kova::TRect<int>(mX, mY, mWidth, mHeight);
    }
}

// Ages the shot, picks its draw order, then moves it. Collisions are tested inside the motion
// methods, right after the move, and the attachment is brought along last.
void Projectile::Update()
{
    const int frames = mApp->GetAdaptiveFrames(1);
    // Counted before the scene check, so a shot keeps ageing while its movement is paused.
    mProjectileAge += frames;
    const bool playing = mApp->mGameScene == SCENE_PLAYING;
    if (!playing && !(mBoard->mCutScene != nullptr && mBoard->mCutScene->ShouldRunIntroBoard()))
        return;

    // The listed types keep their launch draw order for the first 20 frames; the others change to
    // the row's projectile layer on their first moving step.
    int layerAge = 0;
    switch (mProjectileType) {
    case PROJECTILE_PUFF:
    case PROJECTILE_FIREBALL:
    case PROJECTILE_STAR:
    case PROJECTILE_SPIKE:
    case PROJECTILE_BASKETBALL:
        layerAge = 20;
        break;
    default:
        break;
    }
    if (mProjectileAge > layerAge)
        mRenderOrder = Board::MakeRenderOrder(305000, mRow, 0);
    if (mSpareCountdown > 0)
        mSpareCountdown--;
    mRotation += mRotationSpeed * float(frames);
    UpdateMotion();
    AttachmentUpdateAndMove(mAttachmentID, mPosX, mPosY + mPosZ);
}

// Moves the shot, then corrects for sloping ground by comparing the ground height before and after
// the move.
void Projectile::UpdateMotion()
{
    // Stars, homing shots and cobs may change row while moving. Holding on to the old row keeps
    // both heights comparable, so a change of lane isn't taken for a slope.
    const int row = mRow;
    const float before = mBoard->GetPosYBasedOnRow(mPosX, row);
    if (mMotionType == MOTION_LOBBED)
        UpdateLobMotion();
    else
        UpdateNormalMotion();
    const float after = mBoard->GetPosYBasedOnRow(mPosX, row);
    // A cob jumps across the board to its target, so the height difference would mean nothing. The
    // cast drops fractions: 3.6 moves the shadow by 3.
    const int delta = mProjectileType == PROJECTILE_COB ? 0 : int(after - before);
    if (mMotionType == MOTION_LOBBED) {
        // The ground track follows the roof's slope; the drawn height stays.
        mPosY += float(delta);
        mPosZ -= float(delta);
    }
    // For shots that aren't lobbed only the shadow follows the slope. Where the ground rises by 10
    // the shadow moves up 10 and the shot's clearance shrinks by as much, until CheckForHighGround
    // ends it.
    mShadowY += float(delta);
    // Refreshed after the motion call, so the rectangle tests made during it still use the
    // position from the step before.
    mX = int(mPosX);
    mY = int(mPosY + mPosZ);
}

// Moves every kind of shot that isn't lobbed, then tests for hits and, if the shot is still alive,
// for ground in its way.
void Projectile::UpdateNormalMotion()
{
    const float f = mApp->GetAdaptiveFrames(1.0f);
    switch (mMotionType) {
    case MOTION_THREEPEATER:
        mPosX += kShotSpeed * f;
        mPosY += mVelY * f;
        // Raised to the number of frames, so one step of 3 frames damps by about 0.913, the same
        // as three single ones. The sideways drift fades out as the shot settles into its lane.
        mVelY = float(double(mVelY) * std::pow(double(0.97f), double(f)));
        mShadowY += mVelY * f;
        break;
    case MOTION_BACKWARDS:
        mPosX -= kShotSpeed * f;
        break;
    case MOTION_STAR:
        mPosY += mVelY * f;
        mPosX += mVelX * f;
        mShadowY += mVelY * f;
        // A star flying level keeps its row; one that climbs or falls takes the row it is now
        // over.
        if (mVelY != 0)
            mRow = mBoard->PixelToGridYKeepOnBoard(int(mPosX), int(mPosY));
        break;
    case MOTION_HOMING: {
        Zombie* target = mBoard->ZombieTryToGet(mTargetZombieID);
        // When the target is gone or can't be hurt, the shot keeps its last velocity and flies
        // straight on.
        if (target != nullptr && target->EffectedByDamage(mDamageRangeFlags)) {
            const Kova::TRect<int> r = target->GetZombieRect();
            const float aimX = target->ZombieTargetLeadX(0);
            const float aimY = float(r.mY) + float(r.mHeight) / 2;
            float dx = aimX - (mPosX + float(mWidth) / 2);
            float dy = aimY - (mPosY + float(mHeight) / 2);
            const float dLength = std::sqrt(dx * dx + dy * dy);
            // Sitting exactly on the aim point would otherwise divide by zero.
            if (dLength > 0) {
                dx /= dLength;
                dy /= dLength;
            }
            // Steering grows with age: at 50 frames the pull is 0.05, at 500 it is 0.5. The shot
            // first keeps its launch direction and turns harder later.
            const float weight = float(mProjectileAge) * 0.001f;
            float vx = mVelX + dx * weight;
            float vy = mVelY + dy * weight;
            const float vLength = std::sqrt(vx * vx + vy * vy);
            // Only the direction changes; the speed is always brought back to 2 per frame.
            if (vLength > 0) {
                vx = vx / vLength * 2;
                vy = vy / vLength * 2;
            }
            mVelX = vx;
            mVelY = vy;
            // Negated because y grows downwards on the board while the angle counts the other way.
            mRotation = -std::atan2(mVelY, mVelX);
        }
        mPosY += mVelY * f;
        mPosX += mVelX * f;
        mShadowY += mVelY * f;
        mRow = mBoard->PixelToGridYKeepOnBoard(int(mPosX), int(mPosY));
        break;
    }
    default: // straight and puff
        mPosX += kShotSpeed * f;
        break;
    }
    // The fall is added to mPosY while the shadow stays, so the clearance shrinks and
    // CheckForHighGround can end the shot on the ground. Ten single-frame steps drop it by 11.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_HIGH_GRAVITY) {
        mVelZ += 0.2f * f;
        mPosY += mVelZ * f;
    }
    CheckForCollision();
    // A shot that ended here meets no ground after it.
    if (!mDead)
        CheckForHighGround();
}

// Flies the arc, waits until the shot is low enough to strike, then settles what it meets. A
// negative mPosZ is up, so a negative mVelZ means rising.
void Projectile::UpdateLobMotion()
{
    const float f = mApp->GetAdaptiveFrames(1.0f);
    // Position, row and shadow change together here, so the descent and the blast both use the
    // target's row.
    if (mProjectileType == PROJECTILE_COB && mPosZ < -700) {
        // Risen off the top: it comes straight down at its target.
        mVelZ = 8;
        mPosX = mCobTargetX;
        mRow = mCobTargetRow;
        mPosY = float(mBoard->GridToPixelY(mBoard->PixelToGridXKeepOnBoard(int(mCobTargetX), 0),
                                           mCobTargetRow));
        mShadowY = mPosY + 67;
        mRotation = -kPi / 2;
    }
    mVelZ += mAccZ * f;
    // A second helping of the same acceleration doubles gravity in this mode.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_HIGH_GRAVITY)
        mVelZ += mAccZ * f;
    mPosX += mVelX * f;
    mPosY += mVelY * f;
    mPosZ += mVelZ * f;

    const bool rising = mVelZ < 0;
    // These two can't strike anything on the way up, however young they are.
    if (rising && (mProjectileType == PROJECTILE_BASKETBALL || mProjectileType == PROJECTILE_COB))
        return;
    // In the first 20 frames the other types skip the height test, so a zombie right beside the
    // thrower can be hit even while the shot is rising. After that a shot has to be falling.
    if (mProjectileAge > 20) {
        if (rising)
            return;
        // A falling shot can strike only once mPosZ is greater than this. A cabbage passes at -29
        // but not at -30; over a pool row the limit becomes 10, so it has to drop further.
        float threshold = 0;
        switch (mProjectileType) {
        case PROJECTILE_BUTTER:
            threshold = -32;
            break;
        case PROJECTILE_BASKETBALL:
            threshold = 60;
            break;
        case PROJECTILE_MELON:
        case PROJECTILE_WINTERMELON:
            threshold = -35;
            break;
        case PROJECTILE_CABBAGE:
        case PROJECTILE_KERNEL:
            threshold = -30;
            break;
        case PROJECTILE_COB:
            threshold = -60;
            break;
        default:
            break;
        }
        // The row is checked first because it indexes the row table.
        if (mRow >= 0 && mRow < kMaxGridSizeY && mBoard->mPlantRow[mRow] == PLANTROW_POOL)
            threshold += 40;
        if (mPosZ <= threshold)
            return;
    }

    const bool atPlants =
        mProjectileType == PROJECTILE_BASKETBALL || mProjectileType == PROJECTILE_ZOMBIE_PEA;
    Plant* plant = atPlants ? FindCollisionTargetPlant() : nullptr;
    Zombie* zombie = atPlants ? nullptr : FindCollisionTarget();
    // The shot has reached the ground without a target: 80 below the zero height, or -40 for a
    // cob.
    const bool grounded = mPosZ > (mProjectileType == PROJECTILE_COB ? -40.0f : 80.0f);
    if (plant == nullptr && zombie == nullptr && !grounded)
        return;

    if (plant != nullptr) {
        // An open leaf destroys the shot, a resting one is told to open, and one already opening
        // is left alone. In the last two cases the shot survives without doing damage and asks
        // again next step, until the leaf reflects it.
        if (Plant* umbrella = mBoard->FindUmbrellaPlant(plant->mPlantCol, plant->mRow)) {
            if (umbrella->mState == kPlantStateUmbrellaReflecting) {
                PlayObjectFoley(FOLEY_SPLAT);
                if (mApp->mEffectSystem != nullptr)
                    mApp->AddZelParticle(mPosX + 20, mPosY + 20, 400001, PARTICLE_UMBRELLA_REFLECT);
                Die();
            } else if (umbrella->mState != kPlantStateUmbrellaBlocking) {
                PlayObjectFoley(FOLEY_THROW2);
                umbrella->DoSpecial(nullptr);
            }
            return;
        }
        HurtPlant(plant, GetProjectileDef().mDamage);
        Die();
        return;
    }

    if (mProjectileType == PROJECTILE_COB) {
        // Counting living gargantuars before and after the blast gives the number it killed. The
        // total is kept on the board, so kills from several cobs add up to the two the award
        // needs.
        const int before = mBoard->GetLiveGargantuarCount();
        mBoard->KillAllZombiesInRadius(mRow, int(mPosX + 80), int(mPosY + 40), 115, 1, true,
                                       int(mDamageRangeFlags), nullptr);
        mBoard->mCobGargantuarKills += before - mBoard->GetLiveGargantuarCount();
        if (mBoard->mCobGargantuarKills > 1)
            mBoard->GrantAchievement(ACHIEVEMENT_POPCORN_PARTY, true);
        DoImpact(nullptr);
        return;
    }
    // The zombie is null when the shot simply came down on the ground.
    DoImpact(zombie);
}

// Ends shots that are spent or off the board first, then looks for a target that suits the kind of
// shot.
void Projectile::CheckForCollision()
{
    // Each ending below returns: a shot that died or struck is not tested again this step.
    if (mMotionType == MOTION_PUFF && mProjectileAge > 74) {
        // A puff lasts 74 frames, which at the straight shot speed is close to 250 pixels.
        Die();
        return;
    }
    // On the right a shot ends when its left side passes the edge; on the left it must be wholly
    // off the board.
    if (mPosX > float(Kova::WIDE_BOARD_WIDTH) || mPosX + float(mWidth) < 0) {
        Die();
        return;
    }
    // A homing shot tests its own target alone and passes through other zombies. Its top must also
    // lie between the zombie's top and bottom, so brushing the rectangle isn't enough.
    if (mMotionType == MOTION_HOMING) {
        Zombie* target = mBoard->ZombieTryToGet(mTargetZombieID);
        if (target == nullptr || !target->EffectedByDamage(mDamageRangeFlags))
            return;
        const Kova::TRect<int> r = target->GetZombieRect();
        if (GetRectOverlap(GetProjectileRect(), r) >= 0 && mPosY > float(r.mY) &&
            mPosY < float(r.mY + r.mHeight))
            DoImpact(target);
        return;
    }
    if (mProjectileType == PROJECTILE_STAR && (mPosY > 600 || mPosY < 40)) {
        Die();
        return;
    }
    // More than 90 above its shadow, a pea or star flies over whatever is in the row.
    if ((mProjectileType == PROJECTILE_PEA || mProjectileType == PROJECTILE_STAR) &&
        mShadowY - mPosY > 90)
        return;

    if (mProjectileType != PROJECTILE_ZOMBIE_PEA) {
        Zombie* target = FindCollisionTarget();
        // A zombie on high ground is out of reach for a shot fired from below; such a shot flies
        // on until CheckForHighGround stops it.
        if (target != nullptr && !(target->mOnHighGround && CantHitHighGround()))
            DoImpact(target);
        return;
    }

    if (Plant* plant = FindCollisionTargetPlant()) {
        HurtPlant(plant, GetProjectileDef().mDamage);
        if (mApp->mEffectSystem != nullptr)
            mApp->AddZelParticle(mPosX - 3, mPosY + 17, mRenderOrder + 1, PARTICLE_PEA_SPLAT);
        Die();
    }
    // The one shot that may strike twice: a plant and a hypnotised zombie in the same step.
    Zombie* zombie = FindCollisionMindControlledTarget();
    if (zombie != nullptr && !(zombie->mOnHighGround && CantHitHighGround()))
        DoImpact(zombie);
}

// Compares the shot's clearance with a limit for its type. With the shadow at 180 and a pea at 155
// the clearance is 25, below 28, so it bursts. Each branch returns after the impact, so the cell
// test below can't cause a second one.
void Projectile::CheckForHighGround()
{
    const float h = mShadowY - mPosY;
    switch (mProjectileType) {
    case PROJECTILE_PEA:
    case PROJECTILE_SNOWPEA:
    case PROJECTILE_FIREBALL:
    case PROJECTILE_SPIKE:
    case PROJECTILE_COB:
        if (h < 28) {
            DoImpact(nullptr);
            return;
        }
        break;
    case PROJECTILE_PUFF:
        if (h < 0) {
            DoImpact(nullptr);
            return;
        }
        break;
    case PROJECTILE_STAR:
        if (h < 23) {
            DoImpact(nullptr);
            return;
        }
        break;
    default:
        break;
    }
    // Looks 30 ahead of the shot's left side, so it bursts against the step and not inside it.
    if (CantHitHighGround() &&
        IsHighGroundCell(mBoard, mBoard->PixelToGridXKeepOnBoard(int(mPosX) + 30, int(mPosY)),
                         mRow))
        DoImpact(nullptr);
}

// Picks the leftmost zombie in the row that the shot touches and is able to hurt.
Zombie* Projectile::FindCollisionTarget()
{
    // A pea about to enter a torchwood hits nothing yet, so that it can be changed first.
    if (PeaAboutToHitTorchwood())
        return nullptr;
    const Kova::TRect<int> rect = GetProjectileRect();
    Zombie* best = nullptr;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if (RowDistance(zombie, mRow) != 0 || !zombie->EffectedByDamage(mDamageRangeFlags))
            continue;
        // A swimming snorkeler is hit only by a shot that has come down more than 45.
        if (zombie->mZombiePhase == ZPHASE_SNORKEL_SWIM && mPosZ <= 45)
            continue;
        // For its first 24 frames a star that isn't moving left passes through diggers.
        if (mProjectileType == PROJECTILE_STAR && mProjectileAge <= 24 && mVelX >= 0 &&
            zombie->mZombieType == ZOMBIE_DIGGER)
            continue;
        if (GetRectOverlap(rect, zombie->GetZombieRect()) < 0)
            continue;
        if (best == nullptr || zombie->mX < best->mX)
            best = zombie;
    }
    return best;
}

// The first plant in the row with enough overlap decides the cell; the plant returned is the top
// one there, which may be a different plant.
Plant* Projectile::FindCollisionTargetPlant()
{
    const Kova::TRect<int> rect = GetProjectileRect();
    const bool zombiePea = mProjectileType == PROJECTILE_ZOMBIE_PEA;
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        if (plant->mRow != mRow)
            continue;
        if (zombiePea) {
            switch (plant->mSeedType) {
            case SEED_PUFF_SHROOM:
            case SEED_SUN_SHROOM:
            case SEED_POTATO_MINE:
            case SEED_SPIKEWEED:
            case SEED_SPIKEROCK:
            case SEED_LILY_PAD:
                // Inside the switch this continues the loop over the plants, so the search moves
                // on to the next one.
                continue; // too low to be hit
            default:
                break;
            }
        }
        if (GetRectOverlap(rect, plant->GetPlantRect()) < 9)
            continue;
        // A zombie's pea and a lobbed ball use different orders to decide which plant of a stacked
        // cell takes the hit.
        return mBoard->GetTopPlantAt(plant->mPlantCol, plant->mRow,
                                     zombiePea ? TOPPLANT_EATING_ORDER : TOPPLANT_CATAPULT_ORDER);
    }
    return nullptr;
}

// Takes the zombie furthest right, the reverse of FindCollisionTarget. Damage flags aren't
// consulted here.
Zombie* Projectile::FindCollisionMindControlledTarget()
{
    const Kova::TRect<int> rect = GetProjectileRect();
    Zombie* best = nullptr;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if (!zombie->mMindControlled || zombie->mRow != mRow)
            continue;
        if (GetRectOverlap(rect, zombie->GetZombieRect()) < 0)
            continue;
        if (best == nullptr || zombie->mX > best->mX)
            best = zombie;
    }
    return best;
}

// Tells FindCollisionTarget to hold fire for a straight-flying pea close to a torchwood in its
// row. Fireballs aren't included, as UpdateTorchwood leaves them alone.
bool Projectile::PeaAboutToHitTorchwood()
{
    if (mMotionType != MOTION_STRAIGHT)
        return false;
    if (mProjectileType != PROJECTILE_PEA && mProjectileType != PROJECTILE_SNOWPEA &&
        mProjectileType != PROJECTILE_ZOMBIE_PEA_MIND_CONTROL)
        return false;
    Kova::TRect<int> ahead = GetProjectileRect();
    // Looks 40 pixels ahead, about 12 frames of flight.
    ahead.mX += 40;
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        // A torchwood in the column recorded on the shot is passed over, so it doesn't shield
        // zombies from that shot again.
        if (plant->mSeedType != SEED_TORCHWOOD || plant->mRow != mRow || plant->NotOnGround() ||
            plant->mPlantCol == mHitTorchwoodGridX)
            continue;
        if (GetRectOverlap(plant->GetPlantAttackRect(PLANT_WEAPON_PRIMARY), ahead) >= 11)
            return true;
    }
    return false;
}

// True for the listed shots when they were launched from low ground. Backward and homing shots are
// exempt whatever their type.
bool Projectile::CantHitHighGround()
{
    if (mMotionType == MOTION_BACKWARDS || mMotionType == MOTION_HOMING)
        return false;
    switch (mProjectileType) {
    case PROJECTILE_PEA:
    case PROJECTILE_SNOWPEA:
    case PROJECTILE_STAR:
    case PROJECTILE_PUFF:
    case PROJECTILE_FIREBALL:
        return !mOnHighGround;
    default:
        return false;
    }
}

// The order and width of these calls are the stored layout. Moving, adding or dropping one shifts
// every field after it, so existing images would no longer match.
void Projectile::SyncStoredImage(ObjectImageSync& sync)
{
    SyncGameObjectImage(sync);
    sync.SyncInt(mFrame);
    sync.SyncInt(mNumFrames);
    sync.SyncInt(mAnimCounter);
    sync.SyncFloat(mPosX);
    sync.SyncFloat(mPosY);
    sync.SyncFloat(mPosZ);
    sync.SyncFloat(mVelX);
    sync.SyncFloat(mVelY);
    sync.SyncFloat(mVelZ);
    sync.SyncFloat(mAccZ);
    sync.SyncFloat(mShadowY);
    sync.SyncBool(mDead);
    // Three filler bytes after a one-byte flag bring the next field back to a multiple of four.
    sync.SyncZeros(3);
    sync.SyncInt(mAnimTicksPerFrame);
    sync.SyncEnum(mMotionType);
    sync.SyncEnum(mProjectileType);
    sync.SyncInt(mProjectileAge);
    sync.SyncInt(mSpareCountdown);
    sync.SyncFloat(mRotation);
    sync.SyncFloat(mRotationSpeed);
    sync.SyncBool(mOnHighGround);
    sync.SyncZeros(3);
    sync.SyncUInt(mDamageRangeFlags);
    sync.SyncInt(mHitTorchwoodGridX);
    sync.SyncUInt(mAttachmentID);
    sync.SyncFloat(mCobTargetX);
    sync.SyncInt(mCobTargetRow);
    sync.SyncUInt(mTargetZombieID);
    sync.SyncInt(mLastPortalX);
}

// Checks the two values that select behaviour. The motion values 3, 4 and 8 lie inside the range
// but are refused, so a new motion type must be admitted here as well.
bool Projectile::StoredImageValid() const
{
    bool motionKnown = mMotionType >= MOTION_STRAIGHT && mMotionType <= MOTION_HOMING &&
                       mMotionType != 3 && mMotionType != 4 && mMotionType != 8;
    return mProjectileType >= 0 && mProjectileType < NUM_PROJECTILES && motionKnown;
}
