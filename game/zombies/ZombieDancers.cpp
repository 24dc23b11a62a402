// The dancer and the backup dancers it summons: the moonwalk in, the point and summon, the
// replacement of lost backups, the shared beat every dancer on the board steps to, and the
// dancer's disco spotlight.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/BoardRenderList.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/objects/ObjectEffects.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// Runs the dancer through its moonwalk, its point and the summoning of backups, and keeps dancer
// and backups in step. The beat is worked out from the application's counter and stored nowhere,
// so zombies reading it at the same moment agree without messages. FollowBeat turns it into a
// phase and an animation. The follower slots hold IDs that are looked up again on each use, and an
// empty usable slot starts a timer that leads to another point and summon.
constexpr int kSummonDelay = 100;
constexpr int kSummonWait = 200;
// With this many zombies on screen or more, the dancer's sound is left out.
constexpr int kMusicZombieLimit = 16;

// DrawDancerReanim picks a colour with a remainder of 5, so the number of entries and that divisor
// have to change together.
const Kova::Color kSpotlightColors[] = {
    Kova::Color(250, 250, 160), Kova::Color(114, 234, 170), Kova::Color(216, 126, 202),
    Kova::Color(90, 110, 140),  Kova::Color(240, 90, 130),
};

// How many counts one update stands for; 1 when there is no application.
int Frames(TurvApp* app) { return app != nullptr ? app->GetAdaptiveFrames(1) : 1; }

// Where the backup dancer of a slot stands: the row above, the row below, 100 to the left,
// 100 to the right.
void BackupSlotPlace(const Zombie& dancer, int slot, int& row, int& x)
{
    // Both tables are indexed by slot and need kNumFollowers entries in the same order.
    static const int kRowOffset[Zombie::kNumFollowers] = {-1, 1, 0, 0};
    static const float kXOffset[Zombie::kNumFollowers] = {0, 0, -100, 100};
    // The row is not checked here: a dancer in row 0 gets -1 for slot 0. The board has to be asked
    // about the row before it is used.
    row = dancer.mRow + kRowOffset[slot];
    x = int(dancer.mPosX + kXOffset[slot]);
}

// Dancers and backups take the phase of the shared beat.
void FollowBeat(Zombie& zombie)
{
    const ZombiePhase phase = zombie.GetDancerPhase();
    // Without this return the animation would be started again on each update and would not get
    // past its beginning.
    if (zombie.mZombiePhase == phase)
        return;
    zombie.mZombiePhase = phase;
    if (phase == ZPHASE_DANCER_WALK) {
        zombie.PlayZombieReanim(TrackId("anim_walk"), REANIM_LOOP, 10, 0);
        return;
    }
    zombie.PlayZombieReanim(TrackId("anim_armraise"), REANIM_LOOP, 10, 18);
    // The first raise phase skips ahead to 0.6 of the arm raise.
    if (phase == ZPHASE_DANCER_RAISE_START)
        if (Reanimation* body = zombie.BodyReanim())
            body->mAnimTime = 0.6f;
}

} // namespace

// Derives the current dance frame from the shared counter. With one count per update a frame lasts
// 20 counts and the cycle 460, so counter 250 gives frame 12, and 500 leaves 40, which is frame 2.
// The moonwalk has 11 frames of 10 counts.
int Zombie::GetDancerFrame()
{
    // Frame 0 stands for plain walking in GetDancerPhase, so an immobilized dancer does not raise
    // its arms.
    if (mFromWave == kFromWaveAlmanac || IsImmobilizied() || mApp == nullptr)
        return 0;
    const int f = Frames(mApp);
    const bool moonwalk = mZombiePhase == ZPHASE_DANCER_MOONWALK;
    const int frames = moonwalk ? 11 : 23;
    const int stepsPerFrame = (moonwalk ? 10 : 20) * f;
    // Unsigned, so the remainder cannot turn negative and the frame stays within the cycle.
    const unsigned clock = unsigned(mApp->mAppCounter);
    return int(clock % unsigned(frames * stepsPerFrame)) / stepsPerFrame;
}

// Splits the 23 frames into walking for 0 to 11, the start of the raise at 12, the raise for 13 to
// 18 and its late part for 19 to 22. The moonwalk's frames end at 10 and so give walking.
ZombiePhase Zombie::GetDancerPhase()
{
    const int frame = GetDancerFrame();
    if (frame <= 11)
        return ZPHASE_DANCER_WALK;
    if (frame == 12)
        return ZPHASE_DANCER_RAISE_START;
    if (frame <= 18)
        return ZPHASE_DANCER_RAISE;
    return ZPHASE_DANCER_RAISE_LATE;
}

