// Where the build wrote the placeholder bundle; test programs are built after it.
#pragma once

#include <string>

#include "tools/bundle/ResourceList.h"

namespace testsupport {

// The generated bundle folder, ending in '/'.
std::string GeneratedBundleDir();

// The game's resource list the generator reads (game/res/resources.txt), read or failed.
Bundle::ResourceList GamesResourceList();

} // namespace testsupport
