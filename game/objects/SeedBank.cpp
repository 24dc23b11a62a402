// The seed bank: its packets' layout, the hit test of a touch, the conveyor belt that brings
// packets up from the bottom and closes up behind a planted one, and its drawing.
#include "game/objects/SeedBank.h"
#include "game/app/GameMode.h"

#include <algorithm>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/util/Common.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelWrappedText.h"
#include "game/objects/CursorObject.h"
#include "game/objects/ObjectImage.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"

namespace {
// A bank slid this far out to the left takes no touches.
constexpr int kSlidOutLimit = 108;
// Screen units a new belt packet trails the one before it.
constexpr int kBeltTrail = 40;

// The intro's first frame comes before the pictures of the level are loaded.
bool BeforeIntroPreload(Board* board)
{
    return board->mCutScene != nullptr && board->mCutScene->IsBeforePreloading();
}
} // namespace

// The step length is a whole number of frames and at least 1: if InvertAndScale(1) is 2, the belt
// moves every 2 frames, and from 5 upwards the division gives 0 and is raised to 1. Without an app
// the height stays 0 until UpdateHeight.
SeedBank::SeedBank()
    : mNumPackets(0)
    , mCutSceneGrayness(255)
    , mConveyorBeltCounter(0)
    , mReserved(0)
    , mConveyorStepFrames(std::max(1, 4 / std::max(1, Kova::InvertAndScale(1))))
{
    mWidth = Kova::InvertAndScale(62);
    mHeight = mApp ? mApp->mHeight : 0;
    mReserved = mHeight - Kova::InvertAndScale(37);
    mPosScaled = false;
}

// The clamp keeps the packet loops inside the slot array, whatever count the board reports.
void SeedBank::UpdateHeight()
{
    if (mBoard == nullptr)
        return;
    mNumPackets = std::clamp(mBoard->GetNumSeedsInBank(), 0, kNumSlots);
    mHeight = mApp ? mApp->mHeight : mHeight;
    for (int i = 0; i < mNumPackets; ++i)
        mSeedPackets[i].mY = mBoard->GetSeedPacketPositionY(i);
}

void SeedBank::Move(int x, int y)
{
    mX = x;
    mY = y;
}

bool SeedBank::ContainsPoint(int x, int y) const
{
    return x >= mX && x < mX + mWidth && y >= mY && y < mY + mHeight;
}

// Picks the packet whose centre is vertically nearest to the touch, provided it is closer than one
// packet height; on a tie the lower index wins. At mX -107 touches still count, at -108 they do
// not. An early refusal leaves out unwritten.
bool SeedBank::MouseHitTest(int x, int y, HitResult* out)
{
    if (x > mWidth || mX + kSlidOutLimit < 1)
        return false;
    SeedPacket* best = nullptr;
    int bestDistance = Kova::SMALL_SEEDPACKET_HEIGHT;
    for (int i = 0; i < mNumPackets; ++i) {
        SeedPacket& packet = mSeedPackets[i];
        // Belt packets whose centre is still below the bank's bottom edge cannot be picked.
        if (packet.mPacketType == -1 || packet.CenterY() > mHeight)
            continue;
        const int distance = std::abs(packet.CenterY() - y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &packet;
        }
    }
    out->mObject = best;
    out->mObjectType = best ? OBJECT_TYPE_SEEDPACKET : OBJECT_TYPE_NONE;
    return best != nullptr;
}

// Type -1 marks an empty slot. Packets fill the slots from the front without gaps, so the first
// empty index is also the count; AddSeed and RemoveSeed keep it so.
int SeedBank::GetNumSeedsOnConveyorBelt() const
{
    for (int i = 0; i < mNumPackets; ++i) {
        if (mSeedPackets[i].mPacketType == -1)
            return i;
    }
    return mNumPackets;
}

int SeedBank::CountOfTypeOnConveyorBelt(SeedType type) const
{
    int count = 0;
    for (int i = 0; i < mNumPackets; ++i)
        count += mSeedPackets[i].mPacketType == type ? 1 : 0;
    return count;
}

// Returns null when the belt is full. The caller gets a pointer into the slot array, and
// RemoveSeed may later move another packet into that slot.
SeedPacket* SeedBank::AddSeed(SeedType type)
{
    const int n = GetNumSeedsOnConveyorBelt();
    if (n >= mNumPackets)
        return nullptr;
    SeedPacket& packet = mSeedPackets[n];
    packet.mPacketType = type;
    packet.mRefreshCounter = 0;
    packet.mRefreshTime = 0;
    packet.mRefreshing = false;
    packet.mActive = true;
    // Later slots start with a smaller offset. If InvertAndScale left numbers unchanged, slot 2
    // would start at 400 - 70 = 330; with the packet before it still at 350, it is placed at 390
    // instead, so that it cannot overtake.
    packet.mOffsetY = Kova::InvertAndScale(400) - n * Kova::InvertAndScale(35);
    if (n > 0 && packet.mOffsetY < mSeedPackets[n - 1].mOffsetY)
        packet.mOffsetY = mSeedPackets[n - 1].mOffsetY + kBeltTrail;
    return &packet;
}

// Each later packet moves one slot forward. Its offset grows by one step to make up for the new
// slot, so it slides into place rather than jumping: with a step of 35, a packet at rest restarts
// at 35 and one at 50 at 85.
void SeedBank::RemoveSeed(int index)
{
    for (int i = std::max(index, 0); i < mNumPackets && mSeedPackets[i].mPacketType != -1; ++i) {
        SeedPacket& packet = mSeedPackets[i];
        const bool last = i == mNumPackets - 1;
        if (last) {
            packet.mPacketType = -1;
            packet.mOffsetY = 0;
        } else {
            packet.mPacketType = mSeedPackets[i + 1].mPacketType;
            packet.mOffsetY = mSeedPackets[i + 1].mOffsetY + Kova::InvertAndScale(35);
        }
        packet.mRefreshCounter = 0;
        packet.mRefreshTime = 0;
        packet.mRefreshing = false;
        packet.mActive = true;
        // The empty marker has just been copied forward, so there is nothing further to shift.
        if (packet.mPacketType == -1)
            break;
    }
}

