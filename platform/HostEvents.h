// The host-events core: both hosts report what happened to the window or the script here, in
// their own terms (focus lost, minimised, a pointer at a logical point, a key), and this alone
// keeps the life-cycle state, the device's orientation and the finger, and calls the
// application delegate. A host keeps no copy of any of it.
//
// The route of a touch, with the coordinate space at each hop:
//  1. The host: SdlHost turns window pixels into fractions of the window and those into logical
//     pixels of the landscape screen as held (480 x 320 or 960 x 640, origin top left); a
//     headless script gives logical pixels as written.
//  2. HostEvents::Touch: logical pixels to the portrait view's points (LogicalToViewPoint, by
//     the current orientation; the shorter side is 320 points), one TouchPoint for the finger,
//     to ApplicationDelegate::TouchesBegan/Moved/Ended.
//  3. Kova::AppController: the same view points copied into a _Touch, to KovaAppBridge_Touch*.
//  4. KovaAppBase::MapTouch: view points times the scale (shorter side / 320) and turned by the
//     interface orientation, rewritten in place: screen pixels of the application's
//     mWidth x mHeight screen, which in landscape are the logical pixels of hop 1 again.
//  5. WidgetManager::TouchBegan/Moved/Ended: hit test in screen pixels (whole pixels, clamped),
//     then the touch is made local (the widget's absolute position subtracted): the widget's
//     own pixels in Widget::TouchBegan and its MouseDown/MouseDrag/MouseUp.
//  On the battle board the route goes on to the planted plant in game/board/BoardTouch.cpp.
// The route of a key:
//  1. The host: a typed character (SDL's text input, a script's text) or a named key (SDL's key
//     events for keys that type nothing, a script's key line) to HostEvents::Type / Key.
//  2. HostEvents: while the shared text field holds the keyboard, to the host's text input
//     (the field); otherwise ApplicationDelegate::KeyDown, KeyChar (typed characters only) and
//     KeyUp.
//  3. Kova::AppController to KovaAppBridge_KeyDown/KeyChar/KeyUp, the application object, and
//     WidgetManager::KeyDown/KeyChar/KeyUp, which hand the key to the focus widget.
// The route of a turn:
//  1. The host (Ctrl+R, a script's rotate) calls HostEvents::Turn: the device flips between
//     LandscapeRight and LandscapeLeft, and touches map by the new orientation at once;
//     ApplicationDelegate::DeviceTurned follows.
//  2. Kova::GameViewController::deviceTurned asks KovaAppBridge_ShouldAutorotate... (refused while
//     the application locks rotation); when it follows, the interface orientation changes and
//     the delegate starts the world's rotation animation (degrees, over 300 ms of frames).
//  3. Half way, KovaAppBridge_InterfaceOrientationChanged: KovaAppBase swaps width and height
//     when needed, sets the graphics up again and tells the widget tree; from then on hop 4 of
//     a touch turns by the new interface orientation. Widgets keep screen pixels throughout.
#pragma once

#include <string>

#include "platform/Application.h"

namespace platform {

class Host;

// The key code of a named key: "return" 13, "backspace" 8, "tab" 9, "escape" 27, "space" 32,
// "left" 37, "up" 38, "right" 39, "down" 40, "delete" 46; 0 for any other name.
int NamedKeyCode(const std::string& name);

class HostEvents {
public:
    // screenWidth x screenHeight: the logical landscape screen in pixels; `orientation` the
    // landscape the device starts in. Text and keys go to the host's text input.
    HostEvents(Host& host, int screenWidth, int screenHeight, Orientation orientation);

    // Launch: the delegate hears it has launched and become active. Nothing reaches a delegate
    // before this or after Terminate.
    void Launch(ApplicationDelegate& delegate);
    void Terminate();

    // The window lost or got the keyboard focus (a script's resign and activate).
    void FocusLost();
    void FocusGained();
    // Minimised: resigns if active, then enters the background. Restored: back in the
    // foreground and active. Each only from the other state.
    void Minimised();
    void Restored();
    // The window was closed or the script quit: the run loop ends, then Terminate.
    void Closed();
    // A stop signal: the application goes to the background (where it saves), then the run
    // ends as on a close.
    void StopSignalled();

    // A finger at a logical landscape point in pixels (0,0 top left of the screen as held).
    // Moves and ups without a finger down are dropped; a second down ends the first touch.
    void Touch(TouchPhase phase, float x, float y);
    // Typed characters: each code point arrives as one edit, as from a keyboard.
    void Type(const std::string& utf8);
    // Text pasted or committed at once (an input method's result): one edit.
    void Paste(const std::string& utf8);
    // A named key (NamedKeyCode); the text field takes "return" and "backspace" only.
    void Key(const std::string& key);
    // The device turned to the other landscape.
    void Turn();

    Orientation CurrentOrientation() const { return mOrientation; }
    bool Active() const { return mActive; }
    bool InBackground() const { return mBackground; }

    // A logical landscape point as the portrait view of a device held in `orientation` sees it,
    // in points (the shorter side of the screen is 320 points).
    static void LogicalToViewPoint(Orientation orientation, float width, float height, float x,
                                   float y, float& viewX, float& viewY);

private:
    Host& mHost;
    ApplicationDelegate* mDelegate = nullptr;
    float mWidth, mHeight;
    Orientation mOrientation;
    bool mActive = false;
    bool mFocused = true; // the window's focus, which activation waits for after a restore
    bool mBackground = false;
    bool mFingerDown = false;
    float mPrevX = 0, mPrevY = 0; // the finger's last view point

    // Whether text goes to the shared text field rather than to the delegate as keys.
    static bool TextFieldTakesKeys();
    void PressKey(int keyCode, char32_t ch);
};

} // namespace platform
