// What keeps a plant's animations alive: the per-step shake, flashes, damaged looks and blinks,
// the post-update advance with colours, placement and scale of the body, and the operations
// that start body tracks.
#include "framework/graphics/Color.h"
#include "framework/util/MTRand.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelColor.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantCells.h"
#include "game/res/Resources.h"

#include <string>

namespace {

// Keeps a plant's body animation in step with its state. Animate runs the shake, the flash
// countdowns, the damaged pictures and the blink cycle; UpdateReanim colours, advances and places
// the body. A blink is a second animation whose id is kept in mBlinkReanimID while the body's open
// eyes are hidden, and EndBlink undoes both. Methods that need the body resolve mBodyReanimID
// afresh and do nothing when it is gone. Countdowns drop by the adaptive frame count, or by 1
// without an application.
int AdaptiveFrames(TurvApp* app) { return app != nullptr ? app->GetAdaptiveFrames(1) : 1; }

bool IsIZombie(TurvApp* app) { return app != nullptr && app->IsIZombieLevel(); }

// These four share the blink tracks chosen in AttachBlinkAnim and the longer wait set in DoBlink.
bool IsNut(SeedType seed)
{
    return seed == SEED_WALL_NUT || seed == SEED_TALL_NUT || seed == SEED_EXPLODE_O_NUT ||
           seed == SEED_GIANT_WALLNUT;
}

bool IsSunGlowPlant(SeedType seed)
{
    return seed == SEED_SUNFLOWER || seed == SEED_TWIN_SUNFLOWER || seed == SEED_SUN_SHROOM;
}

// The body track's look for the plant's health: whole (no override), worn below two thirds,
// low below one third. True when the override changed to a worn or low picture.
bool ApplyDamagedLook(Reanimation* body, const char* track, int health, int maxHealth,
                      Kova::Image* worn, Kova::Image* low)
{
    // Thirds use integer division. With a maximum of 4000 the limits are 1333 and 2666: health
    // 2666 is whole, 2665 to 1333 worn, and 1332 or less low.
    Kova::Image* wanted = nullptr;
    if (health < maxHealth / 3)
        wanted = low;
    else if (health < 2 * maxHealth / 3)
        wanted = worn;
    // A damaged picture that is null also ends here and leaves the track without an override.
    if (wanted == nullptr) {
        body->SetImageOverride(track, nullptr);
        return false;
    }
    // Reporting no change for a picture already shown keeps the caller's one-time effects from
    // repeating each step.
    if (body->GetImageOverride(track) == wanted)
        return false;
    body->SetImageOverride(track, wanted);
    return true;
}

// The reanimation following a body track, or null.
Reanimation* AttachedTo(Reanimation* body, const char* track)
{
    ReanimatorTrackInstance* instance = body->GetTrackInstanceByName(track);
    return instance != nullptr ? FindReanimAttachment(instance->mAttachmentID) : nullptr;
}

// A track name with a number appended ("anim_blink" 2 is "anim_blink2").
const char* NumberedTrack(const char* name, int number)
{
    // The joined string is a temporary, so only the interned id from TrackId may be kept.
    return TrackId((std::string(name) + std::to_string(number)).c_str());
}
} // namespace

void Plant::Animate()
{
    // Subtracting half the range centres the shake on zero. UpdateReanim adds these offsets to the
    // body's place.
    if (mSeedType == SEED_CHERRY_BOMB || mSeedType == SEED_JALAPENO) {
        mShakeOffsetX = Kova::Rand(2.0f) - 1.0f;
        mShakeOffsetY = Kova::Rand(2.0f) - 1.0f;
    }
    const int n = AdaptiveFrames(mApp);
    // A countdown can end below zero, as 2 minus 3 gives -1, so its readers test for values above
    // zero and not for equality with it.
    for (int32_t* countdown :
         {&mRecentlyEatenCountdown, &mEatenFlashCountdown, &mJumblixFlashCountdown}) {
        if (*countdown > 0)
            *countdown -= n;
    }
    // A squished plant still runs its countdowns but keeps its last picture and starts no blink.
    if (mSquished)
        return;
    if (mSeedType == SEED_WALL_NUT || mSeedType == SEED_TALL_NUT)
        AnimateNuts();
    else if (mSeedType == SEED_GARLIC)
        AnimateGarlic();
    else if (mSeedType == SEED_PUMPKIN)
        AnimatePumpkin();
    UpdateBlink();
}

