// The common set-up of a fresh pool zombie of a type in a row: position, speed, counters,
// rectangles, health and render order, with the row height and speed rules it uses.
#include "game/app/GameMode.h"
#include "game/zombies/Zombie.h"

#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/BoardRenderList.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/ObjectEffects.h"
#include "game/res/Resources.h"

namespace {
// The offset a zombie starts with; InitializeByType may replace it through its reference argument,
// for example with 8 for a gargantuar or 0 to 3 within a bobsled team.
constexpr int kRenderOffsetZombie = 4;
} // namespace

// The steps run in a fixed order: plain defaults, a drawn speed, the animation, the type's own
// values, the game-mode changes, and last the values derived from all of these (maximum health,
// integer position, render order). A new per-type value belongs in InitializeByType; set after the
// derived step, it would leave the maxima or the render order out of date.
void Zombie::ZombieInitialize(int row, ZombieType type, bool variant, Zombie* parent, int fromWave)
{
    mRow = row;
    mFromWave = fromWave;
    mPosX = float(Kova::PC_BOARD_WIDTH + 100) + float(Kova::Rand(40));
    // mRow and mPosX must already be set: the board's height lookup takes mPosX + 40, and the
    // high-ground test reads mRow.
    mPosY = GetPosYBasedOnRow(row);
    mWidth = 120;
    mHeight = 120;
    mZombieType = type;
    mZombiePhase = ZPHASE_NORMAL;
    mVelX = 0;
    mAnimCounter = 0;
    mGroanCounter = RandRangeInt(400, 500);
    mAnimTicksPerFrame = 12;
    mAnimFrames = 12;
    mFrame = 0;
    mPrevFrame = 0;
    mVariant = variant;
    mIsEating = false;
    mJustGotShotCounter = 0;
    mShieldJustGotShotCounter = 0;
    mShieldRecoilCounter = 0;
    mZombieAge = 0;
    mZombieHeight = ZHEIGHT_NORMAL;
    mPhaseCounter = 0;
    mDroppedLoot = false;
    mZombieFade = -1;
    mFlatTires = false;
    // Grid columns and rows count from 0, so -1 means none; 0 would name a real column.
    mUseLadderCol = -1;
    mTargetCol = -1;
    mAltitude = 0;
    mHitUmbrella = false;
    // Rectangles hold x, y, width and height relative to the zombie, so this one spans x 36 to 78.
    // Many types replace one or both of them later.
    mZombieRect = Kova::TRect<int>(36, 0, 42, 115);
    mZombieAttackRect = Kova::TRect<int>(50, 0, 20, 115);
    mChilledCounter = 0;
    mButteredCounter = 0;
    mIceTrapCounter = 0;
    mMindControlled = false;
    mBlowingAway = false;
    mHasHead = true;
    mHasArm = true;
    mHasObject = false;
    mInPool = false;
    mOnHighGround = false;
    mYuckyFace = false;
    mYuckyFaceCounter = 0;
    mHelmType = HELMTYPE_NONE;
    mHelmHealth = 0;
    mShieldType = SHIELDTYPE_NONE;
    mShieldHealth = 0;
    mFlyingHealth = 0;
    mDead = false;
    mRelatedZombieID = 0;
    // InitializeBobsledMember finds the next free place by looking for the first 0, so an ID left
    // in here would push new followers into the wrong slot.
    for (ZombieID& id : mFollowerZombieID)
        id = 0;
    // StartZombieSound returns at once while this is true, so a leftover value would keep the new
    // zombie's looping sound from starting.
    mPlayingSong = false;
    mAttachmentID = 0;
    mSummonCounter = 0;
    mBodyReanimID = 0;
    // Must not be zero, because UpdateAnimSpeed divides by it.
    mScaleZombie = 1.0f;
    mVelZ = 0;
    mBaseAnimRate = 0;
    mTargetPlantID = 0;
    mBossMode = 0;
    mTargetRow = -1;
    mBossBungeeCounter = -1;
    mBossStompCounter = -1;
    mBossHeadCounter = -1;
    mBossFireBallReanimID = 0;
    mSpecialHeadReanimID = 0;
    mFireballRow = -1;
    mIsFireBall = false;
    mMoweredReanimID = 0;
    mUnreadMark = -1;
    mHasGroundTrack = false;
    mSummonedDancers = false;
    // The zombies of a flag wave start further off.
    if (mBoard != nullptr && mBoard->IsFlagWave(mFromWave))
        mPosX += 40;
    // Has to come before InitializeByType: the jack-in-the-box and jalapeno cases divide by mVelX,
    // which is still 0 up to here. Types whose speed depends on a phase draw again once their case
    // has set that phase.
    PickRandomSpeed();
    mBodyHealth = 270;
    int renderLayer = RENDER_LAYER_ZOMBIE;
    int renderOffset = kRenderOffsetZombie;
    const ReanimationType reanimType = GetZombieDefinition(type).mReanimationType;
    // A type of -1 has no body animation. For the others the animation must be loaded now, since
    // the type cases fetch the body, hide and show its tracks and change its clip.
    if (reanimType != -1)
        LoadReanim(reanimType);

    // False comes back only for a bungee zombie that found no target and marked itself dead.
    // Leaving here keeps that mark, which the mDead reset further down would wipe out.
    if (!InitializeByType(parent, renderLayer, renderOffset))
        return;

    // Placed after the type set-up so that its clip, phase and health win over whatever the type
    // chose.
    if (IsOnBoard() && mApp != nullptr && mApp->mGameMode == GAMEMODE_CHALLENGE_FISHGRAVE) {
        PlayZombieReanim(TrackId("anim_aquarium_swim"), REANIM_LOOP, 0, RandRangeFloat(8, 10));
        mZombieHeight = ZHEIGHT_FISHGRAVE;
        mZombiePhase = ZPHASE_FISHGRAVE_IDLE;
        mPhaseCounter = 200;
        mBodyHealth = 200;
        mSummonCounter = RandRangeInt(200, 400);
    }
    // Quartering after the type set-up reaches all four kinds of health, and doing it before the
    // maxima are copied keeps full health equal to the maximum. The division drops the remainder:
    // 270 becomes 67 and a cone's 370 becomes 92.
    if (mApp != nullptr && mApp->IsLittleTroubleLevel() &&
        (IsOnBoard() || mFromWave == kFromWaveStreet)) {
        mScaleZombie = 0.5f;
        mBodyHealth /= 4;
        mHelmHealth /= 4;
        mShieldHealth /= 4;
        mFlyingHealth /= 4;
    }
    // The walking rate depends on mVelX and mScaleZombie, and both may have changed since the last
    // update. At half scale the feet must step twice as fast for the same ground speed.
    UpdateAnimSpeed();
    // LoadPlainZombieReanim hides the tongue, so showing it has to wait until the type set-up is
    // over. Many types clear mVariant there and so never get this far.
    if (mVariant)
        ReanimShowPrefix("anim_tongue", 0);

    // The maxima are copies of the final starting health, so any change to the starting values
    // must be made above this point.
    mBodyMaxHealth = mBodyHealth;
    mHelmMaxHealth = mHelmHealth;
    mShieldMaxHealth = mShieldHealth;
    mFlyingMaxHealth = mFlyingHealth;
    mDead = false;
    // The type cases may have moved mPosX, so the integer position is taken only now; the cast
    // drops the fraction.
    mX = int(mPosX);
    mY = int(mPosY);
    mRenderOrder = Board::MakeRenderOrder(renderLayer, mRow, renderOffset);
    // The fish grave zombie is the exception to the plain copy: it normally starts with 200 of
    // 300, so it counts as already hurt.
    if (mZombieHeight == ZHEIGHT_FISHGRAVE)
        mBodyMaxHealth = 300;
    // StartZombieSound chooses by phase and PlayZombieAppearSound by type, so both need the
    // finished set-up. Zombies shown off the board stay silent.
    if (IsOnBoard() && mBoard != nullptr) {
        PlayZombieAppearSound();
        StartZombieSound();
    }
    UpdateReanim(1);
}

