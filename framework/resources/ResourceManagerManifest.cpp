// The resource manager's reader of XML resource manifests: one group's content at a time, from
// the parser a caller installs, into the same records and group lists as the binary maps.
#include "framework/resources/ResourceManager.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include "framework/resources/XMLParser.h"

namespace Kova {

namespace {

// Turns XML items pulled from the installed parser into registered resource records.
// ParseResources drives the loop: it picks a handler by element name, and the handler registers a
// record through ParseCommonResource before reading the attributes of its own kind. The default
// path, id prefix, current group and current atlas are members shared between the handlers, so the
// order of elements in the manifest matters. A handler that fails after registration leaves its
// record in the map and returns false, which ends the read.
const KovaString* FindAttribute(const XMLElement& element, const wchar_t* name)
{
    auto it = element.mAttributes.find(name);
    return it == element.mAttributes.end() ? nullptr : &it->second;
}

// Tests presence only and ignores the value, so nopal="0" counts as set just like nopal="" does.
bool HasAttribute(const XMLElement& element, const wchar_t* name)
{
    return element.mAttributes.count(name) != 0;
}

// wcstol in base 10 from text: leading white space, one sign, digits; no digits give 0. Values
// beyond 32 bits are held at the nearest limit.
int32_t DecimalAt(const wchar_t* text)
{
    // The limits are compared as long, before narrowing. Where long has 64 bits, 3000000000 would
    // otherwise wrap in the cast instead of becoming 2147483647; where it has 32 bits, wcstol
    // already stops at the same limits.
    long value = std::wcstol(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return int32_t(value);
}

// The attribute's decimal value when present, else fallback.
int32_t DecimalAttribute(const XMLElement& element, const wchar_t* name, int32_t fallback)
{
    const KovaString* value = FindAttribute(element, name);
    return value ? DecimalAt(value->c_str()) : fallback;
}

// A number at each position: the start, and after every comma.
std::vector<int32_t> CommaList(const KovaString& text)
{
    std::vector<int32_t> list;
    size_t pos = 0;
    for (;;) {
        // DecimalAt stops by itself at the comma, so the piece need not be cut out first. An empty
        // piece counts as 0: "10,,30" gives 10, 0, 30, "5," gives 5, 0, and an empty text gives a
        // single 0.
        list.push_back(DecimalAt(text.c_str() + pos));
        size_t comma = text.find(L',', pos);
        if (comma == KovaString::npos)
            return list;
        pos = comma + 1;
    }
}

// Scans a number the way a wide "%lf", "%d" or "%lx" conversion does; false when the text does
// not begin with one (after white space), leaving *out alone.
bool ScanDouble(const KovaString& text, double* out)
{
    wchar_t* end = nullptr;
    double value = std::wcstod(text.c_str(), &end);
    // wcstod leaves end at the start of the text when it converted nothing. That is the only way
    // to tell "abc" from a real 0.
    if (end == text.c_str())
        return false;
    *out = value;
    return true;
}

bool ScanInt(const KovaString& text, int32_t* out)
{
    wchar_t* end = nullptr;
    // This call only finds out whether there are digits. The value comes from DecimalAt, so that
    // it is clamped to 32 bits in the same way as the other integers here.
    std::wcstol(text.c_str(), &end, 10);
    if (end == text.c_str())
        return false;
    *out = DecimalAt(text.c_str());
    return true;
}

bool ScanHex(const KovaString& text, uint32_t* out)
{
    wchar_t* end = nullptr;
    // Base 16 also accepts a leading 0x, so "ff8000" and "0xff8000" read the same.
    unsigned long value = std::wcstoul(text.c_str(), &end, 16);
    if (end == text.c_str())
        return false;
    *out = uint32_t(value);
    return true;
}

// 0 none, 1 once, 3 loop, 2 ping-pong, ignoring case; -1 for any other word.
int32_t AnimType(const KovaString& word)
{
    if (::wcsicmp(word.c_str(), L"none") == 0)
        return 0;
    if (::wcsicmp(word.c_str(), L"once") == 0)
        return 1;
    if (::wcsicmp(word.c_str(), L"loop") == 0)
        return 3;
    if (::wcsicmp(word.c_str(), L"pingpong") == 0)
        return 2;
    // Kept apart from 0 so that callers can reject a misspelt word instead of taking it for
    // "none".
    return -1;
}

// A new record of a resource with a file: registered by the common step and its path resolved
// (a file not found is recorded and the element read on). Null when the common step failed.
template<typename Res>
Res* MakeFileRecord(ResourceManager& manager, XMLElement& element, ResourceManager::ResMap& map)
{
    auto* res = new Res();
    if (!manager.ParseCommonResource(element, res, map, true)) {
        // Deleting is correct here because ParseCommonResource stores the pointer in the map and
        // the group list only after its last check has passed. Once it has succeeded, the record
        // must not be deleted by the parsing code.
        delete res;
        return nullptr;
    }
    // Has to follow the common step, which is what fills mPath.
    manager.ResolveResPath(res);
    return res;
}

} // namespace

std::string ResourceManager::ManifestFailSuffix() const
{
    if (!mManifestParser)
        return std::string();
    std::string suffix;
    const int32_t line = mManifestParser->GetCurrentLineNum();
    if (line > 0)
        suffix += " on Line " + std::to_string(line);
    const std::string file = mManifestParser->GetFileName();
    if (!file.empty())
        suffix += " in File '" + file + "'";
    return suffix;
}

// The step shared by all resource kinds: path, id, then registration in the map and the group
// list. Until the map accepts the record nothing else holds the pointer, so a caller that gets
// false still owns it and must delete it. Atlas entries pass needsPath as false, since they are
// located by their parent atlas and not by a file.
bool ResourceManager::ParseCommonResource(XMLElement& element, BaseRes* res, ResMap& map,
                                          bool needsPath)
{
    if (needsPath) {
        const KovaString* pathValue = FindAttribute(element, L"path");
        if (!pathValue || pathValue->empty())
            return Fail("No path specified.");
        // Copies the whole attribute set into the record, including attributes that no handler
        // here reads.
        res->mManifestAttributes = element.mAttributes;
        res->mFromProgram = false;
        const std::string path = WStringToString(*pathValue);
        if ((*pathValue)[0] == L'!') {
            // Loader forms such as "!sys:" and "!ref:" never take the default folder.
            res->mPath = path;
            if (*pathValue == L"!program")
                res->mFromProgram = true;
        } else {
            // Plain concatenation: mDefaultPath is either empty or already ends in a slash, which
            // ParseSetDefaults sees to.
            res->mPath = mDefaultPath + path;
        }
    }

    const KovaString* idValue = FindAttribute(element, L"id");
    // The id prefix is put before both forms, an explicit id and one taken from the file name. The
    // fallback reads mPath, so the path has to be set before this line.
    const std::string id =
        mDefaultIdPrefix + (idValue ? WStringToString(*idValue) : GetFileName(res->mPath, true));
    res->mGroup = mCurGroup;
    res->mId = id;
    // emplace never replaces an entry, so the first definition of an id stays and the second is
    // refused. The group list is touched only afterwards, which keeps a refused record out of it.
    if (!map.emplace(id, res).second)
        return Fail("Resource already defined.");
    // A caller that set only the group's name still fills that group.
    ResList& list = mCurGroupList ? *mCurGroupList : mGroupMap[mCurGroup];
    list.push_back(res);
    return true;
}

bool ResourceManager::ParseSoundResource(XMLElement& element)
{
    auto* res = MakeFileRecord<SoundRes>(*this, element, mSoundMap);
    if (!res)
        return false;
    // Defaults go in before the attributes are scanned, because the scan functions leave the field
    // alone on bad text: volume="loud" keeps -1.0.
    res->mSoundId = -1;
    res->mVolume = -1.0;
    res->mPanning = 0;
    if (const KovaString* volume = FindAttribute(element, L"volume"))
        ScanDouble(*volume, &res->mVolume);
    if (const KovaString* pan = FindAttribute(element, L"pan"))
        ScanInt(*pan, &res->mPanning);
    return true;
}

bool ResourceManager::ParseImageResource(XMLElement& element)
{
    auto* res = MakeFileRecord<ImageRes>(*this, element, mImageMap);
    if (!res)
        return false;
    return ParseImageResourceAttribs(element, res);
}

// Reads the attributes that images and atlases have in common. The record is already registered
// when this runs, so each failure must leave it in a usable state rather than delete it.
bool ResourceManager::ParseImageResourceAttribs(XMLElement& element, ImageRes* res)
{
    res->mUsePalette = !HasAttribute(element, L"nopal");
    res->mFormatRGBA4444 = HasAttribute(element, L"a4r4g4b4");
    res->mDDSurface = HasAttribute(element, L"ddsurface");
    // Two spellings set the same flag; the record does not keep which one was used.
    res->mNoBits = HasAttribute(element, L"nobits") || HasAttribute(element, L"nobits3d");
    res->mFormatRGBA8888 = HasAttribute(element, L"a8r8g8b8");
    res->mFormatRGB565 = HasAttribute(element, L"r5g6b5");
    res->mFormatRGBA5551 = HasAttribute(element, L"a1r5g5b5");
    res->mMinSubdivide = HasAttribute(element, L"minsubdivide");
    res->mUseAlpha = !HasAttribute(element, L"noalpha");

    // Prefixed with the default folder in every case; the "!" forms that ParseCommonResource
    // recognises get no special treatment here.
    if (const KovaString* alphaImage = FindAttribute(element, L"alphaimage"))
        res->mAlphaImagePath = mDefaultPath + WStringToString(*alphaImage);
    res->mAlphaColor = 0x00FFFFFF;
    if (const KovaString* alphaColor = FindAttribute(element, L"alphacolor"))
        ScanHex(*alphaColor, &res->mAlphaColor);
    if (const KovaString* variant = FindAttribute(element, L"variant"))
        res->mVariant = WStringToString(*variant);
    if (const KovaString* alphaGrid = FindAttribute(element, L"alphagrid"))
        res->mAlphaGridPath = mDefaultPath + WStringToString(*alphaGrid);
    // The fallback of 1 applies only when the attribute is missing. Text without digits, such as
    // rows="x", gives 0.
    res->mRows = DecimalAttribute(element, L"rows", 1);
    res->mCols = DecimalAttribute(element, L"cols", 1);

    AnimInfo& anim = res->mAnimInfo;
    const KovaString* animValue = FindAttribute(element, L"anim");
    const int32_t type = animValue ? AnimType(*animValue) : 0;
    // No anim attribute and anim="none" end the same way: the delay and frame map attributes are
    // not looked at.
    if (type == 0) {
        anim.mAnimType = 0;
        return true;
    }
    if (type < 0)
        return Fail("Invalid animation type.");
    anim.mAnimType = type;
    // The cel count is the larger of the two dimensions, not their product: a strip of 1 row and 8
    // columns gives 8.
    const int numCels = std::max(res->mRows, res->mCols);
    anim.mFrameDelay = DecimalAttribute(element, L"framedelay", anim.mFrameDelay);
    // Begin and end delay are handed to Compute rather than stored here, while an atlas entry
    // keeps them in fields of its own.
    const int beginDelay = DecimalAttribute(element, L"begindelay", 0);
    const int endDelay = DecimalAttribute(element, L"enddelay", 0);
    if (const KovaString* perFrame = FindAttribute(element, L"perframedelay"))
        anim.mPerFrameDelay = CommaList(*perFrame);
    if (const KovaString* frameMap = FindAttribute(element, L"framemap"))
        anim.mFrameMap = CommaList(*frameMap);
    if (!AnimInfo::CountsFit(res->mRows, res->mCols, anim.mPerFrameDelay.size(),
                             anim.mFrameMap.size())) {
        // Resets the whole animation, because the registered record outlives this failure and
        // would otherwise keep the oversized lists. The check must come before Compute, which
        // works from these lists and the cel count.
        anim = AnimInfo();
        return Fail(AnimInfo::kTooManyCelsText);
    }
    anim.Compute(numCels, beginDelay, endDelay);
    return true;
}

bool ResourceManager::ParseFontResource(XMLElement& element)
{
    auto* res = MakeFileRecord<FontRes>(*this, element, mFontMap);
    if (!res)
        return false;
    res->mFont = nullptr;
    res->mFontImage = nullptr;
    if (const KovaString* image = FindAttribute(element, L"image"))
        res->mImagePath = WStringToString(*image);
    if (const KovaString* tags = FindAttribute(element, L"tags"))
        res->mTags = WStringToString(*tags);
    // Only a path that starts with "!sys:" names a system font. Other fonts finish here, and their
    // size and style attributes are not read.
    if (res->mPath.compare(0, 5, "!sys:") != 0) {
        res->mSysFont = false;
        return true;
    }
    res->mSysFont = true;
    // Cuts the five characters of the marker, so "!sys:Foo" leaves "Foo" as the name.
    res->mPath.erase(0, 5);
    const KovaString* size = FindAttribute(element, L"size");
    if (!size)
        return Fail("SysFont needs point size");
    res->mSize = DecimalAt(size->c_str());
    // Text without digits reads as 0, so size="big" is refused together with zero and negative
    // sizes. "12pt" passes as 12.
    if (res->mSize < 1)
        return Fail("SysFont needs point size");
    res->mBold = HasAttribute(element, L"bold");
    res->mItalic = HasAttribute(element, L"italic");
    res->mShadow = HasAttribute(element, L"shadow");
    res->mUnderline = HasAttribute(element, L"underline");
    return true;
}

// Changes the defaults for the elements that follow; records already made keep their paths and
// ids. An attribute that is missing leaves its default as it was. The result is always true, which
// is why callers ignore it.
bool ResourceManager::ParseSetDefaults(XMLElement& element, bool allowPath)
{
    if (allowPath) {
        // The slash is put back after trimming, so "images" and "images/" give the same folder,
        // ready for plain concatenation.
        if (const KovaString* path = FindAttribute(element, L"path"))
            mDefaultPath = RemoveTrailingSlash(WStringToString(*path)) + "/";
    }
    if (const KovaString* prefix = FindAttribute(element, L"idprefix"))
        mDefaultIdPrefix = RemoveTrailingSlash(WStringToString(*prefix));
    return true;
}

bool ResourceManager::ParseAtlasResource(XMLElement& element)
{
    auto* res = MakeFileRecord<AtlasRes>(*this, element, mAtlasMap);
    if (!res)
        return false;
    // Entries that follow attach themselves to this atlas until ParseResources meets its end tag
    // and clears the pointer.
    mCurAtlas = res;
    return ParseImageResourceAttribs(element, res);
}

bool ResourceManager::ParseAtlasImageResource(XMLElement& element)
{
    auto* res = new AtlasImageRes();
    if (!ParseCommonResource(element, res, mAtlasImageMap, false)) {
        delete res;
        return false;
    }
    // From here on the record is registered; a failure leaves it without a parent.
    struct Required {
        const wchar_t* name;
        int32_t* field;
        const char* message;
    } required[] = {
        {L"x", &res->mX, "AtlasEntry needs a 'x' attribute."},
        {L"y", &res->mY, "AtlasEntry needs a 'y' attribute."},
        {L"width", &res->mWidth, "AtlasEntry needs a 'width' attribute."},
        {L"height", &res->mHeight, "AtlasEntry needs a 'height' attribute."},
    };
    // Fields are filled in table order and the first missing attribute stops the loop. With x="4"
    // and no y, mX is already 4 when the error about y is reported.
    for (const Required& r : required) {
        const KovaString* value = FindAttribute(element, r.name);
        if (!value)
            return Fail(r.message);
        *r.field = DecimalAt(value->c_str());
    }
    res->mRows = DecimalAttribute(element, L"rows", 1);
    res->mCols = DecimalAttribute(element, L"cols", 1);

    if (const KovaString* anim = FindAttribute(element, L"anim")) {
        const int32_t type = AnimType(*anim);
        if (type < 0)
            return Fail("Invalid animation type.");
        res->mAnimType = type;
    }
    // Runs after the anim attribute has been read, so delays and lists are taken only for an entry
    // that is animated. A missing delay attribute keeps the value the record was constructed with.
    if (res->mAnimType != 0) {
        res->mFrameDelay = DecimalAttribute(element, L"framedelay", res->mFrameDelay);
        res->mBeginDelay = DecimalAttribute(element, L"begindelay", res->mBeginDelay);
        res->mEndDelay = DecimalAttribute(element, L"enddelay", res->mEndDelay);
        if (const KovaString* perFrame = FindAttribute(element, L"perframedelay"))
            res->mPerFrameDelay = CommaList(*perFrame);
        if (const KovaString* frameMap = FindAttribute(element, L"framemap"))
            res->mFrameMap = CommaList(*frameMap);
        if (!AnimInfo::CountsFit(res->mRows, res->mCols, res->mPerFrameDelay.size(),
                                 res->mFrameMap.size())) {
            // Drops the type and both lists, so that the record left in the map has no animation
            // with counts out of bounds.
            res->mAnimType = 0;
            res->mPerFrameDelay.clear();
            res->mFrameMap.clear();
            return Fail(AnimInfo::kTooManyCelsText);
        }
    }

    if (!mCurAtlas)
        return false;
    // The link is made in both directions and only as the last step, so an atlas never lists an
    // entry whose attributes failed to parse.
    res->mParentAtlas = mCurAtlas;
    mCurAtlas->mAtlasImages.push_back(res);
    return true;
}

// Reads the children of one group element and returns true at that group's end tag. The default
// folder starts empty for each group. False means a reported error, or that the parser had no
// further item to give.
bool ResourceManager::ParseResources()
{
    mDefaultPath.clear();
    if (!mManifestParser)
        return false;
    // Reads the item after a content-free element's start tag, which must be its end tag.
    auto readEnd = [this]() {
        XMLElement end;
        if (!mManifestParser->NextElement(&end))
            return false;
        // The tag's name needs no check here, because the parser refuses an end tag that does not
        // match the open element. An element written as <image .../> passes too, since the parser
        // supplies its end tag as a separate item.
        if (end.mKind != XMLKind_End)
            return Fail("Unexpected element found.");
        return true;
    };
    // The atlas's entries and set-defaults elements, up to its end tag.
    auto readAtlas = [this](XMLElement& atlas) {
        if (const KovaString* prefix = FindAttribute(atlas, L"idprefix"))
            mDefaultIdPrefix = RemoveTrailingSlash(WStringToString(*prefix));
        if (!ParseAtlasResource(atlas))
            return false;
        XMLElement item;
        if (!mManifestParser->NextElement(&item))
            return false;
        // An end tag straight after the start can only be the atlas's own, so the atlas is empty.
        // This also covers an atlas written as <atlas .../>.
        if (item.mKind == XMLKind_End)
            return Fail("Atlas should contain AtlasEntry elements.");
        for (;;) {
            if (item.mValue == L"atlas") {
                if (item.mKind != XMLKind_End)
                    return Fail("Atlas end element not found.");
                // Goes back to the prefix of the last set-defaults outside an atlas, so a prefix
                // set on the atlas or inside it does not reach the elements after it.
                mDefaultIdPrefix = mSavedIdPrefix;
                mCurAtlas = nullptr;
                return true;
            }
            // Unlike elements outside an atlas, entries do not use readEnd; their end tags arrive
            // as ordinary items of this loop and are passed over.
            if (item.mKind == XMLKind_End) {
                // The end of an entry or of a set-defaults element.
            } else if (item.mValue == L"atlas-entry") {
                if (!ParseAtlasImageResource(item))
                    return false;
            } else if (item.mValue == L"set-defaults") {
                // The false makes a path attribute inside an atlas have no effect; only the id
                // prefix can change here.
                ParseSetDefaults(item, false);
            } else {
                return Fail("Atlas group should only contain AtlasEntry and SetDefaults elements.");
            }
            if (!mManifestParser->NextElement(&item))
                return false;
        }
    };

    for (;;) {
        XMLElement element;
        if (!mManifestParser->NextElement(&element))
            return false;
        switch (element.mKind) {
        case XMLKind_Start:
            if (element.mValue == L"image" || element.mValue == L"sound" ||
                element.mValue == L"font") {
                bool ok = element.mValue == L"image"   ? ParseImageResource(element)
                          : element.mValue == L"sound" ? ParseSoundResource(element)
                                                       : ParseFontResource(element);
                if (!ok || !readEnd())
                    return false;
            } else if (element.mValue == L"set-defaults") {
                ParseSetDefaults(element, true);
                // Saved so that a later atlas can change the prefix and have this one restored at
                // its end.
                mSavedIdPrefix = mDefaultIdPrefix;
                if (!readEnd())
                    return false;
            } else if (element.mValue == L"atlas") {
                if (!readAtlas(element))
                    return false;
            } else {
                return Fail("Invalid Section '" + WStringToString(element.mValue) + "'");
            }
            break;
        case XMLKind_Text:
            return Fail("Element Not Expected '" + WStringToString(element.mValue) + "'");
        // The end tags of the children were consumed by readEnd or readAtlas, so an end tag seen
        // here belongs to the group element itself.
        case XMLKind_End:
            mSavedIdPrefix.clear();
            return true;
        // Comments and processing instructions between elements are passed over.
        default:
            break;
        }
    }
}

} // namespace Kova
