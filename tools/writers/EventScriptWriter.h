// Writer of the headless event script (the format platform/headless/EventScript.h reads): one
// "FRAME COMMAND [ARGS]" line per event, in the order given.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/EventScript.h"

namespace Writers {

// The script's text: the comment lines first ('#' added), then one line per event. Points are
// written with up to two decimals, so a whole point stays whole.
std::string FormatEventScript(const std::vector<platform::ScriptEvent>& events,
                              const std::vector<std::string>& comments = {});

// False when the file cannot be written.
bool WriteEventScript(const std::string& path, const std::vector<platform::ScriptEvent>& events,
                      const std::vector<std::string>& comments = {});

} // namespace Writers
