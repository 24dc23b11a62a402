// Random choices through the framework's shared generator: ranges, uniform, weighted and
// smoothed picks. Arrays belong to the caller; nothing here allocates.
#pragma once

struct ZelWeightedArray {
    int mItem;
    int mWeight;
};

struct ZelWeightedGridArray {
    int mX;
    int mY;
    int mWeight;
};

// Weight 0 removes an entry from the choice; the counters are kept by the pick functions.
struct ZelSmoothArray {
    int mItem;
    float mWeight;
    float mPicksSinceLast;
    float mPicksSinceSecondLast;
};

// [low, high], both ends included; an empty range (high < low) yields low.
int RandRangeInt(int low, int high);
// [low, high], both ends possible.
float RandRangeFloat(float low, float high);

// An empty array yields 0 without reading it.
int ZelPickFromArray(const int* items, int count);

// Weights summing to 0 or less yield the first entry; an empty array yields null (and 0 from the
// item form).
ZelWeightedArray* ZelPickArrayItemFromWeightedArray(ZelWeightedArray* entries, int count);
int ZelPickFromWeightedArray(ZelWeightedArray* entries, int count);
ZelWeightedGridArray* ZelPickFromWeightedGridArray(ZelWeightedGridArray* entries, int count);

// Picks are evened out: an entry waiting longer than its share suggests gains weight, one just
// chosen loses it. An empty array yields 0.
int ZelPickFromSmoothArray(ZelSmoothArray* entries, int count);
float ZelCalcSmoothWeight(float weight, float picksSinceLast, float picksSinceSecondLast);
// Records a pick made without drawing, so that a forced choice counts.
void ZelUpdateSmoothArrayPick(ZelSmoothArray* entries, int count, int chosenIndex);
