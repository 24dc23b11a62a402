// The board's keys: the typed codes of the hidden modes, the keys that play the game, and the
// developer keys.
#include <algorithm>
#include <cwchar>
#include <vector>

#include "framework/util/MTRand.h"
#include "game/app/GameMode.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/app/TypingCheck.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelRandom.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/StoreItem.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/CursorObject.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieDefinitions.h"

namespace {

constexpr int kZenGarden = GAMEMODE_CHALLENGE_ZEN_GARDEN;

// One row of a key table. Keys are compared exactly, so s and S are different keys.
struct DebugKeyZombie {
    wchar_t key;
    ZombieType type;
};

// Searches the rows in order and returns the first match. ZOMBIE_NONE is the answer for a key
// without a row, so callers can go on to try the key elsewhere. The array reference lets the
// compiler count the rows.
template<size_t N> ZombieType KeyZombie(const DebugKeyZombie (&table)[N], wchar_t ch)
{
    for (const DebugKeyZombie& row : table) {
        if (row.key == ch)
            return row.type;
    }
    return ZOMBIE_NONE;
}

// Sets one hidden mode in the board and the application, after its sound.
void SetMode(Board& board, bool TurvApp::*appFlag, bool Board::*boardFlag, bool on)
{
    // The member pointers choose which pair of flags to write, so one function serves the modes
    // below. Both flags get the same value whatever they held before.
    board.*boardFlag = on;
    board.mApp->*appFlag = on;
}

} // namespace

// Besides setting the flags, this walks the zombies already on the board, so a switch in the
// middle of a level changes them at once, in both directions.
void Board::SetMustacheMode(bool on)
{
    mApp->PlayFoley(FOLEY_POLEVAULT);
    SetMode(*this, &TurvApp::mMustacheMode, &Board::mMustacheMode, on);
    // The iterator reads this pointer as its place in the pool, and null means start at the
    // beginning. It must not be changed inside the loop.
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie))
        zombie->EnableMustache(on);
}

// Works like SetMustacheMode, but passes the new state on to the mowers already standing on the
// board instead of to the zombies.
void Board::SetSuperMowerMode(bool on)
{
    mApp->PlayFoley(FOLEY_FROSTCART);
    SetMode(*this, &TurvApp::mSuperMowerMode, &Board::mSuperMowerMode, on);
    DoziMower* mower = nullptr;
    while (IterateDoziMowers(mower))
        mower->EnableSuperMower(on);
}

// The sound here is a sample played directly, not a foley. The zombies on the board are then told,
// so they match the flags.
void Board::SetFutureMode(bool on)
{
    mApp->PlaySample(Kova::SOUND_BOING);
    SetMode(*this, &TurvApp::mFutureMode, &Board::mFutureMode, on);
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie))
        zombie->EnableFuture(on);
}

// Writes just the two flags. No zombie is told, so whatever depends on this mode has to read a
// flag when it needs it.
void Board::SetPinataMode(bool on)
{
    mApp->PlayFoley(FOLEY_JUICY);
    SetMode(*this, &TurvApp::mPinataMode, &Board::mPinataMode, on);
}

// Passes both on and off to the zombies present, so leaving the mode also ends it for those that
// were told of it earlier.
void Board::SetDanceMode(bool on)
{
    mApp->PlayFoley(FOLEY_DANCER);
    SetMode(*this, &TurvApp::mDanceMode, &Board::mDanceMode, on);
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie))
        zombie->EnableDanceMode(on);
}

void Board::SetDaisyMode(bool on)
{
    mApp->PlaySample(Kova::SOUND_LOADINGBAR_FLOWER);
    SetMode(*this, &TurvApp::mDaisyMode, &Board::mDaisyMode, on);
}

// The one mode setter that plays no sound; it changes the two flags and nothing else.
void Board::SetVarnelMode(bool on)
{
    SetMode(*this, &TurvApp::mVarnelMode, &Board::mVarnelMode, on);
}

