// The least drawing of the objects the render list calls, until their own drawing lands: these
// entry points draw nothing yet.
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
#include "game/zombies/Zombie.h"

void ZenGarden::DrawPlantOverlay(Kova::Graphics*, Plant*) {}
bool Challenge::IsStormyNightPitchBlack() { return false; }
void Challenge::DrawWeather(Kova::Graphics*) {}
void Challenge::DrawBackdrop(Kova::Graphics*) {}
void Challenge::DrawSlotMachine(Kova::Graphics*) {}
