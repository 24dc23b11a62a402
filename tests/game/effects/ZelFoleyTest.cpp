// The sound-effect families: variation picks, the rate limit, single and looping families,
// pausing, music volume, and one family heard through the real sound manager.
// ctest-label: subsystem6
#include "game/effects/ZelFoley.h"

#include "framework/sound/CoreAudioSoundManager.h"
#include "framework/util/MTRand.h"
#include "game/res/Resources.h"
#include "tests/support/AudioMeasure.h"
#include "tests/support/SoundFixture.h"
#include "tests/support/StubSoundManager.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// An instance that records what is asked of it; it plays until stopped or ended by the test.
class RecordingInstance : public Kova::SoundInstance {
public:
    explicit RecordingInstance(unsigned id)
        : mId(id)
    {
    }
    ~RecordingInstance() override = default;
    void Release() override { ++mReleases; }
    void SetBaseVolume(double) override {}
    void SetBasePan(int) override {}
    void AdjustPitch(double semitones) override { mPitch = semitones; }
    void SetVolume(double volume) override { mVolume = volume; }
    void SetPan(int) override {}
    bool Play(bool looping) override { return Play(looping, true); }
    bool Play(bool looping, bool autoRelease) override
    {
        mPlaying = true;
        mLooping = looping;
        mAutoRelease = autoRelease;
        ++mPlays;
        return true;
    }
    void Stop() override { mPlaying = false; }
    bool IsPlaying() override { return mPlaying; }
    bool IsDormant() override { return !mPlaying; }
    double GetVolume() override { return mVolume; }

    unsigned mId;
    double mPitch = 0, mVolume = 1;
    bool mPlaying = false, mLooping = false, mAutoRelease = true;
    int mPlays = 0, mReleases = 0;
};

class RecordingSounds : public testsupport::StubSoundManager {
public:
    Kova::SoundInstance* GetSoundInstance(unsigned int id) override
    {
        if (mRefuse)
            return nullptr;
        mMade.push_back(std::make_unique<RecordingInstance>(id));
        return mMade.back().get();
    }
    RecordingInstance* Last() { return mMade.empty() ? nullptr : mMade.back().get(); }
    // Every instance made and not yet released is still playing; the rest are ended.
    void EndAll()
    {
        for (auto& i : mMade)
            i->mPlaying = false;
    }
    std::vector<std::unique_ptr<RecordingInstance>> mMade;
    bool mRefuse = false;
};

class ZelFoleyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mSounds = new RecordingSounds;
        mApp.mSoundManager = mSounds; // the application deletes it
        ZelFoleyInitialize(gTurvFoleyParamArray, 103);
        // Distinct ids, so that a pick shows which variation it was; the globals get their
        // values back afterwards.
        int id = 1;
        for (const FoleyParams& row : gTurvFoleyParamArray)
            for (int* variation : row.mVariations)
                if (variation && !mSaved.count(variation)) {
                    mSaved[variation] = *variation;
                    *variation = id++;
                }
        Kova::gCommonMTRand = Kova::MTRand(1234);
    }
    void TearDown() override
    {
        for (auto& [global, value] : mSaved)
            *global = value;
    }
    void Step(int updates) { mApp.mUpdateCount += updates; }
    size_t Made() const { return mSounds->mMade.size(); }

    testsupport::AppEnvironment mEnv;
    testsupport::TestApp mApp;
    RecordingSounds* mSounds = nullptr;
    std::map<int*, int> mSaved;
    std::unique_ptr<ZelFoley> mFoley = std::make_unique<ZelFoley>();
};

TEST_F(ZelFoleyTest, AFamilyPlaysAgainOnlyAfterTenUpdatesAndAtMostEightAtOnce)
{
    const FoleyType splat = FOLEY_SPLAT;
    mFoley->PlayFoley(splat);
    ASSERT_EQ(Made(), 1u);
    EXPECT_FALSE(mSounds->Last()->mLooping);
    EXPECT_FALSE(mSounds->Last()->mAutoRelease); // held, never auto-released
    Step(9);
    mFoley->PlayFoley(splat);
    EXPECT_EQ(Made(), 1u);
    Step(1);
    mFoley->PlayFoley(splat);
    EXPECT_EQ(Made(), 2u);
    for (int i = 0; i < 10; ++i) {
        Step(10);
        mFoley->PlayFoley(splat);
    }
    EXPECT_EQ(Made(), 8u); // all eight slots held
    mSounds->EndAll();
    Step(10);
    mFoley->PlayFoley(splat); // the finished ones are released first
    EXPECT_EQ(Made(), 9u);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(mSounds->mMade[i]->mReleases, 1) << i;
}

