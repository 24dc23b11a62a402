// The descriptor language: command splitting, element tokenizing, unquoting, value lookup and
// the conversions of elements to strings, numbers and lists.
#include "framework/text/DescParser.h"

namespace Kova {

// Turns a script into commands in two passes. LoadDescriptor gathers characters into mCurrentLine
// up to a separator, then ParseDescriptorLine cuts that text into a ListDataElement and hands it
// to HandleCommand, which a subclass supplies. Quotes and backslashes stay in the element text
// through both passes, until a value conversion calls Unquote. The DataTo methods turn parameters
// into values, resolving names through Dereference against mDefineMap, whose values this object
// owns. Failures come back as false, and some also leave a message in mError.
DescParser::DescParser()
    : mCmdSep(CMDSEP_SEMICOLON)
    , mCurrentLineNum(0)
{
}

DescParser::~DescParser()
{
    for (auto& entry : mDefineMap)
        delete entry.second;
    mDefineMap.clear();
}

// The constant false lets a caller record a message and fail in one statement. Later messages are
// dropped, so mError keeps the earliest cause until LoadDescriptor clears it.
bool DescParser::Error(const KovaString& message)
{
    if (mError.empty())
        mError = message;
    return false;
}

// Names are looked up in the form StringToUpper gives them, so keys must be put into mDefineMap in
// that form too.
DataElement* DescParser::Dereference(const KovaString& name)
{
    auto it = mDefineMap.find(StringToUpper(name));
    return it == mDefineMap.end() ? nullptr : it->second;
}

bool DescParser::IsImmediate(const KovaString& text)
{
    if (text.empty())
        return false;
    wchar_t c = text[0];
    return (c >= L'0' && c <= L'9') || c == L'-' || c == L'+' || c == L'\'' || c == L'"';
}

// Text that does not start with a quote comes back unchanged. Otherwise the first and last
// characters are dropped without a check of the last, so the text must be a complete quoted
// element. Inside, 'it''s' gives it's, because the second of two adjacent quotes is kept, and
// 'a\'b' gives a'b, because a backslash makes the next character literal.
KovaString DescParser::Unquote(const KovaString& text)
{
    if (text.empty() || (text[0] != L'\'' && text[0] != L'"'))
        return text;
    wchar_t quote = text[0];
    KovaString result;
    bool escape = false;
    bool afterQuote = false; // the previous character was a quote handled by the doubling rule
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        wchar_t c = text[i];
        if (escape) {
            result += c;
            escape = false;
            afterQuote = false;
        } else if (c == quote) {
            if (afterQuote || i == 1)
                result += c;
            afterQuote = true;
        } else if (c == L'\\') {
            escape = true;
            afterQuote = false;
        } else {
            result += c;
            afterQuote = false;
        }
    }
    return result;
}

