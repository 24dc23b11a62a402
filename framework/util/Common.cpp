// String, number, path and sleep helpers shared by the framework and the game.
#include "framework/util/Common.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <cwchar>
#include <unistd.h>
#include <vector>

namespace {

// Folds only A to Z, by offset, whatever the locale: 'Q' (81) gives 16 + 97 = 113, 'q'. Other
// values, zero and negative bytes included, pass through.
template<typename Char> Char LowerAscii(Char c)
{
    return (c >= 'A' && c <= 'Z') ? Char(c - 'A' + 'a') : c;
}

template<typename Char> Char UpperAscii(Char c)
{
    return (c >= 'a' && c <= 'z') ? Char(c - 'a' + 'A') : c;
}

// Both strings must be zero-terminated, since only a difference or a shared terminator ends the
// loop.
template<typename Char> int CompareNoCase(const Char* a, const Char* b)
{
    for (;; ++a, ++b) {
        Char ca = LowerAscii(*a);
        Char cb = LowerAscii(*b);
        if (ca < cb)
            return -1;
        if (ca > cb)
            return 1;
        // Both comparisons have failed by now, so ca equals cb and one test finds the end of both
        // strings.
        if (ca == 0)
            return 0;
    }
}

// Base 10 until an 'x' at index 1 (with nothing accumulated yet) switches to base 16.
template<typename Str> bool ParseInt(const Str& text, int* value)
{
    *value = 0;
    if (text.empty())
        return false;
    bool negative = text[0] == '-';
    size_t i = negative ? 1 : 0;
    uint32_t result = 0; // unsigned so that overflow wraps
    uint32_t base = 10;
    for (; i < text.size(); ++i) {
        auto c = text[i];
        uint32_t digit;
        if (c >= '0' && c <= '9') {
            digit = uint32_t(c - '0');
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = uint32_t(c - 'a' + 10);
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = uint32_t(c - 'A' + 10);
        } else if ((c == 'x' || c == 'X') && i == 1 && base == 10 && result == 0) {
            // For "0x1F" the '0' leaves result at 0, the 'x' at index 1 switches the base, and the
            // digits give 1, then 1 * 16 + 15 = 31. In "1x" the result is already 1, so the text
            // is rejected.
            base = 16;
            continue;
        } else {
            return false;
        }
        // Wraps modulo 2^32, so "4294967295" succeeds and yields -1.
        result = result * base + digit;
    }
    if (negative)
        result = 0u - result;
    *value = int(result);
    return true;
}

bool IsTrimSpace(wchar_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Atomic so that one thread may set the separator while another formats. Relaxed order is enough
// because no other data depends on seeing the new value.
std::atomic<wchar_t> gCommaSeparator{L','};

// Both limits leave out the terminator, hence the + 1 where the buffers are sized.
const size_t kNarrowFormatLimit = 8191;
const size_t kWideFormatLimit = 2047;
// Past this the wide formatter gives up telling a long result from a conversion error.
const size_t kWideFormatMaxTry = size_t(1) << 20;

} // namespace

int wcsicmp(const wchar_t* a, const wchar_t* b) { return CompareNoCase(a, b); }

namespace Kova {

int strcasecmp(const char* a, const char* b)
{
    // The cast fixes the order whether plain char is signed or not. Byte 0xE9 counts as -23, below
    // the terminator's 0, so "a\xE9" sorts before "a".
    return CompareNoCase(reinterpret_cast<const signed char*>(a),
                         reinterpret_cast<const signed char*>(b));
}

int StringCompareNoCase(const std::string& a, const std::string& b)
{
    const size_t longer = std::max(a.size(), b.size());
    for (size_t i = 0; i < longer; ++i) {
        // Past its end a string reads as the terminator strcasecmp meets there.
        const signed char ca = LowerAscii(i < a.size() ? static_cast<signed char>(a[i]) : 0);
        const signed char cb = LowerAscii(i < b.size() ? static_cast<signed char>(b[i]) : 0);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // Different lengths get here only when the longer string's extra bytes are all NUL. Ordering
    // by length keeps "a" and "a\0" distinct keys under StringLessNoCase.
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::string StrFormat(const char* format, ...)
{
    char buffer[kNarrowFormatLimit + 1];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (n < 0)
        return std::string();
    // vsnprintf returns the length the uncut text would have, say 10000, while the buffer holds
    // 8191 characters; without the minimum the constructor would read past its end.
    return std::string(buffer, std::min(size_t(n), kNarrowFormatLimit));
}

KovaString StrFormat(const wchar_t* format, ...)
{
    // vswprintf reports a too-small buffer and a conversion error alike (-1), and leaves a cut
    // result unterminated, so retry larger to find the whole text, then cut it.
    std::vector<wchar_t> buffer(kWideFormatLimit + 1);
    va_list args;
    va_start(args, format);
    KovaString result;
    for (;;) {
        // An attempt uses up the argument list it is given, so each retry needs a fresh copy of
        // args.
        va_list attempt;
        va_copy(attempt, args);
        int n = vswprintf(buffer.data(), buffer.size(), format, attempt);
        va_end(attempt);
        if (n >= 0) {
            result.assign(buffer.data(), std::min(size_t(n), kWideFormatLimit));
            break;
        }
        // The size doubles from 2048 to 1048576. A conversion error fails at every size and ends
        // here with an empty result, as does a text too long for the largest buffer.
        if (buffer.size() >= kWideFormatMaxTry)
            break;
        buffer.resize(buffer.size() * 2);
    }
    va_end(args);
    return result;
}

KovaString CommaSeperate(int value)
{
    if (value < 0)
        return KovaString();
    KovaString digits = std::to_wstring(value);
    wchar_t separator = gCommaSeparator.load(std::memory_order_relaxed);
    KovaString result;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever a multiple of three digits remains: 1234567 gets one at i =
        // 1 (six left) and i = 4 (three left). Testing i > 0 keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += separator;
        result += digits[i];
    }
    return result;
}

void SetCommaSeparator(wchar_t c) { gCommaSeparator.store(c, std::memory_order_relaxed); }

bool StringToInt(const std::string& text, int* value) { return ParseInt(text, value); }

bool StringToInt(const KovaString& text, int* value) { return ParseInt(text, value); }

bool StringToDouble(const KovaString& text, double* value)
{
    *value = 0;
    if (text.empty())
        return false;
    bool negative = text[0] == '-';
    size_t i = negative ? 1 : 0;
    double result = 0;
    // Runs only once the whole text is accepted, so the rejecting returns leave *value at the 0
    // stored on entry.
    auto finish = [&] {
        *value = negative ? -result : result;
        return true;
    };
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        result = result * 10 + (text[i] - '0');
    if (i == text.size())
        return finish();
    if (text[i] != '.')
        return false;
    ++i;
    // Digits may be absent on either side of the point: "12." gives 12 and ".5" gives 0.5.
    if (i == text.size())
        return finish();
    double factor = 0.1;
    for (; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (c < '0' || c > '9')
            return false;
        // Each digit weighs a tenth of the one before: "3.25" adds 2 * 0.1 and then 5 * 0.01 to 3.
        result += (c - '0') * factor;
        factor /= 10;
    }
    return finish();
}

KovaString StringToUpper(const KovaString& text)
{
    KovaString result(text);
    for (wchar_t& c : result)
        c = UpperAscii(c);
    return result;
}

std::string StringToUpper(const std::string& text)
{
    std::string result(text);
    for (char& c : result)
        c = UpperAscii(c);
    return result;
}

std::string StringToLower(const std::string& text)
{
    std::string result(text);
    for (char& c : result)
        c = LowerAscii(c);
    return result;
}

KovaString StringToWString(const std::string& text)
{
    KovaString result;
    result.reserve(text.size());
    // Without the unsigned cast, byte 0xE9 could sign-extend to a negative character instead of
    // 233, and WStringToString would then refuse it.
    for (char c : text)
        result += wchar_t(static_cast<unsigned char>(c));
    return result;
}

KovaString StringToKovaString(const std::string& text) { return StringToWString(text); }

KovaString WStringToKovaString(const KovaString& text) { return text; }

KovaString ToKovaString(const KovaString& text) { return text; }

std::string WStringToString(const KovaString& text)
{
    std::string result;
    result.reserve(text.size());
    for (wchar_t c : text) {
        // wchar_t is signed on some platforms, so values below zero need their own test.
        if (c < 0 || c > 255)
            return std::string();
        result += char(static_cast<unsigned char>(c));
    }
    return result;
}

std::string ToString(const KovaString& text) { return WStringToString(text); }

KovaString Trim(const KovaString& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsTrimSpace(text[begin]))
        ++begin;
    // For text that is all blank, begin has already reached end, so this loop stops at once and
    // the result is empty.
    while (end > begin && IsTrimSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

KovaString XMLDecodeString(const KovaString& text)
{
    KovaString result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'&') {
            result += text[i];
            continue;
        }
        size_t semi = text.find(L';', i);
        // With no semicolon ahead the '&' is literal, and the characters after it are copied as
        // ordinary text.
        if (semi == KovaString::npos) {
            result += L'&';
            continue;
        }
        KovaString name = text.substr(i + 1, semi - i - 1);
        // This default serves both amp and unknown names.
        wchar_t c = L'&';
        if (name == L"lt")
            c = L'<';
        else if (name == L"gt")
            c = L'>';
        else if (name == L"quot")
            c = L'"';
        else if (name == L"apos")
            c = L'\'';
        else if (name == L"nbsp")
            c = L' ';
        else if (name == L"cr")
            c = L'\n';
        result += c;
        // Resumes after the semicolon without rescanning the output, so "&amp;lt;" decodes once,
        // to "&lt;".
        i = semi;
    }
    return result;
}

std::string GetFileDir(const std::string& path, bool withSlash)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return path.substr(0, withSlash ? slash + 1 : slash);
}

std::string GetFileName(const std::string& path, bool noExtension)
{
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (noExtension) {
        // The directory is already cut off, so a dot in a folder name cannot match. Only the last
        // extension goes: "x.tar.gz" becomes "x.tar".
        size_t dot = name.rfind('.');
        if (dot != std::string::npos)
            name.resize(dot);
    }
    return name;
}

std::string RemoveTrailingSlash(const std::string& path)
{
    if (!path.empty() && path.back() == '/')
        return path.substr(0, path.size() - 1);
    return path;
}

std::string GetPathFrom(const std::string& relPath, const std::string& dir)
{
    // A path with its own drive is taken as absolute, and dir is ignored.
    if (relPath.size() > 1 && relPath[1] == ':')
        return relPath;
    std::string drive;
    std::string result = dir;
    // The drive is set aside so that ".." cannot remove it, and is put back in front at the end.
    if (result.size() > 1 && result[1] == ':') {
        drive = result.substr(0, 2);
        result.erase(0, 2);
    }
    if (!result.empty() && result.back() != '/')
        result += '/';
    std::string rest = relPath;
    // The result ends in '/' whenever it is not empty.
    while (!result.empty()) {
        // Only components followed by '/' are folded; whatever follows the last slash is appended
        // as it stands.
        size_t slash = rest.find('/');
        if (slash == std::string::npos)
            break;
        std::string part = rest.substr(0, slash);
        rest.erase(0, slash + 1);
        if (part == "..") {
            // With "a/b/", last is 3 and start is 2, so erasing from start leaves "a/". If the
            // last component is itself "..", there is nothing to cancel and another "../" is
            // added. Once result is empty the loop ends: "../../x" against "a" gives "../x".
            size_t last = result.size() - 1;
            size_t prev = last == 0 ? std::string::npos : result.rfind('/', last - 1);
            size_t start = prev == std::string::npos ? 0 : prev + 1;
            if (result.compare(start, last - start, "..") == 0)
                result += "../";
            else
                result.erase(start);
        } else if (part.empty()) {
            // An empty component comes from a leading or doubled slash and restarts at the root,
            // so "/b/c" against "a" gives "/b/c".
            result.assign(1, '/'); // not = "/": GCC 12 misreports that as an overlapping copy
        } else if (part != ".") {
            result += part;
            result += '/';
        }
    }
    return drive + result + rest;
}

void MkDir(const std::string& path)
{
    // Parents must exist before children: "a/b/c" makes "a", then "a/b", and the call after the
    // loop makes the full path.
    for (size_t slash = path.find('/'); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 01755);
    mkdir(path.c_str(), 01755);
}

void Sleep(unsigned int milliseconds)
{
    unsigned int seconds = milliseconds / 1000;
    // sleep returns the seconds left when a signal interrupts it, so the loop carries on with
    // those.
    while (seconds > 0)
        seconds = sleep(seconds);
    // nanosleep needs a nanosecond part below one second, hence the split: 2500 ms is 2 s above
    // and 500000000 ns here.
    timespec rest{0, long(milliseconds % 1000) * 1000000L};
    // An interrupted call stores the remaining time back in rest, so a retry waits only for that.
    // Other errors end the loop.
    while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {}
}

} // namespace Kova
