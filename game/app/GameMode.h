// The game's modes: adventure, survival stages, mini-games, hidden challenges, puzzles, the intro
// show and quick play of adventure levels; and the table that describes every mode but adventure
// and quick play.
#pragma once

#include <cstdint>

enum GameMode : int {
    GAMEMODE_ADVENTURE = 0,
    GAMEMODE_SURVIVAL_NORMAL_STAGE_1 = 1,
    GAMEMODE_SURVIVAL_NORMAL_STAGE_5 = 5,
    GAMEMODE_SURVIVAL_HARD_STAGE_1 = 6,
    GAMEMODE_SURVIVAL_HARD_STAGE_5 = 10,
    GAMEMODE_SURVIVAL_ENDLESS_STAGE_1 = 11,
    GAMEMODE_SURVIVAL_ENDLESS_STAGE_5 = 15,
    GAMEMODE_CHALLENGE_FIRST = 16,
    GAMEMODE_CHALLENGE_WAR_AND_PEAS = 16,
    GAMEMODE_CHALLENGE_WALLNUT_BOWLING = 17,
    GAMEMODE_CHALLENGE_SLOT_MACHINE = 18,
    GAMEMODE_CHALLENGE_RAINING_SEEDS = 19,
    GAMEMODE_CHALLENGE_JUMBLIX = 20,
    GAMEMODE_CHALLENGE_ART_CHALLENGE_SEEING_STARS = 22,
    GAMEMODE_CHALLENGE_JUMBLIX_TWIST = 24,
    GAMEMODE_CHALLENGE_LITTLE_TROUBLE = 25,
    GAMEMODE_CHALLENGE_WHACK_A_ZOMBIE = 30,
    GAMEMODE_CHALLENGE_WALLNUT_BOWLING_EXTREME = 33,
    GAMEMODE_CHALLENGE_FINAL_BOSS = 35,
    GAMEMODE_CHALLENGE_ART_CHALLENGE_WALLNUT = 36,
    GAMEMODE_CHALLENGE_UNSODDED = 38,
    GAMEMODE_CHALLENGE_ART_CHALLENGE_SUNFLOWER = 40,
    GAMEMODE_CHALLENGE_ZEN_GARDEN = 43,
    GAMEMODE_CHALLENGE_SHOVEL = 46,
    GAMEMODE_CHALLENGE_STORMY_NIGHT = 47,
    GAMEMODE_CHALLENGE_BUNGEE_BLITZ = 48,
    GAMEMODE_CHALLENGE_SQUIRREL = 49,
    GAMEMODE_CHALLENGE_LAST = 49,
    GAMEMODE_SCARY_POTTER_1 = 50,
    GAMEMODE_SCARY_POTTER_ENDLESS = 59,
    GAMEMODE_PUZZLE_I_ZOMBIE_1 = 60,
    GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS = 69,
    GAMEMODE_UPSELL = 70,
    GAMEMODE_INTRO = 71,
    GAMEMODE_QUICKPLAY_1 = 72,
    GAMEMODE_QUICKPLAY_50 = 121,
    NUM_GAME_MODES = 122,
};

// The menu page a mode is listed on.
enum ChallengePage : int {
    CHALLENGE_PAGE_SURVIVAL = 0,
    CHALLENGE_PAGE_CHALLENGE = 1,
    CHALLENGE_PAGE_LIMBO = 2,
    CHALLENGE_PAGE_PUZZLE = 3,
};

struct ChallengeDefinition {
    GameMode mChallengeMode;
    int mChallengeIconId; // a resource id; none for modes that never enter the quick-play strip
    ChallengePage mPage;
    int mRow;
    int mCol;
    const wchar_t* mChallengeName; // a string-table key (or plain text), untranslated
};

// Modes 1 to 71, in mode order: row n describes mode n + 1.
constexpr int NUM_CHALLENGE_MODES = 71;
extern const ChallengeDefinition gChallengeDefs[NUM_CHALLENGE_MODES];

// The address of row index of gChallengeDefs (0..70).
const ChallengeDefinition* GetChallengeDefinition(int index);

// The survival stages, whose record is the number of flags completed.
bool ChallengeModeRecordsTime(GameMode mode);
