// Damage to a zombie: which attacks can reach it, its hit rectangle, and a hit passing through
// the balloon, the shield, the helmet and the body, with the wear pictures of each layer.
#include <algorithm>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/objects/ObjectEffects.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// Answers whether an attack reaches a zombie and works out what a hit does. EffectedByDamage only
// asks and TakeDamage does not call it, so a caller that cares about reach must ask first.
// TakeDamage sends the hit inward through balloon, shield, helmet and body; each step returns what
// it did not absorb, and 0 ends the hit. The steps compare a damage stage before and after the
// health changes, and swap pictures in the animation when a new stage begins. Body damage ends in
// lost limbs or in PlayDeathAnim and DropLoot.
constexpr int kHitFlash = 25;
constexpr int kShieldRecoil = 12;

// The pictures of a worn layer at wear stages 1 and 2.
struct WearPictures {
    // Name of the animation track whose picture is replaced; it must exist in the animation that
    // ShowWear is given.
    const char* mTrack;
    Kova::ResourceId mStage1;
    Kova::ResourceId mStage2;
};

// Stage 1 takes the first picture and any higher stage the second. A stage below 1 changes
// nothing, so this cannot bring back the undamaged picture.
void ShowWear(Reanimation* reanim, const WearPictures& wear, int stage)
{
    if (reanim == nullptr || stage < 1)
        return;
    reanim->SetImageOverride(TrackId(wear.mTrack),
                             Kova::GetImageById(stage == 1 ? wear.mStage1 : wear.mStage2));
}

// Accepts a null animation, which lets TakeBodyDamage pass on the result of BodyReanim without
// testing it at each call.
void ShowPicture(Reanimation* reanim, const char* track, Kova::ResourceId image)
{
    if (reanim != nullptr)
        reanim->SetImageOverride(TrackId(track), Kova::GetImageById(image));
}

// The tables are static, so the returned pointer stays valid. Null means the shield has no wear
// pictures, and the caller has to test for it.
const WearPictures* ShieldWear(ShieldType type)
{
    static const WearPictures kDoor = {"anim_screendoor", Kova::IMAGE_REANIM_ZOMBIE_SCREENDOOR2_ID,
                                       Kova::IMAGE_REANIM_ZOMBIE_SCREENDOOR3_ID};
    static const WearPictures kPaper = {"Zombie_paper_paper",
                                        Kova::IMAGE_REANIM_ZOMBIE_PAPER_PAPER2_ID,
                                        Kova::IMAGE_REANIM_ZOMBIE_PAPER_PAPER3_ID};
    static const WearPictures kLadder = {"Zombie_ladder_1",
                                         Kova::IMAGE_REANIM_ZOMBIE_LADDER_1_DAMAGE1_ID,
                                         Kova::IMAGE_REANIM_ZOMBIE_LADDER_1_DAMAGE2_ID};
    switch (type) {
    case SHIELDTYPE_DOOR:
        return &kDoor;
    case SHIELDTYPE_NEWSPAPER:
        return &kPaper;
    case SHIELDTYPE_LADDER:
        return &kLadder;
    default:
        return nullptr;
    }
}

// Works as ShieldWear does: a static table for each helmet that shows wear, null for the rest.
const WearPictures* HelmWear(HelmType type)
{
    static const WearPictures kCone = {"anim_cone", Kova::IMAGE_REANIM_ZOMBIE_CONE2_ID,
                                       Kova::IMAGE_REANIM_ZOMBIE_CONE3_ID};
    static const WearPictures kBucket = {"anim_bucket", Kova::IMAGE_REANIM_ZOMBIE_BUCKET2_ID,
                                         Kova::IMAGE_REANIM_ZOMBIE_BUCKET3_ID};
    static const WearPictures kFootball = {"zombie_football_helmet",
                                           Kova::IMAGE_REANIM_ZOMBIE_FOOTBALL_HELMET2_ID,
                                           Kova::IMAGE_REANIM_ZOMBIE_FOOTBALL_HELMET3_ID};
    static const WearPictures kDigger = {"Zombie_digger_hardhat",
                                         Kova::IMAGE_REANIM_ZOMBIE_DIGGER_HARDHAT2_ID,
                                         Kova::IMAGE_REANIM_ZOMBIE_DIGGER_HARDHAT3_ID};
    // The tracks of this entry and the next are looked up in the zombie's special head animation,
    // not in its body; TakeHelmDamage makes that choice.
    static const WearPictures kWallnut = {"anim_face", Kova::IMAGE_REANIM_WALLNUT_CRACKED1_ID,
                                          Kova::IMAGE_REANIM_WALLNUT_CRACKED2_ID};
    static const WearPictures kTallnut = {"anim_idle", Kova::IMAGE_REANIM_TALLNUT_CRACKED1_ID,
                                          Kova::IMAGE_REANIM_TALLNUT_CRACKED2_ID};
    switch (type) {
    case HELMTYPE_TRAFFIC_CONE:
        return &kCone;
    case HELMTYPE_BUCKET:
        return &kBucket;
    case HELMTYPE_FOOTBALL:
        return &kFootball;
    case HELMTYPE_DIGGER:
        return &kDigger;
    case HELMTYPE_WALLNUT:
        return &kWallnut;
    case HELMTYPE_TALLNUT:
        return &kTallnut;
    default:
        return nullptr;
    }
}

