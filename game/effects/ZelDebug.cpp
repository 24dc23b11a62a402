// Error box and the default hooks.
#include "game/effects/ZelDebug.h"
#include "platform/Log.h"

// Prints error text to the log and supplies the default functions the hooks point at, so the first
// three hooks can be called before the game replaces them; gExtractResourcesByName starts null and
// must be tested.
void ZelErrorMessageBox(const char* text, const char* title)
{
    platform::Print(platform::LogStream::Out, "ZelErrorMessageBox:( \"%s\",\"%s\" )\n",
                    text ? text : "", title ? title : "");
}

bool ZelAppCloseRequest() { return false; }

bool ZelAppHasUsedCheatKeys() { return false; }

std::string ZelGetCurrentLevelName() { return "Unknown Level"; }

bool (*gAppCloseRequest)() = ZelAppCloseRequest;
bool (*gAppHasUsedCheatKeys)() = ZelAppHasUsedCheatKeys;
std::string (*gGetCurrentLevelName)() = ZelGetCurrentLevelName;
bool (*gExtractResourcesByName)(Kova::ResourceManager*, const char*, bool) = nullptr;
