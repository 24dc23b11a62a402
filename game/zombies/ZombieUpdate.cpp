// One game step of a zombie: when it updates at all, its timers and groans, the dispatch of its
// per-type behaviour by phase and type, its movement and terrain checks, and the health drain
// of a headless zombie; and the animation pass after the step.
#include "framework/util/MTRand.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/screens/CutScene.h"
#include "game/zombies/Zombie.h"

namespace {

// Steps a zombie and then its animation. Update ages it, asks UpdateGateOpen whether it may move,
// lowers mPhaseCounter and hands over to the burnt, mowed, dying or normal path. On the board, the
// normal path goes through UpdatePlaying, which runs the status timers and then UpdateActions,
// movement and terrain checks. Counters are lowered by Frames, which is 1 without an app.
// PostUpdate is the separate animation pass behind the same gate.
int Frames(TurvApp* app) { return app != nullptr ? app->GetAdaptiveFrames(1) : 1; }

} // namespace

// Outside normal play the gate still opens for the boss during the level intro, for board zombies
// while the cutscene runs the intro board, for zombies off the board and for the one walking into
// the house. Without an app the scene counts as playing.
bool Zombie::UpdateGateOpen() const
{
    const int scene = mApp != nullptr ? int(mApp->mGameScene) : int(SCENE_PLAYING);
    if (scene == SCENE_LEVEL_INTRO && mZombieType == ZOMBIE_BOSS)
        return true;
    if (IsOnBoard() && mBoard != nullptr && mBoard->mCutScene != nullptr &&
        mBoard->mCutScene->ShouldRunIntroBoard())
        return true;
    return scene == SCENE_PLAYING || !IsOnBoard() || mFromWave == kFromWaveIntoHouse;
}

void Zombie::Update()
{
    const int f = Frames(mApp);
    // Age grows even while the gate is shut, unlike the counters below.
    mZombieAge += f;
    if (!UpdateGateOpen())
        return;
    switch (mZombiePhase) {
    case ZPHASE_BURNT:
        UpdateBurn();
        break;
    case ZPHASE_MOWED:
        UpdateMowered();
        break;
    case ZPHASE_DYING:
        UpdateDeath();
        UpdateZombieWalking();
        break;
    default:
        // The counter stops at 0 and stays there, which lets behaviours test for exactly 0. It
        // stands still while the zombie is immobilised, so a pending shot or leap is delayed, not
        // lost.
        if (mPhaseCounter >= 1 && !IsImmobilizied())
            mPhaseCounter -= f;
        if (mApp != nullptr && mApp->mGameScene == SCENE_ZOMBIES_WON) {
            if (mFromWave == kFromWaveIntoHouse) {
                UpdateZombieChimney();
                UpdateZombieWalkingIntoHouse();
            }
        } else if (IsOnBoard()) {
            UpdatePlaying();
        }
        // These two run outside UpdatePlaying, so its immobilised test does not hold them back.
        if (mZombieType == ZOMBIE_BUNGEE)
            UpdateZombieBungee();
        else if (mZombieType == ZOMBIE_POGO)
            UpdateZombiePogo();
        Animate();
        break;
    }
    mJustGotShotCounter -= f;
    if (mShieldJustGotShotCounter > 0)
        mShieldJustGotShotCounter -= f;
    if (mShieldRecoilCounter > 0)
        mShieldRecoilCounter -= f;
    if (mZombieFade > 0) {
        mZombieFade -= f;
        if (mZombieFade < 1)
            DieNoLoot();
    }
    // The whole-number position is copied from the exact one at the end of the step, so behaviours
    // normally read the previous step's mX. Fractions are cut off: 120.9 becomes 120, which passes
    // a test for less than 121.
    mX = int(mPosX);
    mY = int(mPosY);
    AttachmentUpdateAndMove(mAttachmentID, mPosX, mPosY);
}

