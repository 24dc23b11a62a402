// The game's music director: what it asks of the music interface, its loading, its pause rules
// and the choice of a level's tune; and the bundle's songs played through the real player.
#include "game/app/Music.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/ios/PlatformServices.h"
#include "framework/sound/CoreAudioMusicInterface.h"
#include "platform/Log.h"
#include "platform/audio/MemoryAudioDevice.h"
#include "tests/support/TestApp.h"
#include "tools/bundle/PlaceholderMusic.h"

namespace {

using Calls = std::vector<std::string>;

// Records what the director asks; songs in mPlaying answer IsPlaying.
class RecordingMusic : public Kova::MusicInterface {
public:
    using MusicInterface::PlayMusic;
    using MusicInterface::StopMusic;
    // Records the request, then refuses the ids in mFailing. A refused song is still in the
    // record, so a test can check that loading goes on after a failure.
    bool LoadMusic(int id, const std::string& path) override
    {
        mCalls.push_back("load " + std::to_string(id) + " " + path);
        return mFailing.count(id) == 0;
    }
    // The fade times and the unnamed second argument are left out of the record, so a "play"
    // expectation says nothing about them.
    void PlayMusic(int id, int, float fadeOut, float fadeIn, bool loop) override
    {
        mCalls.push_back("play " + std::to_string(id) + (loop ? " loop" : " once"));
        (void)fadeOut;
        (void)fadeIn;
    }
    // std::to_string writes a float with six decimals, so a fade of 5 is recorded as "stop
    // 5.000000"; expectations must be spelled the same way.
    void StopMusic(float fadeOut) override { mCalls.push_back("stop " + std::to_string(fadeOut)); }
    void PauseMusic() override { mCalls.push_back("pause"); }
    void ResumeMusic() override { mCalls.push_back("resume"); }
    // PlayMusic does not add to mPlaying. A song counts as playing here just when the test has put
    // its id in the set.
    bool IsPlaying(int id) override { return mPlaying.count(id) > 0; }

    // Hands over the record and leaves it empty, so each expectation covers the calls made since
    // the previous Take. Calls a test makes as preparation must be taken and dropped first.
    Calls Take() { return std::exchange(mCalls, {}); }
    Calls mCalls;
    std::set<int> mFailing, mPlaying;
};

// The game as the director reads it: mode predicates from the mode and flags, board queries
// from the background as the board answers them.
struct FakeGame : MusicGameState {
    // The defaults describe adventure level 1 on background 0, which gets the day tune. A test
    // sets just the fields its case is about.
    int mode = 0, profileLevel = 1, background = 0;
    bool finalBoss = false, bowling = false, whack = false, littleTrouble = false, bungee = false,
         stormy = false, scaryPotter = false, iZombie = false;

    int GetGameMode() override { return mode; }
    bool IsAdventureMode() override { return mode == 0; }
    // Modes 72 to 121 count as quick play, so mode 90 does, while modes 1, 27, 29 and 43 are
    // neither adventure nor quick play.
    bool IsQuickPlayMode() override { return mode >= 72 && mode < 122; }
    bool IsFinalBossLevel() override { return finalBoss; }
    bool IsWallnutBowlingLevel() override { return bowling; }
    bool IsWhackAZombieLevel() override { return whack; }
    bool IsLittleTroubleLevel() override { return littleTrouble; }
    bool IsBungeeBlitzLevel() override { return bungee; }
    bool IsStormyNightLevel() override { return stormy; }
    bool IsScaryPotterLevel() override { return scaryPotter; }
    bool IsIZombieLevel() override { return iZombie; }
    int GetProfileLevel() override { return profileLevel; }
    int GetBoardBackground() override { return background; }
    bool StageIsNight() override
    {
        // Backgrounds 3 and 5 answer yes to two queries: 3 is night and pool, 5 is night and roof.
        // They show which query the director lets win: 3 gives the fog tune, 5 the night tune.
        return background == 1 || background == 3 || background == 5 || background == 6;
    }
    bool StageHasPool() override { return background == 2 || background == 3; }
    bool StageHasRoof() override { return background == 4 || background == 5; }
};

class MusicDirector : public ::testing::Test {
protected:
    // Music is given the game state alone and reaches the recorder through the application, so the
    // recorder is installed before a test makes its Music. mPlayer already has its value here, as
    // member initializers run before the constructor's body.
    MusicDirector() { mApp.mMusicInterface = mPlayer; }

