// The descriptor language: command splitting, element tokenizing, unquoting, value lookup and
// conversions, with the parser's error messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/text/DescParser.h"

namespace {

using namespace Kova;

// Records each command as text, with its line number.
class RecordingParser : public DescParser {
public:
    // Accepts every command, so a false result from a load comes from the parser and not from a
    // refused command. Passing false leaves the outer list without parentheses and commas, while
    // nested lists keep theirs, as in "A a=(1, 2) abc (1)".
    bool HandleCommand(const ListDataElement& params) override
    {
        commands.push_back(DataElementToString(&params, false));
        // The line number has to be copied here, during the load, because it is back at 0 once the
        // load returns.
        lines.push_back(mCurrentLineNum);
        return true;
    }
    std::vector<KovaString> commands;
    std::vector<int> lines;
};

class DescParserTest : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side from writing each other's script.
    std::string path =
        (std::filesystem::temp_directory_path() / ("desc_" + std::to_string(::getpid()) + ".txt"))
            .string();
    ~DescParserTest() override { std::remove(path.c_str()); }

    bool Load(RecordingParser& p, const std::string& text)
    {
        // Binary mode keeps "\r\n" and bytes above 0x7F exactly as the test wrote them. The file
        // is closed before the parser opens it, so no text is left in the buffer.
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
        return p.LoadDescriptor(path);
    }
};

TEST_F(DescParserTest, SplitsCommands)
{
    // With the default separator a line break is plain space, so "A 1\nB 2" is one command, and
    // only a semicolon or the end of the text finishes it. A # opens a comment only where a
    // command would start; after "A 1" it is ordinary text. Empty commands, as in ";;", are not
    // reported.
    struct Case {
        const char* script;
        std::vector<KovaString> commands;
    } cases[] = {
        {"A 1\nB 2\n", {L"A 1 B 2"}},
        {"A 1;B 2", {L"A 1", L"B 2"}},
        {"A 'x;y'", {L"A 'x;y'"}},
        {"  # note\nA 1;", {L"A 1"}},
        {"A 1 # not a comment;", {L"A 1 # not a comment"}},
        {"A a=b; B a = b; C a= b", {L"A a=b", L"B a=b", L"C a=b"}},
        {"A a=(1 2) abc (1)", {L"A a=(1, 2) abc (1)"}},
        {"A ab'c d'", {L"A ab'c d'"}},
        {"A 'it\\'s';", {L"A 'it\\'s'"}},
        {"\r\nA\r\n 1;;", {L"A 1"}},
    };
    for (const Case& c : cases) {
        // A fresh parser for each case, since the recorded commands pile up in it.
        RecordingParser p;
        EXPECT_TRUE(Load(p, c.script)) << c.script;
        EXPECT_EQ(p.commands, c.commands) << c.script;
    }
}

TEST_F(DescParserTest, NoIndentSeparatorAndLineNumbers)
{
    RecordingParser p;
    // In this mode a line that starts in the first column opens a new command and an indented line
    // continues the one before, so "  2" joins "A 1".
    p.mCmdSep = DescParser::CMDSEP_NO_INDENT;
    EXPECT_TRUE(Load(p, "\n\nA 1\n  2\nB 3\n"));
    EXPECT_EQ(p.commands, (std::vector<KovaString>{L"A 1 2", L"B 3"}));
    EXPECT_EQ(p.lines, (std::vector<int>{3, 5}));
    EXPECT_EQ(p.mCurrentLineNum, 0);
}

