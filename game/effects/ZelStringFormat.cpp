// The default format table and tag application.
#include "game/effects/ZelStringFormat.h"

#include <cwchar>

// A blank format in opaque black with no font: ZelWriteString dereferences mFormatFont, so it has
// to be set before this format is used for text.
ZelStringListFormat::ZelStringListFormat()
    : mFormatName(nullptr)
    , mFormatFont(nullptr)
    , mFormatColor(0, 0, 0, 255)
    , mLineSpacingOffset(0)
    , mFormatFlags(0)
{
}

ZelStringListFormat::ZelStringListFormat(const wchar_t* name, Kova::Font** font,
                                         const Kova::Color& color, int lineSpacingOffset,
                                         unsigned flags)
    : mFormatName(name)
    , mFormatFont(font)
    , mFormatColor(color)
    , mLineSpacingOffset(lineSpacingOffset)
    , mFormatFlags(flags)
{
}

ZelStringListFormat gZelDefaultStringFormats[2] = {
    {L"NORMAL", nullptr, Kova::Color(40, 50, 90, 255), 0, 0},
    {L"KEYWORD", nullptr, Kova::Color(143, 67, 27, 255), 0, 0},
};
ZelStringListFormat* gZelStringFormats = gZelDefaultStringFormats;
int gZelStringFormatCount = 2;

void ZelStringListSetColors(ZelStringListFormat* formats, int count)
{
    gZelStringFormats = formats;
    gZelStringFormatCount = count;
}

void ZelWriteStringSetFormat(const wchar_t* tagText, ZelStringListFormat* format)
{
    for (int i = 0; i < gZelStringFormatCount; ++i) {
        const ZelStringListFormat& row = gZelStringFormats[i];
        // The row's name need only be a prefix, so "NORMAL}" matches "NORMAL"; a name that begins
        // with another row's name must stand before it in the table, or the shorter one wins.
        if (std::wcsncmp(tagText, row.mFormatName, std::wcslen(row.mFormatName)) != 0)
            continue;
        if (row.mFormatFont != nullptr)
            format->mFormatFont = row.mFormatFont;
        const Kova::Color& c = row.mFormatColor;
        // Alpha 0 with some other channel set is still applied, which makes the text invisible
        // rather than keeping the colour.
        if (c.mRed != 0 || c.mGreen != 0 || c.mBlue != 0 || c.mAlpha != 0)
            format->mFormatColor = c;
        // These two have no keep value: a matching row with zeros resets them.
        format->mLineSpacingOffset = row.mLineSpacingOffset;
        format->mFormatFlags = row.mFormatFlags;
        return;
    }
}

bool CharIsSpaceInFormat(wchar_t c, const ZelStringListFormat* format)
{
    return c == L' ' || (c == L'\n' && (format->mFormatFlags & kZelFormatCollapseSpaces) != 0);
}
