// Reports a failed audio-system call by printing its text and status.
#include "framework/sound/StatusCheckedCall.h"

#include "platform/Log.h"

#include <cstdint>
#include <cstring>

namespace Kova {

long StatusCheckedCall(long status, const char* text)
{
    if (status != 0) {
        // The 32-bit status's bytes in memory order, as the platform's four-character codes.
        const int32_t value = static_cast<int32_t>(status);
        char code[4];
        std::memcpy(code, &value, sizeof code);
        platform::Print(platform::LogStream::Out, "%s error %ld (%.4s)\n", text, status, code);
    }
    return status;
}

} // namespace Kova