// Swaps the cracked picture, throws crumbs when it changes, then sets the speed. A rate below 1
// marks a frozen nut, so a new random rate is drawn once on release and not at every step.
void Plant::AnimateNuts()
{
    Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID);
    if (body == nullptr)
        return;
    // The two nuts carry their cracks on different tracks. DoBlink looks for the tall-nut's last
    // crack on the same anim_idle track, so the two must agree.
    const bool tall = mSeedType == SEED_TALL_NUT;
    const bool changed =
        tall ? ApplyDamagedLook(body, TrackId("anim_idle"), mPlantHealth, mPlantMaxHealth,
                                Kova::IMAGE_REANIM_TALLNUT_CRACKED1,
                                Kova::IMAGE_REANIM_TALLNUT_CRACKED2)
             : ApplyDamagedLook(body, TrackId("anim_face"), mPlantHealth, mPlantMaxHealth,
                                Kova::IMAGE_REANIM_WALLNUT_CRACKED1,
                                Kova::IMAGE_REANIM_WALLNUT_CRACKED2);
    if (changed && mApp != nullptr && mApp->mEffectSystem != nullptr)
        mApp->AddZelParticle(float(mX + 40), float(tall ? mY - 22 : mY + 10), mRenderOrder + 4,
                             PARTICLE_WALLNUT_EAT_LARGE);
    // PlayIdleAnim holds puzzle plants at rate 0, which the test below would take for a nut to be
    // released and set moving.
    if (!IsInPlay() || IsIZombie(mApp))
        return;
    // A nut being bitten almost freezes.
    if (mRecentlyEatenCountdown >= 1)
        body->mAnimRate = 0.1f;
    else if (body->mAnimRate < 1.0f && mBungeeState != PLANT_BUNGEE_RAISED)
        body->mAnimRate = RandRangeFloat(10, 15);
}

void Plant::AnimateGarlic()
{
    Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID);
    if (body == nullptr)
        return;
    const char* face = TrackId("anim_face");
    // Remembered before the swap because ApplyDamagedLook returns true for the worn picture as
    // well, and the stem is to be hidden just on the step when the low one arrives.
    Kova::Image* before = body->GetImageOverride(face);
    ApplyDamagedLook(body, face, mPlantHealth, mPlantMaxHealth, Kova::IMAGE_REANIM_GARLIC_BODY2,
                     Kova::IMAGE_REANIM_GARLIC_BODY3);
    Kova::Image* low = Kova::IMAGE_REANIM_GARLIC_BODY3;
    // The null test keeps a missing override from matching a picture that is not loaded.
    if (low != nullptr && before != low && body->GetImageOverride(face) == low)
        body->AssignRenderGroupToPrefix("Garlic_stem", -1);
}

void Plant::AnimatePumpkin()
{
    if (Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID))
        ApplyDamagedLook(body, TrackId("pumpkin_front"), mPlantHealth, mPlantMaxHealth,
                         Kova::IMAGE_REANIM_PUMPKIN_DAMAGE1, Kova::IMAGE_REANIM_PUMPKIN_DAMAGE3);
}

void Plant::UpdateBlink()
{
    // Ends a blink that has played through or whose animation has vanished. This comes before the
    // sleep test, so a plant that falls asleep in mid-blink still gets its eyes back.
    if (mBlinkReanimID != 0) {
        Reanimation* blink = ObjectReanimationTryToGet(mBlinkReanimID);
        if (blink == nullptr || blink->mLoopCount > 0)
            EndBlink();
    }
    // A countdown already at zero or below means blinking is off: DoBlink is not reached, so
    // nothing here rearms it.
    if (mIsAsleep || mBlinkCountdown <= 0)
        return;
    mBlinkCountdown -= AdaptiveFrames(mApp);
    if (mBlinkCountdown < 1)
        DoBlink();
}

