// Writer of the headless event script.
#include "tools/writers/EventScriptWriter.h"

#include <cmath>
#include <cstdio>

#include "tools/writers/FileOutput.h"

namespace Writers {
namespace {

// Turns a list of platform::ScriptEvent into line-based text and writes it to disk.
// FormatEventScript puts out the '#' comment lines, then for each event its frame number, a space
// and the words from Command, which formats touch coordinates through Number. WriteEventScript
// builds the whole text in memory before handing it to WriteWholeFile. Events are neither sorted
// nor checked, so the caller's order is the order in the file.
std::string Number(float v)
{
    char buf[32];
    // A value equal to its nearest integer prints without decimals, others with exactly two: 12
    // gives "12" and 12.5 gives "12.50".
    if (std::nearbyint(v) == v)
        std::snprintf(buf, sizeof buf, "%d", int(v));
    else
        std::snprintf(buf, sizeof buf, "%.2f", double(v));
    return buf;
}

std::string Command(const platform::ScriptEvent& e)
{
    using platform::ScriptEventKind;
    auto point = [&](const char* cmd) {
        return std::string(cmd) + " " + Number(e.x) + " " + Number(e.y);
    };
    switch (e.kind) {
    case ScriptEventKind::TouchDown:
        return point("down");
    case ScriptEventKind::TouchMove:
        return point("move");
    case ScriptEventKind::TouchUp:
        return point("up");
    case ScriptEventKind::Text:
        return "text " + e.text;
    case ScriptEventKind::Paste:
        return "paste " + e.text;
    case ScriptEventKind::Key:
        return "key " + e.text;
    case ScriptEventKind::Rotate:
        return "rotate";
    case ScriptEventKind::ResignActive:
        return "resign";
    case ScriptEventKind::Activate:
        return "activate";
    case ScriptEventKind::Background:
        return "background";
    case ScriptEventKind::Foreground:
        return "foreground";
    case ScriptEventKind::Screenshot:
        return "shot " + e.text;
    case ScriptEventKind::Signal:
        return "signal " + e.text;
    case ScriptEventKind::ReadOnly:
        return "readonly " + e.text;
    case ScriptEventKind::Quit:
        // Quit leaves the switch for the shared return below, which also answers a kind that
        // matches none of the cases.
        break;
    }
    return "quit";
}

} // namespace

std::string FormatEventScript(const std::vector<platform::ScriptEvent>& events,
                              const std::vector<std::string>& comments)
{
    std::string out;
    for (const std::string& c : comments)
        out += "# " + c + "\n";
    for (const platform::ScriptEvent& e : events)
        out += std::to_string(e.frame) + " " + Command(e) + "\n";
    return out;
}

bool WriteEventScript(const std::string& path, const std::vector<platform::ScriptEvent>& events,
                      const std::vector<std::string>& comments)
{
    const std::string text = FormatEventScript(events, comments);
    return WriteWholeFile(path, text.data(), text.size());
}

} // namespace Writers
