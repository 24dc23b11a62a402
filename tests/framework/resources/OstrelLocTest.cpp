// The numeric string table: first text kept unless replaced, and how the application object
// files texts whose keys are numbers.
#include <gtest/gtest.h>

#include "framework/resources/OstrelLoc.h"
#include "tests/support/TestApp.h"

namespace {

TEST(OstrelLocTest, ReplaceFlagDecidesAndTheResultSaysWhetherTheTextWasStored)
{
    Kova::OstrelLoc table;
    EXPECT_TRUE(table.SetString(5, L"first", false));
    // Without the flag an existing text stays, and the result is false.
    EXPECT_FALSE(table.SetString(5, L"second", false));
    EXPECT_EQ(*table.GetString(5), L"first");
    EXPECT_TRUE(table.SetString(5, L"third", true));
    EXPECT_EQ(*table.GetString(5), L"third");
    // An empty text counts as stored: the lookup gives a pointer to an empty string, not null.
    EXPECT_TRUE(table.SetString(6, L"", true));
    ASSERT_NE(table.GetString(6), nullptr);
    EXPECT_EQ(*table.GetString(6), L"");
    // Negative numbers, zero and the largest int are all ordinary keys.
    for (int id : {-1, 0, 2147483647})
        EXPECT_TRUE(table.SetString(id, std::to_wstring(id), false));
    EXPECT_EQ(*table.GetString(-1), L"-1");
    EXPECT_EQ(*table.GetString(2147483647), L"2147483647");
}

TEST(OstrelLocTest, NumericKeysOfTheApplicationFileTheFirstText)
{
    testsupport::AppEnvironment env;
    testsupport::TestApp app;
    // Order matters here: "0XA" is read as hexadecimal 10 and comes before "10", so "hex" is kept
    // and "ten" is not. Leading zeros are ignored, making "007" 7, and a lone "-" is filed under
    // 0.
    const std::pair<const char*, const wchar_t*> items[] = {
        {"12", L"first"}, {"12", L"second"},        {"0XA", L"hex"},
        {"10", L"ten"},   {"007", L"seven"},        {"-3", L"minus"},
        {"-", L"dash"},   {"MENU_BUTTON", L"menu"}, {"12A", L"no number"}};
    for (auto [key, text] : items)
        app.SetString(key, text);
    // The map of named properties keeps the last text, while the numeric table keeps the first.
    EXPECT_EQ(app.mStringProperties["12"], L"second");
    const std::pair<int, const wchar_t*> filed[] = {
        {12, L"first"}, {10, L"hex"}, {7, L"seven"}, {-3, L"minus"}, {0, L"dash"}};
    for (auto [id, text] : filed) {
        ASSERT_NE(app.mOstrelLoc.GetString(id), nullptr) << id;
        EXPECT_EQ(*app.mOstrelLoc.GetString(id), text);
    }
}

} // namespace
