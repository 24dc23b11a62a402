// The bridge: each function forwards one host event to the application object or the renderer.
#include "framework/ios/KovaAppBridge.h"

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/VertexBatch.h"
#include "framework/util/CritSect.h"
#include "platform/Application.h"
#include "platform/Host.h"

using Kova::gKovaAppBase;

namespace {
// Carries host events into the application object, mostly as one-line calls on gKovaAppBase. The
// forwarding functions use that pointer unchecked, so the application object must exist before the
// host sends events. Frame calls also drive the renderer, and the graphics lock and world rotation
// bypass the application object. The keyboard functions share one conversion from four floats to
// an integer rectangle, which truncates toward zero: 12.9 becomes 12.
Kova::TRect<int> KeyboardRect(const float* rect)
{
    return Kova::TRect<int>(static_cast<int>(rect[0]), static_cast<int>(rect[1]),
                            static_cast<int>(rect[2]), static_cast<int>(rect[3]));
}
} // namespace

void KovaAppBridge_Update()
{
    gKovaAppBase->UpdateApp();
    // Makes the main context current again before returning, so the drawing that follows an update
    // does not depend on what UpdateApp left selected.
    Kova::SwitchToMainContext();
}

void KovaAppBridge_Draw()
{
    const platform::Host* host = platform::CurrentHost();
    // With no host the frame counts as seen. DrawDirtyStuff has to stay between BeginFrame and
    // EndFrame.
    Kova::BeginFrame(!host || host->FrameSeen());
    gKovaAppBase->DrawDirtyStuff();
    Kova::EndFrame();
}

// The lock's own result goes back to the host, which must pair each lock with an unlock.
int KovaAppBridge_GraphicsLock() { return Kova::GraphicsCritSect.Lock(); }
int KovaAppBridge_GraphicsUnlock() { return Kova::GraphicsCritSect.Unlock(); }

void KovaAppBridge_GraphicsSetWorldRotation(float degrees) { Kova::SetWorldRotation(degrees); }

float KovaAppBridge_GetAppScaleFactor()
{
    // Using the shorter side makes the factor independent of orientation: 640 x 960 and 960 x 640
    // both give 2.0. The float division keeps fractions, so 480 gives 1.5.
    const int shorter =
        gKovaAppBase->mWidth < gKovaAppBase->mHeight ? gKovaAppBase->mWidth : gKovaAppBase->mHeight;
    return static_cast<float>(shorter) / 320.0f;
}

void KovaAppBridge_TouchBegan(_Touch* touch) { gKovaAppBase->TouchBegan(touch); }
void KovaAppBridge_TouchMoved(_Touch* touch) { gKovaAppBase->TouchMoved(touch); }
void KovaAppBridge_TouchEnded(_Touch* touch) { gKovaAppBase->TouchEnded(touch); }
void KovaAppBridge_TouchesCancelled() { gKovaAppBase->TouchesCanceled(); }
void KovaAppBridge_ShakeBegan(double timestamp) { gKovaAppBase->ShakeBegan(timestamp); }
void KovaAppBridge_ShakeEnded(double timestamp) { gKovaAppBase->ShakeEnded(timestamp); }
void KovaAppBridge_ShakeCancelled(double timestamp) { gKovaAppBase->ShakeCancelled(timestamp); }

void KovaAppBridge_KeyDown(int keyCode) { gKovaAppBase->KeyDown(Kova::KeyCode(keyCode)); }
void KovaAppBridge_KeyChar(wchar_t ch) { gKovaAppBase->KeyChar(ch); }
void KovaAppBridge_KeyUp(int keyCode) { gKovaAppBase->KeyUp(Kova::KeyCode(keyCode)); }

void KovaAppBridge_AccelerometerDidAccelerate(double timestamp, double x, double y, double z)
{
    gKovaAppBase->AccelerometerDidAccelerate(timestamp, x, y, z);
}

void KovaAppBridge_KeyboardWillShow(const float* rect)
{
    Kova::TRect<int> r = KeyboardRect(rect);
    gKovaAppBase->KeyboardWillShow(r);
}

void KovaAppBridge_KeyboardDidShow(const float* rect)
{
    Kova::TRect<int> r = KeyboardRect(rect);
    gKovaAppBase->KeyboardDidShow(r);
}

void KovaAppBridge_KeyboardWillHide(const float* rect)
{
    Kova::TRect<int> r = KeyboardRect(rect);
    gKovaAppBase->KeyboardWillHide(r);
}

void KovaAppBridge_KeyboardDidHide(const float* rect)
{
    Kova::TRect<int> r = KeyboardRect(rect);
    gKovaAppBase->KeyboardDidHide(r);
}

void KovaAppBridge_InterfaceOrientationChanged(UI_ORIENTATION orientation)
{
    gKovaAppBase->InterfaceOrientationChanged(orientation);
}

// Unlike the interface orientation, the device's may also be face up or face down.
void KovaAppBridge_DeviceOrientationChanged(UI_ORIENTATION orientation)
{
    gKovaAppBase->DeviceOrientationChanged(orientation);
}

// Does not touch gKovaAppBase, so it can be called before the application object exists.
void KovaAppBridge_Init() {}
void KovaAppBridge_AppBecameActive() { gKovaAppBase->GotFocus(); }
void KovaAppBridge_AppResignedActive() { gKovaAppBase->LostFocus(); }
void KovaAppBridge_AppDidEnterBackground() { gKovaAppBase->AppEnteredBackground(); }
// Focus comes back through AppBecameActive, which iOS sends after this event.
void KovaAppBridge_AppWillEnterForeground() {}
void KovaAppBridge_MemoryWarning() {}
void KovaAppBridge_Terminated() {}

void KovaAppBridge_MoviePreloadDidFinish(int ok)
{
    // Only the lowest byte carries the flag.
    gKovaAppBase->MoviePlayerContentPreloadDidFinish((ok & 0xFF) != 0);
}

void KovaAppBridge_MoviePlaybackDidFinish() { gKovaAppBase->MoviePlayerPlaybackDidFinish(); }
void KovaAppBridge_MovieScalingModeDidChange() { gKovaAppBase->MoviePlayerScalingModeDidChange(); }