void Plant::DoBlink()
{
    // Rearmed before the tests below, to 400 to 799. A refused blink is then merely skipped; with
    // the countdown left below 1, UpdateBlink would never try again.
    mBlinkCountdown = 400 + Kova::Rand(400);
    if (NotOnGround() || mShootingCounter != 0)
        return;
    if (mSeedType == SEED_POTATO_MINE && mState != PLANT_STATE_POTATO_ARMED)
        return;
    switch (mState) {
    case PLANT_STATE_MAGNET_ATTRACTING:
    case PLANT_STATE_MAGNET_RECHARGING:
    case PLANT_STATE_CACTUS_RISING:
    case PLANT_STATE_CACTUS_HIGH:
    case PLANT_STATE_CACTUS_LOWERING:
        return;
    default:
        break;
    }
    // An older blink must go before mBlinkReanimID is overwritten, or its animation could no
    // longer be reached for removal.
    EndBlink();
    Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID);
    if (body == nullptr)
        return;
    // Past their last crack the tall-nut and the garlic keep their eyes shut.
    Kova::Image* tallLow = Kova::IMAGE_REANIM_TALLNUT_CRACKED2;
    // Both pictures are tested for null below, since an undamaged plant has a null override too
    // and would otherwise match a picture that is not loaded.
    Kova::Image* garlicLow = Kova::IMAGE_REANIM_GARLIC_BODY3;
    if (mSeedType == SEED_TALL_NUT && tallLow != nullptr &&
        body->GetImageOverride(TrackId("anim_idle")) == tallLow)
        return;
    if (mSeedType == SEED_GARLIC && garlicLow != nullptr &&
        body->GetImageOverride(TrackId("anim_face")) == garlicLow)
        return;
    // Nuts wait 1000 to 1999 instead, replacing the shorter wait set above.
    if (IsNut(mSeedType))
        mBlinkCountdown = 1000 + Kova::Rand(1000);
    Reanimation* blink = AttachBlinkAnim(body);
    // The open eyes are hidden only while a blink shows in their place: with no blink made
    // nothing would ever show them again.
    if (blink == nullptr)
        return;
    mBlinkReanimID = ObjectReanimationGetID(blink);
    // EndBlink shows the eyes again only while mBlinkReanimID is set, so the id and the hiding
    // belong together.
    body->AssignRenderGroupToPrefix("anim_eye", -1);
}

// Repeated calls do nothing, because the id is cleared. A stale id still brings the eyes back, as
// the removal ignores it and the render group is reset regardless.
void Plant::EndBlink()
{
    if (mBlinkReanimID == 0)
        return;
    RemoveObjectReanimation(mBlinkReanimID);
    mBlinkReanimID = 0;
    if (Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID))
        body->AssignRenderGroupToPrefix("anim_eye", 0);
}

