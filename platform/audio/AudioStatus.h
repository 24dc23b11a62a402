// Result codes of the audio services: 0 is success, anything else a four-character error code
// (printable byte by byte, which is how callers report them).
#pragma once

#include <cstdint>

namespace platform {

using AudioStatus = int32_t;

constexpr AudioStatus FourCC(const char (&s)[5])
{
    return static_cast<AudioStatus>((uint32_t(uint8_t(s[0])) << 24) |
                                    (uint32_t(uint8_t(s[1])) << 16) |
                                    (uint32_t(uint8_t(s[2])) << 8) | uint32_t(uint8_t(s[3])));
}

constexpr AudioStatus kAudioOK = 0;
constexpr AudioStatus kAudioErrParam = -50;                      // null or out-of-range argument
constexpr AudioStatus kAudioErrUnknownProperty = FourCC("who?"); // property not offered
constexpr AudioStatus kAudioErrBadPropertySize = FourCC("!siz");
constexpr AudioStatus kAudioErrFileNotFound = FourCC("fnf?"); // cannot be opened
constexpr AudioStatus kAudioErrBadFile = FourCC("dta?");      // malformed or truncated data
constexpr AudioStatus kAudioErrUnsupportedFormat = FourCC("fmt?");
constexpr AudioStatus kAudioErrEndOfFile = FourCC("eof?");     // packet index past the end
constexpr AudioStatus kAudioErrInvalidBuffer = FourCC("buf?"); // not a buffer of this queue
constexpr AudioStatus kAudioErrDisposed = FourCC("dsp?");      // object already torn down
constexpr AudioStatus kAudioErrNotInitialized = FourCC("!ini");

} // namespace platform
