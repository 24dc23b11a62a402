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

struct ResourceList;

// bundle ends with "/"; the placeholders show images of the resource list chosen by their
// names. False with *error naming the file that could not be written.
bool WriteDefinitions(const std::string& bundle, const DefinitionPaths& paths,
                      const ResourceList& resources, std::string* error);

} // namespace Bundle