// Makes a second animation of the plant's kind, limited to one blink track, and hangs it on the
// animation that carries the face. That target is the body itself or a separate head. The result
// is null when the target, the track or a free animation is lacking, and DoBlink then leaves the
// eyes open.
Reanimation* Plant::AttachBlinkAnim(Reanimation* body)
{
    const char* blinkTrack = TrackId("anim_blink");
    const char* faceTrack = nullptr;
    Reanimation* target = body;
    switch (mSeedType) {
    case SEED_WALL_NUT:
    case SEED_TALL_NUT:
    case SEED_EXPLODE_O_NUT:
    case SEED_GIANT_WALLNUT: {
        // Of ten equal draws, 0 twitches, 1 to 6 blink twice and 7 to 9 three times. Where the
        // twitch track is absent, 0 falls through to twice.
        const int r = Kova::Rand(10);
        if (r < 1 && body->TrackExists(TrackId("anim_blink_twitch")))
            blinkTrack = TrackId("anim_blink_twitch");
        else if (r < 7)
            blinkTrack = TrackId("anim_blink_twice");
        else
            blinkTrack = TrackId("anim_blink_thrice");
        break;
    }
    case SEED_THREEPEATER: {
        // One number, 1 to 3, picks the blink, face and head tracks together, so the blink lands
        // on the head it was drawn for.
        const int k = Kova::Rand(3) + 1;
        blinkTrack = NumberedTrack("anim_blink", k);
        faceTrack = NumberedTrack("anim_face", k);
        target = AttachedTo(body, NumberedTrack("anim_head", k));
        break;
    }
    case SEED_SPLIT_PEA:
        // Each head is an animation with its own id, so the target changes along with the track
        // names.
        if (Kova::Rand(2) == 0) {
            faceTrack = TrackId("anim_face");
            target = ObjectReanimationTryToGet(mHeadReanimID);
        } else {
            blinkTrack = TrackId("anim_splitpea_blink");
            faceTrack = TrackId("splitpea_head");
            target = ObjectReanimationTryToGet(mHeadReanimID2);
        }
        break;
    case SEED_TWIN_SUNFLOWER:
        // Both faces belong to the body, so the target stays and only the tracks differ.
        if (Kova::Rand(2) == 0) {
            faceTrack = TrackId("anim_face");
        } else {
            blinkTrack = TrackId("anim_blink2");
            faceTrack = TrackId("anim_face2");
        }
        break;
    case SEED_PEASHOOTER:
    case SEED_SNOW_PEA:
    case SEED_REPEATER:
    case SEED_LEFT_REPEATER:
    case SEED_GATLING_PEA: {
        const char* stem = TrackId("anim_stem");
        // The blink must follow the attached head and not the body. The choice of stem first, then
        // idle, matches GetPeaHeadOffset.
        target = AttachedTo(body, body->TrackExists(stem) ? stem : TrackId("anim_idle"));
        break;
    }
    default:
        break;
    }
    if (target == nullptr || !body->TrackExists(blinkTrack))
        return nullptr;
    Reanimation* blink =
        AddObjectReanimation(0, 0, 0, GetPlantDefinition(mSeedType).mReanimationType, false);
    if (blink == nullptr)
        return nullptr;
    // Holding the last frame avoids a gap between the end of the blink and the step on which
    // UpdateBlink sees the loop count rise and removes it.
    blink->mLoopType = REANIM_PLAY_ONCE_FULL_LAST_FRAME_AND_HOLD;
    blink->mAnimRate = 15.0f;
    blink->SetFramesForLayer(blinkTrack);
    // Taking over the body's colour and filter keeps the eyelids from standing out on a tinted
    // plant.
    blink->mColorOverride = body->mColorOverride;
    blink->mFilterEffect = body->mFilterEffect;
    // The first track the target has wins: the one chosen above, then the general face, then the
    // idle track. A null faceTrack is passed over.
    for (const char* track : {faceTrack, TrackId("anim_face"), TrackId("anim_idle")}) {
        if (track != nullptr && target->TrackExists(track)) {
            blink->AttachToAnotherReanimation(target, track);
            break;
        }
    }
    return blink;
}

// Switches the body to another track. Zero blendFrames cuts straight over, and a rate of zero or
// less keeps the current speed.
void Plant::PlayBodyReanim(const char* track, ReanimLoopType loop, int blendFrames, float rate)
{
    Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID);
    if (body == nullptr)
        return;
    // The blend is started while the body is still on its old track, the pose it leaves from.
    if (blendFrames > 0)
        body->StartBlend(blendFrames);
    if (rate > 0)
        body->mAnimRate = rate;
    body->mLoopType = loop;
    // Cleared so that a finished loop of the old track is not taken for the end of the new one.
    body->mLoopCount = 0;
    body->SetFramesForLayer(track);
}

void Plant::PlayIdleAnim(float rate)
{
    Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID);
    if (body == nullptr)
        return;
    PlayBodyReanim(TrackId("anim_idle"), REANIM_LOOP, 20, rate);
    // Set directly because PlayBodyReanim ignores a rate of zero.
    if (IsIZombie(mApp))
        body->mAnimRate = 0; // puzzle plants stand still
}

