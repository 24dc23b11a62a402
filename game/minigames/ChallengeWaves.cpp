// The per-mode zombie waves: the zombie types a mode may draw, whether the board's own wave
// clock runs, and the gravestones and messages that come with a wave in some modes.
#include <iterator>

#include "game/dialogs/MessageWidget.h"
#include "game/minigames/Challenge.h"

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/zombies/ZombieDefinitions.h"

namespace {

constexpr BackgroundType kNightBackground = BackgroundType(1);
// Compared with mCurrentWave, which counts from 0, so random graves start with the seventh wave.
constexpr int kFirstGraveDangerWave = 6;
// Stands against a weight of 1 for a planted cell. With one empty cell and ten planted ones the
// empty cell wins 100000 times in 100010, so plants are in practice spared while an empty cell is
// left.
constexpr int kEmptyCellGraveWeight = 100000;

using Z = ZombieType;

// N comes from the braced list itself, so a list can't disagree with its count. The array lives
// until the call ends, which is enough because InitZombieWavesFromList reads it and keeps no
// pointer.
template<size_t N> void Allow(Challenge* challenge, const Z (&types)[N])
{
    challenge->InitZombieWavesFromList(types, int(N));
}

} // namespace

// Marks in mZombieAllowed the types the current mode may draw. The chain stops at the first match,
// so the order matters where a mode test and a level test can both hold. No flag is cleared here:
// types allowed earlier stay allowed.
void Challenge::InitZombieWaves()
{
    const int mode = mApp->mGameMode;
    if (mApp->IsSurvivalMode()) {
        // Only the opening stage takes a fixed list; the call for later stages sets no flags.
        if (mSurvivalStage > 0)
            InitZombieWavesSurvival();
        else if (TurvApp::IsSurvivalNormal(mApp->mGameMode))
            Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD});
        else
            Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_BUCKETHEAD});
    } else if (mode == GAMEMODE_CHALLENGE_ZOMBIES_ON_SPEED) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_DOLPHIN_RIDER, ZOMBIE_POLE_VAULTING});
    } else if (mode == GAMEMODE_CHALLENGE_POGO_PARTY) {
        Allow(this, {ZOMBIE_POGO});
    } else if (mApp->IsBungeeBlitzLevel()) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_BUCKETHEAD, ZOMBIE_CONEHEAD, ZOMBIE_LADDER});
    } else if (mode == GAMEMODE_CHALLENGE_SUNNY_DAY) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_BUCKETHEAD, ZOMBIE_CONEHEAD, ZOMBIE_FOOTBALL,
                     ZOMBIE_POLE_VAULTING, ZOMBIE_JACK_IN_THE_BOX});
    } else if (mode == GAMEMODE_CHALLENGE_PORTAL_COMBAT) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_BUCKETHEAD, ZOMBIE_FOOTBALL, ZOMBIE_BALLOON});
    } else if (mApp->IsLittleTroubleLevel()) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_FOOTBALL, ZOMBIE_SNORKEL});
    } else if (mode == GAMEMODE_CHALLENGE_BIG_TIME) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_BUCKETHEAD, ZOMBIE_SCREEN_DOOR,
                     ZOMBIE_FOOTBALL, ZOMBIE_JACK_IN_THE_BOX});
    } else if (mode == GAMEMODE_CHALLENGE_RAINING_SEEDS) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_BUCKETHEAD, ZOMBIE_SCREEN_DOOR,
                     ZOMBIE_FOOTBALL, ZOMBIE_NEWSPAPER, ZOMBIE_JACK_IN_THE_BOX, ZOMBIE_BUNGEE});
    } else if (mode == GAMEMODE_CHALLENGE_HIGH_GRAVITY) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_BUCKETHEAD, ZOMBIE_SCREEN_DOOR,
                     ZOMBIE_BALLOON});
    } else if (mApp->IsWhackAZombieLevel()) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_BUCKETHEAD});
    } else if (mode == GAMEMODE_CHALLENGE_BOBSLED_BONANZA) {
        Allow(this, {ZOMBIE_BOBSLED_TEAM, ZOMBIE_FROSTCART});
    } else if (mode == GAMEMODE_CHALLENGE_AIR_RAID) {
        Allow(this, {ZOMBIE_BALLOON});
    } else if (IsJumblixMode(mode)) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_BUCKETHEAD, ZOMBIE_SCREEN_DOOR,
                     ZOMBIE_FOOTBALL, ZOMBIE_NEWSPAPER});
    } else if (mode == GAMEMODE_CHALLENGE_LAST_STAND) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_BUCKETHEAD, ZOMBIE_SCREEN_DOOR,
                     ZOMBIE_FOOTBALL, ZOMBIE_NEWSPAPER, ZOMBIE_JACK_IN_THE_BOX,
                     ZOMBIE_POLE_VAULTING, ZOMBIE_DOLPHIN_RIDER, ZOMBIE_LADDER});
    } else if (mode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_BUCKETHEAD, ZOMBIE_FOOTBALL});
    } else if (mode == GAMEMODE_CHALLENGE_INVISIGHOUL) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_BUCKETHEAD, ZOMBIE_DOLPHIN_RIDER,
                     ZOMBIE_FROSTCART, ZOMBIE_JACK_IN_THE_BOX});
    } else if (mode == GAMEMODE_CHALLENGE_WAR_AND_PEAS) {
        Allow(this, {ZOMBIE_PEASHOOTER_HEAD, ZOMBIE_WALLNUT_HEAD});
    } else if (mode == GAMEMODE_CHALLENGE_WAR_AND_PEAS_2) {
        Allow(this, {ZOMBIE_PEASHOOTER_HEAD, ZOMBIE_WALLNUT_HEAD, ZOMBIE_JALAPENO_HEAD,
                     ZOMBIE_GATLING_HEAD, ZOMBIE_SQUASH_HEAD, ZOMBIE_TALLNUT_HEAD});
    } else if (mApp->IsShovelLevel()) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD});
    } else if (mode == GAMEMODE_CHALLENGE_WALLNUT_BOWLING || mApp->IsAdventureMode() ||
               mApp->IsQuickPlayMode()) {
        // Adventure and quick play get this list when no level test above has matched, such as the
        // whack-a-zombie or shovel level.
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_BUCKETHEAD, ZOMBIE_POLE_VAULTING,
                     ZOMBIE_NEWSPAPER});
    } else if (mode == GAMEMODE_CHALLENGE_WALLNUT_BOWLING_EXTREME) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_BUCKETHEAD, ZOMBIE_POLE_VAULTING,
                     ZOMBIE_NEWSPAPER, ZOMBIE_DANCING, ZOMBIE_SCREEN_DOOR});
    } else if (mApp->IsStormyNightLevel()) {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_DOLPHIN_RIDER, ZOMBIE_BALLOON});
    } else {
        Allow(this, {ZOMBIE_NORMAL, ZOMBIE_CONEHEAD, ZOMBIE_BUCKETHEAD});
    }

    // The yeti comes on top of the list chosen above, whichever branch that was, survival
    // included.
    if (mApp->CanSpawnYetis() && !mApp->IsWhackAZombieLevel() && !mApp->IsLittleTroubleLevel())
        mBoard->mZombieAllowed[ZOMBIE_YETI] = true;
}

