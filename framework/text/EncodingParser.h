// Reads a text file or string as a stream of wide characters in one of five encodings,
// with a put-back stack served before the source.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "framework/util/Common.h"

namespace Kova {

class EncodingParser {
public:
    enum EncodingType : int {
        ASCII = 0,
        UTF_8 = 1,
        UTF_16 = 2,
        UTF_16_LE = 3,
        UTF_16_BE = 4,
    };

    enum GetCharReturnType : int {
        SUCCESSFUL = 0,
        INVALID_CHARACTER = 1,
        END_OF_FILE = 2,
        FAILURE = 3,
    };

    EncodingParser();
    virtual ~EncodingParser();
    EncodingParser(const EncodingParser&) = delete;
    EncodingParser& operator=(const EncodingParser&) = delete;

    virtual void SetEncodingType(EncodingType type);
    virtual bool OpenFile(const std::string& path);
    virtual bool CloseFile();
    virtual bool EndOfFile();
    virtual void SetStringSource(const KovaString& text);
    void SetStringSource(const std::string& text);
    virtual GetCharReturnType GetChar(wchar_t* out);
    virtual bool PutChar(const wchar_t& c);
    virtual bool PutString(const KovaString& s);

protected:
    typedef bool (EncodingParser::*GetCharFunc)(wchar_t* out, bool* error);

    bool GetAsciiChar(wchar_t* out, bool* error);
    bool GetUTF8Char(wchar_t* out, bool* error);
    bool GetUTF16Char(wchar_t* out, bool* error);
    bool GetUTF16LEChar(wchar_t* out, bool* error);
    bool GetUTF16BEChar(wchar_t* out, bool* error);
    // Reads one 16-bit unit in the given byte order; false at the end of the data.
    bool ReadUnit(bool bigEndian, unsigned* unit);
    // Completes a surrogate pair whose first unit is already read (and swapped, when asked).
    bool FinishUTF16(unsigned unit, bool bigEndian, bool swap, wchar_t* out, bool* error);

    FILE* mFile;
    std::vector<wchar_t> mBufferedText;
    GetCharFunc mGetCharFunc;
    bool mForcedEncodingType;
    bool mFirstChar;
    bool mByteSwap;
};

} // namespace Kova
