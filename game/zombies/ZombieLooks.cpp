// A zombie's body animation and its looks: which tracks show, the board's hidden-mode looks,
// the playback rate that keeps the feet on the ground, looping sounds, attached effects and the
// animation definitions a type needs ahead of time.
#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/ObjectEffects.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// The tints OverrideParticleColor gives to effects, so that they match the state of the zombie
// they belong to.
const Kova::Color kMindControlledColor(128, 64, 192, 255);
const Kova::Color kChilledColor(75, 75, 255, 255);

// A range test: it holds only while the plant heads stay next to each other in ZombieType, with
// the peashooter first and the tall-nut last.
bool IsPlantHeadType(ZombieType type)
{
    return type >= ZOMBIE_PEASHOOTER_HEAD && type <= ZOMBIE_TALLNUT_HEAD;
}

bool IsDancerType(ZombieType type)
{
    return type == ZOMBIE_DANCING || type == ZOMBIE_BACKUP_DANCER;
}

// Works through the global app and does nothing when the app or its sound system is absent.
void StopFoley(int type)
{
    if (gTurvApp != nullptr && gTurvApp->mFoley != nullptr)
        gTurvApp->mFoley->StopFoley(FoleyType(type));
}

} // namespace

bool IsGargantuarType(ZombieType type)
{
    return type == ZOMBIE_GARGANTUAR || type == ZOMBIE_REDEYED_GARGANTUAR;
}

// The zombie keeps an ID and looks the animation up each time, so the result can be null and
// callers test it before use.
Reanimation* Zombie::BodyReanim() const { return ObjectReanimationTryToGet(mBodyReanimID); }

// Creates the body animation and starts its first clip: a walk on the board, a random idle
// anywhere else. Null means none could be created, and then mBodyReanimID is left as it was.
Reanimation* Zombie::LoadReanim(ReanimationType type)
{
    Reanimation* body = AddObjectReanimation(0, 0, 0, type, true);
    if (body == nullptr)
        return nullptr;
    // The ID must be stored before a clip is started, because PlayZombieReanim finds the body
    // through it.
    mBodyReanimID = ObjectReanimationGetID(body);
    body->mIsAttachment = true;
    body->mTriggerBudget = 1;
    body->mLoopType = REANIM_LOOP;
    // Remembered once here so that UpdateAnimSpeed need not search for the track each time;
    // without the track it leaves the walking rate alone.
    mHasGroundTrack = body->TrackExists(TrackId("_ground"));
    if (IsOnBoard()) {
        StartWalkAnim(0);
        return body;
    }
    // Three draws in four prefer anim_idle2 if the animation has it; the rest, and animations
    // without it, use anim_idle. With neither track, no clip is started.
    if (Kova::Rand(4) >= 1 && body->TrackExists(TrackId("anim_idle2")))
        PlayZombieReanim(TrackId("anim_idle2"), REANIM_LOOP, 0, RandRangeFloat(12, 24));
    else if (body->TrackExists(TrackId("anim_idle")))
        PlayZombieReanim(TrackId("anim_idle"), REANIM_LOOP, 0, RandRangeFloat(12, 18));
    // A random starting point keeps zombies that stand side by side from moving in step.
    body->mAnimTime = Kova::Rand(0.99f);
    return body;
}

// Creates no animation itself: it prepares the one LoadReanim has already made. It resets which
// tracks show and replaces the attack rectangle, so a type that wants other values must set them
// after this call.
void Zombie::LoadPlainZombieReanim()
{
    mZombieAttackRect = Kova::TRect<int>(20, 0, 50, 115);
    Reanimation* body = BodyReanim();
    if (body != nullptr)
        SetupReanimLayers(body, mZombieType);
    if (mBoard != nullptr) {
        EnableMustache(mBoard->mMustacheMode);
        EnableFuture(mBoard->mFutureMode);
    }
    // The row is checked before it indexes mPlantRow, since a zombie shown off the board may have
    // no valid row.
    const bool poolRow = mBoard != nullptr && mRow >= 0 && mRow < kMaxGridSizeY &&
                         mBoard->mPlantRow[mRow] == PLANTROW_POOL;
    if (poolRow || mZombieType == ZOMBIE_DUCKY_TUBE) {
        // The layers have just hidden the tube, so it is shown again here for any zombie in a pool
        // row, not only for ZOMBIE_DUCKY_TUBE.
        ReanimShowPrefix("zombie_duckytube", 0);
        ReanimIgnoreClipRect(TrackId("zombie_duckytube"), true);
        ReanimIgnoreClipRect(TrackId("zombie_outerarm_hand"), true);
        ReanimIgnoreClipRect(TrackId("zombie_innerarm3"), true);
        SetupWaterTrack(TrackId("zombie_whitewater"));
        SetupWaterTrack(TrackId("zombie_whitewater2"));
    }
}

