/*
 * Runs the headless host on short event scripts and compares what reaches the application with
 * what the script and the options asked for. RunScript writes the script to a file, opens a host
 * on it and stays in Run until a quit or the frame limit, while a Recorder keeps the callbacks,
 * touches and clock readings. Tests that need the host itself, to draw or to take typed text,
 * build it in place. The main run loop, the text field and the frame observer are shared by the
 * whole process, so tests that touch them put them back.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/GLExtensions.h"
#include "platform/Log.h"
#include "platform/RunLoop.h"
#include "platform/TextField.h"
#include "platform/WallClock.h"
#include "platform/headless/HeadlessHost.h"

namespace {

// Runs the frame clock only between becoming active and resigning, so the ticks show on how many
// frames it ran. Ticks are not entered in calls, which keeps the expected lists short.
struct Recorder : platform::ApplicationDelegate {
    std::vector<std::string> calls;
    // Touches of all phases in order of arrival; the phase in each point tells them apart.
    std::vector<platform::TouchPoint> touches;
    std::vector<double> tickTimes;
    std::vector<int64_t> tickDates; // wall-clock seconds
    int ticks = 0;

    void ApplicationDidFinishLaunching() override { calls.push_back("launch"); }
    void ApplicationDidBecomeActive() override
    {
        calls.push_back("active");
        // Hands back from a "start-up thread" the first time, as the real delegate does.
        if (!platform::FrameClockRunning())
            platform::PerformOnMainThread([this] {
                // The posted block and the tick both hold this, so the Recorder must live until
                // neither can run again.
                platform::StartFrameClock([this] {
                    ++ticks;
                    tickTimes.push_back(platform::ClockSeconds());
                    tickDates.push_back(platform::WallClockSeconds());
                });
            });
    }
    void ApplicationWillResignActive() override
    {
        calls.push_back("resign");
        // With the clock stopped, the next activation finds none running and posts a new start.
        platform::StopFrameClock();
    }
    void ApplicationDidEnterBackground() override { calls.push_back("background"); }
    void ApplicationWillEnterForeground() override { calls.push_back("foreground"); }
    void ApplicationWillTerminate() override { calls.push_back("terminate"); }
    void TouchesBegan(const platform::TouchPoint* t, int n, double) override { Add("began", t, n); }
    void TouchesMoved(const platform::TouchPoint* t, int n, double) override { Add("moved", t, n); }
    void TouchesEnded(const platform::TouchPoint* t, int n, double) override { Add("ended", t, n); }
    void DeviceTurned(platform::Orientation o) override
    {
        // The orientation goes in as its number, as in "turn4".
        calls.push_back("turn" + std::to_string(int(o)));
    }

    void Add(const char* what, const platform::TouchPoint* t, int n)
    {
        calls.push_back(what);
        for (int i = 0; i < n; ++i)
            touches.push_back(t[i]);
    }
};

class HeadlessHostTest : public ::testing::Test {
protected:
    // The main loop outlives each test, so it is reset on the way in as well as on the way out.
    void SetUp() override { platform::RunLoop::Main().Reset(); }
    void TearDown() override
    {
        platform::RunLoop::Main().Reset();
        platform::SetClockSource(nullptr);
        std::remove(script.c_str());
    }
    // Returns the host's last frame number: 8 for a quit on frame 8 under a limit of 100, or the
    // limit itself when nothing quits. The options come by value, so headless and script set here
    // do not reach the caller's copy.
    int RunScript(const std::string& text, platform::Options o, Recorder& rec)
    {
        // The test's name in the path keeps tests that run side by side from overwriting each
        // other's script.
        script = ::testing::TempDir() + "headless_script_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
        // The unnamed stream closes at the end of this statement, so the script is on disk before
        // the host opens it.
        std::ofstream(script) << text;
        o.headless = true;
        o.script = script;
        platform::HeadlessHost host(o);
        std::string err;
        EXPECT_TRUE(host.Open(err)) << err;
        host.Run(rec);
        return host.Frame();
    }
    std::string script;
};

TEST_F(HeadlessHostTest, LifeCycleAndFramesFollowTheScript)
{
    Recorder rec;
    platform::Options o;
    // Far beyond the script's quit, so that the quit is what ends the run.
    o.frames = 100;
    int frames = RunScript("3 background\n5 foreground\n8 quit\n", o, rec);
    EXPECT_EQ(frames, 8);
    const std::vector<std::string> expected = {"launch",     "active", "resign",   "background",
                                               "foreground", "active", "terminate"};
    EXPECT_EQ(rec.calls, expected);
    // Ticks on frames 1-2, none while in the background, then 5-8 once the clock restarted.
    EXPECT_EQ(rec.ticks, 6);
    ASSERT_GE(rec.tickTimes.size(), 2u);
    // Frames 1 and 2 are neighbours, so their ticks lie one step apart; the next pair would span
    // the pause in the background.
    EXPECT_NEAR(rec.tickTimes[1] - rec.tickTimes[0], 1.0 / 30.0, 1e-6);
}

// The game seeds level layouts from the date, so a run starts on the same date every time.
TEST_F(HeadlessHostTest, TheWallClockStartsOnAFixedDateAndMovesWithTheFrames)
{
    Recorder rec;
    platform::Options o;
    o.frames = 95;
    RunScript("", o, rec);
    ASSERT_EQ(rec.tickDates.size(), 95u);
    const platform::LocalTime start = platform::UtcTime(rec.tickDates.front());
    EXPECT_EQ(start.year, 2026);
    // Days are counted from 0, so this is 1 January.
    EXPECT_EQ(start.yearDay, 0);
    EXPECT_EQ(start.hour * 3600 + start.minute * 60 + start.second, 0);
    // 94 / 30 is 3.13, which whole seconds show as 3.
    EXPECT_EQ(rec.tickDates.back() - rec.tickDates.front(), 3); // 94 frames of 1/30 s
    // Once the host is gone the system's date is back.
    EXPECT_GT(platform::WallClockSeconds(), rec.tickDates.front() + 3600 * 24 * 300);
}

// A run a day later (--date) starts there, and the run after it on the fixed date again.
TEST_F(HeadlessHostTest, TheWallClockStartsOnTheDateTheOptionsGive)
{
    Recorder later;
    platform::Options o;
    o.frames = 2;
    o.startTime = platform::ParseDate("2026-01-02T12:30");
    RunScript("", o, later);
    ASSERT_FALSE(later.tickDates.empty());
    const platform::LocalTime start = platform::UtcTime(later.tickDates.front());
    EXPECT_EQ(start.year, 2026);
    EXPECT_EQ(start.yearDay, 1);
    EXPECT_EQ(start.hour * 60 + start.minute, 12 * 60 + 30);
    // The fixture resets the loop between tests only, so a second run within one needs its own
    // reset.
    platform::RunLoop::Main().Reset();
    Recorder again;
    // -1 means that no date is given.
    o.startTime = -1;
    RunScript("", o, again);
    ASSERT_FALSE(again.tickDates.empty());
    // One day, twelve hours and thirty minutes, 131400 seconds, from the fixed midnight to the
    // date given above.
    EXPECT_EQ(later.tickDates.front() - again.tickDates.front(), 86400 + 12 * 3600 + 30 * 60);
}

TEST_F(HeadlessHostTest, LogicalPointsBecomePortraitViewPointsForBothOrientations)
{
    struct Case {
        int orientation;
        int width, height;
        float lx, ly;
        float vx, vy;
    };
    // Script positions are landscape pixels; the delegate gets portrait points of a 320 x 480
    // view. Orientation 3 gives x = 320 - ly and y = lx, so (100, 50) becomes (270, 100).
    // Orientation 4 gives x = ly and y = 480 - lx, so the same point becomes (50, 380). On the 960
    // x 640 screen (100, 440) is first halved to (50, 220), then turned to (100, 50).
    const Case cases[] = {
        {3, 480, 320, 100, 50, 270, 100}, // home button right
        {4, 480, 320, 100, 50, 50, 380},
        {3, 960, 640, 100, 440, 100, 50}, // 2x screen: points are half the pixels
    };
    for (const Case& c : cases) {
        platform::RunLoop::Main().Reset();
        Recorder rec;
        platform::Options o;
        o.orientation = platform::Orientation(c.orientation);
        o.screenWidth = c.width;
        o.screenHeight = c.height;
        o.frames = 3;
        RunScript("1 down " + std::to_string(c.lx) + " " + std::to_string(c.ly) + "\n2 move " +
                      std::to_string(c.lx) + " " + std::to_string(c.ly) + "\n",
                  o, rec);
        // The finger is still down when the run ends, and no Ended touch is made up for it.
        ASSERT_EQ(rec.touches.size(), 2u);
        EXPECT_FLOAT_EQ(rec.touches[0].x, c.vx) << c.orientation << " " << c.width;
        EXPECT_FLOAT_EQ(rec.touches[0].y, c.vy);
        EXPECT_EQ(rec.touches[0].phase, platform::TouchPhase::Began);
        EXPECT_EQ(rec.touches[1].phase, platform::TouchPhase::Moved);
        // The move repeats the press's position, so its previous point is the same converted
        // point.
        EXPECT_FLOAT_EQ(rec.touches[1].prevX, c.vx);
    }
}

TEST_F(HeadlessHostTest, RotateTogglesLandscapeAndMovesWithoutAFingerAreDropped)
{
    Recorder rec;
    platform::Options o;
    o.frames = 5;
    // No press comes before the move or the up, so neither reaches the delegate.
    RunScript("1 move 5 5\n1 up 5 5\n2 rotate\n3 rotate\n", o, rec);
    EXPECT_TRUE(rec.touches.empty());
    // The first rotate reports 4 and the second 3, so the run started in 3.
    const std::vector<std::string> expected = {"launch", "active", "turn4", "turn3", "terminate"};
    EXPECT_EQ(rec.calls, expected);
}

TEST_F(HeadlessHostTest, AScreenshotThatCannotBeWrittenIsLoggedAndTheRunGoesOn)
{
    platform::LogCapture log;
    Recorder rec;
    platform::Options o;
    o.frames = 4;
    // All four frames are run although the shot on frame 2 failed.
    EXPECT_EQ(RunScript("2 shot /nonexistent/dir/shot.png\n", o, rec), 4);
    EXPECT_TRUE(log.Contains("turv: error: cannot write the screenshot /nonexistent/dir/shot.png"))
        << log.Text();
}

// A shot is the portrait framebuffer turned the way the device is held: the framebuffer's top
// left corner (its first column) is the shot's top right corner held left, its bottom left held
// right. The framebuffer is 40 x 24, so the strips the shot is read in do not divide it.
TEST_F(HeadlessHostTest, AShotIsTheFramebufferTurnedTheWayTheDeviceIsHeld)
{
    // Draws once, at launch; the shot on frame 2 reads what that left in the framebuffer. The
    // marks differ in colour, size and corner, so a mirrored picture cannot pass for a turned one.
    struct Painter : Recorder {
        platform::HeadlessHost* host = nullptr;
        void ApplicationDidFinishLaunching() override
        {
            ASSERT_TRUE(host->CreateContext());
            // Portrait, 24 wide and 40 high; the turn swaps the sides in the shot.
            ASSERT_TRUE(host->CreateSurface(24, 40));
            platform::glBindFramebufferOES(GL_FRAMEBUFFER_OES, host->Framebuffer());
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 24, 40);
            glClearColor(0, 0, 1, 1); // blue
            glClear(GL_COLOR_BUFFER_BIT);
            // Rows 37 to 39 are the top three of 40, which makes the mark 2 wide and 3 high.
            glScissor(0, 37, 2, 3); // red: the top left corner (GL's rows run bottom up)
            glClearColor(1, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glScissor(20, 0, 4, 1); // green: the bottom row's right end
            glClearColor(0, 1, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
            glFinish();
        }
    };
    struct Case {
        platform::Orientation held;
        int redX, redY, greenX, greenY; // a pixel of each in the 40 x 24 shot
    };
    // With framebuffer column c and row r counted from the top, held left the pixel goes to (39 -
    // r, c), held right to (r, 23 - c). Red at c = 0, r = 0 thus lands on (39, 0) or (0, 23), and
    // green at c = 23, r = 39 on (0, 23) or (39, 0).
    const Case cases[] = {
        {platform::Orientation::LandscapeLeft, 39, 0, 0, 23},
        {platform::Orientation::LandscapeRight, 0, 23, 39, 0},
    };
    for (const Case& c : cases) {
        platform::RunLoop::Main().Reset();
        const std::string shot = ::testing::TempDir() + "headless_turned.png";
        // A picture left by the case before, or by an earlier run, must not pass for this one's.
        std::remove(shot.c_str());
        script = ::testing::TempDir() + "headless_turned.txt";
        std::ofstream(script) << "2 shot " << shot << "\n";
        platform::Options o;
        o.frames = 3;
        o.headless = true;
        o.script = script;
        o.orientation = c.held;
        platform::HeadlessHost host(o);
        std::string err;
        ASSERT_TRUE(host.Open(err)) << err;
        Painter painter;
        // The painter makes its context and surface through the host during Run, so the pointer
        // has to be set first.
        painter.host = &host;
        host.Run(painter);

        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, shot.c_str())) << shot;
        // Has to be set before PNG_IMAGE_SIZE, which works out the buffer from it: four bytes a
        // pixel, the step that at() uses.
        image.format = PNG_FORMAT_RGBA;
        // at() takes a row as 40 pixels, so the size is settled before any pixel is read.
        ASSERT_EQ(image.width, 40u);
        ASSERT_EQ(image.height, 24u);
        std::vector<unsigned char> px(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, px.data(), 0, nullptr));
        // Spells a pixel as three letters, one for each channel above 128, so pure red reads
        // "r--". The comparison is coarse on purpose: it tells the marks apart, not shades.
        auto at = [&](int x, int y) {
            const unsigned char* p = &px[(size_t(y) * 40 + size_t(x)) * 4];
            // The middle term is a std::string so that the character before it is joined as text,
            // not added as a number.
            return (p[0] > 128 ? 'r' : '-') + std::string(p[1] > 128 ? "g" : "-") +
                   (p[2] > 128 ? "b" : "-");
        };
        EXPECT_EQ(at(c.redX, c.redY), "r--") << int(c.held);
        EXPECT_EQ(at(c.greenX, c.greenY), "-g-") << int(c.held);
        // The middle lies in neither mark and must still show the blue background.
        EXPECT_EQ(at(20, 12), "--b") << int(c.held);
        std::remove(shot.c_str());
    }
}

TEST_F(HeadlessHostTest, TextIsTypedOneCharacterAnEditAndPasteLandsWholeOrNotAtAll)
{
    // A field that takes at most three characters, as an edit widget with a maximum does: an
    // edit that would pass it is refused whole.
    platform::TextField& field = platform::TextField::Shared();
    field.Reset();
    // The length the edit would leave: the present one, less what is replaced, plus what comes in.
    // With "ab" in the field, "c" gives 2 - 0 + 1 = 3 and is taken; "d" then gives 4 and is
    // refused.
    field.mShouldChangeCharacters = [&](int, int length, const std::u32string& text) {
        return field.Length() - length + int(text.size()) <= 3;
    };
    field.Show();
    struct Case {
        const char* script;
        const char* text;
    };
    // Typed text is one edit a character, so "abc" gets in before the limit refuses the rest. The
    // paste is a single edit of six characters and leaves nothing. In the last case the pasted
    // "ab" leaves room for "c" but not for "d".
    const Case cases[] = {
        {"1 text abcdef\n", "abc"},
        {"1 paste abcdef\n", ""},
        {"1 paste ab\n2 text cd\n", "abc"},
    };
    for (const Case& c : cases) {
        platform::RunLoop::Main().Reset();
        // The cases share one field, and text left by the last would count towards the three
        // characters.
        field.SetText(U"");
        Recorder rec;
        platform::Options o;
        o.frames = 3;
        script = ::testing::TempDir() + "headless_text.txt";
        std::ofstream(script) << c.script;
        o.headless = true;
        o.script = script;
        platform::HeadlessHost host(o);
        // The host hands over both named keys and plain text here, and isKey tells them apart. It
        // is set before Run, during which the script's events are delivered.
        host.SetTextInput([](const std::string& text, bool isKey) {
            if (isKey)
                platform::TextField::Shared().PressKey(text);
            else
                platform::TextField::Shared().TypeText(text);
        });
        std::string err;
        ASSERT_TRUE(host.Open(err)) << err;
        host.Run(rec);
        EXPECT_EQ(field.TextUtf8(), c.text) << c.script;
    }
    // The field outlives this test, so it is reset for whoever uses it next.
    field.Reset();
}

TEST_F(HeadlessHostTest, ScreenshotsAskedForOnTheCommandLineComeDueAmongTheScriptsEvents)
{
    // This delegate draws nothing, so each screenshot that comes due is logged as not written.
    platform::LogCapture log;
    Recorder rec;
    platform::Options o;
    o.frames = 4;
    // Frame 3 lies between the script's events on 2 and 9. The shot must come due by its own
    // frame, since a run of four frames never gets as far as 9.
    o.screenshots.push_back({3, "/nonexistent/option_shot.png"});
    RunScript("2 resign\n9 activate\n", o, rec); // one script event past the run's end
    EXPECT_TRUE(log.Contains("cannot write the screenshot /nonexistent/option_shot.png"))
        << log.Text();
}

} // namespace

TEST_F(HeadlessHostTest, AnObserversEventsComeInTheNextFrameAfterThatFramesScriptEvents)
{
    Recorder rec;
    std::vector<int> seen;
    // The observer is static, so it can be set before RunScript makes the host. It is called with
    // the number of the frame just run and a list to fill with events for the following one.
    platform::HeadlessHost::SetFrameObserver(
        [&](int frame, std::vector<platform::ScriptEvent>& next) {
            seen.push_back(frame);
            platform::ScriptEvent e;
            if (frame == 2) {
                e.kind = platform::ScriptEventKind::TouchUp;
                e.x = e.y = 20;
            } else if (frame == 5) {
                e.kind = platform::ScriptEventKind::Quit;
            } else {
                // On other frames nothing is queued; falling through would add a default event
                // each time.
                return;
            }
            e.frame = -1; // the host sets the frame
            next.push_back(e);
        });
    platform::Options o;
    o.frames = 50;
    const int frames = RunScript("3 down 10 10\n", o, rec);
    // The observer holds a reference to seen, so it is taken out before that vector goes away.
    platform::HeadlessHost::SetFrameObserver({});
    EXPECT_EQ(frames, 6); // the quit queued after frame 5 ends frame 6
    // Frame 6 is in the list too: the observer is called even after the frame that quits.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The script's press of frame 3 first, then the observer's release queued after frame 2.
    ASSERT_EQ(rec.touches.size(), 2u);
    // If the release came first, it would find no finger down and be dropped, leaving one touch
    // instead of two.
    EXPECT_EQ(rec.touches[0].phase, platform::TouchPhase::Began);
    EXPECT_EQ(rec.touches[1].phase, platform::TouchPhase::Ended);
    // An observer's quit ends the run like a script's, with terminate as the last call.
    EXPECT_EQ(rec.calls.back(), "terminate");
}