// Feeds the key to the typed-code checks and acts on the first one that reports a match. The index
// of that check picks the mode, so the order of mTypingChecks and the case numbers below must stay
// in step.
void Board::DoTypingCheck(Kova::KeyCode key)
{
    int entry = 0;
    // The bound is tested before the slot and the slot before the call, so an empty slot is passed
    // over. The loop stops at a match, and the checks after it do not see this key.
    while (entry < TurvApp::kNumTypingChecks &&
           !(mApp->mTypingChecks[entry] && mApp->mTypingChecks[entry]->Check(key)))
        ++entry;
    bool refused = false;
    switch (entry) {
    case 0:
        mApp->PlayFoley(FOLEY_TAP);
        return;
    // Two typed codes lead to the same mode, as with 3 and 4 below. Either one can undo what the
    // other switched on.
    case 1:
    case 2:
        SetMustacheMode(!mMustacheMode);
        return;
    case 3:
    case 4:
        SetSuperMowerMode(!mSuperMowerMode);
        return;
    case 5:
        SetFutureMode(!mFutureMode);
        return;
    case 6:
        // The permission is asked for on every toggle, so switching the mode off needs it as much
        // as switching it on. The same holds for cases 7 and 8.
        if (mApp->CanDoPinataMode())
            SetPinataMode(!mPinataMode);
        else
            refused = true;
        break;
    case 7:
        if (mApp->CanDoDanceMode())
            SetDanceMode(!mDanceMode);
        else
            refused = true;
        break;
    case 8:
        if (mApp->CanDoDaisyMode())
            SetDaisyMode(!mDaisyMode);
        else
            refused = true;
        break;
    case 9:
        SetVarnelMode(!mVarnelMode);
        return;
    default:
        return;
    }
    // Cases 6 to 8 are the ones that come this far; the others have returned. A toggle that was
    // allowed stops here.
    if (!refused)
        return;
    // The advice text is shown while playing, but the buzzer below sounds in every scene.
    if (mApp->mGameScene == SCENE_PLAYING)
        DisplayAdvice(ZelStringTranslate(L"[CANT_USE_CODE]"), MESSAGE_STYLE_LAST_STAND,
                      ADVICE_NONE);
    mApp->PlaySample(Kova::SOUND_BUZZER);
}

// Handles whole keys, while KeyChar handles typed characters. The code checks come first, so they
// see Space, Return and Escape before these are used up by a dialog or the pause.
void Board::KeyDown(Kova::KeyCode key)
{
    DoTypingCheck(key);
    const int mode = mApp->mGameMode;
    if (key == Kova::KEYCODE_SPACE || key == Kova::KEYCODE_RETURN) {
        // A message index of -1 lets the key go on to the tests below. Otherwise the key is used
        // up here, even when there is no challenge to advance.
        if (IsScaryPotterZeduTalking() && mApp->mRezuvZeduMessageIndex != -1) {
            if (mChallenge)
                mChallenge->AdvanceRezuvZeduDialog();
            return;
        }
        // In the garden both keys end here, so Space does not reach the pause test below.
        if (mode == kZenGarden) {
            if (mApp->mZenGarden)
                mApp->mZenGarden->AdvanceRezuvZeduDialog();
            return;
        }
    }
    if (key == Kova::KEYCODE_SPACE && mApp->CanPauseNow()) {
        mApp->PlaySample(Kova::SOUND_PAUSE);
        mApp->DoPauseDialog();
    }
    // Escape deals with a held cursor first: while the cursor type is not 0 the press goes to
    // RefreshSeedPacketFromCursor and the options stay closed. With an empty cursor it opens the
    // options, unless the buttons are blocked or the zombies have won.
    if (key == Kova::KEYCODE_ESCAPE) {
        if (mCursorObject && mCursorObject->mCursorType != 0)
            RefreshSeedPacketFromCursor();
        else if (CanInteractWithBoardButtons() && mApp->mGameScene != SCENE_ZOMBIES_WON)
            mApp->DoNewOptions(false);
    }
}