// Flags are only switched on, so a repeated type changes nothing and the lists of several calls
// add up.
void Challenge::InitZombieWavesFromList(const ZombieType* list, int count)
{
    for (int i = 0; i < count; ++i) {
        // A value outside the flag array is skipped without notice, which guards the write below.
        if (list[i] >= 0 && list[i] < int(std::size(mBoard->mZombieAllowed)))
            mBoard->mZombieAllowed[list[i]] = true;
    }
}

// From the second stage on the board's survival picking chooses the types itself.
void Challenge::InitZombieWavesSurvival() {}

// True means the mode looks after its own zombies and the board's wave clock stands still; false
// lets that clock run.
bool Challenge::UpdateZombieSpawning()
{
    const int mode = mApp->mGameMode;
    // The whack-a-zombie level raises its zombies from its own graves instead.
    if (mApp->IsWhackAZombieLevel()) {
        // This call also advances the whack-a-zombie countdown, so calling it twice in a step
        // would double the pace.
        WhackAZombieSpawning();
        return true;
    }
    if (mApp->IsFinalBossLevel() || mode == GAMEMODE_CHALLENGE_ICE_LEVEL ||
        mode == GAMEMODE_CHALLENGE_ZEN_GARDEN || mode == GAMEMODE_CHALLENGE_FISHGRAVE ||
        mApp->IsIZombieLevel() || mApp->IsSquirrelLevel() || mApp->IsScaryPotterLevel())
        return true;
    // In this mode the clock runs during the onslaught and stands still in the other states.
    if (mode == GAMEMODE_CHALLENGE_LAST_STAND)
        return mChallengeState != STATECHALLENGE_LAST_STAND_ONSLAUGHT;
    return false;
}