// Phases in which only attacks that reach jumping, digging, rising and falling zombies hit.
bool IsJumpingPhase(ZombiePhase phase)
{
    // A phase missing from this list is judged by the ordinary ground, flying, submerged and
    // underground tests in EffectedByDamage.
    switch (phase) {
    case ZPHASE_POLE_JUMP:
    case ZPHASE_RISE:
    case ZPHASE_BOBSLED_CRASH:
    case ZPHASE_DIGGER_DRILL:
    case ZPHASE_DIGGER_AXE_LOST:
    case ZPHASE_DIGGER_LANDING:
    case ZPHASE_BACKUP_RISE:
    case ZPHASE_DOLPHIN_INTO_POOL:
    case ZPHASE_DOLPHIN_JUMP:
    case ZPHASE_SNORKEL_INTO_POOL:
    case ZPHASE_IMP_THROWN:
    case ZPHASE_BALLOON_POP:
        return true;
    default:
        return false;
    }
}

} // namespace

// Worked out anew on each call from the current position and draw offsets, so the result is out of
// date once the zombie moves.
Kova::TRect<int> Zombie::GetZombieRect() { return PlaceOnScreen(mZombieRect); }

// Takes a rectangle relative to the zombie and returns it in the coordinates of mX and mY. The
// argument is a copy, so the stored rectangle stays unturned and unmoved.
Kova::TRect<int> Zombie::PlaceOnScreen(Kova::TRect<int> rect)
{
    // Mirrors inside the zombie's own width, which has to happen before the position is added.
    // With mWidth 120, a rectangle at 20 that is 40 wide moves to 120 - 20 - 40 = 60.
    if (IsWalkingBackwards())
        rect.mX = mWidth - rect.mX - rect.mWidth;
    ZombieDrawPosition pos;
    GetDrawPos(pos);
    rect.mX += mX;
    rect.mY += mY + int(pos.mBodyY);
    // A clip height of -100 or less leaves the rectangle whole. Otherwise the height shrinks from
    // the bottom while the top stays: 115 high with a clip of 30 leaves 85.
    if (pos.mClipHeight > -100)
        rect.mHeight -= int(pos.mClipHeight);
    return rect;
}