// Stage 1 of the developer keys, the Zen garden's; true when the key's handling ends here.
bool Board::ZenGardenDebugKey(wchar_t ch)
{
    // Either pointer may be null. Keys b and c need just the profile, so they are handled before
    // the garden is tested; the switch further down can rely on both.
    PlayerInfo* profile = mApp->mPlayerInfo;
    ZenGarden* garden = mApp->mZenGarden;
    // Without a profile or a garden the garden's keys still end the handling, B aside.
    const bool gardenKey = ch != 0 && std::wcschr(L"m+aFrsbc]", ch) != nullptr;
    // False lets KeyChar try the key in the later stages. The test for a zero character in
    // gardenKey is needed because wcschr finds the string's own terminator when asked for 0.
    if (profile == nullptr)
        return gardenKey;
    if (ch == L'b') {
        // The stored count is clamped to the array's size before it is used as a loop bound, so a
        // bad count cannot lead to an index outside mPottedPlants.
        const int count = std::clamp(profile->mNumPottedPlants, 0, PlayerInfo::kMaxPottedPlants);
        for (int i = 0; i < count; ++i) {
            // Ages turn in a ring: 1 becomes 2, 2 becomes 3 and 3 becomes 1. An age outside 1 to
            // 3, such as 0, is left alone.
            int& age = profile->mPottedPlants[i].mAge;
            if (age >= 1 && age <= 3)
                age = age == 3 ? 1 : age + 1;
        }
        return true;
    }
    if (ch == L'c') {
        int& chocolate = profile->mPurchases[STORE_ITEM_CHOCOLATE];
        // The first press lifts a small value past 1000, and later ones add one: 5 becomes 1001,
        // then 1002.
        chocolate = chocolate < 1000 ? 1001 : chocolate + 1;
        return true;
    }
    if (garden == nullptr)
        return gardenKey;
    // Used by key a. The keys m, + and B build their own records because they set other fields or
    // choose the cell. The record is a local that ends with the call.
    const auto addPlant = [garden](int seed, int age, int facing) {
        PottedPlant plant;
        plant.InitializePottedPlant(seed);
        plant.mAge = age;
        plant.mFacing = facing;
        garden->AddPottedPlant(&plant);
    };
    // Every plant on the board that stands for a potted plant, listed first: meeting a need
    // or removing a plant may change the board's plants.
    const auto pottedPlants = [this, garden] {
        std::vector<Plant*> list;
        Plant* plant = nullptr;
        while (IteratePlants(plant))
            if (garden->PottedPlantOf(plant))
                list.push_back(plant);
        return list;
    };
    switch (ch) {
    case L'm':
        // A full garden gets no plant, yet the key still counts as handled, so it does not go on
        // to spawn a zombie.
        if (!garden->IsZenGardenFull(true)) {
            PottedPlant plant;
            plant.InitializePottedPlant(SEED_MARIGOLD);
            plant.mDrawVariation = RandRangeInt(2, 12);
            garden->AddPottedPlant(&plant);
        }
        return true;
    case L'B': {
        for (Plant* plant : pottedPlants()) {
            garden->RemovePottedPlant(plant);
            // The count follows the removals down and is held at zero. The assignment after the
            // loop then drops records that had no plant on the board.
            profile->mNumPottedPlants = std::max(0, profile->mNumPottedPlants - 1);
        }
        profile->mNumPottedPlants = 0;
        // Lays out seed types 0 to 31 in four rows of eight. Seed 13, for example, goes to column
        // 13 % 8 = 5 and row 13 / 8 = 1.
        for (int i = 0; i < 32; ++i) {
            PottedPlant plant;
            plant.InitializePottedPlant(i);
            plant.mAge = 1;
            plant.mFacing = 2;
            garden->AddPottedPlant(&plant, i % 8, i / 8);
        }
        // False on purpose of the flow: KeyChar goes on, and while playing the same key also
        // reaches the fog case in PlayingDebugKey.
        return false;
    }
    // Because this returns true even for a full garden, + does not reach the level skip of the
    // next stage in this mode.
    case L'+':
        if (!garden->IsZenGardenFull(true)) {
            PottedPlant plant;
            plant.InitializePottedPlant(garden->PickRandomSeedType());
            garden->AddPottedPlant(&plant);
        }
        return true;
    case L'a':
        // Tries seed types 0 to 39 and adds those the profile does not own yet. The full test is
        // part of the loop condition, so it is asked again after each added plant.
        for (int seed = 0; seed < 40 && !garden->IsZenGardenFull(true); ++seed) {
            if (seed == SEED_FLOWER_POT)
                continue;
            bool owned = false;
            // The count is read afresh for each seed type, since a plant added on an earlier turn
            // can have changed it. The scan ends at the first match.
            for (int i = 0; i < std::clamp(profile->mNumPottedPlants, 0, 200) && !owned; ++i)
                owned = profile->mPottedPlants[i].mSeedType == seed;
            if (!owned)
                addPlant(seed, 1, 1);
        }
        return true;
    case L'F': {
        for (Plant* plant : pottedPlants()) {
            // The record is looked up again although the list held only potted plants, because
            // meeting the need of an earlier plant may have changed the board. Dead plants and
            // those without a record are passed over.
            PottedPlant* record = garden->PottedPlantOf(plant);
            if (plant->mDead || record == nullptr)
                continue;
            // One need is met per plant and press. Water and fertilizer have calls of their own,
            // while bug spray and phonograph share one.
            switch (garden->GetPlantsNeed(record)) {
            case PLANTNEED_WATER:
                garden->PlantWatered(plant);
                break;
            case PLANTNEED_FERTILIZER:
                garden->PlantFertilized(plant);
                break;
            case PLANTNEED_BUGSPRAY:
            case PLANTNEED_PHONOGRAPH:
                garden->PlantFulfillNeed(plant);
                break;
            default:
                break;
            }
        }
        return true;
    }
    case L'r':
        for (Plant* plant : pottedPlants())
            garden->ResetPlantTimers(garden->PottedPlantOf(plant));
        return true;
    case L's': {
        GridItem* item = nullptr;
        while (IterateGridItems(item))
            if (item->mGridItemType == GRIDITEM_DUVUDU)
                garden->DuvuduStartFallingAsleep(item);
        return true;
    }
    case L']':
        if (PottedPlant* carried = garden->GetPottedPlantInWheelbarrow()) {
            // Steps the carried plant to the next seed type, jumping over the flower pot. After 39
            // comes 40, which wraps to 0.
            int seed = carried->mSeedType + 1;
            if (seed == SEED_FLOWER_POT)
                ++seed;
            carried->mSeedType = seed >= 40 ? 0 : seed;
        }
        return true;
    default:
        return false;
    }
}

