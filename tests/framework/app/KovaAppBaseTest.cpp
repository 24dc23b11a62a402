// The application object: settings across restarts, the loading thread, audio controls, file
// operations, properties and deferred deletion.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "framework/app/SimpleThread.h"
#include "framework/sound/MusicInterface.h"
#include "framework/util/Buffer.h"
#include "framework/util/CritSect.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Preferences.h"
#include "platform/audio/AudioSession.h"
#include "tests/support/FakeClock.h"
#include "tests/support/StubSoundManager.h"
#include "tests/support/TestApp.h"

namespace {

using testsupport::AppEnvironment;
using testsupport::TestApp;

int ReadInt(const char* key)
{
    auto v = platform::AppPreferences().Get(key);
    EXPECT_TRUE(v && v->type == platform::PreferenceValue::Integer) << key;
    return v ? v->integer : -999;
}

// ---- Settings ----

TEST(KovaAppSettings, SurviveARestartWithTheFrameworkKeys)
{
    AppEnvironment env;
    {
        TestApp app;
        EXPECT_DOUBLE_EQ(app.GetMusicVolume(), 0.85);
        EXPECT_DOUBLE_EQ(app.GetSfxVolume(), 0.85);
        app.Init();
        // An empty store keeps the constructor's values and marks a run in progress.
        EXPECT_DOUBLE_EQ(app.GetMusicVolume(), 0.85);
        EXPECT_FALSE(app.IsMuted());
        EXPECT_EQ(ReadInt("InProgress"), 1);
        // Volumes are stored as whole percents: 0.5525 is written as 55 and comes back as 0.55
        // after the restart.
        app.SetSfxVolume(0.5525);
        app.SetMusicVolume(0.85);
        app.Mute(false);
        app.Shutdown();
        EXPECT_EQ(ReadInt("MusicVolume"), 85);
        EXPECT_EQ(ReadInt("SfxVolume"), 55);
        // What is stored is the mute count, here one call to Mute, not a plain yes or no.
        EXPECT_EQ(ReadInt("Muted"), 1);
        EXPECT_EQ(ReadInt("InProgress"), 0);
    }
    // A new process reads the file afresh.
    platform::SetPreferencesFile(env.PrefsFile());
    TestApp app;
    app.Init();
    EXPECT_DOUBLE_EQ(app.GetMusicVolume(), 0.85);
    EXPECT_DOUBLE_EQ(app.GetSfxVolume(), 0.55);
    EXPECT_TRUE(app.IsMuted());
    EXPECT_EQ(ReadInt("InProgress"), 1);
}

TEST(KovaAppSettings, ReadingAppliesOnlyIntegersAndKeepsTheMuteNesting)
{
    AppEnvironment env;
    TestApp app;
    // Stored as text on purpose: a setting of the wrong type is ignored, so the volume stays at
    // 0.85 and does not become 0.40.
    ASSERT_TRUE(app.RegistryWriteString("MusicVolume", "40"));
    // A stored count of 3 needs three Unmute calls before sound returns; after two the app is
    // still muted.
    ASSERT_TRUE(app.RegistryWriteInteger("Muted", 3));
    app.ReadFromRegistry();
    EXPECT_DOUBLE_EQ(app.GetMusicVolume(), 0.85);
    EXPECT_EQ(app.mMuteCount, 3);
    app.Unmute(false);
    app.Unmute(false);
    EXPECT_TRUE(app.IsMuted());
    app.Unmute(false);
    EXPECT_FALSE(app.IsMuted());
    // Settings are written at destruction only after they were read; they were.
}

TEST(KovaAppSettings, TypedReadsAndWrites)
{
    AppEnvironment env;
    TestApp app;
    std::string text = "unchanged";
    // 300 characters are too many for the read, which fails and leaves the output alone, while 255
    // still fit.
    ASSERT_TRUE(app.RegistryWriteString("long", std::string(300, 'x')));
    EXPECT_FALSE(app.RegistryReadString("long", &text));
    EXPECT_EQ(text, "unchanged");
    ASSERT_TRUE(app.RegistryWriteString("fits", std::string(255, 'y')));
    EXPECT_TRUE(app.RegistryReadString("fits", &text));
    EXPECT_EQ(text, std::string(255, 'y'));

    int value = 17;
    EXPECT_FALSE(app.RegistryReadInteger("fits", &value)); // text, not an integer
    EXPECT_FALSE(app.RegistryReadInteger("absent", &value));
    EXPECT_EQ(value, 17);
    ASSERT_TRUE(app.RegistryWriteInteger("neg", -5));
    EXPECT_TRUE(app.RegistryReadInteger("neg", &value));
    EXPECT_EQ(value, -5);

    const unsigned char bytes[] = {1, 2, 3};
    EXPECT_TRUE(app.RegistryWrite("blob", 2, bytes, 3));
    // Starts at a value other than the one written, so the check below shows that the stored type
    // is reported even though the read returns false.
    unsigned long type = 9, length = 3;
    unsigned char out[4] = {};
    EXPECT_FALSE(app.RegistryRead("blob", &type, out, &length)); // bytes are not read back
    EXPECT_EQ(type, 2u);
    EXPECT_EQ(length, 3u);

    // An unsupported type is refused before anything is stored, so the key must not exist
    // afterwards.
    EXPECT_FALSE(app.RegistryWrite("bad", 5, bytes, 3));
    EXPECT_FALSE(platform::AppPreferences().Get("bad"));
}

// ---- Loading thread ----

TEST(KovaAppLoading, RunsReportsProgressAndIsNoticedOnce)
{
    AppEnvironment env;
    testsupport::FakeClock clock;
    // Declared before the app because the loading thread uses them, and the app's destructor waits
    // for that thread.
    std::atomic<bool> halfway{false}, release{false};
    TestApp app;
    // Runs on the loading thread and holds it at 2 of 4 tasks until the test sets release, so the
    // progress of 0.5 can be read without a race.
    app.mLoading = [&](TestApp* self) {
        self->mNumLoadingThreadTasks = 4;
        self->mCompletedLoadingThreadTasks = 2;
        halfway = true;
        while (!release)
            std::this_thread::yield();
        self->mCompletedLoadingThreadTasks = 4;
    };
    app.Init();
    app.Start();
    app.StartLoadingThread(); // a second start does nothing
    while (!halfway)
        std::this_thread::yield();
    EXPECT_DOUBLE_EQ(app.GetLoadingThreadProgress(), 0.5);
    release = true;
    while (!app.mLoadingThreadCompleted)
        std::this_thread::yield();
    // The counters are at the total, but the bar shows 1.0 only once the end is noticed.
    EXPECT_DOUBLE_EQ(app.GetLoadingThreadProgress(), 1.0);
    // The thread only sets a flag; the completion call is made by the next UpdateApp, so none has
    // happened yet.
    EXPECT_EQ(app.mCompletedCalls, 0);
    app.UpdateApp();
    EXPECT_EQ(app.mCompletedCalls, 1);
    // Lets fake time pass, so the second call is more than a repeat at the same instant and still
    // must not report completion again.
    clock.Advance(0.05);
    app.UpdateApp();
    EXPECT_EQ(app.mCompletedCalls, 1);
    EXPECT_DOUBLE_EQ(app.GetLoadingThreadProgress(), 1.0);
}

TEST(KovaAppLoading, ProgressIsBoundedAndZeroWithoutATotal)
{
    AppEnvironment env;
    TestApp app;
    app.mLoadingThreadStarted = true; // as if running
    EXPECT_DOUBLE_EQ(app.GetLoadingThreadProgress(), 0.0);
    // With a total of 0 the progress stays 0 whatever the completed count; with a total of 20, 30
    // / 20 = 1.5 is capped at 1.0.
    app.mCompletedLoadingThreadTasks = 30;
    EXPECT_DOUBLE_EQ(app.GetLoadingThreadProgress(), 0.0);
    app.mNumLoadingThreadTasks = 20;
    EXPECT_DOUBLE_EQ(app.GetLoadingThreadProgress(), 1.0);
    // Cleared by hand because the destructor waits for a started thread, and here there is none to
    // finish.
    app.mLoadingThreadStarted = false;
}

TEST(KovaAppLoading, DestructionWaitsForARunningThread)
{
    AppEnvironment env;
    std::atomic<bool> running{false}, finished{false};
    {
        TestApp app;
        app.mLoading = [&](TestApp*) {
            running = true;
            // Keeps the thread busy while the app is being destroyed; a destructor that did not
            // wait would leave finished false at the check.
            Kova::Sleep(100);
            finished = true;
        };
        app.StartLoadingThread();
        // Leaving the scope earlier could destroy the app before the thread had entered the
        // callback.
        while (!running)
            std::this_thread::yield();
    }
    EXPECT_TRUE(finished);
}

// Takes the place of pthread_create and reports EAGAIN, its error for lack of resources, without
// starting anything.
int FailToCreate(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) { return EAGAIN; }

TEST(KovaAppLoading, AThreadThatCannotStartDoesNotHangDestruction)
{
    AppEnvironment env;
    auto saved = Kova::CDetachedThread::sCreate;
    Kova::CDetachedThread::sCreate = FailToCreate;
    {
        TestApp app;
        app.StartLoadingThread();
        // The app counts as started but never completes, so from these two flags alone a failed
        // start looks like a thread still running.
        EXPECT_TRUE(app.mLoadingThreadStarted);
        EXPECT_FALSE(app.mLoadingThreadCompleted);
        EXPECT_LT(app.GetLoadingThreadProgress(), 1.0);
    } // returns instead of sleeping forever
    // The hook is static; left in place, it would stop later tests from starting their threads.
    Kova::CDetachedThread::sCreate = saved;
}

TEST(KovaAppLoading, PriorityScale)
{
    const int saved[] = {Kova::CSimpleThread::sInitialPriority, Kova::CSimpleThread::sMinPriority,
                         Kova::CSimpleThread::sMaxPriority};
    Kova::CSimpleThread::sInitialPriority = 31;
    Kova::CSimpleThread::sMinPriority = 0;
    Kova::CSimpleThread::sMaxPriority = 47;
    // The scale has two straight parts: 0 to 1 spans minimum to initial, 1 to 2 spans initial to
    // maximum. So 0.5 gives 0.5 * 31 = 15.5, cut to 15, and 1.5 gives 31 + 0.5 * 16 = 39; values
    // outside 0 to 2 are clamped.
    const std::pair<float, int> cases[] = {{0.5f, 15}, {1.5f, 39}, {3.0f, 47}, {-1.0f, 0},
                                           {1.0f, 31}, {0.0f, 0},  {2.0f, 47}};
    for (auto [p, expected] : cases)
        EXPECT_EQ(Kova::CSimpleThread::PriorityFor(p), expected) << p;
    Kova::CSimpleThread::sInitialPriority = saved[0];
    Kova::CSimpleThread::sMinPriority = saved[1];
    Kova::CSimpleThread::sMaxPriority = saved[2];
}

TEST(CritSect, IsRecursiveAndNeedsEveryUnlock)
{
    Kova::CritSect crit;
    ASSERT_EQ(crit.Lock(), 0);
    ASSERT_EQ(crit.Lock(), 0);
    // Tries the lock from a second thread, since a recursive mutex would always let the owning
    // thread in again.
    auto otherGetsIt = [&] {
        bool got = false;
        std::thread t([&] {
            // pthread_mutex_trylock returns 0 when it takes the lock, which must then be released
            // by this same thread.
            got = pthread_mutex_trylock(&crit.mCriticalSection) == 0;
            if (got)
                crit.Unlock();
        });
        // Joined before got is read, as the other thread writes to it by reference.
        t.join();
        return got;
    };
    EXPECT_FALSE(otherGetsIt());
    crit.Unlock();
    EXPECT_FALSE(otherGetsIt());
    crit.Unlock();
    EXPECT_TRUE(otherGetsIt());
}

// ---- Audio ----

struct AudioLog {
    // One list for both sound effects and music, so tests can check the order of calls between the
    // two.
    std::vector<std::string> calls;
};

class RecordingSoundManager : public testsupport::StubSoundManager {
public:
    explicit RecordingSoundManager(AudioLog* log)
        : mLog(log)
    {
    }
    void Enable(bool e) override
    {
        mLog->calls.push_back(std::string("sfx enable ") + (e ? "1" : "0"));
    }
    // std::to_string prints six decimals, which is why the expected texts read like "0.850000".
    void SetVolume(double v) override { mLog->calls.push_back("sfx volume " + std::to_string(v)); }
    AudioLog* mLog;
};

class RecordingMusic : public Kova::MusicInterface {
public:
    explicit RecordingMusic(AudioLog* log)
        : mLog(log)
    {
    }
    void Enable(bool e) override
    {
        mLog->calls.push_back(std::string("music enable ") + (e ? "1" : "0"));
    }
    void SetVolume(float v) override { mLog->calls.push_back("music volume " + std::to_string(v)); }
    AudioLog* mLog;
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The audio session is shared by the whole process, so it is reset before and after each
        // test to keep one from affecting the next.
        platform::AudioSession::Shared().Reset();
        mApp.mSoundManager = new RecordingSoundManager(&mLog);
        mApp.mMusicInterface = new RecordingMusic(&mLog);
    }
    void TearDown() override { platform::AudioSession::Shared().Reset(); }
    std::vector<std::string> Take()
    {
        auto calls = std::move(mLog.calls);
        // A moved-from vector has unspecified contents, so it is emptied explicitly; the next Take
        // then returns only newer calls.
        mLog.calls.clear();
        return calls;
    }

