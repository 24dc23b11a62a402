// The animations of each placeholder animation file: the named tracks that are played as frame
// ranges, in frame order, with their lengths in frames.
#pragma once

#include <string>
#include <vector>

namespace Bundle {

struct AnimRange {
    std::string mTrack;
    int mFrames;
};

// The frames of a range whose length no timing fixes.
constexpr int kDefaultRangeFrames = 12;

// The ranges a file (its name without folder and extension, in lower case) owns; empty for a
// file whose animations the game never tells apart.
std::vector<AnimRange> ReanimAnimations(const std::string& file);

// Where a file's picture stands from the point the game places the animation at. Most stand on
// it; the slot machine's handle is placed 200 below the bar its picture belongs on, so that the
// real art, drawn from high above its origin, reaches up to it.
struct AnimOffset {
    float mX = 0.0f;
    float mY = 0.0f;
};
AnimOffset ReanimPictureOffset(const std::string& file);

// True for a track name the game plays as a frame range somewhere; every other named track is
// a part (an attachment point, a shown or hidden layer) present on every frame.
bool IsRangeTrack(const std::string& track);

} // namespace Bundle