namespace {

// How one plant head sits on a zombie's body: the animation to create, the track to play on it,
// the body track it hangs from, and its placement there.
struct PlantHead {
    ReanimationType mReanim;
    const char* mTrack;
    const char* mOnTrack;
    // The offset goes through Kova::Scale before use, while rotation and scale are used as they
    // are. The negative x scales mirror the plant so that it faces the other way.
    float mX, mY, mRotation, mScaleX, mScaleY;
};

const PlantHead& PlantHeadOf(ZombieType type)
{
    // Rows are found by position, so they must stay in the order of the plant-head types in
    // ZombieType, starting with ZOMBIE_PEASHOOTER_HEAD. A new type needs its row at the matching
    // place.
    static const PlantHead kHeads[] = {
        {4, "anim_head_idle", "anim_head1", 65, -8, 0.2f, -1, 1},
        {5, "anim_idle", "zombie_body", 50, 0, 0.2f, -0.8f, 0.8f},
        {33, "anim_idle", "zombie_body", 55, -5, 0.2f, -1, 1},
        {80, "anim_head_idle", "anim_head1", 65, -18, 0.2f, -1, 1},
        {11, "anim_idle", "anim_head1", 55, -15, 0.2f, -0.75f, 0.75f},
        {16, "anim_idle", "zombie_body", 37, 0, 0.2f, -0.8f, 0.8f},
    };
    // There is no range check: the type must be one of the six plant heads. ZOMBIE_PEASHOOTER_HEAD
    // gives index 0, and the last of the six gives 5.
    return kHeads[type - ZOMBIE_PEASHOOTER_HEAD];
}

// Takes a missing body without complaint, so the type cases can pass whatever BodyReanim returned.
void SetTruncateAll(Reanimation* body, bool on)
{
    if (body != nullptr)
        body->SetTruncateDisappearingFrames(nullptr, on);
}

} // namespace

