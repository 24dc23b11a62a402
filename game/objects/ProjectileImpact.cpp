// What a projectile does when it strikes a zombie or the ground: damage and its flags, the splash
// of melons and fireballs, the impact sound and splat, its death; and the torchwood's changes.
#include <algorithm>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Projectile.h"
#include "game/res/Resources.h"
#include "game/zombies/DamageFlags.h"
#include "game/zombies/Zombie.h"

namespace {

// The splat particle of a type and where it lands.
struct Splat {
    // PARTICLE_NONE tells DoImpact that there is no splat to place.
    ParticleEffect mEffect = PARTICLE_NONE;
    float mX = 0;
    float mY = 0;
};

// The result is signed: a zombie in row 3 and a shot in row 2 give 1. The boss counts as being in
// whichever row is asked about.
int RowDistance(const Zombie* zombie, int row)
{
    return zombie->mZombieType == ZOMBIE_BOSS ? 0 : zombie->mRow - row;
}
} // namespace

// A fire-resistant zombie turns the fireball into a plain single hit. Damage, flags, sound and the
// fire effect all ask here, so they agree. With a null zombie the fireball still splashes.
bool Projectile::IsSplashDamage(Zombie* zombie)
{
    if (mProjectileType == PROJECTILE_FIREBALL && zombie != nullptr && zombie->IsFireResistant())
        return false;
    return mProjectileType == PROJECTILE_MELON || mProjectileType == PROJECTILE_WINTERMELON ||
           mProjectileType == PROJECTILE_FIREBALL;
}

// Splash and shield-skipping exclude each other, with splash taking precedence, while chill is
// added to either. A winter melon gives splash plus chill; a lobbed cabbage, or a star moving
// left, gives only the shield skip.
unsigned Projectile::GetDamageFlags(Zombie* zombie)
{
    unsigned flags = 0;
    if (IsSplashDamage(zombie))
        flags = DAMAGE_SPLASH;
    else if (mMotionType == MOTION_LOBBED || mMotionType == MOTION_BACKWARDS ||
             (mMotionType == MOTION_STAR && mVelX < 0))
        flags = DAMAGE_SKIP_SHIELD;
    if (mProjectileType == PROJECTILE_SNOWPEA || mProjectileType == PROJECTILE_WINTERMELON)
        flags |= DAMAGE_CHILL;
    return flags;
}

// A fireball reaches its own row only, over a width of 100, and passes over fire-resistant
// zombies. The melons also reach the neighbouring rows, so one in row 2 can hit rows 1 to 3.
bool Projectile::IsZombieHitBySplash(Zombie* zombie)
{
    Kova::TRect<int> rect = GetProjectileRect();
    const bool fireball = mProjectileType == PROJECTILE_FIREBALL;
    if (fireball) {
        rect.mWidth = 100;
        if (zombie->IsFireResistant())
            return false;
    }
    const int distance = RowDistance(zombie, mRow);
    if (fireball ? distance != 0 : (distance < -1 || distance > 1))
        return false;
    return zombie->EffectedByDamage(mDamageRangeFlags) &&
           GetRectOverlap(rect, zombie->GetZombieRect()) >= 0;
}

// Zombies are counted first, since the share each one takes depends on how many there are. The
// struck zombie is left out of the count and takes full damage; with a null target everyone hit
// takes the splash amount.
void Projectile::DoSplashDamage(Zombie* target)
{
    const int damage = GetProjectileDef().mDamage;
    int others = 0;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie))
        if (zombie != target && IsZombieHitBySplash(zombie))
            others++;
    int splash = damage / 3;
    const int cap = mProjectileType == PROJECTILE_FIREBALL ? damage : 7 * damage;
    // A crowd shares the capped total.
    if (others * splash > cap)
        splash = std::max(1, (cap * damage) / (3 * others * splash));
    // The iteration starts over from null for the second pass.
    zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if (!IsZombieHitBySplash(zombie))
            continue;
        zombie->TakeDamage(zombie == target ? damage : splash, GetDamageFlags(zombie), false);
    }
}

