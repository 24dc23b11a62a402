// The framework's text string type and its string, number, path and sleep helpers.
#pragma once

#include <string>

// The framework's text string: one 32-bit character per code unit. Narrow strings hold paths,
// keys and byte text; the two convert by character value, never through UTF-8.
typedef std::wstring KovaString;
static_assert(sizeof(wchar_t) == 4, "KovaString needs 4-byte characters");

// Case-insensitive comparison of wide strings (ASCII letters only): -1, 0 or 1.
int wcsicmp(const wchar_t* a, const wchar_t* b);

namespace Kova {

// printf-style formatting; output beyond 8191 bytes (narrow) or 2047 characters (wide) is cut.
std::string StrFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
KovaString StrFormat(const wchar_t* format, ...);

// Decimal digits grouped in threes with the separator; negative values give the empty string.
KovaString CommaSeperate(int value);
void SetCommaSeparator(wchar_t c);

// Number parsing: true on success; on failure *value is 0.
bool StringToInt(const std::string& text, int* value);
bool StringToInt(const KovaString& text, int* value);
bool StringToDouble(const KovaString& text, double* value);

// Case conversion of ASCII letters; every other character is left alone.
KovaString StringToUpper(const KovaString& text);
std::string StringToUpper(const std::string& text);
std::string StringToLower(const std::string& text);

// Byte value to character value and back. Narrowing a string holding any character above 255
// gives the empty string.
KovaString StringToWString(const std::string& text);
KovaString StringToKovaString(const std::string& text);
KovaString WStringToKovaString(const KovaString& text);
KovaString ToKovaString(const KovaString& text);
std::string WStringToString(const KovaString& text);
std::string ToString(const KovaString& text);

// Without leading and trailing spaces, tabs, newlines, vertical tabs, form feeds and returns.
KovaString Trim(const KovaString& text);

// Replaces the entities lt, gt, amp, quot, apos, nbsp and cr; unknown entities become '&'.
KovaString XMLDecodeString(const KovaString& text);

// Case-insensitive comparison of narrow strings (ASCII letters only, bytes taken as signed):
// -1, 0 or 1. Kept in this namespace so that it does not replace the C library's for the whole
// process.
int strcasecmp(const char* a, const char* b);

// The same comparison over whole strings: a NUL byte inside one is compared as any other byte,
// never taken for its end. Strings without one order as strcasecmp orders them.
int StringCompareNoCase(const std::string& a, const std::string& b);

// Orders narrow strings ignoring the case of ASCII letters.
struct StringLessNoCase {
    bool operator()(const std::string& a, const std::string& b) const
    {
        return StringCompareNoCase(a, b) < 0;
    }
};

// Paths use '/' as the only separator.
std::string GetFileDir(const std::string& path, bool withSlash);
std::string GetFileName(const std::string& path, bool noExtension);
std::string RemoveTrailingSlash(const std::string& path);
// Resolves relPath against the directory dir, folding "." and ".." components.
std::string GetPathFrom(const std::string& relPath, const std::string& dir);
// Creates every directory along the path; errors (existing directories too) are ignored.
void MkDir(const std::string& path);

void Sleep(unsigned int milliseconds);

} // namespace Kova
