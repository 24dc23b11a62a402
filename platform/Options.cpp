// Command-line option parsing for the program's host.
#include "platform/Options.h"

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// Reads a whole decimal number through strtol, which also takes leading blanks and a sign, so "+5"
// and " 5" both give 5. On failure `out` is left as it was.
bool ParseInt(const std::string& text, int& out)
{
    // Without this an empty text would pass as 0, since strtol stops at once on the terminating
    // null.
    if (text.empty())
        return false;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // Anything left after the digits refuses the text, so "12x" fails. The bound keeps the value
    // within a 32-bit int, and also refuses the clamped LONG_MAX or LONG_MIN that strtol returns
    // on overflow.
    if (*end != '\0' || v < -1000000000L || v > 1000000000L)
        return false;
    out = static_cast<int>(v);
    return true;
}

// Days from 1 January 1970 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int year, int month, int day)
{
    // Years are counted from March, so January and February belong to the year before and the leap
    // day comes last. 2000-01-01 is thus in year 1999, era 4, year 399 of the era. The division
    // below truncates, so the shifted year must not be negative.
    year -= month <= 2;
    const int era = year / 400;
    const int yoe = year - era * 400;
    // Days since 1 March: the 153/5 slope reproduces the run of 31 and 30 day months. March 1
    // gives 0, April 1 gives 31 and January 1 gives 306.
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 2000-01-01 this is 4 * 146097 + 146037 - 719468 = 10957.
    return int64_t(era) * 146097 + doe - 719468;
}

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The profile keeps its time stamps in 32 bits and its shop stamps in days since 2000.
constexpr int kFirstDateYear = 2000;
// The last whole year whose seconds since 1970 fit a signed 32-bit number, which runs out in
// January 2038.
constexpr int kLastDateYear = 2037;

} // namespace

// Gives seconds since 1970, taking the text as UTC, or -1 for a malformed or impossible date.
// Accepted years start at 2000, so no valid result is negative.
int64_t ParseDate(const std::string& text)
{
    // Digits where the pattern has 9, the separators as they stand.
    const std::string pattern = text.size() == 10 ? "9999-99-99" : "9999-99-99T99:99";
    if (text.size() != pattern.size())
        return -1;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == '9' ? !digit : text[i] != pattern[i])
            return -1;
    }
    // The pattern check has left only digits at these places, so stoi cannot throw here.
    auto number = [&text](size_t at, size_t n) { return std::stoi(text.substr(at, n)); };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = text.size() > 10 ? number(11, 2) : 0;
    const int minute = text.size() > 10 ? number(14, 2) : 0;
    static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes kMonthDays. The leap test adds its bool as a day:
    // 2004-02-29 passes, 2005-02-29 does not.
    if (year < kFirstDateYear || year > kLastDateYear || month < 1 || month > 12 || day < 1 ||
        day > kMonthDays[month - 1] + (month == 2 && LeapYear(year)) || hour > 23 || minute > 59)
        return -1;
    // The day count is 64-bit, which keeps the whole sum in 64 bits. 2026-01-01 is day 20454,
    // giving 1767225600.
    return (DaysFromCivil(year, month, day) * 24 + hour) * 3600 + minute * 60;
}

std::string OptionsUsage(const char* program)
{
    std::string u = "Usage: ";
    u += program;
    u += " [options]\n"
         "  --bundle DIR          bundle folder to read the game's data from\n"
         "  --documents DIR       folder for profiles and saved games\n"
         "  --prefs FILE          preferences file\n"
         "  --size WxH            logical screen size: 480x320 (default) or 960x640\n"
         "  --orientation left|right  start orientation: device turned left (3, home button on\n"
         "                        the right) or right (4, home button on the left)\n"
         "  --lang CODE           preferred language (default: from LANG)\n"
         "  --window              run in a window (default when a display is present)\n"
         "  --headless            run without a display (EGL pbuffer, fake clock)\n"
         "  --frames N            headless: number of frames to run\n"
         "  --script FILE         headless: event script\n"
         "  --screenshot N:FILE   headless: write frame N as a PNG (may be repeated)\n"
         "  --date DATE           headless: the date the run starts on, YYYY-MM-DD or\n"
         "                        YYYY-MM-DDTHH:MM, UTC (default 2026-01-01T00:00)\n"
         "  --draw-every-frame    headless: draw every frame, not only those a screenshot reads\n"
         "  --gamecenter          sign the local Game Center player in at once\n"
         "  --online              report the network as reachable\n"
         "  --quiet               log warnings and errors only (no info messages)\n"
         "  --help                this text\n";
    return u;
}

