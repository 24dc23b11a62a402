// The application object's image loading (texture files, then the image readers), its
// shared-image cache and image copies.
#include "framework/app/KovaAppBase.h"

#include "framework/graphics/DDImage.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/PixelPacking.h"
#include "framework/graphics/ReadTrace.h"
#include "framework/graphics/TextureFile.h"
#include "framework/util/Common.h"
#include "framework/util/CritSect.h"
#include "platform/Log.h"

#include <strings.h>

namespace Kova {

namespace {

// Turns image paths into DDImages and keeps the shared ones in mSharedImageMap, keyed by
// upper-case name and variant. Texture files are tried before the general image readers, whose
// pixels are converted to the chosen format. A shared request claims its map entry under
// GraphicsCritSect and loads after releasing it, so a slow file does not hold up drawing. Entries
// stay until a clean-up finds them unreferenced or the whole map is deleted.
DDImage* LoadTextureFile(const std::string& filePath, bool compressed, const std::string& path)
{
    TextureFileData data;
    if (!ReadTextureFile(filePath, compressed, path, data))
        return nullptr;
    TraceRead(compressed ? ReadKind::CompressedTextureFile : ReadKind::RawTextureFile, filePath);
    return new DDImage(PixelFormat(data.format), data.width, data.height, data.pixels);
}

} // namespace

// Without an extension both texture files are tried before the readers: "ui/logo" means
// ui/logo.txz, then ui/logo.tex, then GetImageExt on ui/logo. A .txz or .tex path tries just that
// file first, and other extensions go straight to the readers. The caller owns the result; null
// means nothing could be loaded.
DDImage* KovaAppBase::GetImage(const std::string& path, PixelFormat format, bool)
{
    const size_t slash = path.rfind('/');
    // The directory is cut off first, so a dot in a directory name is not taken for an extension.
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    const bool hasExt = dot != std::string::npos;
    const std::string ext = hasExt ? name.substr(dot) : std::string();

    if (!hasExt || ext == ".txz") {
        if (DDImage* image = LoadTextureFile(hasExt ? path : path + ".txz", true, path))
            return image;
    }
    if (!hasExt || strcasecmp(ext.c_str(), ".tex") == 0) {
        if (DDImage* image = LoadTextureFile(hasExt ? path : path + ".tex", false, path))
            return image;
    }

    ImageLib::compressImgInfor info = -1;
    ImageLib::Image* picture = ImageLib::GetImageExt(path, info, true);
    if (!picture)
        return nullptr;
    const size_t count = size_t(picture->mWidth) * size_t(picture->mHeight);
    PixelFormat chosen;
    // Info 0 and 1 select PVRTC4 data, which is compressed in blocks rather than stored pixel by
    // pixel, so only the other case is premultiplied. The caller's format also counts only there,
    // with PixelFormat_None meaning RGBA8888.
    if (info == 0) {
        chosen = PixelFormat_PVRTC4;
    } else if (info == 1) {
        chosen = PixelFormat_PVRTC4Alpha;
    } else {
        PremultiplyPixels(picture->mBits, count);
        chosen = format == PixelFormat_None ? PixelFormat_RGBA8888 : format;
    }
    if (!PackPixels(picture->mBits, count, chosen)) {
        platform::Print(platform::LogStream::Out,
                        "KovaAppBase::GetImage - unsupported pixel format for %s\n", path.c_str());
        delete picture;
        return nullptr;
    }
    DDImage* image = new DDImage(chosen, picture->mWidth, picture->mHeight, picture->mBits);
    delete picture;
    return image;
}

DDImage* KovaAppBase::GetImage(const std::string& path, bool)
{
    return GetImage(path, PixelFormat_None, false);
}

SharedImageRef KovaAppBase::GetSharedImage(const std::string& path, const std::string& variant,
                                           bool* isNew)
{
    return GetSharedImage(path, PixelFormat_None, variant, isNew);
}

SharedImageRef KovaAppBase::GetSharedImage(const std::string& path, PixelFormat format,
                                           const std::string& variant, bool* isNew)
{
    const std::string name = GetFileDir(path, true) + GetFileName(path, true);
    SharedImageRef ref;
    bool inserted;
    SharedImageMap::iterator entry;
    {
        AutoCrit lock(GraphicsCritSect);
        // Finding and inserting are one step, so when two threads ask for the same key just one
        // sees inserted as true and loads. The format is not in the key: the first request decides
        // it for later ones.
        std::tie(entry, inserted) = mSharedImageMap.try_emplace(
            std::make_pair(StringToUpper(name), StringToUpper(variant)));
        // Set while the lock is held, so CleanSharedImages, which takes the same lock, cannot run
        // between the lookup and the reference.
        ref = &entry->second;
    }
    if (isNew)
        *isNew = inserted;
    if (!inserted)
        return ref;

    // Loaded outside the lock; the entry is reachable before its image exists.
    SharedImage& shared = entry->second;
    // A name starting with '!' stands for no file and gets an empty image to be filled in later.
    if (!name.empty() && name[0] == '!') {
        shared.mImage = new DDImage();
    } else {
        shared.mImage = GetImage(name, format, false);
        if (!shared.mImage)
            platform::Print(platform::LogStream::Out, "ERROR Image not loaded: %s\n", name.c_str());
        else
            shared.mImage->mFilePath = entry->first.first.c_str();
    }
    return ref;
}

SharedImageRef KovaAppBase::SetSharedImage(const std::string& path, const std::string& variant,
                                           DDImage* image, bool* isNew)
{
    SharedImageRef ref;
    bool inserted;
    {
        AutoCrit lock(GraphicsCritSect);
        SharedImageMap::iterator entry;
        std::tie(entry, inserted) = mSharedImageMap.try_emplace(
            std::make_pair(StringToUpper(path), StringToUpper(variant)));
        // An existing entry keeps its image, and the passed one is then neither stored nor
        // deleted; isNew tells the caller which happened. A stored image is deleted with its entry
        // unless it is a sub-image.
        if (inserted)
            entry->second.mImage = image;
        ref = &entry->second;
    }
    if (isNew)
        *isNew = inserted;
    return ref;
}

void KovaAppBase::CleanSharedImages()
{
    AutoCrit lock(GraphicsCritSect);
    if (!mCleanSharedImages)
        return;
    for (auto it = mSharedImageMap.begin(); it != mSharedImageMap.end();) {
        SharedImage& shared = it->second;
        if (shared.mRefCount.load(std::memory_order_acquire) != 0) {
            ++it;
            continue;
        }
        // Failed loads go too, so a later request tries the file again.
        if (shared.mImage && !shared.mImage->mIsSubImage)
            delete shared.mImage;
        // erase returns the following entry, so the walk goes on without touching the removed one.
        it = mSharedImageMap.erase(it);
    }
    mCleanSharedImages = false;
}

// Reference counts are not looked at here, so no SharedImageRef into the map may be used
// afterwards.
void KovaAppBase::deleteSharedImages()
{
    for (auto& [key, shared] : mSharedImageMap) {
        if (shared.mImage && !shared.mImage->mIsSubImage)
            delete shared.mImage;
        shared.mImage = nullptr;
    }
    mSharedImageMap.clear();
}

DDImage* KovaAppBase::CopyImage(Image* image, const TRect<int>& rect)
{
    DDImage* copy = new DDImage();
    // Create must come before the Graphics, whose constructor takes its clip rectangle from the
    // image's size. For a rect of (10, 20, 32, 32) the source is drawn at (-10, -20), so its pixel
    // (10, 20) lands at (0, 0) and the clip cuts it to 32 by 32.
    copy->Create(rect.mWidth, rect.mHeight, image->mPixelFormat);
    Graphics g(copy);
    g.DrawImage(image, -rect.mX, -rect.mY);
    return copy;
}

DDImage* KovaAppBase::CopyImage(Image* image)
{
    return CopyImage(image, TRect<int>(0, 0, image->mWidth, image->mHeight));
}

} // namespace Kova