// Every level-skip key ends the level as won: the zombies go and the board fades out.
void Board::DebugWinLevel(bool lastWave, bool removeZombies)
{
    if (lastWave)
        mCurrentWave = mNumWaves;
    // Passing false is used by the ! key alone, for survival stages with a repick, where the
    // zombies stay on the board.
    if (removeZombies)
        RemoveAllZombies();
    FadeOutLevel();
}

// Keys ! (toEnd false) and +: the steps both share, in their order; false when the key does
// nothing here.
bool Board::DebugSkipLevel(bool toEnd)
{
    // Set before the tests, so the result is marked even when the key goes on to do nothing, as in
    // the intro of a survival level.
    mApp->mBoardResult = BOARDRESULT_CHEAT;
    const GameMode mode = mApp->mGameMode;
    if (IsLastStandStageWithRepick()) {
        // A counter that is not zero means the change of stage is already running, and the win is
        // not started a second time. The key still counts as handled.
        if (mNextSurvivalStageCounter == 0)
            DebugWinLevel(true, true);
        return true;
    }
    // The final vase stage does not match this test and goes on to the ordinary win below. The
    // current wave is left as it is, unlike in the branch above.
    if ((mApp->IsScaryPotterLevel() && !IsFinalScaryPotterStage()) ||
        TurvApp::IsEndlessIZombie(mode)) {
        if (mNextSurvivalStageCounter == 0)
            DebugWinLevel(false, true);
        return true;
    }
    const bool intro = mApp->mGameScene == SCENE_LEVEL_INTRO;
    if (!mApp->IsSurvivalMode()) {
        DebugWinLevel(false, true);
        // Written after DebugWinLevel has started the fade, so the value 200 stands over whatever
        // the fade put there.
        mLevelEndCountdown = 200;
    } else if (!toEnd) {
        // Key ! ends the present survival stage, and during the intro there is no running stage to
        // end.
        if (intro)
            return false;
        DebugWinLevel(true, !IsSurvivalStageWithRepick());
    } else if (TurvApp::IsSurvivalEndless(mode)) {
        // Endless survival has no last stage to jump to, so + ends the present one too, but here
        // the zombies are removed in any case.
        if (intro)
            return false;
        DebugWinLevel(true, true);
    } else {
        // The stage number must be raised before the win, so that the code started by the fade
        // finds it at 5. This path has no intro test.
        if (mChallenge)
            mChallenge->mSurvivalStage = 5;
        DebugWinLevel(false, true);
        mLevelEndCountdown = 200;
    }
    return true;
}

