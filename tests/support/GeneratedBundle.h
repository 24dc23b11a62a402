// Where the build wrote the placeholder bundle; test programs are built after it.
#pragma once

#include <string>

namespace testsupport {

// The generated bundle folder, ending in '/'.
std::string GeneratedBundleDir();

} // namespace testsupport
