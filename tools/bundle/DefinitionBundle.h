// The bundle's compiled definitions (every animation, particle effect and trail of the game's
// tables, as placeholders) and its string tables.
#pragma once

#include <string>

namespace Bundle {

// bundle ends with "/"; false with *error naming the file that could not be written.
bool WriteDefinitions(const std::string& bundle, std::string* error);

} // namespace Bundle
