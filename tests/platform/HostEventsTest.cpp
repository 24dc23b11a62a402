// The host-events core: the life cycle whatever order a host reports events in, the finger, the
// turn, and text reaching the host's input.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/HostEvents.h"
#include "platform/RunLoop.h"
#include "platform/StopSignals.h"
#include "platform/TextField.h"
#include "platform/headless/HeadlessGLHost.h"

namespace {

using platform::HostEvents;
using platform::Orientation;
using platform::TouchPhase;

// A portrait screen of 320 x 480 points at scale 1, while the tests give HostEvents a 480 x 320
// landscape view. Run returns at once because the tests call HostEvents directly and need no loop.
struct StubHost : platform::HeadlessGLHost {
    int ScreenWidthPoints() const override { return 320; }
    int ScreenHeightPoints() const override { return 480; }
    float ScreenScale() const override { return 1; }
    int Run(platform::ApplicationDelegate&) override { return 0; }
};

// Writes each delegate call as a word in one space-separated string, so a test compares order and
// number of calls at once. Numbers follow their word directly, as in "down97" or "turn4".
struct Recorder : platform::ApplicationDelegate {
    std::string calls;
    std::vector<platform::TouchPoint> touches;
    // The space goes in only between words, so a single call compares equal to its bare name.
    void Add(const char* what) { calls += calls.empty() ? what : std::string(" ") + what; }
    void ApplicationDidFinishLaunching() override { Add("launch"); }
    void ApplicationDidBecomeActive() override { Add("active"); }
    void ApplicationWillResignActive() override { Add("resign"); }
    void ApplicationDidEnterBackground() override { Add("background"); }
    void ApplicationWillEnterForeground() override { Add("foreground"); }
    void ApplicationWillTerminate() override { Add("terminate"); }
    void TouchesBegan(const platform::TouchPoint* t, int, double) override { Touch("began", t); }
    void TouchesMoved(const platform::TouchPoint* t, int, double) override { Touch("moved", t); }
    void TouchesEnded(const platform::TouchPoint* t, int, double) override { Touch("ended", t); }
    void TouchesCancelled() override { Add("cancelled"); }
    // The temporary string lives until the end of the full expression, and Add copies its
    // characters before then.
    void DeviceTurned(Orientation o) override { Add(("turn" + std::to_string(int(o))).c_str()); }
    void KeyDown(int code) override { Add(("down" + std::to_string(code)).c_str()); }
    void KeyChar(char32_t ch) override { Add(("char" + std::to_string(int(ch))).c_str()); }
    void KeyUp(int code) override { Add(("up" + std::to_string(code)).c_str()); }
    void Touch(const char* what, const platform::TouchPoint* t)
    {
        Add(what);
        // Copies the first point only, since HostEvents follows one finger; the pointer need not
        // outlive the call.
        touches.push_back(*t);
    }
};

TEST(HostEvents, LifeCycleCallsFollowTheStateWhateverOrderEventsComeIn)
{
    struct Case {
        const char* events; // f focus lost, g gained, m minimised, r restored
        const char* calls;  // after launch, before terminate
    };
    // Going to the background is always preceded by one resign, and coming back is foreground,
    // then active. In "fm" the lost focus has already resigned, so minimising adds only
    // "background"; in "fmrf" restoring makes the application active again, so the last lost focus
    // resigns anew.
    const Case cases[] = {
        {"fg", "resign active"},
        {"ffgg", "resign active"}, // repeats change nothing
        {"mr", "resign background foreground active"},
        {"mmrr", "resign background foreground active"},
        {"fm", "resign background"},                    // resigned once only
        {"mgr", "resign background foreground active"}, // focus while minimised waits
        {"r", ""},                                      // restore without minimise
        {"fmrf", "resign background foreground active resign"},
    };
    for (const Case& c : cases) {
        StubHost host;
        Recorder rec;
        HostEvents events(host, 480, 320, Orientation::LandscapeRight);
        // The cases also show that this leaves no trace: "fg" still expects a resign for its first
        // event, so the application counts as active after launch.
        events.FocusLost(); // before launch: no delegate hears it
        events.Launch(rec);
        // Drops the calls made by the launch itself, leaving only what the case's events cause.
        rec.calls.clear();
        for (const char* e = c.events; *e; ++e) {
            switch (*e) {
            case 'f':
                events.FocusLost();
                break;
            case 'g':
                events.FocusGained();
                break;
            case 'm':
                events.Minimised();
                break;
            case 'r':
                events.Restored();
                break;
            }
        }
        EXPECT_EQ(rec.calls, c.calls) << c.events;
        events.Terminate();
        events.Terminate();
        events.Minimised(); // after terminate: nothing
        // The separator is needed only when the case made calls; for "r" the whole record is
        // "terminate". The second Terminate and the late Minimised add nothing.
        EXPECT_EQ(rec.calls, std::string(c.calls) + (*c.calls ? " " : "") + "terminate");
    }
}

TEST(HostEvents, OneFingerInViewPointsAndTurnsBetweenTheLandscapes)
{
    StubHost host;
    Recorder rec;
    HostEvents events(host, 480, 320, Orientation::LandscapeRight);
    events.Launch(rec);
    rec.calls.clear();
    // The view is 480 x 320 and the delegate's points are portrait, so each check below turns a
    // landscape point into a 320 x 480 one.
    events.Touch(TouchPhase::Moved, 1, 1); // no finger down: dropped
    events.Touch(TouchPhase::Began, 100, 50);
    events.Touch(TouchPhase::Moved, 110, 60);
    events.Touch(TouchPhase::Began, 200, 100); // second press ends the first touch
    events.Touch(TouchPhase::Ended, 200, 100);
    // The finger is already up, so this repeat adds no second "ended".
    events.Touch(TouchPhase::Ended, 200, 100);
    events.Turn();
    events.Touch(TouchPhase::Began, 100, 50);
    events.Touch(TouchPhase::Cancelled, 100, 50);
    events.Turn();
    // The second press gives "ended began" from one event. The turns go to orientation 4 and back
    // to 3, the value of LandscapeRight.
    EXPECT_EQ(rec.calls, "began moved ended began ended turn4 began cancelled turn3");
    // Six touches for the seven touch words, as a cancel carries no point.
    ASSERT_EQ(rec.touches.size(), 6u);
    // With the home button right, portrait x is 320 - y and portrait y is x: the press at (100,
    // 50) becomes (270, 100).
    EXPECT_FLOAT_EQ(rec.touches[0].x, 270); // home button right: x runs down the portrait view
    EXPECT_FLOAT_EQ(rec.touches[0].y, 100);
    EXPECT_FLOAT_EQ(rec.touches[1].prevX, 270);
    EXPECT_EQ(rec.touches[2].phase, TouchPhase::Ended);
    // The last move was to (110, 60), so x is 320 - 60 = 260; the second press at (200, 100) would
    // have given 220.
    EXPECT_FLOAT_EQ(rec.touches[2].x, 260); // where the first finger last was
    EXPECT_FLOAT_EQ(rec.touches[3].x, 220);
    // A new touch starts with its previous point equal to its own, so no movement leaks in from
    // the touch before it.
    EXPECT_FLOAT_EQ(rec.touches[3].prevX, 220);
    EXPECT_EQ(rec.touches[3].touch, rec.touches[0].touch);
    // With the home button left the mapping is reversed: x is y and y is 480 - x, so (100, 50)
    // becomes (50, 380).
    EXPECT_FLOAT_EQ(rec.touches[5].x, 50); // home button left
    EXPECT_FLOAT_EQ(rec.touches[5].y, 380);
    EXPECT_EQ(events.CurrentOrientation(), Orientation::LandscapeRight);
}

TEST(HostEvents, TypingSendsOneEditPerCharacterPastingOneForAll)
{
    platform::TextField::Shared().Reset();
    platform::TextField::Shared().Show(); // the field holds the keyboard
    StubHost host;
    std::vector<std::string> got;
    // Marks named keys with "key:", so a key called "return" cannot be mistaken for typed text.
    host.SetTextInput(
        [&](const std::string& text, bool isKey) { got.push_back((isKey ? "key:" : "") + text); });
    HostEvents events(host, 480, 320, Orientation::LandscapeRight);
    Recorder rec;
    events.Launch(rec);
    rec.calls.clear();
    // The middle character is two bytes of UTF-8 and must arrive as one edit, not be split between
    // its bytes.
    events.Type("a\xC3\xA9z");
    events.Paste("hello you");
    events.Key("return");
    // Space arrives as the text " " and not as a named key, unlike return.
    events.Key("space");
    events.Key("escape"); // the field has no use for it
    const std::vector<std::string> expected = {"a",         "\xC3\xA9",   "z",
                                               "hello you", "key:return", " "};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(rec.calls, ""); // the delegate hears no keys while the field has them
    // The field is shared by the whole process; left shown, it would take the keys that later
    // tests expect at the delegate.
    platform::TextField::Shared().Reset();
}

TEST(HostEvents, WithoutATextFieldKeysReachTheDelegateAsPresses)
{
    platform::TextField::Shared().Reset();
    StubHost host;
    std::vector<std::string> got;
    host.SetTextInput([&](const std::string& text, bool) { got.push_back(text); });
    HostEvents events(host, 480, 320, Orientation::LandscapeRight);
    events.Type("aB"); // before launch: nobody hears it
    Recorder rec;
    events.Launch(rec);
    rec.calls.clear();
    struct Case {
        // A pointer to member lets one table run Type, Paste and Key through the same check.
        void (HostEvents::*call)(const std::string&);
        const char* arg;
        const char* calls;
    };
    // A typed character gives down, char and up, all with its code point: "B" is 66, and the two
    // bytes C3 A9 are the one character 233. Named keys have codes of their own and give no char,
    // except space. An unknown name such as "f1" gives nothing.
    const Case cases[] = {
        {&HostEvents::Type, "aB", "down97 char97 up97 down66 char66 up66"},
        {&HostEvents::Paste, "\xC3\xA9", "down233 char233 up233"},
        {&HostEvents::Key, "escape", "down27 up27"},
        {&HostEvents::Key, "up", "down38 up38"},
        {&HostEvents::Key, "return", "down13 up13"},
        {&HostEvents::Key, "space", "down32 char32 up32"}, // a space types a character
        {&HostEvents::Key, "f1", ""},
    };
    for (const Case& c : cases) {
        rec.calls.clear();
        (events.*c.call)(c.arg);
        EXPECT_EQ(rec.calls, c.calls) << c.arg;
    }
    // Without a shown field the host's text input stays silent, for the typing before launch as
    // well.
    EXPECT_TRUE(got.empty());
}

TEST(HostEvents, ClosedEndsTheRunLoop)
{
    // The main run loop is shared, so a quit request left by another test would make the check
    // below pass by itself.
    platform::RunLoop::Main().Reset();
    StubHost host;
    HostEvents events(host, 480, 320, Orientation::LandscapeRight);
    events.Closed();
    EXPECT_TRUE(platform::RunLoop::Main().QuitRequested());
    platform::RunLoop::Main().Reset();
}

// A stop signal takes the application's own road: to the background (where it saves), then the
// end of the run; already in the background, only the end.
TEST(HostEvents, AStopSignalGoesToTheBackgroundThenEndsTheRun)
{
    for (const bool minimisedFirst : {false, true}) {
        platform::RunLoop::Main().Reset();
        StubHost host;
        Recorder rec;
        HostEvents events(host, 480, 320, Orientation::LandscapeRight);
        events.Launch(rec);
        if (minimisedFirst)
            events.Minimised();
        // On the second pass this also drops the resign and background of the minimising, so an
        // empty record means the signal added no calls.
        rec.calls.clear();
        events.StopSignalled();
        EXPECT_EQ(rec.calls, minimisedFirst ? "" : "resign background");
        EXPECT_TRUE(platform::RunLoop::Main().QuitRequested());
        platform::RunLoop::Main().Reset();
    }
}

// The handlers only note the signal, for the host to see between frames; the process lives on.
TEST(HostEvents, StopSignalsAreNotedNotFatal)
{
    struct sigaction oldTerm, oldInt;
    // A null new action changes nothing and only reads the present handler, kept so that it can be
    // put back at the end.
    sigaction(SIGTERM, nullptr, &oldTerm);
    sigaction(SIGINT, nullptr, &oldInt);
    platform::InstallStopSignals();
    EXPECT_FALSE(platform::StopSignalled());
    kill(getpid(), SIGINT);
    EXPECT_TRUE(platform::StopSignalled());
    // The flag is already set by SIGINT, so what this adds is that the process survives SIGTERM,
    // whose default action would end it.
    kill(getpid(), SIGTERM);
    EXPECT_TRUE(platform::StopSignalled());
    // Puts the earlier handlers back, so that Ctrl-C acts on the rest of the test run as it did
    // before.
    sigaction(SIGTERM, &oldTerm, nullptr);
    sigaction(SIGINT, &oldInt, nullptr);
}

} // namespace
