// A zombie finding a plant or a zombie in front of it and eating it: which plants it can reach,
// the bite cadence and damage, the eating animation, the chewing effects and sounds, and the
// crushing of plants under vehicles and heavy blows.
#include <algorithm>

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Coin.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// Decides, step by step, whether a zombie bites and what the bite does. CheckIfPreyCaught filters
// out zombies that cannot eat now, applies the bite rhythm, then looks for another zombie, a plant
// and a brain in that order, and stops the eating state when nothing is found. Plant searches go
// through FindPlantTarget and CanTargetPlant, which the jump, smash and chewing code use too, so a
// change to targeting reaches them all. StartEating and StopEating share mIsEating, which keeps
// animations from restarting on each bite. Crushing takes a separate path through CheckSquish and
// SquishAllInSquare.
constexpr int kMinAttackOverlap = 20;

bool IsNut(SeedType seed)
{
    return seed == SEED_WALL_NUT || seed == SEED_TALL_NUT || seed == SEED_PUMPKIN;
}

// Instant plants act through their own update when a zombie reaches them; a bite leaves them be.
bool IsSparedByBite(const Plant* plant)
{
    const SeedType seed = plant->mSeedType;
    // Sleep cancels the exemption: an awake ice-shroom is left alone, a sleeping one loses health
    // like an ordinary plant.
    if (!plant->mIsAsleep &&
        (seed == SEED_JALAPENO || seed == SEED_CHERRY_BOMB || seed == SEED_DOOM_SHROOM ||
         seed == SEED_ICE_SHROOM || seed == SEED_HYPNO_SHROOM))
        return true;
    const int state = plant->mState;
    if (state == 3 || state == 4 || state == PLANT_STATE_FLOWERPOT_PLANTED ||
        state == PLANT_STATE_LILYPAD_PLANTED)
        return true;
    // A potato mine can be bitten while its state is PLANT_STATE_NONE; in a later state it is
    // spared.
    return seed == SEED_POTATO_MINE && state != PLANT_STATE_NONE;
}

} // namespace

// During a pole or dolphin jump the stored rectangle is replaced by one running from 40 left of
// the zombie's origin to 60 right of it. PlaceOnScreen then converts the local rectangle, so
// callers can compare the result directly with plant rectangles.
Kova::TRect<int> Zombie::GetZombieAttackRect()
{
    Kova::TRect<int> rect = mZombieAttackRect;
    if (mZombiePhase == ZPHASE_POLE_JUMP || mZombiePhase == ZPHASE_DOLPHIN_JUMP)
        rect = Kova::TRect<int>(-40, 0, 100, 115);
    return PlaceOnScreen(rect);
}

// Answers whether a jump is stopped, with side effects: finding a tall-nut also plays the bonk and
// spawns the particle. Call it at the moment of impact and not as a plain query, or the effects
// repeat.
Plant* Zombie::FindTallNutBlock()
{
    Plant* plant = FindPlantTarget(ZOMBIE_ATTACK_JUMP);
    if (plant == nullptr || plant->mSeedType != SEED_TALL_NUT)
        return nullptr;
    PlayObjectFoley(FOLEY_BONK);
    if (mApp != nullptr)
        mApp->AddZelParticle(float(plant->mX + 60), float(plant->mY - 20), mRenderOrder + 1,
                             PARTICLE_TALL_NUT_BLOCK);
    return plant;
}

// Returns the first match in the board's iteration order, not the nearest plant. A plant must
// share the row, overlap the attack rectangle by at least 20 and pass CanTargetPlant; an overlap
// of 19 is refused. The result is null when none qualifies.
Plant* Zombie::FindPlantTarget(ZombieAttackType type)
{
    const Kova::TRect<int> attack = GetZombieAttackRect();
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        if (plant->mRow == mRow &&
            GetRectOverlap(attack, plant->GetPlantRect()) >= kMinAttackOverlap &&
            CanTargetPlant(plant, type))
            return plant;
    }
    return nullptr;
}

