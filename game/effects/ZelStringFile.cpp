// Reading the string-table file into the table, and the translation and replacement helpers.
#include "game/effects/ZelStringFile.h"

#include "framework/app/KovaAppBase.h"
#include "framework/text/EncodingParser.h"
#include "game/effects/ZelDebug.h"
#include "game/effects/ZelFormat.h"
#include "platform/Log.h"

#include <cwctype>
#include <mutex>
#include <set>

ZelStringProperties gStringProperties;

namespace {

// Decides whether the text left after the last item is mere layout; TrimWide uses the wider
// locale-aware test instead.
bool IsLayoutSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; }

KovaString TrimWide(const KovaString& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && std::iswspace(wint_t(text[begin])))
        ++begin;
    while (end > begin && std::iswspace(wint_t(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

// A key the loaded table lacks shows on screen as its placeholder: said once in the log, so
// that a run that draws one is caught. Without a table every lookup misses; nothing is said.
void WarnMissingKey(const std::string& key)
{
    static std::mutex lock;
    static std::set<std::string> told;
    // Size takes the table's own lock and releases it before the lock below is taken, so the two
    // are never held together here.
    if (gStringProperties.Size() == 0)
        return;
    std::lock_guard<std::mutex> hold(lock);
    // The insertion succeeds only the first time a key is seen, which limits the log to one line
    // per key.
    if (told.insert(key).second)
        platform::Log(platform::LogLevel::Warning, "the string table has no key %s", key.c_str());
}

// Keys are upper-cased only on loading. Lookups use the key as given, so callers must write it in
// upper case to find it.
std::string MakeKey(const KovaString& name)
{
    KovaString upper = name;
    for (wchar_t& c : upper)
        c = wchar_t(std::towupper(wint_t(c)));
    return Kova::WStringToString(upper);
}

} // namespace

void ZelStringProperties::Set(const std::string& key, const KovaString& value)
{
    std::unique_lock<std::shared_mutex> hold(mLock);
    mMap[key] = value;
}

// Copies the text out under the lock, so a later Set cannot change what the caller holds. A null
// value turns the call into a test for existence, and a miss leaves the value untouched.
bool ZelStringProperties::Get(const std::string& key, KovaString* value) const
{
    std::shared_lock<std::shared_mutex> hold(mLock);
    auto found = mMap.find(key);
    if (found == mMap.end())
        return false;
    if (value != nullptr)
        *value = found->second;
    return true;
}

size_t ZelStringProperties::Size() const
{
    std::shared_lock<std::shared_mutex> hold(mLock);
    return mMap.size();
}

void ZelStringListLoad(const char* path)
{
    if (ZelStringListReadFile(path))
        return;
    char message[1024];
    ZelSnprintf(message, sizeof message, "Failed to load string list file '%s'", path);
    ZelErrorMessageBox(message, "Error");
}

// Decodes the whole file before any item is parsed, so an opening or decoding failure leaves the
// table as it was. Only an end of file confirmed by the reader counts as success.
bool ZelStringListReadFile(const char* path)
{
    KovaString text;
    {
        Kova::EncodingParser reader;
        if (!reader.OpenFile(path))
            return false;
        for (;;) {
            wchar_t c;
            const Kova::EncodingParser::GetCharReturnType got = reader.GetChar(&c);
            if (got == Kova::EncodingParser::SUCCESSFUL) {
                text += c;
                continue;
            }
            if (got == Kova::EncodingParser::END_OF_FILE && reader.EndOfFile())
                break;
            return false;
        }
    }
    return ZelStringListReadItems(text.c_str());
}

// Alternates names and values until ReadName reports an empty name. "[A] one [B] two" stores A as
// "one" and B as "two". Items are stored as they are read, so those before a malformed one remain
// in the table when this returns false.
bool ZelStringListReadItems(const wchar_t* text)
{
    if (text[0] == L'\0')
        return true;
    const wchar_t* position = text;
    for (;;) {
        KovaString name;
        if (!ZelStringListReadName(position, name))
            return false;
        if (name.empty())
            return true;
        KovaString value;
        ZelStringListReadValue(position, value);
        const std::string key = MakeKey(name);
        gStringProperties.Set(key, value);
        // The application object keeps its own copy of each string, but only if it exists by the
        // time of loading.
        if (Kova::gKovaAppBase != nullptr)
            Kova::gKovaAppBase->SetString(key, value);
    }
}

// Skips to the next opening bracket and moves the position past the closing one. Success with an
// empty name means that only layout was left; other leftover text or a missing closing bracket is
// a failure.
bool ZelStringListReadName(const wchar_t*& position, KovaString& name)
{
    const wchar_t* open = position;
    while (*open != L'\0' && *open != L'[')
        ++open;
    if (*open == L'\0') {
        for (const wchar_t* c = position; *c != L'\0'; ++c)
            if (!IsLayoutSpace(*c))
                return false;
        name.clear();
        return true;
    }
    const wchar_t* close = open + 1;
    while (*close != L'\0' && *close != L']')
        ++close;
    if (*close == L'\0')
        return false;
    name = TrimWide(KovaString(open + 1, close));
    // An item such as "[ ]" is refused, because an empty name is how the end of the text is
    // signalled.
    if (name.empty())
        return false;
    position = close + 1;
    return true;
}

// The value runs up to the next opening bracket or the end, so a text cannot contain that
// character. The position stays on the bracket, where ReadName expects to start.
bool ZelStringListReadValue(const wchar_t*& position, KovaString& value)
{
    const wchar_t* end = position;
    while (*end != L'\0' && *end != L'[')
        ++end;
    value = TrimWide(KovaString(position, end));
    // Trimming handles only the ends; this removes the carriage returns inside a text of several
    // lines and leaves its line feeds.
    ZelStringRemoveReturnChars(value);
    position = end;
    return true;
}

void ZelStringRemoveReturnChars(KovaString& text) { std::erase(text, L'\r'); }

KovaString ZelStringListFind(const KovaString& key)
{
    const std::string narrow = Kova::WStringToString(key);
    KovaString value;
    if (gStringProperties.Get(narrow, &value))
        return value;
    WarnMissingKey(narrow);
    // Built by joining, not formatting: keys come from files and callers.
    return L"<Missing " + Kova::StringToWString(narrow) + L">";
}

bool ZelStringListExists(const KovaString& text)
{
    if (text.size() <= 2 || text[0] != L'[')
        return false;
    return gStringProperties.Get(Kova::WStringToString(text.substr(1, text.size() - 2)), nullptr);
}

KovaString ZelStringTranslate(const wchar_t* text)
{
    if (text == nullptr)
        return KovaString();
    return ZelStringTranslate(KovaString(text));
}

// Text longer than two characters that starts with an opening bracket is looked up without its
// first and last characters; anything else comes back unchanged.
KovaString ZelStringTranslate(const KovaString& text)
{
    if (text.size() > 2 && text[0] == L'[')
        return ZelStringListFind(text.substr(1, text.size() - 2));
    return text;
}

namespace {

// Translates the text before searching it, so the token may stand in the table's entry. Only the
// first occurrence is replaced, and a null or absent token leaves the translated text as it is.
KovaString ReplaceFirst(const KovaString& text, const wchar_t* token, const KovaString& with)
{
    KovaString result = ZelStringTranslate(text);
    const size_t at = token != nullptr ? result.find(token) : KovaString::npos;
    if (at != KovaString::npos)
        result.replace(at, std::char_traits<wchar_t>::length(token), with);
    return result;
}

} // namespace

KovaString ZelReplaceString(const KovaString& text, const wchar_t* token,
                            const KovaString& replacement)
{
    // The replacement is translated too, so it may itself be a key in brackets.
    return ReplaceFirst(text, token, ZelStringTranslate(replacement));
}

KovaString ZelReplaceNumberString(const KovaString& text, const wchar_t* token, int number)
{
    return ReplaceFirst(text, token, Kova::StringToWString(std::to_string(number)));
}
