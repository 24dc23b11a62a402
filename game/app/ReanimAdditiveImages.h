// The table of animation images and their additive twins, as pairs of resource ids.
#pragma once

#include <cstdint>

struct ReanimAdditiveImagePair {
    int16_t mImage;
    int16_t mAdditive;
};

constexpr int kNumReanimAdditiveImagePairs = 480;
extern const ReanimAdditiveImagePair gReanimAdditiveImagePairs[kNumReanimAdditiveImagePairs];