// The tests run from general to specific and the order matters: crushing is settled before the
// ladder and layering rules, so those two never apply to a crush. The attack type changes the
// answer for the same plant, so pass the type of the attack that will really follow.
bool Zombie::CanTargetPlant(Plant* plant, ZombieAttackType type)
{
    // In wall-nut bowling, plants can be jumped but not eaten, crushed or laddered.
    if (mApp->IsWallnutBowlingLevel() && type != ZOMBIE_ATTACK_JUMP)
        return false;
    if (plant->NotOnGround() || plant->mSeedType == SEED_TANGLE_KELP)
        return false;
    const int col = plant->mPlantCol;
    const int row = plant->mRow;
    // A zombie outside the pool cannot reach a plant standing on a pool square, even if the
    // rectangles overlap.
    if (!mInPool && mBoard->IsPoolSquare(col, row))
        return false;
    // A tunnelling digger passes under everything except a potato mine still in PLANT_STATE_NONE.
    if (mZombieType == ZOMBIE_DIGGER && mZombiePhase == ZPHASE_DIGGER_DIG)
        return plant->mSeedType == SEED_POTATO_MINE && plant->mState == PLANT_STATE_NONE;
    if (plant->IsSpiky()) {
        if (Board::IsGargantuar(mZombieType) || mZombieType == ZOMBIE_FROSTCART ||
            mBoard->IsPoolSquare(col, row) || mBoard->GetFlowerPotAt(col, row) != nullptr)
            return true;
    }
    if (type == ZOMBIE_ATTACK_CRUSH) {
        switch (plant->mSeedType) {
        case SEED_CHERRY_BOMB:
        case SEED_JALAPENO:
        case SEED_BLOVER:
        case SEED_SQUASH:
            return false;
        // These two mushrooms can be crushed only in their sleep; awake they are refused like the
        // instant plants above.
        case SEED_DOOM_SHROOM:
        case SEED_ICE_SHROOM:
            return plant->mIsAsleep;
        default:
            return true;
        }
    }
    if (mZombieType == ZOMBIE_LADDER &&
        (mZombiePhase == ZPHASE_LADDER_CARRY || mZombiePhase == ZPHASE_LADDER_PLACE)) {
        // A ladder spot is a nut or pumpkin without a ladder. While the ladder is carried, such a
        // plant is refused for eating and accepted for the ladder attack, so the two searches
        // never claim the same plant. Once a ladder stands there, eating is allowed again by this
        // test and EatPlant turns it into a climb.
        const bool ladderSpot =
            (plant->mSeedType == SEED_WALL_NUT || plant->mSeedType == SEED_TALL_NUT ||
             plant->mSeedType == SEED_PUMPKIN) &&
            mBoard->GetLadderAt(col, row) == nullptr;
        if (type == ZOMBIE_ATTACK_EAT && ladderSpot)
            return false;
        if (type == ZOMBIE_ATTACK_LADDER)
            return ladderSpot;
    }
    if (type == ZOMBIE_ATTACK_EAT || type == ZOMBIE_ATTACK_JUMP) {
        const PlantPriority order =
            type == ZOMBIE_ATTACK_EAT ? TOPPLANT_EATING_ORDER : TOPPLANT_ONLY_NORMAL_POSITION;
        // Only the highest-ranking plant of a square may be hit, unless that one cannot itself be
        // targeted, in which case the plant beneath stays valid. The recursion ends after one
        // level, because the inner call asks for the same square and order and finds its own plant
        // on top.
        Plant* top = mBoard->GetTopPlantAt(col, row, order);
        if (top != nullptr && top != plant && CanTargetPlant(top, type))
            return false;
    }
    return true;
}