    testsupport::AppEnvironment mEnv;
    testsupport::TestApp mApp;
    RecordingMusic* mPlayer = new RecordingMusic; // the application deletes it
    FakeGame mGame;
};

TEST_F(MusicDirector, LoadsElevenSongsMovingTheBarOncePerSong)
{
    Music music(mGame);
    EXPECT_EQ(music.GetNumLoadingTasks(), 38500);
    // One song from the middle and the last one fail. The full list of requests below then shows
    // that a failure does not end the loading.
    mPlayer->mFailing = {3, 12};
    platform::LogCapture log;
    // The counter belongs to the application, so the test compares its growth and not its value.
    const int before = mApp.mCompletedLoadingThreadTasks;
    music.MusicInit();
    const std::string dir = Kova::GetResourceDir() + "music/";
    Calls expected;
    // The order is part of the expectation: 11 comes between 6 and 8. Id 7 is absent because the
    // title screen loads that song itself.
    for (auto [id, file] : std::vector<std::pair<int, std::string>>{{1, "day.caf"},
                                                                    {2, "night.caf"},
                                                                    {3, "pool.caf"},
                                                                    {4, "fog.caf"},
                                                                    {5, "roof.caf"},
                                                                    {6, "chooseyourseeds.caf"},
                                                                    {11, "boss.caf"},
                                                                    {8, "cerebrawl.caf"},
                                                                    {9, "loonboon.caf"},
                                                                    {10, "conveyor.caf"},
                                                                    {12, "zengarden.caf"}})
        expected.push_back("load " + std::to_string(id) + " " + dir + file);
    EXPECT_EQ(mPlayer->Take(), expected);
    // 38500 is 11 songs at 3500 each. The two failed songs count as well; otherwise the total
    // would fall short of GetNumLoadingTasks.
    EXPECT_EQ(mApp.mCompletedLoadingThreadTasks - before, 38500);
    EXPECT_EQ(log.Text(),
              "Failed to load music file pool.caf\nFailed to load music file zengarden.caf\n");
    EXPECT_EQ(music.mCurTune, MUSIC_TUNE_NONE);

    music.MusicTitleScreenInit();
    EXPECT_EQ(mPlayer->Take(), (Calls{"load 7 " + dir + "vevudiroz.caf", "play 7 loop"}));
    EXPECT_EQ(music.mCurTune, MUSIC_TUNE_TITLE);
}

TEST_F(MusicDirector, TuneChangesStopAtOnceAndFadeOutsForgetTheTune)
{
    Music music(mGame);
    music.PlayMusic(MUSIC_TUNE_TITLE);
    mPlayer->Take();
    // A different tune is current, so it is stopped with no fade before the new one starts. Asking
    // again for the tune that is now current must reach the player with nothing.
    music.MakeSureMusicIsPlaying(MUSIC_TUNE_CHOOSE_YOUR_SEEDS);
    EXPECT_EQ(mPlayer->Take(), (Calls{"stop 0.000000", "play 6 loop"}));
    music.MakeSureMusicIsPlaying(MUSIC_TUNE_CHOOSE_YOUR_SEEDS);
    EXPECT_TRUE(mPlayer->Take().empty());

    // The director divides its argument by 100 for the player: 500 becomes a fade of 5.
    music.FadeOut(500);
    EXPECT_EQ(mPlayer->Take(), Calls{"stop 5.000000"});
    EXPECT_EQ(music.mCurTune, MUSIC_TUNE_NONE);
    music.MakeSureMusicIsPlaying(MUSIC_TUNE_TITLE);
    EXPECT_EQ(mPlayer->Take(), Calls{"play 7 loop"}) << "no current tune: nothing to stop";

    // FadeOut without a tune leaves the pause flag; StopAllMusic always clears it.
    music.StopAllMusic();
    mPlayer->Take();
    // Set by hand, since there is no tune to pause at this point.
    music.mPaused = true;
    music.FadeOut(250);
    EXPECT_TRUE(mPlayer->Take().empty());
    EXPECT_TRUE(music.mPaused);
    music.StopAllMusic();
    EXPECT_TRUE(mPlayer->Take().empty());
    EXPECT_FALSE(music.mPaused);
}

TEST_F(MusicDirector, PauseAndResumeFollowWhatThePlayerPlays)
{
    struct Case {
        const char* name;
        bool hasTune, playing;
        std::vector<bool> requests; // true pause, false resume
        Calls expected;
    };
    // In the first case the second pause finds the flag set and asks nothing, so three requests
    // give two calls. In the last case the pause asks nothing of a silent player but is
    // remembered, which is why the resume has something to do.
    const Case cases[] = {
        {"pause twice, resume once", true, true, {true, true, false}, {"pause", "resume"}},
        {"no current tune", false, true, {true, false}, {}},
        {"resume without a pause", true, true, {false}, {}},
        // The tune is not playing: the resume starts it again from its beginning.
        {"paused while silent", true, false, {true, false}, {"play 1 loop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Music music(mGame);
        if (c.hasTune)
            music.PlayMusic(MUSIC_TUNE_DAY);
        mPlayer->mPlaying = c.playing ? std::set<int>{1} : std::set<int>{};
        // Drops the "play 1 loop" of the preparation, so the one expected in the silent case can
        // come just from the resume.
        mPlayer->Take();
        for (bool pause : c.requests)
            music.GameMusicPause(pause);
        EXPECT_EQ(mPlayer->Take(), c.expected);
        EXPECT_FALSE(music.mPaused);
    }
}

TEST_F(MusicDirector, ALevelsTuneFollowsTheFirstRuleThatApplies)
{
    struct Case {
        const char* name;
        std::function<void(FakeGame&)> setup;
        MusicTune tune; // none: the level has no music
    };
    const Case cases[] = {
        {"Zen garden", [](FakeGame& g) { g.mode = 43; }, MUSIC_TUNE_ZEN_GARDEN},
        {"final boss", [](FakeGame& g) { g.finalBoss = true; }, MUSIC_TUNE_FINAL_BOSS},
        {"wall-nut bowling at adventure level 10",
         [](FakeGame& g) {
             // Bowling and level 10 are set together to show that the bowling rule is tried before
             // the level rule.
             g.bowling = true;
             g.profileLevel = 10;
         },
         MUSIC_TUNE_MINIGAME},
        {"whack-a-zombie", [](FakeGame& g) { g.whack = true; }, MUSIC_TUNE_MINIGAME},
        {"little trouble", [](FakeGame& g) { g.littleTrouble = true; }, MUSIC_TUNE_MINIGAME},
        {"bungee blitz", [](FakeGame& g) { g.bungee = true; }, MUSIC_TUNE_MINIGAME},
        {"mode 29", [](FakeGame& g) { g.mode = 29; }, MUSIC_TUNE_MINIGAME},
        {"adventure level 20 on a pool stage",
         [](FakeGame& g) {
             // Background 2 alone would give the pool tune; the level rule comes before the stage.
             g.profileLevel = 20;
             g.background = 2;
         },
         MUSIC_TUNE_CONVEYOR},
        {"quick play while the profile is at level 30",
         [](FakeGame& g) {
             // Mode 90 is quick play, where the profile's level still counts and wins over the
             // night background.
             g.mode = 90;
             g.profileLevel = 30;
             g.background = 1;
         },
         MUSIC_TUNE_CONVEYOR},
        {"survival while the profile is at level 10",
         [](FakeGame& g) {
             // Mode 1 is neither adventure nor quick play, so level 10 is ignored and the
             // background decides.
             g.mode = 1;
             g.profileLevel = 10;
             g.background = 1;
         },
         MUSIC_TUNE_NIGHT},
        {"mode 27", [](FakeGame& g) { g.mode = 27; }, MUSIC_TUNE_CONVEYOR},
        {"stormy night", [](FakeGame& g) { g.stormy = true; }, MUSIC_TUNE_NONE},
        {"scary potter", [](FakeGame& g) { g.scaryPotter = true; }, MUSIC_TUNE_PUZZLE},
        {"I, Zombie", [](FakeGame& g) { g.iZombie = true; }, MUSIC_TUNE_PUZZLE},
        {"fog", [](FakeGame& g) { g.background = 3; }, MUSIC_TUNE_FOG},
        {"night", [](FakeGame& g) { g.background = 1; }, MUSIC_TUNE_NIGHT},
        {"roof at night", [](FakeGame& g) { g.background = 5; }, MUSIC_TUNE_NIGHT},
        {"mushroom garden", [](FakeGame& g) { g.background = 6; }, MUSIC_TUNE_NIGHT},
        {"pool", [](FakeGame& g) { g.background = 2; }, MUSIC_TUNE_POOL},
        {"roof", [](FakeGame& g) { g.background = 4; }, MUSIC_TUNE_ROOF},
        {"day", [](FakeGame& g) { g.background = 0; }, MUSIC_TUNE_DAY},
        {"greenhouse", [](FakeGame& g) { g.background = 7; }, MUSIC_TUNE_DAY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game state for each case, so that no flag set by one case reaches the next.
        FakeGame game;
        c.setup(game);
        Music music(game);
        // With a tune current, StartGameMusic has something to stop. That makes a level without
        // music visible as a lone stop, not as an empty record.
        music.PlayMusic(MUSIC_TUNE_TITLE);
        mPlayer->Take();
        music.StartGameMusic();
        EXPECT_EQ(music.mCurTune, c.tune);
        // The tune's enum value doubles as the song id given to the player: MUSIC_TUNE_DAY is
        // played as song 1.
        const Calls expected =
            c.tune == MUSIC_TUNE_NONE
                ? Calls{"stop 0.000000"}
                : Calls{"stop 0.000000", "play " + std::to_string(int(c.tune)) + " loop"};
        EXPECT_EQ(mPlayer->Take(), expected);
    }
}

// The bundle's songs through the real player on a memory device, as the game drives it.
TEST(MusicDirectorPlaying, BundleSongsLoadAndATuneFadedOutComesBackWhenAskedFor)
{
    // The device outlives the application, which deletes the player and its queue.
    struct InstalledDevice : platform::MemoryAudioDevice {
        // The device is installed for just as long as it exists; the destructor puts null in its
        // place so that no pointer to it is left behind.
        InstalledDevice() { Install(this); }
        ~InstalledDevice() override { Install(nullptr); }
    } device;
    testsupport::AppEnvironment env;
    testsupport::TestApp app;
    // The songs must be in the resource folder before the director loads them. Without them the
    // later checks mean nothing, hence the ASSERT.
    ASSERT_TRUE(Bundle::WritePlaceholderMusic(Kova::GetResourceDir()));
    auto* player = new Kova::CoreAudioMusicInterface;
    app.mMusicInterface = player;
    player->SetVolume(1.0f);
    player->Enable(true);
    FakeGame game;
    Music music(game);
    platform::LogCapture log;
    music.MusicTitleScreenInit();
    music.MusicInit();
    EXPECT_EQ(log.Text(), "");
    // The title song and the eleven songs of MusicInit.
    EXPECT_EQ(player->mStreams.size(), 12u);
    // One step is an Update and three device steps of 147. Waiting for the callbacks after each
    // device step lets the queue's work finish before the next one, so the outcome does not depend
    // on thread timing.
    auto steps = [&](int count) {
        for (int i = 0; i < count; ++i) {
            player->Update();
            for (int k = 0; k < 3; ++k) {
                device.Step(147, 147);
                player->mQueue->WaitForCallbacks();
            }
        }
    };
    steps(20);
    EXPECT_TRUE(player->IsPlaying(MUSIC_TUNE_TITLE));
    EXPECT_DOUBLE_EQ(player->mGain, 1.0);

    music.FadeOut(500);
    steps(100);
    // FadeOut has made the director forget the tune, so this asks the player for the title song
    // again. After 600 more steps the song must still play at full gain: the earlier fade may
    // neither stop it nor hold it down.
    music.MakeSureMusicIsPlaying(MUSIC_TUNE_TITLE);
    steps(600);
    EXPECT_TRUE(player->IsPlaying(MUSIC_TUNE_TITLE));
    EXPECT_DOUBLE_EQ(player->mGain, 1.0);
    EXPECT_EQ(music.mCurTune, MUSIC_TUNE_TITLE);

    music.StartGameMusic(); // a day stage
    // Lets callbacks caused by the change of song finish before the device moves on.
    player->mQueue->WaitForCallbacks();
    steps(2);
    EXPECT_TRUE(player->IsPlaying(MUSIC_TUNE_DAY));
}

} // namespace