// Tests the zombie's state against the RANGE_ bits of an attack and changes nothing. The
// exclusions come first, so a matching bit further down cannot override them.
bool Zombie::EffectedByDamage(unsigned range)
{
    // RANGE_DYING lifts this one exclusion; a dying zombie still has to pass all the tests below.
    if (IsDeadOrDying() && (range & RANGE_DYING) == 0)
        return false;
    // With the bit set, zombies that are not mind-controlled are refused; without it, the
    // mind-controlled ones are. No single range reaches both sides.
    if ((range & RANGE_HYPNOTISED_ONLY) != 0 ? !mMindControlled : mMindControlled)
        return false;
    // Outside these two phases no range bit reaches a bungee zombie.
    if (mZombieType == ZOMBIE_BUNGEE && mZombiePhase != ZPHASE_BUNGEE_WAIT &&
        mZombiePhase != ZPHASE_BUNGEE_GRAB)
        return false;
    if (mZombieHeight == ZHEIGHT_BUNGEE_HELD)
        return false;
    if (mZombieType == ZOMBIE_BOSS) {
        // Only the lowered head can be hit.
        Reanimation* body = BodyReanim();
        // Without a body animation the time counts as 0, so an entering head is out of reach and a
        // leaving one within it. Entering, the head can be hit from 0.5 on; leaving, up to and
        // including 0.5.
        const float time = body != nullptr ? body->mAnimTime : 0.0f;
        const bool headDown = (mZombiePhase == ZPHASE_BOSS_HEAD_ENTER && time >= 0.5f) ||
                              mZombiePhase == ZPHASE_BOSS_HEAD_IDLE ||
                              mZombiePhase == ZPHASE_BOSS_HEAD_AFTER_SPIT ||
                              mZombiePhase == ZPHASE_BOSS_HEAD_SPIT ||
                              (mZombiePhase == ZPHASE_BOSS_HEAD_LEAVE && time <= 0.5f);
        if (!headDown)
            return false;
    }
    // A member of a bobsled team riding behind the first.
    if (IsBobsledTeamWithSled() && mRelatedZombieID != 0)
        return false;
    // This answer is final: a zombie in such a phase is not tested against the board's edge, and
    // RANGE_GROUND alone does not reach it.
    if (IsJumpingPhase(mZombiePhase))
        return (range & RANGE_JUMPING) != 0;
    // The left edge of the rectangle must lie beyond the board width; a zombie exactly on the
    // limit can be hit. Bobsled teams are exempt from this test.
    if (mZombieType != ZOMBIE_BOBSLED_TEAM && GetZombieRect().mX > Kova::WIDE_BOARD_WIDTH)
        return false;
    // A snorkel zombie that is eating does not count as submerged, so ground attacks can reach it
    // in the pool.
    const bool submerged = mZombieType == ZOMBIE_SNORKEL && mInPool && !mIsEating;
    const bool underground = mZombiePhase == ZPHASE_DIGGER_DIG;
    const bool flying = IsFlying();
    // The bits add up: a range with ground and flying reaches walkers and flyers, but not a
    // submerged or digging zombie.
    if ((range & RANGE_SUBMERGED) != 0 && submerged)
        return true;
    if ((range & RANGE_UNDERGROUND) != 0 && underground)
        return true;
    if ((range & RANGE_FLYING) != 0 && flying)
        return true;
    // Ground means none of the three special states, so each of those needs its own bit.
    return (range & RANGE_GROUND) != 0 && !flying && !submerged && !underground;
}

// Runs one hit through the layers from the outside in. With 20 damage on a shield of 5 and no
// helmet, the shield takes 5 and the body 15.
void Zombie::TakeDamage(int damage, unsigned flags, bool byExplosion)
{
    // A hit on a dying zombie would otherwise wear its layers and start the death steps again.
    if (mZombiePhase == ZPHASE_JACK_POP || IsDeadOrDying())
        return;
    // What is still unabsorbed; once it reaches 0, the layers further in are not touched.
    int left = damage;
    if (IsFlying())
        left = TakeFlyingDamage(damage, flags);
    // Each layer is offered the whole hit; a splash hit reaches past the shield undiminished.
    if (left > 0 && mShieldType != SHIELDTYPE_NONE && (flags & DAMAGE_SKIP_SHIELD) == 0) {
        left = TakeShieldDamage(damage, flags);
        // Even a shield that absorbs all of a splash hit does not stop it: 20 splash damage on a
        // shield of 100 takes 20 from the shield and goes on as 20.
        if ((flags & DAMAGE_SPLASH) != 0)
            left = damage;
    }
    // DAMAGE_SKIP_SHIELD has no effect here, so a hit that goes round the shield still meets the
    // helmet.
    if (left > 0 && mHelmType != HELMTYPE_NONE)
        left = TakeHelmDamage(damage, flags);
    if (left > 0)
        TakeBodyDamage(left, flags, byExplosion);
}

