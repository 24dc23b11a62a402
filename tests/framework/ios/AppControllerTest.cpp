// The application delegate driven by the headless host: start-up order, the frame clock, touches,
// life cycle, movies and the rotation animation.
#include "framework/ios/AppController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/VertexBatch.h"
#include "framework/ios/AppMain.h"
#include "framework/ios/KovaTracker.h"
#include "framework/ios/PlatformServices.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/ReplacingFile.h"
#include "platform/RunLoop.h"
#include "platform/Screen.h"
#include "platform/headless/HeadlessHost.h"

namespace {

struct Seen {
    std::vector<std::string> events;
    std::vector<std::pair<float, float>> touches;
    std::string keys;
    std::vector<int> orientations;
    int framesAtGotFocus = -1;
    int appMains = 0, appExits = 0;
    int updatesAtTurnStart = 0, updatesAtTurnEnd = 0;
    int turnFrame = -1;
    float angleAtTurn = 0;
    bool playMovieAtFirstFocus = false;
    std::string moviePath = "/video/credits.mp4";
    MOVIESCALINGMODE movieScaling = MOVIESCALINGMODE_ASPECT_FIT;
    int scalingChanges = 0;
    bool clockAfterMovieStart = true;
    int framesAtMovieLoaded = -1, framesAtMovieFinished = -1;
    bool vibrateAtFirstFocus = false;
};
Seen gSeen;

class RecordingApp : public Kova::KovaApp {
public:
    void GotFocus() override
    {
        Kova::KovaApp::GotFocus();
        gSeen.events.push_back("GotFocus");
        if (gSeen.framesAtGotFocus < 0)
            gSeen.framesAtGotFocus = Kova::gAppController->framesDrawn();
        if (gSeen.playMovieAtFirstFocus) {
            gSeen.playMovieAtFirstFocus = false;
            Kova::PlayMovie(gSeen.moviePath, gSeen.movieScaling, MOVIECONTROLMODE_HIDDEN, 0);
            gSeen.clockAfterMovieStart = Kova::gAppController->isAnimating();
        }
        if (gSeen.vibrateAtFirstFocus) {
            gSeen.vibrateAtFirstFocus = false;
            DoVibration();
        }
    }
    void LostFocus() override
    {
        Kova::KovaApp::LostFocus();
        gSeen.events.push_back("LostFocus");
    }
    void AppEnteredBackground() override { gSeen.events.push_back("Background"); }
    void InterfaceOrientationChanged(UI_ORIENTATION o) override
    {
        Kova::KovaApp::InterfaceOrientationChanged(o);
        gSeen.orientations.push_back(int(o));
        gSeen.turnFrame = Kova::gAppController->framesDrawn();
        gSeen.updatesAtTurnStart = mUpdateCount;
        gSeen.angleAtTurn = Kova::GetWorldRotation(); // set by the frame before
    }
    void TouchBegan(_Touch* t) override
    {
        Kova::KovaApp::TouchBegan(t);
        gSeen.touches.push_back({t->x, t->y});
    }
    void MoviePlayerContentPreloadDidFinish(bool ok) override
    {
        gSeen.events.push_back(ok ? "MovieLoaded" : "MovieFailed");
        gSeen.framesAtMovieLoaded = Kova::gAppController->framesDrawn();
    }
    void MoviePlayerPlaybackDidFinish() override
    {
        gSeen.events.push_back("MovieFinished");
        gSeen.framesAtMovieFinished = Kova::gAppController->framesDrawn();
    }
    void MoviePlayerScalingModeDidChange() override { ++gSeen.scalingChanges; }
    void KeyDown(Kova::KeyCode key) override { gSeen.keys += "d" + std::to_string(key) + " "; }
    void KeyChar(wchar_t ch) override { gSeen.keys += "c" + std::to_string(int(ch)) + " "; }
    void KeyUp(Kova::KeyCode key) override { gSeen.keys += "u" + std::to_string(key) + " "; }
};

class AppControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gSeen = Seen();
        platform::RunLoop::Main().Reset();
        // Tests run in parallel processes: each gets its own folder.
        dir = ::testing::TempDir() + "appcontroller_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        platform::MakeDirs(dir + "docs");
        platform::SetDocumentsDir(dir + "docs");
        platform::SetBundleDir(dir);
        // A first start: neither the file nor its previous copy.
        std::remove((dir + "prefs.dat").c_str());
        std::remove(platform::BackupName(dir + "prefs.dat").c_str());
        platform::SetPreferencesFile(dir + "prefs.dat");
    }
    void TearDown() override
    {
        Kova::KovaTracker::waitForCounting();
        platform::RunLoop::Main().Reset();
        platform::SetCurrentHost(nullptr);
        platform::SetClockSource(nullptr);
    }

    // Runs the program's delegate on the headless host with a script.
    void Run(const std::string& script, int frames, int orientation = 3)
    {
        const std::string path = dir + "script.txt";
        std::ofstream(path) << script;
        platform::Options o;
        o.headless = true;
        o.frames = frames;
        o.script = path;
        o.orientation = platform::Orientation(orientation);
        platform::SetScreenSize(320, 480);
        platform::SetStartupOrientation(orientation);
        platform::HeadlessHost host(o);
        std::string err;
        ASSERT_TRUE(host.Open(err)) << err;
        platform::SetCurrentHost(&host);
        Kova::AppController controller;
        host.Run(controller);
        framesDrawn = controller.framesDrawn();
        platform::SetCurrentHost(nullptr);
    }

    std::string dir;
    int framesDrawn = 0;
};

