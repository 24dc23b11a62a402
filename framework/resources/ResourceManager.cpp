// The resource registry: records and their release, group loading, the failure record and the
// typed lookups. The map reader and the loaders are in their own files.
#include "framework/resources/ResourceManager.h"

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/TextureFile.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/Font.h"
#include "platform/Log.h"

namespace Kova {

ResourceManagerException::~ResourceManagerException() = default;

ResourceManager::BaseRes::~BaseRes() = default;
void ResourceManager::BaseRes::DeleteResource() {}

ResourceManager::ImageRes::~ImageRes() = default;
void ResourceManager::ImageRes::DeleteResource() { mImage.Release(); }

ResourceManager::AtlasRes::~AtlasRes() = default;
void ResourceManager::AtlasRes::DeleteResource()
{
    for (AtlasImageRes* entry : mAtlasImages)
        entry->DeleteResource();
    mImage.Release();
}

ResourceManager::SoundRes::~SoundRes() = default;
void ResourceManager::SoundRes::DeleteResource()
{
    if (mSoundId >= 0 && gKovaAppBase && gKovaAppBase->mSoundManager)
        gKovaAppBase->mSoundManager->ReleaseSound(unsigned(mSoundId));
    // -1 is what LoadNextResource and GetSoundThrow read as not loaded, so the sound can be loaded
    // again.
    mSoundId = -1;
}

// DeleteMap has already called DeleteResource by the time it deletes a font record; the pointers
// nulled there leave this second pass nothing to free.
ResourceManager::FontRes::~FontRes() { DeleteResource(); }
void ResourceManager::FontRes::DeleteResource()
{
    delete mFont;
    mFont = nullptr;
    delete mFontImage;
    mFontImage = nullptr;
}

ResourceManager::AtlasImageRes::~AtlasImageRes() = default;

ResourceManager::ResourceManager(KovaAppBase* app)
    : mApp(app)
{
}

ResourceManager::~ResourceManager()
{
    DeleteMap(mImageMap);
    DeleteMap(mSoundMap);
    DeleteMap(mFontMap);
    // Atlases must go before the sub-images: AtlasRes::DeleteResource walks mAtlasImages, whose
    // records are owned by mAtlasImageMap and have to be alive still.
    DeleteMap(mAtlasMap);
    DeleteMap(mAtlasImageMap);
}

void ResourceManager::InsertToMap(ResMap& map, BaseRes* res)
{
    if (!map.emplace(res->mId, res).second) {
        platform::Print(
            platform::LogStream::Out, "%s",
            StrFormat("___________ERROR: resource already defined %s: \n", res->mId.c_str())
                .c_str());
        // Without this step the atlas would keep a pointer to the record freed below and follow it
        // in AtlasRes::DeleteResource.
        if (res->mType == ResType_AtlasImage) {
            auto* entry = static_cast<AtlasImageRes*>(res);
            if (AtlasRes* atlas = entry->mParentAtlas)
                std::erase(atlas->mAtlasImages, entry);
        }
        delete res;
        return;
    }
    mGroupMap[res->mGroup].push_back(res);
}

// An empty group name matches every record of the map, and records marked mFromProgram are
// released as well.
void ResourceManager::DeleteResources(ResMap& map, const std::string& group)
{
    for (auto& [id, res] : map) {
        (void)id;
        if (group.empty() || res->mGroup == group)
            res->DeleteResource();
    }
}

void ResourceManager::DeleteResources(const std::string& group)
{
    DeleteResources(mImageMap, group);
    DeleteResources(mSoundMap, group);
    DeleteResources(mFontMap, group);
    DeleteResources(mAtlasMap, group);
    DeleteResources(mAtlasImageMap, group);
    mLoadedGroups.erase(group);
}

void ResourceManager::DeleteMap(ResMap& map)
{
    for (auto& [id, res] : map) {
        (void)id;
        // SoundRes's destructor releases nothing, so without this call its sound would stay with
        // the sound manager.
        res->DeleteResource();
        delete res;
    }
    map.clear();
}

// On true the manager has taken image over; on false, when no image record has the id, it is
// untouched and still the caller's. Null, as DeleteImage passes, empties the record, and so does
// an image of another kind than MemoryImage.
bool ResourceManager::ReplaceImage(const std::string& id, Image* image)
{
    auto* res = Find<ImageRes>(mImageMap, id);
    if (!res)
        return false;
    res->DeleteResource();
    MemoryImage* own = dynamic_cast<MemoryImage*>(image);
    if (image && !own)
        delete image; // only a memory image can be held by a handle of its own
    res->mImage = own;
    res->mImage.mOwnsUnshared = true;
    return true;
}

// Group loading.

void ResourceManager::StartLoadResources(const std::string& group)
{
    {
        AutoCrit lock(mFailLock);
        mErrorText.clear();
        mHasFailed = false;
    }
    mCurGroup = group;
    // An unknown group gets an empty list here, so loading it finds nothing to do and succeeds.
    // Map nodes and list iterators stay valid while InsertToMap adds records, and one appended to
    // this group during the run is still reached.
    mCurGroupList = &mGroupMap[group];
    mLoadCursor = mCurGroupList->begin();
}

// Loads at most one resource a call, so a caller can do other work in between. True means one was
// loaded; false means the group is finished or a load failed, which HadError tells apart. With a
// loaded image, an unloaded sound and an atlas sub-image in the group, the first call skips the
// image and loads the sound, and the second skips the sub-image and returns false.
bool ResourceManager::LoadNextResource()
{
    if (HadError() || !mCurGroupList) {
        ReleaseTextureDecodeBuffer();
        return false;
    }
    while (mLoadCursor != mCurGroupList->end()) {
        // The cursor moves on before the record is looked at, so the next call does not meet a
        // skipped or failed one again.
        BaseRes* res = *mLoadCursor++;
        if (res->mFromProgram)
            continue;
        switch (res->mType) {
        case ResType_Image:
        case ResType_Atlas: {
            auto* image = static_cast<ImageRes*>(res);
            if (image->mImage.mSharedImage && image->mImage.mSharedImage->mImage)
                continue;
            if (DoLoadImage(image))
                return true;
            ReleaseTextureDecodeBuffer();
            return false;
        }
        case ResType_Sound: {
            auto* sound = static_cast<SoundRes*>(res);
            if (sound->mSoundId != -1)
                continue;
            return DoLoadSound(sound);
        }
        case ResType_Font: {
            auto* font = static_cast<FontRes*>(res);
            if (font->mFont)
                continue;
            return DoLoadFont(font);
        }
        // Atlas sub-images have no load of their own; GetAtlasImageThrow cuts them from the parent
        // atlas's image on request.
        default:
            continue;
        }
    }
    ReleaseTextureDecodeBuffer();
    return false;
}

void ResourceManager::ResourceLoadedHook(BaseRes*) {}

bool ResourceManager::LoadResources(const std::string& group)
{
    {
        AutoCrit lock(mFailLock);
        mErrorText.clear();
        mHasFailed = false;
    }
    StartLoadResources(group);
    while (LoadNextResource()) {}
    // What was loaded before the failure stays loaded, and a new attempt skips it. The group is
    // not marked as loaded.
    if (HadError())
        return false;
    mLoadedGroups.insert(group);
    return true;
}

bool ResourceManager::IsGroupLoaded(const std::string& group)
{
    return mLoadedGroups.count(group) != 0;
}

// An empty name counts every record, a group name only those not marked mFromProgram. Sub-images
// count although LoadNextResource passes over them: an atlas with three of them counts as 4 but
// takes one load.
int ResourceManager::GetNumResources(const std::string& group)
{
    const ResMap* maps[] = {&mImageMap, &mSoundMap, &mFontMap, &mAtlasMap, &mAtlasImageMap};
    int count = 0;
    for (const ResMap* map : maps) {
        if (group.empty()) {
            count += int(map->size());
            continue;
        }
        for (const auto& [id, res] : *map) {
            (void)id;
            if (res->mGroup == group && !res->mFromProgram)
                ++count;
        }
    }
    return count;
}

bool ResourceManager::HadError()
{
    AutoCrit lock(mFailLock);
    return mHasFailed;
}

std::string ResourceManager::GetErrorText()
{
    // The text is copied for the caller while the lock is still held.
    AutoCrit lock(mFailLock);
    return mErrorText;
}

Font* ResourceManager::LoadFont(const std::string& id)
{
    auto* res = Find<FontRes>(mFontMap, id);
    if (!res)
        return nullptr;
    // A failure is recorded through Fail, so besides the null result it also stops a group load in
    // progress at its next step.
    if (!res->mFont && !res->mFromProgram)
        DoLoadFont(res);
    return res->mFont;
}

// Failures and typed lookups.

bool ResourceManager::Fail(const std::string& text)
{
    AutoCrit lock(mFailLock);
    if (mHasFailed)
        return false;
    mHasFailed = true;
    mErrorText = text + ManifestFailSuffix();
    return false;
}

void ResourceManager::FailThrow(const std::string& text, const std::string& id)
{
    // Fail keeps an earlier failure, so the exception may carry that text instead of this one. A
    // failed lookup also makes LoadNextResource return false until a new run clears the record.
    Fail(text + id);
    throw ResourceManagerException(GetErrorText());
}

SharedImageRef ResourceManager::GetImageThrow(const std::string& id)
{
    auto* res = Find<ImageRes>(mImageMap, id);
    // A registered image that is not loaded fails like an unknown id; lookups load nothing
    // themselves.
    if (!res || !static_cast<DDImage*>(res->mImage))
        FailThrow("Image resource not found: ", id);
    return res->mImage;
}

SharedImageRef ResourceManager::GetAtlasThrow(const std::string& id)
{
    auto* res = Find<AtlasRes>(mAtlasMap, id);
    if (!res || !static_cast<DDImage*>(res->mImage))
        FailThrow("Atlas resource not found: ", id);
    return res->mImage;
}

Font* ResourceManager::GetFontThrow(const std::string& id)
{
    auto* res = Find<FontRes>(mFontMap, id);
    if (!res || !res->mFont)
        FailThrow("Font resource not found: ", id);
    return res->mFont;
}

int ResourceManager::GetSoundThrow(const std::string& id)
{
    auto* res = Find<SoundRes>(mSoundMap, id);
    if (!res || res->mSoundId == -1)
        FailThrow("Sound resource not found: ", id);
    return res->mSoundId;
}

Image* ResourceManager::GetAtlasImageThrow(const std::string& id)
{
    auto* res = Find<AtlasImageRes>(mAtlasImageMap, id);
    // An entry whose atlas is missing or not loaded has nothing to be cut from.
    Image* parent =
        res && res->mParentAtlas ? static_cast<Image*>(res->mParentAtlas->mImage) : nullptr;
    if (!parent)
        FailThrow("Image resource not found: ", id);

    // Each call makes a new Image for the caller; the record keeps no pointer to it.
    Image* image = new Image(parent, res->mX, res->mY, res->mWidth, res->mHeight);
    image->mNumRows = res->mRows;
    image->mNumCols = res->mCols;
    if (res->mAnimType != 0) {
        // The cels are taken to lie in a strip: 1 row by 8 columns gives 8, and so does 8 by 1.
        const int cels = std::max(res->mRows, res->mCols);
        auto* anim = new AnimInfo();
        image->mAnimInfo = anim;
        anim->mAnimType = res->mAnimType;
        anim->mFrameDelay = res->mFrameDelay;
        anim->mPerFrameDelay = res->mPerFrameDelay;
        anim->mFrameMap = res->mFrameMap;
        anim->Compute(cels, res->mBeginDelay, res->mEndDelay);
    }
    return image;
}

} // namespace Kova
