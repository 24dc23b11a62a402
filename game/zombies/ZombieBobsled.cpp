// The bobsled team and the frostcart: the team's links and sled positions, the push, the ride
// and the crash, the team's shared burning and death, the sled's drawing, and the frostcart's ice
// trail, slowing down and wreck.
#include <algorithm>
#include <climits>

#include "framework/graphics/Graphics.h"
#include "framework/util/MTRand.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/objects/ObjectEffects.h"
#include "game/res/Resources.h"
#include "game/zombies/DamageFlags.h"
#include "game/zombies/Zombie.h"

namespace {

// The team fills only the first three of the kNumFollowers slots; loops over the team use this
// count.
constexpr int kNumSledFollowers = 3;
constexpr int kSledGrind = 6;
constexpr int kIceKeptBySled = 500;
constexpr int kIceLaidByCart = 3000;

} // namespace

// The links alone tell the roles apart: a follower has mRelatedZombieID set, while the leader has
// none but has a follower in slot 0. Clearing these IDs is therefore what turns members into
// ordinary zombies.
int Zombie::GetBobsledPosition() const
{
    if (mZombieType != ZOMBIE_BOBSLED_TEAM || (mRelatedZombieID == 0 && mFollowerZombieID[0] == 0))
        return -1;
    if (mRelatedZombieID == 0)
        return 0;
    Zombie* leader = mBoard != nullptr ? mBoard->ZombieTryToGet(mRelatedZombieID) : nullptr;
    if (leader != nullptr && mBoard != nullptr) {
        const ZombieID self = mBoard->mZombies.DataArrayGetID(const_cast<Zombie*>(this));
        for (int i = 0; i < kNumSledFollowers; ++i)
            if (leader->mFollowerZombieID[i] == self)
                return i + 1;
    }
    // This value differs from 0 to 3, so a follower dropped from the list matches none of the
    // position tests in the update and the drawing.
    return -666;
}

Zombie* Zombie::BobsledLeader()
{
    const int position = GetBobsledPosition();
    if (position == -1)
        return nullptr;
    if (position == 0)
        return this;
    return mBoard != nullptr ? mBoard->ZombieTryToGet(mRelatedZombieID) : nullptr;
}

// Takes the team from push to ride, and after a crash waits out the counter and dissolves the
// team. The position is read first, because dissolving clears the links it is worked out from.
void Zombie::UpdateZombieBobsled()
{
    const int position = GetBobsledPosition();
    if (mZombiePhase == ZPHASE_BOBSLED_CRASH) {
        if (mPhaseCounter >= 1)
            return;
        mZombiePhase = ZPHASE_NORMAL;
        // Only the leader unlinks the team. Each member then picks its own speed, replacing the
        // one BobsledCrash had copied from the leader.
        if (position == 0 && mBoard != nullptr) {
            for (int i = 0; i < kNumSledFollowers; ++i) {
                if (Zombie* follower = mBoard->ZombieTryToGet(mFollowerZombieID[i])) {
                    follower->mRelatedZombieID = 0;
                    follower->PickRandomSpeed();
                }
                mFollowerZombieID[i] = 0;
            }
            PickRandomSpeed();
        }
        return;
    }
    if (mZombiePhase == ZPHASE_BOBSLED_PUSH) {
        // With the adaptive frame rate the counter can step past 0, so 1 and 2 also start the
        // ride. Requiring exactly 0 could leave the team pushing.
        const int last = mApp != nullptr && mApp->UseAdaptiveFrameRate() ? 2 : 0;
        if (mPhaseCounter >= 0 && mPhaseCounter <= last) {
            mZombiePhase = ZPHASE_BOBSLED_RIDE;
            PlayZombieReanim(TrackId("anim_jump"), REANIM_PLAY_ONCE_AND_HOLD, 0, 20);
        }
    }
    // Tested separately rather than as an else, so the altitude is already right in the call that
    // starts the jump.
    if (mZombiePhase == ZPHASE_BOBSLED_RIDE) {
        Reanimation* body = BodyReanim();
        const int t = body != nullptr ? int(body->mAnimTime * 50) : 0;
        // Slots 1 and 3 start the jump at 8, the leader and slot 2 at -9, and they all end at 18.
        // Halfway through, at t = 25, that gives 13 and 4.5.
        const float start = position == 1 || position == 3 ? 8.0f : -9.0f;
        mAltitude = ZelAnimateCurveFloat(0, 50, t, start, 18, CURVE_LINEAR);
    }
    if ((mZombiePhase != ZPHASE_BOBSLED_PUSH && mZombiePhase != ZPHASE_BOBSLED_RIDE) ||
        mBoard == nullptr || mRow < 0 || mRow >= kMaxGridSizeY)
        return;
    // Keeps the ice under the sled from running out, without shortening a longer timer.
    mBoard->mIceTimer[mRow] = std::max(kIceKeptBySled, mBoard->mIceTimer[mRow]);
    // Once the sled is more than 10 short of the ice's left edge it grinds on bare ground: with
    // ice from 300, damage starts below x 290. Only the leader takes it, otherwise the team would
    // be hurt four times per step.
    if (float(mBoard->mIceX[mRow]) > mPosX + 10 && position == 0)
        TakeDamage(mApp != nullptr ? mApp->GetAdaptiveFrames(kSledGrind) : kSledGrind,
                   DAMAGE_SILENT, false);
}