// Adjusts the wave at mCurrentWave and adds what the mode brings with it: a new grave, zombies
// from the graves or a message. The rewind of a continuous challenge comes first because the later
// tests read the current wave.
void Challenge::SpawnZombieWave()
{
    Board* board = mBoard;
    // With 20 waves, a current wave of 20 goes back to 19. The test for more than 0 waves keeps an
    // empty level from getting wave -1.
    if (mApp->IsContinuousChallenge() && board->mCurrentWave >= board->mNumWaves &&
        board->mNumWaves > 0) {
        // The last wave repeats for ever, without its flag.
        board->mCurrentWave = board->mNumWaves - 1;
        if (board->mCurrentWave < kMaxZombieWaves) {
            // The reference edits the stored wave itself, so the flag is still gone at the next
            // repeat. ZOMBIE_NONE ends the list.
            for (ZombieType& type : board->mZombiesInWave[board->mCurrentWave]) {
                if (type == ZOMBIE_NONE)
                    break;
                // Putting a normal zombie in its place, instead of dropping the entry, keeps the
                // size of the wave and leaves no gap that would end the list early.
                if (type == ZOMBIE_FLAG)
                    type = ZOMBIE_NORMAL;
            }
        }
    }
    // Worked out after the rewind, so a repeated wave counts as the last one again.
    const bool flagWave = board->IsFlagWave(board->mCurrentWave);
    const bool lastWave = board->mCurrentWave == board->mNumWaves - 1;

    if (mApp->mGameMode == GAMEMODE_CHALLENGE_GRAVE_DANGER && !lastWave) {
        // A flag wave uses the graves already standing; other waves from the seventh on add one.
        // The last wave does neither.
        if (flagWave)
            board->SpawnZombiesFromGraves();
        else if (board->mCurrentWave >= kFirstGraveDangerWave)
            GraveDangerSpawnRandomGrave();
    }

    if (mApp->IsSurvivalMode() && board->mBackground == kNightBackground && lastWave) {
        // One grave is added at most per wave, and none once 8 stand in normal survival or 12 in
        // the other kinds.
        const int most = TurvApp::IsSurvivalNormal(mApp->mGameMode) ? 8 : 12;
        if (board->GetGraveStoneCount() < most)
            GraveDangerSpawnRandomGrave();
    }

    if (mApp->IsBungeeBlitzLevel() && flagWave)
        board->DisplayAdvice(L"[ADVICE_BUNGEES_INCOMING]", MESSAGE_STYLE_HINT, ADVICE_NONE);
}

// Picks one cell where the board permits a grave, from column 4 to the right edge. A plant doesn't
// rule a cell out but cuts its weight to 1, and GraveDangerSpawnGraveAt then removes the plants of
// the chosen cell.
void Challenge::GraveDangerSpawnRandomGrave()
{
    // Room for the whole grid, so count can't run past the end.
    ZelWeightedGridArray cells[kMaxGridSizeX * kMaxGridSizeY];
    int count = 0;
    for (int column = 4; column < kMaxGridSizeX; ++column) {
        for (int row = 0; row < kMaxGridSizeY; ++row) {
            if (!mBoard->CanAddGraveStoneAt(column, row))
                continue;
            const bool planted = mBoard->GetTopPlantAt(column, row, TOPPLANT_ZEN_TOOL_ORDER);
            cells[count++] = {column, row, planted ? 1 : kEmptyCellGraveWeight};
        }
    }
    // With no cell to choose from, no grave appears and the picker isn't called.
    if (count == 0)
        return;
    const ZelWeightedGridArray* cell = ZelPickFromWeightedGridArray(cells, count);
    GraveDangerSpawnGraveAt(cell->mX, cell->mY);
}

void Challenge::GraveDangerSpawnGraveAt(int column, int row)
{
    Plant* plant = nullptr;
    // The loop runs on after a match, since more than one plant can share a cell.
    while (mBoard->IteratePlants(plant)) {
        if (plant->mPlantCol == column && plant->mRow == row)
            plant->Die();
    }
    mBoard->mEnableGraveStones = true;
    // The particles belong to the new grave, so they are skipped when the board returns none. The
    // plants of the cell are gone by then either way.
    if (GridItem* grave = mBoard->AddAGraveStone(column, row))
        grave->AddGraveStoneParticles();
}