bool DescParser::LoadDescriptor(const std::string& fileName)
{
    mCurrentLineNum = 0;
    mError.clear();
    mCurrentLine.clear();
    if (!OpenFile(fileName))
        return Error(L"Unable to open file: " + StringToWString(fileName));

    int newlines = 0;
    bool ok = true;
    // Each turn gathers one command. The flags start afresh, so text right after a ';' counts as a
    // line start and may open a '#' comment.
    while (ok && !EndOfFile()) {
        bool atLineStart = true, comment = false, singleQuote = false, doubleQuote = false;
        bool escape = false, indented = false;
        auto append = [&](wchar_t c) {
            // The backslash held back by the escape branch is written out here, since ParseToList
            // has to see it again.
            if (escape)
                mCurrentLine += L'\\';
            // The number is that of the command's first character: after two blank lines it is 2 +
            // 1 = 3.
            if (mCurrentLine.empty())
                mCurrentLineNum = newlines + 1;
            mCurrentLine += c;
            escape = false;
            atLineStart = false;
        };
        for (;;) {
            wchar_t c = 0;
            GetCharReturnType result = GetChar(&c);
            if (result == END_OF_FILE)
                break;
            if (result == INVALID_CHARACTER)
                return Error(L"Invalid Character");
            if (result != SUCCESSFUL)
                return Error(L"Internal Error");
            if (c == L'\r')
                continue;
            if (c == L'\n')
                ++newlines;
            if (atLineStart) {
                if (c == L' ' || c == L'\t' || c == L'\n') {
                    if (c != L'\n')
                        indented = true;
                    continue;
                }
                // The character already belongs to the next command, so it is put back. EndOfFile
                // looks at the put-back stack first, so the outer loop runs again even if this was
                // the file's last character.
                if ((mCmdSep & CMDSEP_NO_INDENT) && !indented && !mCurrentLine.empty()) {
                    PutChar(c);
                    break;
                }
                if (c == L'#') {
                    comment = true;
                    atLineStart = false;
                    continue;
                }
            } else if (c == L'\n') {
                if (comment) {
                    comment = false;
                } else {
                    append(c);
                }
                atLineStart = true;
                indented = false;
                continue;
            }
            if (comment)
                continue;
            bool quoted = singleQuote || doubleQuote;
            if (c == L'\\' && quoted && !escape) {
                escape = true;
                continue;
            }
            if (c == L'\'' && !doubleQuote && !escape)
                singleQuote = !singleQuote;
            else if (c == L'"' && !singleQuote && !escape)
                doubleQuote = !doubleQuote;
            else if (c == L';' && !quoted && (mCmdSep & CMDSEP_SEMICOLON))
                break;
            append(c);
        }
        if (!mCurrentLine.empty() && !ParseDescriptorLine(mCurrentLine))
            ok = false;
        mCurrentLine.clear();
    }
    mCurrentLine.clear();
    mCurrentLineNum = 0;
    CloseFile();
    return ok;
}

// The elements belong to the local list and are freed on return, so HandleCommand must copy
// whatever it keeps. Text without elements counts as success.
bool DescParser::ParseDescriptorLine(const KovaString& commandText)
{
    ListDataElement list;
    if (!ParseToList(commandText, &list, false, nullptr))
        return false;
    if (list.mElementVector.empty())
        return true;
    if (list.mElementVector[0]->mIsList)
        return Error(L"Missing Command");
    return HandleCommand(list);
}

