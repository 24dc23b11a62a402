// Finding image files by extension, merging companion alpha images, and the shared reader helpers.
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/ImageReaders.h"
#include "framework/graphics/ReadTrace.h"

#include "platform/Log.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstring>
#include <new>
#include <strings.h>

namespace ImageLib {

// Turns a path into a decoded picture: GetImageExt tries a PVR, then GetImage splits the name, has
// GetMainImage walk the reader table and folds in a companion alpha picture. The format readers
// call back into AllocImage, SizeAccepted and RefuseImage, which keeps the size limit and the log
// wording in one place. A null result means nothing was loaded; any other result belongs to the
// caller.
std::atomic<uint32_t> gAlphaComposeColor{0x00FFFFFF};

Image::~Image() { delete[] mBits; }

// Null means either a refused size or no memory, and nothing is logged here. Without zeroed the
// pixels are indeterminate, so the caller must write each one or discard the image.
Image* AllocImage(uint64_t width, uint64_t height, bool zeroed)
{
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide)
        return nullptr;
    // Multiplied only after both sides passed the limit, so extreme 64-bit sizes never reach the
    // product.
    const size_t count = size_t(width * height);
    uint32_t* bits = new (std::nothrow) uint32_t[count];
    if (!bits)
        return nullptr;
    if (zeroed)
        memset(bits, 0, count * sizeof(uint32_t));
    Image* image = new (std::nothrow) Image;
    if (!image) {
        // No Image owns the pixels yet, so they have to be freed by hand.
        delete[] bits;
        return nullptr;
    }
    image->mWidth = int32_t(width);
    image->mHeight = int32_t(height);
    image->mBits = bits;
    return image;
}

// The result is null in every case, so a reader can log and fail in one return statement. Reasons
// longer than 255 characters are cut.
Image* RefuseImage(const std::string& path, const char* format, ...)
{
    char reason[256];
    va_list args;
    va_start(args, format);
    vsnprintf(reason, sizeof(reason), format, args);
    va_end(args);
    platform::Log(platform::LogLevel::Warning, "image %s not loaded: %s", path.c_str(), reason);
    return nullptr;
}

// Logs its own reason on refusal, so callers fail without adding a second message.
bool SizeAccepted(const std::string& path, uint64_t width, uint64_t height)
{
    if (width == 0 || height == 0) {
        RefuseImage(path, "it claims no pixels (%llux%llu)", (unsigned long long)width,
                    (unsigned long long)height);
        return false;
    }
    if (width > kMaxImageSide || height > kMaxImageSide) {
        RefuseImage(path, "%llux%llu is larger than %llux%llu", (unsigned long long)width,
                    (unsigned long long)height, (unsigned long long)kMaxImageSide,
                    (unsigned long long)kMaxImageSide);
        return false;
    }
    return true;
}