// Stage 2, in every scene; true when the key was one of this stage's.
bool Board::AnySceneDebugKey(wchar_t ch)
{
    switch (ch) {
    case L'l':
        mApp->DoCheatDialog();
        return true;
    case L'#':
        // The key has two uses. Outside survival it puts smoke on a live boss; in survival it
        // raises the stage by five, from 3 to 8 say, and wins the present one, except during the
        // intro.
        if (!mApp->IsSurvivalMode()) {
            Zombie* boss = GetBossZombie();
            if (boss && !boss->IsDeadOrDying())
                boss->ApplyBossSmokeParticles(true);
        } else if (mApp->mGameScene != SCENE_LEVEL_INTRO) {
            if (mChallenge)
                mChallenge->mSurvivalStage += 5;
            DebugWinLevel(true, true);
        }
        return true;
    case L'!':
        // The result is dropped: the key is used up here even when the skip did nothing, so stage
        // 3 does not see it.
        DebugSkipLevel(false);
        return true;
    case L'+':
        DebugSkipLevel(true);
        return true;
    case L'8':
        mApp->mEasyPlantingCheat = !mApp->mEasyPlantingCheat;
        return true;
    case L'7':
        mApp->ToggleSlowMo();
        return true;
    case L'6':
        mApp->ToggleFastMo();
        return true;
    case L'z':
        // The burst starts again from the first type once the last one has been made.
        if (mNextDebugZombieType >= NUM_ZOMBIE_TYPES)
            mNextDebugZombieType = 0;
        // Goes through five type numbers, 0 to 4 on the first burst when starting from 0 and 5 to
        // 9 on the next. Skipped types still use up their number, so a burst can add fewer than
        // five. Five numbers in a row give type % 5 five different rows.
        for (int type = mNextDebugZombieType; type < mNextDebugZombieType + 5; ++type) {
            if (type == ZOMBIE_BOSS || !IsZombieTypeInTable(type))
                continue;
            // The zombie may not have been made, hence the test. The random shift to the left
            // spreads the burst out.
            if (Zombie* zombie = AddZombieInRow(static_cast<ZombieType>(type), type % 5, -1))
                zombie->mPosX -= static_cast<float>(Kova::Rand(400));
        }
        mNextDebugZombieType += 5;
        return true;
    default:
        return false;
    }
}

// Plants the first seed of the list that the cell allows; true when one was planted.
bool Board::DebugPlant(int column, int row, std::initializer_list<SeedType> seeds)
{
    // The list is in order of preference. CanPlantAt is asked about the cell as it stands now, so
    // earlier calls for the same cell affect the answer, and a cell that refuses every seed is
    // left unchanged.
    for (SeedType seed : seeds) {
        if (CanPlantAt(column, row, seed) == PLANTING_OK) {
            AddPlant(column, row, seed, SEED_NONE);
            return true;
        }
    }
    return false;
}

