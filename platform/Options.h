// Command-line options of the program: where the bundle, documents and preferences live, the
// simulated device (screen size, orientation, language) and how the host runs (window or headless).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Application.h"

namespace platform {

struct Screenshot {
    int frame = 0; // frame after whose drawing the picture is taken (1 = first frame)
    std::string path;
};

struct Options {
    std::string bundleDir;    // empty: the generated bundle beside the executable
    std::string documentsDir; // empty: $XDG_DATA_HOME/turv/ (or ~/.local/share/turv/)
    std::string prefsFile;    // empty: preferences.dat in the documents folder
    int screenWidth = 480;    // logical landscape size in pixels: 480x320 or 960x640
    int screenHeight = 320;
    Orientation orientation = Orientation::LandscapeRight; // start: one of the two landscapes
    std::string language;                                  // empty: from LANG
    bool headless = false;
    int frames = -1;    // headless frame count; -1 runs until the script quits (or 300)
    std::string script; // headless event script
    std::vector<Screenshot> screenshots;
    int64_t startTime = -1;  // headless: the wall clock's first reading (seconds since 1970, UTC);
                             // -1 the host's fixed date
    bool gameCenter = false; // local player signs in at once
    bool online = false;     // what the reachability check answers
    bool quiet = false;      // the log keeps warnings and errors only
    bool drawEveryFrame = false; // headless: draw the frames no screenshot reads as well
    bool help = false;
};

// Parses argv into options. Returns false with a message in `error` on a bad option.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);

// The seconds since 1970 (UTC) of a date "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM" between the years
// 2000 and 2037, or -1 when the text is none such.
int64_t ParseDate(const std::string& text);

// The text printed by --help.
std::string OptionsUsage(const char* program);

} // namespace platform
