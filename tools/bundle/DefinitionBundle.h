// The bundle's compiled definitions (every animation, particle effect and trail of the game's
// tables, as placeholders) and its string tables.
#pragma once

#include <string>
#include <vector>

namespace Bundle {

// The definition paths of the game's tables (GameDefinitionPaths.h reads them).
struct DefinitionPaths {
    std::vector<std::string> mReanims;
    std::vector<std::string> mParticles;
    std::vector<std::string> mTrails;
};

// bundle ends with "/"; false with *error naming the file that could not be written.
bool WriteDefinitions(const std::string& bundle, const DefinitionPaths& paths, std::string* error);

} // namespace Bundle
