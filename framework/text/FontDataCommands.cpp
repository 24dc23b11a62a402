// The commands of font description scripts: defines, layers and their settings, images and
// character tables, with the messages that stop a load.
#include "framework/text/FontData.h"

#include <algorithm>
#include <cstdint>

#include "framework/app/KovaAppBase.h"

namespace Kova {

namespace {

// Carries out the commands of a font description script, one call of HandleCommand for each. It
// finds the command in a table, checks the number of elements and passes the list to a handler,
// which converts the arguments and changes the font, a layer or the defines. Order in the script
// matters: a layer must be created before it is named, its image set before its image map, and the
// first character command fixes its characters. A handler that returns false has reported the
// reason or passes on the failure of a parser helper. Values stored before a failure are not
// rolled back.
enum CharValue { CHAR_WIDTHS, CHAR_OFFSETS, CHAR_ORDERS };

// Returns null for a list, so a caller can test the kind of an element and get at its text in one
// step.
SingleDataElement* AsSingle(DataElement* e)
{
    return e->mIsList ? nullptr : static_cast<SingleDataElement*>(e);
}

} // namespace

// Converts the element's own text and does not look it up among the defines, so a command that
// reads its number this way wants it written out. Reports nothing; the caller does.
bool FontData::ReadLiteralInt(DataElement* element, int* value)
{
    SingleDataElement* single = AsSingle(element);
    return single && StringToInt(single->mString, value);
}

// Runs one parsed command. Element 0 must be present and be a single element, since it is read as
// the command's name without a test.
bool FontData::HandleCommand(const ListDataElement& params)
{
    typedef bool (*Handler)(FontData*, const ListDataElement&);
    struct Command {
        const wchar_t* name;
        size_t elements;
        Handler handler;
    };
    // Built once and shared by every font, so the handlers capture nothing and get the font as an
    // argument. Each count includes the command name: "Define" with a name and a value is 3.
    static const Command commands[] = {
        {L"Define", 3, [](FontData* f, const ListDataElement& p) { return f->DoDefine(p); }},
        {L"CreateHorzSpanRectList", 4,
         [](FontData* f, const ListDataElement& p) { return f->DoCreateHorzSpanRectList(p); }},
        {L"SetDefaultPointSize", 2,
         [](FontData* f, const ListDataElement& p) {
             // Read into a local first, so a bad number leaves the earlier default in place.
             int v;
             if (!f->ReadLiteralInt(p.mElementVector[1], &v))
                 return f->InvalidParameter();
             f->mDefaultPointSize = v;
             return true;
         }},
        {L"SetCharMap", 3,
         [](FontData* f, const ListDataElement& p) { return f->DoSetCharMap(p); }},
        {L"CreateLayer", 2,
         [](FontData* f, const ListDataElement& p) { return f->DoCreateLayer(p, false); }},
        {L"CreateLayerFrom", 3,
         [](FontData* f, const ListDataElement& p) { return f->DoCreateLayer(p, true); }},
        {L"LayerRequireTags", 3,
         [](FontData* f, const ListDataElement& p) { return f->DoLayerTags(p, true); }},
        {L"LayerExcludeTags", 3,
         [](FontData* f, const ListDataElement& p) { return f->DoLayerTags(p, false); }},
        {L"LayerPointRange", 4,
         [](FontData* f, const ListDataElement& p) {
             FontLayer* layer;
             int lo, hi;
             // Both bounds are read before either is stored, so the range changes as a whole or
             // not at all. An unknown layer gives two messages, one from DataToLayer and this one.
             if (!f->DataToLayer(p.mElementVector[1], &layer) ||
                 !f->ReadLiteralInt(p.mElementVector[2], &lo) ||
                 !f->ReadLiteralInt(p.mElementVector[3], &hi))
                 return f->InvalidParameter();
             layer->mMinPointSize = lo;
             layer->mMaxPointSize = hi;
             return true;
         }},
        {L"LayerSetPointSize", 3,
         [](FontData* f, const ListDataElement& p) {
             return f->DoLayerSetInt(p, &FontLayer::mPointSize);
         }},
        {L"LayerSetHeight", 3,
         [](FontData* f, const ListDataElement& p) {
             return f->DoLayerSetInt(p, &FontLayer::mHeight);
         }},
        {L"LayerSetImage", 3,
         [](FontData* f, const ListDataElement& p) { return f->DoLayerSetImage(p); }},
        {L"LayerSetDrawMode", 3,
         [](FontData* f, const ListDataElement& p) {
             FontLayer* layer;
             int mode;
             // Modes other than 0 and 1 are refused here, so a script cannot store one.
             if (!f->DataToLayer(p.mElementVector[1], &layer) ||
                 !f->ReadLiteralInt(p.mElementVector[2], &mode) || (mode != 0 && mode != 1))
                 return f->InvalidParameter();
             layer->mDrawMode = mode;
             return true;
         }},
        {L"LayerSetColorMult", 3,
         [](FontData* f, const ListDataElement& p) { return f->DoLayerSetColor(p, true); }},
        {L"LayerSetColorAdd", 3,
         [](FontData* f, const ListDataElement& p) { return f->DoLayerSetColor(p, false); }},
        {L"LayerSetAscent", 3,
         [](FontData* f, const ListDataElement& p) {
             return f->DoLayerSetInt(p, &FontLayer::mAscent);
         }},
        {L"LayerSetAscentPadding", 3,
         [](FontData* f, const ListDataElement& p) {
             return f->DoLayerSetInt(p, &FontLayer::mAscentPadding);
         }},
        {L"LayerSetLineSpacingOffset", 3,
         [](FontData* f, const ListDataElement& p) {
             return f->DoLayerSetInt(p, &FontLayer::mLineSpacingOffset);
         }},
        {L"LayerSetOffset", 3,
         [](FontData* f, const ListDataElement& p) {
             FontLayer* layer;
             std::vector<int> v;
             // The offset must be a list of exactly two integers, x then y.
             if (!f->DataToLayer(p.mElementVector[1], &layer) ||
                 !f->DataToIntVector(p.mElementVector[2], &v) || v.size() != 2)
                 return f->InvalidParameter();
             layer->mOffset = TPoint<int>(v[0], v[1]);
             return true;
         }},
        {L"LayerSetCharWidths", 4,
         [](FontData* f, const ListDataElement& p) {
             return f->DoLayerCharValues(p, CHAR_WIDTHS);
         }},
        {L"LayerSetSpacing", 3,
         [](FontData* f, const ListDataElement& p) {
             return f->DoLayerSetInt(p, &FontLayer::mSpacing);
         }},
        {L"LayerSetImageMap", 4,
         [](FontData* f, const ListDataElement& p) { return f->DoLayerSetImageMap(p); }},
        {L"LayerSetCharOffsets", 4,
         [](FontData* f, const ListDataElement& p) {
             return f->DoLayerCharValues(p, CHAR_OFFSETS);
         }},
        {L"LayerSetKerningPairs", 4,
         [](FontData* f, const ListDataElement& p) { return f->DoLayerSetKerningPairs(p); }},
        {L"LayerSetBaseOrder", 3,
         [](FontData* f, const ListDataElement& p) {
             return f->DoLayerSetInt(p, &FontLayer::mBaseOrder);
         }},
        {L"LayerSetCharOrders", 4,
         [](FontData* f, const ListDataElement& p) {
             return f->DoLayerCharValues(p, CHAR_ORDERS);
         }},
        {L"LayerSetExInfo", 4,
         [](FontData* f, const ListDataElement& p) { return f->DoLayerSetExInfo(p); }},
        {L"LayerSetAlphaCorrection", 3,
         [](FontData* f, const ListDataElement& p) {
             FontLayer* layer;
             int v;
             // This flag goes through the parser's DataToInt, not ReadLiteralInt as in the other
             // integer settings. A non-zero value turns the correction on.
             if (!f->DataToLayer(p.mElementVector[1], &layer) ||
                 !f->DataToInt(p.mElementVector[2], &v))
                 return f->InvalidParameter();
             layer->mUseAlphaCorrection = v != 0;
             return true;
         }},
    };

    SingleDataElement* name = AsSingle(params.mElementVector[0]);
    for (const Command& command : commands) {
        // Case is ignored, so "layersetimage" runs LayerSetImage.
        if (wcsicmp(name->mString.c_str(), command.name) != 0)
            continue;
        // The handlers index their elements without checking the size; this test is what makes
        // that valid. A new table entry must therefore state the count its handler uses.
        if (params.mElementVector.size() != command.elements)
            return Error(L"Invalid Number of Parameters");
        return command.handler(this, params);
    }
    return Error(L"Unknown Command");
}

// Shared by the commands that store one integer; the member pointer picks the field. The field is
// written after both arguments have been read, so a failure leaves it alone.
bool FontData::DoLayerSetInt(const ListDataElement& params, int FontLayer::*field)
{
    FontLayer* layer;
    int value;
    if (!DataToLayer(params.mElementVector[1], &layer) ||
        !ReadLiteralInt(params.mElementVector[2], &value))
        return InvalidParameter();
    layer->*field = value;
    return true;
}

// One body serves both colour commands: multiply selects the multiplier, otherwise the added
// colour is replaced. The colour is converted first, so a bad one changes neither.
bool FontData::DoLayerSetColor(const ListDataElement& params, bool multiply)
{
    FontLayer* layer;
    Color color;
    if (!DataToLayer(params.mElementVector[1], &layer) ||
        !GetColorFromDataElement(params.mElementVector[2], color))
        return InvalidParameter();
    (multiply ? layer->mColorMult : layer->mColorAdd) = color;
    return true;
}

// Replaces any earlier value of the (upper-case) name.
static void Bind(DescParser::DataElementMap& map, const KovaString& name, DataElement* value)
{
    // The map owns its values, so the old one is deleted before its entry goes. The new value must
    // belong to nobody else, which is why callers pass fresh copies.
    auto it = map.find(name);
    if (it != map.end()) {
        delete it->second;
        map.erase(it);
    }
    map[name] = value;
}

// Stores a value under an upper-case name for later commands. A list has its contents worked out
// now by GetValues, and a single word takes the value it is defined as at this moment, so
// redefining that word later does not alter this name.
bool FontData::DoDefine(const ListDataElement& params)
{
    SingleDataElement* nameElement = AsSingle(params.mElementVector[1]);
    if (!nameElement)
        return InvalidParameter();
    KovaString name = StringToUpper(nameElement->mString);
    if (IsImmediate(name))
        return InvalidParameter();
    DataElement* source = params.mElementVector[2];
    DataElement* value;
    if (!source->mIsList) {
        DataElement* defined = Dereference(static_cast<SingleDataElement*>(source)->mString);
        // The copy is made before Bind deletes the old value, so a name may be redefined from
        // itself. A word with no definition is kept as its own text.
        value = defined ? defined->Duplicate() : source->Duplicate();
    } else {
        ListDataElement* list = new ListDataElement();
        if (!GetValues(static_cast<ListDataElement*>(source), list)) {
            // The new list is not in the map yet, so it has to be freed here.
            delete list;
            return false;
        }
        value = list;
    }
    Bind(mDefineMap, name, value);
    return true;
}

// Defines a list of rectangles lying side by side. A start of (5, 0, 0, 20) with widths 10 and 12
// gives (5, 0, 10, 20) and (15, 0, 12, 20). The third number of the start must be present but is
// not used, since the widths replace it.
bool FontData::DoCreateHorzSpanRectList(const ListDataElement& params)
{
    SingleDataElement* nameElement = AsSingle(params.mElementVector[1]);
    std::vector<int> rect, widths;
    if (!nameElement || !DataToIntVector(params.mElementVector[2], &rect) || rect.size() != 4 ||
        !DataToIntVector(params.mElementVector[3], &widths))
        return InvalidParameter();
    // Widths that carry the span beyond the integers are refused, not wrapped.
    int x = rect[0];
    // A dry run over the widths before anything is allocated: a refusal has nothing to free, and
    // the additions in the second loop cannot overflow.
    for (int w : widths)
        if (__builtin_add_overflow(x, w, &x))
            return InvalidParameter();
    ListDataElement* list = new ListDataElement();
    x = rect[0];
    for (int w : widths) {
        // Numbers go into the define as text, the form in which single elements hold their values,
        // so they can be read back like numbers typed in the script.
        ListDataElement* r = new ListDataElement();
        for (int n : {x, rect[1], w, rect[3]})
            r->mElementVector.push_back(new SingleDataElement(StrFormat(L"%d", n)));
        list->mElementVector.push_back(r);
        x += w;
    }
    // Bind takes over the list, which must not be touched or deleted after this.
    Bind(mDefineMap, StringToUpper(nameElement->mString), list);
    return true;
}

// The one character of a character string, or -1.
static int SingleChar(const KovaString& s)
{
    // A real character gives 0 to 65535, so -1 cannot be mistaken for one. Empty strings and
    // longer ones both give -1.
    return s.size() == 1 ? static_cast<int>(s[0] & 0xFFFF) : -1;
}

bool FontData::DoSetCharMap(const ListDataElement& params)
{
    std::vector<KovaString> sources, dests;
    if (!DataToStringVector(params.mElementVector[1], &sources) ||
        !DataToStringVector(params.mElementVector[2], &dests))
        return InvalidParameter();
    // Checked before the assignment below, so lists of unequal length leave the earlier map in
    // use.
    if (sources.size() != dests.size())
        return Error(L"List Size Mismatch");
    bool invalid = false;
    // Replaces the whole map; mappings from an earlier SetCharMap are dropped, not merged.
    mCharMap.assign(sources.size(), CharMapping());
    for (size_t i = 0; i < sources.size(); ++i) {
        int src = SingleChar(sources[i]);
        int dest = SingleChar(dests[i]);
        if (src < 0 || dest < 0) {
            // A bad pair leaves its entry at 0 to 0, which maps character 0 to itself. The loop
            // goes on, so the good pairs are stored although the command fails in the end.
            invalid = true;
            continue;
        }
        mCharMap[i].mSrcChar = static_cast<uint16_t>(src);
        mCharMap[i].mDestChar = static_cast<uint16_t>(dest);
    }
    // MapChar searches by halves, so the order must hold even when some pairs were bad.
    std::stable_sort(mCharMap.begin(), mCharMap.end(), CompareCharMap);
    return invalid ? InvalidParameter() : true;
}

bool FontData::DoCreateLayer(const ListDataElement& params, bool fromLayer)
{
    SingleDataElement* nameElement = AsSingle(params.mElementVector[1]);
    if (!nameElement)
        return InvalidParameter();
    FontLayer* source = nullptr;
    // The source is looked up before the list grows. Its pointer stays valid afterwards, as adding
    // to a std::list moves no element.
    if (fromLayer && !DataToLayer(params.mElementVector[2], &source))
        return InvalidParameter();
    std::string name = WStringToString(StringToUpper(nameElement->mString));
    // Taken before the layer is added, so it is the layer's position from zero: the third layer
    // gets base order 2. A copied layer gets its own position too, not the order of its source.
    int index = static_cast<int>(mFontLayerList.size());
    if (source)
        mFontLayerList.push_back(FontLayer(*source));
    else
        mFontLayerList.push_back(FontLayer(this));
    FontLayer& layer = mFontLayerList.back();
    layer.mLayerName = name;
    layer.mBaseOrder = index;
    // emplace leaves an existing entry alone, so after a repeated name the commands that follow
    // still reach the first layer of that name.
    if (!mFontLayerMap.emplace(name, &layer).second)
        Error(L"Layer Already Exists");
    return true;
}

// Adds to the tags already there, including those copied from a source layer, and does not look
// for duplicates. Tags are stored in upper case.
bool FontData::DoLayerTags(const ListDataElement& params, bool required)
{
    FontLayer* layer;
    std::vector<KovaString> tags;
    if (!DataToLayer(params.mElementVector[1], &layer) ||
        !DataToStringVector(params.mElementVector[2], &tags))
        return InvalidParameter();
    std::vector<std::string>& list = required ? layer->mRequiredTags : layer->mExcludedTags;
    for (const KovaString& tag : tags)
        list.push_back(WStringToString(StringToUpper(tag)));
    return true;
}

bool FontData::DoLayerSetImage(const ListDataElement& params)
{
    FontLayer* layer;
    KovaString file;
    if (!DataToLayer(params.mElementVector[1], &layer) ||
        !DataToString(params.mElementVector[2], &file))
        return InvalidParameter();
    // A script names images relative to itself; nothing outside the bundle is opened for it.
    std::string path;
    // mSourceFile is the script being loaded, set by Load before parsing starts. The reason for a
    // refusal goes to the log, and the script error stays general.
    if (!ResolveFontImagePath(WStringToString(file), mSourceFile, &path))
        return Error(L"Failed to Load Image");
    // Recorded before the image is fetched, so the name remains even when the fetch fails.
    layer->mImageFileName = path;
    if (!mApp)
        return Error(L"Failed to Load Image");
    bool isNew = false;
    SharedImageRef image = mApp->GetSharedImage(path, PixelFormat_RGBA4444, "", &isNew);
    // The reference is tested before it is stored, so a failed fetch leaves the layer with the
    // image it had.
    if (!static_cast<Image*>(image))
        return Error(L"Failed to Load Image");
    layer->mImage = image;
    return true;
}

// Serves the width, offset and order commands, which differ in the shape of the last argument:
// offsets are a list of pairs, the others a flat list of integers. Characters and values match by
// position, so 'A', 'B' with 7, 9 gives 'A' 7 and 'B' 9. A character listed twice keeps the later
// value.
bool FontData::DoLayerCharValues(const ListDataElement& params, int which)
{
    FontLayer* layer;
    std::vector<KovaString> chars;
    std::vector<int> numbers;
    ListDataElement list;
    if (!DataToLayer(params.mElementVector[1], &layer) ||
        !DataToStringVector(params.mElementVector[2], &chars))
        return InvalidParameter();
    bool read = which == CHAR_OFFSETS ? DataToList(params.mElementVector[3], &list)
                                      : DataToIntVector(params.mElementVector[3], &numbers);
    if (!read)
        return InvalidParameter();
    // Creates the records when this is the layer's first character command; otherwise it does
    // nothing and the existing records are updated.
    layer->SetLayerCharacterMap(chars);
    size_t count = which == CHAR_OFFSETS ? list.mElementVector.size() : numbers.size();
    if (chars.size() != count)
        return Error(L"List Size Mismatch");
    bool invalid = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        int ch = SingleChar(chars[i]);
        std::vector<int> xy;
        // This test also fills xy for the offset command, so the pair is ready when the value is
        // stored below.
        if (ch < 0 || (which == CHAR_OFFSETS &&
                       (!DataToIntVector(list.mElementVector[i], &xy) || xy.size() != 2))) {
            invalid = true;
            continue;
        }
        // Null when an earlier command fixed a set of characters without this one; its value is
        // skipped without an error.
        CharData* record = layer->GetCharData(static_cast<wchar_t>(ch));
        if (!record)
            continue;
        if (which == CHAR_WIDTHS)
            record->mWidth = numbers[i];
        else if (which == CHAR_ORDERS)
            record->mOrder = numbers[i];
        else
            record->mOffset = TPoint<int>(xy[0], xy[1]);
    }
    return invalid ? InvalidParameter() : true;
}

