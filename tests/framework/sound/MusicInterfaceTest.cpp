// The music interface's own behaviour: the silent base, and the play overloads reaching the one
// play operation with the default fades filled in.
#include "framework/sound/MusicInterface.h"
#include "framework/sound/CoreAudioMusicInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The base class accepts every call without a song behind it, refuses to load and reports nothing
// playing, also for ids that were never mentioned, such as -1 and 12.
TEST(MusicInterface, TheBasePlaysNothing)
{
    Kova::MusicInterface silent;
    silent.Enable(true);
    EXPECT_FALSE(silent.LoadMusic(1, "/dev/null"));
    silent.PlayMusic(1);
    silent.PlayMusic(1, 0, 0.5f, 0.1f, true);
    silent.SetVolume(1.0f);
    silent.Update();
    silent.PauseMusic();
    silent.ResumeMusic();
    silent.StopMusic();
    silent.UnloadMusic(1);
    silent.UnloadAllMusic();
    for (int id : {-1, 0, 1, 12})
        EXPECT_FALSE(silent.IsPlaying(id));
}

// The back end with its play and stop operations recorded instead of carried out.
class RecordingPlayer : public Kova::CoreAudioMusicInterface {
public:
    using MusicInterface::PlayMusic;
    using MusicInterface::StopMusic;
    // Overriding one overload hides the others of that name, so the using declarations bring them
    // back. The shorter overloads then arrive here through the virtual call, with their defaults
    // already filled in.
    void PlayMusic(int id, int offset, float fadeOut, float fadeIn, bool loop) override
    {
        // std::to_string writes a float with six decimals, so a fade of 0.1f is recorded as
        // 0.100000.
        mCalls.push_back("play " + std::to_string(id) + " " + std::to_string(offset) + " " +
                         std::to_string(fadeOut) + " " + std::to_string(fadeIn) +
                         (loop ? " loop" : " once"));
    }
    void StopMusic(float fadeOut) override { mCalls.push_back("stop " + std::to_string(fadeOut)); }
    std::vector<std::string> mCalls;
};

TEST(MusicInterface, OverloadsFillInTheDefaultFades)
{
    struct Case {
        const char* expected;
        std::function<void(RecordingPlayer&)> call;
    };
    // The argument types pick the overload: an int after the id is the offset, a bool is the loop
    // flag, one float is the fade-in, and two are fade-out then fade-in. PlayMusic(7, 2.0f) thus
    // becomes offset 0, the default fade-out 0.5, fade-in 2 and looping. Writing 2 instead of 2.0f
    // would turn the fade into an offset.
    const Case cases[] = {
        {"play 7 0 0.500000 0.100000 loop", [](RecordingPlayer& p) { p.PlayMusic(7); }},
        {"play 7 0 0.500000 0.100000 once", [](RecordingPlayer& p) { p.PlayMusic(7, false); }},
        {"play 7 0 0.500000 2.000000 loop", [](RecordingPlayer& p) { p.PlayMusic(7, 2.0f); }},
        {"play 7 0 0.500000 2.000000 once",
         [](RecordingPlayer& p) { p.PlayMusic(7, 2.0f, false); }},
        {"play 7 0 1.000000 2.000000 loop", [](RecordingPlayer& p) { p.PlayMusic(7, 1.0f, 2.0f); }},
        {"play 7 0 1.000000 2.000000 once",
         [](RecordingPlayer& p) { p.PlayMusic(7, 1.0f, 2.0f, false); }},
        {"play 7 3 0.500000 0.100000 loop", [](RecordingPlayer& p) { p.PlayMusic(7, 3); }},
        {"play 7 3 0.500000 0.100000 once", [](RecordingPlayer& p) { p.PlayMusic(7, 3, false); }},
        {"play 7 3 0.500000 2.000000 loop", [](RecordingPlayer& p) { p.PlayMusic(7, 3, 2.0f); }},
        {"play 7 3 0.500000 2.000000 once",
         [](RecordingPlayer& p) { p.PlayMusic(7, 3, 2.0f, false); }},
        {"play 7 3 1.000000 2.000000 loop",
         [](RecordingPlayer& p) { p.PlayMusic(7, 3, 1.0f, 2.0f); }},
        {"stop 0.500000", [](RecordingPlayer& p) { p.StopMusic(); }},
        {"stop 3.000000",
         [](RecordingPlayer& p) {
             // The default is looked up when the call is made, so a changed value applies to the
             // next stop.
             p.SetDefaultFadeOut(3.0f);
             p.StopMusic();
         }},
        {"play 7 0 3.000000 0.250000 loop",
         [](RecordingPlayer& p) {
             // The same default fade-out serves StopMusic and PlayMusic, where it fades the song
             // being replaced.
             p.SetDefaultFadeOut(3.0f);
             p.SetDefaultFadeIn(0.25f);
             p.PlayMusic(7);
         }},
    };
    // A new player for each row keeps changed defaults from carrying over. Comparing the whole
    // list also checks that one call leads to exactly one operation.
    for (const Case& c : cases) {
        RecordingPlayer player;
        c.call(player);
        EXPECT_EQ(player.mCalls, std::vector<std::string>{c.expected});
    }
}

} // namespace
