// Initialisation of a fresh pool plant into a plant kind in a cell: fields, body and head
// animations, sleep, launch counter and the per-type set-up.
#include "game/app/GameMode.h"
#include "game/objects/Plant.h"

#include <cstring>

#include "framework/util/MTRand.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/PlantCells.h"
#include "game/res/Resources.h"

namespace {
// Gives 0 without an app, so the mode tests below need no null check of their own.
int CurrentMode(TurvApp* app) { return app != nullptr ? int(app->mGameMode) : 0; }

// Tracks of the plant animations looked up at initialisation.
struct PlantTracks {
    // The names are passed through TrackId once, and the results are reused for later plants.
    const char* idle = TrackId("anim_idle");
    const char* ground = TrackId("_ground");
    const char* blow = TrackId("anim_blow");
    const char* headIdle = TrackId("anim_head_idle");
    const char* stem = TrackId("anim_stem");
    const char* splitpeaIdle = TrackId("anim_splitpea_idle");
    const char* headIdle1 = TrackId("anim_head_idle1");
    const char* headIdle2 = TrackId("anim_head_idle2");
    const char* headIdle3 = TrackId("anim_head_idle3");
    const char* head1 = TrackId("anim_head1");
    const char* head2 = TrackId("anim_head2");
    const char* head3 = TrackId("anim_head3");
    const char* explode = TrackId("anim_explode");
    const char* glow = TrackId("anim_glow");
    const char* armed = TrackId("anim_armed");
    const char* land = TrackId("anim_land");
    const char* bigSleep = TrackId("anim_bigsleep");
    const char* bigIdle = TrackId("anim_bigidle");
    const char* pumpkinBack = TrackId("pumpkin_back");
    const char* unarmedIdle = TrackId("anim_unarmed_idle");
};

// The static is built on the first call, so TrackId runs when the first plant needs a track and
// not during program start-up.
const PlantTracks& Tracks()
{
    static const PlantTracks tracks;
    return tracks;
}
constexpr int kBackgroundGreenhouse = 7;
} // namespace

