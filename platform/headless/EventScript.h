// The event script of a headless run: touches at logical points, typed text, rotation and
// life-cycle events, each due at a frame number, so that a run is repeatable frame for frame.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class ScriptEventKind {
    TouchDown, // x y: logical point
    TouchMove,
    TouchUp,
    Text,   // text: typed characters (UTF-8 in the script), one edit each
    Paste,  // text: pasted at once, one edit
    Key,    // text: a named key (NamedKeyCode in HostEvents.h)
    Rotate, // turn to the other landscape orientation
    ResignActive,
    Activate,   // become active again after resign
    Background, // resign active, then enter background
    Foreground, // enter foreground, then become active
    Screenshot, // text: PNG path
    Signal,     // text: TERM or INT, sent to the process itself as from outside
    ReadOnly,   // text: a folder of the Documents folder whose saves fail from now on
    Quit,
};

struct ScriptEvent {
    int frame = 0;
    ScriptEventKind kind = ScriptEventKind::Quit;
    float x = 0, y = 0;
    std::string text;
};

// One line per event: "FRAME COMMAND [ARGS]"; '#' starts a comment. Commands: down X Y, move X Y,
// up X Y, text WORDS..., paste WORDS..., key return|backspace|tab|escape|space|left|up|right|
// down|delete, rotate, resign, activate, background, foreground, shot FILE, signal TERM|INT,
// readonly FOLDER, quit. Points must lie on the width x height logical screen (edges included).
// Events come back sorted by frame, keeping the file's order within a frame.
bool ParseEventScript(const std::string& source, int width, int height,
                      std::vector<ScriptEvent>& events, std::string& error);
bool LoadEventScript(const std::string& path, int width, int height,
                     std::vector<ScriptEvent>& events, std::string& error);

} // namespace platform
