// The registry of named resources (images, sounds, fonts, atlases and atlas sub-images), filled
// from the binary resource maps or a manifest, loaded a group at a time and handed out by id.
#pragma once

#include <cstdint>
#include <exception>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/graphics/Image.h"
#include "framework/graphics/SharedImage.h"
#include "framework/util/Common.h"
#include "framework/util/CritSect.h"

namespace Kova {

class Font;
class KovaAppBase;
class XMLElement;
class XMLParser;

// Stored as a 32-bit value in the resource maps.
enum ResType : int32_t {
    ResType_Image = 0,
    ResType_Sound = 1,
    ResType_Font = 2,
    ResType_Atlas = 3,
    ResType_AtlasImage = 4,
};

// Thrown by the typed lookups; mMessage is the manager's first failure text of the run.
class ResourceManagerException : public std::exception {
public:
    explicit ResourceManagerException(std::string message)
        : mMessage(std::move(message))
    {
    }
    ~ResourceManagerException() override;

    std::string mMessage;
};

class ResourceManager {
public:
    class BaseRes {
    public:
        BaseRes() = default;
        BaseRes(const BaseRes&) = delete;
        BaseRes& operator=(const BaseRes&) = delete;
        virtual ~BaseRes();
        // Gives back what the record has loaded; the record stays registered.
        virtual void DeleteResource();

        int32_t mType = ResType_Image;
        std::string mId;
        std::string mGroup;
        std::string mPath;
        std::map<KovaString, KovaString> mManifestAttributes;
        bool mFromProgram = false;
    };

    class ImageRes : public BaseRes {
    public:
        ImageRes() { mType = ResType_Image; }
        ~ImageRes() override;
        void DeleteResource() override;

        SharedImageRef mImage;
        std::string mAlphaImagePath;
        std::string mAlphaGridPath;
        std::string mVariant;
        bool mUseAlpha = false;
        bool mUsePalette = false;
        bool mFormatRGBA4444 = false;
        bool mFormatRGBA8888 = false;
        bool mFormatRGB565 = false;
        bool mFormatRGBA5551 = false;
        bool mDDSurface = false;
        bool mNoBits = false;
        bool mMinSubdivide = false;
        int32_t mRows = 1;
        int32_t mCols = 1;
        uint32_t mAlphaColor = 0xFFFFFF;
        AnimInfo mAnimInfo;
    };

    class AtlasImageRes;

    class AtlasRes : public ImageRes {
    public:
        AtlasRes() { mType = ResType_Atlas; }
        ~AtlasRes() override;
        void DeleteResource() override;

        std::vector<AtlasImageRes*> mAtlasImages; // not owned
    };

    class SoundRes : public BaseRes {
    public:
        SoundRes() { mType = ResType_Sound; }
        ~SoundRes() override;
        void DeleteResource() override;

        int32_t mSoundId = -1;
        double mVolume = -1.0;
        int32_t mPanning = 0;
    };

    class FontRes : public BaseRes {
    public:
        FontRes() { mType = ResType_Font; }
        ~FontRes() override;
        void DeleteResource() override;

        Font* mFont = nullptr;       // owned
        Image* mFontImage = nullptr; // owned
        std::string mImagePath;
        std::string mTags;
        bool mSysFont = false;
        bool mBold = false;
        bool mItalic = false;
        bool mUnderline = false;
        bool mShadow = false;
        int32_t mSize = 0;
    };

    class AtlasImageRes : public BaseRes {
    public:
        AtlasImageRes() { mType = ResType_AtlasImage; }
        ~AtlasImageRes() override;

        int32_t mX = 0;
        int32_t mY = 0;
        int32_t mWidth = 0;
        int32_t mHeight = 0;
        int32_t mRows = 1;
        int32_t mCols = 1;
        int32_t mAnimType = 0;
        int32_t mFrameDelay = 1;
        int32_t mBeginDelay = 0;
        int32_t mEndDelay = 0;
        std::vector<int32_t> mPerFrameDelay;
        std::vector<int32_t> mFrameMap;
        AtlasRes* mParentAtlas = nullptr; // not owned
    };

