// Decoding of text files and strings: byte-order marks, invalid sequences, put-back order.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/text/EncodingParser.h"

namespace {

using Kova::EncodingParser;

// The file exists as long as the object does, so the object must outlive the parser's use of the
// path.
struct TempFile {
    std::string path;
    explicit TempFile(const std::vector<unsigned char>& bytes)
    {
        // The object's address makes the name, so two files alive at once in this process cannot
        // collide.
        path = (std::filesystem::temp_directory_path() /
                ("enc_" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ".txt"))
                   .string();
        FILE* f = fopen(path.c_str(), "wb");
        // An empty vector may have a null data pointer, so nothing is written; opening has already
        // created the empty file.
        if (!bytes.empty())
            fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    ~TempFile() { std::remove(path.c_str()); }
};

// Every result until the end, with INVALID_CHARACTER recorded as -1.
std::vector<long> ReadAll(EncodingParser& p)
{
    std::vector<long> out;
    // The bound ends the loop even if the parser never reports the end; the comparison with the
    // expected list then fails instead of the test hanging.
    for (int guard = 0; guard < 100; ++guard) {
        wchar_t c = 0;
        auto r = p.GetChar(&c);
        if (r == EncodingParser::END_OF_FILE)
            break;
        out.push_back(r == EncodingParser::SUCCESSFUL ? static_cast<long>(c) : -1);
    }
    return out;
}

struct DecodeCase {
    const char* name;
    int forced; // -1: sniffed
    std::vector<unsigned char> bytes;
    std::vector<long> expected;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, YieldsCharacters)
{
    const DecodeCase& c = GetParam();
    TempFile file(c.bytes);
    EncodingParser p;
    // The encoding is forced before the file is opened. Left alone, the parser goes by the
    // byte-order mark.
    if (c.forced >= 0)
        p.SetEncodingType(static_cast<EncodingParser::EncodingType>(c.forced));
    ASSERT_TRUE(p.OpenFile(file.path));
    EXPECT_EQ(ReadAll(p), c.expected);
}

// An invalid sequence gives one -1 for all its bytes: C0 80 is one error, and 41 is then read
// normally. Utf16Pair joins D83D and DE00: 0x3D * 0x400 + 0x200 + 0x10000 = 0x1F600. A sniffed
// UTF-16 mark is dropped, while a forced one comes out as FEFF.
INSTANTIATE_TEST_SUITE_P(
    Encodings, DecodeTest,
    ::testing::Values(
        DecodeCase{"NoMarkIsBytes", -1, {0x48, 0xC3, 0xA9}, {0x48, 0xC3, 0xA9}},
        DecodeCase{"Utf8Mark", -1, {0xEF, 0xBB, 0xBF, 0x48, 0xC3, 0xA9}, {0x48, 0xE9}},
        DecodeCase{"Utf16LeMark", -1, {0xFF, 0xFE, 0x41, 0x00}, {0x41}},
        DecodeCase{"Utf16BeMark", -1, {0xFE, 0xFF, 0x00, 0x41}, {0x41}},
        DecodeCase{"Overlong", EncodingParser::UTF_8, {0xC0, 0x80, 0x41}, {-1, 0x41}},
        DecodeCase{"Surrogate", EncodingParser::UTF_8, {0xED, 0xA0, 0x80}, {-1}},
        DecodeCase{"AboveUnicode", EncodingParser::UTF_8, {0xF4, 0x90, 0x80, 0x80}, {0x110000}},
        DecodeCase{"TruncatedSequence", EncodingParser::UTF_8, {0x41, 0xE2, 0x82}, {0x41, -1}},
        DecodeCase{"FirstBomDroppedOnly",
                   EncodingParser::UTF_8,
                   {0x41, 0xEF, 0xBB, 0xBF, 0xEF, 0xBB, 0xBF},
                   {0x41, 0xFEFF}},
        DecodeCase{"Utf16Pair", EncodingParser::UTF_16_LE, {0x3D, 0xD8, 0x00, 0xDE}, {0x1F600}},
        DecodeCase{"Utf16BadPair", EncodingParser::UTF_16_LE, {0x3D, 0xD8, 0x41, 0x00}, {-1}},
        DecodeCase{"Utf16BeKeepsMark",
                   EncodingParser::UTF_16_BE,
                   {0xFE, 0xFF, 0x00, 0x41},
                   {0xFEFF, 0x41}},
        DecodeCase{"Utf16OddByteIsEnd", EncodingParser::UTF_16_LE, {0x41, 0x00, 0x42}, {0x41}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EncodingParserTest, PutBackOrder)
{
    EncodingParser p;
    p.SetStringSource(KovaString(L"ab"));
    p.PutChar(L'x');
    EXPECT_EQ(ReadAll(p), (std::vector<long>{'x', 'a', 'b'}));

    // Characters can be put back even after the source has run out. The string goes in front of
    // the earlier x and keeps its own order, giving c, d, x.
    p.PutChar(L'x');
    p.PutString(L"cd");
    EXPECT_EQ(ReadAll(p), (std::vector<long>{'c', 'd', 'x'}));
}

TEST(EncodingParserTest, EndOfFileAndFailure)
{
    TempFile empty({});
    EncodingParser p;
    EXPECT_TRUE(p.EndOfFile());
    ASSERT_TRUE(p.OpenFile(empty.path));
    // An open file is not at its end until a read has met the end, even if it is empty.
    EXPECT_FALSE(p.EndOfFile());
    p.PutChar(L'z');
    // A null pointer fails without using up a character: the z is still there for the next read.
    EXPECT_EQ(p.GetChar(nullptr), EncodingParser::FAILURE);
    wchar_t c;
    EXPECT_EQ(p.GetChar(&c), EncodingParser::SUCCESSFUL);
    EXPECT_EQ(p.GetChar(&c), EncodingParser::END_OF_FILE);
    EXPECT_TRUE(p.EndOfFile());
    EXPECT_EQ(p.GetChar(&c), EncodingParser::END_OF_FILE);
    EXPECT_TRUE(p.CloseFile());
    // The second close fails because no file is open any more.
    EXPECT_FALSE(p.CloseFile());
    EXPECT_FALSE(p.OpenFile("/nonexistent/dir/file.txt"));
}

} // namespace
