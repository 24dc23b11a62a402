// A host driving the application object through the bridge with a fake clock: fixed steps,
// catch-up limit, adaptive rate, touch mapping, orientation, scale and forwarded values.
#include <gtest/gtest.h>

#include <fstream>

#include <cmath>

#include "framework/app/KovaAppBase.h"
#include "framework/ios/KovaAppBridge.h"
#include "framework/ios/PlatformServices.h"
#include "framework/widgets/EditManager.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Folders.h"
#include "platform/Locale.h"
#include "platform/Preferences.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestApp.h"

namespace {

using testsupport::AppEnvironment;
using testsupport::FakeClock;
using testsupport::TestApp;

// Calls the bridge functions as a host would and checks what reaches the application object, its
// widgets and its settings. A test sets up an AppEnvironment first, then the application, which
// the bridge can reach from its construction on, and calls Init where the test needs it. Time
// comes from a FakeClock that moves only when told to, so step counts are exact. The last tests
// turn to the platform services for resources, version lines, preferences and language.
class RecordingApp : public TestApp {
public:
    void KeyboardWillShow(Kova::TRect<int>& r) override { mKeyboard = r; }
    void MoviePlayerContentPreloadDidFinish(bool ok) override { mPreloadOk = ok ? 1 : 0; }
    bool ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION) override { return true; }
    Kova::TRect<int> mKeyboard;
    // Starts at -1, so both 0 and 1 prove that the call arrived.
    int mPreloadOk = -1;
};

// Steps run by one bridge update after the clock moved by dt.
int StepsAfter(FakeClock& clock, TestApp& app, double dt)
{
    clock.Advance(dt);
    // The counter runs for the whole life of the application, so the steps of one update are a
    // difference.
    const int before = app.mSteps;
    KovaAppBridge_Update();
    return app.mSteps - before;
}

TEST(BridgeFrameLoop, FixedStepsWithBoundedCatchUp)
{
    AppEnvironment env;
    FakeClock clock;
    TestApp app;
    app.Init();
    EXPECT_EQ(StepsAfter(clock, app, 0.0), 1) << "the first update runs exactly one step";
    EXPECT_NEAR(app.mUpdateAccumulator, 0.0, 1e-12);

    // A one-second stall advances the game by a tenth of a second only.
    EXPECT_EQ(StepsAfter(clock, app, 1.0), 10);
    // The 0.9 s beyond the cap are dropped, not saved: less than one step of 0.01 s may remain, or
    // the next updates would go on catching up.
    EXPECT_LT(app.mUpdateAccumulator, 0.01);

    // Time below one step carries over.
    app.mUpdateAccumulator = 0.0;
    EXPECT_EQ(StepsAfter(clock, app, 0.006), 0);
    EXPECT_EQ(StepsAfter(clock, app, 0.006), 1);
    // 0.006 + 0.006 = 0.012 s: one step of 0.01 s is taken and 0.002 s stay for the next update.
    EXPECT_NEAR(app.mUpdateAccumulator, 0.002, 1e-9);

    // Sixty frames of 1/60 s give a hundred steps a second.
    app.mUpdateAccumulator = 0.0;
    int steps = 0;
    // Each frame is worth 1.67 steps, so single frames run one or two; only the carried remainder
    // makes the total come out at 100.
    for (int i = 0; i < 60; ++i)
        steps += StepsAfter(clock, app, 1.0 / 60);
    EXPECT_EQ(steps, 100);
    // The runs above add up to 1 + 10 + 0 + 1 + 100 = 112 steps, and the application's own count
    // must agree.
    EXPECT_EQ(app.mUpdateCount, app.mSteps);
}