// Works on this zombie's own follower list, so it has to be called on the leader to reach the
// team. The 150 set here is both the wait in UpdateZombieBobsled and the clock for the sled's
// slide and fade in DrawBobsledReanim.
void Zombie::BobsledCrash()
{
    mZombiePhase = ZPHASE_BOBSLED_CRASH;
    mPhaseCounter = 150;
    mAltitude = 0;
    mZombieRect = Kova::TRect<int>(36, 0, 42, 115);
    StartWalkAnim(0);
    if (mBoard == nullptr)
        return;
    Reanimation* body = BodyReanim();
    for (int i = 0; i < kNumSledFollowers; ++i) {
        Zombie* follower = mBoard->ZombieTryToGet(mFollowerZombieID[i]);
        if (follower == nullptr)
            continue;
        follower->mZombiePhase = ZPHASE_BOBSLED_CRASH;
        follower->mPhaseCounter = 150;
        follower->mPosY = GetPosYBasedOnRow(mRow);
        follower->mAltitude = 0;
        follower->StartWalkAnim(0);
        // Speed and animation rate both come from the leader, so the four keep together until the
        // crash phase ends.
        follower->mVelX = mVelX;
        // So that the four do not walk in lockstep.
        if (Reanimation* walk = follower->BodyReanim()) {
            walk->mAnimTime = Kova::Rand(1.0f);
            if (body != nullptr)
                walk->mAnimRate = body->mAnimRate;
        }
    }
}

void Zombie::BobsledBurn()
{
    if (!IsBobsledTeamWithSled() || mBoard == nullptr)
        return;
    // Going through the leader lets a hit on one member reach the whole team. The follower list is
    // read after the leader has burned, so burning must not clear it.
    Zombie* leader = BobsledLeader();
    if (leader == nullptr)
        return;
    // The team burns as one; burning a burnt zombie does nothing, which ends the round.
    leader->ApplyBurn();
    for (int i = 0; i < kNumSledFollowers; ++i)
        if (Zombie* follower = mBoard->ZombieTryToGet(leader->mFollowerZombieID[i]))
            follower->ApplyBurn();
}

// Kills the rest of the team when one member dies. The mDead tests keep a member from being killed
// twice, also if DieNoLoot leads back here.
void Zombie::BobsledDie()
{
    if (!IsBobsledTeamWithSled() || !IsOnBoard() || mBoard == nullptr)
        return;
    Zombie* leader = BobsledLeader();
    if (leader == nullptr)
        return;
    if (!leader->mDead)
        leader->DieNoLoot();
    for (int i = 0; i < kNumSledFollowers; ++i) {
        Zombie* follower = mBoard->ZombieTryToGet(leader->mFollowerZombieID[i]);
        if (follower != nullptr && !follower->mDead)
            follower->DieNoLoot();
    }
}