// Kernels and splashing fireballs return early and so skip the helmet sounds. For the rest, a
// bucket replaces the splat with its own sound, while a cone, football or digger helmet adds a
// sound to it.
void Projectile::PlayImpactSound(Zombie* zombie)
{
    bool splat = true;
    switch (mProjectileType) {
    case PROJECTILE_KERNEL:
        PlayObjectFoley(FOLEY_KERNELPULT);
        return;
    case PROJECTILE_BUTTER:
        PlayObjectFoley(FOLEY_BUTTER);
        splat = false;
        break;
    case PROJECTILE_FIREBALL:
        if (IsSplashDamage(zombie)) {
            PlayObjectFoley(FOLEY_IGNITE);
            return;
        }
        // A fireball on a fire-resistant zombie gets here and sounds like an ordinary splat.
        break;
    case PROJECTILE_MELON:
    case PROJECTILE_WINTERMELON:
        PlayObjectFoley(FOLEY_MELON_IMPACT);
        splat = false;
        break;
    default:
        break;
    }
    if (zombie != nullptr) {
        if (zombie->mHelmType == HELMTYPE_BUCKET) {
            PlayObjectFoley(FOLEY_SHIELD_HIT);
            splat = false;
        } else if (zombie->mHelmType == HELMTYPE_TRAFFIC_CONE ||
                   zombie->mHelmType == HELMTYPE_FOOTBALL || zombie->mHelmType == HELMTYPE_DIGGER) {
            PlayObjectFoley(FOLEY_PLASTIC_HIT);
        }
    }
    if (splat)
        PlayObjectFoley(FOLEY_SPLAT);
}

// The sound comes first because it reads the helmet type as it was before the damage. Die comes
// last, after the effects have used the projectile's position and type.
void Projectile::DoImpact(Zombie* zombie)
{
    PlayImpactSound(zombie);
    if (IsSplashDamage(zombie)) {
        // Only the zombie struck directly is thawed, not those caught by the splash.
        if (mProjectileType == PROJECTILE_FIREBALL && zombie != nullptr)
            zombie->RemoveColdEffects();
        DoSplashDamage(zombie);
    } else if (zombie != nullptr) {
        zombie->TakeDamage(GetProjectileDef().mDamage, GetDamageFlags(zombie), false);
    }

    // Without an effect system the visuals are skipped, but damage, sounds and the cob's board
    // shake still happen.
    const bool effects = mApp->mEffectSystem != nullptr;
    // Subtracting the velocity gives the position one step back: mPosX 300 with mVelX 3 gives 297.
    // The Y value includes the height, so it is the point where the shot was seen.
    const float prevX = mPosX - mVelX;
    const float prevY = mPosY + mPosZ - mVelY - mVelZ;
    Splat splat;
    switch (mProjectileType) {
    case PROJECTILE_MELON:
    case PROJECTILE_WINTERMELON:
        if (effects)
            mApp->AddZelParticle(prevX + 30, prevY + 30, mRenderOrder + 1,
                                 mProjectileType == PROJECTILE_MELON
                                     ? PARTICLE_MELON_IMPACT
                                     : PARTICLE_WINTER_MELON_IMPACT);
        break;
    case PROJECTILE_COB: {
        // The cob's effects are ordered by its target row instead of the row stored in mRow.
        const int order = Board::MakeRenderOrder(200000, mCobTargetRow, 2);
        if (effects) {
            mApp->AddZelParticle(mPosX + 80, mPosY + 40, order, PARTICLE_BLAST_MARK);
            mApp->AddZelParticle(mPosX + 80, mPosY + 40, order, PARTICLE_POPCORN_SPLASH);
        }
        mApp->PlaySample(Kova::SOUND_DOOMSHROOM);
        mBoard->ShakeBoard(3, -4);
        mApp->Vibrate();
        break;
    }
    case PROJECTILE_FIREBALL:
        if (effects && IsSplashDamage(zombie)) {
            if (Reanimation* fire = mApp->AddReanimation(mPosX + 38, mPosY - 20, mRenderOrder + 1,
                                                         REANIM_FIRE, true)) {
                fire->mAnimTime = 0.25f;
                fire->mAnimRate = 24;
                fire->OverrideScale(0.7f, 0.4f);
            }
        }
        break;
    case PROJECTILE_PEA:
    case PROJECTILE_ZOMBIE_PEA_MIND_CONTROL:
        splat = {PARTICLE_PEA_SPLAT, mPosX + 12 - 15, mPosY + 12};
        break;
    case PROJECTILE_SNOWPEA:
        splat = {PARTICLE_SNOW_PEA_SPLAT, mPosX + 12 - 15, mPosY + 12};
        break;
    case PROJECTILE_CABBAGE:
        splat = {PARTICLE_CABBAGE_SPLAT, prevX - 38, prevY + 23};
        break;
    case PROJECTILE_PUFF:
        splat = {PARTICLE_PUFF_SPLAT, mPosX + 12 - 20, mPosY + 12};
        break;
    case PROJECTILE_STAR:
        splat = {PARTICLE_STAR_SPLAT, mPosX + 12, mPosY + 12};
        break;
    case PROJECTILE_BUTTER:
        splat = {PARTICLE_BUTTER_SPLAT, prevX - 20, prevY + 63};
        break;
    default:
        break;
    }

    if (splat.mEffect != PARTICLE_NONE && effects) {
        if (zombie == nullptr) {
            mApp->AddZelParticle(splat.mX, splat.mY, mRenderOrder + 1, splat.mEffect);
        } else {
            // From here the splat is relative to the zombie, as it is attached to it. A pea at
            // mPosX 345 has its splat at 342; with the zombie at 300, dx is 94, and the shot being
            // past 340 takes off 60, leaving 34.
            float dx = splat.mX + 52 - float(zombie->mX);
            float dy = splat.mY - float(zombie->mY);
            if (zombie->mZombiePhase == ZPHASE_SNORKEL_SWIM ||
                zombie->mZombiePhase == ZPHASE_DOLPHIN_WADE)
                dy += 60;
            if (mMotionType == MOTION_BACKWARDS)
                dx -= 80;
            else if (mPosX > float(zombie->mX + 40) && mMotionType != MOTION_LOBBED)
                dx -= 60;
            // Clamping comes after the shift for swimmers. A raw dy of 12 becomes 20, but for a
            // swimming zombie it is 72 and stays.
            dy = std::clamp(dy, 20.0f, 100.0f);
            zombie->AddAttachedParticle(int(dx), int(dy), splat.mEffect);
        }
    }
    Die();
}

