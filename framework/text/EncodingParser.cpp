// Character decoding for text files and strings: ASCII, UTF-8 and the three UTF-16 forms.
#include "framework/text/EncodingParser.h"

#include <algorithm>

namespace Kova {

// Decodes one character per call from a C file, with mBufferedText in front of it as a stack whose
// back is the next character. OpenFile picks a decoder from the file's first bytes unless
// SetEncodingType has fixed one, and GetChar runs it through mGetCharFunc. A decoder returns false
// both at the end and on bad input, and its error flag tells GetChar which it was. mFirstChar and
// mByteSwap carry the handling of the byte-order mark from call to call.
EncodingParser::EncodingParser()
    : mFile(nullptr)
    , mGetCharFunc(&EncodingParser::GetUTF8Char)
    , mForcedEncodingType(false)
    , mFirstChar(false)
    , mByteSwap(false)
{
}

EncodingParser::~EncodingParser()
{
    if (mFile)
        fclose(mFile);
}

// A known type also turns off the detection in OpenFile for later files; an unknown one returns
// before the flag is set and changes nothing.
void EncodingParser::SetEncodingType(EncodingType type)
{
    switch (type) {
    case ASCII:
        mGetCharFunc = &EncodingParser::GetAsciiChar;
        break;
    case UTF_8:
        mGetCharFunc = &EncodingParser::GetUTF8Char;
        break;
    case UTF_16:
        mGetCharFunc = &EncodingParser::GetUTF16Char;
        break;
    case UTF_16_LE:
        mGetCharFunc = &EncodingParser::GetUTF16LEChar;
        break;
    case UTF_16_BE:
        mGetCharFunc = &EncodingParser::GetUTF16BEChar;
        break;
    default:
        return;
    }
    mForcedEncodingType = true;
}

bool EncodingParser::OpenFile(const std::string& path)
{
    // Opened before the old file is closed, so a failed open leaves the current source usable.
    FILE* file = fopen(path.c_str(), "r");
    if (!file)
        return false;
    if (mFile)
        fclose(mFile);
    mFile = file;

    if (!mForcedEncodingType) {
        // A file without a byte-order mark is read byte by byte; the mark itself is left in
        // place for the decoder to consume.
        fseek(mFile, 0, SEEK_END);
        long size = ftell(mFile);
        fseek(mFile, 0, SEEK_SET);
        mGetCharFunc = &EncodingParser::GetAsciiChar;
        unsigned char head[3] = {0, 0, 0};
        size_t got = fread(head, 1, size >= 3 ? 3 : (size >= 2 ? 2 : 0), mFile);
        if (got >= 2 &&
            ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF)))
            mGetCharFunc = &EncodingParser::GetUTF16Char;
        else if (got >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF)
            mGetCharFunc = &EncodingParser::GetUTF8Char;
        fseek(mFile, 0, SEEK_SET);
        clearerr(mFile);
    }
    mFirstChar = true;
    return true;
}

bool EncodingParser::CloseFile()
{
    if (!mFile)
        return false;
    fclose(mFile);
    mFile = nullptr;
    return true;
}

// feof turns true only after a read has hit the end, so this can be false with nothing left to
// read; callers must still handle END_OF_FILE from GetChar.
bool EncodingParser::EndOfFile()
{
    if (!mBufferedText.empty())
        return false;
    if (!mFile)
        return true;
    return feof(mFile) != 0;
}

// Stored backwards because GetChar takes from the back: ab is held as b, a. This replaces
// characters put back earlier, and an open file is read on once the string is used up.
void EncodingParser::SetStringSource(const KovaString& text)
{
    mBufferedText.assign(text.rbegin(), text.rend());
}

void EncodingParser::SetStringSource(const std::string& text)
{
    SetStringSource(StringToWString(text));
}

EncodingParser::GetCharReturnType EncodingParser::GetChar(wchar_t* out)
{
    if (!out)
        return FAILURE;
    if (!mBufferedText.empty()) {
        *out = mBufferedText.back();
        mBufferedText.pop_back();
        return SUCCESSFUL;
    }
    if (!mFile || feof(mFile))
        return END_OF_FILE;
    bool error = false;
    if ((this->*mGetCharFunc)(out, &error))
        return SUCCESSFUL;
    return error ? INVALID_CHARACTER : END_OF_FILE;
}

bool EncodingParser::PutChar(const wchar_t& c)
{
    mBufferedText.push_back(c);
    return true;
}

bool EncodingParser::PutString(const KovaString& s)
{
    mBufferedText.insert(mBufferedText.end(), s.rbegin(), s.rend());
    return true;
}

bool EncodingParser::GetAsciiChar(wchar_t* out, bool* error)
{
    *error = false;
    int c = fgetc(mFile);
    if (c == EOF)
        return false;
    *out = static_cast<wchar_t>(c);
    return true;
}

// Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82 and then 0x20AC. error
// is set beforehand, so a plain return false below means invalid input; only an end of file before
// a lead byte clears it.
bool EncodingParser::GetUTF8Char(wchar_t* out, bool* error)
{
    for (;;) {
        *error = true;
        int lead = fgetc(mFile);
        if (lead == EOF) {
            *error = false;
            return false;
        }
        if (lead < 0x80) {
            *out = static_cast<wchar_t>(lead);
            return true;
        }
        int extra;
        unsigned value;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            value = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            value = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            value = lead & 0x07;
        } else if ((lead & 0xFC) == 0xF8) {
            extra = 4;
            value = lead & 0x03;
        } else {
            return false;
        }
        int first = 0;
        for (int i = 0; i < extra; ++i) {
            int c = fgetc(mFile);
            if (c == EOF || (c & 0xC0) != 0x80)
                return false;
            // The overlong test needs the top bits of this byte: E0 9F would encode a value below
            // 0x800, which fits in two bytes, while E0 A0 starts at 0x800.
            if (i == 0)
                first = c;
            value = (value << 6) | (c & 0x3F);
        }
        // Overlong forms: the shortest encoding of a value is the only valid one.
        if ((extra == 1 && (lead & 0x3E) == 0) ||
            (extra == 2 && (lead & 0x1F) == 0 && (first & 0x20) == 0) ||
            (extra == 3 && (lead & 0x0F) == 0 && (first & 0x30) == 0) ||
            (extra == 4 && (lead & 0x07) == 0 && (first & 0x38) == 0))
            return false;
        // Surrogates belong to UTF-16 alone, and 0xFFFE and 0xFFFF are not characters.
        if ((value >= 0xD800 && value <= 0xDFFF) || value == 0xFFFE || value == 0xFFFF)
            return false;
        // The mark is dropped once, and the loop goes on to read the character to return.
        if (value == 0xFEFF && mFirstChar) {
            mFirstChar = false;
            continue;
        }
        *out = static_cast<wchar_t>(value);
        return true;
    }
}

// A lone last byte also counts as the end. The bytes 41 00 give 0x0041 in little-endian order and
// 0x4100 in big-endian order.
bool EncodingParser::ReadUnit(bool bigEndian, unsigned* unit)
{
    int a = fgetc(mFile);
    if (a == EOF)
        return false;
    int b = fgetc(mFile);
    if (b == EOF)
        return false;
    *unit = bigEndian ? static_cast<unsigned>((a << 8) | b) : static_cast<unsigned>((b << 8) | a);
    return true;
}

static unsigned SwapUnit(unsigned unit) { return ((unit & 0xFF) << 8) | (unit >> 8); }

// For the pair D83D DE00 the low ten bits of each give 0xF400 | 0x200 = 0xF600, and adding 0x10000
// makes 0x1F600. A missing second unit is an error, not an end of file. error is left alone on
// success, so callers clear it first.
bool EncodingParser::FinishUTF16(unsigned unit, bool bigEndian, bool swap, wchar_t* out,
                                 bool* error)
{
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        unsigned second;
        if (!ReadUnit(bigEndian, &second)) {
            *error = true;
            return false;
        }
        if (swap)
            second = SwapUnit(second);
        if (second < 0xDC00 || second > 0xDFFF) {
            *error = true;
            return false;
        }
        *out = static_cast<wchar_t>(0x10000 + (((unit & 0x3FF) << 10) | (second & 0x3FF)));
        return true;
    }
    *out = static_cast<wchar_t>(unit);
    return true;
}

bool EncodingParser::GetUTF16Char(wchar_t* out, bool* error)
{
    *error = false;
    unsigned unit;
    if (!ReadUnit(false, &unit))
        return false;
    if (mFirstChar) {
        mFirstChar = false;
        if (unit == 0xFEFF || unit == 0xFFFE) {
            // Units are read little-endian, so the big-endian mark FE FF shows up as 0xFFFE, and
            // the units after it must be swapped, second surrogates included.
            mByteSwap = unit == 0xFFFE;
            if (!ReadUnit(false, &unit))
                return false;
        }
    }
    if (mByteSwap)
        unit = SwapUnit(unit);
    return FinishUTF16(unit, false, mByteSwap, out, error);
}

// A leading mark is not consumed here but returned as the character 0xFEFF.
bool EncodingParser::GetUTF16LEChar(wchar_t* out, bool* error)
{
    *error = false;
    unsigned unit;
    if (!ReadUnit(false, &unit))
        return false;
    return FinishUTF16(unit, false, false, out, error);
}

// The same byte order goes to FinishUTF16, so the second unit of a pair is read like the first and
// needs no swap.
bool EncodingParser::GetUTF16BEChar(wchar_t* out, bool* error)
{
    *error = false;
    unsigned unit;
    if (!ReadUnit(true, &unit))
        return false;
    return FinishUTF16(unit, true, false, out, error);
}

} // namespace Kova