    AppEnvironment mEnv;
    // Declared before mApp, so the log still exists for any sound call made while the app is being
    // destroyed.
    AudioLog mLog;
    TestApp mApp;
};

TEST_F(AudioTest, MutingNestsAndVolumesAreKeptWhileMuted)
{
    mApp.Mute(false);
    mApp.Mute(false);
    // Two mutes and one unmute leave the count at 1, so the app is still muted for the next steps.
    mApp.Unmute(false);
    Take();
    mApp.SetMusicVolume(0.6);
    // While muted the player is sent 0, but the app remembers 0.6 and sends it once the last mute
    // is lifted.
    EXPECT_EQ(Take(), std::vector<std::string>{"music volume 0.000000"});
    EXPECT_DOUBLE_EQ(mApp.GetMusicVolume(), 0.6);
    mApp.Unmute(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"music volume 0.600000", "sfx volume 0.850000"}));
    mApp.Unmute(false); // already unmuted: stays 0 and re-applies
    EXPECT_EQ(mApp.mMuteCount, 0);
    EXPECT_EQ(Take().size(), 2u);
    mApp.SetMasterVolume(0.3);
    EXPECT_DOUBLE_EQ(mApp.GetSfxVolume(), 0.3);
}

TEST_F(AudioTest, FocusDrivesTheSessionOncePerActivation)
{
    auto& session = platform::AudioSession::Shared();
    session.SetOtherAudioIsPlaying(true);
    session.ClearHistory();
    mApp.GotFocus();
    // Other audio is playing, so gaining focus enables effects but leaves music off and picks the
    // category that mixes with it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"sfx enable 1", "music enable 0"}));
    EXPECT_EQ(session.Category(), platform::AudioSessionCategory::Ambient);
    EXPECT_TRUE(session.IsActive());
    const size_t after = session.History().size();
    mApp.GotFocus(); // no second activation
    EXPECT_EQ(session.History().size(), after);
    Take();

    // Asking for music explicitly wins over the other audio: effects go off and on again as the
    // session changes to SoloAmbient.
    mApp.EnableMusic(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"sfx enable 0", "sfx enable 1", "music enable 1"}));
    EXPECT_EQ(session.Category(), platform::AudioSessionCategory::SoloAmbient);
    // Disabling twice must reach the player only once.
    mApp.EnableMusic(false);
    mApp.EnableMusic(false);
    EXPECT_EQ(Take(), std::vector<std::string>{"music enable 0"});

    mApp.LostFocus();
    EXPECT_EQ(Take(), (std::vector<std::string>{"music enable 0", "sfx enable 0"}));
    EXPECT_FALSE(session.IsActive());
    session.SetOtherAudioIsPlaying(false);
    mApp.GotFocus();
    // With no other audio playing, gaining focus turns music on again, even though
    // EnableMusic(false) was the last request.
    EXPECT_EQ(Take(), (std::vector<std::string>{"sfx enable 1", "music enable 1"}));
    EXPECT_EQ(session.Category(), platform::AudioSessionCategory::SoloAmbient);
}