// Goes through the arguments once, left to right, and stops at the first bad one with `error` set;
// what came before it is already stored in `o`. A repeated option overrides its earlier value,
// except that screenshots add up.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error)
{
    bool explicitMode = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the option's value, whatever it looks like, and moves `i`
        // past it so the loop does not read it as an option.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) {
                error = "missing value for " + arg;
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a later bad argument still fails the call.
            o.help = true;
        } else if (arg == "--bundle") {
            if (!value(o.bundleDir))
                return false;
        } else if (arg == "--documents") {
            if (!value(o.documentsDir))
                return false;
        } else if (arg == "--prefs") {
            if (!value(o.prefsFile))
                return false;
        } else if (arg == "--size") {
            if (!value(v))
                return false;
            if (v == "480x320") {
                o.screenWidth = 480, o.screenHeight = 320;
            } else if (v == "960x640") {
                o.screenWidth = 960, o.screenHeight = 640;
            } else {
                error = "--size takes 480x320 or 960x640";
                return false;
            }
        } else if (arg == "--orientation") {
            if (!value(v))
                return false;
            // The word says which way the device is turned, the enumerator which side the home
            // button is then on, so left gives LandscapeRight.
            if (v == "left" || v == "3") {
                o.orientation = Orientation::LandscapeRight;
            } else if (v == "right" || v == "4") {
                o.orientation = Orientation::LandscapeLeft;
            } else {
                error = "--orientation takes left or right";
                return false;
            }
        } else if (arg == "--lang") {
            if (!value(o.language))
                return false;
        } else if (arg == "--window") {
            o.headless = false;
            explicitMode = true;
        } else if (arg == "--headless") {
            o.headless = true;
            explicitMode = true;
        } else if (arg == "--frames") {
            if (!value(v))
                return false;
            if (!ParseInt(v, o.frames) || o.frames < 0) {
                error = "--frames takes a number of frames";
                return false;
            }
        } else if (arg == "--script") {
            if (!value(o.script))
                return false;
        } else if (arg == "--screenshot") {
            if (!value(v))
                return false;
            size_t colon = v.find(':');
            Screenshot s;
            // Only the first colon splits, so "12:a:b.png" is frame 12 and path "a:b.png". A
            // missing colon must be ruled out before substr and the length test use its position.
            if (colon == std::string::npos || !ParseInt(v.substr(0, colon), s.frame) ||
                s.frame < 1 || colon + 1 >= v.size()) {
                error = "--screenshot takes FRAME:FILE";
                return false;
            }
            s.path = v.substr(colon + 1);
            o.screenshots.push_back(s);
        } else if (arg == "--date") {
            if (!value(v))
                return false;
            o.startTime = ParseDate(v);
            if (o.startTime < 0) {
                error = "--date takes YYYY-MM-DD or YYYY-MM-DDTHH:MM (2000..2037)";
                return false;
            }
        } else if (arg == "--draw-every-frame") {
            o.drawEveryFrame = true;
        } else if (arg == "--gamecenter") {
            o.gameCenter = true;
        } else if (arg == "--online") {
            o.online = true;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    // With neither mode option given, the environment decides: a window when either display
    // variable is set and not empty, else headless. This replaces whatever `o.headless` held on
    // entry.
    if (!explicitMode) {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        o.headless = !((display && *display) || (wayland && *wayland));
    }
    return true;
}

} // namespace platform
