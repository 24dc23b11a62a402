// Format tags: the first row whose name begins the tag applies; zero colours and null fonts
// keep what the format had; an installed table replaces the default one by pointer.
#include "game/effects/ZelStringFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(ZelStringFormatTest, TagsApplyTheFirstMatchingRow)
{
    ZelStringListFormat format;
    EXPECT_EQ(format.mFormatColor.mAlpha, 255);
    ZelWriteStringSetFormat(L"KEYWORD}rest", &format);
    EXPECT_EQ(format.mFormatColor.mRed, 143);
    ZelWriteStringSetFormat(L"NOPE}", &format);
    EXPECT_EQ(format.mFormatColor.mRed, 143);

    Kova::Font* font = reinterpret_cast<Kova::Font*>(uintptr_t(0x40));
    ZelStringListFormat rows[] = {
        {L"SHORT", nullptr, Kova::Color(0, 0, 0, 0), -9, 0},
        {L"SHORTLINE", &font, Kova::Color(1, 2, 3, 4), 5, 1},
        {L"FLAVOR", &font, Kova::Color(9, 9, 9, 255), 0, kZelFormatCollapseSpaces},
    };
    ZelStringListSetColors(rows, 3);
    ZelWriteStringSetFormat(L"SHORTLINE}", &format); // "SHORT" comes first and is a prefix
    EXPECT_EQ(format.mFormatColor.mRed, 143);
    EXPECT_EQ(format.mLineSpacingOffset, -9);
    EXPECT_EQ(format.mFormatFont, nullptr);
    EXPECT_FALSE(CharIsSpaceInFormat(L'\n', &format));
    ZelWriteStringSetFormat(L"FLAVOR}", &format);
    EXPECT_EQ(format.mFormatFont, &font);
    EXPECT_EQ(format.mFormatColor.mRed, 9);
    EXPECT_TRUE(CharIsSpaceInFormat(L'\n', &format));
    EXPECT_TRUE(CharIsSpaceInFormat(L' ', &format));
    EXPECT_FALSE(CharIsSpaceInFormat(L'\t', &format));
    ZelStringListSetColors(gZelDefaultStringFormats, 2);
}

} // namespace
