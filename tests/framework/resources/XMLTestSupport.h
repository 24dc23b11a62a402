// Helpers of the XML tests: documents encoded with a byte-order mark into temporary files, and
// a one-line description of the items a parser gives.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "framework/resources/XMLParser.h"
#include "tools/writers/FileOutput.h"

namespace XMLTest {

enum class Encoding { Utf8, Utf16LE, Utf16BE };

inline void PutUnit(std::vector<uint8_t>& out, unsigned unit, bool bigEndian)
{
    if (bigEndian) {
        out.push_back(uint8_t(unit >> 8));
        out.push_back(uint8_t(unit));
    } else {
        out.push_back(uint8_t(unit));
        out.push_back(uint8_t(unit >> 8));
    }
}

// The text with its byte-order mark, in the given encoding.
inline std::vector<uint8_t> Encode(const std::wstring& text, Encoding encoding)
{
    std::vector<uint8_t> out;
    if (encoding == Encoding::Utf8) {
        out = {0xEF, 0xBB, 0xBF};
        for (wchar_t wc : text) {
            unsigned c = unsigned(wc);
            if (c < 0x80) {
                out.push_back(uint8_t(c));
            } else if (c < 0x800) {
                out.push_back(uint8_t(0xC0 | (c >> 6)));
                out.push_back(uint8_t(0x80 | (c & 0x3F)));
            } else if (c < 0x10000) {
                out.push_back(uint8_t(0xE0 | (c >> 12)));
                out.push_back(uint8_t(0x80 | ((c >> 6) & 0x3F)));
                out.push_back(uint8_t(0x80 | (c & 0x3F)));
            } else {
                out.push_back(uint8_t(0xF0 | (c >> 18)));
                out.push_back(uint8_t(0x80 | ((c >> 12) & 0x3F)));
                out.push_back(uint8_t(0x80 | ((c >> 6) & 0x3F)));
                out.push_back(uint8_t(0x80 | (c & 0x3F)));
            }
        }
        return out;
    }
    const bool big = encoding == Encoding::Utf16BE;
    PutUnit(out, 0xFEFF, big);
    for (wchar_t wc : text) {
        unsigned c = unsigned(wc);
        if (c < 0x10000) {
            PutUnit(out, c, big);
        } else {
            c -= 0x10000;
            PutUnit(out, 0xD800 | (c >> 10), big);
            PutUnit(out, 0xDC00 | (c & 0x3FF), big);
        }
    }
    return out;
}

// A file in the temporary folder, removed with the object.
struct TempFile {
    std::string path;
    explicit TempFile(const std::vector<uint8_t>& bytes)
    {
        static std::atomic<int> counter{0};
        path = (std::filesystem::temp_directory_path() /
                ("xml_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + ".xml"))
                   .string();
        Rewrite(bytes);
    }
    ~TempFile() { std::remove(path.c_str()); }
    void Rewrite(const std::vector<uint8_t>& bytes) { Writers::WriteWholeFile(path, bytes); }
};

// ASCII as it stands, other characters as \u{HEX}.
inline std::string Narrow(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text) {
        if (c >= 0 && c < 0x80) {
            out += char(c);
        } else {
            char hex[16];
            std::snprintf(hex, sizeof hex, "\\u{%X}", unsigned(c));
            out += hex;
        }
    }
    return out;
}

// One item: <name a=v ...> (decoded attributes in written order), </name>, 'text',
// <?target|body>, <!--body-->.
inline std::string Describe(const Kova::XMLElement& e)
{
    switch (e.mKind) {
    case Kova::XMLKind_Start: {
        std::string out = "<" + Narrow(e.mValue);
        for (auto it : e.mAttributeOrder)
            out += " " + Narrow(it->first) + "=" + Narrow(it->second);
        return out + ">";
    }
    case Kova::XMLKind_End:
        return "</" + Narrow(e.mValue) + ">";
    case Kova::XMLKind_Text:
        return "'" + Narrow(e.mValue) + "'";
    case Kova::XMLKind_Instruction:
        return "<?" + Narrow(e.mValue) + "|" + Narrow(e.mBody) + ">";
    case Kova::XMLKind_Comment:
        return "<!--" + Narrow(e.mBody) + "-->";
    default:
        return "?";
    }
}

// Every item up to the first false result, then "#end" or "#error MESSAGE (line N)".
inline std::string DescribeAll(Kova::XMLParser& parser)
{
    std::string out;
    Kova::XMLElement e;
    while (parser.NextElement(&e))
        out += Describe(e) + " ";
    if (parser.mFailed)
        return out + "#error " + Narrow(parser.mErrorMessage) + " (line " +
               std::to_string(parser.GetCurrentLineNum()) + ")";
    return out + "#end";
}

} // namespace XMLTest
