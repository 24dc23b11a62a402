// Parser of description scripts: cuts a script into commands and commands into elements,
// turns elements into values and keeps the table of defined names.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/text/DataElement.h"
#include "framework/text/EncodingParser.h"

namespace Kova {

class DescParser : public EncodingParser {
public:
    enum {
        CMDSEP_SEMICOLON = 1, // a ';' outside quotes ends a command
        CMDSEP_NO_INDENT = 2, // a line starting without indentation ends the previous command
    };

    typedef std::map<KovaString, DataElement*> DataElementMap;

    // Deepest nesting of lists inside one command.
    static constexpr int kMaxListDepth = 64;

    DescParser();
    // Frees the values of the define table.
    ~DescParser() override;

    // Records the first message of a load; always false.
    virtual bool Error(const KovaString& message);
    // The stored value of a defined name (not a copy), or null.
    virtual DataElement* Dereference(const KovaString& name);
    virtual bool HandleCommand(const ListDataElement& params) = 0;
    virtual bool LoadDescriptor(const std::string& fileName);

    static bool IsImmediate(const KovaString& text);
    static KovaString Unquote(const KovaString& text);

    bool ParseDescriptorLine(const KovaString& commandText);
    bool ParseToList(const KovaString& text, ListDataElement* list, bool expectListEnd,
                     int* position);
    bool GetValues(ListDataElement* source, ListDataElement* values);

    bool DataToString(DataElement* element, KovaString* out);
    bool DataToInt(DataElement* element, int* out);
    bool DataToList(DataElement* element, ListDataElement* out);
    bool DataToStringVector(DataElement* element, std::vector<KovaString>* out);
    bool DataToIntVector(DataElement* element, std::vector<int>* out);
    bool DataToDoubleVector(DataElement* element, std::vector<double>* out);

    static KovaString DataElementToString(const DataElement* element, bool enclose);

    int mCmdSep;
    KovaString mError;
    int mCurrentLineNum;
    KovaString mCurrentLine;
    DataElementMap mDefineMap;

private:
    int mListDepth = 0; // lists open in the command being parsed
};

} // namespace Kova
