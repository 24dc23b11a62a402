// String-table files from key and text pairs.
#include "tools/writers/StringTableWriter.h"

#include "tools/writers/FileOutput.h"

namespace Writers {

namespace {

// UTF-8 to code points; a malformed byte stands for itself.
std::u32string Decode(const std::string& text)
{
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        // The lead byte tells how many bytes follow. ASCII and stray continuation bytes give 0 and
        // are copied as they are.
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // A sequence cut off by the end of the text is also taken byte by byte, which keeps the
        // loop below from reading past the end.
        if (extra == 0 || text.size() - i <= size_t(extra)) {
            out += char32_t(c);
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte: C3 A9 gives 3, then 3 << 6 | 0x29 =
        // 0xE9.
        char32_t cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += cp;
        i += extra + 1;
    }
    return out;
}

void PutUnit(std::string& out, unsigned unit, bool bigEndian)
{
    const char hi = char(unit >> 8), lo = char(unit & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
}

std::string Encode(const std::string& utf8, StringTableEncoding encoding)
{
    // UTF-8 text only gets the mark in front; it is not decoded, so malformed bytes pass through
    // unchanged.
    if (encoding == StringTableEncoding::Utf8)
        return "\xEF\xBB\xBF" + utf8;
    const std::u32string text = Decode(utf8);
    std::string out;
    if (encoding == StringTableEncoding::Bytes) {
        for (char32_t c : text)
            out += char(c & 0xFF);
        return out;
    }
    const bool big = encoding == StringTableEncoding::Utf16BE;
    PutUnit(out, 0xFEFF, big);
    for (char32_t c : text) {
        // Code points above 16 bits need a surrogate pair: 0x1F600 leaves 0xF600, which splits
        // into D83D and DE00.
        if (c >= 0x10000) {
            PutUnit(out, 0xD800 + ((c - 0x10000) >> 10), big);
            PutUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), big);
        } else {
            PutUnit(out, unsigned(c), big);
        }
    }
    return out;
}

} // namespace

bool StringTableBytes(const StringTableEntries& entries, StringTableEncoding encoding,
                      std::string* bytes)
{
    std::string text;
    for (const auto& [key, value] : entries) {
        // A "]" is allowed in a text, since only "[" could be taken for the start of the next key.
        // On failure *bytes keeps its old content.
        if (key.empty() || key.find_first_of("[]") != std::string::npos ||
            value.find('[') != std::string::npos)
            return false;
        text += "[" + key + "]\n" + value + "\n\n";
    }
    *bytes = Encode(text, encoding);
    return true;
}

bool WriteStringTable(const std::string& path, const StringTableEntries& entries,
                      StringTableEncoding encoding)
{
    std::string bytes;
    return StringTableBytes(entries, encoding, &bytes) &&
           WriteWholeFile(path, bytes.data(), bytes.size());
}

} // namespace Writers