TEST_F(AppControllerTest, StartsOnceDrawsBeforeFocusAndRunsTheClock)
{
    Run("", 10);
    EXPECT_EQ(gSeen.appMains, 1);
    EXPECT_EQ(gSeen.appExits, 1);
    // The first activation after loading draws one frame before the application hears of it.
    EXPECT_EQ(gSeen.framesAtGotFocus, 1);
    ASSERT_FALSE(gSeen.events.empty());
    EXPECT_EQ(gSeen.events[0], "GotFocus");
    EXPECT_EQ(framesDrawn, 11);
    EXPECT_EQ(Kova::KovaTracker::sharedInstance()->launchCount, 1);
}

TEST_F(AppControllerTest, ResignDrawsOnceMoreAndBackgroundIsNotASecondLaunch)
{
    Run("3 resign\n6 activate\n8 background\n9 foreground\n", 12);
    const std::vector<std::string> expected = {"GotFocus",  "LostFocus",  "GotFocus",
                                               "LostFocus", "Background", "GotFocus"};
    EXPECT_EQ(gSeen.events, expected);
    // 1 at activation, frames 1-2, 1 at resign, 1 at activation, 6-7, 1 at resign, 1 at
    // activation, 9-12.
    EXPECT_EQ(framesDrawn, 1 + 2 + 1 + 1 + 2 + 1 + 1 + 4);
    Kova::KovaTracker::waitForCounting();
    // Three activations count three launches; the return from the background adds no fourth.
    EXPECT_EQ(Kova::KovaTracker::sharedInstance()->launchCount, 3);
}

TEST_F(AppControllerTest, TouchesReachTheApplicationAsLogicalPointsInBothOrientations)
{
    for (int orientation : {3, 4}) {
        gSeen = Seen();
        platform::RunLoop::Main().Reset();
        Run("2 down 100 50\n3 up 100 50\n", 4, orientation);
        ASSERT_EQ(gSeen.touches.size(), 1u) << orientation;
        EXPECT_FLOAT_EQ(gSeen.touches[0].first, 100.0f);
        EXPECT_FLOAT_EQ(gSeen.touches[0].second, 50.0f);
    }
}

TEST_F(AppControllerTest, ScriptedKeysReachTheApplicationWhileNoTextFieldIsUp)
{
    Run("2 text a\n3 key escape\n4 key space\n", 5);
    EXPECT_EQ(gSeen.keys, "d97 c97 u97 d27 u27 d32 c32 u32 ");
}

TEST_F(AppControllerTest, RotationTurnsTheWorldAndSwitchesHalfWay)
{
    Run("2 rotate\n", 16);
    ASSERT_EQ(gSeen.orientations.size(), 1u);
    EXPECT_EQ(gSeen.orientations[0], 4);
    // Turned at frame 2; the switch comes with the first frame at least 150 ms in (frame 7,
    // after the activation frame and frames 1-6 were drawn).
    EXPECT_EQ(gSeen.turnFrame, 7);
    // 133 ms into the eased turn from 90 to -90 degrees: still short of half way.
    EXPECT_GT(gSeen.angleAtTurn, 0.0f);
    EXPECT_LT(gSeen.angleAtTurn, 60.0f);
    // No game updates while turning: after the switch only frames 13-16 step the game, the
    // first of them catching up at most 0.1 s (10 steps), the others about 3.3 steps each;
    // stepping all 10 frames from 7 on would give about 33.
    const int stepsAfterSwitch = gSeen.updatesAtTurnEnd - gSeen.updatesAtTurnStart;
    EXPECT_GE(stepsAfterSwitch, 18);
    EXPECT_LE(stepsAfterSwitch, 21);
    // The animation ends at -90 degrees and stays there.
    EXPECT_FLOAT_EQ(Kova::GetWorldRotation(), -90.0f);
}