TEST(BridgeFrameLoop, AdaptiveRateStepsAThirtiethOfASecond)
{
    AppEnvironment env;
    FakeClock clock;
    TestApp app;
    app.mAdaptive = true;
    app.Init();
    EXPECT_EQ(StepsAfter(clock, app, 0.0), 1);
    EXPECT_EQ(StepsAfter(clock, app, 0.05), 1);
    // 0.05 s is one and a half steps of 1/30 s, so about 0.0167 s are left over.
    EXPECT_NEAR(app.mUpdateAccumulator, 0.05 - 1.0 / 30, 1e-9);
    // The cap is three steps (0.1 s) at this rate too.
    EXPECT_EQ(StepsAfter(clock, app, 5.0), 3);
}

// One row: the logical size and orientation, a touch with its previous point in view points, and
// the same two points as expected after mapping, prefixed with e.
struct TouchCase {
    int width, height, orientation;
    float x, y, prevX, prevY;
    float ex, ey, epx, epy;
};

TEST(BridgeTouches, AreMappedFromViewPointsToLogicalPixels)
{
    // The view is 320 x 480 points. Orientation 4 at scale 1 takes (10, 20) to (480 - 20, 10) =
    // (460, 10). Orientation 3 at scale 2 takes (100, 50) to (50 * 2, 640 - 100 * 2) = (100, 440).
    // Orientation 2 turns half round: (320 - 10, 480 - 20) = (310, 460).
    const TouchCase cases[] = {
        {480, 320, 4, 10, 20, 12, 22, 460, 10, 458, 12},
        {960, 640, 3, 100, 50, 100, 50, 100, 440, 100, 440},
        {480, 320, 3, 0, 0, 320, 480, 0, 320, 480, 0},
        // Portrait: handed on exactly as it came, neither scaled nor turned.
        {960, 640, 1, 7.5f, 9.25f, 1, 2, 7.5f, 9.25f, 1, 2},
        {480, 320, 2, 10, 20, 0, 0, 310, 460, 320, 480},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " o" << c.orientation);
        AppEnvironment env(c.width, c.height, c.orientation);
        TestApp app;
        app.Init();
        _Touch touch{};
        touch.x = c.x;
        touch.y = c.y;
        touch.prevX = c.prevX;
        touch.prevY = c.prevY;
        touch.tapCount = 1;
        // The bridge writes the mapped point back into the caller's struct, which is why the
        // checks read touch itself.
        KovaAppBridge_TouchBegan(&touch);
        EXPECT_FLOAT_EQ(touch.x, c.ex);
        EXPECT_FLOAT_EQ(touch.y, c.ey);
        EXPECT_FLOAT_EQ(touch.prevX, c.epx);
        EXPECT_FLOAT_EQ(touch.prevY, c.epy);
        KovaAppBridge_TouchEnded(&touch);
        // Cancelling after the touch has ended must be accepted too; nothing is checked beyond
        // that.
        KovaAppBridge_TouchesCancelled();
    }
}

// A widget that keeps the last point each touch call gave it.
struct PointWidget : Kova::Widget {
    int downX = 0, downY = 0, dragX = 0, dragY = 0;
    void MouseDown(int x, int y, int) override { downX = x, downY = y; }
    void MouseDrag(int x, int y) override { dragX = x, dragY = y; }
};