// Key q: fills the dozi for the mode at hand and, outside the endless modes, sends the waves.
void Board::DebugFillDozi()
{
    // Stays on after the key has done its work; key 8 can switch it off again.
    mApp->mEasyPlantingCheat = true;
    const GameMode mode = mApp->mGameMode;
    if (TurvApp::IsSurvivalEndless(mode)) {
        for (int row = 0; row < kMaxGridSizeY; ++row) {
            for (int column = 0; column < kMaxGridSizeX; ++column) {
                DebugPlant(column, row, {SEED_LILY_PAD});
                // Columns 0 to 6 get a pumpkin in each row that allows it; farther right just the
                // pool squares do.
                if (column <= 6 || IsPoolSquare(column, row))
                    DebugPlant(column, row, {SEED_PUMPKIN});
                // The gatling pea serves as the test for a free cell whatever plant the column is
                // to get. It is asked after the lily pad and pumpkin have been tried.
                if (CanPlantAt(column, row, SEED_GATLING_PEA) != PLANTING_OK)
                    continue;
                if (column <= 4)
                    DebugPlant(column, row, {SEED_GATLING_PEA});
                else if (column == 5)
                    DebugPlant(column, row, {SEED_TORCHWOOD});
                else if (column == 6)
                    DebugPlant(column, row, {SEED_SPLIT_PEA});
                else if (row == 2 || row == 3) {
                    // The mushroom has to be planted before the coffee bean, since the bean's own
                    // check looks at the cell with the mushroom in it.
                    DebugPlant(column, row, {SEED_GLOOM_SHROOM});
                    DebugPlant(column, row, {SEED_COFFEE_BEAN});
                }
            }
        }
        return;
    }
    if (mApp->IsIZombieLevel()) {
        // Here the player's side is the zombies, so the key places football zombies in column 6 of
        // rows 0 to 4 instead of plants.
        for (int row = 0; row <= 4; ++row)
            if (mChallenge)
                mChallenge->IZombiePlaceZombie(ZOMBIE_FOOTBALL, 6, row);
        return;
    }
    for (int row = 0; row < kMaxGridSizeY; ++row) {
        for (int column = 0; column < kMaxGridSizeX; ++column) {
            // The order within a cell matters: the pot or pad is tried first, so the threepeater's
            // check already finds it there.
            if (StageHasRoof())
                DebugPlant(column, row, {SEED_FLOWER_POT});
            DebugPlant(column, row, {SEED_LILY_PAD});
            DebugPlant(column, row, {SEED_THREEPEATER});
        }
    }
    // Modes that keep the spawning to themselves get no waves; their vases still break.
    if (!(mChallenge && mChallenge->UpdateZombieSpawning())) {
        // Sends the waves that are left, but at most 20. With 30 waves and the current one at 12
        // that is 18; when none are left the loop does not run.
        const int waves = std::min(20, mNumWaves - mCurrentWave);
        for (int i = 0; i < waves; ++i)
            SpawnZombieWave();
    }
    if (mApp->IsScaryPotterLevel() && mChallenge) {
        GridItem* item = nullptr;
        while (IterateGridItems(item))
            if (item->mGridItemType == GRIDITEM_SCARY_POT)
                mChallenge->ScaryPotterOpenPot(item);
    }
}

// Stage 3's keys that act on a live boss; true when the key was one of them.
bool Board::BossDebugKey(wchar_t ch)
{
    Zombie* boss = GetBossZombie();
    // Without a live boss the keys keep their ordinary meaning, so s adds a screen door zombie
    // instead of making the boss stomp.
    if (!boss || boss->IsDeadOrDying())
        return false;
    switch (ch) {
    case L'b':
        boss->mBossBungeeCounter = 0;
        return true;
    case L'u':
        boss->mSummonCounter = 0;
        return true;
    case L's':
        boss->mBossStompCounter = 0;
        return true;
    case L'r':
        boss->BossRVAttack();
        return true;
    case L'h':
        boss->mBossHeadCounter = 0;
        return true;
    case L'D':
        boss->TakeDamage(10000, 0, false);
        return true;
    default:
        return false;
    }
}