// Runs the eating decision for one step. The early returns cover types that do not bite, phases
// and heights in which the zombie is busy moving or changing, and zombies that are headless,
// flying or held by a tangle kelp. None of them calls StopEating, so a zombie entering such a
// state keeps mIsEating as it was.
void Zombie::CheckIfPreyCaught()
{
    if (mZombieType == ZOMBIE_BUNGEE || Board::IsGargantuar(mZombieType) ||
        mZombieType == ZOMBIE_FROSTCART || mZombieType == ZOMBIE_CATAPULT ||
        mZombieType == ZOMBIE_BOSS || IsBouncingPogo() || IsBobsledTeamWithSled())
        return;
    switch (mZombiePhase) {
    case ZPHASE_POLE_RUN:
    case ZPHASE_POLE_JUMP:
    case ZPHASE_RISE:
    case ZPHASE_PAPER_GASP:
    case ZPHASE_DIGGER_DRILL:
    case ZPHASE_DIGGER_AXE_LOST:
    case ZPHASE_DIGGER_LANDING:
    case ZPHASE_DIGGER_DIZZY:
    case ZPHASE_DANCER_POINT:
    case ZPHASE_DANCER_POINT_AGAIN:
    case ZPHASE_DANCER_SUMMONED:
    case ZPHASE_BACKUP_RISE:
    case ZPHASE_DOLPHIN_WALK:
    case ZPHASE_DOLPHIN_INTO_POOL:
    case ZPHASE_DOLPHIN_RIDE:
    case ZPHASE_DOLPHIN_JUMP:
    case ZPHASE_DOLPHIN_WALK_ALONE:
    case ZPHASE_SNORKEL_WALK:
    case ZPHASE_SNORKEL_INTO_POOL:
    case ZPHASE_IMP_THROWN:
    case ZPHASE_IMP_LANDING:
    case ZPHASE_LADDER_PLACE:
        return;
    default:
        break;
    }
    switch (mZombieHeight) {
    case ZHEIGHT_INTO_POOL:
    case ZHEIGHT_OUT_OF_POOL:
    case ZHEIGHT_CLIMBING:
    case ZHEIGHT_FALLING:
    case ZHEIGHT_BUNGEE_HELD:
        return;
    default:
        break;
    }
    if (IsTangleKelpTarget() || !mHasHead || IsFlying())
        return;

    // Chill doubles the interval between bites but not the damage, which EatPlant and EatZombie
    // take from the same GetAdaptiveFrames(4). A chilled zombie therefore eats at half speed.
    int cadence = mApp->GetAdaptiveFrames(4);
    if (mChilledCounter > 0)
        cadence *= 2;
    // With an adaptive rate the age can step over an exact multiple, so the test asks whether this
    // step crossed one. With a step of 3 and a cadence of 4, age 9 bites, since 6 / 4 is 1 and 9 /
    // 4 is 2. At the fixed rate the plain remainder is enough.
    const bool bite =
        mApp->UseAdaptiveFrameRate()
            ? (mZombieAge - mApp->GetAdaptiveFrames(1)) / cadence != mZombieAge / cadence
            : mZombieAge % cadence == 0;
    if (!bite)
        return;

    if (Zombie* target = FindZombieTarget()) {
        EatZombie(target);
        return;
    }
    // Hypnotised zombies skip plants here, though they still attack zombies through the search
    // above.
    if (!mMindControlled) {
        if (Plant* plant = FindPlantTarget(ZOMBIE_ATTACK_EAT)) {
            EatPlant(plant);
            return;
        }
    }
    if (mApp->IsIZombieLevel() && mBoard->mChallenge->IZombieEatBrain(this))
        return;
    // Reached on bite steps without prey, so a zombie whose meal vanished goes on chewing until
    // its next bite falls due.
    if (mIsEating)
        StopEating();
}

void Zombie::EatPlant(Plant* plant)
{
    // A moonwalking dancer does not bite. Its phase counter is cut to 1, which brings the end of
    // the phase forward.
    if (mZombiePhase == ZPHASE_DANCER_MOONWALK) {
        mPhaseCounter = 1;
        return;
    }
    if (mYuckyFace)
        return;
    const int col = plant->mPlantCol;
    // A ladder in the square turns the bite into a climb. Remembering the column in mUseLadderCol
    // stops the zombie from starting the same climb again, and a zombie not at normal height
    // merely stops eating. Diggers ignore ladders and bite on.
    if (mBoard->GetLadderAt(col, plant->mRow) != nullptr && mZombieType != ZOMBIE_DIGGER) {
        StopEating();
        if (mZombieHeight == ZHEIGHT_NORMAL && mUseLadderCol != col) {
            mZombieHeight = ZHEIGHT_CLIMBING;
            mUseLadderCol = col;
        }
        return;
    }
    // Chewing starts before the exemption test, so a zombie at a spared plant still shows the
    // eating animation while the plant loses no health.
    StartEating();
    if (IsSparedByBite(plant))
        return;
    if (plant->mSeedType == SEED_BLOVER) {
        plant->DoSpecial(nullptr);
        return;
    }
    const int damage = mApp->GetAdaptiveFrames(4);
    const bool iZombie = mApp->IsIZombieLevel();
    if (iZombie && plant->mSeedType == SEED_SUNFLOWER) {
        const int health = plant->mPlantHealth;
        // Sun drops each time health falls past a multiple of 40, and once more when the plant is
        // finished. With a damage of 4, a bite from 282 to 278 takes the quotient from 7 to 6 and
        // pays. From 3 to -1 both quotients are 0, so the second test covers that last coin.
        if ((health - damage) / 40 < health / 40 || health - damage < 1)
            mBoard->AddCoin(plant->mX, plant->mY, COIN_SUN, COIN_MOTION_FROM_PLANT);
    }
    plant->mPlantHealth -= damage;
    plant->mRecentlyEatenCountdown = 50;
    // The same damage is taken off a second time, so a bite of 4 costs the nut 8.
    if (iZombie && mJustGotShotCounter < -500 && IsNut(plant->mSeedType))
        plant->mPlantHealth -= damage;
    if (plant->mPlantHealth > 0)
        return;
    mApp->PlaySample(Kova::SOUND_GULP);
    mBoard->mPlantsEaten++;
    plant->Die();
    // The plant is still read after Die, here and in the advice test below, so this order relies
    // on Die leaving the object in place.
    mBoard->mChallenge->ZombieAtePlant(this, plant);
    const int level = mBoard->mLevel;
    if (level >= 2 && level <= 4 && mApp->IsFirstTimeAdventureMode() && col > 4 &&
        mBoard->mPlants.mLiveCount < 15 && plant->mSeedType == SEED_PEASHOOTER)
        mBoard->DisplayAdvice(L"[ADVICE_PEASHOOTER_DIED]", MESSAGE_STYLE_MODE_ADVICE,
                              ADVICE_PEASHOOTER_DIED);
}

