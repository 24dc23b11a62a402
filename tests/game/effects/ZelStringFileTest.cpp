// The string table: parsing the file in each encoding, translation of keys, replacement of
// tokens, texts that hold format characters, and loading while another thread translates.
#include "game/effects/ZelStringFile.h"

#include "tests/support/TestApp.h"
#include "tools/writers/FileOutput.h"
#include "tools/writers/StringTableWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace {

// Writes small string tables into a fresh temporary directory, loads them and reads the entries
// back through translation, replacement and pattern filling. A load is judged by what it prints:
// nothing when it succeeds, one exact line naming the path when it fails. Entries go into a global
// table that outlives each test, so the tests use different keys, or overwrite one on purpose, and
// a failed load keeps the entries read before the fault.
class ZelStringFileTest : public ::testing::Test {
protected:
    ZelStringFileTest()
    {
        // mkdtemp writes the name it chose over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/kova-strings-XXXXXX";
        mDir = std::string(mkdtemp(pattern)) + "/";
    }
    ~ZelStringFileTest() override { std::filesystem::remove_all(mDir); }

    std::string WriteRaw(const std::string& bytes)
    {
        const std::string path = mDir + "TurvStrings" + std::to_string(mFiles++) + ".txt";
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function must
        // return a path.
        EXPECT_TRUE(Writers::WriteWholeFile(path, bytes.data(), bytes.size()));
        return path;
    }
    // The error line of a load, or "" when it loaded.
    std::string Load(const std::string& path)
    {
        // GoogleTest allows one capture of stdout at a time, so Load must not be called inside
        // another capture.
        testing::internal::CaptureStdout();
        ZelStringListLoad(path.c_str());
        return testing::internal::GetCapturedStdout();
    }
    static std::string ErrorLine(const std::string& path)
    {
        return "ZelErrorMessageBox:( \"Failed to load string list file '" + path +
               "'\",\"Error\" )\n";
    }
    static KovaString T(const wchar_t* text) { return ZelStringTranslate(text); }

    std::string mDir;
    int mFiles = 0;
};

TEST_F(ZelStringFileTest, ItemsParseTrimmedWithOneLineFeedPerInnerBreak)
{
    // Names are trimmed and stored in upper case, so "[t3]" is found as T3 and "[  a b  ]" as "A
    // B". Text before the first bracket is skipped, and the later of two T4 entries wins.
    const std::string path = WriteRaw("ignored before [T1]  one   [T2] two \t\n"
                                      "[t3]\r\nfirst\r\nsecond\r\n\r\n"
                                      "[  a b  ] spaced [T4] 1 [T4] 2 [T5][T6] x");
    EXPECT_EQ(Load(path), "");
    EXPECT_EQ(T(L"[T1]"), L"one");
    EXPECT_EQ(T(L"[T2]"), L"two");
    EXPECT_EQ(T(L"[T3]"), L"first\nsecond");
    EXPECT_EQ(T(L"[A B]"), L"spaced");
    EXPECT_EQ(T(L"[T4]"), L"2");
    EXPECT_EQ(T(L"[T5]"), L"");
    EXPECT_TRUE(ZelStringListExists(L"[T5]"));
    // Lookups do not change case: the stored T1 is not found as t1, and the missing-key text shows
    // the name as it was asked for.
    EXPECT_FALSE(ZelStringListExists(L"[t1]"));
    EXPECT_EQ(T(L"[t1]"), L"<Missing t1>");
}

TEST_F(ZelStringFileTest, EmptyAndBlankFilesLoadBadOnesFailKeepingWhatCameBefore)
{
    // Compared as a difference because the table may already hold entries from other tests.
    const size_t before = gStringProperties.Size();
    EXPECT_EQ(Load(WriteRaw("")), "");
    EXPECT_EQ(Load(WriteRaw(" \r\n\t \n")), "");
    EXPECT_EQ(gStringProperties.Size(), before);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no bracket", "abc"},
        {"blank name", "[F1] kept [   ] lost"},
        {"no closing bracket", "[F2] kept [F3 lost"},
        {"bad UTF-8", "\xEF\xBB\xBF[F4] \xFF\xFE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = WriteRaw(c.bytes);
        EXPECT_EQ(Load(path), ErrorLine(path));
    }
    EXPECT_EQ(T(L"[F1]"), L"kept");
    EXPECT_EQ(T(L"[F2]"), L"kept");
    const std::string missing = mDir + "none.txt";
    EXPECT_EQ(Load(missing), ErrorLine(missing));
    // The text ends at its first NUL.
    EXPECT_EQ(Load(WriteRaw(std::string("[N1] a\0[N2] b", 13))), "");
    EXPECT_EQ(T(L"[N1]"), L"a");
    EXPECT_FALSE(ZelStringListExists(L"[N2]"));
}