TEST_F(ZelFoleyTest, LoopingFamiliesAreNotRateLimitedAndSingleOnesCountReferences)
{
    const FoleyType rain = FOLEY_RAIN;
    mFoley->PlayFoley(rain);
    mFoley->PlayFoley(rain);
    ASSERT_EQ(Made(), 2u);
    EXPECT_TRUE(mSounds->Last()->mLooping);

    const FoleyType jack = FOLEY_JACKINTHEBOX; // looping and single
    for (int i = 0; i < 3; ++i)
        mFoley->PlayFoley(jack);
    ASSERT_EQ(Made(), 3u);
    RecordingInstance* box = mSounds->Last();
    mFoley->StopFoley(jack);
    mFoley->StopFoley(jack);
    EXPECT_EQ(box->mReleases, 0);
    EXPECT_TRUE(mFoley->IsFoleyPlaying(jack));
    mFoley->StopFoley(jack);
    EXPECT_EQ(box->mReleases, 1);
    EXPECT_FALSE(mFoley->IsFoleyPlaying(jack));
    mFoley->StopFoley(jack); // nothing held: nothing
    EXPECT_EQ(box->mReleases, 1);

    // A single family that does not loop is still rate-limited; a later play adds a reference
    // and applies no pitch.
    const FoleyType dancer = FOLEY_DANCER;
    mFoley->PlayFoleyPitch(dancer, 0);
    mFoley->PlayFoleyPitch(dancer, 3);
    EXPECT_EQ(mFoley->mTypeData[99].mInstances[0].mRefCount, 1);
    Step(10);
    mFoley->PlayFoleyPitch(dancer, 3);
    EXPECT_EQ(mFoley->mTypeData[99].mInstances[0].mRefCount, 2);
    EXPECT_EQ(mFoley->mTypeData[99].mInstances[0].mStartUpdate, mApp.mUpdateCount);
    EXPECT_EQ(mSounds->Last()->mPitch, 0);
    EXPECT_EQ(Made(), 4u);
}

// Plays a family `n` times, each time after its sound has ended, and answers the variations
// picked, in order.
std::vector<int> Picks(ZelFoley& foley, RecordingSounds& sounds, testsupport::TestApp& app,
                       FoleyType type, int n)
{
    std::map<unsigned, int> variationOf;
    const FoleyParams& row = gTurvFoleyParamArray[type];
    for (int v = 9; v >= 0; --v)
        if (row.mVariations[v])
            variationOf[unsigned(*row.mVariations[v])] = v; // a repeated name counts as its first
    std::vector<int> picks;
    for (int i = 0; i < n; ++i) {
        foley.PlayFoley(type);
        picks.push_back(variationOf.at(sounds.Last()->mId));
        sounds.EndAll();
        app.mUpdateCount += 10;
    }
    return picks;
}

TEST_F(ZelFoleyTest, VariationsArePickedByHowOftenTheyAreListed)
{
    const std::vector<int> picks = Picks(*mFoley, *mSounds, mApp, FOLEY_THROW_VARIED, 4000);
    int throw1 = 0;
    for (int v : picks)
        throw1 += v == 0;
    EXPECT_NEAR(throw1 / 4000.0, 0.75, 0.03); // SOUND_THROW three times, SOUND_THROW2 once
}

TEST_F(ZelFoleyTest, NoRepeatFamiliesNeverPlayTheLastVariationAgain)
{
    for (int type : {94, 95, 96}) {
        const std::vector<int> picks = Picks(*mFoley, *mSounds, mApp, FoleyType(type), 300);
        int seen[3] = {};
        for (size_t i = 0; i < picks.size(); ++i) {
            ++seen[picks[i]];
            if (i > 0) {
                EXPECT_NE(picks[i], picks[i - 1]) << type << " at " << i;
            }
        }
        EXPECT_GT(seen[0] * seen[1] * seen[2], 0) << type;
    }
    // Without the flag a variation may come twice in a row.
    const std::vector<int> groans = Picks(*mFoley, *mSounds, mApp, FOLEY_SPLAT, 100);
    int repeats = 0;
    for (size_t i = 1; i < groans.size(); ++i)
        repeats += groans[i] == groans[i - 1];
    EXPECT_GT(repeats, 0);
}

TEST_F(ZelFoleyTest, RandomPitchStaysWithinTheFamilysRange)
{
    struct Case {
        int type;
        double low, high;
    };
    for (const Case c : {Case{1, 0, 10}, Case{34, -5, 0}, Case{9, 0, 0}}) {
        double lowest = 1e9, highest = -1e9;
        for (int i = 0; i < 200; ++i) {
            mFoley->PlayFoley(FoleyType(c.type));
            lowest = std::min(lowest, mSounds->Last()->mPitch);
            highest = std::max(highest, mSounds->Last()->mPitch);
            mSounds->EndAll();
            Step(10);
        }
        EXPECT_GE(lowest, c.low) << c.type;
        EXPECT_LE(highest, c.high) << c.type;
        EXPECT_GE(highest - lowest, (c.high - c.low) * 0.8) << c.type;
    }
}

