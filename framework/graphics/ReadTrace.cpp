// The log line of each reader's first file.
#include "framework/graphics/ReadTrace.h"

#include <atomic>

#include "platform/Log.h"

namespace Kova {
namespace {

// Logs the first file of each reader kind, using one flag and one name per kind, both indexed by
// the enum value.
constexpr int kKinds = int(ReadKind::Count);
std::atomic<bool> gRead[kKinds];

// Must keep the order of ReadKind.
constexpr const char* kNames[kKinds] = {
    "TGA picture",
    "PNG picture",
    "JPEG picture",
    "JPEG picture with its alpha image",
    "GIF picture",
    "PVR picture",
    "PVRTC picture decoded in software",
    "raw texture file",
    "compressed texture file",
    "font script",
    "binary font",
};

} // namespace

void TraceRead(ReadKind kind, const std::string& path)
{
    // The exchange returns the old flag, so when threads race just one of them logs.
    if (!gRead[int(kind)].exchange(true, std::memory_order_relaxed))
        platform::Log(platform::LogLevel::Info, "first %s read: %s", kNames[int(kind)],
                      path.c_str());
}

} // namespace Kova