// A new animation fastened to a body track: the flag, a plant head, the balloon.
Reanimation* Zombie::AttachBodyAnimation(ReanimationType type, const char* track, float rate,
                                         const char* bodyTrack, AttachEffect** entry)
{
    Reanimation* body = BodyReanim();
    Reanimation* extra = AddObjectReanimation(0, 0, 0, type, true);
    // With no body to hang from, the new animation is returned neither started nor attached, and
    // entry is not written. A caller that passes entry must therefore set it to nullptr
    // beforehand.
    if (body == nullptr || extra == nullptr || body->TrackCount() == 0)
        return extra;
    // A null track leaves the choice of frames to the caller, as the balloon case does with its
    // propeller.
    if (track != nullptr)
        extra->PlayReanim(TrackId(track), REANIM_LOOP, 0, rate);
    // The attachment belongs to this one track, not to the body as a whole, so the extra animation
    // follows the movement of the hand, head or hat it is fastened to.
    ReanimatorTrackInstance& instance =
        body->mTrackInstances[body->FindTrackIndex(TrackId(bodyTrack))];
    AttachEffect* attached = AttachReanim(instance.mAttachmentID, extra, 0, 0);
    body->mFrameBasePose = 0;
    // Handing back the attachment entry lets the caller change its offset matrix;
    // InitializePlantHead needs that to place the head.
    if (entry != nullptr)
        *entry = attached;
    return extra;
}

// Turns a plain zombie body into a plant carrier in three steps: set up the usual layers, take the
// zombie's own head out of view, then fasten the plant and place it. The layers come first because
// setting them up again would undo part of the hiding.
void Zombie::InitializePlantHead()
{
    LoadPlainZombieReanim();
    ReanimShowPrefix("anim_hair", -1);
    Reanimation* body = BodyReanim();
    // For these three the head goes in two ways: anim_head2 is hidden, but anim_head1 keeps its
    // render group and only has its picture replaced by a blank one. The peashooter's table row
    // hangs the plant from that very track.
    if (mZombieType == ZOMBIE_PEASHOOTER_HEAD || mZombieType == ZOMBIE_GATLING_HEAD ||
        mZombieType == ZOMBIE_SQUASH_HEAD) {
        ReanimShowPrefix("anim_head2", -1);
        if (body != nullptr) {
            if (IsOnBoard())
                body->SetFramesForLayer(TrackId("anim_walk2"));
            body->SetImageOverride(TrackId("anim_head1"), Kova::IMAGE_BLANK);
        }
    } else {
        // The one prefix covers anim_head1, anim_head2 and anim_head_jaw together.
        ReanimShowPrefix("anim_head", -1);
        ReanimShowPrefix("Zombie_tie", -1);
    }
    const PlantHead& head = PlantHeadOf(mZombieType);
    AttachEffect* entry = nullptr;
    Reanimation* reanim = AttachBodyAnimation(head.mReanim, head.mTrack, 15, head.mOnTrack, &entry);
    mSpecialHeadReanimID = ObjectReanimationGetID(reanim);
    // The entry stays null when nothing was attached, and then there is no matrix to write.
    if (entry != nullptr)
        ZelScaleRotateTransformMatrix(entry->mOffset, Kova::Scale(head.mX), Kova::Scale(head.mY),
                                      head.mRotation, head.mScaleX, head.mScaleY);
}

