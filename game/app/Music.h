// The game's music director: knows the game's songs, loads them during loading, keeps track of
// the current tune and picks the tune of a level from its mode and stage.
#pragma once

#include <string>

namespace Kova {
class KovaAppBase;
class MusicInterface;
} // namespace Kova

enum MusicTune {
    MUSIC_TUNE_NONE = -1,
    MUSIC_TUNE_DAY = 1,
    MUSIC_TUNE_NIGHT = 2,
    MUSIC_TUNE_POOL = 3,
    MUSIC_TUNE_FOG = 4,
    MUSIC_TUNE_ROOF = 5,
    MUSIC_TUNE_CHOOSE_YOUR_SEEDS = 6,
    MUSIC_TUNE_TITLE = 7,
    MUSIC_TUNE_PUZZLE = 8,
    MUSIC_TUNE_MINIGAME = 9,
    MUSIC_TUNE_CONVEYOR = 10,
    MUSIC_TUNE_FINAL_BOSS = 11,
    MUSIC_TUNE_ZEN_GARDEN = 12,
};

// What the director reads of the game to choose a level's tune: the application object's mode
// predicates, the current profile's adventure level and the board's stage. The board queries are
// asked only when the level's mode has not chosen already, and a board then exists.
class MusicGameState {
public:
    virtual ~MusicGameState() = default;
    virtual int GetGameMode() = 0;
    virtual bool IsAdventureMode() = 0;
    virtual bool IsQuickPlayMode() = 0;
    virtual bool IsFinalBossLevel() = 0;
    virtual bool IsWallnutBowlingLevel() = 0;
    virtual bool IsWhackAZombieLevel() = 0;
    virtual bool IsLittleTroubleLevel() = 0;
    virtual bool IsBungeeBlitzLevel() = 0;
    virtual bool IsStormyNightLevel() = 0;
    virtual bool IsScaryPotterLevel() = 0;
    virtual bool IsIZombieLevel() = 0;
    virtual int GetProfileLevel() = 0;
    virtual int GetBoardBackground() = 0;
    virtual bool StageIsNight() = 0;
    virtual bool StageHasPool() = 0;
    virtual bool StageHasRoof() = 0;
};

class Music {
public:
    static constexpr int kLoadingTasksPerSong = 3500;
    static constexpr int kBackgroundFog = 3;

    Kova::KovaAppBase* mApp;
    Kova::MusicInterface* mMusicInterface;
    MusicTune mCurTune = MUSIC_TUNE_NONE;
    bool mPaused = false;

    // Takes the application object and its music interface as they stand now.
    explicit Music(MusicGameState& game);

    int GetNumLoadingTasks() { return 11 * kLoadingTasksPerSong; }
    // On the loading thread: every tune but the title's, moving the loading bar once per song.
    void MusicInit();
    void LoadSong(MusicTune tune, const std::string& file);
    void MusicTitleScreenInit();
    void PlayMusic(MusicTune tune);
    void StopAllMusic();
    void MakeSureMusicIsPlaying(MusicTune tune);
    void FadeOut(int centiseconds);
    void GameMusicPause(bool pause);
    void StartGameMusic();

private:
    MusicGameState& mGame;
};