// Called before and after the body is drawn. In each state one chosen member draws each half of
// the sled, so it is not painted four times over; a street zombie has no team and draws both
// halves itself.
void Zombie::DrawBobsledReanim(Kova::Graphics* g, ZombieDrawPosition& pos, bool beforeBody)
{
    const int position = GetBobsledPosition();
    const bool street = mFromWave == kFromWaveStreet;
    if (!street && position == -1)
        return;
    Zombie* leader = position == 0 || street ? this : BobsledLeader();
    if (leader == nullptr)
        return;
    bool inside = false;
    bool outside = false;
    if (street) {
        inside = beforeBody;
        outside = !beforeBody;
    } else {
        Reanimation* body = BodyReanim();
        // From the middle of the jump the riders count as seated, and the sled splits: slot 3
        // draws the inside behind its body, the leader the outside in front of its own. Before
        // that, slot 2 draws both halves behind its body.
        const bool seated =
            mZombiePhase == ZPHASE_BOBSLED_RIDE && body != nullptr && body->mAnimTime >= 0.5f;
        if (mZombiePhase == ZPHASE_BOBSLED_CRASH) {
            inside = outside = position == 0 && !beforeBody;
        } else if (mZombiePhase == ZPHASE_BOBSLED_PUSH || mZombiePhase == ZPHASE_BURNT ||
                   (mZombiePhase == ZPHASE_BOBSLED_RIDE && !seated)) {
            inside = outside = position == 2 && beforeBody;
        } else if (seated) {
            outside = position == 0 && !beforeBody;
            inside = position == 3 && beforeBody;
        }
    }
    if (!inside && !outside)
        return;

    // The sled is placed by the leader, whichever member draws it. With the leader at 500 and the
    // drawing member at 550, it shifts by -50 besides the fixed -76.
    float x = pos.mImageOffsetX + leader->mPosX - mPosX - 76;
    float y = 15;
    int wear = leader->GetHelmDamageIndex();
    int alpha = 255;
    // The wreck uses the last outside image and no inside. It stays opaque until 30 steps are
    // left, then fades: at 15 alpha is about 127.
    if (mZombiePhase == ZPHASE_BOBSLED_CRASH) {
        wear = 3;
        alpha = ZelAnimateCurve(30, 0, mPhaseCounter, 255, 0, CURVE_LINEAR);
        x += float(150 - mPhaseCounter) * mVelX / 2;
        x -= ZelAnimateCurveFloat(150, 0, mPhaseCounter, 0, 50, CURVE_INV_QUAD);
        y += ZelAnimateCurveFloat(150, 75, mPhaseCounter, 5, 10, CURVE_LINEAR);
    }
    if (alpha != 255) {
        g->SetColorizeImages(true);
        g->SetColor(Kova::Color(255, 255, 255, alpha));
    }
    if (mZombiePhase == ZPHASE_BURNT) {
        g->SetColorizeImages(true);
        g->SetColor(Kova::Color::Black);
    }
    Kova::Image* const outsides[] = {Kova::IMAGE_ZOMBIE_BOBSLED1, Kova::IMAGE_ZOMBIE_BOBSLED2,
                                     Kova::IMAGE_ZOMBIE_BOBSLED3, Kova::IMAGE_ZOMBIE_BOBSLED4};
    const float sx = Kova::Scale(x);
    const float sy = Kova::Scale(y);
    const auto layers = [&] {
        if (inside && wear != 3 && Kova::IMAGE_ZOMBIE_BOBSLED_INSIDE != nullptr)
            g->DrawImageF(Kova::IMAGE_ZOMBIE_BOBSLED_INSIDE, sx, sy);
        if (outside && outsides[std::clamp(wear, 0, 3)] != nullptr)
            g->DrawImageF(outsides[std::clamp(wear, 0, 3)], sx, sy);
    };
    layers();
    // The hit flash is a second, additive pass over the same layers. Its brightness is ten times
    // the counter, full from 26 up, so it dies away as the counter falls.
    if (leader->mJustGotShotCounter > 0) {
        const int c = std::min(leader->mJustGotShotCounter * 10, 255);
        g->SetDrawMode(Kova::DRAW_MODE_ADDITIVE);
        g->SetColorizeImages(true);
        g->SetColor(Kova::Color(c, c, c, 255));
        layers();
        g->SetDrawMode(Kova::DRAW_MODE_NORMAL);
    }
    // Turns tinting off again, so that the fade, the burnt black or the flash does not colour what
    // is drawn next.
    g->SetColorizeImages(false);
}