// Splits the text in one scan: current is the word being extended, and wantNew says that the next
// character starts another. For A = (1 2), B the list gets A, whose mValue is the list of 1 and 2,
// and then B. Nested calls share position, so the outer scan goes on just after their ')'. On
// failure the elements built so far stay in list, for its owner to free.
bool DescParser::ParseToList(const KovaString& text, ListDataElement* list, bool expectListEnd,
                             int* position)
{
    int localPosition = 0;
    if (!position)
        position = &localPosition;
    bool singleQuote = false, doubleQuote = false, escape = false;
    SingleDataElement* current = nullptr;
    SingleDataElement* waiting = nullptr; // the element before '=', waiting for its value
    bool wantNew = false;

    auto attach = [&](DataElement* element) {
        if (waiting) {
            delete waiting->mValue;
            waiting->mValue = element;
            waiting = nullptr;
        } else {
            list->mElementVector.push_back(element);
        }
    };
    auto create = [&]() {
        // Attached while still empty, so an error later in the scan does not leak it.
        current = new SingleDataElement();
        attach(current);
    };
    auto store = [&](wchar_t c) {
        if (wantNew) {
            wantNew = false;
            create();
        } else if (!current) {
            create();
        }
        current->mString += c;
    };

    while (*position < static_cast<int>(text.size())) {
        wchar_t c = text[(*position)++];
        // Both characters are kept for Unquote, and an escaped quote never reaches the toggles
        // below.
        if (escape) {
            if (!current)
                create();
            current->mString += L'\\';
            current->mString += c;
            escape = false;
            continue;
        }
        if (c == L'\'' && !doubleQuote) {
            singleQuote = !singleQuote;
        } else if (c == L'"' && !singleQuote) {
            doubleQuote = !doubleQuote;
        } else if (c == L'\\') {
            escape = true;
            continue;
        }
        // Separators inside quotes are plain text. The opening quote is stored here too, while the
        // closing one has already cleared its flag and is stored by the default case.
        if (singleQuote || doubleQuote) {
            store(c);
            continue;
        }
        switch (c) {
        case L')':
            if (expectListEnd)
                return true;
            return Error(L"Unexpected List End");
        case L'(': {
            // A(1) is refused, while A (1) passes, because the space has set wantNew.
            if (current && !wantNew)
                return Error(L"Unexpected List Start");
            // Each level is a call: a hostile script of nothing but "(" must not exhaust the stack.
            if (mListDepth >= kMaxListDepth)
                return Error(L"Lists Nested Too Deeply");
            ListDataElement* nested = new ListDataElement();
            ++mListDepth;
            const bool parsed = ParseToList(text, nested, true, position);
            // Lowered before the result is tested, so a failed parse leaves no level counted for
            // the next command.
            --mListDepth;
            if (!parsed) {
                delete nested;
                return false;
            }
            attach(nested);
            // With current null, a word right after ')' becomes an element of its own: (1)2 gives
            // two.
            current = nullptr;
            waiting = nullptr;
            wantNew = false;
            break;
        }
        case L'=':
            // In A = 5, current is still A here despite the space, so the 5 becomes its value. In
            // A=B=C the second '=' finds B, so C becomes the value of B.
            waiting = current;
            wantNew = true;
            break;
        case L' ':
        case L'\t':
        case L',':
        case L'\n':
            // Elements are made only when a character arrives, so a,,b gives two elements and no
            // empty one between them.
            if (current && !current->mString.empty())
                wantNew = true;
            break;
        default:
            store(c);
            break;
        }
    }
    if (singleQuote)
        return Error(L"Unterminated Single Quotes");
    if (doubleQuote)
        return Error(L"Unterminated Double Quotes");
    if (expectListEnd)
        return Error(L"Unterminated List");
    return true;
}

// Evaluates a list: quoted text is unquoted, numbers stay text, and other words are replaced by
// their definitions. With X defined as 5, (X '7' -1) gives 5, 7 and -1. values is emptied first,
// so it must not be the same list as source. On failure it holds the values made so far.
bool DescParser::GetValues(ListDataElement* source, ListDataElement* values)
{
    for (DataElement* e : values->mElementVector)
        delete e;
    values->mElementVector.clear();
    for (DataElement* element : source->mElementVector) {
        if (element->mIsList) {
            ListDataElement* nested = new ListDataElement();
            // Handed over before the recursive call, so a failure inside leaves nothing to free
            // here.
            values->mElementVector.push_back(nested);
            if (!GetValues(static_cast<ListDataElement*>(element), nested))
                return false;
            continue;
        }
        const KovaString& text = static_cast<SingleDataElement*>(element)->mString;
        if (text.empty())
            continue;
        wchar_t c = text[0];
        if (c == L'\'' || c == L'"') {
            values->mElementVector.push_back(new SingleDataElement(Unquote(text)));
        } else if ((c >= L'0' && c <= L'9') || c == L'-' || c == L'+') {
            values->mElementVector.push_back(new SingleDataElement(text));
        } else {
            DataElement* defined = Dereference(text);
            if (!defined)
                return Error(L"Unable to Dereference \"" + text + L"\"");
            // values and the define table each delete their own elements, so they cannot share
            // one.
            values->mElementVector.push_back(defined->Duplicate());
        }
    }
    return true;
}

