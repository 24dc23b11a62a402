// The string table: one file of "[KEY] text" items per language, and translating a key in
// brackets into its text. Translated texts are data: nothing here uses one as a format.
#pragma once

#include "framework/util/Common.h"

#include <initializer_list>
#include <map>
#include <shared_mutex>
#include <string>

// Keys are upper case; entries are added or replaced, never removed. Filled by the loading
// thread while screens translate on the main thread, so every access takes the lock.
class ZelStringProperties {
public:
    void Set(const std::string& key, const KovaString& value);
    bool Get(const std::string& key, KovaString* value) const;
    size_t Size() const;

private:
    mutable std::shared_mutex mLock;
    std::map<std::string, KovaString> mMap;
};

extern ZelStringProperties gStringProperties;

void ZelStringListLoad(const char* path);
bool ZelStringListReadFile(const char* path);
bool ZelStringListReadItems(const wchar_t* text);
bool ZelStringListReadName(const wchar_t*& position, KovaString& name);
bool ZelStringListReadValue(const wchar_t*& position, KovaString& value);
void ZelStringRemoveReturnChars(KovaString& text);
KovaString ZelStringListFind(const KovaString& key);
bool ZelStringListExists(const KovaString& text);
KovaString ZelStringTranslate(const wchar_t* text);
KovaString ZelStringTranslate(const KovaString& text);
KovaString ZelReplaceString(const KovaString& text, const wchar_t* token,
                            const KovaString& replacement);
KovaString ZelReplaceNumberString(const KovaString& text, const wchar_t* token, int number);
// A translated pattern filled as the string table's printf-style texts expect, but read as data:
// each "%d" or "%s" takes the next value in order, "%%" is one "%", and anything else, a
// directive past the last value included, stands as written.
KovaString ZelFillPattern(const KovaString& pattern, std::initializer_list<KovaString> values);
