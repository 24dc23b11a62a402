// A zombie losing its shield, helmet, arm, head or flag: the tracks that hide or get a stump
// picture, and the piece of the part that flies off.
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticle.h"
#include "game/objects/ObjectEffects.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

Kova::Image* Picture(Kova::ResourceId id) { return Kova::GetImageById(id); }

// A flying piece at the zombie's render order, with the zombie's scale and, for body parts,
// its mind-controlled or cold tint.
ZelParticleSystem* ThrowPiece(Zombie* zombie, float x, float y, ParticleEffect effect, bool tint,
                              int renderOrder)
{
    // Without an app there is nowhere to add the piece. Callers get null and pass it on to
    // SetPiecePicture, which accepts it.
    if (zombie->mApp == nullptr)
        return nullptr;
    ZelParticleSystem* piece = zombie->mApp->AddZelParticle(x, y, renderOrder, effect);
    // Body parts, the dropped flag and a dancer's glasses pass true here. Shields, helmets and the
    // pinata burst pass false and keep the effect's own colours.
    if (tint)
        zombie->OverrideParticleColor(piece);
    zombie->OverrideParticleScale(piece);
    return piece;
}

// A null piece or a null image changes nothing, so a piece without a picture of its own still
// flies with the one its effect defines.
void SetPiecePicture(ZelParticleSystem* piece, Kova::Image* image)
{
    if (piece != nullptr && image != nullptr)
        piece->OverrideImage(nullptr, image);
}

bool IsPlantHead(ZombieType type)
{
    // Relies on the plant-headed types standing together in the enum, from the peashooter to the
    // tall-nut. A type inserted between those two would count as a plant head as well.
    return type >= ZOMBIE_PEASHOOTER_HEAD && type <= ZOMBIE_TALLNUT_HEAD;
}

// The tracks or prefixes that hide with the arm.
struct ArmHidden {
    // True makes DropArm treat the names as prefixes, so one name can hide several tracks. False
    // makes it hide exactly the tracks named.
    bool mPrefixes;
    // Entries left out of the initialiser are null, and DropArm stops at the first null. A list of
    // four has no null and ends with the array instead.
    const char* mNames[4];
};

ArmHidden HiddenArm(ZombieType type)
{
    switch (type) {
    case ZOMBIE_FOOTBALL:
        return {true, {"Zombie_football_leftarm_lower", "Zombie_football_leftarm_hand"}};
    case ZOMBIE_NEWSPAPER:
        return {false, {"Zombie_paper_hands", "Zombie_paper_leftarm_lower"}};
    case ZOMBIE_POLE_VAULTING:
        // The pole vaulter has its own lower arm track but shares the hand track name with the
        // default arm.
        return {false, {"Zombie_polevaulter_outerarm_lower", "Zombie_outerarm_hand"}};
    case ZOMBIE_DANCING:
        // The last prefix also covers Zombie_disco_outerarm_upper_bone, which DropArm shows again
        // later as the stump. The backup dancer's list leaves the upper arm alone.
        return {true,
                {"Zombie_disco_outerarm_lower", "Zombie_disco_outerhand_point",
                 "Zombie_disco_outerhand", "Zombie_disco_outerarm_upper"}};
    case ZOMBIE_BACKUP_DANCER:
        return {true, {"Zombie_disco_outerarm_lower", "Zombie_disco_outerhand"}};
    default:
        return {true, {"Zombie_outerarm_lower", "Zombie_outerarm_hand"}};
    }
}

// Where the arm piece starts, and the stump picture the upper arm gets.
struct ArmStump {
    // DropArm reads the position of this track for the start of the flying arm, replacing its own
    // estimate.
    const char* mPointTrack;
    // Null means that no picture is swapped and mStump is not looked up.
    const char* mStumpTrack;
    Kova::ResourceId mStump;
};