// Gives each type its own values on top of the defaults. renderLayer and renderOffset arrive
// holding the defaults and are changed only by types that need another place in the drawing order.
// The result is false when the zombie must not go on living, which happens only for a bungee
// zombie without a target.
bool Zombie::InitializeByType(Zombie* parent, int& renderLayer, int& renderOffset)
{
    Reanimation* body = BodyReanim();
    const bool onBoard = IsOnBoard();
    switch (mZombieType) {
    case ZOMBIE_NORMAL:
    case ZOMBIE_DUCKY_TUBE:
        LoadPlainZombieReanim();
        break;
    case ZOMBIE_FLAG: {
        // A fixed start: it discards both the random spread and the extra 40 of a flag wave. The
        // other cases that assign mPosX do the same, while those using += keep them.
        mPosX = 900;
        mHasObject = true;
        LoadPlainZombieReanim();
        Reanimation* flag = AttachBodyAnimation(116, "zombie_flag", 15, "zombie_flaghand");
        mSpecialHeadReanimID = ObjectReanimationGetID(flag);
        break;
    }
    case ZOMBIE_CONEHEAD:
        mHelmType = HELMTYPE_TRAFFIC_CONE;
        mHelmHealth = 370;
        LoadPlainZombieReanim();
        ReanimShowPrefix("anim_cone", 0);
        ReanimShowPrefix("anim_hair", -1);
        break;
    case ZOMBIE_POLE_VAULTING:
        mBodyHealth = 500;
        mPosX = float(900 + 70 + Kova::Rand(10));
        // Both rectangles end at x 41, but in wall-nut bowling the reach starts 200 further out,
        // at -229 instead of -29.
        mZombieAttackRect = mApp != nullptr && mApp->IsWallnutBowlingLevel()
                                ? Kova::TRect<int>(-229, 0, 270, 115)
                                : Kova::TRect<int>(-29, 0, 70, 115);
        // The phase must be set before PickRandomSpeed below, which gives a running pole vaulter
        // 0.66 to 0.68 in place of the ordinary 0.23 to 0.37.
        mZombiePhase = ZPHASE_POLE_RUN;
        mAnimTicksPerFrame = 6;
        mHasObject = true;
        mVariant = false;
        if (onBoard) {
            PlayZombieReanim(TrackId("anim_run"), REANIM_LOOP, 0, 0);
            PickRandomSpeed();
        }
        break;
    case ZOMBIE_BUCKETHEAD:
        mHelmType = HELMTYPE_BUCKET;
        mHelmHealth = 1100;
        LoadPlainZombieReanim();
        ReanimShowPrefix("anim_bucket", 0);
        ReanimShowPrefix("anim_hair", -1);
        break;
    case ZOMBIE_NEWSPAPER:
        // AttachShield picks the tracks to show from mShieldType, so the type has to be set before
        // that call.
        mShieldType = SHIELDTYPE_NEWSPAPER;
        mShieldHealth = 150;
        mZombieAttackRect = Kova::TRect<int>(20, 0, 50, 115);
        mZombiePhase = ZPHASE_PAPER_READ;
        mVariant = false;
        AttachShield();
        break;
    case ZOMBIE_SCREEN_DOOR:
        mShieldType = SHIELDTYPE_DOOR;
        mShieldHealth = 1100;
        mPosX += 60;
        LoadPlainZombieReanim();
        // Follows LoadPlainZombieReanim because that hides the anim_screendoor tracks; the other
        // way round the door would be invisible.
        AttachShield();
        break;
    case ZOMBIE_FOOTBALL:
        mHelmType = HELMTYPE_FOOTBALL;
        mHelmHealth = 1400;
        mZombieRect = Kova::TRect<int>(50, 0, 57, 115);
        mAnimTicksPerFrame = 6;
        mVariant = false;
        ReanimShowPrefix("anim_hair", -1);
        break;
    case ZOMBIE_DANCING:
        mBodyHealth = 500;
        mVariant = false;
        if (onBoard) {
            mZombiePhase = ZPHASE_DANCER_MOONWALK;
            mPhaseCounter = 325 + Kova::Rand(12);
            // Replaces the 0.45 that PickRandomSpeed gave, for the time of the moonwalk.
            mVelX = 0.5f;
        }
        PlayZombieReanim(TrackId("anim_moonwalk"), REANIM_LOOP, 0, onBoard ? 24.0f : 12.0f);
        ReanimShowPrefix("Zombie_disco_outerarm_upper_bone", -1);
        break;
    case ZOMBIE_BACKUP_DANCER:
        mZombiePhase = ZPHASE_DANCER_WALK;
        mVariant = false;
        // On the board the walk started by LoadReanim simply goes on.
        if (!onBoard)
            PlayZombieReanim(TrackId("anim_armraise"), REANIM_LOOP, 0, 12);
        ReanimShowPrefix("Zombie_disco_outerarm_upper_bone", -1);
        break;
    case ZOMBIE_SNORKEL:
        mZombieRect = Kova::TRect<int>(12, 0, 62, 115);
        mZombieAttackRect = Kova::TRect<int>(-5, 0, 55, 115);
        mZombiePhase = ZPHASE_SNORKEL_WALK;
        mVariant = false;
        SetupWaterTrack(TrackId("zombie_snorkle_whitewater"));
        SetupWaterTrack(TrackId("zombie_snorkle_whitewater2"));
        break;
    case ZOMBIE_FROSTCART:
        mBodyHealth = 1350;
        mPosX = float(Kova::Rand(10) + 900 + 20);
        mZombieRect = Kova::TRect<int>(0, -13, 153, 140);
        mZombieAttackRect = Kova::TRect<int>(10, -13, 133, 140);
        mAnimFrames = 2;
        mAnimTicksPerFrame = 8;
        mVariant = false;
        renderOffset = 8;
        PlayZombieReanim(TrackId("anim_drive"), REANIM_LOOP, 0, 12);
        break;
    case ZOMBIE_BOBSLED_TEAM:
        InitializeBobsledMember(parent, renderOffset);
        break;
    case ZOMBIE_DOLPHIN_RIDER:
        mBodyHealth = 500;
        mZombiePhase = ZPHASE_DOLPHIN_WALK;
        mAnimTicksPerFrame = 6;
        mVariant = false;
        if (onBoard) {
            PlayZombieReanim(TrackId("anim_walkdolphin"), REANIM_LOOP, 0, 0);
            PickRandomSpeed();
        }
        SetupWaterTrack(TrackId("zombie_dolphinrider_whitewater"));
        SetupWaterTrack(TrackId("zombie_dolphinrider_dolphininwater"));
        break;
    case ZOMBIE_JACK_IN_THE_BOX: {
        mBodyHealth = 500;
        mZombieAttackRect = Kova::TRect<int>(20, 0, 50, 115);
        mAnimTicksPerFrame = 6;
        // When the draw is 0, about one time in twenty, the fuse is cut to a third.
        int fuse = Kova::Rand(300) + 450;
        if (Kova::Rand(20) == 0)
            fuse /= 3;
        // Dividing by the speed gives a slower zombie a longer fuse, so the distance walked before
        // it ends depends less on the speed. With a fuse of 450 and a speed of 0.66 this is 681 *
        // 2 = 1362; the cut fuse of 150 gives 227 * 2 = 454.
        mPhaseCounter = int(float(fuse) / mVelX) * 2;
        // Vase levels drop the computed fuse for a very short one.
        if (mApp != nullptr && mApp->IsScaryPotterLevel())
            mPhaseCounter = 10;
        if (onBoard)
            mZombiePhase = ZPHASE_JACK_WIND;
        break;
    }
    case ZOMBIE_BALLOON: {
        mFlyingHealth = 20;
        mZombieRect = Kova::TRect<int>(36, 30, 42, 115);
        mZombieAttackRect = Kova::TRect<int>(20, 30, 50, 115);
        mVariant = false;
        SetTruncateAll(body, false);
        if (onBoard) {
            mZombiePhase = ZPHASE_BALLOON_FLY;
            mAltitude = 25;
            // Passing the current rate keeps the pace through the change of clip, and a non-zero
            // rate also becomes mBaseAnimRate.
            if (body != nullptr)
                PlayZombieReanim(TrackId("anim_idle"), REANIM_LOOP, 0, body->mAnimRate);
        } else {
            SetAnimRate(RandRangeFloat(8, 10));
        }
        Reanimation* balloon = AttachBodyAnimation(55, nullptr, 0, "hat");
        // AttachBodyAnimation was given no track, so the frames and the loop are chosen here.
        if (balloon != nullptr) {
            balloon->SetFramesForLayer(TrackId("propeller"));
            balloon->mLoopType = REANIM_LOOP_FULL_LAST_FRAME;
        }
        break;
    }
    case ZOMBIE_DIGGER:
        mHelmType = HELMTYPE_DIGGER;
        mHelmHealth = 100;
        mZombieRect = Kova::TRect<int>(50, 0, 28, 115);
        mHasObject = true;
        mVariant = false;
        SetTruncateAll(body, false);
        if (onBoard) {
            // This phase does double duty: PickRandomSpeed below gives the digging speed for it,
            // and StartZombieSound later starts the digging loop because of it.
            mZombiePhase = ZPHASE_DIGGER_DIG;
            AddAttachedParticle(60, 100, PARTICLE_DIGGER_TUNNEL);
            renderOffset = 7;
            PlayZombieReanim(TrackId("anim_dig"), REANIM_LOOP_FULL_LAST_FRAME, 0, 12);
            PickRandomSpeed();
        } else {
            mZombiePhase = ZPHASE_DIGGER_OFFBOARD;
        }
        break;
    case ZOMBIE_POGO:
        mBodyHealth = 500;
        mZombieAttackRect = Kova::TRect<int>(10, 0, 30, 115);
        mZombiePhase = ZPHASE_POGO_BOUNCE;
        // The added 1 keeps the counter from starting at 0.
        mPhaseCounter = Kova::Rand(80) + 1;
        mHasObject = true;
        mVariant = false;
        PlayZombieReanim(TrackId("anim_pogo"), REANIM_PLAY_ONCE_AND_HOLD, 0, 40);
        // Starting at the end of a clip that plays once and holds puts the zombie straight into
        // the clip's last pose.
        if (body != nullptr)
            body->mAnimTime = 1.0f;
        break;
    case ZOMBIE_YETI:
        mBodyHealth = 1350;
        mPosX += 60;
        mZombieAttackRect = Kova::TRect<int>(20, 0, 50, 115);
        mPhaseCounter = RandRangeInt(1500, 2000);
        mHasObject = true;
        break;
    case ZOMBIE_BUNGEE:
        mBodyHealth = 450;
        mAltitude = float(3000 + RandRangeInt(0, 150));
        mZombieRect = Kova::TRect<int>(-20, 22, 110, 94);
        // An empty rectangle has no area to hit with; the boss uses the same.
        mZombieAttackRect = Kova::TRect<int>(0, 0, 0, 0);
        mAnimFrames = 4;
        mVelX = 0;
        mVariant = false;
        if (onBoard) {
            // A failed search ends the set-up early: the zombie is marked dead here, and the false
            // result makes ZombieInitialize stop before it clears that mark.
            if (!PickBungeeZombieTarget(-1)) {
                mDead = true;
                return false;
            }
            mZombiePhase = ZPHASE_BUNGEE_DROP;
        } else {
            mZombiePhase = ZPHASE_BUNGEE_OFFBOARD;
            mPhaseCounter = RandRangeInt(0, 200);
        }
        PlayZombieReanim(TrackId("anim_drop"), REANIM_LOOP, 0, 24);
        for (const char* prefix : {"Zombie_bungi_rightarm_lower2", "Zombie_bungi_rightarm_hand2",
                                   "Zombie_bungi_leftarm_lower2", "Zombie_bungi_leftarm_hand2"})
            ReanimShowPrefix(prefix, 2);
        SetTruncateAll(body, false);
        renderLayer = 301000;
        renderOffset = 7;
        break;
    case ZOMBIE_LADDER:
        mBodyHealth = 500;
        mShieldType = SHIELDTYPE_LADDER;
        mShieldHealth = 500;
        mZombieAttackRect = Kova::TRect<int>(10, 0, 50, 115);
        if (onBoard) {
            // Set before the walk starts. Unlike the pole vaulter, the ladder carrier does not
            // draw a new speed here.
            mZombiePhase = ZPHASE_LADDER_CARRY;
            StartWalkAnim(0);
        }
        AttachShield();
        break;
    case ZOMBIE_CATAPULT:
        mBodyHealth = 850;
        mPosX = float(900 + 25 + Kova::Rand(10));
        mZombieRect = Kova::TRect<int>(0, -13, 153, 140);
        mZombieAttackRect = Kova::TRect<int>(10, -13, 133, 140);
        mSummonCounter = 20;
        mVariant = false;
        // UpdateAnimSpeed does not fit a catapult's rate to the ground track but uses the base
        // rate, so 5.5 is what plays on the board, or 2.75 when chilled.
        if (onBoard)
            PlayZombieReanim(TrackId("anim_walk"), REANIM_LOOP, 0, 5.5f);
        else
            PlayZombieReanim(TrackId("anim_idle"), REANIM_LOOP, 0, 8);
        break;
    case ZOMBIE_GARGANTUAR:
    case ZOMBIE_REDEYED_GARGANTUAR: {
        mBodyHealth = mZombieType == ZOMBIE_GARGANTUAR ? 3000 : 6000;
        mPosX = float(900 + 45 + Kova::Rand(10));
        mWidth = 180;
        mHeight = 180;
        mZombieRect = Kova::TRect<int>(-17, -38, 125, 154);
        mZombieAttackRect = Kova::TRect<int>(-30, -38, 89, 154);
        mAnimFrames = 24;
        mAnimTicksPerFrame = 8;
        mHasObject = true;
        mVariant = false;
        renderOffset = 8;
        const int look = Kova::Rand(100);
        // Of 100 draws, 0 to 9 give the zombie picture, 10 to 34 the crossing sign, and the other
        // 65 keep the pole. Level 48 and zombies off the board always keep it.
        if (body != nullptr && onBoard && mBoard != nullptr && mBoard->mLevel != 48) {
            const char* pole = TrackId("zombie_gargantuar_telephonepole");
            if (look < 10)
                body->SetImageOverride(pole, Kova::IMAGE_REANIM_ZOMBIE_GARGANTUAR_ZOMBIE);
            else if (look < 35)
                body->SetImageOverride(pole, Kova::IMAGE_REANIM_ZOMBIE_GARGANTUAR_DUCKXING);
        }
        if (body != nullptr && mZombieType == ZOMBIE_REDEYED_GARGANTUAR)
            body->SetImageOverride(TrackId("anim_head1"),
                                   Kova::IMAGE_REANIM_ZOMBIE_GARGANTUAR_HEAD_REDEYE);
        break;
    }
    case ZOMBIE_IMP:
        if (mApp != nullptr && mApp->IsIZombieLevel())
            mBodyHealth = 70;
        if (!onBoard)
            PlayZombieReanim(TrackId("anim_walk"), REANIM_LOOP, 0, 12);
        break;
    case ZOMBIE_BOSS:
        mBodyHealth =
            mApp != nullptr && (mApp->IsAdventureMode() || mApp->IsQuickPlayMode()) ? 40000 : 60000;
        mPosX = float(Kova::BOARD_EXTRA_ROOM);
        // The boss does not stand in a row, so the height worked out from the row is dropped. Its
        // rectangle runs from y 80 to 510 for the same reason.
        mPosY = 0;
        mZombieRect = Kova::TRect<int>(700, 80, 90, 430);
        mZombieAttackRect = Kova::TRect<int>(0, 0, 0, 0);
        if (onBoard) {
            mSummonCounter = 500;
            mBossHeadCounter = 5000;
            mZombiePhase = ZPHASE_BOSS_ENTER;
            PlayZombieReanim(TrackId("anim_enter"), REANIM_PLAY_ONCE_AND_HOLD, 0, 12);
        } else {
            PlayZombieReanim(TrackId("anim_head_idle"), REANIM_LOOP, 0, 12);
        }
        renderLayer = 400000;
        BossSetupReanim();
        break;
    case ZOMBIE_PEASHOOTER_HEAD:
    case ZOMBIE_GATLING_HEAD:
        mPhaseCounter = 150;
        mVariant = false;
        InitializePlantHead();
        break;
    case ZOMBIE_WALLNUT_HEAD:
        mHelmType = HELMTYPE_WALLNUT;
        mHelmHealth = 1100;
        mVariant = false;
        InitializePlantHead();
        break;
    case ZOMBIE_JALAPENO_HEAD:
        mBodyHealth = 500;
        // The same speed-based fuse as the jack-in-the-box, without the short variant: 275 at a
        // speed of 0.25 gives 1100 * 2 = 2200.
        mPhaseCounter = int(float(275 + Kova::Rand(175)) / mVelX) * 2;
        mVariant = false;
        InitializePlantHead();
        break;
    case ZOMBIE_SQUASH_HEAD:
        mZombiePhase = ZPHASE_SQUASH_PRE_LAUNCH;
        mVariant = false;
        InitializePlantHead();
        break;
    case ZOMBIE_TALLNUT_HEAD:
        mHelmType = HELMTYPE_TALLNUT;
        mHelmHealth = 2200;
        mPosX += 30;
        mVariant = false;
        InitializePlantHead();
        break;
    default:
        break;
    }
    return true;
}

