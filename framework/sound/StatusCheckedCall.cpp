// Reports a failed audio-system call by printing its text and status.
#include "framework/sound/StatusCheckedCall.h"

#include <cstdio>

namespace Kova {

long StatusCheckedCall(long status, const char* text)
{
    if (status != 0) {
        // The status's four bytes, most significant first, as the platform's four-character codes.
        unsigned long s = static_cast<unsigned long>(status);
        char code[5] = {static_cast<char>(s >> 24), static_cast<char>(s >> 16),
                        static_cast<char>(s >> 8), static_cast<char>(s), 0};
        printf("%s error %ld (%.4s)\n", text, status, code);
    }
    return status;
}

} // namespace Kova