ArmStump StumpOf(ZombieType type)
{
    switch (type) {
    case ZOMBIE_FOOTBALL:
        return {"zombie_football_leftarm_hand", "zombie_football_leftarm_upper",
                Kova::IMAGE_REANIM_ZOMBIE_FOOTBALL_LEFTARM_UPPER2_ID};
    case ZOMBIE_NEWSPAPER:
        return {"Zombie_paper_leftarm_lower", "Zombie_paper_leftarm_upper",
                Kova::IMAGE_REANIM_ZOMBIE_PAPER_LEFTARM_UPPER2_ID};
    case ZOMBIE_POLE_VAULTING:
        return {"Zombie_polevaulter_outerarm_lower", "Zombie_polevaulter_outerarm_upper",
                Kova::IMAGE_REANIM_ZOMBIE_POLEVAULTER_OUTERARM_UPPER2_ID};
    case ZOMBIE_BALLOON:
        return {"Zombie_outerarm_lower", "Zombie_outerarm_upper",
                Kova::IMAGE_REANIM_ZOMBIE_BALLOON_OUTERARM_UPPER2_ID};
    case ZOMBIE_IMP:
        return {"Zombie_outerarm_lower", "Zombie_imp_outerarm_upper",
                Kova::IMAGE_REANIM_ZOMBIE_IMP_ARM1_BONE_ID};
    case ZOMBIE_DIGGER:
        return {"Zombie_outerarm_lower", "Zombie_digger_outerarm_upper",
                Kova::IMAGE_REANIM_ZOMBIE_DIGGER_OUTERARM_UPPER2_ID};
    case ZOMBIE_BOBSLED_TEAM:
        // The bobsled rider's upper arm goes by the dolphin rider's track name, but gets a bobsled
        // picture.
        return {"Zombie_outerarm_lower", "Zombie_dolphinrider_outerarm_upper",
                Kova::IMAGE_REANIM_ZOMBIE_BOBSLED_OUTERARM_UPPER2_ID};
    case ZOMBIE_JACK_IN_THE_BOX:
        // One track serves as both start point and stump. The default prefix Zombie_outerarm_lower
        // does not match Zombie_jackbox_outerarm_lower, so HiddenArm leaves this track in view to
        // carry the stump picture.
        return {"Zombie_jackbox_outerarm_lower", "Zombie_jackbox_outerarm_lower",
                Kova::IMAGE_REANIM_ZOMBIE_JACKBOX_OUTERARM_LOWER2_ID};
    case ZOMBIE_SNORKEL:
        return {"Zombie_outerarm_lower", "Zombie_snorkle_outerarm_upper",
                Kova::IMAGE_REANIM_ZOMBIE_SNORKLE_OUTERARM_UPPER2_ID};
    case ZOMBIE_DOLPHIN_RIDER:
        return {"Zombie_outerarm_lower", "Zombie_dolphinrider_outerarm_upper",
                Kova::IMAGE_REANIM_ZOMBIE_DOLPHINRIDER_OUTERARM_UPPER2_ID};
    case ZOMBIE_POGO:
        return {"Zombie_outerarm_lower", "Zombie_outerarm_upper",
                Kova::IMAGE_REANIM_ZOMBIE_POGO_OUTERARM_UPPER2_ID};
    case ZOMBIE_DANCING:
    case ZOMBIE_BACKUP_DANCER:
        // The dancers get no stump picture, because DropArm shows a bone track for them instead.
        // The id here just fills the field.
        return {"Zombie_disco_outerhand", nullptr, Kova::RESOURCE_ID_MAX};
    case ZOMBIE_LADDER:
        return {"Zombie_outerarm_hand", "Zombie_ladder_outerarm_upper",
                Kova::IMAGE_REANIM_ZOMBIE_LADDER_OUTERARM_UPPER2_ID};
    case ZOMBIE_YETI:
        return {"Zombie_outerarm_hand", "Zombie_yeti_outerarm_upper",
                Kova::IMAGE_REANIM_ZOMBIE_YETI_OUTERARM_UPPER2_ID};
    default:
        return {"Zombie_outerarm_lower", "Zombie_outerarm_upper",
                Kova::IMAGE_REANIM_ZOMBIE_OUTERARM_UPPER2_ID};
    }
}