// A null leader makes this zombie the leader of a new team; otherwise it joins the given leader.
// Leaders must therefore be initialized first, and each follower needs a free slot among the
// leader's places 0 to 2.
void Zombie::InitializeBobsledMember(Zombie* leader, int& renderOffset)
{
    mVelX = 0.6f;
    mZombiePhase = ZPHASE_BOBSLED_PUSH;
    mPhaseCounter = 500;
    mVariant = false;
    if (leader == nullptr) {
        mHelmType = HELMTYPE_BOBSLED;
        mHelmHealth = 300;
        mPosX = 900 + 80;
        // Spans x -50 to 225, wide enough to take in followers that start 50, 100 and 150 behind
        // the leader.
        mZombieRect = Kova::TRect<int>(-50, 0, 275, 115);
        renderOffset = 3;
        mAltitude = -10;
    } else {
        int slot = 0;
        // Slots fill in order of arrival, and the slot alone decides a follower's distance,
        // drawing order and height.
        while (slot < 3 && leader->mFollowerZombieID[slot] != 0)
            ++slot;
        const ZombieID self = mBoard != nullptr ? mBoard->ZombieGetID(this) : 0;
        // The link is kept on both sides: the leader lists its followers, and each follower holds
        // the leader in mRelatedZombieID.
        leader->mFollowerZombieID[slot] = self;
        mRelatedZombieID = mBoard != nullptr ? mBoard->ZombieGetID(leader) : 0;
        // With the leader still at its start of 980, the followers stand at 1030, 1080 and 1130.
        mPosX = leader->mPosX + float(slot + 1) * 50;
        // Slots 0, 1 and 2 get offsets 1, 2 and 0, and the leader has 3, so no two members share
        // one. The leader and slot 1, with the higher offsets, are also the two placed lower.
        renderOffset = slot == 0 ? 1 : slot == 1 ? 2 : 0;
        mAltitude = slot == 1 ? -7.0f : 9.0f;
    }
    // Zombies shown on the street take the last pose of the jump, and one height of 18 replaces
    // those set above.
    if (mFromWave == kFromWaveStreet) {
        PlayZombieReanim(TrackId("anim_jump"), REANIM_PLAY_ONCE_AND_HOLD, 0, 20);
        if (Reanimation* body = BodyReanim())
            body->mAnimTime = 1.0f;
        mAltitude = 18;
    } else {
        PlayZombieReanim(TrackId("anim_push"), REANIM_LOOP, 0, 30);
    }
}

