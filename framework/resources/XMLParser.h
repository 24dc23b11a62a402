// The framework's XML pull parser: cuts a file or a text into start tags, end tags, texts,
// instructions and comments, one item per call, reading characters through EncodingParser.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/text/EncodingParser.h"
#include "framework/util/Common.h"

namespace Kova {

enum XMLKind : int32_t {
    XMLKind_None = 0,
    XMLKind_Start = 1,
    XMLKind_End = 2,
    XMLKind_Text = 3,
    XMLKind_Instruction = 4,
    XMLKind_Comment = 5,
};

// One item of a document, filled by XMLParser::NextElement; users read the fields directly.
class XMLElement {
public:
    typedef std::map<KovaString, KovaString> AttributeMap;
    typedef std::vector<AttributeMap::iterator> AttributeOrder;

    XMLElement();
    ~XMLElement();
    // The order lists point into the maps, so a copy would point into the original.
    XMLElement(const XMLElement&) = delete;
    XMLElement& operator=(const XMLElement&) = delete;

    XMLKind mKind;
    KovaString mSectionPath;
    KovaString mValue;
    KovaString mValueEncoded;
    KovaString mBody;
    AttributeMap mAttributes;
    AttributeMap mAttributesEncoded;
    AttributeOrder mAttributeOrder;
    AttributeOrder mAttributeOrderEncoded;
};

class XMLParser : public EncodingParser {
public:
    // Open elements beyond this many make a start tag fail, so that the section path, which
    // every item copies, stays small.
    static constexpr int kMaxDepth = 1024;

    XMLParser();
    ~XMLParser() override;

    bool OpenFile(const std::string& path) override;
    void SetStringSource(const KovaString& text) override;
    // Reads the next item into element; false at the clean end of the data or on a failure
    // (mFailed and mErrorMessage tell which).
    virtual bool NextElement(XMLElement* element);
    // Each byte of text becomes one character.
    virtual void SetStringSource(const std::string& text);

    int32_t GetCurrentLineNum() { return mLineNumber; }
    std::string GetFileName() { return mFilePath; }

    // Insert or replace; true when the name is new. A name "/" is stored but never listed.
    bool AddAttribute(XMLElement* element, const KovaString& name, const KovaString& value);
    bool AddAttributeEncoded(XMLElement* element, const KovaString& name, const KovaString& value);

    std::string mFilePath;
    KovaString mErrorMessage;
    int32_t mLineNumber;
    bool mFailed;
    bool mReturnComments;
    KovaString mSectionPath;

private:
    struct ReadState;

    bool Fail(const KovaString& message);
    void StartItem(XMLElement* element, ReadState* state);
    void OrdinaryChar(XMLElement* element, ReadState* state, wchar_t c);
    void AttributeChar(ReadState* state, wchar_t c);
    void AppendAttributeChar(ReadState* state, wchar_t c);
    void AddCollectedAttribute(XMLElement* element, ReadState* state);
    void CommitAttribute(XMLElement* element, ReadState* state);
    bool EndStartTag(XMLElement* element, ReadState* state);
    bool EndEndTag(XMLElement* element);
};

} // namespace Kova