TEST_F(DescParserTest, ErrorMessages)
{
    // A semicolon inside an open quote is text, so "A 'x;" runs to the end of the file before it
    // fails. A list may follow a space or an equals sign, but not a name directly, hence the error
    // for "b(1)".
    struct Case {
        const char* script;
        const wchar_t* message;
    } cases[] = {
        {"(A 1);", L"Missing Command"},           {"A (1 2;", L"Unterminated List"},
        {"A 1);", L"Unexpected List End"},        {"A b(1);", L"Unexpected List Start"},
        {"A 'x;", L"Unterminated Single Quotes"}, {"A \"x;", L"Unterminated Double Quotes"},
    };
    for (const Case& c : cases) {
        RecordingParser p;
        EXPECT_FALSE(Load(p, c.script)) << c.script;
        EXPECT_EQ(p.mError, c.message) << c.script;
        // A command with an error is never handed over, not even the part read before the error.
        EXPECT_TRUE(p.commands.empty()) << c.script;
    }
    RecordingParser p;
    EXPECT_FALSE(p.LoadDescriptor("/nonexistent/x.txt"));
    EXPECT_EQ(p.mError, L"Unable to open file: /nonexistent/x.txt");

    // Only the first error of a load is kept.
    p.Error(L"later");
    EXPECT_EQ(p.mError, L"Unable to open file: /nonexistent/x.txt");
}

TEST_F(DescParserTest, NestingDepthIsBounded)
{
    // Builds balanced lists: nested(2) is "A ((1));".
    auto nested = [](int depth) {
        return "A " + std::string(size_t(depth), '(') + "1" + std::string(size_t(depth), ')') + ";";
    };
    RecordingParser deepest;
    // The limit itself is still accepted; the first depth refused is one more.
    EXPECT_TRUE(Load(deepest, nested(DescParser::kMaxListDepth)));
    ASSERT_EQ(deepest.commands.size(), 1u);

    RecordingParser tooDeep;
    EXPECT_FALSE(Load(tooDeep, nested(DescParser::kMaxListDepth + 1)));
    EXPECT_EQ(tooDeep.mError, L"Lists Nested Too Deeply");

    // A 50 KB file of nothing but list starts is an error, not a crash.
    RecordingParser hostile;
    // No list is closed here, yet the message is about depth and not "Unterminated List", so the
    // depth is checked as lists open and not once the text has run out.
    EXPECT_FALSE(Load(hostile, "A " + std::string(50000, '(')));
    EXPECT_EQ(hostile.mError, L"Lists Nested Too Deeply");
    EXPECT_TRUE(hostile.commands.empty());
}

TEST_F(DescParserTest, InvalidCharacterInUtf8Script)
{
    RecordingParser p;
    // The literal is split because a hex escape takes every hex digit that follows, and the A
    // would become part of \xBF. The mark selects UTF-8; without it C0 and 80 would be read as two
    // characters.
    EXPECT_FALSE(Load(p, "\xEF\xBB\xBF"
                         "A \xC0\x80;"));
    EXPECT_EQ(p.mError, L"Invalid Character");
}

TEST(DescParserValues, Unquote)
{
    // The outer quotes go, and a quote inside may be doubled or escaped with a backslash. A quote
    // of the other kind needs neither.
    EXPECT_EQ(DescParser::Unquote(L"'it''s'"), L"it's");
    EXPECT_EQ(DescParser::Unquote(L"'a\\'b'"), L"a'b");
    EXPECT_EQ(DescParser::Unquote(L"''"), L"");
    EXPECT_EQ(DescParser::Unquote(L"'''"), L"'");
    EXPECT_EQ(DescParser::Unquote(L"\"a'b\""), L"a'b");
    EXPECT_EQ(DescParser::Unquote(L"plain"), L"plain");
    // Numbers and quoted text stand for themselves; a bare name has to be looked up, and empty
    // text is not immediate either.
    EXPECT_TRUE(DescParser::IsImmediate(L"-3"));
    EXPECT_TRUE(DescParser::IsImmediate(L"'x'"));
    EXPECT_FALSE(DescParser::IsImmediate(L"x3"));
    EXPECT_FALSE(DescParser::IsImmediate(L""));
}

// Parses one command's text and keeps the elements.
struct Parsed {
    RecordingParser parser;
    ListDataElement list;
    explicit Parsed(const KovaString& text)
    {
        // EXPECT rather than ASSERT, because ASSERT returns from the function and gtest does not
        // allow that in a constructor.
        EXPECT_TRUE(parser.ParseToList(text, &list, false, nullptr));
    }
    DataElement* at(size_t i) { return list.mElementVector.at(i); }
    // The value text is parsed into a list of its own, and the first element is duplicated because
    // that list ends with this function. Names are given in capitals here; a script may write them
    // in any case.
    void Define(const KovaString& name, const KovaString& valueText)
    {
        ListDataElement value;
        EXPECT_TRUE(parser.ParseToList(valueText, &value, false, nullptr));
        parser.mDefineMap[name] = value.mElementVector.at(0)->Duplicate();
    }
};