// mHitTorchwoodGridX holds the column of the last conversion, so the same torchwood does not
// convert the shot again while it passes. ConvertToFireball shares the field: a snow pea turned
// into a pea at column 3 can become a fireball at column 5, but not at 3.
void Projectile::ConvertToPea(int torchwoodColumn)
{
    if (mHitTorchwoodGridX == torchwoodColumn)
        return;
    AttachmentDie(mAttachmentID);
    mProjectileType = PROJECTILE_PEA;
    mHitTorchwoodGridX = torchwoodColumn;
    PlayObjectFoley(FOLEY_THROW_VARIED);
}

void Projectile::ConvertToFireball(int torchwoodColumn)
{
    if (mHitTorchwoodGridX == torchwoodColumn)
        return;
    // Type, column and sound are set before the checks below, so the shot deals fireball damage
    // even when no fire animation can be made.
    mProjectileType = PROJECTILE_FIREBALL;
    mHitTorchwoodGridX = torchwoodColumn;
    PlayObjectFoley(FOLEY_FIREPEA);
    if (mApp->mEffectSystem == nullptr)
        return;
    Reanimation* fire = mApp->AddReanimation(0, 0, 0, REANIM_FIREPEA, true);
    if (fire == nullptr)
        return;
    float offsetX = -25;
    // A shot flying backwards gets a mirrored flame, and the offset changes from -25 to 55 to suit
    // the flipped picture.
    if (mMotionType == MOTION_BACKWARDS) {
        fire->OverrideScale(-1, 1);
        offsetX = 55;
    }
    fire->SetPosition(Kova::Scale(mPosX + offsetX), Kova::Scale(mPosY - 25));
    fire->mLoopType = REANIM_LOOP;
    fire->mAnimRate = RandRangeFloat(50, 80);
    AttachReanim(mAttachmentID, fire, offsetX, -25);
}

// This only marks the projectile as dead and releases its attachments; the object itself is not
// deleted here.
void Projectile::Die()
{
    mDead = true;
    if (mProjectileType == PROJECTILE_PUFF || mProjectileType == PROJECTILE_SNOWPEA) {
        // The trail fades out where it is.
        AttachmentCrossFade(mAttachmentID, "FadeOut");
        // Detaching must follow the cross-fade, which still needs the ID.
        AttachmentDetach(mAttachmentID);
    } else {
        AttachmentDie(mAttachmentID);
    }
}