// The picture of the flying arm; none keeps the effect's own.
Kova::ResourceId ArmPicture(ZombieType type)
{
    switch (type) {
    case ZOMBIE_FOOTBALL:
        return Kova::IMAGE_REANIM_ZOMBIE_FOOTBALL_LEFTARM_HAND_ID;
    case ZOMBIE_NEWSPAPER:
        return Kova::IMAGE_REANIM_ZOMBIE_PAPER_LEFTARM_LOWER_ID;
    case ZOMBIE_DANCING:
        return Kova::IMAGE_REANIM_ZOMBIE_DISCO_OUTERHAND_ID;
    case ZOMBIE_BACKUP_DANCER:
        return Kova::IMAGE_REANIM_ZOMBIE_BACKUP_OUTERHAND_ID;
    case ZOMBIE_BOBSLED_TEAM:
        return Kova::IMAGE_REANIM_ZOMBIE_BOBSLED_OUTERARM_HAND_ID;
    case ZOMBIE_IMP:
        return Kova::IMAGE_REANIM_ZOMBIE_IMP_ARM2_ID;
    case ZOMBIE_YETI:
        return Kova::IMAGE_REANIM_ZOMBIE_YETI_OUTERARM_HAND_ID;
    case ZOMBIE_JACK_IN_THE_BOX:
        return Kova::IMAGE_ZOMBIEJACKBOXARM_ID;
    case ZOMBIE_DIGGER:
        return Kova::IMAGE_ZOMBIEDIGGERARM_ID;
    // These five types lose different arms on the body, but the same hand picture flies off.
    case ZOMBIE_POLE_VAULTING:
    case ZOMBIE_BALLOON:
    case ZOMBIE_DOLPHIN_RIDER:
    case ZOMBIE_POGO:
    case ZOMBIE_LADDER:
        return Kova::IMAGE_REANIM_ZOMBIE_OUTERARM_HAND_ID;
    default:
        // DropArm compares with this value and then leaves the effect's picture in place. The
        // snorkel zombie, for one, ends up here.
        return Kova::RESOURCE_ID_MAX;
    }
}

// The picture and scale factor of the flying head; none keeps the effect's own picture.
struct HeadPicture {
    // RESOURCE_ID_MAX stands for no picture, in which case DropHead ignores mScale too.
    Kova::ResourceId mImage;
    // Multiplies the zombie's own scale. With mScaleZombie at 0.5, a factor of 1.2 gives the head
    // a scale of 0.6. At exactly 1.0 DropHead leaves the scale that ThrowPiece set.
    float mScale;
};

HeadPicture HeadPictureOf(ZombieType type)
{
    switch (type) {
    case ZOMBIE_DANCING:
        return {Kova::IMAGE_REANIM_ZOMBIE_HEAD_DISCO_ID, 1.2f};
    case ZOMBIE_BACKUP_DANCER:
        return {Kova::IMAGE_REANIM_ZOMBIE_DANCER_BACKUP_HEAD_ID, 1.2f};
    case ZOMBIE_SNORKEL:
        return {Kova::IMAGE_REANIM_ZOMBIE_SNORKLE_HEAD_ID, 1.25f};
    case ZOMBIE_BOBSLED_TEAM:
        return {Kova::IMAGE_ZOMBIEBOBSLEDHEAD_ID, 1.0f};
    case ZOMBIE_LADDER:
        return {Kova::IMAGE_ZOMBIELADDERHEAD_ID, 1.0f};
    case ZOMBIE_IMP:
        return {Kova::IMAGE_ZOMBIEIMPHEAD_ID, 1.0f};
    case ZOMBIE_FOOTBALL:
        return {Kova::IMAGE_ZOMBIEFOOTBALLHEAD_ID, 1.0f};
    case ZOMBIE_POLE_VAULTING:
        return {Kova::IMAGE_ZOMBIEPOLEVAULTERHEAD_ID, 1.0f};
    case ZOMBIE_DIGGER:
        return {Kova::IMAGE_ZOMBIEDIGGERHEAD_ID, 1.0f};
    case ZOMBIE_DOLPHIN_RIDER:
        return {Kova::IMAGE_ZOMBIEDOLPHINRIDERHEAD_ID, 1.0f};
    case ZOMBIE_YETI:
        return {Kova::IMAGE_ZOMBIEYETIHEAD_ID, 1.0f};
    default:
        return {Kova::RESOURCE_ID_MAX, 1.0f};
    }
}

} // namespace