// Leaves the read position where it was: at offset 18 of a 100-byte file it returns 82. A failed
// seek or tell gives -1.
long RemainingFileBytes(FILE* file)
{
    const long here = ftell(file);
    if (here < 0 || fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long end = ftell(file);
    if (fseek(file, here, SEEK_SET) != 0 || end < here)
        return -1;
    return end - here;
}

namespace {

struct SplitName {
    std::string base;      // the path without its extension
    std::string extension; // from the last '.' of the file name, or empty
    size_t fileStart = 0;  // where the file name begins in the path
};

// "art/tree.png" gives base "art/tree", extension ".png" and fileStart 4. In "art.v2/tree" the
// last dot lies before the separator, so the extension stays empty and the base is the whole path.
SplitName Split(const std::string& path)
{
    SplitName result;
    const size_t sep = path.find_last_of("/\\");
    result.fileStart = sep == std::string::npos ? 0 : sep + 1;
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) {
        result.base = path.substr(0, dot);
        result.extension = path.substr(dot);
    } else {
        result.base = path;
    }
    return result;
}

bool SameExtension(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

struct Reader {
    const char* extension;
    Image* (*read)(const std::string&);
    Kova::ReadKind kind;
};

// Probing order for names without an extension. ".jp2" has no reader and never loads.
const Reader kReaders[] = {
    {".tga", GetTGAImage, Kova::ReadKind::TgaPicture},
    {".jpg", GetJPEGImage, Kova::ReadKind::JpegPicture},
    {".png", GetPNGImage, Kova::ReadKind::PngPicture},
    {".pnx", GetPNGImage, Kova::ReadKind::PngPicture},
    {".gif", GetGIFImage, Kova::ReadKind::GifPicture},
    {".jp2", nullptr, Kova::ReadKind::Count},
};

// Tells a file that is there but was refused from one that is absent; only the absent one is
// retried under the reader's spelling.
bool Exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The picture and the reader that read it (null when none did).
Image* GetMainImage(const std::string& path, const SplitName& name, const Reader** used)
{
    *used = nullptr;
    for (const Reader& reader : kReaders) {
        if (!name.extension.empty() && !SameExtension(name.extension, reader.extension))
            continue;
        // Ends the search for an explicit ".jp2", and also ends probing, as this entry is the
        // last.
        if (!reader.read)
            return nullptr;
        std::string file = name.base + reader.extension;
        Image* image = nullptr;
        if (name.extension.empty()) {
            image = reader.read(file);
        } else {
            // An explicit extension names the file as given, so its case is kept on
            // case-sensitive file systems; only when no such file exists is the reader's own
            // spelling tried.
            image = reader.read(path);
            if (image)
                file = path;
            else if (file != path && !Exists(path))
                image = reader.read(file);
        }
        if (image) {
            *used = &reader;
            Kova::TraceRead(reader.kind, file);
            return image;
        }
        // A matching extension is final: a broken ".png" is not tried as another format.
        if (!name.extension.empty())
            return nullptr;
    }
    // Reached when an extension matches no entry, such as ".bmp".
    return nullptr;
}

} // namespace

// A missing main picture does not end the search, since the alpha picture alone can supply the
// result. The inner calls pass false, so a companion never looks for its own companion.
Image* GetImage(const std::string& path, bool lookForAlpha)
{
    const SplitName name = Split(path);
    const Reader* reader = nullptr;
    Image* image = GetMainImage(path, name, &reader);
    if (!lookForAlpha)
        return image;

    // "_tree" beside "tree", with the name's own extension or any other, then "tree_".
    std::string alphaPath = path;
    alphaPath.insert(name.fileStart, 1, '_'); // not the string form: GCC 12 misreports it
    Image* alpha = GetImage(alphaPath, false);
    if (!alpha && !name.extension.empty())
        alpha = GetImage(alphaPath.substr(0, alphaPath.size() - name.extension.size()), false);
    if (!alpha)
        alpha = GetImage(name.base + "_", false);
    if (!alpha)
        return image;

    const size_t count = size_t(alpha->mWidth) * size_t(alpha->mHeight);
    if (!image) {
        const uint32_t compose = gAlphaComposeColor.load(std::memory_order_relaxed);
        // The lowest byte (red) becomes the alpha: with the initial compose colour, a grey of 0x80
        // gives 0x80FFFFFF. The compose colour is ORed in, so its top byte must be 0 to leave that
        // alpha intact.
        for (size_t i = 0; i < count; ++i)
            alpha->mBits[i] = ((alpha->mBits[i] & 0xFF) << 24) | compose;
        return alpha;
    }
    // With differing sizes the alpha picture is dropped and the main one returned unchanged.
    if (image->mWidth == alpha->mWidth && image->mHeight == alpha->mHeight) {
        // Replaces the picture's own alpha instead of scaling it: 0xFF102030 with an alpha byte of
        // 0x80 becomes 0x80102030.
        for (size_t i = 0; i < count; ++i)
            image->mBits[i] = (image->mBits[i] & 0x00FFFFFF) | ((alpha->mBits[i] & 0xFF) << 24);
        if (reader->kind == Kova::ReadKind::JpegPicture)
            Kova::TraceRead(Kova::ReadKind::JpegWithAlphaImage, path);
    }
    delete alpha;
    return image;
}

// "tree" is tried as "tree.pvr" first. When a ".pvr" fails, GetImage has no reader for that
// extension, so only its companion search can still find a picture.
Image* GetImageExt(const std::string& path, compressImgInfor& info, bool lookForAlpha)
{
    const SplitName name = Split(path);
    if (name.extension.empty() || SameExtension(name.extension, ".pvr")) {
        const std::string file = name.extension.empty() ? name.base + ".pvr" : path;
        if (Image* image = GetPVRImage(file, info)) {
            Kova::TraceRead(Kova::ReadKind::PvrPicture, file);
            return image;
        }
    }
    return GetImage(path, lookForAlpha);
}

} // namespace ImageLib
