// Where the build wrote the placeholder bundle, and the list it was written from.
#include "tests/support/GeneratedBundle.h"

#include <gtest/gtest.h>

namespace testsupport {

std::string GeneratedBundleDir() { return KOVA_TEST_BINARY_DIR "/bundle/"; }

Bundle::ResourceList GamesResourceList()
{
    Bundle::ResourceList list;
    std::string error;
    EXPECT_TRUE(Bundle::ReadResourceList(KOVA_SOURCE_DIR "/game/res/resources.txt", &list, &error))
        << error;
    return list;
}

} // namespace testsupport