// Takes the shield off the body, then throws a piece unless the flags forbid remains. The type is
// cleared at the end, so a second call returns at once.
void Zombie::DropShield(unsigned flags)
{
    if (mShieldType == SHIELDTYPE_NONE)
        return;
    // This flag suppresses the flying piece, but the shield still comes off and the newspaper
    // zombie still changes phase.
    const bool remains = (flags & DAMAGE_NO_REMAINS) == 0;
    // One above the zombie, so that the piece is drawn in front of it.
    const int order = mRenderOrder + 1;
    float x = 0;
    float y = 0;
    switch (mShieldType) {
    case SHIELDTYPE_DOOR:
        DetachShield();
        if (remains) {
            GetTrackPosition(TrackId("anim_screendoor"), x, y);
            ThrowPiece(this, x, y, PARTICLE_ZOMBIE_DOOR, false, order);
        }
        break;
    case SHIELDTYPE_NEWSPAPER:
        // Losing the paper interrupts whatever the zombie was doing: eating stops and a yucky face
        // is put away with its counter before the gasp begins.
        StopEating();
        if (mYuckyFace) {
            ShowYuckyFace(false);
            mYuckyFace = false;
            mYuckyFaceCounter = 0;
        }
        mZombiePhase = ZPHASE_PAPER_GASP;
        // Played once and held on its last frame, together with the gasp phase set just above.
        PlayZombieReanim(TrackId("anim_gasp"), REANIM_PLAY_ONCE_AND_HOLD, 10, 8);
        DetachShield();
        if (remains) {
            GetTrackPosition(TrackId("Zombie_paper_paper"), x, y);
            ThrowPiece(this, x, y, PARTICLE_ZOMBIE_NEWSPAPER, false, order);
            // The paper flies off either way, but the ripping sound and the surprise animation are
            // left out when the damage skipped the shield. Without remains they are left out as
            // well.
            if ((flags & DAMAGE_SKIP_SHIELD) == 0) {
                PlayObjectFoley(FOLEY_NEWSPAPER_RIP);
                AddAttachedReanim(-11, 0, REANIM_ZOMBIE_SURPRISE);
            }
        }
        break;
    case SHIELDTYPE_LADDER:
        DetachShield();
        // The ladder starts at a fixed offset from the zombie instead of at a track. A zombie at
        // (400, 100) throws it from (431, 180).
        if (remains)
            ThrowPiece(this, mPosX + 31, mPosY + 80, PARTICLE_ZOMBIE_LADDER, false, order);
        break;
    default:
        break;
    }
    mShieldType = SHIELDTYPE_NONE;
}

