// The game's songs and the rules that choose them.
#include "game/app/Music.h"
#include "game/app/GameMode.h"

#include "framework/app/KovaAppBase.h"
#include "framework/ios/PlatformServices.h"
#include "framework/sound/MusicInterface.h"
#include "platform/Log.h"

namespace {

// Stands in when the application has no music interface, so that every call has a player.
Kova::MusicInterface& SilentPlayer()
{
    // Built on the first call and kept until exit, so directors without a real interface share
    // this one object and mMusicInterface starts out non-null.
    static Kova::MusicInterface player;
    return player;
}

} // namespace

// mMusicInterface is chosen by looking at mApp, which works because the class declares mApp first
// and members are initialised in declaration order. Swapping the two declarations would read mApp
// before it is set.
Music::Music(MusicGameState& game)
    : mApp(Kova::gKovaAppBase)
    , mMusicInterface(mApp && mApp->mMusicInterface ? mApp->mMusicInterface : &SilentPlayer())
    , mGame(game)
{
}

void Music::MusicInit()
{
    // Eleven entries, the number GetNumLoadingTasks multiplies by 3500 to get 38500. Adding a song
    // means raising that 11 too, or the promised total no longer fits what the loop adds.
    static const struct {
        MusicTune tune;
        const char* file;
    } kSongs[] = {
        {MUSIC_TUNE_DAY, "day.caf"},
        {MUSIC_TUNE_NIGHT, "night.caf"},
        {MUSIC_TUNE_POOL, "pool.caf"},
        {MUSIC_TUNE_FOG, "fog.caf"},
        {MUSIC_TUNE_ROOF, "roof.caf"},
        {MUSIC_TUNE_CHOOSE_YOUR_SEEDS, "chooseyourseeds.caf"},
        {MUSIC_TUNE_FINAL_BOSS, "boss.caf"},
        {MUSIC_TUNE_PUZZLE, "cerebrawl.caf"},
        {MUSIC_TUNE_MINIGAME, "loonboon.caf"},
        {MUSIC_TUNE_CONVEYOR, "conveyor.caf"},
        {MUSIC_TUNE_ZEN_GARDEN, "zengarden.caf"},
    };
    for (const auto& song : kSongs) {
        LoadSong(song.tune, song.file);
        if (mApp)
            mApp->mCompletedLoadingThreadTasks += kLoadingTasksPerSong;
    }
}

void Music::LoadSong(MusicTune tune, const std::string& file)
{
    const std::string path = Kova::GetResourceDir() + "music/" + file;
    // A failed load is only logged; MusicInit still counts the song's tasks, so the loading total
    // is reached without it.
    if (!mMusicInterface->LoadMusic(tune, path))
        platform::Print(platform::LogStream::Out, "Failed to load music file %s\n", file.c_str());
}

void Music::MusicTitleScreenInit()
{
    LoadSong(MUSIC_TUNE_TITLE, "vevudiroz.caf");
    PlayMusic(MUSIC_TUNE_TITLE);
}

void Music::PlayMusic(MusicTune tune)
{
    mCurTune = tune;
    mMusicInterface->PlayMusic(tune, true);
}

void Music::StopAllMusic()
{
    if (mCurTune != MUSIC_TUNE_NONE) {
        mMusicInterface->StopMusic(0.0f);
        mCurTune = MUSIC_TUNE_NONE;
    }
    mPaused = false;
}

void Music::MakeSureMusicIsPlaying(MusicTune tune)
{
    // Asking for the current tune neither restarts it nor lifts a pause, since mPaused stays as it
    // was.
    if (mCurTune == tune)
        return;
    StopAllMusic();
    PlayMusic(tune);
}

void Music::FadeOut(int centiseconds)
{
    if (mCurTune == MUSIC_TUNE_NONE)
        return;
    // Dividing by 100.0 keeps the fraction: 150 gives 1.5 seconds, where integer division would
    // give 1. The tune is forgotten at once, even if the sound is still fading, so the next
    // MakeSureMusicIsPlaying starts its tune.
    mMusicInterface->StopMusic(float(centiseconds / 100.0));
    mCurTune = MUSIC_TUNE_NONE;
    mPaused = false;
}

void Music::GameMusicPause(bool pause)
{
    if (pause) {
        if (mPaused || mCurTune == MUSIC_TUNE_NONE)
            return;
        if (mMusicInterface->IsPlaying(mCurTune))
            mMusicInterface->PauseMusic();
        mPaused = true;
        return;
    }
    if (!mPaused)
        return;
    if (mCurTune != MUSIC_TUNE_NONE) {
        // If the player no longer reports the tune as playing, there is nothing to resume and it
        // is started anew.
        if (mMusicInterface->IsPlaying(mCurTune))
            mMusicInterface->ResumeMusic();
        else
            PlayMusic(mCurTune);
    }
    mPaused = false;
}

void Music::StartGameMusic()
{
    const int mode = mGame.GetGameMode();
    MusicTune tune;
    // The first match wins, so the order is the rule: mode and level tests come before the stage
    // tests, which need a board, and a stormy night falls silent before its stage can choose. Fog
    // precedes night and pool, so a stage that counts as several gets the fog tune.
    if (mode == GAMEMODE_CHALLENGE_ZEN_GARDEN) {
        tune = MUSIC_TUNE_ZEN_GARDEN;
    } else if (mGame.IsFinalBossLevel()) {
        tune = MUSIC_TUNE_FINAL_BOSS;
    } else if (mGame.IsWallnutBowlingLevel() || mGame.IsWhackAZombieLevel() ||
               mGame.IsLittleTroubleLevel() || mGame.IsBungeeBlitzLevel() ||
               mode == GAMEMODE_CHALLENGE_ZOMBIES_ON_SPEED) {
        tune = MUSIC_TUNE_MINIGAME;
    } else if ((mGame.IsAdventureMode() || mGame.IsQuickPlayMode()) &&
               (mGame.GetProfileLevel() == 10 || mGame.GetProfileLevel() == 20 ||
                mGame.GetProfileLevel() == 30)) {
        tune = MUSIC_TUNE_CONVEYOR;
    } else if (mode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM) {
        tune = MUSIC_TUNE_CONVEYOR;
    } else if (mGame.IsStormyNightLevel()) {
        StopAllMusic();
        return;
    } else if (mGame.IsScaryPotterLevel() || mGame.IsIZombieLevel()) {
        tune = MUSIC_TUNE_PUZZLE;
    } else if (mGame.GetBoardBackground() == kBackgroundFog) {
        tune = MUSIC_TUNE_FOG;
    } else if (mGame.StageIsNight()) {
        tune = MUSIC_TUNE_NIGHT;
    } else if (mGame.StageHasPool()) {
        tune = MUSIC_TUNE_POOL;
    } else if (mGame.StageHasRoof()) {
        tune = MUSIC_TUNE_ROOF;
    } else {
        tune = MUSIC_TUNE_DAY;
    }
    MakeSureMusicIsPlaying(tune);
}
