// Effect and sound calls of board objects, through the application's effect system and foley
// player; each does nothing where those do not exist (tests, tools, the almanac).
#include "game/objects/ObjectEffects.h"

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"

namespace {
// Lets board objects use pooled animations without keeping pointers. An animation is allocated
// through the holder, remembered by its id and resolved again at each use, so one that has ended
// in the meantime comes back as null. All animation calls share this lookup, while sounds go to
// the application's foley player.
ReanimationHolder* Holder()
{
    return gEffectSystem != nullptr ? gEffectSystem->mReanimationHolder : nullptr;
}
} // namespace

Reanimation* AddObjectReanimation(float x, float y, int renderOrder, ReanimationType type,
                                  bool scalePosition)
{
    ReanimationHolder* holder = Holder();
    if (holder == nullptr)
        return nullptr;
    if (scalePosition) {
        x = Kova::Scale(x);
        y = Kova::Scale(y);
    }
    return holder->AllocReanimation(x, y, renderOrder, type);
}

Reanimation* ObjectReanimationTryToGet(ReanimationID id)
{
    ReanimationHolder* holder = Holder();
    return holder != nullptr ? holder->mReanimations.DataArrayTryToGet(id) : nullptr;
}

// Accepts null and answers 0, so the result of a failed allocation can be passed straight in and
// later resolves to null again.
ReanimationID ObjectReanimationGetID(Reanimation* reanim)
{
    ReanimationHolder* holder = Holder();
    return holder != nullptr && reanim != nullptr ? holder->mReanimations.DataArrayGetID(reanim)
                                                  : 0;
}

// The id is resolved first, so an animation that has already ended is not killed twice.
void RemoveObjectReanimation(ReanimationID id)
{
    if (Reanimation* reanim = ObjectReanimationTryToGet(id))
        reanim->ReanimationDie();
}

void PlayObjectFoley(FoleyType foleyType)
{
    TurvApp* app = gTurvApp;
    if (app == nullptr || app->mFoley == nullptr || app->mMuteSoundsForCutscene)
        return;
    app->mFoley->PlayFoley(FoleyType(foleyType));
}

const char* TrackId(const char* name) { return ReanimatorTrackNameToId(name); }