// Expects a worn shield. Wears it down, or drops it at 0, and returns the damage it did not
// absorb.
int Zombie::TakeShieldDamage(int damage, unsigned flags)
{
    if ((flags & DAMAGE_SILENT) == 0) {
        mShieldJustGotShotCounter = kHitFlash;
        // A shield hit does not start the body's own flash; it only lifts a negative counter to 0.
        if (mJustGotShotCounter < 0)
            mJustGotShotCounter = 0;
    }
    // Splash still makes the shield flash, but gives neither recoil nor sound. A newspaper recoils
    // without the hit sound.
    if ((flags & (DAMAGE_SILENT | DAMAGE_SPLASH)) == 0) {
        mShieldRecoilCounter = kShieldRecoil;
        if (mShieldType == SHIELDTYPE_DOOR || mShieldType == SHIELDTYPE_LADDER)
            PlayObjectFoley(FOLEY_SHIELD_HIT);
    }
    // Has to be read before the health drops, or the comparison below would find no change of
    // stage.
    const int stageBefore = GetShieldDamageIndex();
    // Capping at the health left keeps the shield from going below 0. With 8 left, a hit of 20
    // absorbs 8 and returns 12.
    const int absorbed = std::min(mShieldHealth, damage);
    mShieldHealth -= absorbed;
    if (mShieldHealth > 0) {
        const int stage = GetShieldDamageIndex();
        if (stage != stageBefore)
            if (const WearPictures* wear = ShieldWear(mShieldType))
                ShowWear(BodyReanim(), *wear, stage);
    } else {
        // A hit equal to the remaining health also ends here: the shield drops, yet 0 is returned
        // and the layers behind it stay untouched.
        DropShield(flags);
    }
    return damage - absorbed;
}

// The helmet's counterpart of TakeShieldDamage, with the same capped absorption. Its flash uses
// the counter the body uses, as it has none of its own.
int Zombie::TakeHelmDamage(int damage, unsigned flags)
{
    if ((flags & DAMAGE_SILENT) == 0)
        mJustGotShotCounter = kHitFlash;
    const int stageBefore = GetHelmDamageIndex();
    const int absorbed = std::min(mHelmHealth, damage);
    mHelmHealth -= absorbed;
    // A helmet does not keep the chill out, even when it absorbs the whole hit. TakeShieldDamage
    // has no such step, so a shield that absorbs everything does.
    if ((flags & DAMAGE_CHILL) != 0)
        ApplyChill(false);
    if (mHelmHealth > 0) {
        const int stage = GetHelmDamageIndex();
        if (stage != stageBefore) {
            // Null for a helmet without wear pictures, which then looks the same until it drops.
            if (const WearPictures* wear = HelmWear(mHelmType)) {
                // The nut heads wear on their own head animation.
                const bool nutHead = mHelmType == HELMTYPE_WALLNUT || mHelmType == HELMTYPE_TALLNUT;
                // The head animation may be gone by now; ShowWear accepts the null.
                ShowWear(nutHead ? ObjectReanimationTryToGet(mSpecialHeadReanimID) : BodyReanim(),
                         *wear, stage);
            }
        }
    } else {
        DropHelm(flags);
    }
    return damage - absorbed;
}