// Hides every optional part first and then shows what the type needs, so the result does not
// depend on what was visible before. It works on the animation passed in and not on the zombie's
// own body.
void Zombie::SetupReanimLayers(Reanimation* reanim, ZombieType type)
{
    for (const char* prefix :
         {"anim_cone", "anim_bucket", "anim_screendoor", "Zombie_flaghand", "Zombie_duckytube",
          "anim_tongue", "Zombie_mustache", "zombie_whitewater", "rednose_zombie"})
        reanim->AssignRenderGroupToPrefix(prefix, -1);
    SetupDoorArms(reanim, false);
    switch (type) {
    case ZOMBIE_CONEHEAD:
        reanim->AssignRenderGroupToPrefix("anim_cone", 0);
        reanim->AssignRenderGroupToPrefix("anim_hair", -1);
        break;
    case ZOMBIE_BUCKETHEAD:
        reanim->AssignRenderGroupToPrefix("anim_bucket", 0);
        reanim->AssignRenderGroupToPrefix("anim_hair", -1);
        break;
    case ZOMBIE_SCREEN_DOOR:
        SetupDoorArms(reanim, true);
        break;
    case ZOMBIE_FLAG:
        // The flag bearer swaps arms: the normal inner arm goes, and the screen-door arm, which is
        // drawn holding something, takes its place together with the flag hand.
        reanim->AssignRenderGroupToPrefix("anim_innerarm", -1);
        reanim->AssignRenderGroupToTrack(TrackId("zombie_flaghand"), 0);
        reanim->AssignRenderGroupToTrack(TrackId("zombie_innerarm_screendoor"), 0);
        break;
    case ZOMBIE_DUCKY_TUBE:
        reanim->AssignRenderGroupToPrefix("Zombie_duckytube", 0);
        break;
    default:
        break;
    }
}

// Water drawn on the zombie must neither be cut off by the body's clip rectangle nor take on the
// body's colour override.
void Zombie::SetupWaterTrack(const char* track)
{
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    if (ReanimatorTrackInstance* instance = body->GetTrackInstanceByName(track)) {
        instance->mIgnoreClipRect = true;
        instance->mIgnoreColorOverride = true;
    }
}

// Group -1 hides the matching tracks and group 0 shows them in the normal pass; AttachShield uses
// 1 and 3 to keep the shield and the arms apart. Without a body nothing happens.
void Zombie::ReanimShowPrefix(const char* prefix, int group)
{
    if (Reanimation* body = BodyReanim())
        body->AssignRenderGroupToPrefix(prefix, group);
}

void Zombie::ReanimShowTrack(const char* track, int group)
{
    if (Reanimation* body = BodyReanim())
        body->AssignRenderGroupToTrack(track, group);
}

void Zombie::ReanimIgnoreClipRect(const char* track, bool ignore)
{
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    // Definition tracks and track instances share one index, so the name is matched in the first
    // and the flag set in the second.
    for (int i = 0; i < body->TrackCount(); ++i)
        if (body->mDefinition->mTracks[i].mName == track)
            body->mTrackInstances[i].mIgnoreClipRect = ignore;
}

// Clears the flag on every track, including those set by SetupWaterTrack, whose colour flag stays
// on.
void Zombie::ReanimReenableClipping()
{
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    for (int i = 0; i < body->TrackCount(); ++i)
        body->mTrackInstances[i].mIgnoreClipRect = false;
}

// Shows the shield named by mShieldType in group 1 and the arms or hands that hold it in group 3.
// Any other shield type returns before the track name is used, so that name is never null at the
// end.
void Zombie::AttachShield()
{
    const char* shieldTrack = nullptr;
    switch (mShieldType) {
    case SHIELDTYPE_DOOR:
        ShowDoorArms(true);
        ReanimShowPrefix("Zombie_outerarm_screendoor", 3);
        shieldTrack = "anim_screendoor";
        break;
    case SHIELDTYPE_NEWSPAPER:
        ReanimShowPrefix("Zombie_paper_hands", 3);
        shieldTrack = "zombie_paper_paper";
        break;
    case SHIELDTYPE_LADDER:
        ReanimShowPrefix("Zombie_outerarm", 3);
        shieldTrack = "zombie_ladder_1";
        break;
    default:
        return;
    }
    ReanimShowTrack(TrackId(shieldTrack), 1);
}

