// Where the build wrote the placeholder bundle.
#include "tests/support/GeneratedBundle.h"

namespace testsupport {

std::string GeneratedBundleDir() { return KOVA_TEST_BINARY_DIR "/bundle/"; }

} // namespace testsupport