// Gives each listed character its rectangle within the layer image and then works out the default
// height of the layer.
bool FontData::DoLayerSetImageMap(const ListDataElement& params)
{
    FontLayer* layer;
    std::vector<KovaString> chars;
    ListDataElement rects;
    if (!DataToLayer(params.mElementVector[1], &layer) ||
        !DataToStringVector(params.mElementVector[2], &chars) ||
        !DataToList(params.mElementVector[3], &rects))
        return InvalidParameter();
    if (chars.size() != rects.mElementVector.size())
        return Error(L"List Size Mismatch");
    layer->SetLayerCharacterMap(chars);
    // The bounds are checked against the image, so the script has to set the image before the map.
    Image* image = layer->GetImage();
    if (!image)
        return Error(L"Layer image not set");
    bool invalid = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        int ch = SingleChar(chars[i]);
        std::vector<int> r;
        if (ch < 0 || !DataToIntVector(rects.mElementVector[i], &r) || r.size() != 4) {
            invalid = true;
            continue;
        }
        // The sums are made in 64 bits, where two large integers cannot wrap to a small one. In an
        // image 256 wide, x = 250 with width 6 just fits and width 7 is refused. This stops the
        // command at once, while a malformed entry lets the loop go on.
        if (r[0] < 0 || r[1] < 0 || int64_t(r[0]) + r[2] > image->GetWidth() ||
            int64_t(r[1]) + r[3] > image->GetHeight())
            return Error(L"Image rectangle out of bounds");
        if (CharData* record = layer->GetCharData(static_cast<wchar_t>(ch)))
            record->mImageRect = TRect<int>(r[0], r[1], r[2], r[3]);
    }
    int64_t tallest = 0;
    bool any = false;
    // Takes the largest sum of glyph height and vertical offset over the whole layer: a glyph 20
    // high with offset 3 counts as 23. Offsets must be set before the image map to count, since
    // the offset command does not repeat this step.
    for (const CharData& record : layer->mCharData) {
        const int64_t h = int64_t(record.mImageRect.mHeight) + record.mOffset.mY;
        tallest = any ? std::max(tallest, h) : h;
        any = true;
    }
    // The sum may lie outside the 32-bit range or below zero, so it is clamped before it is
    // narrowed.
    layer->mDefaultHeight = int(std::clamp<int64_t>(tallest, 0, INT32_MAX));
    return invalid ? InvalidParameter() : true;
}