TEST_F(ZelStringFileTest, EveryEncodingOfTheWriterReadsBack)
{
    using Writers::StringTableEncoding;
    for (StringTableEncoding encoding :
         {StringTableEncoding::Utf8, StringTableEncoding::Utf16LE, StringTableEncoding::Utf16BE}) {
        std::string bytes;
        ASSERT_TRUE(
            Writers::StringTableBytes({{"ENC", "caf\xC3\xA9 \xF0\x9F\x8C\xB1"}}, encoding, &bytes));
        EXPECT_EQ(Load(WriteRaw(bytes)), "");
        EXPECT_EQ(T(L"[ENC]"), L"caf\u00e9 \U0001F331");
    }
    std::string bytes;
    ASSERT_TRUE(
        Writers::StringTableBytes({{"ENC", "caf\xC3\xA9"}}, StringTableEncoding::Bytes, &bytes));
    EXPECT_EQ(Load(WriteRaw(bytes)), "");
    EXPECT_EQ(T(L"[ENC]"), L"caf\u00e9");
    // The writer refuses a "[" inside a value, since the reader would take it as the start of the
    // next key.
    EXPECT_FALSE(Writers::StringTableBytes({{"K", "a [b"}}, StringTableEncoding::Utf8, &bytes));
}

TEST_F(ZelStringFileTest, TranslationOfKeysAndOtherTexts)
{
    ASSERT_EQ(Load(WriteRaw("[A] alpha [LOADING] Loading...")), "");
    struct Case {
        const wchar_t* text;
        const wchar_t* want;
    } cases[] = {
        {L"[A]", L"alpha"},
        {L"", L""},
        {L"[", L"["},
        {L"[]", L"[]"},
        {L"[AB", L"alpha"}, // the last character is dropped untested
        {L"x[A]", L"x[A]"},
        {L"[LOADING]", L"Loading..."},
        {L"[loading]", L"<Missing loading>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(T(c.text), c.want) << std::wstring(c.text).size();
    EXPECT_EQ(ZelStringTranslate(static_cast<const wchar_t*>(nullptr)), L"");
}

TEST_F(ZelStringFileTest, ReplacementsAndTextsThatHoldFormatCharacters)
{
    ASSERT_EQ(Load(WriteRaw("[R1] {N} flags, {N} again [R2] 100% {N} %s%n%d [R3] {X}")), "");
    // Only the first occurrence of the token is replaced.
    EXPECT_EQ(ZelReplaceNumberString(L"[R1]", L"{N}", -7), L"-7 flags, {N} again");
    EXPECT_EQ(ZelReplaceString(L"[R1]", L"{Z}", L"x"), L"{N} flags, {N} again");
    // The replacement value is translated too, so the key [R1] is inserted as its text, and the
    // {N} in that text stays.
    EXPECT_EQ(ZelReplaceString(L"[R3]", L"{X}", L"[R1]"), L"{N} flags, {N} again");
    // Texts are data: their format characters come through as they are.
    EXPECT_EQ(ZelReplaceNumberString(L"[R2]", L"{N}", 5), L"100% 5 %s%n%d");
    EXPECT_EQ(ZelReplaceString(L"[R3]", L"{X}", L"%s%s%s%n"), L"%s%s%s%n");
    EXPECT_EQ(T(L"[%s%n%s%n]"), L"<Missing %s%n%s%n>");
}

// A table's pattern is filled without reading it as a format: a "%s" where a number goes, a
// "%n" or a directive past the last value can neither crash nor write anything.
TEST_F(ZelStringFileTest, PatternsAreFilledInOrderAndReadAsData)
{
    struct Case {
        const wchar_t* pattern;
        // Aggregate initialization keeps the arrays behind these lists alive as long as cases
        // itself. A copy of a Case would not own its values.
        std::initializer_list<KovaString> values;
        const wchar_t* want;
    };
    const Case cases[] = {
        {L"%d/%d", {L"5", L"75"}, L"5/75"},
        {L"%d/%d %s", {L"2", L"7", L"Squirrels"}, L"2/7 Squirrels"},
        {L"%s of %d", {L"3", L"4"}, L"3 of 4"},
        {L"x%d", {}, L"x%d"},
        {L"%d %d %d", {L"1"}, L"1 %d %d"},
        {L"100%% %d%n%x%", {L"9"}, L"100% 9%n%x%"},
        {L"no directive", {L"1", L"2"}, L"no directive"},
        {L"", {L"1"}, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZelFillPattern(c.pattern, c.values), c.want) << std::wstring(c.pattern).size();
}

TEST_F(ZelStringFileTest, EntriesReachTheApplicationAndLoadWhileAnotherThreadTranslates)
{
    std::string items = "[APP_NAME] turv [42] answer ";
    for (int i = 0; i < 2000; ++i)
        items += "[BULK_" + std::to_string(i) + "] v" + std::to_string(i) + " ";
    const std::string path = WriteRaw(items);
    testsupport::AppEnvironment environment;
    // Must exist before the load starts, because the load also copies the entries into the
    // application's own table.
    testsupport::TestApp app;
    std::atomic<bool> done{false};
    std::thread loader([&] {
        ZelStringListLoad(path.c_str());
        done = true;
    });
    while (!done)
        T(L"[BULK_1999]");
    // Joining comes before the checks, so the application's table is read only after the loader
    // has finished with it. Destroying a thread that is still joinable would also end the program.
    loader.join();
    EXPECT_EQ(T(L"[BULK_1999]"), L"v1999");
    EXPECT_EQ(app.mStringProperties["APP_NAME"], L"turv");
    EXPECT_EQ(app.mStringProperties["42"], L"answer");
}

} // namespace
