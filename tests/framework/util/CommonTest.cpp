// String, number and path helpers: parsing rules, conversions, formatting limits, path folding.
#include "framework/util/Common.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The value counts for rejected texts too: a failed parse must leave 0 in the output, not the
// caller's old number.
struct IntCase {
    const char* text;
    bool ok;
    int value;
};

TEST(CommonTest, StringToIntFollowsItsGrammar)
{
    // A lone minus is accepted as 0, and a minus may be followed directly by x, so "-x1F" is -31
    // while "x1" fails. A plus sign, spaces and trailing characters are refused. 4294967297 is
    // 2^32 + 1, which wraps to 1.
    const IntCase cases[] = {
        {"0x1F", true, 31},       {"0X1f", true, 31}, {"-12", true, -12},
        {"-x1F", true, -31},      {"-", true, 0},     {"", false, 0},
        {"+5", false, 0},         {" 5", false, 0},   {"1.0", false, 0},
        {"9x", false, 0},         {"0x1x", false, 0}, {"x1", false, 0},
        {"0xg", false, 0},        {"ab", false, 0},   {"2147483647", true, 2147483647},
        {"4294967297", true, 1}, // 32-bit wrap
        {"0xFFFFFFFF", true, -1},
    };
    for (const IntCase& c : cases) {
        // A start value found in no case, so an output left unwritten would show.
        int value = 1234;
        EXPECT_EQ(Kova::StringToInt(std::string(c.text), &value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        // The wide overload has to agree with the narrow one on every case.
        int wide = 1234;
        EXPECT_EQ(Kova::StringToInt(Kova::StringToWString(c.text), &wide), c.ok) << c.text;
        EXPECT_EQ(wide, c.value) << c.text;
    }
}

TEST(CommonTest, StringToDoubleFollowsItsGrammar)
{
    struct Case {
        const wchar_t* text;
        bool ok;
        double value;
    };
    // Digits may be missing on either side of the point, or on both, so "." is 0. Exponents, a
    // plus sign, spaces and a second point are refused, and the output is then 0.
    const Case cases[] = {
        {L"2.25", true, 2.25}, {L"3.", true, 3},  {L".", true, 0},    {L".5", true, 0.5},
        {L"-.5", true, -0.5},  {L"-7", true, -7}, {L"1e3", false, 0}, {L"1.5x", false, 0},
        {L"", false, 0},       {L"+1", false, 0}, {L"1.x", false, 0}, {L" 1", false, 0},
        {L"1..2", false, 0},
    };
    for (const Case& c : cases) {
        double value = 99;
        EXPECT_EQ(Kova::StringToDouble(c.text, &value), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
    double minusZero = 1;
    EXPECT_TRUE(Kova::StringToDouble(L"-", &minusZero));
    EXPECT_EQ(minusZero, 0.0);
    // Negative zero compares equal to 0.0, so only the sign bit tells them apart.
    EXPECT_TRUE(std::signbit(minusZero));
}

TEST(CommonTest, CommaSeperateGroupsDigitsWithTheSeparator)
{
    EXPECT_EQ(Kova::CommaSeperate(0), L"0");
    EXPECT_EQ(Kova::CommaSeperate(999), L"999");
    EXPECT_EQ(Kova::CommaSeperate(1000), L"1,000");
    EXPECT_EQ(Kova::CommaSeperate(1234567), L"1,234,567");
    EXPECT_EQ(Kova::CommaSeperate(2147483647), L"2,147,483,647");
    // Negative numbers are not grouped; they give an empty string.
    EXPECT_EQ(Kova::CommaSeperate(-5), L"");
    // The separator is state shared by the whole process, so the comma is put back at the end for
    // code that runs later.
    Kova::SetCommaSeparator(L'.');
    EXPECT_EQ(Kova::CommaSeperate(123456), L"123.456");
    Kova::SetCommaSeparator(L',');
}

TEST(CommonTest, ConversionsAreByCharacterValue)
{
    std::string bytes = "a\xe9\xff";
    KovaString wide = Kova::StringToWString(bytes);
    ASSERT_EQ(wide.size(), 3u);
    // The byte must widen without its sign: as a signed char 0xE9 is -23, which would turn into a
    // quite different wide character.
    EXPECT_EQ(wide[1], wchar_t(0xE9));
    EXPECT_EQ(wide[2], wchar_t(0xFF));
    EXPECT_EQ(Kova::WStringToString(wide), bytes);
    EXPECT_EQ(Kova::StringToKovaString(bytes), wide);
    EXPECT_EQ(Kova::ToString(wide), bytes);
    // One character above 0xFF empties the whole result; the "ab" before it is lost as well.
    EXPECT_EQ(Kova::WStringToString(L"ab\x100"), "");
    EXPECT_EQ(Kova::ToString(L"\x4E2D"), "");
    EXPECT_EQ(Kova::WStringToKovaString(L"\x4E2D"), L"\x4E2D");
}

TEST(CommonTest, CaseChangesAsciiLettersOnly)
{
    // The byte 0xE9 is a letter in Latin-1 but lies outside ASCII, so it stays as it is.
    EXPECT_EQ(Kova::StringToUpper(std::string("abZ1\xe9")), "ABZ1\xe9");
    EXPECT_EQ(Kova::StringToLower(std::string("ABz1\xc9")), "abz1\xc9");
    EXPECT_EQ(Kova::StringToUpper(KovaString(L"a\xe9z")), L"A\xe9Z");
}

TEST(CommonTest, CaseInsensitiveComparison)
{
    EXPECT_EQ(wcsicmp(L"Hello", L"hELLO"), 0);
    // The result is exactly -1, 0 or 1, not a difference of character codes.
    EXPECT_EQ(wcsicmp(L"abc", L"abd"), -1);
    EXPECT_EQ(wcsicmp(L"abd", L"ABC"), 1);
    EXPECT_EQ(wcsicmp(L"ab", L"abc"), -1);
    EXPECT_EQ(Kova::strcasecmp("Hello", "hELLO"), 0);
    EXPECT_EQ(Kova::strcasecmp("a", "z"), -1);
    EXPECT_EQ(Kova::strcasecmp("abc", "ab"), 1);
    // Bytes are signed: high bytes sort before ASCII.
    EXPECT_EQ(Kova::strcasecmp("\xe9", "a"), -1);
    // Underscore lies between the upper and lower case letters; lowering decides the order.
    EXPECT_EQ(Kova::strcasecmp("_", "A"), -1);

    Kova::StringLessNoCase less;
    // Names differing only in case are less in neither direction, which is how an ordered
    // container recognises equal keys.
    EXPECT_FALSE(less("Bob", "bob"));
    EXPECT_FALSE(less("bob", "Bob"));
    EXPECT_TRUE(less("alice", "Bob"));
    // Whole strings: what follows a NUL byte counts, and the order of strings without one is
    // strcasecmp's, high bytes before the end included.
    using namespace std::string_literals;
    EXPECT_TRUE(less("Player", "player\0x"s));
    EXPECT_FALSE(less("player\0x"s, "Player"));
    EXPECT_EQ(Kova::StringCompareNoCase("a\0B"s, "A\0b"s), 0);
    EXPECT_EQ(Kova::StringCompareNoCase("a\0b"s, "a\0c"s), -1);
    // In "a" against "a\xe9" the end of the first string, 0, meets a byte worth -23, so the
    // shorter string sorts last. A plain comparison of lengths would get this wrong.
    for (const auto& [a, b] : {std::pair{"a", "a\xe9"}, {"ab", "AB"}, {"_", "A"}, {"abc", "ab"}})
        EXPECT_EQ(Kova::StringCompareNoCase(a, b), Kova::strcasecmp(a, b)) << a << " " << b;
}

TEST(CommonTest, TrimAndXmlDecode)
{
    EXPECT_EQ(Kova::Trim(L"  a b \t"), L"a b");
    EXPECT_EQ(Kova::Trim(L" \r\n\v\f\t"), L"");
    EXPECT_EQ(Kova::Trim(L"x"), L"x");
    EXPECT_EQ(Kova::XMLDecodeString(L"a&lt;b&gt;&amp;&cr;"), L"a<b>&\n");
    EXPECT_EQ(Kova::XMLDecodeString(L"&quot;&apos;&nbsp;"), L"\"' ");
    // An unknown or empty name between & and ; is dropped together with the semicolon, and just
    // the ampersand stays.
    EXPECT_EQ(Kova::XMLDecodeString(L"x&foo;y"), L"x&y");
    EXPECT_EQ(Kova::XMLDecodeString(L"x&;y"), L"x&y");
    // Without a closing semicolon nothing is decoded and the text is kept.
    EXPECT_EQ(Kova::XMLDecodeString(L"a & b"), L"a & b");
    EXPECT_EQ(Kova::XMLDecodeString(L"tail&"), L"tail&");
}

TEST(CommonTest, StrFormatCutsLongOutput)
{
    EXPECT_EQ(Kova::StrFormat("%d-%s", 7, "x"), "7-x");
    EXPECT_EQ(Kova::StrFormat(L"%d-%ls", 7, L"\x4E2D"), L"7-\x4E2D");
    std::string longNarrow(10000, 'n');
    // Narrow output holds at most 8191 characters and wide output 2047; the rest is cut without an
    // error.
    EXPECT_EQ(Kova::StrFormat("%s", longNarrow.c_str()), std::string(8191, 'n'));
    KovaString longWide(5000, L'w');
    EXPECT_EQ(Kova::StrFormat(L"%ls", longWide.c_str()), KovaString(2047, L'w'));
    // Exactly at the limit nothing may be lost, which pins the cut to the character.
    KovaString exact(2047, L'e');
    EXPECT_EQ(Kova::StrFormat(L"%ls", exact.c_str()), exact);
}

TEST(CommonTest, StrFormatIsSafeAcrossThreads)
{
    std::vector<std::thread> threads;
    // One counter for each thread, so no two threads write to the same element and no lock is
    // needed.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        // Takes t by value because the loop goes on changing it while the threads run.
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 2000; ++i) {
                if (Kova::StrFormat("%d:%d", t, i) != std::to_string(t) + ":" + std::to_string(i))
                    ++failures[t];
                if (Kova::StrFormat(L"%d", i) != std::to_wstring(i))
                    ++failures[t];
            }
        });
    }
    // The counters may be read only after all threads have ended.
    for (auto& th : threads)
        th.join();
    for (int f : failures)
        EXPECT_EQ(f, 0);
}