// The innermost layer. Takes the health off, then lets each type show its damage, and finishes at
// the bottom with the death that the types share.
void Zombie::TakeBodyDamage(int damage, unsigned flags, bool byExplosion)
{
    const bool silent = (flags & DAMAGE_SILENT) != 0;
    if (!silent)
        mJustGotShotCounter = kHitFlash;
    if ((flags & DAMAGE_CHILL) != 0)
        ApplyChill(false);
    const int stageBefore = GetBodyDamageIndex();
    const int healthBefore = mBodyHealth;
    // Not capped at 0 here, so the cases below may see a negative health; the block after the
    // switch sets it to 0.
    mBodyHealth -= damage;
    const int stage = GetBodyDamageIndex();
    // A stage counts as entered only by the hit that ends in it. One heavy hit from stage 0 to
    // stage 2 sets enters2 and not enters1.
    const bool enters1 = stage != stageBefore && stage == 1;
    const bool enters2 = stage != stageBefore && stage == 2;
    Reanimation* body = BodyReanim();

    switch (mZombieType) {
    case ZOMBIE_FROSTCART:
        if (!silent)
            PlayObjectFoley(FOLEY_SHIELD_HIT);
        // Spikes call FrostcartDeath however much health is left, and go straight to the worst
        // pictures.
        if ((flags & DAMAGE_SPIKES) != 0) {
            ShowPicture(body, "Zombie_frostcart_1",
                        Kova::IMAGE_REANIM_ZOMBIE_FROSTCART_1_DAMAGE2_ID);
            ShowPicture(body, "Zombie_frostcart_2",
                        Kova::IMAGE_REANIM_ZOMBIE_FROSTCART_2_DAMAGE2_ID);
            FrostcartDeath(flags);
            break;
        }
        if (mBodyHealth <= 0)
            FrostcartDeath(flags);
        if (enters1) {
            ShowPicture(body, "Zombie_frostcart_1",
                        Kova::IMAGE_REANIM_ZOMBIE_FROSTCART_1_DAMAGE1_ID);
            ShowPicture(body, "Zombie_frostcart_2",
                        Kova::IMAGE_REANIM_ZOMBIE_FROSTCART_2_DAMAGE1_ID);
        } else if (enters2) {
            ShowPicture(body, "Zombie_frostcart_1",
                        Kova::IMAGE_REANIM_ZOMBIE_FROSTCART_1_DAMAGE2_ID);
            ShowPicture(body, "Zombie_frostcart_2",
                        Kova::IMAGE_REANIM_ZOMBIE_FROSTCART_2_DAMAGE2_ID);
            AddAttachedParticle(27, 72, PARTICLE_FROSTCART_SMOKE);
        }
        break;
    case ZOMBIE_CATAPULT:
        // Spikes and lost health end a catapult the same way, so the siding is shown damaged even
        // if stage 1 was skipped.
        if ((flags & DAMAGE_SPIKES) != 0 || mBodyHealth <= 0) {
            ShowPicture(body, "Zombie_catapult_siding",
                        Kova::IMAGE_REANIM_ZOMBIE_CATAPULT_SIDING_DAMAGE_ID);
            CatapultDeath(flags);
        } else if (enters1) {
            ShowPicture(body, "Zombie_catapult_siding",
                        Kova::IMAGE_REANIM_ZOMBIE_CATAPULT_SIDING_DAMAGE_ID);
        } else if (enters2) {
            AddAttachedParticle(47, 77, PARTICLE_FROSTCART_SMOKE);
        }
        break;
    case ZOMBIE_GARGANTUAR:
    case ZOMBIE_REDEYED_GARGANTUAR:
        // Giants do not pass through UpdateDamageStates, so their damage shows in pictures and not
        // in lost limbs.
        if (enters1) {
            ShowPicture(body, "Zombie_gargantua_body1",
                        Kova::IMAGE_REANIM_ZOMBIE_GARGANTUAR_BODY1_2_ID);
            ShowPicture(body, "Zombie_gargantuar_outerarm_lower",
                        Kova::IMAGE_REANIM_ZOMBIE_GARGANTUAR_OUTERARM_LOWER2_ID);
        } else if (enters2) {
            ShowPicture(body, "Zombie_gargantua_body1",
                        Kova::IMAGE_REANIM_ZOMBIE_GARGANTUAR_BODY1_3_ID);
            ShowPicture(body, "Zombie_gargantuar_outerleg_foot",
                        Kova::IMAGE_REANIM_ZOMBIE_GARGANTUAR_FOOT2_ID);
            // Repeats the stage 1 picture, because a hit that jumps from stage 0 to 2 has not set
            // it.
            ShowPicture(body, "Zombie_gargantuar_outerarm_lower",
                        Kova::IMAGE_REANIM_ZOMBIE_GARGANTUAR_OUTERARM_LOWER2_ID);
            ShowPicture(body, "anim_head1",
                        mZombieType == ZOMBIE_REDEYED_GARGANTUAR
                            ? Kova::IMAGE_REANIM_ZOMBIE_GARGANTUAR_HEAD2_REDEYE_ID
                            : Kova::IMAGE_REANIM_ZOMBIE_GARGANTUAR_HEAD2_ID);
        }
        break;
    case ZOMBIE_BOSS: {
        if (!silent)
            PlayObjectFoley(FOLEY_SHIELD_HIT);
        if (enters1) {
            ShowPicture(body, "Boss_head", Kova::IMAGE_REANIM_ZOMBIE_BOSS_HEAD_DAMAGE1_ID);
            ShowPicture(body, "Boss_jaw", Kova::IMAGE_REANIM_ZOMBIE_BOSS_JAW_DAMAGE1_ID);
            ShowPicture(body, "Boss_outerarm_hand",
                        Kova::IMAGE_REANIM_ZOMBIE_BOSS_OUTERARM_HAND_DAMAGE1_ID);
            ShowPicture(body, "Boss_outerarm_thumb2",
                        Kova::IMAGE_REANIM_ZOMBIE_BOSS_OUTERARM_THUMB_DAMAGE1_ID);
            ShowPicture(body, "Boss_innerleg_foot", Kova::IMAGE_REANIM_ZOMBIE_BOSS_FOOT_DAMAGE1_ID);
        } else if (enters2) {
            ShowPicture(body, "Boss_head", Kova::IMAGE_REANIM_ZOMBIE_BOSS_HEAD_DAMAGE2_ID);
            ShowPicture(body, "Boss_jaw", Kova::IMAGE_REANIM_ZOMBIE_BOSS_JAW_DAMAGE2_ID);
            ShowPicture(body, "Boss_outerarm_hand",
                        Kova::IMAGE_REANIM_ZOMBIE_BOSS_OUTERARM_HAND_DAMAGE2_ID);
            ShowPicture(body, "Boss_outerarm_thumb2",
                        Kova::IMAGE_REANIM_ZOMBIE_BOSS_OUTERARM_THUMB_DAMAGE2_ID);
            ShowPicture(body, "Boss_outerleg_foot", Kova::IMAGE_REANIM_ZOMBIE_BOSS_FOOT_DAMAGE2_ID);
            ApplyBossSmokeParticles(true);
        }
        // The blast goes off on the hit that crosses a tenth of full health. With a maximum of
        // 1000, a fall from 105 to 95 sets it off and a later one from 95 to 80 does not.
        const int tenth = mBodyMaxHealth / 10;
        if (healthBefore >= tenth && mBodyHealth < tenth) {
            if (mApp != nullptr)
                mApp->AddZelParticle(770, 260, 400000, PARTICLE_BOSS_EXPLOSION);
            PlayObjectFoley(FOLEY_BOSS_EXPLOSION);
            ApplyBossSmokeParticles(true);
        }
        // The boss's phases start its death; damage alone never ends it.
        if (mBodyHealth < 1)
            mBodyHealth = 1;
        // The health is at least 1 here, so the shared death block below does not apply to the
        // boss.
        return;
    }
    default:
        UpdateDamageStates(flags);
        break;
    }

    // UpdateDamageStates may already have started the death; PlayDeathAnim returns at once for a
    // dying zombie, so calling it here does not restart the animation.
    if (mBodyHealth < 1) {
        mBodyHealth = 0;
        PlayDeathAnim(flags);
        DropLoot();
        // Deaths by explosion leave this board flag as it was.
        if (!byExplosion && mBoard != nullptr)
            mBoard->mNoMowerOrChomperKills = false;
    }
}

