// The track names of the game's animations, for the placeholder animations.
#pragma once

#include <string>
#include <vector>

namespace Bundle {

const std::vector<std::string>& ReanimTrackNames();

} // namespace Bundle