void Zombie::UpdatePlaying()
{
    const int f = Frames(mApp);
    mGroanCounter -= f;
    if (mGroanCounter < 1 && mBoard != nullptr) {
        // Once its counter has run out, a zombie groans with a chance of one in the number alive
        // per step. With ten alive that is one in ten each, so a crowd doesn't groan all at once.
        const int count = int(mBoard->mZombies.mLiveCount);
        if (count > 0 && Kova::Rand(count) == 0 && mHasHead && mZombieType != ZOMBIE_BOSS &&
            !mBoard->mLevelAwardSpawned && mApp != nullptr && mApp->mFoley != nullptr) {
            const float pitch = mApp->IsLittleTroubleLevel() ? RandRangeFloat(40, 50) : 0.0f;
            if (mZombieType == ZOMBIE_GARGANTUAR)
                mApp->mFoley->PlayFoley(FOLEY_LOW_GROAN);
            else
                mApp->mFoley->PlayFoleyPitch(FoleyType(mVariant ? FOLEY_VARNEL_GROAN : FOLEY_GROAN),
                                             pitch);
            mGroanCounter = 500 + Kova::Rand(1000);
        }
    }
    // The ice, chill and butter timers stand outside the IsImmobilizied test further down, so they
    // run out whatever it answers.
    if (mIceTrapCounter > 0) {
        mIceTrapCounter -= f;
        if (mIceTrapCounter < 1) {
            RemoveIceTrap();
            AddAttachedParticle(75, 106, PARTICLE_ICE_TRAP_RELEASE);
        }
    }
    if (mChilledCounter > 0) {
        mChilledCounter -= f;
        if (mChilledCounter < 1)
            UpdateAnimSpeed();
    }
    if (mButteredCounter > 0) {
        mButteredCounter -= f;
        if (mButteredCounter < 1)
            RemoveButter();
    }
    // While rising from its grave a zombie neither acts nor walks, and it skips the headless
    // drain.
    if (mZombiePhase == ZPHASE_RISE) {
        UpdateZombieRiseFromGrave();
        return;
    }
    if (!IsImmobilizied()) {
        UpdateActions();
        UpdateZombiePosition();
        CheckIfPreyCaught();
        CheckForPool();
        CheckForHighGround();
        CheckForBoardEdge();
    }
    if (mZombieType == ZOMBIE_BOSS)
        UpdateBoss();
    if (IsDeadOrDying() || mFromWave == kFromWaveIntoHouse)
        return;
    const bool wrecked =
        (mZombieType == ZOMBIE_FROSTCART || mZombieType == ZOMBIE_CATAPULT) && mBodyHealth < 200;
    if (!mHasHead || wrecked) {
        // The damage lands on about one step in five, so an amount of 1 costs some 0.2 health a
        // step. A maximum health of 500 or more sets the amount to 3, even for a yeti.
        int amount = mZombieType == ZOMBIE_YETI ? 10 : 1;
        if (mBodyMaxHealth > 499)
            amount = 3;
        if (Kova::Rand(5) == 0)
            TakeDamage(amount, DAMAGE_BITE, false);
    }
}

// The height is read again at each test, so a climb that ends by setting ZHEIGHT_FALLING starts to
// fall in the same step. The type's own behaviour runs after the height handlers, not instead of
// them.
void Zombie::UpdateActions()
{
    switch (mZombieHeight) {
    case ZHEIGHT_CLIMBING:
        UpdateClimbingLadder();
        break;
    case ZHEIGHT_FISHGRAVE:
        UpdateFishgrave();
        break;
    default:
        break;
    }
    if (mZombieHeight == ZHEIGHT_INTO_POOL || mZombieHeight == ZHEIGHT_OUT_OF_POOL || mInPool)
        UpdateZombiePool();
    if (mZombieHeight == ZHEIGHT_UP_TO_HIGH_GROUND ||
        mZombieHeight == ZHEIGHT_DOWN_FROM_HIGH_GROUND)
        UpdateZombieHighGround();
    if (mZombieHeight == ZHEIGHT_FALLING)
        UpdateZombieFalling();
    if (mZombieHeight == ZHEIGHT_IN_CHIMNEY)
        UpdateZombieChimney();
    const int runs =
        mZombieType == ZOMBIE_IMP && mApp != nullptr && mApp->UseAdaptiveFrameRate() ? 3 : 1;
    for (int i = 0; i < runs; ++i)
        UpdateTypeBehaviour();
}

// Renewing the trigger budget after the animation has advanced gives the next step's timed events
// a fresh allowance.
void Zombie::PostUpdate(int frames)
{
    if (!UpdateGateOpen())
        return;
    UpdateReanim(frames);
    if (Reanimation* body = BodyReanim())
        body->mTriggerBudget = 1;
}