TEST(BridgeTouches, AnyFloatBecomesPixelsOnTheSideItPointsTo)
{
    AppEnvironment env(480, 320, 1); // portrait: view points reach the widgets unchanged
    TestApp app;
    app.Init();
    PointWidget w;
    // Covers the whole screen, so a touch that begins anywhere on it goes to this widget.
    w.Resize(0, 0, app.mWidth, app.mHeight);
    app.mWidgetManager->AddWidget(&w);
    _Touch touch{};
    touch.x = touch.prevX = 10;
    touch.y = touch.prevY = 20;
    touch.tapCount = 1;
    KovaAppBridge_TouchBegan(&touch);
    EXPECT_EQ(w.downX, 10);
    EXPECT_EQ(w.downY, 20);
    // Far beyond the range of int, where a plain C++ cast from float has no defined result.
    const float far = 1e30f;
    const std::pair<float, float> points[] = {{far, -far}, {-far, far}, {std::nanf(""), far}};
    for (const auto& [x, y] : points) {
        touch.x = touch.prevX = x;
        touch.y = touch.prevY = y;
        // The touch began on the widget, so its moves keep arriving there even when the point is
        // far outside.
        KovaAppBridge_TouchMoved(&touch);
        // Far right stays right, far up stays up; NaN lands on 0.
        EXPECT_EQ(w.dragX > 0, x > 0) << x << " " << y;
        EXPECT_EQ(w.dragY > 0, y > 0) << x << " " << y;
        // The manager keeps its own last position, which must land on the same side as the
        // widget's. A comparison with NaN is false, so 0 is right for it.
        EXPECT_EQ(app.mWidgetManager->mLastMouseX > 0, x > 0);
        EXPECT_EQ(app.mWidgetManager->mLastMouseY > 0, y > 0);
    }
    touch.x = touch.y = far;
    KovaAppBridge_TouchEnded(&touch);
    touch.x = touch.y = -far;
    KovaAppBridge_TouchBegan(&touch); // off the screen: no widget takes it
    EXPECT_EQ(app.mWidgetManager->mTouchWidget, nullptr);
    KovaAppBridge_TouchEnded(&touch);
    // The widget is declared after the application and so is destroyed first; the manager must not
    // still hold it then.
    app.mWidgetManager->RemoveWidget(&w);
}

TEST(BridgeOrientation, SwapsTheLogicalSizeAndScalesByTheShorterSide)
{
    const std::pair<int, int> sizes[] = {{480, 320}, {960, 640}, {1024, 768}};
    // The shorter side divided by 320: 320, 640 and 768 give 1, 2 and 2.4.
    const float scales[] = {1.0f, 2.0f, 2.4f};
    for (int i = 0; i < 3; ++i) {
        AppEnvironment env(sizes[i].first, sizes[i].second, 3);
        TestApp app;
        app.Init();
        EXPECT_EQ(app.mWidth, sizes[i].first);
        EXPECT_EQ(app.mHeight, sizes[i].second);
        EXPECT_FLOAT_EQ(KovaAppBridge_GetAppScaleFactor(), scales[i]);
        KovaAppBridge_InterfaceOrientationChanged(UI_ORIENTATION_PORTRAIT);
        EXPECT_EQ(app.mWidth, sizes[i].second);
        EXPECT_EQ(app.mHeight, sizes[i].first);
        // Turning swaps width and height but leaves the shorter side as it was, so the scale must
        // not move.
        EXPECT_FLOAT_EQ(KovaAppBridge_GetAppScaleFactor(), scales[i]);
        KovaAppBridge_InterfaceOrientationChanged(UI_ORIENTATION_LANDSCAPE_LEFT);
        EXPECT_EQ(app.mWidth, sizes[i].first);
        EXPECT_EQ(app.mInterfaceOrientation, UI_ORIENTATION_LANDSCAPE_LEFT);
    }
}

TEST(BridgeOrientation, LogicalPointsPlacedOnTheScreen)
{
    AppEnvironment env(480, 320, 3);
    TestApp app;
    float sx, sy;
    // Landscape at scale 1: x is 320 - 40 = 280 and y is 100. Turned the other way below, x is 40
    // and y is 480 - 100 = 380.
    app.MapLogicalPointToScreenPoint(100, 40, &sx, &sy);
    EXPECT_FLOAT_EQ(sx, 280);
    EXPECT_FLOAT_EQ(sy, 100);
    app.mInterfaceOrientation = UI_ORIENTATION_LANDSCAPE_LEFT;
    app.MapLogicalPointToScreenPoint(100, 40, &sx, &sy);
    EXPECT_FLOAT_EQ(sx, 40);
    EXPECT_FLOAT_EQ(sy, 380);
    // This orientation has no mapping to the screen, which is reported as -1 in both coordinates.
    app.mInterfaceOrientation = UI_ORIENTATION_FACE_UP;
    app.MapLogicalPointToScreenPoint(100, 40, &sx, &sy);
    EXPECT_FLOAT_EQ(sx, -1);
    EXPECT_FLOAT_EQ(sy, -1);
}

