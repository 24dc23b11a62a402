// Layered font description shared by the fonts made from it: default point size, character
// map and an ordered list of layers, each a bitmap alphabet with its own image and tables.
#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "framework/graphics/Color.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/SharedImage.h"
#include "framework/text/DescParser.h"
#include "framework/util/Point.h"
#include "framework/util/Rect.h"

namespace Kova {

class KovaAppBase;
class FontData;

struct CharData {
    uint16_t mChar = 0;
    TRect<int> mImageRect;
    TPoint<int> mOffset;
    int32_t mWidth = 0;
    int32_t mOrder = 0;
};

struct KernPair {
    uint32_t mKey = 0; // second character in the low half, first in the high half
    int16_t mOffset = 0;
};

struct CharMapping {
    uint16_t mSrcChar = 0;
    uint16_t mDestChar = 0;
};

bool CompareCharData(const CharData& a, const CharData& b);
bool CompareKerningPairs(const KernPair& a, const KernPair& b);
bool CompareCharMap(const CharMapping& a, const CharMapping& b);

// A layer holds at most this many records of each kind.
constexpr size_t kMaxFontRecords = 65535;

class FontLayer {
public:
    explicit FontLayer(FontData* fontData);
    FontLayer(const FontLayer& other);
    FontLayer& operator=(const FontLayer&) = delete;
    ~FontLayer();

    // Creates the records from the first characters of chars, plus a space, unless the layer
    // already has records.
    void SetLayerCharacterMap(const std::vector<KovaString>& chars);
    CharData* GetCharData(wchar_t ch);
    KernPair* LookupKerningInfo(wchar_t ch, wchar_t prevCh);
    // The glyph image: the shared one, or the image a legacy font was made from.
    Image* GetImage();

    FontData* mFontData;
    std::map<KovaString, KovaString> mExtendedInfo;
    std::string mLayerName;
    std::vector<std::string> mRequiredTags;
    std::vector<std::string> mExcludedTags;
    std::vector<CharData> mCharData;    // sorted by mChar
    std::vector<KernPair> mKerningData; // sorted by mKey
    Color mColorMult;
    Color mColorAdd;
    SharedImageRef mImage;
    Image* mExternalImage; // not owned: the caller's image of a legacy font
    std::string mImageFileName;
    int32_t mDrawMode;
    TPoint<int> mOffset;
    int32_t mSpacing;
    int32_t mMinPointSize;
    int32_t mMaxPointSize;
    int32_t mPointSize;
    int32_t mAscent;
    int32_t mAscentPadding;
    int32_t mHeight;
    int32_t mDefaultHeight;
    int32_t mLineSpacingOffset;
    int32_t mBaseOrder;
    bool mUseAlphaCorrection;
};

class FontData : public DescParser {
public:
    typedef std::list<FontLayer> FontLayerList;
    typedef std::map<std::string, FontLayer*> FontLayerMap;

    FontData();
    ~FontData() override;
    FontData(const FontData&) = delete;
    FontData& operator=(const FontData&) = delete;

    // Loads a description script; true only when every command succeeded.
    bool Load(KovaAppBase* app, const std::string& path);
    bool LoadBinary(KovaAppBase* app, const std::string& path);
    bool LoadLegacy(Image* image, const std::string& path);

    bool Error(const KovaString& message) override;
    bool HandleCommand(const ListDataElement& params) override;

    bool DataToLayer(DataElement* element, FontLayer** layer);
    bool GetColorFromDataElement(DataElement* element, Color& color);
    // The character that the layers are searched for in place of ch.
    wchar_t MapChar(wchar_t ch) const;

    bool mInitialized;
    int32_t mRefCount;
    KovaAppBase* mApp;
    int32_t mDefaultPointSize;
    std::vector<CharMapping> mCharMap; // sorted by mSrcChar
    FontLayerList mFontLayerList;
    FontLayerMap mFontLayerMap;
    std::string mSourceFile;
    KovaString mFontErrorHeader;

private:
    bool ReadBinary(KovaAppBase* app, std::vector<unsigned char> bytes);
    // Each returns false after reporting through Error, as the command handlers do.
    bool ReadLiteralInt(DataElement* element, int* value);
    bool InvalidParameter() { return Error(L"Invalid Paramater Type"); }
    bool DoDefine(const ListDataElement& params);
    bool DoCreateHorzSpanRectList(const ListDataElement& params);
    bool DoSetCharMap(const ListDataElement& params);
    bool DoCreateLayer(const ListDataElement& params, bool fromLayer);
    bool DoLayerTags(const ListDataElement& params, bool required);
    bool DoLayerSetImage(const ListDataElement& params);
    bool DoLayerCharValues(const ListDataElement& params, int which);
    bool DoLayerSetImageMap(const ListDataElement& params);
    bool DoLayerSetKerningPairs(const ListDataElement& params);
    bool DoLayerSetExInfo(const ListDataElement& params);
    bool DoLayerSetInt(const ListDataElement& params, int FontLayer::*field);
    bool DoLayerSetColor(const ListDataElement& params, bool multiply);
};

// True for a file name that stays below the folder it is resolved against: not absolute and
// without ".." components.
bool IsContainedFontPath(const std::string& name);

// The path of an image that the description script at scriptPath names, resolved against the
// script's folder. False, with a logged reason, when the name is absolute or the result leaves
// the bundle (for a script outside the bundle: the script's folder).
bool ResolveFontImagePath(const std::string& name, const std::string& scriptPath,
                          std::string* path);

} // namespace Kova
