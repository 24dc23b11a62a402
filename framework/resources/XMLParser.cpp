// The XML pull parser: one pass over characters with a small reading state per item. It is a
// forgiving reader of a small subset: only double quotes delimit, text is trimmed and folded,
// and nesting is checked only when an end tag arrives.
#include "framework/resources/XMLParser.h"

#include <algorithm>

namespace Kova {

namespace {

// Splits a character stream into start tags, end tags, text, comments and instructions, one item
// per NextElement call. NextElement sorts characters by the kind of item being built and passes
// plain ones to OrdinaryChar, which assembles names, values and attributes in a ReadState. The
// path of open elements, mSectionPath, lasts between calls: a start tag extends it and an end tag
// must match its last part. A source has to be set with OpenFile or SetStringSource before
// reading.
bool IsSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

bool AddTo(XMLElement::AttributeMap& map, XMLElement::AttributeOrder& order, const KovaString& name,
           const KovaString& value)
{
    // A repeated attribute takes the last value but keeps its first place in the order list. The
    // result is false in that case.
    auto [it, added] = map.insert_or_assign(name, value);
    // A lone "/" can be committed as a name when something follows it in the tag; it stays in the
    // map but out of the ordered list.
    if (added && name != L"/")
        order.push_back(it);
    return added;
}

bool EndsWith(const KovaString& s, wchar_t a, wchar_t b)
{
    size_t n = s.size();
    return n >= 2 && s[n - 2] == a && s[n - 1] == b;
}

} // namespace

XMLElement::XMLElement()
    : mKind(XMLKind_None)
{
}

XMLElement::~XMLElement() = default;

// The reading state of one item; reset when an item starts and when a skipped comment ends.
struct XMLParser::ReadState {
    bool inQuotes = false;
    // Tells name="" from name= with nothing after it: both have an empty value, but only the first
    // is complete.
    bool quoteClosed = false;
    // White space was seen but not yet acted on. The next kept character decides whether it
    // becomes a space, separates attributes or means nothing; at the end of an item it is simply
    // dropped.
    bool spacePending = false;
    bool inAttributes = false;
    bool inValue = false;
    // Whether the last character of the attribute value came from inside quotes: a quoted
    // "/" belongs to the value, only an unquoted one closes the element.
    bool valueEndQuoted = false;
    KovaString attrName;
    KovaString attrValue;
};

XMLParser::XMLParser()
    : mLineNumber(0)
    , mFailed(false)
    , mReturnComments(false)
{
}

XMLParser::~XMLParser() = default;

bool XMLParser::OpenFile(const std::string& path)
{
    // The position is reset only after the base class has opened the file, so a failed open leaves
    // the previous file name in place.
    if (!EncodingParser::OpenFile(path)) {
        mLineNumber = 0;
        mErrorMessage = L"Unable to open file " + StringToWString(path);
        mFailed = true;
        return false;
    }
    mFilePath = path;
    mSectionPath.clear();
    mLineNumber = 1;
    mFailed = false;
    mErrorMessage.clear();
    return true;
}

void XMLParser::SetStringSource(const KovaString& text)
{
    mSectionPath.clear();
    mLineNumber = 1;
    mFailed = false;
    mErrorMessage.clear();
    EncodingParser::SetStringSource(text);
}

void XMLParser::SetStringSource(const std::string& text) { SetStringSource(StringToWString(text)); }

bool XMLParser::AddAttribute(XMLElement* element, const KovaString& name, const KovaString& value)
{
    return AddTo(element->mAttributes, element->mAttributeOrder, name, value);
}

bool XMLParser::AddAttributeEncoded(XMLElement* element, const KovaString& name,
                                    const KovaString& value)
{
    return AddTo(element->mAttributesEncoded, element->mAttributeOrderEncoded, name, value);
}

// Returns false so that callers can report and leave in one statement.
bool XMLParser::Fail(const KovaString& message)
{
    mFailed = true;
    mErrorMessage = message;
    return false;
}

void XMLParser::StartItem(XMLElement* element, ReadState* state)
{
    element->mKind = XMLKind_None;
    // Copied before the tag itself is processed. In <a><b></b></a> the start of b carries the path
    // "a", while its end tag carries "a/b".
    element->mSectionPath = mSectionPath;
    element->mValue.clear();
    element->mValueEncoded.clear();
    element->mBody.clear();
    element->mAttributeOrder.clear();
    element->mAttributeOrderEncoded.clear();
    element->mAttributes.clear();
    element->mAttributesEncoded.clear();
    *state = ReadState();
}

// Returns true with one finished item. False has two meanings: the input ended between items, with
// no new error recorded, or Fail was called and left a message.
bool XMLParser::NextElement(XMLElement* element)
{
    ReadState state;
    StartItem(element, &state);
    for (;;) {
        wchar_t c = 0;
        GetCharReturnType result = GetChar(&c);
        if (result == INVALID_CHARACTER)
            return Fail(L"Illegal Character");
        if (result == FAILURE)
            return Fail(L"Internal Error");
        if (result != SUCCESSFUL) {
            // White space alone leaves the kind at None, so trailing blank lines count as a normal
            // end. Ending inside any item, text included, is an error.
            if (element->mKind == XMLKind_None)
                return false;
            return Fail(L"Unexpected End of File");
        }
        if (c == L'\n')
            ++mLineNumber;

        bool complete = false;
        // Comments and instructions are tested first, because quotes and angle brackets inside
        // them are plain content.
        if (element->mKind == XMLKind_Comment) {
            KovaString& body = element->mBody;
            body += c;
            size_t n = body.size();
            // The opening dashes went into mValue and not into the body, so they cannot serve as
            // part of the closing "-->".
            if (n >= 3 && c == L'>' && body[n - 2] == L'-' && body[n - 3] == L'-') {
                body.resize(body.size() - 3);
                complete = true;
            }
        } else if (element->mKind == XMLKind_Instruction) {
            // Characters up to the first white space form the target, the rest the body: <?xml
            // version="1.0"?> gives "xml" and a body that begins with the space.
            KovaString& target =
                element->mBody.empty() && !IsSpace(c) ? element->mValue : element->mBody;
            target += c;
            if (EndsWith(target, L'?', L'>')) {
                target.resize(target.size() - 2);
                complete = true;
            }
        } else if (c == L'"') {
            if (state.inQuotes)
                state.quoteClosed = true;
            state.inQuotes = !state.inQuotes;
            // In text the quote mark is kept as a character, while in a tag it only delimits. Both
            // switch inQuotes, so a '<' within quotes does not end the text.
            if (element->mKind == XMLKind_None || element->mKind == XMLKind_Text)
                OrdinaryChar(element, &state, c);
        } else if (state.inQuotes) {
            OrdinaryChar(element, &state, c);
        } else if (c == L'<') {
            if (element->mKind == XMLKind_Text) {
                // The '<' that ends the text also opens the next tag, so it is put back for the
                // next call.
                PutChar(L'<');
                complete = true;
            } else if (element->mKind == XMLKind_None) {
                element->mKind = XMLKind_Start;
            } else {
                return Fail(L"Unexpected '<'");
            }
        } else if (c == L'>') {
            if (element->mKind == XMLKind_Start) {
                if (!EndStartTag(element, &state))
                    return false;
            } else if (element->mKind == XMLKind_End) {
                if (!EndEndTag(element))
                    return false;
            } else {
                return Fail(L"Unexpected '>'");
            }
            complete = true;
        } else if (c == L'/' && element->mKind == XMLKind_Start && element->mValue.empty()) {
            element->mKind = XMLKind_End;
        } else if (c == L'?' && element->mKind == XMLKind_Start && element->mValue.empty()) {
            element->mKind = XMLKind_Instruction;
        } else if (IsSpace(c)) {
            // With no value yet the white space is leading and ignored. Runs collapse because only
            // a flag is set: "a", two spaces and "b" become "a b".
            if (!element->mValue.empty())
                state.spacePending = true;
        } else if (c > L' ') {
            OrdinaryChar(element, &state, c);
        } else {
            return Fail(L"Illegal Character");
        }

        if (!complete)
            continue;
        // The raw form is saved before decoding. EndStartTag and EndEndTag have already run, so
        // the section path is built and compared with undecoded names on both sides.
        element->mValueEncoded = element->mValue;
        element->mValue = XMLDecodeString(element->mValue);
        if (element->mKind == XMLKind_Comment && !mReturnComments) {
            // A comment that is not wanted starts a fresh item within the same call, so the caller
            // never sees it.
            StartItem(element, &state);
            continue;
        }
        return true;
    }
}

// Places one character in the item. Text and end tags just collect it; a start tag goes from its
// name to its attributes at the first white space after the name.
void XMLParser::OrdinaryChar(XMLElement* element, ReadState* state, wchar_t c)
{
    if (element->mKind == XMLKind_None)
        element->mKind = XMLKind_Text;
    if (element->mKind == XMLKind_Text || element->mKind == XMLKind_End) {
        if (state->spacePending)
            element->mValue += L' ';
        element->mValue += c;
        state->spacePending = false;
        return;
    }
    if (!state->spacePending) {
        if (state->inAttributes) {
            AttributeChar(state, c);
            return;
        }
        element->mValue += c;
        // The kind changes the moment the name reads "!--", so the very next character is already
        // treated as comment body.
        if (element->mValue == L"!--")
            element->mKind = XMLKind_Comment;
        return;
    }
    if (!state->inAttributes) {
        state->inAttributes = true;
        state->inValue = false;
        AttributeChar(state, c);
    } else if (state->inQuotes) {
        AppendAttributeChar(state, c);
    } else if (state->inValue) {
        // After "name= " an unquoted character still belongs to the name.
        if (state->attrValue.empty() && !state->quoteClosed)
            state->inValue = false;
        else
            CommitAttribute(element, state);
        AttributeChar(state, c);
    } else if (c == L'=') {
        AttributeChar(state, c);
    } else {
        // A name followed by white space and another name has no value. In <image nopal noalpha>,
        // nopal is committed with an empty value here.
        CommitAttribute(element, state);
        AttributeChar(state, c);
    }
}

void XMLParser::AttributeChar(ReadState* state, wchar_t c)
{
    // Only an unquoted '=' switches to the value; inside quotes it is ordinary content.
    if (!state->inQuotes && c == L'=') {
        state->inValue = true;
        state->spacePending = false;
        state->quoteClosed = false;
        state->inQuotes = false;
        return;
    }
    AppendAttributeChar(state, c);
}

void XMLParser::AppendAttributeChar(ReadState* state, wchar_t c)
{
    if (state->inValue) {
        state->attrValue += c;
        state->valueEndQuoted = state->inQuotes;
    } else {
        state->attrName += c;
    }
    state->spacePending = false;
}

void XMLParser::AddCollectedAttribute(XMLElement* element, ReadState* state)
{
    // Decoding happens after the tag has been split, so a quote or '=' that comes out of decoding
    // cannot act as a delimiter.
    AddAttribute(element, XMLDecodeString(state->attrName), XMLDecodeString(state->attrValue));
    AddAttributeEncoded(element, state->attrName, state->attrValue);
    state->attrName.clear();
    state->attrValue.clear();
}

void XMLParser::CommitAttribute(XMLElement* element, ReadState* state)
{
    AddCollectedAttribute(element, state);
    state->inValue = false;
}

// Finishes a start tag: commits the last attribute, detects the self-closing form and extends the
// section path.
bool XMLParser::EndStartTag(XMLElement* element, ReadState* state)
{
    bool emptyElement = false;
    // This is the form with white space before the slash, as in <a id="x" />, where the slash was
    // collected as a name of its own.
    if (state->attrName == L"/") {
        emptyElement = true;
    } else if (!state->attrName.empty()) {
        // The last attribute is committed here; an unquoted "/" ending its value closes the
        // element and is not part of the value.
        if (!state->attrValue.empty() && state->attrValue.back() == L'/' &&
            !state->valueEndQuoted) {
            state->attrValue.pop_back();
            emptyElement = true;
        }
        AddCollectedAttribute(element, state);
    } else if (!element->mValue.empty() && element->mValue.back() == L'/') {
        element->mValue.pop_back();
        emptyElement = true;
    }

    // Counts the elements already open: an empty path is 0 and "a/b" is 2. The test comes before
    // the path grows, so at most kMaxDepth elements are open at once.
    size_t depth =
        mSectionPath.empty() ? 0 : 1 + std::count(mSectionPath.begin(), mSectionPath.end(), L'/');
    if (depth >= size_t(kMaxDepth))
        return Fail(L"Elements Nested Too Deeply");
    if (emptyElement) {
        // Puts a matching end tag back into the input, so callers see a start and an end for both
        // notations. The path is still extended below, because that end tag will shorten it.
        PutString(L"</" + element->mValue + L">");
        state->attrName.clear();
    }
    if (!mSectionPath.empty())
        mSectionPath += L'/';
    mSectionPath += element->mValue;
    return true;
}

bool XMLParser::EndEndTag(XMLElement* element)
{
    size_t slash = mSectionPath.rfind(L'/');
    if (slash == KovaString::npos && mSectionPath.empty())
        return Fail(L"Unexpected End");
    // With the path "a/b" the name starts at 2 and is "b"; with just "a" there is no slash and the
    // whole path is the name.
    size_t nameStart = slash == KovaString::npos ? 0 : slash + 1;
    KovaString last = mSectionPath.substr(nameStart);
    if (element->mValue != last)
        return Fail(L"End '" + element->mValue + L"' Doesn't Match Start '" + last + L"'");
    // Removes the name together with the slash before it, so "a/b" becomes "a" and "a" becomes
    // empty. A mismatch returns earlier and leaves the path unchanged.
    mSectionPath.erase(slash == KovaString::npos ? 0 : slash);
    return true;
}

} // namespace Kova
