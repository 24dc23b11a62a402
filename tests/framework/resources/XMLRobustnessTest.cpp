// The XML parser on damaged and hostile input: every truncation and many byte flips of a
// document in three encodings, random syntax soup, and deep or unclosed nesting. Each reading
// must end, within a bound set by the input's length, with a clean end or a known message.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "framework/resources/XMLParser.h"
#include "tests/framework/resources/XMLTestSupport.h"

namespace {

using Kova::XMLElement;
using Kova::XMLParser;

const wchar_t kDocument[] =
    L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    L"<!-- promoted games -- and a manifest -->\n"
    L"<resources-manifest>\n"
    L"  <resources id=\"Init\">\n"
    L"    <set-defaults path=\"images\" idprefix=\"IMAGE_\"/>\n"
    L"    <image id=\"Sun\" path=\"sun.png\" anim=\"loop\" framemap=\"0,2,,4\" nopal />\n"
    L"    <atlas idprefix=\"ATL_\" id=A path=atlas.png><atlas-entry id=\"x\" x=1 y=\"2\" "
    L"width=\"3\" height=\"4\"/></atlas>\n"
    L"  </resources>\n"
    L"  <entry image=\"images/g\u00e9.png\" link=\"http://h/\u4e2d\"><lexText>\"A  b\" &amp; "
    L"\U0001F600 &bad; &lt;</lexText></entry>\n"
    L"</resources-manifest>\n";

const std::set<std::wstring> kMessages = {
    L"Illegal Character", L"Internal Error", L"Unexpected End of File",    L"Unexpected '<'",
    L"Unexpected '>'",    L"Unexpected End", L"Elements Nested Too Deeply"};

bool KnownMessage(const std::wstring& message)
{
    return kMessages.count(message) ||
           (message.rfind(L"End '", 0) == 0 &&
            message.find(L"' Doesn't Match Start '") != std::wstring::npos);
}

// Reads to the end of the data, on through failures unless asked to stop at the first. Each
// call consumes at least one character and generated end tags at most double the data, so the
// number of calls is bounded.
void ReadToTheEnd(XMLParser& parser, size_t sourceLength, const std::string& what,
                  bool stopAtFailure = false)
{
    const size_t bound = 2 * sourceLength + 4;
    XMLElement e;
    size_t calls = 0;
    for (; calls < bound; ++calls) {
        bool ok = parser.NextElement(&e);
        if (ok) {
            ASSERT_GE(e.mKind, Kova::XMLKind_Start) << what;
            ASSERT_LE(e.mKind, Kova::XMLKind_Instruction) << what;
        } else if (parser.mFailed) {
            ASSERT_TRUE(KnownMessage(parser.mErrorMessage))
                << what << ": " << XMLTest::Narrow(parser.mErrorMessage);
        }
        if (!ok && (stopAtFailure || parser.EndOfFile()))
            break;
    }
    ASSERT_LT(calls, bound) << what;
    ASSERT_GE(parser.GetCurrentLineNum(), 1) << what;
}

TEST(XMLRobustnessTest, EveryTruncationInEveryEncoding)
{
    for (XMLTest::Encoding encoding :
         {XMLTest::Encoding::Utf8, XMLTest::Encoding::Utf16LE, XMLTest::Encoding::Utf16BE}) {
        const std::vector<uint8_t> bytes = XMLTest::Encode(kDocument, encoding);
        XMLTest::TempFile file(bytes);
        for (size_t n = 0; n <= bytes.size(); ++n) {
            file.Rewrite(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n));
            XMLParser parser;
            ASSERT_TRUE(parser.OpenFile(file.path));
            ReadToTheEnd(parser, n,
                         "encoding " + std::to_string(int(encoding)) + ", " + std::to_string(n) +
                             " bytes");
        }
    }
}

TEST(XMLRobustnessTest, ByteFlipsInEveryEncoding)
{
    std::mt19937 random(20261215);
    const uint8_t replacements[] = {0x00, 0x0A, 0x22, 0x2F, 0x3C, 0x3E, 0x80, 0xC3, 0xD8, 0xFF};
    for (XMLTest::Encoding encoding :
         {XMLTest::Encoding::Utf8, XMLTest::Encoding::Utf16LE, XMLTest::Encoding::Utf16BE}) {
        const std::vector<uint8_t> bytes = XMLTest::Encode(kDocument, encoding);
        XMLTest::TempFile file(bytes);
        for (int round = 0; round < 600; ++round) {
            std::vector<uint8_t> damaged = bytes;
            const int flips = 1 + int(random() % 4);
            for (int i = 0; i < flips; ++i) {
                uint8_t& b = damaged[random() % damaged.size()];
                if (random() % 2)
                    b ^= uint8_t(1u << (random() % 8));
                else
                    b = replacements[random() % std::size(replacements)];
            }
            file.Rewrite(damaged);
            XMLParser parser;
            ASSERT_TRUE(parser.OpenFile(file.path));
            ReadToTheEnd(parser, damaged.size(), "round " + std::to_string(round));
        }
    }
}

TEST(XMLRobustnessTest, RandomSyntaxSoup)
{
    std::mt19937 random(7);
    const std::wstring alphabet = L"<>/?!-=\" \n\ta&;b\x01\u00e9";
    for (int round = 0; round < 3000; ++round) {
        std::wstring text(random() % 60, L' ');
        for (wchar_t& c : text)
            c = alphabet[random() % alphabet.size()];
        XMLParser parser;
        parser.SetStringSource(text);
        ReadToTheEnd(parser, text.size(), "soup " + XMLTest::Narrow(text));
    }
}

TEST(XMLRobustnessTest, DeepAndUnclosedNesting)
{
    const size_t count = 1000000;
    auto repeat = [](const std::string& piece) {
        std::string out;
        out.reserve(piece.size() * count);
        for (size_t i = 0; i < count; ++i)
            out += piece;
        return out;
    };
    // Deep start tags, deep empty-element tags inside them, mixed names that never match,
    // an unclosed quote, an unclosed comment, an instruction that never ends. The readers stop
    // at the first failure, as the game's readers do.
    for (const std::string& text :
         {repeat("<a>"), repeat("<a><b/>"), repeat("<a></b>"), "<a b=\"" + repeat("<x>"),
          "<!--" + repeat("<a>"), "<?p" + repeat("<a>")}) {
        XMLParser parser;
        parser.SetStringSource(text);
        ReadToTheEnd(parser, text.size(), text.substr(0, 12), true);
        EXPECT_TRUE(parser.mFailed) << text.substr(0, 12);
        EXPECT_LE(parser.mSectionPath.size(), size_t(2 * XMLParser::kMaxDepth));
    }
}

} // namespace