void Zombie::EnableMustache(bool on)
{
    Reanimation* body = BodyReanim();
    // Almanac zombies, headless ones and plant heads have no face for it, and not every animation
    // has the track.
    if (mFromWave == kFromWaveAlmanac || !mHasHead || IsPlantHeadType(mZombieType) ||
        body == nullptr || !body->TrackExists(TrackId("zombie_mustache")))
        return;
    if (!on) {
        ReanimShowPrefix("Zombie_mustache", -1);
        return;
    }
    ReanimShowPrefix("Zombie_mustache", 0);
    // A draw of 1 sets no override and leaves the track's picture as it is.
    switch (RandRangeInt(1, 3)) {
    case 2:
        body->SetImageOverride(TrackId("zombie_mustache"), Kova::IMAGE_REANIM_ZOMBIE_MUSTACHE2);
        break;
    case 3:
        body->SetImageOverride(TrackId("zombie_mustache"), Kova::IMAGE_REANIM_ZOMBIE_MUSTACHE3);
        break;
    default:
        break;
    }
}

void Zombie::EnableFuture(bool on)
{
    Reanimation* body = BodyReanim();
    if (mFromWave == kFromWaveAlmanac || IsPlantHeadType(mZombieType) || body == nullptr ||
        body->mReanimationType != 21)
        return;
    if (!on)
        body->SetImageOverride(TrackId("anim_head1"), nullptr);
}

void Zombie::EnableDanceMode(bool)
{
    // Only a zombie that is walking on the board is restarted; a new walk clip would break off the
    // move or death of any other.
    if (!IsOnBoard() || ZombieNotWalking() || IsDeadOrDying())
        return;
    if (mZombieType == ZOMBIE_NORMAL || mZombieType == ZOMBIE_CONEHEAD ||
        mZombieType == ZOMBIE_BUCKETHEAD)
        StartWalkAnim(0);
}

// Turning it on swaps the head picture and hides the jaw, second head part and tongue, which would
// otherwise show over the new face. Turning it off reverses each of these.
void Zombie::ShowYuckyFace(bool on)
{
    Reanimation* body = BodyReanim();
    if (body == nullptr || !HasYuckyFaceImage())
        return;
    const char* head = TrackId("anim_head1");
    if (on) {
        Kova::Image* face = Kova::IMAGE_REANIM_ZOMBIE_HEAD_GROSSOUT;
        if (mZombieType == ZOMBIE_DANCING)
            face = Kova::IMAGE_REANIM_ZOMBIE_HEAD_GROSSOUT_DANCER;
        else if (mZombieType == ZOMBIE_BACKUP_DANCER)
            face = Kova::IMAGE_REANIM_ZOMBIE_HEAD_GROSSOUT_BACKUP;
        body->SetImageOverride(head, face);
        ReanimShowPrefix("anim_head2", -1);
        ReanimShowPrefix("anim_head_jaw", -1);
        ReanimShowPrefix("anim_tongue", -1);
        return;
    }
    // A zombie that lost its head while making the face must not get the head parts shown again.
    if (!mHasHead)
        return;
    body->SetImageOverride(head, nullptr);
    ReanimShowPrefix("anim_head2", 0);
    ReanimShowPrefix("anim_head_jaw", 0);
    if (mVariant)
        ReanimShowPrefix("anim_tongue", 0);
}

// A rate of 0 means the caller has none to give: mBaseAnimRate keeps its old value. On the board
// UpdateAnimSpeed then has the last word and may replace the rate just passed.
void Zombie::PlayZombieReanim(const char* track, ReanimLoopType loop, int blendFrames, float rate)
{
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    body->PlayReanim(track, loop, blendFrames, rate);
    if (rate != 0)
        mBaseAnimRate = rate;
    UpdateAnimSpeed();
}

// Stores the rate as the base to return to, while ApplyAnimRate changes only what plays now. The
// base is kept without the chill: a base of 12 plays at 6 while chilled and at 12 again
// afterwards.
void Zombie::SetAnimRate(float rate)
{
    mBaseAnimRate = rate;
    ApplyAnimRate(rate);
}