bool FontData::DoLayerSetKerningPairs(const ListDataElement& params)
{
    FontLayer* layer;
    std::vector<KovaString> pairs;
    std::vector<int> offsets;
    if (!DataToLayer(params.mElementVector[1], &layer) ||
        !DataToStringVector(params.mElementVector[2], &pairs) ||
        !DataToIntVector(params.mElementVector[3], &offsets))
        return InvalidParameter();
    if (pairs.size() != offsets.size())
        return Error(L"List Size Mismatch");
    bool invalid = false;
    // Pairs beyond the limit of 65535 are dropped without an error.
    size_t count = std::min(pairs.size(), kMaxFontRecords);
    // Replaces the earlier kerning of the layer, including pairs copied from a source layer.
    layer->mKerningData.assign(count, KernPair());
    for (size_t i = 0; i < count; ++i) {
        if (pairs[i].size() != 2) {
            // The entry stays at key 0 with offset 0, and the command still fails once the other
            // pairs are stored.
            invalid = true;
            continue;
        }
        KernPair& k = layer->mKerningData[i];
        // First character high, second low, as LookupKerningInfo builds its key: "To" gives
        // 0x0054006F.
        k.mKey = (static_cast<uint32_t>(pairs[i][1]) & 0xFFFF) |
                 ((static_cast<uint32_t>(pairs[i][0]) & 0xFFFF) << 16);
        k.mOffset = static_cast<int16_t>(offsets[i]);
    }
    // The script may list pairs in any order, but the lookup needs them by key. Being stable, the
    // sort keeps repeated pairs in script order.
    std::stable_sort(layer->mKerningData.begin(), layer->mKerningData.end(), CompareKerningPairs);
    return invalid ? InvalidParameter() : true;
}

bool FontData::DoLayerSetExInfo(const ListDataElement& params)
{
    FontLayer* layer;
    std::vector<KovaString> keys, values;
    if (!DataToLayer(params.mElementVector[1], &layer) ||
        !DataToStringVector(params.mElementVector[2], &keys) ||
        !DataToStringVector(params.mElementVector[3], &values))
        return InvalidParameter();
    // Checked before anything is stored, so a mismatch leaves the layer's information as it was.
    if (keys.size() != values.size())
        return Error(L"List Size Mismatch");
    // emplace keeps the value already there: a repeated key, or one copied from a source layer, is
    // not overwritten. Keys are stored with the case they are written in, unlike layer names and
    // tags.
    for (size_t i = 0; i < keys.size(); ++i)
        layer->mExtendedInfo.emplace(keys[i], values[i]);
    return true;
}

} // namespace Kova
