// Free functions through which the framework and the game reach the platform: folders, bundle
// facts, locale, screen, GL contexts for worker threads, the audio session and system services.
#pragma once

#include <cstdint>
#include <string>

#include "framework/ios/KovaAppBridge.h"
#include "framework/util/Common.h"

// Handed unchanged to the platform's movie player.
enum MOVIESCALINGMODE {
    MOVIESCALINGMODE_NONE = 0,
    MOVIESCALINGMODE_ASPECT_FIT = 1,
    MOVIESCALINGMODE_ASPECT_FILL = 2,
    MOVIESCALINGMODE_FILL = 3,
};

enum MOVIECONTROLMODE {
    MOVIECONTROLMODE_DEFAULT = 0,
    MOVIECONTROLMODE_VOLUME_ONLY = 1,
    MOVIECONTROLMODE_HIDDEN = 2,
};

namespace Kova {

// Folders, bundle and locale.
std::string GetDocumentsDir();
std::string GetResourceDir();
std::string GetResourceDir(const std::string& path);
std::string GetPreferredOSLang();
std::string GetPreferredOSLocale();
int GetBundleVersionInteger();
KovaString GetBundleShortVersionString();

// Screen and threads.
int GetPhysicalDisplayWidth();
int GetPhysicalDisplayHeight();
UI_ORIENTATION GetStartupOrientation();
unsigned int GetMainFrameBuffer();
void* CreateGLContext();
void DestroyGLContext(void* context);
void SetCurrentGLContext(void* context);
void* CreateAutoReleasePool();
void DestroyAutoReleasePool(void* pool);

// Application and system.
bool OpenURL(const char* url);
void SetIdleTimerDisabled(bool disabled);
void HideStatusBar();
void PlayMovie(const std::string& path, MOVIESCALINGMODE scaling, MOVIECONTROLMODE control,
               int colour);

// The system sound that vibrates the device.
constexpr uint32_t kVibrateSystemSound = 0x0FFF;

// Plays the platform's system sound of that id (kVibrateSystemSound vibrates).
void PlaySystemSound(uint32_t soundId);

} // namespace Kova