void Zombie::ApplyAnimRate(float rate)
{
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    body->mAnimRate = IsMovingAtChilledSpeed() ? rate * 0.5f : rate;
}

// Picks the playback rate from the zombie's state; the first case that fits wins, from standing
// still through dying and eating to walking. It must be called after a change to any state it
// reads. Off the board it does nothing, so clips there keep the rate they were given.
void Zombie::UpdateAnimSpeed()
{
    Reanimation* body = BodyReanim();
    if (!IsOnBoard() || body == nullptr)
        return;
    // A rate of 0 freezes the current pose; mBaseAnimRate is untouched, so the motion can pick up
    // again later.
    if (IsImmobilizied() || (mYuckyFace && mYuckyFaceCounter < 170)) {
        ApplyAnimRate(0);
        return;
    }
    if (mZombiePhase == ZPHASE_SNORKEL_UP_TO_EAT || mZombiePhase == ZPHASE_SNORKEL_DOWN ||
        IsDeadOrDying()) {
        ApplyAnimRate(mBaseAnimRate);
        return;
    }
    if (mIsEating) {
        switch (mZombieType) {
        case ZOMBIE_POLE_VAULTING:
        case ZOMBIE_BALLOON:
        case ZOMBIE_IMP:
        case ZOMBIE_DIGGER:
        case ZOMBIE_JACK_IN_THE_BOX:
        case ZOMBIE_SNORKEL:
        case ZOMBIE_YETI:
            ApplyAnimRate(20);
            break;
        default:
            ApplyAnimRate(36);
            break;
        }
        return;
    }
    // These states move without matching steps, so there is no ground contact to fit and the base
    // rate is used.
    if (ZombieNotWalking() || IsBobsledTeamWithSled() || mZombieType == ZOMBIE_CATAPULT ||
        mZombiePhase == ZPHASE_DOLPHIN_RIDE || mZombiePhase == ZPHASE_SNORKEL_SWIM) {
        ApplyAnimRate(mBaseAnimRate);
        return;
    }
    if (!mHasGroundTrack || body->mFrameCount < 1)
        return;
    // The rate at which the ground track travels at the walking speed: the feet stay planted.
    const ReanimatorTrack& ground =
        body->mDefinition->mTracks[body->FindTrackIndex(TrackId("_ground"))];
    // The last frame of the current clip: a start of 10 and a count of 20 give 29, which must
    // exist in the ground track.
    const int last = body->mFrameStart + body->mFrameCount - 1;
    if (last >= ground.mTransformCount)
        return;
    const float travel =
        ground.mTransforms[last].mTransX - ground.mTransforms[body->mFrameStart].mTransX;
    // The tiny limit avoids dividing by zero on a clip whose ground does not move. Example: 40
    // frames that travel 40 at a speed of 0.25 give 0.25 * 1 * 47 = 11.75, or 23.5 at half scale.
    if (travel >= 0.000001f)
        ApplyAnimRate(mVelX * (float(body->mFrameCount) / travel) * 47.0f / mScaleZombie);
}

void Zombie::PlayZombieAppearSound()
{
    switch (mZombieType) {
    case ZOMBIE_DOLPHIN_RIDER:
        PlayObjectFoley(FOLEY_DOLPHIN_APPEARS);
        break;
    case ZOMBIE_BALLOON:
        PlayObjectFoley(FOLEY_BALLOON_INFLATE);
        break;
    case ZOMBIE_FROSTCART:
        PlayObjectFoley(FOLEY_FROSTCART);
        break;
    default:
        break;
    }
}

void Zombie::StartZombieSound()
{
    // The flag makes repeated calls harmless: one zombie starts its loop once, until
    // StopZombieSound clears it.
    if (mPlayingSong)
        return;
    if (mZombiePhase == ZPHASE_JACK_WIND && mHasHead)
        PlayObjectFoley(FOLEY_JACKINTHEBOX);
    else if (mZombiePhase == ZPHASE_DIGGER_DIG)
        PlayObjectFoley(FOLEY_DIGGER_ZOMBIE);
    else
        return;
    mPlayingSong = true;
}

