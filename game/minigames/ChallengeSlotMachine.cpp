// The slot machine: its handle, its pulls and what its reels pay.
#include "game/minigames/Challenge.h"

#include "framework/graphics/Graphics.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"

// The machine's frame on the seed bank's lower bar.
Kova::TRect<int> Challenge::SlotMachineGetHandleRect()
{
    const int bar = (mApp ? mApp->mHeight : 0) - Kova::InvertAndScale(37);
    return Kova::TRect<int>(Kova::Challenge_Slot_Machine_X, bar, Kova::Challenge_Slot_Machine_W,
                            Kova::Challenge_Slot_Machine_H);
}
void Challenge::UpdateSlotMachine() {}
void Challenge::SlotMachinePull() {}
