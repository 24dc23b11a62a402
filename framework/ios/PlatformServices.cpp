// Platform services that need no graphics: folders, localised lookup, bundle facts, locale,
// screen, autorelease pools and system services, on our platform stand-ins.
#include "framework/ios/PlatformServices.h"

#include <fstream>
#include <sys/stat.h>

#include "framework/app/KovaAppBase.h"
#include "platform/Folders.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Vibration.h"

namespace Kova {

namespace {

bool IsFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDir(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A bundle resource: a shared one in the folder, else the one in the localisation's
// "<language>.lproj/" subfolder.
std::string FindResource(const std::string& folder, const std::string& name,
                         const std::string& language)
{
    if (name.empty() || language.empty())
        return std::string();
    const std::string bundle = platform::BundleDir();
    const std::string sub = folder.empty() ? std::string() : folder + "/";
    // Folders are resources too (the promotion content is one).
    auto exists = [](const std::string& p) { return IsFile(p) || IsDir(p); };
    if (exists(bundle + sub + name))
        return bundle + sub + name;
    const std::string localised = bundle + language + ".lproj/" + sub + name;
    return exists(localised) ? localised : std::string();
}

// The most of "Info.txt" that is read; the file holds a few short lines.
constexpr size_t kMaxInfoBytes = 1 << 20;

// A value of the bundle's "Info.txt" (lines "key=value", of any length); false when the key is
// absent.
bool BundleInfoValue(const std::string& key, std::string* value)
{
    const std::string path = platform::BundleDir() + "Info.txt";
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (size_t(st.st_size) > kMaxInfoBytes) {
        platform::Log(platform::LogLevel::Warning, "%s: larger than %zu bytes; not read",
                      path.c_str(), kMaxInfoBytes);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text;
    while (std::getline(in, text)) {
        while (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.size() > key.size() && text[key.size()] == '=' &&
            text.compare(0, key.size(), key) == 0) {
            *value = text.substr(key.size() + 1);
            return true;
        }
    }
    return false;
}

bool gIdleTimerDisabled = false;
bool gStatusBarHidden = false;

} // namespace

std::string GetDocumentsDir() { return platform::DocumentsDir(); }

std::string GetResourceDir() { return platform::BundleDir(); }

std::string GetResourceDir(const std::string& path)
{
    // Split at the earlier of the last backslash and the last slash.
    size_t split = std::string::npos;
    const size_t backslash = path.rfind('\\');
    const size_t slash = path.rfind('/');
    if (backslash != std::string::npos)
        split = backslash;
    if (slash != std::string::npos && (split == std::string::npos || slash < split))
        split = slash;
    std::string folder;
    std::string name = path;
    if (split != std::string::npos && split >= 1) {
        folder = path.substr(0, split);
        name = path.substr(split + 1);
    }

    const std::string language = gKovaAppBase ? gKovaAppBase->mLanguage : GetPreferredOSLang();
    std::string found = FindResource(folder, name, language);
    if (found.empty()) {
        const size_t underscore = language.find('_');
        if (underscore != std::string::npos)
            found = FindResource(folder, name, language.substr(0, underscore));
    }
    if (found.empty())
        found = FindResource(folder, name, "en");
    return found;
}

std::string GetPreferredOSLang() { return platform::PreferredLanguage(); }

std::string GetPreferredOSLocale()
{
    // The bundle's localisation for the preferred language, or for its base language; the
    // development language "en" otherwise.
    const std::string language = platform::PreferredLanguage();
    const std::string bundle = platform::BundleDir();
    if (IsDir(bundle + language + ".lproj"))
        return language;
    const size_t cut = language.find_first_of("_-");
    if (cut != std::string::npos && IsDir(bundle + language.substr(0, cut) + ".lproj"))
        return language.substr(0, cut);
    return "en";
}

int GetBundleVersionInteger()
{
    std::string value;
    int version;
    if (!BundleInfoValue("CFBundleVersion", &value) || !StringToInt(value, &version))
        return -1;
    return version;
}

KovaString GetBundleShortVersionString()
{
    std::string value;
    if (!BundleInfoValue("CFBundleShortVersionString", &value))
        return KovaString();
    return StringToWString(value);
}

int GetPhysicalDisplayWidth() { return platform::ScreenWidth(); }
int GetPhysicalDisplayHeight() { return platform::ScreenHeight(); }

UI_ORIENTATION GetStartupOrientation()
{
    return static_cast<UI_ORIENTATION>(platform::StartupOrientation());
}

// Nothing here collects autoreleased objects.
void* CreateAutoReleasePool() { return nullptr; }
void DestroyAutoReleasePool(void*) {}

bool OpenURL(const char* url)
{
    platform::Print(platform::LogStream::Out, "openURL: %s\n", url ? url : "");
    return false; // no system here opens URLs
}

void SetIdleTimerDisabled(bool disabled) { gIdleTimerDisabled = disabled; }
void HideStatusBar() { gStatusBarHidden = true; }

void PlaySystemSound(uint32_t soundId)
{
    // The one system sound the game plays is the vibration; there are no others here.
    if (soundId == kVibrateSystemSound)
        platform::Vibrate();
}

} // namespace Kova
