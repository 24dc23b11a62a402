// The flat functions through which a host (the iOS layer or any other) drives the application
// object, and the touch record and orientation values it passes.
#pragma once

#include <cstdint>

#include "platform/Application.h"

// One finger's touch as the host fills it; the application rewrites the positions in place.
struct _Touch {
    void* touch; // the platform's object for this finger, stable from begin to end
    void* event; // the platform's event that carried this touch
    float x;     // view points, origin at the top left
    float y;
    float prevX; // location at the previous event of the same finger
    float prevY;
    uint32_t tapCount;
    double timestamp; // seconds on the host's monotonic event clock
    int32_t phase; // a platform::TouchPhase: 0 began, 1 moved, 2 stationary, 3 ended, 4 cancelled
};

// Interface and device orientations: the platform's values under the bridge's names.
enum UI_ORIENTATION {
    UI_ORIENTATION_UNKNOWN = int(platform::Orientation::Unknown),
    UI_ORIENTATION_PORTRAIT = int(platform::Orientation::Portrait),
    UI_ORIENTATION_PORTRAIT_UPSIDE_DOWN = int(platform::Orientation::PortraitUpsideDown),
    UI_ORIENTATION_LANDSCAPE_RIGHT = int(platform::Orientation::LandscapeRight),
    UI_ORIENTATION_LANDSCAPE_LEFT = int(platform::Orientation::LandscapeLeft),
    UI_ORIENTATION_FACE_UP = int(platform::Orientation::FaceUp),
    UI_ORIENTATION_FACE_DOWN = int(platform::Orientation::FaceDown),
};

// Frame and graphics.
void KovaAppBridge_Update();
void KovaAppBridge_Draw();
int KovaAppBridge_GraphicsLock();
int KovaAppBridge_GraphicsUnlock();
void KovaAppBridge_GraphicsSetWorldRotation(float degrees);
float KovaAppBridge_GetAppScaleFactor();

// Touch and motion.
void KovaAppBridge_TouchBegan(_Touch* touch);
void KovaAppBridge_TouchMoved(_Touch* touch);
void KovaAppBridge_TouchEnded(_Touch* touch);
void KovaAppBridge_TouchesCancelled();
void KovaAppBridge_ShakeBegan(double timestamp);
void KovaAppBridge_ShakeEnded(double timestamp);
void KovaAppBridge_ShakeCancelled(double timestamp);
void KovaAppBridge_AccelerometerDidAccelerate(double timestamp, double x, double y, double z);

// Keys from a host that has a keyboard: key codes are Kova::KeyCode values.
void KovaAppBridge_KeyDown(int keyCode);
void KovaAppBridge_KeyChar(wchar_t ch);
void KovaAppBridge_KeyUp(int keyCode);

// Keyboard and text field; a rectangle is four floats x, y, width, height in points.
void KovaAppBridge_KeyboardWillShow(const float* rect);
void KovaAppBridge_KeyboardDidShow(const float* rect);
void KovaAppBridge_KeyboardWillHide(const float* rect);
void KovaAppBridge_KeyboardDidHide(const float* rect);
bool KovaAppBridge_ShouldChangeCharacters(int location, int length, const wchar_t* text);
bool KovaAppBridge_EditingEnded();
bool KovaAppBridge_EditShouldClear();

// Orientation.
bool KovaAppBridge_ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION orientation);
void KovaAppBridge_InterfaceOrientationChanged(UI_ORIENTATION orientation);
void KovaAppBridge_DeviceOrientationChanged(UI_ORIENTATION orientation);

// Life cycle.
void KovaAppBridge_Init();
void KovaAppBridge_AppBecameActive();
void KovaAppBridge_AppResignedActive();
void KovaAppBridge_AppDidEnterBackground();
void KovaAppBridge_AppWillEnterForeground();
void KovaAppBridge_MemoryWarning();
void KovaAppBridge_Terminated();

// Movies and photo picker.
void KovaAppBridge_MoviePreloadDidFinish(int ok);
void KovaAppBridge_MoviePlaybackDidFinish();
void KovaAppBridge_MovieScalingModeDidChange();
void KovaAppBridge_DidFinishPickingImage(void* image, void* editingInfo);
void KovaAppBridge_ImagePickerControllerDidCancel();
