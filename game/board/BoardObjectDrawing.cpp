// The least drawing of the objects the render list calls, until their own drawing lands: the
// mode rules' and the garden's entry points.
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

bool Challenge::IsStormyNightPitchBlack() { return false; }
void Challenge::DrawWeather(Kova::Graphics*) {}