// The zombie type each plain spawning key of stage 3 adds; ZOMBIE_NONE for other keys.
ZombieType Board::DebugZombieKeyType(wchar_t ch)
{
    const int mode = mApp->mGameMode;
    // In these two modes b gets no type, and the switch in PlayingDebugKey has no case for it
    // either, so it adds no bungee there.
    if (ch == L'b')
        return mode == GAMEMODE_CHALLENGE_JUMBLIX || mode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST
                   ? ZOMBIE_NONE
                   : ZOMBIE_BUNGEE;
    // The snorkel and dolphin riders are offered on pool stages alone; elsewhere their keys do
    // nothing.
    if ((ch == L'n' || ch == L'R') && !StageHasPool())
        return ZOMBIE_NONE;
    static const DebugKeyZombie kZombies[] = {
        {L's', ZOMBIE_SCREEN_DOOR},
        {L'L', ZOMBIE_LADDER},
        {L'y', ZOMBIE_YETI},
        {L'a', ZOMBIE_FLAG},
        {L'w', ZOMBIE_NEWSPAPER},
        {L'F', ZOMBIE_BALLOON},
        {L'n', ZOMBIE_SNORKEL},
        {L'c', ZOMBIE_CONEHEAD},
        {L'm', ZOMBIE_DANCING},
        {L'h', ZOMBIE_BUCKETHEAD},
        {L'D', ZOMBIE_DIGGER},
        {L'p', ZOMBIE_POLE_VAULTING},
        {L'P', ZOMBIE_POGO},
        {L'R', ZOMBIE_DOLPHIN_RIDER},
        {L'j', ZOMBIE_JACK_IN_THE_BOX},
        {L'g', ZOMBIE_REDEYED_GARGANTUAR},
        {L'i', ZOMBIE_FROSTCART},
        {L'C', ZOMBIE_CATAPULT},
    };
    return KeyZombie(kZombies, ch);
}