void Zombie::EatZombie(Zombie* target)
{
    target->TakeDamage(mApp->GetAdaptiveFrames(4), DAMAGE_BITE, false);
    StartEating();
    if (target->mBodyHealth < 1)
        mApp->PlaySample(Kova::SOUND_GULP);
}

// Setting mIsEating first and returning when it is already set keeps the loop from restarting at
// each bite. A tunnelling digger gets the flag but keeps its digging animation. The ladder and
// angry newspaper phases use their own clips and leave before the door arms are touched.
void Zombie::StartEating()
{
    if (mIsEating)
        return;
    mIsEating = true;
    if (mZombiePhase == ZPHASE_DIGGER_DIG)
        return;
    if (mZombiePhase == ZPHASE_LADDER_CARRY) {
        PlayZombieReanim(TrackId("anim_laddereat"), REANIM_LOOP, 20, 0);
        return;
    }
    if (mZombiePhase == ZPHASE_PAPER_ANGRY) {
        PlayZombieReanim(TrackId("anim_eat_nopaper"), REANIM_LOOP, 20, 0);
        return;
    }
    if (mZombieType != ZOMBIE_SNORKEL)
        PlayZombieReanim(TrackId("anim_eat"), REANIM_LOOP, 20, 0);
    if (mShieldType == SHIELDTYPE_DOOR)
        ShowDoorArms(false);
    Reanimation* body = BodyReanim();
    if (mInPool && body != nullptr && body->TrackExists(TrackId("Zombie_whitewater")))
        ReanimShowTrack(TrackId("Zombie_whitewater"), 0);
}

// Undoes StartEating: the walk animation returns, door arms are shown again and the animation
// speed is recomputed last, after the new clip is set. Calling it while not eating does nothing.
void Zombie::StopEating()
{
    if (!mIsEating)
        return;
    mIsEating = false;
    if (mZombiePhase == ZPHASE_DIGGER_DIG)
        return;
    if (BodyReanim() != nullptr && mZombieType != ZOMBIE_SNORKEL)
        StartWalkAnim(20);
    if (mShieldType == SHIELDTYPE_DOOR)
        ShowDoorArms(true);
    UpdateAnimSpeed();
}