// Sets up a plant in a fixed order: plain fields, body animation, sleep, launch counter, then the
// per-type changes, which overwrite the general values, and last the health maximum. mBoard and
// mApp are read but not set here, so the caller provides them beforehand. Without a board the
// position is left as it was, and sleep, the pot and the sunflower count are skipped.
void Plant::PlantInitialize(int col, int row, SeedType seed, SeedType imitaterType)
{
    // The row is the seed's own, not that of the imitated type, so an imitater starts with its own
    // animation and launch rate.
    const PlantDefinition& def = GetPlantDefinition(seed);
    mPlantCol = col;
    mRow = row;
    if (mBoard != nullptr) {
        mX = mBoard->GridToPixelX(col, row);
        mY = mBoard->GridToPixelY(col, row);
    }
    mAnimCounter = 0;
    mAnimPing = true;
    mFrame = 0;
    mShootingCounter = 0;
    mFrameLength = RandRangeInt(12, 18);
    mNumFrames = 5;
    mState = PLANT_STATE_NONE;
    mDead = false;
    mSquished = false;
    mSeedType = seed;
    mImitaterType = imitaterType;
    // General value; InitializeByType replaces it for the tougher kinds.
    mPlantHealth = 300;
    mDoSpecialCountdown = 0;
    mDisappearCountdown = 200;
    mTargetX = -1;
    mTargetY = -1;
    mStateCountdown = 0;
    mStartRow = mRow;
    // The IDs are cleared without removing what they referred to, so this must not run on a plant
    // that already owns animations or particles.
    mParticleID = 0;
    mBodyReanimID = 0;
    mHeadReanimID = 0;
    mHeadReanimID2 = 0;
    mHeadReanimID3 = 0;
    mBlinkReanimID = 0;
    mLightReanimID = 0;
    mSleepingReanimID = 0;
    mBlinkCountdown = 0;
    mRecentlyEatenCountdown = 0;
    mEatenFlashCountdown = 0;
    mJumblixFlashCountdown = 0;
    mWidth = kPlantSize;
    mHeight = kPlantSize;
    mShakeOffsetX = 0;
    mShakeOffsetY = 0;
    // Zero bytes make each slot MAGNET_ITEM_NONE, which the drawing code skips.
    std::memset(static_cast<void*>(mMagnetItems), 0, sizeof(mMagnetItems));
    mIsAsleep = false;
    mWakeUpCounter = 0;
    mBungeeState = PLANT_BUNGEE_NONE;
    mPottedPlantIndex = -1;

    mLaunchRate = def.mLaunchRate;
    mSubclass = def.mSubclass;
    // Takes no arguments and works from the plant's fields, so it stays after they are set and
    // before the animations, whose order is counted from it.
    mRenderOrder = CalcRenderOrder();

    Reanimation* body = nullptr;
    if (def.mReanimationType != -1) {
        float y = PlantDrawHeightOffset(mBoard, this, seed, col, row);
        // The body is one above the plant's render order and AddHead uses two above, which keeps
        // heads over the body.
        body = AddObjectReanimation(0, y, mRenderOrder + 1, def.mReanimationType, true);
    }
    if (body != nullptr) {
        const PlantTracks& tracks = Tracks();
        body->mLoopType = REANIM_LOOP;
        // A random rate keeps neighbouring plants of one kind from moving in step.
        body->mAnimRate = RandRangeFloat(10, 15);
        if (body->TrackExists(tracks.idle))
            body->SetFramesForLayer(tracks.idle);
        // In wall-nut bowling a body that has the ground track plays it in place of idle, and the
        // nuts get speeds of their own, the giant one slower.
        if (mApp != nullptr && mApp->IsWallnutBowlingLevel() && body->TrackExists(tracks.ground)) {
            body->SetFramesForLayer(tracks.ground);
            if (seed == SEED_WALL_NUT || seed == SEED_EXPLODE_O_NUT)
                body->mAnimRate = RandRangeFloat(12, 18);
            else if (seed == SEED_GIANT_WALLNUT)
                body->mAnimRate = RandRangeFloat(6, 10);
        }
        body->mIsAttachment = true;
        // The plant keeps an ID and not the pointer; later users look it up and get null if the
        // animation is gone.
        mBodyReanimID = ObjectReanimationGetID(body);
        body->mTriggerBudget = 1;
        mBlinkCountdown = 400 + Kova::Rand(400);
    }

    // This has to come before InitializeByType, where the sun-shroom's case reads mIsAsleep. A
    // plant without a board stays awake.
    if (IsNocturnal(seed) && mBoard != nullptr && !mBoard->StageIsNight()) {
        // In the Zen Garden a sea-shroom stays awake by day on backgrounds other than the
        // greenhouse one.
        if (seed == SEED_SEA_SHROOM && CurrentMode(mApp) == GAMEMODE_CHALLENGE_ZEN_GARDEN &&
            mBoard->mBackground != kBackgroundGreenhouse)
            SetSleeping(false);
        else
            SetSleeping(true);
    }

    // The first launch falls at a random point so that plants set down together do not act in
    // unison. A rate of 150 gives a start between 0 and 150. A sun maker with rate 2500 starts
    // between 300 and 1250, so its first sun comes sooner than a full interval but not at once.
    if (mLaunchRate < 1)
        mLaunchCounter = 0;
    else if (MakesSun())
        mLaunchCounter = RandRangeInt(300, mLaunchRate / 2);
    else
        mLaunchCounter = RandRangeInt(0, mLaunchRate);

    // The body may be null here, so the cases test it before using it.
    InitializeByType(body);

    // Doubling works on the health the type has just set: a wall-nut goes from 4000 to 8000, a
    // sunflower from 300 to 600. Done earlier, the wall-nut's value would be overwritten.
    if (CurrentMode(mApp) == GAMEMODE_CHALLENGE_BIG_TIME &&
        (seed == SEED_WALL_NUT || seed == SEED_SUNFLOWER || seed == SEED_MARIGOLD))
        mPlantHealth *= 2;
    // Taken last, so that the maximum includes the type's health and the doubling.
    mPlantMaxHealth = mPlantHealth;

    // A plant set in a pot stops the pot's animation. The pot itself is left out, since the search
    // could find it in its own cell.
    if (mBoard != nullptr && seed != SEED_FLOWER_POT) {
        if (Plant* pot = FindFlowerPotAt(mBoard, mPlantCol, mRow)) {
            if (Reanimation* potBody = ObjectReanimationTryToGet(pot->mBodyReanimID))
                potBody->mAnimRate = 0;
        }
    }
    if (mBoard != nullptr && seed == SEED_SUNFLOWER)
        mBoard->mSunflowersPlanted++;
    // Runs after the sunflower count is raised, so that the count already includes this plant.
    checkForPlantAchievements();
}

