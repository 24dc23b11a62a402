// Which file readers the program has used: the first file of each kind is logged (at Info, so
// a run shows which readers its bundle reached) and every file is counted.
#pragma once

#include <string>

namespace Kova {

enum class ReadKind {
    TgaPicture,
    PngPicture,
    JpegPicture,
    JpegWithAlphaImage,
    GifPicture,
    PvrPicture,
    PvrtcDecoded, // PVRTC blocks turned into pixels here, the GL lacking the format
    RawTextureFile,
    CompressedTextureFile,
    FontScript,
    BinaryFont,
    Count
};

void TraceRead(ReadKind kind, const std::string& path);
int ReadCount(ReadKind kind);
// The words the log line names a kind with.
const char* ReadKindName(ReadKind kind);

} // namespace Kova