TEST_F(AppControllerTest, AMovieThatCannotPlayEndsAndTheClockRestarts)
{
    gSeen.playMovieAtFirstFocus = true;
    Run("", 6);
    EXPECT_FALSE(gSeen.clockAfterMovieStart); // showing the movie stops the clock
    const std::vector<std::string> expected = {"GotFocus", "MovieFailed", "MovieFinished"};
    EXPECT_EQ(gSeen.events, expected);
    // The clock ran again after the movie: every frame of the run drew.
    EXPECT_GE(framesDrawn, 6);
}

TEST_F(AppControllerTest, AMoviesScalingModeOtherThanItsOwnReachesTheGameOnce)
{
    // The player starts showing the movie's pixels as they are (mode 0).
    for (MOVIESCALINGMODE mode : {MOVIESCALINGMODE_NONE, MOVIESCALINGMODE_ASPECT_FIT,
                                  MOVIESCALINGMODE_ASPECT_FILL, MOVIESCALINGMODE_FILL}) {
        gSeen = Seen();
        gSeen.playMovieAtFirstFocus = true;
        gSeen.movieScaling = mode;
        Run("", 4);
        EXPECT_EQ(gSeen.scalingChanges, mode == MOVIESCALINGMODE_NONE ? 0 : 1) << int(mode);
    }
}

// The build's credits movie: four seconds, 120 pictures.
const std::string kCreditsMovie = KOVA_TEST_BINARY_DIR "/bundle/video/credits.mp4";

TEST_F(AppControllerTest, AMoviePlaysOverTheStoppedClockAndItsEndRestartsIt)
{
    gSeen.playMovieAtFirstFocus = true;
    gSeen.moviePath = kCreditsMovie;
    Run("", 140);
    const std::vector<std::string> expected = {"GotFocus", "MovieLoaded", "MovieFinished"};
    EXPECT_EQ(gSeen.events, expected);
    // The game drew no frame while the movie played, and every frame after it.
    EXPECT_EQ(gSeen.framesAtMovieFinished, gSeen.framesAtMovieLoaded);
    EXPECT_GE(framesDrawn, 140 - 122);
    EXPECT_LE(framesDrawn, 140 - 118);
}

TEST_F(AppControllerTest, ATapOnTheMovieEndsItAsItsDoneButtonWouldAndNeverReachesTheGame)
{
    // From 3.2 on the movie keeps its default controls, whatever control mode is asked for.
    gSeen.playMovieAtFirstFocus = true;
    gSeen.moviePath = kCreditsMovie;
    Run("20 down 100 100\n21 up 100 100\n", 30);
    const std::vector<std::string> expected = {"GotFocus", "MovieLoaded", "MovieFinished"};
    EXPECT_EQ(gSeen.events, expected);
    EXPECT_TRUE(gSeen.touches.empty());
    EXPECT_GE(framesDrawn, 30 - 22); // the clock ran again from the tap on
}

TEST_F(AppControllerTest, TheVibrationSoundVibratesTheHeadlessDeviceForTheLog)
{
    gSeen.vibrateAtFirstFocus = true;
    platform::LogCapture log;
    Run("", 3);
    EXPECT_TRUE(log.Contains("vibrate: frame ")) << log.Text();
}

TEST(AppControllerAlone, TerminationBeforeLoadingDoesNotExitTheGame)
{
    gSeen = Seen();
    Kova::AppController c;
    c.ApplicationDidFinishLaunching();
    c.ApplicationWillTerminate();
    EXPECT_EQ(gSeen.appExits, 0);
    EXPECT_FALSE(c.appFinishedLoading());
}

} // namespace

void AppMain()
{
    ++gSeen.appMains;
    Kova::KovaAppBase* app = new RecordingApp;
    app->Init();
    app->Start();
}

void AppExit()
{
    ++gSeen.appExits;
    gSeen.updatesAtTurnEnd = Kova::gKovaAppBase->mUpdateCount;
    if (Kova::gKovaAppBase) {
        Kova::gKovaAppBase->Shutdown();
        delete Kova::gKovaAppBase;
    }
}