void Zombie::UpdateFrostcart()
{
    // The cart slows as it advances: 0.25 at 700, 0.15 at 500. The curve is left at 400, so the
    // speed stays near 0.1 from there on.
    if (mPosX > 400 && !mFlatTires)
        mVelX = ZelAnimateCurveFloat(700, 300, int(mPosX), 0.25f, 0.05f, CURVE_LINEAR);
    else if (mFlatTires && mVelX > 0.0005f)
        mVelX -= 0.0005f;
    if (mBoard == nullptr || mRow < 0 || mRow >= kMaxGridSizeY)
        return;
    // The ice reaches to 118 right of the cart's position, but no further left than 500 on a roof
    // stage or 25 elsewhere. The edge is stored only when it is smaller, so a second cart behind
    // does not shorten the trail.
    const int edge = std::max(int(mPosX + 118), mBoard->StageHasRoof() ? 500 : 25);
    if (edge < mBoard->mIceX[mRow])
        mBoard->mIceX[mRow] = edge;
    // The timer is set anew on each call while the edge is left of 900, so the ice starts to run
    // out only after the cart has gone. In the bobsled challenge it gets the largest value
    // instead.
    if (edge < 900)
        mBoard->mIceTimer[mRow] =
            mApp != nullptr && mApp->mGameMode == GAMEMODE_CHALLENGE_BOBSLED_BONANZA
                ? INT_MAX
                : kIceLaidByCart;
}

// Spikes burst the tires and leave a dying wreck that does a wheelie; other damage blows the cart
// up at once, with its loot. The dying phase also makes UpdateReanim shake the wreck near the end
// of its animation.
void Zombie::FrostcartDeath(unsigned damageFlags)
{
    if ((damageFlags & DAMAGE_SPIKES) == 0) {
        if (mApp != nullptr)
            mApp->AddZelParticle(mPosX + 80, mPosY + 60, mRenderOrder + 1,
                                 PARTICLE_FROSTCART_EXPLOSION);
        DieWithLoot();
        PlayObjectFoley(FOLEY_EXPLOSION);
        return;
    }
    mFlatTires = true;
    PlayObjectFoley(FOLEY_BALLOON_POP);
    mZombiePhase = ZPHASE_DYING;
    if (mApp != nullptr)
        mApp->AddZelParticle(mPosX + 29, mPosY + 114, mRenderOrder + 1, PARTICLE_FROSTCART_TIRE);
    mVelX = 0;
    // One time in four on the left part of the dozi the cart does its other wheelie, unsmoking.
    const bool quiet = Kova::Rand(4) == 0 && mPosX < float(Kova::BOARD_EXTRA_ROOM + 600);
    if (quiet) {
        PlayZombieReanim(TrackId("anim_wheelie2"), REANIM_PLAY_ONCE_AND_HOLD, 10, 10);
    } else {
        Reanimation* body = BodyReanim();
        ZelParticleSystem* smoke =
            mApp != nullptr ? mApp->AddZelParticle(0, 0, mRenderOrder + 1, PARTICLE_FROSTCART_SMOKE)
                            : nullptr;
        // Smoke that could not be attached to the track is ended here, since it would otherwise
        // stay at (0, 0) where it was created.
        if (body != nullptr && smoke != nullptr &&
            body->AttachParticleToTrack(TrackId("zombie_frostcart_1"), smoke, 35, 85) == nullptr)
            smoke->ParticleSystemDie();
        PlayZombieReanim(TrackId("anim_wheelie1"), REANIM_PLAY_ONCE_AND_HOLD, 10, 12);
    }
    mPhaseCounter = 280;
}
