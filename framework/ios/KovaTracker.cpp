// Counters in the preferences store, each count on its own detached thread under one lock.
#include "framework/ios/KovaTracker.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "framework/ios/PlatformServices.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"

namespace Kova {
namespace {

// Keeps launch, event and execution counts for one bundle version, plus the rating answer and a
// Game Center flag, in the preferences. A count goes through RunCounting to a detached thread,
// where mCountLock covers the whole read, change and store. If the stored version differs from the
// running one, the counts and the rating answer start over. gPending tracks unfinished counts so
// that waitForCounting can block until none remain. The rating and Game Center flags are written
// directly on the caller's thread.
const char kCurrentVersion[] = "kKovaAppCurrentVersion";
const char kLaunchCount[] = "kKovaAppLaunchCount";
const char kExecutions[] = "kKovaAppExecutionsNoReset";
const char kEventCount[] = "kKovaAppEventCount";
const char kFirstLaunchDate[] = "kKovaAppFirstLaunchDate";
const char kRated[] = "kKovaAppRated";
const char kDeclined[] = "kKovaAppDeclinedToRate";
const char kAchievementsLoaded[] = "kGameCenterAchievementsLoaded";
// The store's review page; opening it is only logged on this host.
const char kReviewAddress[] = "itms-apps://reviews/turv";

// Guards gPending only and is not held while a count runs, so starting another count never waits
// for the store.
std::mutex gPendingLock;
std::condition_variable gPendingDone;
int gPending = 0;

platform::Preferences& Prefs() { return platform::AppPreferences(); }

int32_t GetInt(const char* key)
{
    auto v = Prefs().Get(key);
    // A missing key and a value of another type both read as 0, which makes 0 the starting count
    // and false the default flag.
    return v && v->type == platform::PreferenceValue::Integer ? v->integer : 0;
}

bool HasKey(const char* key) { return Prefs().Get(key).has_value(); }
bool GetBool(const char* key) { return GetInt(key) != 0; }
void SetBool(const char* key, bool value) { Prefs().SetInteger(key, value ? 1 : 0); }

// Doubles are kept as text so that the store stays readable.
double GetDouble(const char* key)
{
    auto v = Prefs().Get(key);
    if (!v || v->type != platform::PreferenceValue::Text)
        return 0.0;
    char* end = nullptr;
    double d = std::strtod(v->bytes.c_str(), &end);
    // The whole text must parse: "12x" gives 0.0, the same as a missing value.
    return end && *end == '\0' ? d : 0.0;
}

void SetDouble(const char* key, double value)
{
    char text[64];
    // Seventeen significant digits bring a double back unchanged when read, and the longest such
    // text fits well within 64 characters.
    std::snprintf(text, sizeof text, "%.17g", value);
    Prefs().SetText(key, text);
}

std::string BundleVersion()
{
    // A negative bundle number becomes an empty text, which is then tracked and compared like any
    // other version.
    const int v = GetBundleVersionInteger();
    return v < 0 ? std::string() : std::to_string(v);
}

double Now() { return double(platform::WallClockSeconds()); }

// The tracked version; stored as the current one when none is.
std::string TrackedVersion(const std::string& version)
{
    auto v = Prefs().Get(kCurrentVersion);
    if (!v || v->type != platform::PreferenceValue::Text) {
        Prefs().SetText(kCurrentVersion, version);
        return version;
    }
    return v->bytes;
}

void RunCounting(void (KovaTracker::*count)())
{
    {
        // Counted before the thread starts, so a waitForCounting right after this call cannot miss
        // it.
        std::lock_guard<std::mutex> lock(gPendingLock);
        ++gPending;
    }
    std::thread([count] {
        (KovaTracker::sharedInstance()->*count)();
        // Taken after the count has finished its store, so a pending total of 0 means the values
        // are written.
        std::lock_guard<std::mutex> lock(gPendingLock);
        if (--gPending == 0)
            gPendingDone.notify_all();
    }).detach();
    // Simulated frames wait for the count: its time stamp, its write of the store and the launch
    // count the loading thread reads would otherwise fall at a frame that varies from run to run.
    if (platform::CurrentHost() && platform::CurrentHost()->FramesSimulated())
        KovaTracker::waitForCounting();
}

} // namespace

KovaTracker* KovaTracker::sharedInstance()
{
    static KovaTracker instance;
    return &instance;
}

void KovaTracker::appLaunched() { RunCounting(&KovaTracker::increaseLaunchCount); }
void KovaTracker::eventTriggered() { RunCounting(&KovaTracker::increaseEventCount); }

void KovaTracker::waitForCounting()
{
    std::unique_lock<std::mutex> lock(gPendingLock);
    // Waits for zero, so counts started during the wait extend it. A counting thread must not call
    // this, as its own entry would keep the total above zero.
    gPendingDone.wait(lock, [] { return gPending == 0; });
}

void KovaTracker::increaseLaunchCount()
{
    std::lock_guard<std::mutex> lock(mCountLock);
    const std::string version = BundleVersion();
    // On a first run this stores the running version and returns it, so the equal branch below is
    // taken and the count becomes 0 + 1 = 1.
    const std::string tracked = TrackedVersion(version);
    if (!HasKey(kRated))
        SetBool(kRated, false);
    if (!HasKey(kDeclined))
        SetBool(kDeclined, false);
    if (tracked == version) {
        // 0.0 stands for no date yet, so the first launch is stamped once per version.
        if (GetDouble(kFirstLaunchDate) == 0.0)
            SetDouble(kFirstLaunchDate, Now());
        launchCount = GetInt(kLaunchCount) + 1;
        Prefs().SetInteger(kLaunchCount, launchCount);
        executionCount = GetInt(kExecutions) + 1;
    } else {
        // A new version: if 130 was tracked with 8 launches and 141 now runs, launches and
        // executions become 1, events 0, and the player may be asked to rate again.
        launchCount = 1;
        executionCount = 1;
        Prefs().SetText(kCurrentVersion, version);
        SetDouble(kFirstLaunchDate, Now());
        Prefs().SetInteger(kLaunchCount, 1);
        Prefs().SetInteger(kEventCount, 0);
        SetBool(kRated, false);
        SetBool(kDeclined, false);
    }
    Prefs().SetInteger(kExecutions, executionCount);
    Prefs().Synchronize();
}

void KovaTracker::increaseEventCount()
{
    std::lock_guard<std::mutex> lock(mCountLock);
    const std::string version = BundleVersion();
    const std::string tracked = TrackedVersion(version);
    if (tracked == version) {
        if (GetDouble(kFirstLaunchDate) == 0.0)
            SetDouble(kFirstLaunchDate, Now());
        eventCount = GetInt(kEventCount) + 1;
        Prefs().SetInteger(kEventCount, eventCount);
    } else {
        eventCount = 1;
        Prefs().SetText(kCurrentVersion, version);
        // An event seen before the new version's launch was counted leaves the date at 0.0 and
        // launches at 0, so the next launch count stamps the date and arrives at 1.
        SetDouble(kFirstLaunchDate, 0.0);
        Prefs().SetInteger(kLaunchCount, 0);
        Prefs().SetInteger(kEventCount, 1);
        SetBool(kRated, false);
        SetBool(kDeclined, false);
        Prefs().SetInteger(kExecutions, 0);
    }
    Prefs().Synchronize();
}

void KovaTracker::resetLaunchCount()
{
    KovaTracker* t = sharedInstance();
    // The same lock as the counts, so the reset cannot fall between a count's read and its write.
    // The execution count is kept.
    std::lock_guard<std::mutex> lock(t->mCountLock);
    Prefs().SetInteger(kLaunchCount, 0);
    t->launchCount = 0;
    Prefs().Synchronize();
}

void KovaTracker::appDidRate()
{
    // Stored before the review page opens, so the answer does not depend on the application
    // staying in front.
    SetBool(kRated, true);
    Prefs().Synchronize();
    OpenURL(kReviewAddress);
}

void KovaTracker::appDidDeclineToRate()
{
    SetBool(kDeclined, true);
    Prefs().Synchronize();
}

bool KovaTracker::isAppReadyToRate()
{
    // Either answer ends the prompting until a version change clears both flags; missing flags
    // read as false, so a new player is ready.
    if (GetBool(kRated))
        return false;
    return !GetBool(kDeclined);
}

void KovaTracker::appDidLoadGameCenterAchievements()
{
    SetBool(kAchievementsLoaded, true);
    Prefs().Synchronize();
}

void KovaTracker::appDidSyncWithGameCenterAchievements()
{
    // Clears the flag that a finished load sets, so it reads true only between a load and the
    // following sync.
    SetBool(kAchievementsLoaded, false);
    Prefs().Synchronize();
}

bool KovaTracker::isGameCenterAchievementsLoaded()
{
    // The first query also writes the flag, so the key exists from then on.
    if (!HasKey(kAchievementsLoaded)) {
        SetBool(kAchievementsLoaded, false);
        Prefs().Synchronize();
        return false;
    }
    return GetBool(kAchievementsLoaded);
}

} // namespace Kova