    // Ids are case-sensitive; each map owns its records.
    typedef std::map<std::string, BaseRes*> ResMap;
    // A group's records in registration order; not owned.
    typedef std::list<BaseRes*> ResList;
    // Group names ignore case.
    typedef std::map<std::string, ResList, StringLessNoCase> ResGroupMap;

    std::set<std::string, StringLessNoCase> mLoadedGroups;
    ResMap mImageMap;
    ResMap mSoundMap;
    ResMap mFontMap;
    ResMap mAtlasMap;
    ResMap mAtlasImageMap;
    AtlasRes* mCurAtlas = nullptr;
    XMLParser* mManifestParser = nullptr; // not owned
    std::string mErrorText;
    bool mHasFailed = false;
    KovaAppBase* mApp;
    std::string mCurGroup;
    std::string mDefaultPath;
    std::string mDefaultIdPrefix;
    std::string mSavedIdPrefix;
    ResGroupMap mGroupMap;
    ResList* mCurGroupList = nullptr; // null until a group is started
    ResList::iterator mLoadCursor;

    explicit ResourceManager(KovaAppBase* app);
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Virtual operations, in slot order. The manifest readers are in ResourceManagerManifest.cpp.
    virtual bool ParseCommonResource(XMLElement& element, BaseRes* res, ResMap& map,
                                     bool needsPath);
    virtual bool ParseSoundResource(XMLElement& element);
    virtual bool ParseImageResource(XMLElement& element);
    virtual bool ParseImageResourceAttribs(XMLElement& element, ImageRes* res);
    virtual bool ParseFontResource(XMLElement& element);
    virtual bool ParseSetDefaults(XMLElement& element, bool allowPath);
    virtual bool ParseAtlasResource(XMLElement& element);
    virtual bool ParseAtlasImageResource(XMLElement& element);
    virtual bool ParseResources();
    virtual void DeleteResources(ResMap& map, const std::string& group);
    virtual bool DoLoadImage(ImageRes* res);
    virtual bool DoLoadFont(FontRes* res);
    virtual bool DoLoadSound(SoundRes* res);
    virtual ~ResourceManager();
    virtual bool LoadNextResource();
    virtual void ResourceLoadedHook(BaseRes* res);
    virtual void StartLoadResources(const std::string& group);
    virtual bool LoadResources(const std::string& group);
    virtual SharedImageRef GetImageThrow(const std::string& id);
    virtual int GetSoundThrow(const std::string& id);
    virtual Font* GetFontThrow(const std::string& id);
    virtual SharedImageRef GetAtlasThrow(const std::string& id);
    virtual Image* GetAtlasImageThrow(const std::string& id);
    virtual bool ResolveResPath(BaseRes* res);
    virtual void DeleteResources(const std::string& group);

    // Registry.
    // Registers a record; a duplicate id prints a line and frees res (taking an atlas
    // sub-image out of its atlas first).
    void InsertToMap(ResMap& map, BaseRes* res);
    void DeleteMap(ResMap& map);
    bool ReplaceImage(const std::string& id, Image* image);
    bool DeleteImage(const std::string& id) { return ReplaceImage(id, nullptr); }

    // The binary resource maps of the chosen resolution.
    void ReadAllMaps();
    void ReadRes(ResMap& map, const std::string& path);

    // Group loading and the failure record.
    bool IsGroupLoaded(const std::string& group);
    int GetNumResources(const std::string& group);
    bool HadError();
    std::string GetErrorText();
    Font* LoadFont(const std::string& id);
    // Records the first failure of a run; always false.
    bool Fail(const std::string& text);

private:
    // " on Line N in File 'name'" of the attached manifest parser; empty without one.
    std::string ManifestFailSuffix() const;
    // Throws after recording text + id.
    [[noreturn]] void FailThrow(const std::string& text, const std::string& id);
    // The record of id when it is of the asked kind, else null.
    template<typename Res> Res* Find(ResMap& map, const std::string& id)
    {
        auto it = map.find(id);
        return it == map.end() ? nullptr : dynamic_cast<Res*>(it->second);
    }

    // Guards mErrorText and mHasFailed: the loading thread and the main thread both record.
    CritSect mFailLock;
};

} // namespace Kova
