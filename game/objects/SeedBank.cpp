// The least seed bank: slots that keep their seed.
#include "game/objects/SeedBank.h"

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"

void SeedPacket::SetPacketType(int32_t seed, int32_t imitater)
{
    mPacketType = seed;
    mImitaterType = imitater;
    mRefreshCounter = 0;
    mRefreshTime = 0;
    mRefreshing = false;
    mActive = true;
}

void SeedPacket::Update()
{
    ++mUpdates;
    if (mPacketType < 0 || mActive || !mRefreshing)
        return;
    if (++mRefreshCounter > mRefreshTime) {
        mRefreshCounter = 0;
        mRefreshing = false;
        Activate();
    }
}

void SeedPacket::Activate() { mActive = true; }

void SeedPacket::Deactivate()
{
    mActive = false;
    mRefreshCounter = 0;
    mRefreshTime = 0;
    mRefreshing = false;
}

bool SeedPacket::CanPickUp()
{
    if (mBoard == nullptr || mBoard->mPaused || mApp->mGameScene != SCENE_PLAYING ||
        mPacketType < 0 || !mActive)
        return false;
    const SeedType seed = SeedType(mPacketType);
    if (!mBoard->HasConveyorBeltSeedBank() &&
        !mBoard->CanTakeSunMoney(mBoard->GetCurrentPlantCost(seed, SeedType(mImitaterType))))
        return false;
    return mBoard->PlantingRequirementsMet(ImitatedType(seed, SeedType(mImitaterType)));
}

void SeedPacket::MouseDown(int, int, int)
{
    if (mBoard == nullptr || mBoard->mPaused || mApp->mGameScene != SCENE_PLAYING ||
        mPacketType < 0)
        return;
    if (!CanPickUp()) {
        mApp->PlaySample(Kova::SOUND_BUZZER);
        return;
    }
    CursorObject* cursor = mBoard->mCursorObject;
    cursor->mType = mPacketType;
    cursor->mImitaterType = mImitaterType;
    cursor->mCursorType = CURSOR_TYPE_PLANT_FROM_BANK;
    cursor->mSeedBankIndex = mIndex;
    Deactivate();
}

void SeedPacket::WasPlanted()
{
    ++mTimesUsed;
    mRefreshing = true;
    mRefreshTime = Plant::GetRefreshTime(SeedType(mPacketType), SeedType(mImitaterType));
}

SeedBank::SeedBank()
    : mApp(gTurvApp)
    , mBoard(gTurvApp ? gTurvApp->mBoard : nullptr)
{
    for (int i = 0; i < kNumSlots; ++i) {
        mSeedPackets[i].mApp = mApp;
        mSeedPackets[i].mBoard = mBoard;
        mSeedPackets[i].mIndex = i;
    }
}

void SeedBank::UpdateHeight()
{
    if (mBoard)
        mNumPackets = mBoard->GetNumSeedsInBank();
}

bool SeedBank::MouseHitTest(int x, int y, HitResult* out)
{
    if (x > Kova::SMALL_SEEDPACKET_WIDTH)
        return false;
    SeedPacket* best = nullptr;
    int bestDistance = Kova::SMALL_SEEDPACKET_HEIGHT;
    for (int i = 0; i < mNumPackets; ++i) {
        SeedPacket& packet = mSeedPackets[i];
        if (packet.mPacketType < 0)
            continue;
        const int centerY = packet.mY + Kova::SMALL_SEEDPACKET_HEIGHT / 2;
        const int distance = centerY > y ? centerY - y : y - centerY;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &packet;
        }
    }
    out->mObject = best;
    out->mObjectType = best ? OBJECT_TYPE_SEEDPACKET : OBJECT_TYPE_NONE;
    return best != nullptr;
}