TEST_F(ZelFoleyTest, MusicVolumeFamiliesSoundAtTheMusicVolume)
{
    const FoleyType win = FOLEY_WIN_MUSIC;
    mApp.mSfxVolume = 0;
    mFoley->PlayFoley(win);
    EXPECT_EQ(mSounds->Last()->mVolume, 0);
    mSounds->EndAll();
    Step(10);
    mApp.mSfxVolume = 0.5;
    mApp.mMusicVolume = 0.25;
    mFoley->PlayFoley(win);
    RecordingInstance* music = mSounds->Last();
    EXPECT_DOUBLE_EQ(music->mVolume, 0.5);
    mApp.mMusicVolume = 0.4;
    mFoley->RehookupSoundWithMusicVolume();
    EXPECT_DOUBLE_EQ(music->mVolume, 0.8);
    mFoley->PlayFoley(FOLEY_SPLAT); // not a music-volume family
    EXPECT_EQ(mSounds->Last()->mVolume, 1);
}

TEST_F(ZelFoleyTest, PausableFamiliesStopAndStartAgainWithTheGame)
{
    mFoley->PlayFoley(FOLEY_RAIN); // rain: looping, pausable
    RecordingInstance* rain = mSounds->Last();
    mFoley->PlayFoley(FOLEY_SPLAT); // not pausable
    RecordingInstance* splat = mSounds->Last();
    mFoley->GamePause(true);
    EXPECT_FALSE(rain->mPlaying);
    EXPECT_TRUE(splat->mPlaying);
    EXPECT_TRUE(mFoley->IsFoleyPlaying(FOLEY_RAIN)); // paused counts as playing
    EXPECT_EQ(rain->mReleases, 0);                   // nor is it tidied away
    mFoley->GamePause(false);
    EXPECT_TRUE(rain->mPlaying);
    EXPECT_TRUE(rain->mLooping);
    EXPECT_EQ(rain->mPlays, 2);

    // Cancelled while paused: released, and the freed slot behaves as new.
    mFoley->GamePause(true);
    mFoley->CancelPausedFoley();
    EXPECT_EQ(rain->mReleases, 1);
    EXPECT_FALSE(mFoley->IsFoleyPlaying(FOLEY_RAIN));
    Step(10);
    mFoley->PlayFoley(FOLEY_GRAVEBUSTER_CHOMP); // pausable, not looping
    RecordingInstance* chomp = mSounds->Last();
    chomp->mPlaying = false;
    mFoley->GamePause(false); // nothing was paused: tidies the finished instance only
    EXPECT_EQ(chomp->mReleases, 1);
}

TEST_F(ZelFoleyTest, WithNoInstanceNothingIsHeld)
{
    mSounds->mRefuse = true;
    mFoley->PlayFoley(FOLEY_VEVUDIROZ_SHORT);
    EXPECT_FALSE(mFoley->IsFoleyPlaying(FOLEY_VEVUDIROZ_SHORT));
    EXPECT_NE(mFoley->mTypeData[94].mLastVariation, -1); // the pick is kept all the same
    mSounds->mRefuse = false;
    mFoley->PlayFoley(FOLEY_VEVUDIROZ_SHORT); // no rate limit from a play that played nothing
    EXPECT_EQ(Made(), 1u);
}

TEST_F(ZelFoleyTest, TheHeldInstancesAreGivenUpWithThePlayer)
{
    mFoley->PlayFoley(FOLEY_RAIN);
    mFoley->PlayFoley(FOLEY_JACKINTHEBOX);
    mFoley->PlayFoley(FOLEY_JACKINTHEBOX);
    mFoley.reset();
    for (auto& instance : mSounds->mMade)
        EXPECT_EQ(instance->mReleases, 1);
}

// One family heard through the sound manager: pitch applied, slot freed once it has ended.
TEST(ZelFoleyHeard, AFamilyPlaysThroughTheSoundManager)
{
    testsupport::SoundFixture sounds;
    testsupport::AppEnvironment env;
    testsupport::TestApp app;
    auto* manager = new Kova::CoreAudioSoundManager;
    app.mSoundManager = manager;
    manager->SetVolume(1.0);
    manager->Enable(true);
    ZelFoleyInitialize(gTurvFoleyParamArray, 103);
    ASSERT_TRUE(manager->LoadSound(40, sounds.Tone("splat.caf", 400, 0.3)));
    Kova::SOUND_SPLAT = Kova::SOUND_SPLAT2 = Kova::SOUND_SPLAT3 = 40;
    {
        ZelFoley foley;
        foley.PlayFoleyPitch(FOLEY_SPLAT, 1.0f);
        sounds.Render(0.02);
        const std::vector<float> out = sounds.Render(0.2);
        EXPECT_NEAR(platform::test::Frequency(out, 0, platform::kAudioOutputSampleRate),
                    400 * 1.0594630943592953, 2);
        EXPECT_TRUE(foley.IsFoleyPlaying(FOLEY_SPLAT));
        sounds.Render(0.3);
        EXPECT_FALSE(foley.IsFoleyPlaying(FOLEY_SPLAT));
        EXPECT_EQ(foley.mTypeData[1].mInstances[0].mRefCount, 0);
    }
    Kova::SOUND_SPLAT = Kova::SOUND_SPLAT2 = Kova::SOUND_SPLAT3 = 0;
}

} // namespace
