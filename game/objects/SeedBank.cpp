// The least seed bank: slots that keep their seed.
#include "game/objects/SeedBank.h"

#include "game/app/TurvApp.h"
#include "game/board/Board.h"

void SeedPacket::SetPacketType(int32_t seed, int32_t imitater)
{
    mPacketType = seed;
    mImitaterType = imitater;
}

void SeedPacket::Update() { ++mUpdates; }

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
