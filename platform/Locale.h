// The user's preferred languages, from the host's option or the LANG environment variable.
#pragma once

#include <string>

namespace platform {

// A language code such as "en", "zh-Hans" or "pt_BR". Default: from LANG ("de_DE.UTF-8"
// gives "de_DE"); "en" when LANG is unset, "C" or "POSIX".
std::string PreferredLanguage();
// Empty restores the default.
void SetPreferredLanguage(const std::string& language);

// The language part of a LANG value, or empty for none.
std::string LanguageFromLangVariable(const std::string& lang);

} // namespace platform
