// Filter entry points: nothing to set up, and images pass through unchanged.
#include "game/effects/FilterEffect.h"

void FilterEffectInitForApp() {}

void FilterEffectDisposeForApp() {}

Kova::Image* FilterEffectGetImage(Kova::Image* image, FilterEffect) { return image; }