// Creates a second animation from the plant's own definition, playing just the head's frames, and
// ties it to a track of the body so that it follows the body's movement. With a null or unknown
// body track the head is left unattached. The caller stores the ID.
Reanimation* Plant::AddHead(Reanimation* body, float rate, const char* headTrack,
                            const char* bodyTrack)
{
    Reanimation* head = AddObjectReanimation(0, 0, mRenderOrder + 2,
                                             GetPlantDefinition(mSeedType).mReanimationType, true);
    if (head == nullptr)
        return nullptr;
    head->mLoopType = REANIM_LOOP;
    head->mAnimRate = rate;
    head->SetFramesForLayer(headTrack);
    if (bodyTrack != nullptr && body->TrackExists(bodyTrack))
        head->AttachToAnotherReanimation(body, bodyTrack);
    return head;
}

// Changes the general set-up for single kinds. Many cases depend on being in play: a plant in play
// starts its timers and opening animation, while one merely shown gets a settled look.
void Plant::InitializeByType(Reanimation* body)
{
    const PlantTracks& tracks = Tracks();
    bool inPlay = IsInPlay();
    switch (mSeedType) {
    case SEED_BLOVER:
        mDoSpecialCountdown = 50;
        if (body == nullptr)
            break;
        if (inPlay)
            body->PlayReanim(tracks.blow, REANIM_PLAY_ONCE_AND_HOLD, 0, 20);
        else
            body->PlayReanim(tracks.idle, REANIM_LOOP, 0, 10);
        break;
    case SEED_PEASHOOTER:
    case SEED_SNOW_PEA:
    case SEED_REPEATER:
    case SEED_LEFT_REPEATER:
    case SEED_GATLING_PEA:
        if (body == nullptr)
            break;
        // Replaces the general rate and is passed on to the head, so that head and body keep the
        // same pace.
        body->mAnimRate = RandRangeFloat(15, 20);
        {
            // Prefers the stem track and falls back to idle; with neither, AddHead gets null.
            const char* on = body->TrackExists(tracks.stem)   ? tracks.stem
                             : body->TrackExists(tracks.idle) ? tracks.idle
                                                              : nullptr;
            mHeadReanimID =
                ObjectReanimationGetID(AddHead(body, body->mAnimRate, tracks.headIdle, on));
        }
        break;
    // Both heads hang on the idle track and differ in the frames they play.
    case SEED_SPLIT_PEA:
        if (body == nullptr)
            break;
        body->mAnimRate = RandRangeFloat(15, 20);
        mHeadReanimID =
            ObjectReanimationGetID(AddHead(body, body->mAnimRate, tracks.headIdle, tracks.idle));
        mHeadReanimID2 = ObjectReanimationGetID(
            AddHead(body, body->mAnimRate, tracks.splitpeaIdle, tracks.idle));
        break;
    // Three heads, each tied to its own track of the body, fill all three head IDs.
    case SEED_THREEPEATER:
        if (body == nullptr)
            break;
        body->mAnimRate = RandRangeFloat(15, 20);
        mHeadReanimID =
            ObjectReanimationGetID(AddHead(body, body->mAnimRate, tracks.headIdle1, tracks.head1));
        mHeadReanimID2 =
            ObjectReanimationGetID(AddHead(body, body->mAnimRate, tracks.headIdle2, tracks.head2));
        mHeadReanimID3 =
            ObjectReanimationGetID(AddHead(body, body->mAnimRate, tracks.headIdle3, tracks.head3));
        break;
    case SEED_WALL_NUT:
    case SEED_GIANT_WALLNUT:
    case SEED_EXPLODE_O_NUT:
    case SEED_TALL_NUT:
        // The other three nuts get 4000, the tall-nut twice that.
        mPlantHealth = mSeedType == SEED_TALL_NUT ? 8000 : 4000;
        // Replaces the general blink delay set with the body, so nuts wait longer before the first
        // blink.
        mBlinkCountdown = 1000 + Kova::Rand(1000);
        // The explosive nut uses the same animation type as the wall-nut in the table, so the red
        // tint is what tells them apart.
        if (mSeedType == SEED_EXPLODE_O_NUT && body != nullptr)
            body->mColorOverride = Kova::Color(255, 64, 64);
        break;
    case SEED_GARLIC:
        mPlantHealth = 400;
        if (body != nullptr)
            body->SetTruncateDisappearingFrames(nullptr, false);
        break;
    case SEED_GOLD_MAGNET:
    case SEED_MAGNET_SHROOM:
    case SEED_TANGLE_KELP:
        if (body != nullptr)
            body->SetTruncateDisappearingFrames(nullptr, false);
        break;
    case SEED_CHERRY_BOMB:
    case SEED_JALAPENO:
        // A cherry bomb or jalapeno that is merely shown keeps its idle animation and gets no
        // countdown.
        if (!inPlay)
            break;
        mDoSpecialCountdown = 100;
        if (body != nullptr)
            body->PlayReanim(tracks.explode, REANIM_PLAY_ONCE_AND_HOLD, 0, 0);
        PlayObjectFoley(FOLEY_REVERSE_EXPLOSION);
        break;
    case SEED_IMITATER:
        if (body != nullptr)
            body->mAnimRate = RandRangeFloat(25, 30);
        mStateCountdown = 200;
        break;
    case SEED_POTATO_MINE:
        if (body != nullptr)
            body->mAnimRate = 12;
        if (inPlay) {
            // Render group -1 takes the glow out of group 0, which Draw paints, so it stays hidden
            // while the mine is unarmed.
            if (body != nullptr)
                body->AssignRenderGroupToTrack(tracks.glow, -1);
            mStateCountdown = 1500;
        } else {
            if (body != nullptr)
                body->SetFramesForLayer(tracks.armed);
            // Outside play the mine is shown armed straight away, with no waiting time.
            mState = PLANT_STATE_POTATO_ARMED;
        }
        break;
    case SEED_GRAVE_BUSTER:
        if (!inPlay)
            break;
        mY += 8;
        if (body != nullptr)
            body->PlayReanim(tracks.land, REANIM_PLAY_ONCE_AND_HOLD, 0, 0);
        mState = PLANT_STATE_GRAVEBUSTER_LANDING;
        PlayObjectFoley(FOLEY_GRAVEBUSTER_CHOMP);
        break;
    case SEED_SUN_SHROOM:
        if (body != nullptr)
            body->mFrameBasePose = 6;
        if (inPlay) {
            // A small random shift keeps rows of mushrooms from looking too regular. From here on
            // the position no longer matches the cell's exact pixel position.
            mX += Kova::Rand(10) - 5;
            mY += Kova::Rand(10) - 5;
        } else if (body != nullptr) {
            // A sun-shroom merely shown uses the big frames, asleep or awake, although its state
            // below is still small.
            body->SetFramesForLayer(mIsAsleep ? tracks.bigSleep : tracks.bigIdle);
        }
        // DrawShadow reads this state and draws the shadow at half size.
        mState = PLANT_STATE_SUNSHROOM_SMALL;
        mStateCountdown = 12000;
        break;
    case SEED_PUFF_SHROOM:
    case SEED_SEA_SHROOM:
        if (inPlay) {
            mX += Kova::Rand(10) - 5;
            // The vertical shift is narrower than the sun-shroom's.
            mY += Kova::Rand(6) - 3;
        }
        break;
    case SEED_PUMPKIN:
        mPlantHealth = 4000;
        mWidth = 120;
        if (body != nullptr)
            body->AssignRenderGroupToTrack(tracks.pumpkinBack, 1);
        break;
    case SEED_CHOMPER:
    case SEED_SCAREDY_SHROOM:
        mState = PLANT_STATE_READY;
        break;
    case SEED_PLANTERN:
        mStateCountdown = 50;
        // The light is attached in and out of play; the sound below is limited to play.
        AddAttachedParticle(mX + 40, mY + 40, 500001, PARTICLE_LANTERN_SHINE);
        if (inPlay && mApp != nullptr)
            mApp->PlaySample(Kova::SOUND_PLANTERN);
        break;
    case SEED_MARIGOLD:
        if (body != nullptr)
            body->mAnimRate = RandRangeFloat(15, 20);
        break;
    case SEED_CACTUS:
        mState = PLANT_STATE_CACTUS_LOW;
        break;
    case SEED_COFFEE_BEAN:
        mDoSpecialCountdown = 100;
        break;
    case SEED_COB_CANNON:
        if (!inPlay)
            break;
        // In play the cannon starts unarmed with a countdown of 500; shown elsewhere, it keeps the
        // idle frames set earlier.
        mState = PLANT_STATE_COBCANNON_ARMING;
        mStateCountdown = 500;
        if (body != nullptr)
            body->SetFramesForLayer(tracks.unarmedIdle);
        break;
    case SEED_KERNEL_PULT:
        if (body != nullptr)
            body->AssignRenderGroupToPrefix("Cornpult_butter", -1);
        break;
    case SEED_SPIKEROCK:
        mPlantHealth = 450;
        break;
    case SEED_FLOWER_POT:
        if (inPlay) {
            // The planted state and its countdown of 100 are for play only; elsewhere the pot
            // keeps PLANT_STATE_NONE, and the lily pad below works alike.
            mState = PLANT_STATE_FLOWERPOT_PLANTED;
            mStateCountdown = 100;
        }
        break;
    case SEED_LILY_PAD:
        if (inPlay) {
            mState = PLANT_STATE_LILYPAD_PLANTED;
            mStateCountdown = 100;
        }
        break;
    default:
        break;
    }
}