bool Zombie::IsOnHighGround() const
{
    if (mBoard == nullptr || !IsOnBoard())
        return false;
    // Samples the square under mX + 75, the integer position, not mPosX.
    int col = mBoard->PixelToGridXKeepOnBoard(mX + 75, mY);
    // Both indexes are checked because they go straight into the grid array below.
    if (col < 0 || col >= kMaxGridSizeX || mRow < 0 || mRow >= kMaxGridSizeY)
        return false;
    return mBoard->mGridSquareType[col][mRow] == GRIDSQUARE_HIGH_GROUND;
}

// More than a lookup: on high ground it also sets mOnHighGround and, below an altitude of 30,
// starts the climb through mZombieHeight. It never clears either. Without a board, or off it, the
// result is 0.
float Zombie::GetPosYBasedOnRow(int row)
{
    if (mBoard == nullptr || !IsOnBoard())
        return 0;
    if (IsOnHighGround()) {
        if (mAltitude < 30)
            mZombieHeight = ZHEIGHT_UP_TO_HIGH_GROUND;
        mOnHighGround = true;
    }
    float y = mBoard->GetPosYBasedOnRow(mPosX + 40, row) - 30;
    if (mZombieType == ZOMBIE_BALLOON)
        y -= 30;
    else if (mZombieType == ZOMBIE_POGO)
        y -= 16;
    return y;
}