// Collects an offset and a scale in unscaled board units, then hands both to the body at the end.
// Later steps multiply by the scale built up so far, so their order matters.
void Plant::UpdateReanim(int frames)
{
    if (frames == 0)
        return;
    Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID);
    if (body == nullptr)
        return;
    UpdateReanimColor();

    // Offsets are within the plant's own frame; mX and mY are not added.
    float x = mShakeOffsetX;
    float y = mShakeOffsetY + PlantDrawHeightOffset(mBoard, this, mSeedType, mPlantCol, mRow);
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    if (mApp != nullptr && mApp->mGameMode == GAMEMODE_CHALLENGE_BIG_TIME &&
        (mSeedType == SEED_WALL_NUT || mSeedType == SEED_SUNFLOWER || mSeedType == SEED_MARIGOLD)) {
        // An 80-unit plant becomes 120 units. Moving it 20 left keeps it centred, and 40 up keeps
        // its base at 80.
        scaleX = scaleY = 1.5f;
        x -= 20;
        y -= 40;
    }
    if (mSeedType == SEED_GIANT_WALLNUT) {
        scaleX = scaleY = 2.0f;
        x -= 76;
        y -= 64;
    }
    if (mSeedType == SEED_COFFEE_BEAN) {
        scaleX = scaleY = 0.8f;
        x += 12;
        y += 10;
    }
    if (mSeedType == SEED_POTATO_MINE) {
        scaleX = scaleY = 0.8f;
        x += 12;
        y += 12;
    }
    // Sinks the plant as the countdown runs from 400 to 0: 15 units at 200 and 30 at the end.
    if (mState == PLANT_STATE_GRAVEBUSTER_EATING)
        y += ZelAnimateCurveFloat(400, 0, mStateCountdown, 0, 30, CURVE_LINEAR);
    if (mWakeUpCounter > 0) {
        // Squashes and stretches once about its base while waking.
        const float f = ZelAnimateCurveFloat(70, 0, mWakeUpCounter, 1.0f, 0.8f, CURVE_S_SINE_WAVE);
        scaleY *= f;
        // Makes up for the lost height: at factor 0.8 an 80-unit plant is 64 high and starts 16
        // lower, so its base stays at 80.
        y += 80 - 80 * f;
    }

    body->Update(frames);

    if (mSeedType == SEED_LEFT_REPEATER) {
        // A negative scale mirrors the body about its left edge, so it is first moved right by its
        // width. This must use the scale before its sign changes.
        x += scaleX * 80;
        scaleX = -scaleX;
    }
    PottedPlant* potted = mPottedPlantIndex != -1 && mApp != nullptr && mApp->mPlayerInfo != nullptr
                              ? mApp->GetPottedPlantByIndex(mPottedPlantIndex)
                              : nullptr;
    if (potted != nullptr) {
        if (potted->mFacing == 1) {
            x += scaleX * 120;
            scaleX = -scaleX;
        }
        // These defaults serve ages other than 1 and 2. Age 1 stays at half size, age 2 grows from
        // 0.5 to 0.75, and the rest grow from 0.75 to 1. Each stage starts with the offsets and
        // scale the one before ended on, so there is no jump.
        float fromX = 10, toX = 0, fromY = -10, toY = -30, fromScale = 0.75f, toScale = 1.0f;
        if (potted->mAge == 1) {
            fromX = toX = 20;
            fromY = toY = 10;
            fromScale = toScale = 0.5f;
        } else if (potted->mAge == 2) {
            fromX = 20, toX = 10, fromY = 10, toY = -10, fromScale = 0.5f, toScale = 0.75f;
        }
        // Uses the signed scale from before the growth factor, so a mirrored plant shifts the
        // other way. At age 2 with 50 left, the x offset is 15 before scaling.
        const float dx =
            ZelAnimateCurveFloat(100, 0, mStateCountdown, fromX, toX, CURVE_LINEAR) * scaleX;
        const float dy =
            ZelAnimateCurveFloat(100, 0, mStateCountdown, fromY, toY, CURVE_LINEAR) * scaleY;
        const float grow =
            ZelAnimateCurveFloat(100, 0, mStateCountdown, fromScale, toScale, CURVE_LINEAR);
        scaleX *= grow;
        scaleY *= grow;
        // The garden's own offsets by kind and facing come with the Zen garden's drawing.
        x += dx;
        y += dy;
    }
    // Layout scaling is applied once, here, to the finished offset.
    body->SetPosition(Kova::Scale(x), Kova::Scale(y));
    body->OverrideScale(scaleX, scaleY);
}

