// Layered font description: layers and their lookups, loading a description script, error
// reporting and the layer and colour arguments of the commands.
#include "framework/text/FontData.h"

#include <algorithm>
#include <cstdio>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/ReadTrace.h"
#include "framework/ios/PlatformServices.h"
#include "platform/Log.h"

namespace Kova {

// Keeps the tables of a layered font searchable, starts the loading of a description script and
// turns script arguments into layers, colours and image paths. Load records the app and the script
// path, then LoadDescriptor parses the script, and the command handlers call back into the helpers
// here. Character, kerning and mapping tables must be sorted by the comparisons below before a
// lookup, because FindSorted halves the table. The layer map points into the layer list, whose
// nodes stay put as it grows. Failures go through Error, whose false result the handlers pass on.
bool CompareCharData(const CharData& a, const CharData& b) { return a.mChar < b.mChar; }

bool CompareKerningPairs(const KernPair& a, const KernPair& b) { return a.mKey < b.mKey; }

bool CompareCharMap(const CharMapping& a, const CharMapping& b) { return a.mSrcChar < b.mSrcChar; }

// Binary search over a sorted table; null when the key is absent.
template<typename T, typename Key, typename KeyOf>
static T* FindSorted(std::vector<T>& table, Key key, KeyOf keyOf)
{
    // An empty table gives high = -1, so the loop is skipped; the indexes are signed for this.
    // Among records with equal keys the one returned is whichever the halving meets first, not
    // necessarily the first stored.
    int low = 0;
    int high = static_cast<int>(table.size()) - 1;
    while (low <= high) {
        int middle = (low + high) / 2;
        Key k = keyOf(table[middle]);
        if (k == key)
            return &table[middle];
        // keyOf must yield the same field that the table was sorted by, otherwise the half dropped
        // here could hold the key.
        if (key < k)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return nullptr;
}

// Starts with neutral colours: a multiplier of 255 per channel and nothing added. The draw mode of
// -1 lies outside the 0 and 1 that the LayerSetDrawMode command accepts, so it tells an unset mode
// from a chosen one.
FontLayer::FontLayer(FontData* fontData)
    : mFontData(fontData)
    , mColorMult(255, 255, 255, 255)
    , mColorAdd(0, 0, 0, 0)
    , mExternalImage(nullptr)
    , mDrawMode(-1)
    , mSpacing(0)
    , mMinPointSize(-1)
    , mMaxPointSize(-1)
    , mPointSize(0)
    , mAscent(0)
    , mAscentPadding(0)
    , mHeight(0)
    , mDefaultHeight(0)
    , mLineSpacingOffset(0)
    , mBaseOrder(0)
    , mUseAlphaCorrection(true)
{
}

// Lists the fields by hand, so a new field must be added here too. One left out would fall back to
// its default in layers made by CreateLayerFrom, and in new layers, which are copied into the list
// from a temporary. The external image pointer is shared with the source, not duplicated.
FontLayer::FontLayer(const FontLayer& other)
    : mFontData(other.mFontData)
    , mExtendedInfo(other.mExtendedInfo)
    , mLayerName(other.mLayerName)
    , mRequiredTags(other.mRequiredTags)
    , mExcludedTags(other.mExcludedTags)
    , mCharData(other.mCharData)
    , mKerningData(other.mKerningData)
    , mColorMult(other.mColorMult)
    , mColorAdd(other.mColorAdd)
    , mImage(other.mImage)
    , mExternalImage(other.mExternalImage)
    , mImageFileName(other.mImageFileName)
    , mDrawMode(other.mDrawMode)
    , mOffset(other.mOffset)
    , mSpacing(other.mSpacing)
    , mMinPointSize(other.mMinPointSize)
    , mMaxPointSize(other.mMaxPointSize)
    , mPointSize(other.mPointSize)
    , mAscent(other.mAscent)
    , mAscentPadding(other.mAscentPadding)
    , mHeight(other.mHeight)
    , mDefaultHeight(other.mDefaultHeight)
    , mLineSpacingOffset(other.mLineSpacingOffset)
    , mBaseOrder(other.mBaseOrder)
    , mUseAlphaCorrection(other.mUseAlphaCorrection)
{
}

FontLayer::~FontLayer() {}

// The first call fixes which characters the layer has. Later calls change nothing, so a command
// that names a character outside that first set finds no record for it.
void FontLayer::SetLayerCharacterMap(const std::vector<KovaString>& chars)
{
    if (!mCharData.empty())
        return;
    bool hasSpace = false;
    for (const KovaString& s : chars) {
        // Stops at 65534 records, which leaves room for the space added below within the limit of
        // 65535.
        if (mCharData.size() >= kMaxFontRecords - 1)
            break;
        CharData record;
        // An empty string still makes a record, for character 0, so it does not shorten the list.
        record.mChar = static_cast<uint16_t>(s.empty() ? 0 : s[0]);
        hasSpace |= record.mChar == ' ';
        mCharData.push_back(record);
    }
    // After this the layer has a space record whatever the list held; LoadLegacy relies on it when
    // it stores the width of the space.
    if (!hasSpace) {
        CharData space;
        space.mChar = ' ';
        mCharData.push_back(space);
    }
    std::stable_sort(mCharData.begin(), mCharData.end(), CompareCharData);
}

// Compares the low 16 bits of ch, the width of mChar. The pointer leads into mCharData and holds
// until that vector is changed.
CharData* FontLayer::GetCharData(wchar_t ch)
{
    return FindSorted(mCharData, static_cast<uint16_t>(ch & 0xFFFF),
                      [](const CharData& r) { return r.mChar; });
}

KernPair* FontLayer::LookupKerningInfo(wchar_t ch, wchar_t prevCh)
{
    // Packs the pair as the kerning command does, earlier character high and current one low: 'V'
    // (0x56) after 'A' (0x41) gives 0x00410056. A different order would miss the stored pairs.
    uint32_t key = (static_cast<uint32_t>(ch) & 0xFFFF) | (static_cast<uint32_t>(prevCh) << 16);
    return FindSorted(mKerningData, key, [](const KernPair& k) { return k.mKey; });
}

Image* FontLayer::GetImage()
{
    // The shared image wins when both are set; the result is null when the layer has neither.
    Image* image = mImage;
    return image ? image : mExternalImage;
}

FontData::FontData()
    : mInitialized(false)
    , mRefCount(0)
    , mApp(nullptr)
    , mDefaultPointSize(0)
{
}

FontData::~FontData() {}

bool FontData::Load(KovaAppBase* app, const std::string& path)
{
    // One object takes one successful load. A second call returns false and leaves the loaded font
    // as it was.
    if (mInitialized)
        return false;
    mApp = app;
    // Error quotes the current line when there is one, so text from an earlier attempt must not
    // linger.
    mCurrentLine.clear();
    mFontErrorHeader = L"Font Descriptor Error in " + StringToWString(path) + L"\r\n";
    // Set before parsing, because LayerSetImage resolves image names against this path while the
    // script is being read.
    mSourceFile = path;
    mInitialized = LoadDescriptor(path);
    if (mInitialized)
        TraceRead(ReadKind::FontScript, path);
    // Callers test the result as well as mInitialized, so a failed load must not read as one
    // that worked.
    return mInitialized;
}

// UTF-8 for the console, whatever the process locale.
static std::string ToConsoleText(const KovaString& text)
{
    std::string out;
    for (wchar_t wc : text) {
        unsigned c = static_cast<unsigned>(wc);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes carry 5 and 6 bits: 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // The mask keeps the lead byte between 0xF0 and 0xF7 even for a value beyond the
            // Unicode range.
            out += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Returns false in every case so that a handler can report and fail in one statement. It changes
// no state, so stopping is up to the caller.
bool FontData::Error(const KovaString& message)
{
    KovaString text = mFontErrorHeader + message;
    if (!mCurrentLine.empty())
        text += L" on Line " + std::to_wstring(mCurrentLineNum) + L":\r\n\r\n" + mCurrentLine;
    platform::Print(platform::LogStream::Out, "FontData: Error: %s\n", ToConsoleText(text).c_str());
    return false;
}

// Leaves *layer null on failure. An undefined name is reported here, while a list in place of a
// name fails silently and is left to the caller to report.
bool FontData::DataToLayer(DataElement* element, FontLayer** layer)
{
    *layer = nullptr;
    if (element->mIsList)
        return false;
    // Layers made by scripts are stored under upper-case names, so raising the case here makes the
    // lookup ignore it.
    std::string name =
        WStringToString(StringToUpper(static_cast<SingleDataElement*>(element)->mString));
    auto it = mFontLayerMap.find(name);
    if (it == mFontLayerMap.end())
        return Error(L"Undefined Layer");
    *layer = it->second;
    return true;
}

// Accepts a single integer, handed whole to Color, or a list of exactly four fractions. On failure
// color keeps its former value and nothing is reported here.
bool FontData::GetColorFromDataElement(DataElement* element, Color& color)
{
    if (!element->mIsList) {
        int value;
        if (!StringToInt(static_cast<SingleDataElement*>(element)->mString, &value))
            return false;
        color = Color(value);
        return true;
    }
    std::vector<double> v;
    if (!DataToDoubleVector(element, &v) || v.size() != 4)
        return false;
    // Channels run from 0 to 1; anything else (NaN included) would not fit a channel's byte.
    for (double channel : v)
        if (!(channel >= 0.0 && channel <= 1.0))
            return false;
    // The cast drops the fraction: 0.5 gives 127 and 1.0 gives 255.
    color = Color(static_cast<int>(v[0] * 255), static_cast<int>(v[1] * 255),
                  static_cast<int>(v[2] * 255), static_cast<int>(v[3] * 255));
    return true;
}

wchar_t FontData::MapChar(wchar_t ch) const
{
    // The map holds 16-bit characters; a character above that has no entry.
    if (static_cast<uint32_t>(ch) > 0xFFFF)
        return ch;
    // FindSorted takes a table it could modify; the cast serves that signature, and the search
    // itself changes nothing.
    std::vector<CharMapping>& map = const_cast<std::vector<CharMapping>&>(mCharMap);
    CharMapping* m =
        FindSorted(map, static_cast<uint16_t>(ch), [](const CharMapping& e) { return e.mSrcChar; });
    // One step only: the replacement is not looked up again, so a chain of mappings is not
    // followed.
    return m ? static_cast<wchar_t>(m->mDestChar) : ch;
}

// Judges the text of the name alone, without touching the disk. It is stricter than
// ResolveFontImagePath, which lets ".." through as long as the result stays inside.
bool IsContainedFontPath(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        // The whole component must be "..", so "a/../b" is refused while "a..b" passes.
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return false;
        start = end + 1;
    }
    return true;
}

// The path with "." and ".." components worked out and separators single; false when ".." climbs
// above the start of a relative path.
static bool Normalise(const std::string& path, std::string* out)
{
    std::vector<std::string> parts;
    const bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\');
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            // At the root of an absolute path ".." has nowhere to go and is dropped; in a relative
            // path the same step would leave the starting folder, so it fails.
            if (parts.empty() && !absolute)
                return false;
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    // Rebuilds the path without a trailing separator: "fonts/../images/a.png" becomes
    // "images/a.png", and a relative path that cancels out becomes empty.
    out->clear();
    if (absolute)
        out->push_back('/');
    for (size_t i = 0; i < parts.size(); ++i)
        *out += (i ? "/" : "") + parts[i];
    return true;
}

bool ResolveFontImagePath(const std::string& name, const std::string& scriptPath, std::string* path)
{
    // Doubles as the verdict: while it stays null the name is accepted, otherwise it is the reason
    // logged.
    const char* refusal = nullptr;
    std::string resolved;
    if (name.empty() || name[0] == '/' || name[0] == '\\') {
        refusal = "it is named by an absolute path";
    } else {
        const std::string bundle = GetResourceDir();
        // A bundle named by a relative path (../bundle/) starts its scripts' paths; the image is
        // worked out within it, as from a script named from the bundle.
        const bool relativeBundle = !bundle.empty() && bundle[0] != '/' &&
                                    scriptPath.compare(0, bundle.size(), bundle) == 0;
        // With bundle "../bundle/" and script "../bundle/data/f.txt" this leaves "data/f.txt".
        // Left in place, the leading ".." would make Normalise refuse every image of such a
        // script.
        const std::string script = relativeBundle ? scriptPath.substr(bundle.size()) : scriptPath;
        resolved = GetPathFrom(name, GetFileDir(script, false));
        std::string normal;
        bool inside = Normalise(resolved, &normal);
        // The prefix returns after the check input is taken, so the caller gets a path that can be
        // opened; normal serves the check alone.
        if (relativeBundle)
            resolved = bundle + resolved;
        if (script.empty() || script[0] != '/') {
            // A relative script path is taken from the bundle, so its result must stay relative.
            inside = inside && (normal.empty() || normal[0] != '/');
        } else {
            std::string root;
            Normalise(scriptPath.compare(0, bundle.size(), bundle) == 0
                          ? bundle
                          : GetFileDir(scriptPath, true),
                      &root);
            // Without the closing slash the root "/app/bundle" would also match a sibling such as
            // "/app/bundle2/a.png".
            if (root != "/")
                root += '/';
            inside =
                inside && normal.size() > root.size() && normal.compare(0, root.size(), root) == 0;
        }
        if (!inside)
            refusal = "it lies outside the bundle";
    }
    if (refusal) {
        platform::Log(platform::LogLevel::Warning, "font %s: image %s refused: %s",
                      scriptPath.c_str(), name.c_str(), refusal);
        return false;
    }
    *path = resolved;
    return true;
}

} // namespace Kova