// Sets mVelX from the phase first and then the type; the first match wins, so the order of the
// tests matters. A yeti in its run phase gets 0.8 and not 0.4. Call it again after a phase change
// that should alter the speed.
void Zombie::PickRandomSpeed()
{
    bool izombie = mApp != nullptr && mApp->IsIZombieLevel();
    switch (mZombiePhase) {
    case ZPHASE_SNORKEL_SWIM:
        mVelX = 0.3f;
        break;
    case ZPHASE_DIGGER_WALK_RIGHT:
        mVelX = izombie ? 0.23f : 0.12f;
        break;
    default:
        if (mZombieType == ZOMBIE_IMP && izombie)
            mVelX = 0.9f;
        else if (mZombiePhase == ZPHASE_YETI_RUN)
            mVelX = 0.8f;
        else if (mZombieType == ZOMBIE_YETI)
            mVelX = 0.4f;
        else if (mZombieType == ZOMBIE_DANCING || mZombieType == ZOMBIE_BACKUP_DANCER ||
                 mZombieType == ZOMBIE_POGO || mZombieType == ZOMBIE_FLAG)
            mVelX = 0.45f;
        else if (mZombiePhase == ZPHASE_DIGGER_DIG || mZombiePhase == ZPHASE_POLE_RUN ||
                 mZombieType == ZOMBIE_FOOTBALL || mZombieType == ZOMBIE_SNORKEL ||
                 mZombieType == ZOMBIE_JACK_IN_THE_BOX)
            mVelX = RandRangeFloat(0.66f, 0.68f);
        else if (mZombiePhase == ZPHASE_LADDER_CARRY || mZombieType == ZOMBIE_SQUASH_HEAD)
            mVelX = RandRangeFloat(0.79f, 0.81f);
        else if (mZombiePhase == ZPHASE_PAPER_ANGRY || mZombiePhase == ZPHASE_DOLPHIN_WALK ||
                 mZombiePhase == ZPHASE_DOLPHIN_WALK_ALONE)
            mVelX = RandRangeFloat(0.89f, 0.91f);
        else {
            mVelX = RandRangeFloat(0.23f, 0.37f);
            // Ordinary walkers get a frame time to match: a speed of 0.25 gives 12 ticks and 0.35
            // gives 15.
            mAnimTicksPerFrame = mVelX < 0.3f ? 12 : 15;
        }
        break;
    }
    // The playback rate is derived from mVelX, so it must follow every new speed or the feet would
    // slide.
    UpdateAnimSpeed();
}