// Drops the arm below two thirds of full health and the head below one third. With a maximum of
// 270 that is at 179 and at 89, and one heavy hit can take both.
void Zombie::UpdateDamageStates(unsigned flags)
{
    if (!CanLoseBodyParts())
        return;
    // The test for health above 0 keeps the arm on when the hit kills; the head below has no such
    // test and comes off even then.
    if (mHasArm && mBodyHealth > 0 && mBodyHealth < 2 * mBodyMaxHealth / 3)
        DropArm(flags);
    if (mHasHead && mBodyHealth < mBodyMaxHealth / 3) {
        DropHead(flags);
        DropLoot();
        StopZombieSound();
        // Once the level's award has dropped, a zombie that loses its head starts dying at once,
        // whatever health is left.
        if (mBoard != nullptr && mBoard->HasLevelAwardDropped())
            PlayDeathAnim(flags);
        // A swimming snorkel zombie is removed together with its head, without playing a death
        // animation.
        if (mZombiePhase == ZPHASE_SNORKEL_SWIM)
            DieNoLoot();
    }
}

// Changes the pose from shield carrier to plain zombie and then forgets the shield. Without a body
// animation the pose step is skipped, but the shield is still cleared.
void Zombie::DetachShield()
{
    if (BodyReanim() != nullptr) {
        switch (mShieldType) {
        case SHIELDTYPE_DOOR:
            ShowDoorArms(false);
            break;
        case SHIELDTYPE_NEWSPAPER:
            ReanimShowPrefix("Zombie_paper_hands", 0);
            break;
        case SHIELDTYPE_LADDER:
            ReanimShowPrefix("Zombie_outerarm", 0);
            // The ladder's phase ends with the ladder, and the matching eating or walking
            // animation has to replace the carrying one.
            mZombiePhase = ZPHASE_NORMAL;
            if (mIsEating)
                PlayZombieReanim(TrackId("anim_eat"), REANIM_LOOP, 20, 0);
            else
                StartWalkAnim(0);
            break;
        default:
            break;
        }
    }
    // Cleared last, because the switch above still needs the type. From here on TakeDamage passes
    // over the shield layer.
    mShieldType = SHIELDTYPE_NONE;
    mShieldHealth = 0;
}
