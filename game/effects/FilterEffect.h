// Image filters an animation may ask for; this system draws every image unfiltered.
#pragma once

namespace Kova {
class Image;
}

enum FilterEffect : int {
    FILTER_EFFECT_NONE = -1,
};

void FilterEffectInitForApp();
void FilterEffectDisposeForApp();
// The image to draw for a filter: always the image given.
Kova::Image* FilterEffectGetImage(Kova::Image* image, FilterEffect effect);