void Zombie::StopZombieSound()
{
    // The dancers' music is shared, so it stops only when no other dancer on the board is alive
    // with its head on. This check comes before mPlayingSong, which StartZombieSound does not set
    // for dancers.
    if (IsDancerType(mZombieType)) {
        bool dancing = false;
        if (mApp != nullptr && mApp->mBoard != nullptr) {
            Zombie* other = nullptr;
            while (mApp->mBoard->IterateZombies(other))
                dancing =
                    dancing || (other != this && IsDancerType(other->mZombieType) &&
                                !other->IsDeadOrDying() && other->IsOnBoard() && other->mHasHead);
        }
        if (!dancing)
            StopFoley(FOLEY_DANCER);
    }
    if (!mPlayingSong)
        return;
    mPlayingSong = false;
    // Goes by type and not by phase, because the phase that started the sound may be over by now.
    if (mZombieType == ZOMBIE_JACK_IN_THE_BOX)
        StopFoley(FOLEY_JACKINTHEBOX);
    else if (mZombieType == ZOMBIE_DIGGER)
        StopFoley(FOLEY_DIGGER_ZOMBIE);
}

Reanimation* Zombie::AddAttachedReanim(int dx, int dy, ReanimationType type)
{
    if (mDead)
        return nullptr;
    // The animation is created at the plain pixel position, while the offset for the attachment
    // goes through Kova::Scale.
    Reanimation* reanim = AddObjectReanimation(float(mX + dx), float(mY + dy), 0, type, true);
    if (reanim == nullptr)
        return nullptr;
    // A full attachment refuses the effect; the animation would otherwise be left unowned.
    if (AttachReanim(mAttachmentID, reanim, Kova::Scale(float(dx)), Kova::Scale(float(dy))) ==
        nullptr) {
        reanim->ReanimationDie();
        return nullptr;
    }
    return reanim;
}

ZelParticleSystem* Zombie::AddAttachedParticle(int dx, int dy, ParticleEffect effect)
{
    // Room for the attachment is checked before the particle is made, so there is nothing to undo
    // as there is in AddAttachedReanim.
    if (mDead || IsFullOfAttachments(mAttachmentID) || mApp == nullptr ||
        mApp->mEffectSystem == nullptr)
        return nullptr;
    ZelParticleSystem* particle = mApp->AddZelParticle(float(mX + dx), float(mY + dy), 0, effect);
    if (particle != nullptr)
        AttachParticle(mAttachmentID, particle, float(dx), float(dy));
    return particle;
}

void Zombie::OverrideParticleScale(ZelParticleSystem* particle)
{
    if (particle != nullptr)
        particle->OverrideScale(nullptr, mScaleZombie);
}

void Zombie::OverrideParticleColor(ZelParticleSystem* particle)
{
    if (particle == nullptr)
        return;
    // Mind control wins over chill, and a zombie with neither leaves the particle's own colours
    // alone.
    if (mMindControlled) {
        particle->OverrideColor(nullptr, kMindControlledColor);
        particle->OverrideExtraAdditiveDraw(nullptr, true);
    } else if (mChilledCounter > 0 || mIceTrapCounter > 0) {
        particle->OverrideColor(nullptr, kChilledColor);
        particle->OverrideExtraAdditiveDraw(nullptr, true);
    }
}

void Zombie::PreloadZombieResources(ZombieType type)
{
    // The type's own animation plus three that are loaded for every type; the switch adds those
    // only some types need. A type that gains a new animation should list it here, or it will not
    // be loaded ahead of time.
    std::vector<ReanimationType> types = {GetZombieDefinition(type).mReanimationType, 69, 36, 96};
    switch (type) {
    case ZOMBIE_DIGGER:
        types.insert(types.end(), {59, 38});
        break;
    case ZOMBIE_BOSS:
        // The boss's own list of summoned types joins here once the boss exists.
        types.insert(types.end(), {95, 84, 83});
        break;
    case ZOMBIE_DANCING:
        types.push_back(62);
        break;
    case ZOMBIE_GARGANTUAR:
    case ZOMBIE_REDEYED_GARGANTUAR:
        types.insert(types.end(), {57, 37, 41});
        break;
    case ZOMBIE_FROSTCART:
        types.insert(types.end(), {57, 39});
        break;
    case ZOMBIE_CATAPULT:
        types.push_back(40);
        break;
    default:
        break;
    }
    // Loading waits until the list is complete, so all cases share this one loop.
    for (ReanimationType reanim : types)
        ReanimatorEnsureDefinitionLoaded(reanim, true);
}