TEST(BridgeForwarding, ValuesArriveAsTheApplicationExpects)
{
    // Has to come before the application is constructed: without one the bridge answers no.
    EXPECT_FALSE(
        KovaAppBridge_ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION_LANDSCAPE_LEFT))
        << "no application object yet";
    AppEnvironment env;
    RecordingApp app;
    EXPECT_TRUE(
        KovaAppBridge_ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION_LANDSCAPE_LEFT));
    Kova::EditManager::GetManager()->mEditing = true; // the keyboard is up
    // The application itself always agrees, so this refusal comes from the edit manager's flag.
    EXPECT_FALSE(
        KovaAppBridge_ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION_LANDSCAPE_LEFT));
    // The manager is shared by the whole process, so the flag would stay set for later tests.
    Kova::EditManager::GetManager()->mEditing = false;

    // Position and size as x, y, width, height. Fractions are cut off, not rounded: 264.7 becomes
    // 264 and 480.9 becomes 480.
    const float rect[] = {0.0f, 264.7f, 480.9f, 55.2f};
    KovaAppBridge_KeyboardWillShow(rect);
    EXPECT_EQ(app.mKeyboard.mX, 0);
    EXPECT_EQ(app.mKeyboard.mY, 264);
    EXPECT_EQ(app.mKeyboard.mWidth, 480);
    EXPECT_EQ(app.mKeyboard.mHeight, 55);

    // Only the low byte counts as the answer: 0x100 is not zero as an int, yet means failure,
    // while 0x101 means success.
    KovaAppBridge_MoviePreloadDidFinish(0x100);
    EXPECT_EQ(app.mPreloadOk, 0);
    KovaAppBridge_MoviePreloadDidFinish(0x101);
    EXPECT_EQ(app.mPreloadOk, 1);

    EXPECT_EQ(KovaAppBridge_GraphicsLock(), 0);
    // A second lock on the same thread must return as well instead of waiting for the first; each
    // lock is paired with an unlock.
    EXPECT_EQ(KovaAppBridge_GraphicsLock(), 0);
    EXPECT_EQ(KovaAppBridge_GraphicsUnlock(), 0);
    EXPECT_EQ(KovaAppBridge_GraphicsUnlock(), 0);
}

TEST(PlatformServices, LocalisedResourcesFallBackToTheBaseLanguageThenEnglish)
{
    AppEnvironment env;
    const std::string bundle = platform::BundleDir();
    // Makes an empty file in the bundle, with its folders; only the path is looked up, so content
    // is not needed.
    auto put = [&](const std::string& rel) {
        platform::MakeDirs((bundle + rel).substr(0, (bundle + rel).find_last_of('/') + 1));
        FILE* f = fopen((bundle + rel).c_str(), "wb");
        // Inside a lambda a failed ASSERT leaves only the lambda, and the test goes on.
        ASSERT_NE(f, nullptr);
        fclose(f);
    };
    put("en.lproj/properties/TurvStrings.txt");
    put("pt.lproj/properties/Only.txt");
    put("pt_BR.lproj/Top.txt");
    put("/Shared.txt");
    TestApp app;
    // The search goes through pt_BR, then pt, then en, then the bundle's top folder. Each file
    // above exists at just one of these places, so each lookup proves one stage.
    app.mLanguage = "pt_BR";
    EXPECT_EQ(Kova::GetResourceDir("properties/TurvStrings.txt"),
              bundle + "en.lproj/properties/TurvStrings.txt");
    EXPECT_EQ(Kova::GetResourceDir("properties/Only.txt"), bundle + "pt.lproj/properties/Only.txt");
    EXPECT_EQ(Kova::GetResourceDir("Top.txt"), bundle + "pt_BR.lproj/Top.txt");
    EXPECT_EQ(Kova::GetResourceDir("Shared.txt"), bundle + "Shared.txt");
    // A file found nowhere gives an empty path.
    EXPECT_EQ(Kova::GetResourceDir("properties/Missing.txt"), "");
    EXPECT_EQ(Kova::GetBundleVersionInteger(), -1);
    EXPECT_EQ(Kova::GetBundleShortVersionString(), L"");
}

