// Preferred language of the user: the host's option, else LANG.
#include "platform/Locale.h"

#include <cstdlib>
#include <mutex>

namespace platform {

namespace {
// Chooses the language code from the stored override or, when that is empty, from the environment.
// This mutex guards the override for both reading and writing.
std::mutex gMutex;
std::string gLanguage;
} // namespace

std::string LanguageFromLangVariable(const std::string& lang)
{
    // Cuts the encoding or modifier: "sr_RS@latin" gives "sr_RS", and "C.UTF-8" becomes "C", which
    // counts as no language below.
    std::string code = lang.substr(0, lang.find_first_of(".@"));
    if (code == "C" || code == "POSIX")
        return std::string();
    return code;
}

std::string PreferredLanguage()
{
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gLanguage.empty())
        return gLanguage;
    const char* lang = getenv("LANG");
    std::string code = LanguageFromLangVariable(lang ? lang : "");
    return code.empty() ? "en" : code;
}

void SetPreferredLanguage(const std::string& language)
{
    std::lock_guard<std::mutex> lock(gMutex);
    gLanguage = language;
}

} // namespace platform