TEST(CommonTest, FileDirAndName)
{
    EXPECT_EQ(Kova::GetFileDir("a/b/c.txt", false), "a/b");
    EXPECT_EQ(Kova::GetFileDir("a/b/c.txt", true), "a/b/");
    EXPECT_EQ(Kova::GetFileDir("c.txt", true), "");
    // Only the last extension goes, so "c.tar.gz" keeps ".tar".
    EXPECT_EQ(Kova::GetFileName("a/b/c.tar.gz", true), "c.tar");
    EXPECT_EQ(Kova::GetFileName("a/b/c.tar.gz", false), "c.tar.gz");
    // A dot in the folder name does not start an extension.
    EXPECT_EQ(Kova::GetFileName("a.b/c", true), "c");
    EXPECT_EQ(Kova::GetFileName("a/.cfg", true), "");
    EXPECT_EQ(Kova::GetFileName("plain", false), "plain");
    // Takes off a single slash, even where two follow each other.
    EXPECT_EQ(Kova::RemoveTrailingSlash("a//"), "a/");
    EXPECT_EQ(Kova::RemoveTrailingSlash("a"), "a");
    EXPECT_EQ(Kova::RemoveTrailingSlash(""), "");
}

TEST(CommonTest, GetPathFromFoldsComponents)
{
    struct Case {
        const char* rel;
        const char* dir;
        const char* expected;
    };
    // A ".." removes the folder before it: in "a/" the first one uses up a and the second stays,
    // giving "../x". It cannot cancel another "..", so they add up. A rooted path or one with a
    // drive ignores the folder, and a double slash discards what stands before it.
    const Case cases[] = {
        {"../img/x.png", "fonts/big/", "fonts/img/x.png"},
        {"x.png", "fonts", "fonts/x.png"},
        {"./a/b.png", "d", "d/a/b.png"},
        {"../../x", "a/", "../x"},
        {"../../x", "../", "../../../x"},
        {"C:/x", "d", "C:/x"},
        {"a/x", "D:dir", "D:dir/a/x"},
        {"/abs/x", "d", "/abs/x"},
        {"a//x", "d", "/x"},
        {"x", "", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kova::GetPathFrom(c.rel, c.dir), c.expected) << c.rel << " in " << c.dir;
}

TEST(CommonTest, MkDirCreatesEveryLevel)
{
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X
    // characters.
    char pattern[] = "/tmp/kova-mkdir-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string root = pattern;
    std::string deep = root + "/a/b/c";
    Kova::MkDir(deep);
    Kova::MkDir(deep); // existing directories are not an error
    struct stat st {};
    // Must hold before st_mode is looked at, since a failed stat gives no mode to test.
    ASSERT_EQ(stat(deep.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    std::string cleanup = "rm -rf '" + root + "'";
    EXPECT_EQ(std::system(cleanup.c_str()), 0);
}

} // namespace
