// The least drawing of the objects the render list calls, until their own drawing lands: the
// slot machine's frame.
#include "framework/graphics/Graphics.h"
#include "game/app/LayoutConstants.h"
#include "game/app/ReanimatorCache.h"
#include "game/app/TurvApp.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/CursorObject.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

// The machine's frame over the bank. Its handle, blinking until the third pull, is an animation
// that comes with the slot-machine rules.
void Challenge::DrawSlotMachine(Kova::Graphics* g)
{
    if (mApp->mGameScene == SCENE_ZOMBIES_WON || Kova::IMAGE_SLOTMACHINE_OVERLAY == nullptr)
        return;
    const Kova::TRect<int> r = SlotMachineGetHandleRect();
    g->DrawImage(Kova::IMAGE_SLOTMACHINE_OVERLAY, r.mX, r.mY);
}