void Zombie::AnimateChewEffect()
{
    if (mZombiePhase == ZPHASE_SNORKEL_UP_TO_EAT)
        return;
    // A brain being chewed has no flash of its own to raise.
    if (mApp->IsIZombieLevel() && mBoard->mChallenge->IZombieGetBrainTarget(this) != nullptr)
        return;
    Plant* plant = FindPlantTarget(ZOMBIE_ATTACK_EAT);
    if (plant == nullptr)
        return;
    // Crumbs come from the two nuts only; a pumpkin gets the flash without the particle.
    if (plant->mSeedType == SEED_WALL_NUT || plant->mSeedType == SEED_TALL_NUT) {
        ZombieDrawPosition pos;
        GetDrawPos(pos);
        float x = mPosX + 37;
        float y = mPosY + 40 + pos.mBodyY;
        // The first matching case wins and offsets do not add up. An imp walking forwards ends at
        // 61 across and 80 down from its position, before the body offset.
        if (mZombieType == ZOMBIE_SNORKEL || mZombieType == ZOMBIE_DOLPHIN_RIDER) {
            x -= 7;
            y += 70;
        } else if (IsWalkingBackwards()) {
            x += 47;
        } else if (mZombieType == ZOMBIE_BALLOON) {
            y += 47;
        } else if (mZombieType == ZOMBIE_IMP) {
            x += 24;
            y += 40;
        }
        mApp->AddZelParticle(x, y, Board::MakeRenderOrder(305000, mRow, 0),
                             PARTICLE_WALLNUT_EAT_SMALL);
    }
    // Taking the larger value means a chew never shortens a longer flash already running.
    plant->mEatenFlashCountdown = std::max(plant->mEatenFlashCountdown, 25);
}

void Zombie::AnimateChewSound()
{
    if (mZombiePhase == ZPHASE_SNORKEL_UP_TO_EAT)
        return;
    Plant* plant = FindPlantTarget(ZOMBIE_ATTACK_EAT);
    // Hypnosis is triggered by the chewing sound, not by the bite, since EatPlant leaves an awake
    // hypno-shroom alone. The mushroom dies first, then the zombie changes sides, and the return
    // prevents a chomp on top.
    if (plant != nullptr && plant->mSeedType == SEED_HYPNO_SHROOM && !plant->mIsAsleep) {
        PlayObjectFoley(FOLEY_FLOOP);
        plant->Die();
        StartMindControlled();
        mApp->AddZelParticle(mPosX + 60, mPosY + 40, mRenderOrder + 1, PARTICLE_MIND_CONTROL);
        TrySpawnLevelAward();
        mVelX = 0.17f;
        mAnimTicksPerFrame = 18;
        UpdateAnimSpeed();
        return;
    }
    // Garlic takes effect once: mYuckyFace silences further garlic chews here and makes EatPlant
    // return before any damage while it is set.
    if (plant != nullptr && plant->mSeedType == SEED_GARLIC) {
        if (mYuckyFace)
            return;
        mYuckyFace = true;
        mYuckyFaceCounter = 0;
        UpdateAnimSpeed();
        PlayObjectFoley(FOLEY_CHOMP);
        return;
    }
    // The soft chomp also serves a hypnotised zombie with no plant in reach.
    if ((plant != nullptr && IsNut(plant->mSeedType)) || (plant == nullptr && mMindControlled))
        PlayObjectFoley(FOLEY_CHOMP_SOFT);
    else
        PlayObjectFoley(FOLEY_CHOMP);
}

// Crushes one square per call. The loop ends after the first hit because SquishAllInSquare walks
// the same plant list and clears the whole square itself. Spiky plants do not trigger a crush, and
// in I, Zombie levels a brain in reach is squashed as well.
void Zombie::CheckSquish(int attackType)
{
    const ZombieAttackType type = ZombieAttackType(attackType);
    const Kova::TRect<int> attack = GetZombieAttackRect();
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        if (plant->mRow != mRow || plant->IsSpiky() ||
            GetRectOverlap(attack, plant->GetPlantRect()) < kMinAttackOverlap ||
            !CanTargetPlant(plant, type))
            continue;
        SquishAllInSquare(plant->mPlantCol, plant->mRow, type);
        break;
    }
    if (mApp->IsIZombieLevel())
        if (GridItem* brain = mBoard->mChallenge->IZombieGetBrainTarget(this))
            mBoard->mChallenge->IZombieSquishBrain(brain);
}

void Zombie::SquishAllInSquare(int col, int row, ZombieAttackType type)
{
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        if (plant->mPlantCol != col || plant->mRow != row)
            continue;
        // A spikerock is never squished here. Other spiky plants survive a crush but not a call
        // with the eating type, which is what the gargantuar's smash passes.
        if (plant->mSeedType == SEED_SPIKEROCK || (type == ZOMBIE_ATTACK_CRUSH && plant->IsSpiky()))
            continue;
        plant->Squish();
        mBoard->mPlantsEaten++;
    }
}
