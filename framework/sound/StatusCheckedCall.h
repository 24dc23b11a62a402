// Reports a failed audio-system call by printing its text and status.
#pragma once

namespace Kova {

// Prints "<text> error <status> (<the status bytes in memory order>)" when status is not 0;
// returns status.
long StatusCheckedCall(long status, const char* text);

} // namespace Kova