bool Zombie::BackupSlotUsable(int slot)
{
    if (mBoard == nullptr)
        return false;
    int row = 0;
    int x = 0;
    BackupSlotPlace(*this, slot, row, x);
    // A place that can never hold a backup dancer must not keep the dancer summoning.
    return x > Kova::DOZI_XMIN && mBoard->RowCanHaveZombieType(row, ZOMBIE_BACKUP_DANCER);
}

// True as soon as one slot has no zombie and could be filled. This arms the summon timer in
// UpdateZombieDancer.
bool Zombie::NeedsMoreBackupDancers()
{
    if (mBoard == nullptr)
        return false;
    for (int slot = 0; slot < kNumFollowers; ++slot)
        if (mBoard->ZombieTryToGet(mFollowerZombieID[slot]) == nullptr && BackupSlotUsable(slot))
            return true;
    return false;
}

// Fills the empty slots and leaves those with a backup alone, so it serves both the first summon
// and later replacements. A dancer without a head summons nobody.
void Zombie::SummonBackupDancers()
{
    if (mBoard == nullptr || !mHasHead)
        return;
    for (int slot = 0; slot < kNumFollowers; ++slot) {
        if (mBoard->ZombieTryToGet(mFollowerZombieID[slot]) != nullptr)
            continue;
        int row = 0;
        int x = 0;
        BackupSlotPlace(*this, slot, row, x);
        // Only the left limit is tested here; SummonBackupDancer tests the row and returns 0 if it
        // is refused.
        if (x <= Kova::DOZI_XMIN)
            continue;
        mFollowerZombieID[slot] = SummonBackupDancer(row, x);
        mSummonedDancers = true;
    }
}

// Creates one backup, still below the ground, and returns its ID, or 0 if the row is unsuitable or
// the board gives no zombie.
ZombieID Zombie::SummonBackupDancer(int row, int x)
{
    if (mBoard == nullptr || !mBoard->RowCanHaveZombieType(row, ZOMBIE_BACKUP_DANCER))
        return 0;
    Zombie* backup = mBoard->AddZombie(ZOMBIE_BACKUP_DANCER, mFromWave);
    if (backup == nullptr)
        return 0;
    backup->mPosX = float(x);
    backup->mPosY = GetPosYBasedOnRow(row);
    backup->SetRow(row);
    // The whole-number position is brought up to date now, because the particle below is placed by
    // it.
    backup->mX = int(backup->mPosX);
    backup->mY = int(backup->mPosY);
    backup->mZombiePhase = ZPHASE_BACKUP_RISE;
    // Must equal the start of the curve in UpdateZombieBackupDancer, or the rise would begin
    // partway up.
    backup->mPhaseCounter = 150;
    backup->mAltitude = float(Kova::ZOMBIE_BACKUP_DANCER_RISE_HEIGHT);
    backup->mRelatedZombieID = mBoard->ZombieGetID(this);
    backup->SetAnimRate(0);
    // The backup takes the dancer's side, so a mind-controlled dancer does not summon enemies of
    // its own.
    backup->mMindControlled = mMindControlled;
    if (mApp != nullptr) {
        const int ground = backup->IsOnHighGround() ? Kova::HIGH_GROUND_HEIGHT : 0;
        mApp->AddZelParticle(float(backup->mX + 65), float(backup->mY + 132 - ground),
                             Board::MakeRenderOrder(RENDER_LAYER_ROW_EFFECT, row, 0),
                             PARTICLE_DANCER_RISE);
    }
    PlayObjectFoley(FOLEY_GRAVESTONE_RUMBLE);
    return mBoard->ZombieGetID(backup);
}