TEST(PlatformServices, InfoLinesOfAnyLengthAreReadWhole)
{
    AppEnvironment env;
    const std::string longText(600, 'x');
    {
        // "Note=" and 506 letters make 511 characters, all that a 512-byte line buffer can hold,
        // so a split there would make the 99 look like the version. The enclosing block closes the
        // stream, which puts the text on disk before it is read.
        std::ofstream info(platform::BundleDir() + "Info.txt", std::ios::binary);
        // A long value whose tail, were the line split, would read as a key of its own.
        info << "Note=" << std::string(506, 'n') << "CFBundleVersion=99\n"
             << "CFBundleShortVersionString=" << longText << "\r\n"
             << "CFBundleVersion=12\n";
    }
    EXPECT_EQ(Kova::GetBundleVersionInteger(), 12);
    // All 600 letters come back, without the carriage return that ended the line.
    EXPECT_EQ(Kova::GetBundleShortVersionString(), std::wstring(longText.begin(), longText.end()));
}

TEST(Settings, ExitWritesThePreferencesFileOnce)
{
    AppEnvironment env;
    for (bool changed : {false, true}) {
        int before = 0;
        {
            TestApp app;
            app.Init();
            if (changed)
                app.mMusicVolume = 0.5;
            // Counted after Init, so only what the exit writes is measured.
            before = platform::AppPreferences().FileWrites();
            app.Shutdown();
        } // and the destructor writes the settings again
        // Shutdown and the destructor both save, but together they may write the file only once,
        // whether or not a setting changed.
        EXPECT_EQ(platform::AppPreferences().FileWrites() - before, 1) << changed;
    }
    // The volume is stored as a whole number of percent: 0.5 becomes 50.
    EXPECT_EQ(platform::AppPreferences().Get("MusicVolume")->integer, 50);
    EXPECT_EQ(platform::AppPreferences().Get("InProgress")->integer, 0);
}

TEST(PlatformServices, LanguageAndLocaleComeFromTheHost)
{
    AppEnvironment env;
    // The character set after the dot and the modifier after the @ are cut off; "C" names no
    // language.
    EXPECT_EQ(platform::LanguageFromLangVariable("de_DE.UTF-8"), "de_DE");
    EXPECT_EQ(platform::LanguageFromLangVariable("C"), "");
    EXPECT_EQ(platform::LanguageFromLangVariable("sr_RS@latin"), "sr_RS");
    // Only zh gets a folder, so the language stays zh_CN while the locale falls back to zh.
    platform::MakeDirs(platform::BundleDir() + "zh.lproj/");
    platform::SetPreferredLanguage("zh_CN");
    EXPECT_EQ(Kova::GetPreferredOSLang(), "zh_CN");
    EXPECT_EQ(Kova::GetPreferredOSLocale(), "zh");
    {
        TestApp app;
        app.Init();
        EXPECT_EQ(app.mLanguage, "zh_CN");
        EXPECT_EQ(app.mLocale, "zh");
    }
    platform::SetPreferredLanguage("fr");
    // Without a folder for fr the locale falls back to en.
    EXPECT_EQ(Kova::GetPreferredOSLocale(), "en");
    // The preference is global and would otherwise reach later tests.
    platform::SetPreferredLanguage("");
}

} // namespace