// Hides the helmet's track, brings back the hair where needed and throws the helmet as a piece.
// mHelmType is read until the end and so is cleared last.
void Zombie::DropHelm(unsigned flags)
{
    if (mHelmType == HELMTYPE_NONE)
        return;
    ZombieDrawPosition pos;
    GetDrawPos(pos);
    // An estimate from the head's drawing offsets. It stands when there is no body animation;
    // otherwise the helmet track's position replaces it below.
    float x = mPosX + pos.mImageOffsetX + float(pos.mHeadX) + 14;
    float y = mPosY + pos.mImageOffsetY + float(pos.mHeadY) + pos.mBodyY + 18;
    const char* track = nullptr;
    // Helmets that set no piece keep this value, and the piece >= 0 test below relies on it being
    // negative.
    ParticleEffect piece = PARTICLE_NONE;
    switch (mHelmType) {
    case HELMTYPE_TRAFFIC_CONE:
        track = "anim_cone";
        piece = PARTICLE_ZOMBIE_TRAFFIC_CONE;
        break;
    case HELMTYPE_BUCKET:
        track = "anim_bucket";
        piece = PARTICLE_ZOMBIE_PAIL;
        break;
    case HELMTYPE_FOOTBALL:
        track = "zombie_football_helmet";
        piece = PARTICLE_ZOMBIE_HELMET;
        break;
    case HELMTYPE_DIGGER:
        // The digger's hat is hidden here by its exact track name, so the prefix step below leaves
        // this type out, and with it the hair.
        ReanimShowTrack(TrackId("Zombie_digger_hardhat"), -1);
        track = "Zombie_digger_hardhat";
        piece = PARTICLE_ZOMBIE_HEADLIGHT;
        break;
    case HELMTYPE_BOBSLED:
        // The bobsled has neither a track to hide nor a piece of its own. It crashes through
        // BobsledCrash instead, and without remains it just stops counting as a helmet.
        if ((flags & DAMAGE_NO_REMAINS) == 0)
            BobsledCrash();
        break;
    default:
        break;
    }
    // In these calls -1 hides tracks and 0 puts them back into the normal group, so the hair
    // appears as the cone, bucket or football helmet goes.
    if (track != nullptr && mHelmType != HELMTYPE_DIGGER) {
        ReanimShowPrefix(track, -1);
        ReanimShowPrefix("anim_hair", 0);
    }
    if (piece >= 0 && (flags & DAMAGE_NO_REMAINS) == 0) {
        if (BodyReanim() != nullptr)
            GetTrackPosition(TrackId(track), x, y);
        ThrowPiece(this, x, y, piece, false, mRenderOrder + 1);
    }
    mHelmType = HELMTYPE_NONE;
}

// Hides the lower arm, gives the upper arm a stump and throws the arm. HiddenArm, StumpOf and
// ArmPicture supply what differs between the types.
void Zombie::DropArm(unsigned flags)
{
    // A refused call changes nothing, so the arm can still come off in a later one. The dolphin
    // test covers all phases between its two ends and depends on their order in the enum.
    if (!CanLoseBodyParts() || mShieldType == SHIELDTYPE_DOOR ||
        mShieldType == SHIELDTYPE_NEWSPAPER || mZombiePhase == ZPHASE_PAPER_READ ||
        (mZombiePhase >= ZPHASE_DOLPHIN_WALK && mZombiePhase <= ZPHASE_DOLPHIN_JUMP) ||
        mZombiePhase == ZPHASE_SNORKEL_INTO_POOL || !mHasArm)
        return;
    // Cleared before the work starts, so the arm is lost once.
    mHasArm = false;
    const ArmHidden hidden = HiddenArm(mZombieType);
    for (const char* name : hidden.mNames) {
        if (name == nullptr)
            break;
        if (hidden.mPrefixes)
            ReanimShowPrefix(name, -1);
        else
            ReanimShowTrack(TrackId(name), -1);
    }

    ZombieDrawPosition pos;
    GetDrawPos(pos);
    // A fallback for a zombie without a body animation. The arm starts 45 to the right, or 81 when
    // the zombie walks backwards.
    float x = mPosX + pos.mImageOffsetX + 45 + (IsWalkingBackwards() ? 36 : 0);
    float y = mPosY + pos.mImageOffsetY + pos.mBodyY + 78;
    if (Reanimation* body = BodyReanim()) {
        const ArmStump stump = StumpOf(mZombieType);
        // Overwrites both estimates with the position of the arm on the animated body.
        GetTrackPosition(TrackId(stump.mPointTrack), x, y);
        if (stump.mStumpTrack != nullptr)
            body->SetImageOverride(TrackId(stump.mStumpTrack), Picture(stump.mStump));
        switch (mZombieType) {
        // The pogo stick and the hands on it are separate tracks, so they need damaged pictures
        // besides the arm's stump.
        case ZOMBIE_POGO:
            body->SetImageOverride(TrackId("Zombie_pogo_stickhands"),
                                   Picture(Kova::IMAGE_REANIM_ZOMBIE_POGO_STICKHANDS2_ID));
            body->SetImageOverride(TrackId("Zombie_pogo_stick"),
                                   Picture(Kova::IMAGE_REANIM_ZOMBIE_POGO_STICKDAMAGE2_ID));
            body->SetImageOverride(TrackId("Zombie_pogo_stick2"),
                                   Picture(Kova::IMAGE_REANIM_ZOMBIE_POGO_STICK2DAMAGE2_ID));
            break;
        case ZOMBIE_FLAG:
            // The flag is an animation of its own, kept under mSpecialHeadReanimID. It may already
            // be gone, hence the lookup and test.
            if (Reanimation* flag = ObjectReanimationTryToGet(mSpecialHeadReanimID))
                flag->SetImageOverride(TrackId("Zombie_flag"),
                                       Picture(Kova::IMAGE_REANIM_ZOMBIE_FLAG3_ID));
            break;
        case ZOMBIE_DANCING:
        case ZOMBIE_BACKUP_DANCER:
            // Must follow the hiding loop above, whose upper arm prefix for the dancing zombie
            // would hide the bone again.
            ReanimShowPrefix("Zombie_disco_outerarm_upper_bone", 0);
            break;
        default:
            break;
        }
    }

    // In the pool no arm flies off, but the track changes above and the sound below still happen.
    if (!mInPool && (flags & DAMAGE_NO_REMAINS) == 0) {
        ZelParticleSystem* piece = ThrowPiece(
            this, x, y,
            mZombiePhase == ZPHASE_MOWED ? PARTICLE_MOWERED_ZOMBIE_ARM : PARTICLE_ZOMBIE_ARM, true,
            mRenderOrder + 1);
        const Kova::ResourceId picture = ArmPicture(mZombieType);
        if (picture != Kova::RESOURCE_ID_MAX)
            SetPiecePicture(piece, Picture(picture));
    }
    PlayObjectFoley(FOLEY_LIMBS_POP);
}