// Offsets drop by 1 on every mConveyorStepFrames-th call and stop at 0, the resting place. The
// step is tested first because a modulo by zero is undefined.
void SeedBank::UpdateConveyorBelt()
{
    ++mConveyorBeltCounter;
    if (mConveyorStepFrames <= 0 || mConveyorBeltCounter % mConveyorStepFrames != 0)
        return;
    for (int i = 0; i < mNumPackets; ++i) {
        SeedPacket& packet = mSeedPackets[i];
        if (packet.mOffsetY > 0)
            packet.mOffsetY = std::max(packet.mOffsetY - 1, 0);
    }
}

// Packets that are not refreshing are left alone. The refresh state is cleared before Activate and
// FlashIfReady run.
void SeedBank::RefreshAllPackets()
{
    for (int i = 0; i < mNumPackets && mSeedPackets[i].mPacketType != -1; ++i) {
        SeedPacket& packet = mSeedPackets[i];
        if (!packet.mRefreshing)
            continue;
        packet.mRefreshCounter = 0;
        packet.mRefreshing = false;
        packet.Activate();
        packet.FlashIfReady();
    }
}

void SeedBank::Draw(Kova::Graphics* g)
{
    if (mBoard == nullptr || mApp == nullptr || BeforeIntroPreload(mBoard))
        return;
    const bool playing = mApp->mGameScene == SCENE_PLAYING;
    // Outside play the board's offset is taken out of the translation, and the same amounts must
    // be added back at the end. The early return above comes before this, so the two stay
    // balanced.
    if (!playing) {
        g->mTransX -= float(mBoard->mX);
        g->mTransY -= float(mBoard->mY);
    }
    if (mBoard->HasConveyorBeltSeedBank() && !mApp->IsSlotMachineLevel()) {
        if (Kova::Image* belt = Kova::IMAGE_CONVEYORBELT_BELT; belt && belt->GetHeight() > 0) {
            const int h = belt->GetHeight();
            // The belt scrolls up one unit per step, in time with the packets. With counter 130,
            // step 4 and height 50, the shift is 32, so tiles are drawn from -32, 18, 68 and on
            // down to the bottom.
            for (int y = -((mConveyorBeltCounter / std::max(1, mConveyorStepFrames)) % h);
                 y < mHeight; y += h)
                g->DrawImage(belt, 0, y);
        }
        if (Kova::IMAGE_CONVEYORBELT_BACKDROP)
            g->DrawImage(Kova::IMAGE_CONVEYORBELT_BACKDROP, 0, 0);
        g->SetClipRect(Kova::ConveyorBeltClipRect);
    }
    // Each pass covers all packets before the next begins, so one packet's background cannot cover
    // a neighbour's picture or overlay.
    void (SeedPacket::*passes[])(Kova::Graphics*) = {&SeedPacket::DrawBackground, &SeedPacket::Draw,
                                                     &SeedPacket::DrawOverlay};
    for (auto pass : passes) {
        for (int i = 0; i < mNumPackets; ++i) {
            SeedPacket& packet = mSeedPackets[i];
            // EndDraw is called only after a successful BeginDraw.
            if (packet.mPacketType == -1 || !packet.BeginDraw(g))
                continue;
            (packet.*pass)(g);
            packet.EndDraw(g);
        }
    }
    g->ClearClipRect();
    if (!playing) {
        g->mTransX += float(mBoard->mX);
        g->mTransY += float(mBoard->mY);
    }
}

void SeedBank::DrawSun(Kova::Graphics* g)
{
    if (mBoard == nullptr || mApp == nullptr)
        return;
    if (BeforeIntroPreload(mBoard) || (mBoard->mCutScene && mApp->mGameMode == GAMEMODE_INTRO))
        return;
    if (mBoard->HasConveyorBeltSeedBank())
        return;
    const KovaString text = Kova::StrFormat(L"%d", std::max(mBoard->mSunMoney, 0));
    Kova::Color color = Kova::Color::Black;
    // The number blinks while the counter runs: at 45 the remainder is 5 and it is red, at 35 the
    // remainder is 15 and it is black.
    if (mBoard->mOutOfSunCounter > 0 && mBoard->mOutOfSunCounter % 20 < 10)
        color = Kova::Color(255, 0, 0);
    if (Kova::IMAGE_RAVO_SUNBANK)
        g->DrawImage(Kova::IMAGE_RAVO_SUNBANK, Kova::UISunBankPositionX, mX);
    ZelDrawString(g, text, Kova::UISunBankPositionX + Kova::UISunBankTextOffset.mX,
                  mX + Kova::UISunBankTextOffset.mY, Kova::FONT_DIDEDORIZAZEV14, color,
                  DS_ALIGN_CENTER);
}

// The order of these calls is the stored layout and must not change. Every slot is synced, not
// just the first mNumPackets, so the number of packet records does not vary.
void SeedBank::SyncStoredImage(ObjectImageSync& sync)
{
    SyncGameObjectImage(sync);
    sync.SyncInt(mNumPackets);
    for (SeedPacket& packet : mSeedPackets)
        packet.SyncStoredImage(sync);
    sync.SyncInt(mCutSceneGrayness);
    sync.SyncInt(mConveyorBeltCounter);
    sync.SyncInt(mReserved);
    sync.SyncInt(mConveyorStepFrames);
}
