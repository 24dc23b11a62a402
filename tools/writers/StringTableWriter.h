// Writes string-table files: items of "[KEY]" followed by the key's text, one file per language
// and resolution, in UTF-8 or UTF-16 with a byte-order mark, or one byte per character.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Writers {

enum class StringTableEncoding { Utf8, Utf16LE, Utf16BE, Bytes };

using StringTableEntries = std::vector<std::pair<std::string, std::string>>; // key, UTF-8 text

// The file's bytes; false when a key is empty or holds a bracket, or a text holds "[" (the
// format has no escape for it).
bool StringTableBytes(const StringTableEntries& entries, StringTableEncoding encoding,
                      std::string* bytes);
bool WriteStringTable(const std::string& path, const StringTableEntries& entries,
                      StringTableEncoding encoding = StringTableEncoding::Utf8);

} // namespace Writers
