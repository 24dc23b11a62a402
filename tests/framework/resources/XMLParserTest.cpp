// The XML pull parser: document fragments and the items they give, the parser's state around
// failures and sources, the three file encodings, and inputs without length limits.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/resources/XMLParser.h"
#include "tests/framework/resources/XMLTestSupport.h"

namespace {

using Kova::XMLElement;
using Kova::XMLParser;
using XMLTest::Describe;
using XMLTest::DescribeAll;

// A row pairs an XML source with the text XMLTest::DescribeAll must give for it. Each item is
// followed by one space, and the row ends with "#end" or with "#error", the message and the line
// number. So "<a/>" is expected as "<a> </a> #end": one tag, but a start item and an end item.
// Attributes come from mAttributeOrder, so names that the parser does not list there don't show up
// in a row.
struct FragmentCase {
    const char* document;
    const char* items;
};

// Items as XMLTest::Describe writes them, then how the reading ended.
const FragmentCase kFragments[] = {
    // Empty elements and the end tag they give.
    {"<a/>", "<a> </a> #end"},
    {"<a />", "<a> </a> #end"},
    {"<a b=\"1\"/>", "<a b=1> </a> #end"},
    {"<a b=1/>", "<a b=1> </a> #end"},
    {"<a b=\"1\" />", "<a b=1> </a> #end"},
    {"<a b/>", "<a b/=> #end"},
    // A quoted value keeps its trailing slash and leaves the element open.
    {"<a b=\"x/\">", "<a b=x/> #end"},
    {"<e link=\"http://host/\"><t>x</t></e>", "<e link=http://host/> <t> 'x' </t> </e> #end"},
    {"<e link=\"http://host/\"/>", "<e link=http://host/> </e> #end"},
    // Loose attribute syntax.
    {"<a b= c>", "<a bc=> #end"},
    {"<a b= \"c\">", "<a b=c> #end"},
    {"<a b=\"1\"c=\"2\">", "<a b=1c2> #end"},
    {"<a =\"x\">", "<a> #end"},
    {"<a b='1'>", "<a b='1'> #end"},
    {"<a b=\"x y<>=/\">", "<a b=x y<>=/> #end"},
    {"<a b=\"1\" b=\"2\" c>", "<a b=2 c=> #end"},
    {"<a b=\"&amp;&lt;\">", "<a b=&<> #end"},
    // A value ending in an unquoted slash is decoded once, like every other value.
    {"<a b=&amp;lt;/>", "<a b=&lt;> </a> #end"},
    // Text: trimmed and folded outside quotes, kept inside them.
    {"<a>  one\n\t two  </a>", "<a> 'one two' </a> #end"},
    {"<a> \"x  <y>\"  z</a>", "<a> '\"x  <y>\" z' </a> #end"},
    {"<a>  \n </a>", "<a> </a> #end"},
    {"<a>x &amp; y&nbsp;&cr;</a>", "<a> 'x & y \n' </a> #end"},
    {"<a>x > y</a>", "<a> #error Unexpected '>' (line 1)"},
    {"<a>\"open</a>", "<a> #error Unexpected End of File (line 1)"},
    {"<a></a>tail", "<a> </a> #error Unexpected End of File (line 1)"},
    {"<a></a> \n ", "<a> </a> #end"},
    {"<a><b>", "<a> <b> #end"},
    // Mismatched and stray end tags.
    {"<a></b>", "<a> #error End 'b' Doesn't Match Start 'a' (line 1)"},
    {"</a>", "#error Unexpected End (line 1)"},
    {"<a/b></b>", "<a/b> </b> #end"},
    {"<a/b></a>", "<a/b> #error End 'a' Doesn't Match Start 'b' (line 1)"},
    // Comments are skipped; instructions are items.
    {"<!-- a -- b --><a/>", "<a> </a> #end"},
    {"<!----><a/>", "<a> </a> #end"},
    {"<?xml version=\"1.0\"?>", "<?xml| version=\"1.0\"> #end"},
    {"<?pi?>", "<?pi|> #end"},
    {"<!DOCTYPE x><a/>", "<!DOCTYPE x=> <a> </a> #end"},
    // Syntax errors.
    {"<a <b>", "#error Unexpected '<' (line 1)"},
    {">", "#error Unexpected '>' (line 1)"},
    {"<a>\x01</a>", "<a> #error Illegal Character (line 1)"},
    {"<a", "#error Unexpected End of File (line 1)"},
    {"<!-- open", "#error Unexpected End of File (line 1)"},
    {"\n\n<a b=\"\n\">\n</b>", "<a b=\n> #error End 'b' Doesn't Match Start 'a' (line 5)"},
    {"", "#end"},
    {"  \n", "#end"},
};

TEST(XMLParserTest, FragmentsGiveTheirItems)
{
    // A new parser for each row keeps a failure or an open section path out of the next one.
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the streamed document tells
    // which row it was.
    for (const FragmentCase& c : kFragments) {
        XMLParser parser;
        parser.SetStringSource(std::string(c.document));
        EXPECT_EQ(DescribeAll(parser), c.items) << "document: " << c.document;
    }
}

TEST(XMLParserTest, ItemFieldsFollowTheSectionPath)
{
    XMLParser parser;
    // The section path is the part that is easy to get wrong. A start item carries the path of its
    // parent, while an end item's path still includes the element being closed: "i" starts with
    // "r" and ends with "r/i". Text and instructions carry the path of the element around them.
    // The name "x:y" stays whole in both value and path, with no splitting at the colon.
    parser.SetStringSource(std::string("<r><i a=\"&amp;\"/>t<?p b?><x:y/></r>"));
    XMLElement e;
    struct Expect {
        Kova::XMLKind kind;
        const wchar_t* path;
        const wchar_t* value;
        const wchar_t* body;
    } expected[] = {
        {Kova::XMLKind_Start, L"", L"r", L""},          {Kova::XMLKind_Start, L"r", L"i", L""},
        {Kova::XMLKind_End, L"r/i", L"i", L""},         {Kova::XMLKind_Text, L"r", L"t", L""},
        {Kova::XMLKind_Instruction, L"r", L"p", L" b"}, {Kova::XMLKind_Start, L"r", L"x:y", L""},
        {Kova::XMLKind_End, L"r/x:y", L"x:y", L""},     {Kova::XMLKind_End, L"r", L"r", L""},
    };
    // One XMLElement serves all the calls, so a field left over from an earlier item would show.
    // The body " b" of the instruction, for example, must be empty again on the start of "x:y".
    for (const Expect& x : expected) {
        ASSERT_TRUE(parser.NextElement(&e));
        EXPECT_EQ(e.mKind, x.kind);
        EXPECT_EQ(e.mSectionPath, x.path);
        EXPECT_EQ(e.mValue, x.value);
        EXPECT_EQ(e.mBody, x.body);
        // The same attribute is held twice: mAttributes has the decoded value and
        // mAttributesEncoded the text as written. Operator [] adds an empty value for an absent
        // name, so a missing attribute fails the comparison instead of stopping the test.
        if (x.kind == Kova::XMLKind_Start && e.mValue == L"i") {
            EXPECT_EQ(e.mAttributes[L"a"], L"&");
            EXPECT_EQ(e.mAttributesEncoded[L"a"], L"&amp;");
        }
    }
    // False with mFailed unset is the clean end of the data; false with it set is an error.
    // Callers have to look at both.
    EXPECT_FALSE(parser.NextElement(&e));
    EXPECT_FALSE(parser.mFailed);
    EXPECT_EQ(parser.mSectionPath, L"");
}

TEST(XMLParserTest, AttributeMapsAndOrderLists)
{
    XMLParser parser;
    // Five attributes are written but four names are stored: "z" occurs twice, and "/" standing
    // alone counts as a name. The order lists hold three entries, as they leave out "/". Names are
    // decoded like values, so "&amp;b" is stored as "&b" in the decoded map.
    parser.SetStringSource(std::string("<a z=\"1\" &amp;b=\"&lt;\" / y z=\"2\">"));
    XMLElement e;
    ASSERT_TRUE(parser.NextElement(&e));
    // A repeated name keeps its first position and its last value; "/" is kept but not listed.
    std::vector<std::wstring> order, orderEncoded;
    // The list entries refer to the map's own name and value pairs, which is why the first
    // position of "z" shows its later value 2.
    for (auto it : e.mAttributeOrder)
        order.push_back(it->first + L"=" + it->second);
    for (auto it : e.mAttributeOrderEncoded)
        orderEncoded.push_back(it->first + L"=" + it->second);
    EXPECT_EQ(order, (std::vector<std::wstring>{L"z=2", L"&b=<", L"y="}));
    EXPECT_EQ(orderEncoded, (std::vector<std::wstring>{L"z=2", L"&amp;b=&lt;", L"y="}));
    EXPECT_EQ(e.mAttributes.count(L"/"), 1u);
    EXPECT_EQ(e.mAttributesEncoded.count(L"/"), 1u);
    EXPECT_EQ(e.mAttributes.size(), 4u);

    // The result tells whether the name was new, not whether the value was stored. The second call
    // returns false and still replaces "v" with "w". The order list grows once, from three entries
    // to four.
    EXPECT_TRUE(parser.AddAttribute(&e, L"new", L"v"));
    EXPECT_FALSE(parser.AddAttribute(&e, L"new", L"w"));
    EXPECT_EQ(e.mAttributes[L"new"], L"w");
    EXPECT_EQ(e.mAttributeOrder.size(), 4u);
}

TEST(XMLParserTest, SourcesResetTheStateAndFailuresDoNotStopReading)
{
    XMLParser parser;
    // A failed open leaves the line number at 0 and the file name empty; the path that was tried
    // appears in the message alone.
    EXPECT_FALSE(parser.OpenFile("/nonexistent/dir/file.xml"));
    EXPECT_TRUE(parser.mFailed);
    EXPECT_EQ(parser.GetCurrentLineNum(), 0);
    EXPECT_EQ(parser.mErrorMessage, L"Unable to open file /nonexistent/dir/file.xml");
    EXPECT_EQ(parser.GetFileName(), "");

    // Both elements stay open at the end of this file. That is a clean end, not an error, and the
    // parser's path keeps "a/b", which gives the string source below something to clear.
    XMLTest::TempFile file(XMLTest::Encode(L"<a>\n<b>\n", XMLTest::Encoding::Utf8));
    ASSERT_TRUE(parser.OpenFile(file.path));
    EXPECT_FALSE(parser.mFailed);
    EXPECT_EQ(parser.GetCurrentLineNum(), 1);
    EXPECT_EQ(parser.GetFileName(), file.path);
    EXPECT_EQ(DescribeAll(parser), "<a> <b> #end");
    EXPECT_EQ(parser.mSectionPath, L"a/b");

    // A string source keeps the file name and clears the path and the failure.
    parser.SetStringSource(std::string("x>y<a/>"));
    EXPECT_EQ(parser.mSectionPath, L"");
    EXPECT_EQ(parser.GetFileName(), file.path);
    XMLElement e;
    // The "x" read before the stray ">" is lost with the failed call, and the next call starts at
    // "y". The later success does not clear mFailed, so a reader that goes on after an error can't
    // use the flag to judge a single call.
    EXPECT_FALSE(parser.NextElement(&e));
    EXPECT_TRUE(parser.mFailed);
    EXPECT_EQ(parser.mErrorMessage, L"Unexpected '>'");
    // Reading goes on after the character that failed.
    ASSERT_TRUE(parser.NextElement(&e));
    EXPECT_EQ(e.mKind, Kova::XMLKind_Text);
    EXPECT_EQ(e.mValue, L"y");
    EXPECT_TRUE(parser.mFailed);
}

TEST(XMLParserTest, CommentsAreItemsWhenAsked)
{
    XMLParser parser;
    parser.mReturnComments = true;
    parser.SetStringSource(std::string("<!-- a\n-- b --><!---->"));
    XMLElement e;
    ASSERT_TRUE(parser.NextElement(&e));
    EXPECT_EQ(e.mKind, Kova::XMLKind_Comment);
    EXPECT_EQ(e.mValue, L"!--");
    EXPECT_EQ(e.mBody, L" a\n-- b ");
    EXPECT_EQ(parser.GetCurrentLineNum(), 2);
    ASSERT_TRUE(parser.NextElement(&e));
    EXPECT_EQ(e.mBody, L"");
    EXPECT_FALSE(parser.NextElement(&e));
}

// Non-ASCII text, a character outside the basic plane and a line count, in three encodings.
TEST(XMLParserTest, EncodingsGiveTheSameItems)
{
    const std::wstring document = L"<?xml version=\"1.0\"?>\n<list>\n"
                                  L"  <entry image=\"bilder/\u00e9t\u00e9.png\" link=\"http://h/\">"
                                  L"<lexText>\u00c4pfel \U0001F600 &amp; \u4e2d\u6587</lexText>"
                                  L"</entry>\n</list>\n";
    // The wide string is read without any file decoding, so its description can serve as the
    // reference for the three encoded files.
    XMLParser reference;
    reference.SetStringSource(document);
    const std::string expected = DescribeAll(reference);
    // Without this check an error in the reference reading could be matched by the same error in
    // the files, and the test would pass.
    EXPECT_NE(expected.find("#end"), std::string::npos) << expected;

    for (XMLTest::Encoding encoding :
         {XMLTest::Encoding::Utf8, XMLTest::Encoding::Utf16LE, XMLTest::Encoding::Utf16BE}) {
        XMLTest::TempFile file(XMLTest::Encode(document, encoding));
        XMLParser parser;
        ASSERT_TRUE(parser.OpenFile(file.path));
        EXPECT_EQ(DescribeAll(parser), expected) << "encoding " << int(encoding);
        // Four line breaks in the document leave the count at 5. UTF-16 files must count
        // characters here, not bytes.
        EXPECT_EQ(parser.GetCurrentLineNum(), 5);
    }
}

TEST(XMLParserTest, UndecodableBytesAreIllegalCharacters)
{
    std::vector<uint8_t> bytes = XMLTest::Encode(L"<a>xy</a>", XMLTest::Encoding::Utf8);
    // The file ends in "xy</a>", so the sixth byte from the end is "x". The "y" after it can't
    // continue a two-byte UTF-8 sequence. The start tag before it is still given as an item.
    bytes[bytes.size() - 6] = 0xC3; // a lead byte followed by an ASCII byte
    XMLTest::TempFile file(bytes);
    XMLParser parser;
    ASSERT_TRUE(parser.OpenFile(file.path));
    EXPECT_EQ(DescribeAll(parser), "<a> #error Illegal Character (line 1)");
}

TEST(XMLParserTest, LongNamesValuesAndTextsAreKeptWhole)
{
    // 262144 characters, used as element name, attribute name, attribute value and text, so that a
    // fixed buffer in any of these paths would cut or fail.
    const std::wstring big(1 << 18, L'x');
    XMLParser parser;
    parser.SetStringSource(L"<" + big + L" " + big + L"=\"" + big + L"\">" + big + L" " + big +
                           L"</" + big + L">");
    XMLElement e;
    ASSERT_TRUE(parser.NextElement(&e));
    EXPECT_EQ(e.mValue, big);
    ASSERT_EQ(e.mAttributes.size(), 1u);
    EXPECT_EQ(e.mAttributes.begin()->first, big);
    EXPECT_EQ(e.mAttributes.begin()->second, big);
    ASSERT_TRUE(parser.NextElement(&e));
    // The text is 524289 characters long. The single space in the middle survives the folding of
    // white space.
    EXPECT_EQ(e.mValue, big + L" " + big);
    ASSERT_TRUE(parser.NextElement(&e));
    EXPECT_EQ(e.mKind, Kova::XMLKind_End);
    EXPECT_FALSE(parser.NextElement(&e));
    EXPECT_FALSE(parser.mFailed);
}

TEST(XMLParserTest, NestingDepthIsBounded)
{
    // The deepest allowed nesting reads to its end.
    std::string deep;
    // Exactly kMaxDepth elements are open at the deepest point. Each gives a start and an end
    // item, hence twice kMaxDepth items.
    for (int i = 0; i < XMLParser::kMaxDepth; ++i)
        deep += "<a>";
    for (int i = 0; i < XMLParser::kMaxDepth; ++i)
        deep += "</a>";
    XMLParser parser;
    parser.SetStringSource(deep);
    XMLElement e;
    int items = 0;
    while (parser.NextElement(&e))
        ++items;
    EXPECT_FALSE(parser.mFailed) << Kova::WStringToString(parser.mErrorMessage);
    EXPECT_EQ(items, 2 * XMLParser::kMaxDepth);

    // A million opening tags fail at the first one too deep, as does an empty element there.
    for (const char* tag : {"<a>", "<a/>"}) {
        // The first kMaxDepth tags fill the allowed depth, and the rest of the 3000000 characters
        // repeats the tag under test. The empty element must fail as well, although it would close
        // at once.
        std::string tags;
        for (int i = 0; i < XMLParser::kMaxDepth; ++i)
            tags += "<a>";
        while (tags.size() < 3000000)
            tags += tag;
        // The parser is used again on purpose of the reset: the second round starts after the
        // first one's failure, and setting a source has to clear both the flag and the path.
        parser.SetStringSource(tags);
        items = 0;
        while (parser.NextElement(&e))
            ++items;
        EXPECT_TRUE(parser.mFailed);
        EXPECT_EQ(parser.mErrorMessage, L"Elements Nested Too Deeply");
        EXPECT_EQ(items, XMLParser::kMaxDepth);
        // A path of n one-letter names takes 2n - 1 characters; "a/a/a" has 5. The expected length
        // therefore means kMaxDepth names, one more than the last delivered start item had above
        // it. The failing call has filled in the element's path, even though it returned false.
        EXPECT_EQ(e.mSectionPath.size(), size_t(2 * XMLParser::kMaxDepth - 1));
    }
}

} // namespace