// Stage 3, while playing.
void Board::PlayingDebugKey(wchar_t ch)
{
    // The order decides between meanings of one key: a live boss first, then the plant-headed
    // zombies, then the plain types, then the switch.
    if (BossDebugKey(ch))
        return;
    const int mode = mApp->mGameMode;
    // In these modes five keys change their meaning: g adds the gatling head, not the gargantuar,
    // and t the tall-nut head, not the bobsled team. Other keys go on to the plain table.
    if (mode == GAMEMODE_CHALLENGE_WAR_AND_PEAS || mode == GAMEMODE_CHALLENGE_WAR_AND_PEAS_2) {
        static const DebugKeyZombie kHeads[] = {
            {L'w', ZOMBIE_WALLNUT_HEAD}, {L't', ZOMBIE_TALLNUT_HEAD}, {L'j', ZOMBIE_JALAPENO_HEAD},
            {L'g', ZOMBIE_GATLING_HEAD}, {L's', ZOMBIE_SQUASH_HEAD},
        };
        const ZombieType head = KeyZombie(kHeads, ch);
        if (head != ZOMBIE_NONE) {
            AddZombie(head, -1);
            return;
        }
    }
    const ZombieType type = DebugZombieKeyType(ch);
    if (type != ZOMBIE_NONE) {
        AddZombie(type, -1);
        // Both pole keys also flip the loot flag, so two presses leave it as it was.
        if (ch == L'p' || ch == L'P')
            mDebugPresentLoot = !mDebugPresentLoot;
        return;
    }
    // May be null; the two cases that use it, * and $, test it themselves.
    PlayerInfo* profile = mApp->mPlayerInfo;
    switch (ch) {
    case L'q':
        DebugFillDozi();
        break;
    case L']':
        mApp->mEasyPlantingCheat = true;
        for (int row = 0; row < kMaxGridSizeY; ++row) {
            DebugPlant(0, row, {SEED_SUNFLOWER});
            DebugPlant(1, row, {SEED_PEASHOOTER});
            DebugPlant(2, row, {SEED_PEASHOOTER});
            DebugPlant(3, row, {SEED_TORCHWOOD});
            DebugPlant(4, row, {SEED_TALL_NUT});
        }
        break;
    case L'[':
        mApp->mAdaptiveFrameRate = !mApp->mAdaptiveFrameRate;
        break;
    case L'O':
        mApp->mEasyPlantingCheat = true;
        for (int row = 0; row < kMaxGridSizeY; ++row) {
            for (int column = 0; column <= 2; ++column)
                DebugPlant(column, row, {SEED_FLOWER_POT});
        }
        break;
    case L'?':
    case L'/':
        // A running huge-wave countdown is cut to 1, which leaves its last step still to come.
        // Otherwise the countdown to the next zombies is shortened.
        if (mHugeWaveCountdown > 0)
            mHugeWaveCountdown = 1;
        else
            mZombieCountdown = 6;
        break;
    case L'o':
        AddZombieInRow(ZOMBIE_FOOTBALL, 2, -1);
        break;
    case L'*':
        // The range test relies on the order of the mode values. Each press raises up to four
        // records below 1, so with all twenty at 0 the first press sets 16 to 19 and the next one
        // 20 to 23.
        if (profile && mode >= GAMEMODE_CHALLENGE_WAR_AND_PEAS &&
            mode <= GAMEMODE_CHALLENGE_FINAL_BOSS) {
            int risen = 0;
            for (int record = 16; record <= 35 && risen < 4; ++record) {
                if (profile->mChallengeRecords[record] < 1) {
                    ++profile->mChallengeRecords[record];
                    ++risen;
                }
            }
        }
        break;
    case L' ':
        mApp->DoPauseDialog();
        break;
    case L'H':
        for (int i = 0; i < 5; ++i)
            AddZombie(ZOMBIE_BUCKETHEAD, -1);
        break;
    case L'1':
        if (Plant* plant = GetTopPlantAt(0, 0, TOPPLANT_ZEN_TOOL_ORDER)) {
            plant->Die();
            // The challenge is told as if the plant had been eaten, with a null zombie because
            // none did it.
            if (mChallenge)
                mChallenge->ZombieAtePlant(nullptr, plant);
        }
        break;
    case L'B':
        mFogBlownCountDown = 2200;
        break;
    case L't':
        // When the team cannot be added as things stand, a row gets ice first. The row comes from
        // Rand(2) on pool stages and from Rand(5) elsewhere, and the timer keeps the ice there for
        // a while.
        if (!CanAddBobSled()) {
            const int row = StageHasPool() ? Kova::Rand(2) : Kova::Rand(5);
            mIceX[row] = StageHasRoof() ? 500 : 400;
            mIceTimer[row] = 3000;
        }
        AddZombie(ZOMBIE_BOBSLED_TEAM, -1);
        break;
    case L'r':
        SpawnZombiesFromGraves();
        break;
    case L'0':
        AddSunMoney(100);
        mApp->PlaySample(Kova::SOUND_BUTTONCLICK);
        break;
    case L'9':
        AddSunMoney(999999);
        mApp->PlaySample(Kova::SOUND_BUTTONCLICK);
        break;
    case L'$':
        if (profile)
            profile->AddCoins(5000);
        mApp->PlaySample(Kova::SOUND_BUTTONCLICK);
        ShowCoinBank();
        break;
    case L'-':
        // Held at zero: 60 sun becomes 0, not -40.
        mSunMoney = std::max(mSunMoney - 100, 0);
        break;
    case L'M': {
        // The mowers' animations go with them.
        DoziMower* mower = nullptr;
        while (IterateDoziMowers(mower))
            mApp->RemoveReanimation(mower->mReanimID);
        // Comes after the loop because freeing the mowers also gives up the ids by which their
        // animations are found.
        mDoziMowers.DataArrayFreeAll();
        break;
    }
    default:
        break;
    }
}

void Board::KeyChar(wchar_t ch)
{
    // Runs the three stages in order, and a stage that returns true ends the handling. The garden
    // stage is asked in its own mode only, and the last one while playing.
    if (mApp->mGameMode == kZenGarden && ZenGardenDebugKey(ch))
        return;
    if (AnySceneDebugKey(ch))
        return;
    if (mApp->mGameScene == SCENE_PLAYING)
        PlayingDebugKey(ch);
}
