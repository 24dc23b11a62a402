// Which file readers the program has used: the first file of each kind is logged (at Info, so
// a run shows which readers its bundle reached).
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

} // namespace Kova