TEST(DescParserValues, GetValuesResolvesNames)
{
    Parsed p(L"x 'y' 3 -2");
    // The defined list takes the place of x as one nested element, the quotes of 'y' are dropped,
    // and the numbers pass through.
    p.Define(L"X", L"(1 2)");
    ListDataElement values;
    ASSERT_TRUE(p.parser.GetValues(&p.list, &values));
    EXPECT_EQ(DescParser::DataElementToString(&values, false), L"(1, 2) y 3 -2");

    Parsed q(L"x");
    EXPECT_FALSE(q.parser.GetValues(&q.list, &values));
    EXPECT_EQ(q.parser.mError, L"Unable to Dereference \"x\"");
}

TEST(DescParserValues, Conversions)
{
    // The checks below pick these by position: 0 is 0x1F, 2 and 3 are the number lists, 4 and 5
    // the two spellings of one name, 7 is a=b and 8 the nested list.
    Parsed p(L"0x1F 1.5 (1 0.5 2.) (.5) red Red 'q' a=b (a (b))");
    p.Define(L"RED", L"7");
    int n = -1;
    EXPECT_TRUE(p.parser.DataToInt(p.at(0), &n));
    EXPECT_EQ(n, 31);
    EXPECT_FALSE(p.parser.DataToInt(p.at(1), &n));
    // A failed conversion sets the result to 0; the 31 from before does not survive.
    EXPECT_EQ(n, 0);
    std::vector<double> d;
    EXPECT_TRUE(p.parser.DataToDoubleVector(p.at(2), &d));
    EXPECT_EQ(d, (std::vector<double>{1, 0.5, 2}));
    // A number may end in a point, as 2. does above, but may not begin with one: .5 is taken for a
    // name and looked up.
    EXPECT_FALSE(p.parser.DataToDoubleVector(p.at(3), &d));
    EXPECT_EQ(p.parser.mError, L"Unable to Dereference \".5\"");
    EXPECT_TRUE(p.parser.DataToInt(p.at(4), &n));
    EXPECT_EQ(n, 7);
    EXPECT_TRUE(p.parser.DataToInt(p.at(5), &n)); // names are found in any case
    KovaString s;
    EXPECT_TRUE(p.parser.DataToString(p.at(6), &s));
    EXPECT_EQ(s, L"q");
    EXPECT_FALSE(p.parser.DataToString(p.at(7), &s)); // an element with a value
    std::vector<KovaString> strings;
    EXPECT_FALSE(p.parser.DataToStringVector(p.at(8), &strings)); // nested list
    // The a ahead of the nested list is not left behind as a partial result.
    EXPECT_TRUE(strings.empty());
    EXPECT_EQ(DescParser::DataElementToString(p.at(7), true), L"a=b");
}

TEST(DescParserValues, DefinedListsAsArguments)
{
    Parsed p(L"L S (L)");
    p.Define(L"L", L"(a b)");
    p.Define(L"S", L"z");
    std::vector<KovaString> strings;
    EXPECT_TRUE(p.parser.DataToStringVector(p.at(0), &strings));
    EXPECT_EQ(strings, (std::vector<KovaString>{L"a", L"b"}));
    // S stands for a single string, and that is not accepted as a list of one.
    EXPECT_FALSE(p.parser.DataToStringVector(p.at(1), &strings));
    ListDataElement list;
    EXPECT_TRUE(p.parser.DataToList(p.at(0), &list));
    EXPECT_EQ(DescParser::DataElementToString(&list, true), L"(a, b)");
    EXPECT_FALSE(p.parser.DataToList(p.at(1), &list));
    // Names inside a written list are replaced too, so (L) becomes a list holding the list a, b.
    EXPECT_TRUE(p.parser.DataToList(p.at(2), &list));
    EXPECT_EQ(DescParser::DataElementToString(&list, true), L"((a, b))");
}

} // namespace
