// A board with the generated bundle's animations and particle effects, in play, on which
// zombies are placed to be hit, frozen and turned.
#pragma once

#include <vector>

#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "tests/game/objects/BoardObjectsFixture.h"

class ZombieCombatFixture : public BoardObjectsFixture {
protected:
    ZombieCombatFixture()
    {
        ZelParticleLoadDefinitions(gTurvParticleArray, kTurvParticleCount);
        MakeBoard();
        mApp->mGameScene = SCENE_PLAYING;
    }
    ~ZombieCombatFixture() override { ZelParticleFreeDefinitions(); }

    Zombie* AddZombie(ZombieType type, int row = 2, float x = 400)
    {
        Zombie* zombie = mBoard->mZombies.DataArrayAlloc();
        zombie->ZombieInitialize(row, type, false, nullptr, 1);
        zombie->mPosX = x;
        zombie->mX = int(x);
        return zombie;
    }

    // The effects of the particle systems started since the last call, in order of creation.
    std::vector<int> NewPieces()
    {
        std::vector<int> pieces;
        ZelParticleSystem* system = nullptr;
        while (mBoard->IterateParticles(system)) {
            const ParticleSystemID id =
                mEffects.mParticleHolder->mParticleSystems.DataArrayGetID(system);
            if (id > mLastPiece) {
                pieces.push_back(system->mEffectType);
                mLastPiece = id;
            }
        }
        return pieces;
    }

    // The render group of a track of the zombie's body animation.
    int Group(Zombie* zombie, const char* track)
    {
        Reanimation* body = Reanim(zombie->mBodyReanimID);
        return body->GetTrackInstanceByName(TrackId(track))->mRenderGroup;
    }

    ParticleSystemID mLastPiece = 0;
};
