// Text formats named by tags in braces ("{KEYWORD}") inside translated texts: the installed
// table of formats and applying one tag to the running format.
#pragma once

#include "framework/graphics/Color.h"

namespace Kova {
class Font;
}

// Bit 0 of mFormatFlags: a line feed counts as a space, and runs of spaces draw as one.
constexpr unsigned kZelFormatCollapseSpaces = 1;

struct ZelStringListFormat {
    const wchar_t* mFormatName;
    Kova::Font** mFormatFont; // in a table row, null keeps the current font
    Kova::Color mFormatColor; // in a table row, all zero keeps the current colour
    int mLineSpacingOffset;
    unsigned mFormatFlags;

    ZelStringListFormat();
    ZelStringListFormat(const wchar_t* name, Kova::Font** font, const Kova::Color& color,
                        int lineSpacingOffset, unsigned flags);
};

extern ZelStringListFormat gZelDefaultStringFormats[2];
extern ZelStringListFormat* gZelStringFormats;
extern int gZelStringFormatCount;

// Installs the table by pointer; rows are read at every tag, so later changes to them count.
void ZelStringListSetColors(ZelStringListFormat* formats, int count);
// tagText is what follows the "{": the first row whose name is a prefix of it applies.
void ZelWriteStringSetFormat(const wchar_t* tagText, ZelStringListFormat* format);
bool CharIsSpaceInFormat(wchar_t c, const ZelStringListFormat* format);