// Hides the head tracks, then throws the head with whatever the type loses along with it. Does
// nothing when the zombie has no head left or cannot lose parts.
void Zombie::DropHead(unsigned flags)
{
    if (!CanLoseBodyParts() || !mHasHead)
        return;
    // Butter ends with the head. The counter is zeroed before the speed is worked out again, so
    // that the new speed does not count the butter.
    if (mButteredCounter > 0) {
        mButteredCounter = 0;
        UpdateAnimSpeed();
    }
    mHasHead = false;
    ReanimShowPrefix("anim_head", -1);
    ReanimShowPrefix("anim_hair", -1);
    ReanimShowPrefix("anim_tongue", -1);
    // From here on come the pieces, the items dropped with the head and the popping sound, all
    // skipped when no remains are wanted.
    if ((flags & DAMAGE_NO_REMAINS) != 0)
        return;
    // A plant head is a separate animation, so it is ended instead of thrown. Clearing the id
    // keeps later lookups from asking for it, and neither piece nor sound follows.
    if (IsPlantHead(mZombieType)) {
        if (Reanimation* head = ObjectReanimationTryToGet(mSpecialHeadReanimID))
            head->ReanimationDie();
        mSpecialHeadReanimID = 0;
        return;
    }

    ZombieDrawPosition pos;
    GetDrawPos(pos);
    float x = mPosX + pos.mImageOffsetX + float(pos.mHeadX) + 11;
    float y = mPosY + pos.mImageOffsetY + float(pos.mHeadY) + pos.mBodyY + 21;
    // The drawing offsets above are a fallback; with a body animation the head track gives the
    // start point.
    if (mBodyReanimID != 0)
        GetTrackPosition(TrackId("anim_head1"), x, y);
    const bool mowed = mZombiePhase == ZPHASE_MOWED;
    // The mower comes first: a zombie mowed down in the pool gets the mower effect, not the pool
    // one.
    ParticleEffect effect = mowed     ? PARTICLE_MOWERED_ZOMBIE_HEAD
                            : mInPool ? PARTICLE_ZOMBIE_HEAD_POOL
                                      : PARTICLE_ZOMBIE_HEAD;
    // The dancing zombie's head and glasses fly behind its body, the heads of other types in
    // front.
    const int order = mZombieType == ZOMBIE_DANCING ? mRenderOrder - 1 : mRenderOrder + 1;

    switch (mZombieType) {
    // The effects chosen in this switch replace the one above, even for a mowed or swimming
    // zombie. Pole vaulters and flag zombies keep it and drop what they carry.
    case ZOMBIE_NEWSPAPER:
        effect = PARTICLE_ZOMBIE_NEWSPAPER_HEAD;
        break;
    case ZOMBIE_POGO:
        PogoBreak(flags);
        effect = PARTICLE_ZOMBIE_POGO_HEAD;
        break;
    case ZOMBIE_BALLOON:
        // The hat sits on tracks that the head prefixes do not reach, so it is hidden separately.
        ReanimShowPrefix("anim_hat", -1);
        ReanimShowPrefix("hat", -1);
        effect = PARTICLE_ZOMBIE_BALLOON_HEAD;
        break;
    case ZOMBIE_POLE_VAULTING:
        DropPole();
        break;
    case ZOMBIE_FLAG:
        DropFlag();
        break;
    default:
        break;
    }

    ZelParticleSystem* head = ThrowPiece(this, x, y, effect, true, order);
    const HeadPicture picture = HeadPictureOf(mZombieType);
    if (picture.mImage != Kova::RESOURCE_ID_MAX) {
        SetPiecePicture(head, Picture(picture.mImage));
        // Has to come after ThrowPiece, which sets the plain zombie scale on the piece.
        if (head != nullptr && picture.mScale != 1.0f)
            head->OverrideScale(nullptr, mScaleZombie * picture.mScale);
    }

    // Glasses, moustache and jaw fly as pieces of their own.
    auto extra = [&](const char* prefix, Kova::Image* image) {
        // Hides the part on the body and throws it with the moustache effect, whatever the part
        // is. The picture makes the difference, and a null one leaves the moustache.
        ReanimShowPrefix(prefix, -1);
        SetPiecePicture(ThrowPiece(this, x, y, PARTICLE_ZOMBIE_MUSTACHE, true, order), image);
    };
    if (mZombieType == ZOMBIE_DANCING) {
        extra("Zombie_disco_glasses", Picture(Kova::IMAGE_REANIM_ZOMBIE_DISCO_GLASSES_ID));
    } else if (mZombieType == ZOMBIE_BACKUP_DANCER) {
        extra("Zombie_backup_stash", Picture(Kova::IMAGE_REANIM_ZOMBIE_BACKUP_STASH_ID));
        extra("anim_head2", Picture(Kova::IMAGE_REANIM_ZOMBIE_JAW_ID));
    }
    Reanimation* body = BodyReanim();
    // The track is checked first, because not every body has a moustache. The flying piece takes
    // the picture currently set on that track.
    if (mBoard != nullptr && mBoard->mMustacheMode && body != nullptr &&
        body->TrackExists(TrackId("Zombie_mustache")))
        extra("Zombie_mustache", body->GetImageOverride(TrackId("Zombie_mustache")));
    // The pinata burst comes on top of the head, untinted, and is left out for mowed zombies.
    if (mBoard != nullptr && mBoard->mPinataMode && !mowed)
        ThrowPiece(this, x, y, PARTICLE_PINATA, false, order);
    PlayObjectFoley(FOLEY_LIMBS_POP);
}

void Zombie::DropFlag()
{
    // DropHead calls this for flag zombies. mHasObject is cleared below, so a repeated call finds
    // nothing to drop.
    if (mZombieType != ZOMBIE_FLAG || !mHasObject)
        return;
    if (mApp != nullptr)
        mApp->RemoveReanimation(mSpecialHeadReanimID);
    // Swaps the flag-holding pose for a bare arm: the ordinary inner arm appears while the flag
    // hand and the screen door arm vanish.
    ReanimShowPrefix("anim_innerarm", 0);
    ReanimShowTrack(TrackId("Zombie_flaghand"), -1);
    ReanimShowTrack(TrackId("Zombie_innerarm_screendoor"), -1);
    mHasObject = false;
    float x = 0;
    float y = 0;
    GetTrackPosition(TrackId("Zombie_flaghand"), x, y);
    // Shifted from the hand towards the flag: a hand at (300, 200) throws it from (306, 155).
    ThrowPiece(this, x + 6, y - 45, PARTICLE_ZOMBIE_FLAG, true, mRenderOrder + 1);
}