// Sets a base colour, then lets one state change it, in the order highlight, Zen garden, jumblix
// flash, eaten flash. Off the board the colours stay as they were.
void Plant::UpdateReanimColor()
{
    Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID);
    if (!IsOnBoard() || mBoard == nullptr || body == nullptr)
        return;
    // What the finger holds; nothing until the cursor object carries its seed and tool, and the
    // upgrade pulse then also asks the planting rules whether the held seed fits this cell.
    const SeedType cursorSeed = SEED_NONE;
    const CursorType cursorType = CURSOR_TYPE_NORMAL;

    if (IsPartOfUpgradableTo(cursorSeed))
        body->mColorOverride = GetFlashingColor(mBoard->mMainCounter, 90);
    else if (mSeedType == SEED_EXPLODE_O_NUT)
        body->mColorOverride = Kova::Color(255, 64, 64);
    else
        body->mColorOverride = Kova::Color::White;
    // Cleared on each pass so that the glow of an earlier highlight does not linger.
    body->mEnableExtraAdditiveDraw = false;

    const bool zen = mApp != nullptr && mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN;
    if (mHighlighted) {
        body->mColorOverride = Kova::Color::White;
        body->mEnableExtraAdditiveDraw = true;
        // A sun maker keeps the additive colour it already has.
        if (!IsSunGlowPlant(mSeedType))
            body->mExtraAdditiveColor = Kova::Color(125, 125, 125);
    } else if (zen) {
        const bool freeTool = cursorType == 0 || cursorType == 3 || cursorType == 5 ||
                              (cursorType >= 13 && cursorType <= 16);
        if (!NeedMatchesCursorType(cursorType) && !freeTool) {
            const Kova::Color grey(128, 128, 128);
            body->mColorOverride = grey;
            if (mSeedType == SEED_FLOWER_POT) {
                Plant* top = FindTopPlantAt(mBoard, mPlantCol, mRow, TOPPLANT_ZEN_TOOL_ORDER);
                if (top != nullptr && top->NeedMatchesCursorType(cursorType)) {
                    if (Reanimation* topBody = ObjectReanimationTryToGet(top->mBodyReanimID))
                        body->mColorOverride = topBody->mColorOverride;
                }
            }
        }
    } else if (mJumblixFlashCountdown >= 1) {
        // The remainder restarts the pulse every 100 steps: a countdown of 250 is at 50. The grey
        // moves between 160 and 16.
        const int v = ZelAnimateCurve(100, 0, mJumblixFlashCountdown % 100, 160, 16, CURVE_BOUNCE);
        body->mColorOverride = Kova::Color(v, v, v, 255);
    } else if (mEatenFlashCountdown >= 1) {
        // Only the sun makers glow before their sun.
        body->mExtraAdditiveColor = Kova::Color::White;
        // The colour is set for any plant, but without this flag it is not drawn.
        body->mEnableExtraAdditiveDraw = IsSunGlowPlant(mSeedType);
    } else {
        body->mEnableExtraAdditiveDraw = false;
        body->mEnableExtraOverlayDraw = false;
    }
    // Stands outside the chain above, so the overlay's alpha is kept up even while a highlight
    // decides the colour. Its period of 50 gives two pulses to each grey one.
    if (mJumblixFlashCountdown > 0) {
        const int a = ZelAnimateCurve(50, 0, mJumblixFlashCountdown % 50, 0, 128, CURVE_BOUNCE);
        body->mExtraOverlayColor = Kova::Color(255, 255, 255, a);
    }
    // Comes last so that attached heads and blinks receive the finished colours.
    body->PropogateColorToAttachments();
}

void Plant::GetPeaHeadOffset(int& x, int& y)
{
    Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID);
    // Zeroed before the test, so a plant without a usable body reports no offset.
    x = 0;
    y = 0;
    if (body == nullptr || body->TrackCount() == 0)
        return;
    int track = body->FindTrackIndex(TrackId("anim_stem"));
    // Falls back from the stem to the idle track and then to track 0, which exists because an
    // empty body has already returned.
    if (!body->TrackExists(TrackId("anim_stem")))
        track = body->TrackExists(TrackId("anim_idle")) ? body->FindTrackIndex(TrackId("anim_idle"))
                                                        : 0;
    ReanimatorTransform transform;
    body->GetCurrentTransform(track, &transform);
    // Undoes the layout scaling to give board units. The cast drops the fraction towards zero, so
    // 12.9 becomes 12 and -3.7 becomes -3.
    x = int(Kova::Inverse(transform.mTransX));
    y = int(Kova::Inverse(transform.mTransY));
}