// A word without a definition stands for itself, unlike in GetValues, where it is an error. Lists
// and elements with a value after '=' are refused without a message.
bool DescParser::DataToString(DataElement* element, KovaString* out)
{
    out->clear();
    if (element->mIsList)
        return false;
    SingleDataElement* single = static_cast<SingleDataElement*>(element);
    if (single->mValue)
        return false;
    DataElement* defined = Dereference(single->mString);
    if (!defined) {
        *out = Unquote(single->mString);
        return true;
    }
    if (defined->mIsList)
        return false;
    *out = Unquote(static_cast<SingleDataElement*>(defined)->mString);
    return true;
}

bool DescParser::DataToInt(DataElement* element, int* out)
{
    *out = 0;
    KovaString text;
    if (!DataToString(element, &text))
        return false;
    return StringToInt(text, out);
}

// A literal list is evaluated by GetValues, whereas a defined one is copied as stored.
bool DescParser::DataToList(DataElement* element, ListDataElement* out)
{
    if (element->mIsList)
        return GetValues(static_cast<ListDataElement*>(element), out);
    DataElement* defined = Dereference(static_cast<SingleDataElement*>(element)->mString);
    if (!defined || !defined->mIsList)
        return false;
    *out = *static_cast<ListDataElement*>(defined);
    return true;
}

// A literal list is evaluated into the local values, while a single word must name a defined list,
// which is read in place. A list nested in either makes the call fail with out empty.
bool DescParser::DataToStringVector(DataElement* element, std::vector<KovaString>* out)
{
    out->clear();
    ListDataElement values;
    const ListDataElement* list;
    if (element->mIsList) {
        if (!GetValues(static_cast<ListDataElement*>(element), &values))
            return false;
        list = &values;
    } else {
        const KovaString& name = static_cast<SingleDataElement*>(element)->mString;
        DataElement* defined = Dereference(name);
        if (!defined)
            return Error(L"Unable to Dereference \"" + name + L"\"");
        if (!defined->mIsList)
            return false;
        list = static_cast<ListDataElement*>(defined);
    }
    for (const DataElement* e : list->mElementVector) {
        if (e->mIsList) {
            out->clear();
            return false;
        }
        out->push_back(static_cast<const SingleDataElement*>(e)->mString);
    }
    return true;
}

// Converts every string of the element with the given parser; stops at the first failure.
template<typename T, typename Convert>
static bool ConvertStrings(DescParser* parser, DataElement* element, std::vector<T>* out,
                           Convert convert)
{
    out->clear();
    std::vector<KovaString> texts;
    if (!parser->DataToStringVector(element, &texts))
        return false;
    // Values converted before a failure remain in out.
    for (const KovaString& text : texts) {
        T value;
        if (!convert(text, &value))
            return false;
        out->push_back(value);
    }
    return true;
}

bool DescParser::DataToIntVector(DataElement* element, std::vector<int>* out)
{
    return ConvertStrings(this, element, out,
                          [](const KovaString& t, int* v) { return StringToInt(t, v); });
}

bool DescParser::DataToDoubleVector(DataElement* element, std::vector<double>* out)
{
    return ConvertStrings(this, element, out,
                          [](const KovaString& t, double* v) { return StringToDouble(t, v); });
}

// enclose matters only for the outermost list; nested lists and list values are enclosed in either
// case. A list of A and (1 2) gives A (1, 2) without it and (A, (1, 2)) with it.
KovaString DescParser::DataElementToString(const DataElement* element, bool enclose)
{
    if (element->mIsList) {
        const ListDataElement* list = static_cast<const ListDataElement*>(element);
        KovaString text = enclose ? L"(" : L"";
        for (size_t i = 0; i < list->mElementVector.size(); ++i) {
            if (i > 0)
                text += enclose ? L", " : L" ";
            text += DataElementToString(list->mElementVector[i], true);
        }
        if (enclose)
            text += L")";
        return text;
    }
    const SingleDataElement* single = static_cast<const SingleDataElement*>(element);
    if (single->mValue)
        return single->mString + L"=" + DataElementToString(single->mValue, true);
    return single->mString;
}

} // namespace Kova
