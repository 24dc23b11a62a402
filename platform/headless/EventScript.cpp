// Parser of the headless event script.
#include "platform/headless/EventScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/HostEvents.h"

namespace platform {
namespace {

// Turns script text into a list of events sorted by frame. LoadEventScript reads the file up to
// this size and hands the text to ParseEventScript, which works line by line and stops at the
// first bad one with a message naming it. The caller's list is replaced only when the whole script
// has parsed, so a failure leaves it as it was.
constexpr size_t kMaxScriptBytes = 4 * 1024 * 1024;

bool ReadNumber(std::istringstream& in, float& out)
{
    in >> out;
    // A failed read covers missing and malformed numbers; the finite test keeps NaN out, which
    // would slip through the screen bounds comparisons.
    return !in.fail() && std::isfinite(out);
}

std::string FormatPoint(float x, float y)
{
    std::ostringstream out;
    out << x << " " << y;
    return out.str();
}

} // namespace

bool ParseEventScript(const std::string& source, int width, int height,
                      std::vector<ScriptEvent>& events, std::string& error)
{
    // Events gather here first, so an error on a late line does not leave the caller with half a
    // script.
    std::vector<ScriptEvent> parsed;
    std::istringstream lines(source);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        // The comment is cut before anything is parsed, so a '#' cannot appear in typed text or a
        // file name either.
        size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::istringstream in(line);
        std::string first;
        // Blank lines and lines holding only a comment end here, but they have been counted, so
        // error messages give the line as an editor shows it.
        if (!(in >> first))
            continue;
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        ScriptEvent e;
        try {
            size_t used = 0;
            long f = std::stol(first, &used);
            // stol stops at the first character that is not a digit, so "12x" yields 12 with used
            // = 2; comparing with the length 3 rejects it. The upper limit also keeps the cast to
            // int in range.
            if (used != first.size() || f < 0 || f > 100000000L)
                return fail("bad frame number");
            e.frame = static_cast<int>(f);
        } catch (...) {
            return fail("bad frame number");
        }
        std::string cmd;
        if (!(in >> cmd))
            return fail("missing command");
        if (cmd == "down" || cmd == "move" || cmd == "up") {
            e.kind = cmd == "down"   ? ScriptEventKind::TouchDown
                     : cmd == "move" ? ScriptEventKind::TouchMove
                                     : ScriptEventKind::TouchUp;
            if (!ReadNumber(in, e.x) || !ReadNumber(in, e.y))
                return fail(cmd + " takes X Y");
            if (e.x < 0 || e.y < 0 || e.x > float(width) || e.y > float(height))
                return fail(cmd + " " + FormatPoint(e.x, e.y) + " is off the " +
                            std::to_string(width) + "x" + std::to_string(height) + " screen");
        } else if (cmd == "text" || cmd == "paste") {
            // Takes the rest of the line, inner and trailing spaces included. Only the one space
            // that separates it from the command is dropped, so two spaces after "text" type one
            // leading space.
            std::getline(in, e.text);
            if (!e.text.empty() && e.text[0] == ' ')
                e.text.erase(0, 1);
            e.kind = cmd == "text" ? ScriptEventKind::Text : ScriptEventKind::Paste;
        } else if (cmd == "key") {
            // A key name is checked while parsing, with a code of 0 meaning unknown, so a misspelt
            // key stops the script from loading instead of failing mid-run.
            if (!(in >> e.text) || NamedKeyCode(e.text) == 0)
                return fail("key takes return, backspace, tab, escape, space, left, up, right, "
                            "down or delete");
            e.kind = ScriptEventKind::Key;
        } else if (cmd == "shot") {
            if (!(in >> e.text))
                return fail("shot takes a file");
            e.kind = ScriptEventKind::Screenshot;
        } else if (cmd == "signal") {
            if (!(in >> e.text) || (e.text != "TERM" && e.text != "INT"))
                return fail("signal takes TERM or INT");
            e.kind = ScriptEventKind::Signal;
        } else if (cmd == "readonly") {
            if (!(in >> e.text))
                return fail("readonly takes a folder of the Documents folder");
            e.kind = ScriptEventKind::ReadOnly;
        } else if (cmd == "rotate") {
            e.kind = ScriptEventKind::Rotate;
        } else if (cmd == "resign") {
            e.kind = ScriptEventKind::ResignActive;
        } else if (cmd == "activate") {
            e.kind = ScriptEventKind::Activate;
        } else if (cmd == "background") {
            e.kind = ScriptEventKind::Background;
        } else if (cmd == "foreground") {
            e.kind = ScriptEventKind::Foreground;
        } else if (cmd == "quit") {
            e.kind = ScriptEventKind::Quit;
        } else {
            return fail("unknown command " + cmd);
        }
        parsed.push_back(std::move(e));
    }
    // The sort must be stable: a down and an up on the same frame would otherwise be free to swap.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    events = std::move(parsed);
    return true;
}

bool LoadEventScript(const std::string& path, int width, int height,
                     std::vector<ScriptEvent>& events, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open script " + path;
        return false;
    }
    std::string source;
    char buf[4096];
    // The last read usually comes up short and fails, yet still delivers bytes, so gcount decides
    // whether to go on. A file of 10000 bytes arrives as 4096, 4096 and 1808.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        source.append(buf, static_cast<size_t>(in.gcount()));
        // Checked after each block, so an oversized file is given up at most one block past the
        // limit rather than read whole.
        if (source.size() > kMaxScriptBytes) {
            error = "script too large: " + path;
            return false;
        }
    }
    return ParseEventScript(source, width, height, events, error);
}

} // namespace platform