// The dancer's state machine for one update: moonwalk, point, summoned pause, then the shared
// beat. Eating halts all of it, the summon timer included.
void Zombie::UpdateZombieDancer()
{
    if (mIsEating)
        return;
    const int f = Frames(mApp);
    if (mSummonCounter > 0) {
        mSummonCounter -= f;
        if (mSummonCounter < 1) {
            // A new point starts only on frame 12 of the beat. At any other frame the timer is
            // held at 1, so the test repeats on the next update until the beat fits.
            if (GetDancerFrame() == 12 && mHasHead && mPosX < Kova::Zombie_Dancer_Dance_Limit_X) {
                mZombiePhase = ZPHASE_DANCER_POINT_AGAIN;
                PlayZombieReanim(TrackId("anim_point"), REANIM_PLAY_ONCE_AND_HOLD, 20, 24);
                // The timer falls by 3 a step at the adaptive rate and can end below 0; it is
                // re-armed only from 0.
                mSummonCounter = 0;
            } else {
                mSummonCounter = 1;
            }
        }
    }
    if (mZombiePhase == ZPHASE_DANCER_MOONWALK) {
        if (mHasHead && mPhaseCounter < 1) {
            mZombiePhase = ZPHASE_DANCER_POINT;
            PlayZombieReanim(TrackId("anim_point"), REANIM_PLAY_ONCE_AND_HOLD, 20, 24);
            PickRandomSpeed();
        }
        return;
    }
    if (mZombiePhase == ZPHASE_DANCER_POINT || mZombiePhase == ZPHASE_DANCER_POINT_AGAIN) {
        Reanimation* body = BodyReanim();
        // The point has played through once; the backups come at its end, not its start.
        if (body != nullptr && body->mLoopCount > 0) {
            // The sound belongs to the first point, and replacements summoned by a later one come
            // without it.
            if (mZombiePhase == ZPHASE_DANCER_POINT && mBoard != nullptr &&
                mBoard->CountZombiesOnScreen() < kMusicZombieLimit)
                PlayObjectFoley(FOLEY_DANCER);
            SummonBackupDancers();
            mZombiePhase = ZPHASE_DANCER_SUMMONED;
            mPhaseCounter = kSummonWait;
        }
        return;
    }
    if (mZombiePhase == ZPHASE_DANCER_SUMMONED) {
        // The pause ends when the counter lies from 0 to f - 1: with 3 counts per update, at 2, 1
        // or 0.
        if (mPhaseCounter < 0 || mPhaseCounter >= f)
            return;
        mZombiePhase = ZPHASE_DANCER_WALK;
        PlayZombieReanim(TrackId("anim_walk"), REANIM_LOOP, 20, 0);
    }
    FollowBeat(*this);
    // Arming only from 0 keeps a running timer from being set back on each update while a slot is
    // empty.
    if (mHasHead && mSummonCounter == 0 && NeedsMoreBackupDancers())
        mSummonCounter = kSummonDelay;
}

void Zombie::UpdateZombieBackupDancer()
{
    if (mIsEating)
        return;
    if (mZombiePhase == ZPHASE_BACKUP_RISE) {
        // Follows the counter from 150 down to 0 in a straight line; at 75 the backup is halfway
        // out of the ground.
        mAltitude = float(ZelAnimateCurve(150, 0, mPhaseCounter,
                                          Kova::ZOMBIE_BACKUP_DANCER_RISE_HEIGHT, 0, CURVE_LINEAR));
        // At the adaptive rate the counter moves in larger steps, so a value of 3 or less already
        // counts as finished.
        const int end = mApp != nullptr && mApp->UseAdaptiveFrameRate() ? 3 : 0;
        if (mPhaseCounter > end)
            return;
        if (IsOnHighGround())
            mAltitude = float(Kova::HIGH_GROUND_HEIGHT);
    }
    // The beat has no rising phase, so the first call after the rise moves the backup out of
    // ZPHASE_BACKUP_RISE.
    FollowBeat(*this);
}

// Draws in layers: one light behind the body, the body, then the other light over it.
void Zombie::DrawDancerReanim(Kova::Graphics* g, ZombieDrawPosition&)
{
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    const bool zombiesWon = mApp != nullptr && mApp->mGameScene == SCENE_ZOMBIES_WON;
    const bool spotlight = mZombiePhase != ZPHASE_DANCER_MOONWALK &&
                           mZombiePhase != ZPHASE_DANCER_POINT && mZombiePhase != ZPHASE_NORMAL &&
                           mZombiePhase != ZPHASE_DYING && !zombiesWon;
    // The first colour holds up to age 700; after that it changes every 100. Age 700 gives 49 % 5
    // = 4, age 800 gives 56 % 5 = 1.
    const int look = mZombieAge < 700 ? 0 : (mZombieAge / 100 * 7) % 5;
    const float scale = Kova::InvertAndScale(2.1f);
    const auto light = [&](Kova::Image* image, float y) {
        if (!spotlight || image == nullptr)
            return;
        g->SetColorizeImages(true);
        g->SetColor(kSpotlightColors[look]);
        ZelDrawImageScaledF(g, image, Kova::Scale(-32.0f), y, scale, scale);
        // Switched off again so that the tint does not carry over to the body drawn next.
        g->SetColorizeImages(false);
    };
    light(Kova::IMAGE_SPOTLIGHT2, float(Kova::Scale(60)));
    body->DrawRenderGroup(g, 0);
    // Limits the index to the two entries used, whatever the resolution number is.
    const int resolution = std::clamp(Kova::CURRENTRESOLUTION - 1, 0, 1);
    light(Kova::IMAGE_SPOTLIGHT, Kova::Scale(float(-Kova::ZOMBIE_DISCO_SPOTLIGHT_Y[resolution])));
}
