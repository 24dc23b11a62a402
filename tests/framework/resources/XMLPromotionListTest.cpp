// The bundle's promotion list read as the main menu reads it: "entry" start tags with the
// required "image" and "link", decimal sizes, and the text of a child "lexText" element.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "framework/resources/XMLParser.h"
#include "tools/bundle/PromotionList.h"

namespace {

struct ReadEntry {
    std::wstring image;
    std::wstring link;
    long width = -1;
    long height = -1;
    std::wstring caption;
};

// Entries without both required attributes are skipped; reading stops at the first false.
std::vector<ReadEntry> ReadList(Kova::XMLParser& parser)
{
    std::vector<ReadEntry> entries;
    Kova::XMLElement e;
    std::wstring text;
    bool inEntry = false;
    while (parser.NextElement(&e)) {
        if (e.mKind == Kova::XMLKind_Text) {
            text += e.mValue;
        } else if (e.mKind == Kova::XMLKind_Start) {
            text.clear();
            if (e.mValue != L"entry")
                continue;
            inEntry = e.mAttributes.count(L"image") && e.mAttributes.count(L"link");
            if (!inEntry)
                continue;
            ReadEntry entry;
            entry.image = e.mAttributes[L"image"];
            entry.link = e.mAttributes[L"link"];
            if (e.mAttributes.count(L"width"))
                entry.width = std::wcstol(e.mAttributes[L"width"].c_str(), nullptr, 10);
            if (e.mAttributes.count(L"height"))
                entry.height = std::wcstol(e.mAttributes[L"height"].c_str(), nullptr, 10);
            entries.push_back(entry);
        } else if (e.mKind == Kova::XMLKind_End && e.mValue == L"lexText" && inEntry) {
            entries.back().caption = text;
        }
    }
    EXPECT_FALSE(parser.mFailed) << Kova::WStringToString(parser.mErrorMessage);
    return entries;
}

TEST(XMLPromotionListTest, BundleListGivesEntriesWithLinksAndCaptions)
{
    const std::string xml = Bundle::PromotionListXml(
        {{"images/game1.png", "https://example.com/more-games/", 120, 80, "[MORE_GAMES_1]"},
         {"images/a&b.png", "https://example.com/?a=1&b=\"2\"", 4, 5, "Tom & <Jerry>"}});
    Kova::XMLParser parser;
    parser.SetStringSource(xml);
    const std::vector<ReadEntry> entries = ReadList(parser);
    ASSERT_EQ(entries.size(), 2u) << xml;
    EXPECT_EQ(entries[0].image, L"images/game1.png");
    // The link's trailing slash stays and the entry still holds its caption.
    EXPECT_EQ(entries[0].link, L"https://example.com/more-games/");
    EXPECT_EQ(entries[0].width, 120);
    EXPECT_EQ(entries[0].height, 80);
    EXPECT_EQ(entries[0].caption, L"[MORE_GAMES_1]");
    EXPECT_EQ(entries[1].image, L"images/a&b.png");
    EXPECT_EQ(entries[1].link, L"https://example.com/?a=1&b=\"2\"");
    EXPECT_EQ(entries[1].caption, L"Tom & <Jerry>");
    EXPECT_EQ(parser.mSectionPath, L"");
}

} // namespace
