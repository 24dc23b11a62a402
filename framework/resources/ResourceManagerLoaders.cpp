// The resource manager's loaders, which turn one registered image, sound or font record into a
// loaded resource, and the path resolution of manifest records.
#include <cstring>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/TextureFile.h"
#include "framework/ios/PlatformServices.h"
#include "framework/resources/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/FontData.h"
#include "framework/text/ImageFont.h"

namespace Kova {

namespace {

// The first flag in this order wins: with both RGBA4444 and RGBA8888 set the result is RGBA4444.
// Without a flag no particular format is asked for.
PixelFormat RequestedFormat(const ResourceManager::ImageRes* res)
{
    if (res->mFormatRGBA4444)
        return PixelFormat_RGBA4444;
    if (res->mFormatRGB565)
        return PixelFormat_RGB565;
    if (res->mFormatRGBA8888)
        return PixelFormat_RGBA8888;
    if (res->mFormatRGBA5551)
        return PixelFormat_RGBA5551;
    return PixelFormat_None;
}

// The pieces of a tag list between runs of separators, empty pieces skipped.
std::vector<std::string> SplitTags(const std::string& tags)
{
    static const char kSeparators[] = ", \r\n\t";
    std::vector<std::string> pieces;
    size_t start = tags.find_first_not_of(kSeparators);
    // For "a, b" the pieces are [0,1) and [3,end). At the last piece end is npos: substr stops at
    // the end of the text, and the next search from npos finds nothing, which ends the loop.
    while (start != std::string::npos) {
        const size_t end = tags.find_first_of(kSeparators, start);
        pieces.push_back(tags.substr(start, end - start));
        start = tags.find_first_not_of(kSeparators, end);
    }
    return pieces;
}

bool HasPrefix(const std::string& text, const char* prefix)
{
    // compare shortens the range to the text's length, so a text shorter than the prefix is simply
    // unequal.
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

} // namespace

bool ResourceManager::DoLoadImage(ImageRes* res)
{
    if (res->mPath.empty())
        return Fail(StrFormat("Image has no path: %s", res->mId.c_str()));
    const PixelFormat format = RequestedFormat(res);
    // The colour reaches the image code through a global, so it is set before the load and put
    // back before the failure check; otherwise later loads would inherit this record's colour.
    ImageLib::gAlphaComposeColor = res->mAlphaColor;
    SharedImageRef ref;
    {
        TextureDecodeScope decode;
        ref = gKovaAppBase->GetSharedImage(GetResourceDir() + res->mPath, format, res->mVariant,
                                           nullptr);
    }
    ImageLib::gAlphaComposeColor = 0xFFFFFF;
    DDImage* image = ref;
    // A failed load keeps no reference on the entry, so the cache's clean-up drops it and a
    // later load of the group reads the file again.
    if (!image)
        return Fail(StrFormat("Failed to load image: %s", res->mPath.c_str()));
    res->mImage = ref;
    if (res->mAnimInfo.mAnimType != 0) {
        // A shared image may already carry an AnimInfo, which is freed first. The image gets a
        // copy, and the record keeps its own for a later reload.
        delete image->mAnimInfo;
        image->mAnimInfo = new AnimInfo(res->mAnimInfo);
    }
    image->mNumRows = res->mRows;
    image->mNumCols = res->mCols;
    ResourceLoadedHook(res);
    return true;
}

bool ResourceManager::DoLoadSound(SoundRes* res)
{
    SoundManager* sounds = mApp ? mApp->mSoundManager : nullptr;
    // With no app or sound manager the id is -1 and the load fails here, so sounds is not null
    // below.
    const int id = sounds ? sounds->GetFreeSoundId() : -1;
    if (id < 0)
        return Fail("Out of free sound ids");
    if (!sounds->LoadSound(unsigned(id), GetResourceDir() + res->mPath))
        return Fail(StrFormat("Failed to load sound: %s", res->mPath.c_str()));
    // The default volume of -1.0 means none was given, while 0.0 is a real setting and is applied.
    if (res->mVolume >= 0.0)
        sounds->SetBaseVolume(unsigned(id), res->mVolume);
    if (res->mPanning != 0)
        sounds->SetBasePan(unsigned(id), res->mPanning);
    // Stored only after the load worked; a failed sound keeps -1 and is tried again in a later
    // run.
    res->mSoundId = id;
    ResourceLoadedHook(res);
    return true;
}

// The font comes from one of three sources: an image with a descriptor file, a copy of another
// font record ("!ref:"), or a descriptor in the locale's folder.
bool ResourceManager::DoLoadFont(FontRes* res)
{
    if (res->mSysFont)
        return Fail("SysFont not supported");

    Font* font = nullptr;
    if (!res->mImagePath.empty()) {
        DDImage* image = mApp->GetImage(res->mImagePath, true);
        if (!image)
            return Fail(StrFormat("Failed to load image: %s", res->mImagePath.c_str()));
        delete res->mFontImage; // left by an earlier attempt that failed later
        res->mFontImage = image;
        font = new ImageFont(image, GetResourceDir() + res->mPath);
    } else if (HasPrefix(res->mPath, "!ref:")) {
        const std::string name = res->mPath.substr(5);
        auto* other = Find<FontRes>(mFontMap, name);
        // The referenced font is not loaded on demand. Groups load in registration order, so
        // within a group it has to be registered before the fonts that refer to it.
        if (!other || !other->mFont)
            return Fail("Ref font not found: " + name);
        // Each record deletes its own mFont, so sharing the pointer would free the font twice.
        font = other->mFont->Duplicate();
    } else {
        font = new ImageFont(mApp, GetResourceDir() + mApp->mLocale + ".lproj/" + res->mPath);
    }

    auto* imageFont = dynamic_cast<ImageFont*>(font);
    // The constructors return no result, so whether the descriptor was read shows only in the font
    // data.
    if (!imageFont || !imageFont->mFontData || !imageFont->mFontData->mInitialized) {
        delete font;
        return Fail(StrFormat("Failed to load font: %s", res->mPath.c_str()));
    }
    if (!res->mTags.empty()) {
        for (const std::string& tag : SplitTags(res->mTags))
            imageFont->AddTag(tag);
        imageFont->Prepare();
    }
    res->mFont = font;
    ResourceLoadedHook(res);
    return true;
}

// Rewrites mPath to the file actually found. A "!ref:" path is left for DoLoadFont; an empty or
// "!sys:" path gives false without recording a failure.
bool ResourceManager::ResolveResPath(BaseRes* res)
{
    const std::string& path = res->mPath;
    if (path.empty())
        return false;
    if (HasPrefix(path, "!ref:"))
        return true;
    if (HasPrefix(path, "!sys:"))
        return false;

    // The separator is the earlier of the last '\' and the last '/'.
    const size_t dot = path.rfind('.');
    const size_t backslash = path.rfind('\\');
    const size_t slash = path.rfind('/');
    // npos is the largest size_t, so min picks the one separator present and gives npos only when
    // there is neither.
    size_t separator = std::min(backslash, slash);
    // A dot in a folder name does not count: in "fonts.v2/title" the dot at 5 lies before the
    // slash at 8, so extensions are tried.
    const bool hasExtension =
        dot != std::string::npos && (separator == std::string::npos || separator < dot);

    std::vector<std::string> candidates;
    if (hasExtension) {
        candidates.push_back(path);
    } else {
        static const char* const kImageExts[] = {".tex", ".png", ".jpg", ".gif", ".tga", ".pnx"};
        static const char* const kSoundExts[] = {".caf", ".wav", ".ogg"};
        static const char* const kFontExts[] = {".dat", ".txt"};
        switch (res->mType) {
        case ResType_Image:
        case ResType_Atlas:
            // The order decides which file wins. For "bg" it is "bg.tex", "bg_.tex", "_bg.tex",
            // then the same three with ".png", and so on.
            for (const char* ext : kImageExts) {
                candidates.push_back(path + ext);
                candidates.push_back(path + "_" + ext);
                candidates.push_back("_" + path + ext);
            }
            break;
        case ResType_Sound:
            for (const char* ext : kSoundExts)
                candidates.push_back(path + ext);
            break;
        case ResType_Font:
            for (const char* ext : kFontExts)
                candidates.push_back(path + ext);
            break;
        default:
            break;
        }
    }

    const size_t dirLength = GetResourceDir().size();
    for (const std::string& candidate : candidates) {
        const std::string found = GetResourceDir(candidate);
        if (!found.empty()) {
            // The folder is cut off because DoLoadImage and DoLoadSound put it in front again.
            // With "/app/" as folder, "/app/en.lproj/bg.png" is stored as "en.lproj/bg.png".
            res->mPath = found.size() > dirLength ? found.substr(dirLength) : std::string();
            return true;
        }
    }
    return Fail(StrFormat("File not found: %s", path.c_str()));
}

} // namespace Kova