// ---- Files and properties ----

class FilesTest : public ::testing::Test {
protected:
    // Reads the file without the app's own code, so a test sees what is really on disk.
    std::string Slurp(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    AppEnvironment mEnv;
    TestApp mApp;
};

TEST_F(FilesTest, WholeFileWriteMakesFoldersAndReadsBack)
{
    const std::string path = mEnv.Dir() + "/userdata/a/b.dat";
    // The embedded null shows that the length is used, not a terminator: sizeof counts 7 + 1 + 5 +
    // 1 = 14 bytes, where strlen would stop at 7.
    const char data[] = "profile\0bytes";
    ASSERT_TRUE(mApp.WriteBytesToFile(path, data, sizeof data));
    EXPECT_TRUE(mApp.FileExists(path));
    Kova::Buffer buffer;
    ASSERT_TRUE(mApp.ReadBufferFromFile(path, &buffer));
    ASSERT_EQ(buffer.GetDataLen(), static_cast<int>(sizeof data));
    EXPECT_EQ(0, memcmp(buffer.GetDataPtr(), data, sizeof data));

    // An empty write is valid: it replaces the old content, and reading it back succeeds with
    // length 0 instead of failing.
    ASSERT_TRUE(mApp.WriteBytesToFile(path, "", 0));
    ASSERT_TRUE(mApp.ReadBufferFromFile(path, &buffer));
    EXPECT_EQ(buffer.GetDataLen(), 0);

    EXPECT_TRUE(mApp.EraseFile(path));
    EXPECT_FALSE(mApp.FileExists(path));
    EXPECT_FALSE(mApp.EraseFile(path));
    EXPECT_FALSE(mApp.ReadBufferFromFile(path, &buffer));
}

TEST_F(FilesTest, AnIncompleteWriteKeepsTheOldFile)
{
    const std::string path = mEnv.Dir() + "/save.dat";
    ASSERT_TRUE(mApp.WriteBytesToFile(path, "old", 3));
    // A file-size limit makes the write stop part way, as a full disk would.
    std::vector<char> big(256 * 1024, 'n');
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit limit = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges; 4096 bytes is
    // far below the 262144 being written.
    limit.rlim_cur = 4096;
    // The default action of SIGXFSZ ends the process; when it is ignored, the write fails with an
    // error the app can handle.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool wrote = mApp.WriteBytesToFile(path, big.data(), big.size());
    // Lifted before the checks, because the limit applies to every file the process writes,
    // including any test output.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(wrote);
    EXPECT_EQ(Slurp(path), "old");
    // No temporary file is left beside it.
    EXPECT_EQ(system(("test $(ls '" + mEnv.Dir() + "' | grep -c save) -eq 1").c_str()), 0);
}

TEST_F(FilesTest, AReadThatCannotCompleteIsReported)
{
    // A folder opens for reading but yields no bytes.
    Kova::Buffer buffer;
    const unsigned char keep[] = {9};
    // Filled beforehand to show that a failed read leaves the buffer's earlier content in place.
    buffer.SetData(keep, 1);
    EXPECT_FALSE(mApp.ReadBufferFromFile(mEnv.Dir(), &buffer));
    EXPECT_EQ(buffer.GetDataLen(), 1);
}

TEST_F(FilesTest, PropertiesFeedTheNumericTable)
{
    // A key made of digits is also entered in the numeric table under its value; the property map
    // takes the latest text, while that table keeps the first.
    mApp.SetString("1234", L"first");
    mApp.SetString("1234", L"second");
    mApp.SetString("TITLE", L"title");
    EXPECT_EQ(mApp.mStringProperties["1234"], L"second");
    ASSERT_NE(mApp.mOstrelLoc.GetString(1234), nullptr);
    EXPECT_EQ(*mApp.mOstrelLoc.GetString(1234), L"first"); // older text kept
    EXPECT_EQ(mApp.mStringProperties["TITLE"], L"title");
    EXPECT_EQ(mApp.GetInteger("anything", 42), 42);
}

// ---- Deferred deletion ----

class DoomedWidget : public Kova::Widget {
public:
    explicit DoomedWidget(int* deleted)
        : mDeleted(deleted)
    {
    }
    ~DoomedWidget() override { ++*mDeleted; }
    int* mDeleted;
};

TEST(KovaAppDeferredDeletion, QueuedWidgetsGoAtTheNextStepOrAtShutdown)
{
    AppEnvironment env;
    testsupport::FakeClock clock;
    TestApp app;
    int deleted = 0;
    app.SafeDeleteWidget(new DoomedWidget(&deleted));
    EXPECT_EQ(deleted, 0);
    app.UpdateApp(); // the first call runs one step
    EXPECT_EQ(deleted, 1);
    app.SafeDeleteWidget(new DoomedWidget(&deleted));
    // Null is accepted and adds no deletion: the total still ends at 2.
    app.SafeDeleteWidget(nullptr);
    // Shutdown empties the queue itself, with no further step.
    app.Shutdown();
    EXPECT_EQ(deleted, 2);
    EXPECT_TRUE(app.mSafeDeleteList.empty());
}

// Queues a widget from its own update, as a screen closing a dialog would.
class QueueingWidget : public Kova::Widget {
public:
    QueueingWidget(TestApp* app, int* deleted)
        : mApp(app)
        , mDeleted(deleted)
    {
    }
    void Update() override
    {
        Kova::Widget::Update();
        if (mQueue) {
            mApp->SafeDeleteWidget(new DoomedWidget(mDeleted));
            mQueue = false;
        }
    }
    TestApp* mApp;
    int* mDeleted;
    // Makes the widget queue just once; otherwise each update would add another doomed widget and
    // upset the count.
    bool mQueue = true;
};

TEST(KovaAppDeferredDeletion, AWidgetQueuedDuringAStepGoesAtTheEndOfThatStep)
{
    AppEnvironment env;
    testsupport::FakeClock clock;
    TestApp app;
    int deleted = 0;
    QueueingWidget queuer(&app, &deleted);
    app.mWidgetManager->AddWidget(&queuer);
    // One call both runs the widget's Update, which queues the deletion, and carries that deletion
    // out afterwards.
    app.UpdateFrames();
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(app.mSafeDeleteList.empty());
    // The queuer is destroyed before the app, being declared after it, so the manager must let go
    // of it first.
    app.mWidgetManager->RemoveWidget(&queuer);
}

TEST(KovaAppInit, DoesNothingOnceShutDown)
{
    AppEnvironment env;
    TestApp app;
    // Set by hand without a real shutdown, to show that Init checks this flag before it reads
    // settings or creates a sound manager.
    app.mShutdown = true;
    app.Init();
    EXPECT_FALSE(app.mInitialized);
    EXPECT_FALSE(app.mReadFromRegistry);
    EXPECT_EQ(app.mSoundManager, nullptr);
}

} // namespace
