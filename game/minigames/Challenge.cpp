// The mode rules object and its hooks: each hook asks which mode the level is and hands over to
// that mode's mini-game; an adventure level without special rules passes through unchanged.
#include "game/minigames/Challenge.h"

#include "framework/graphics/Graphics.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelStringFile.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// Both ends belong to the range.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The board's next-wave countdown and its recorded start value.
void SetWaveCountdown(Board* board, int steps)
{
    // The two values are set together so that the recorded start matches the new countdown. Modes
    // that write mZombieCountdown directly in StartLevel leave the recorded start as it was.
    board->mZombieCountdown = steps;
    board->mZombieCountdownStart = steps;
}

void AddBeltSeeds(Board* board, std::initializer_list<SeedType> seeds)
{
    // Seeds go in one by one in list order, and a seed listed twice is added twice.
    for (SeedType seed : seeds)
        board->mSeedBank->AddSeed(seed);
}

} // namespace

// The board pointer is taken once, here, so gTurvApp->mBoard must already be set when this object
// is built. The hooks below use mApp and mBoard without testing them.
Challenge::Challenge()
    : mApp(gTurvApp)
    , mBoard(gTurvApp ? gTurvApp->mBoard : nullptr)
{
    SlotMachineCreateHandle();
}

// Prepares what the mode needs on the board before play, while StartLevel sets the countdowns and
// starts the mode's own rules. The tests are independent, so a level that matches several of them
// gets each one's setup.
void Challenge::InitLevel()
{
    const int mode = mApp->mGameMode;
    if (mode == GAMEMODE_CHALLENGE_RAINING_SEEDS) {
        mChallengeStateCounter = 100;
        mApp->PlayFoley(FOLEY_RAIN);
    }
    if (mApp->IsStormyNightLevel()) {
        mChallengeState = STATECHALLENGE_STORM_FLASH_2;
        mChallengeStateCounter = 150;
        mApp->PlayFoley(FOLEY_RAIN);
    }
    // The seeds are put on the belt ahead of play. Update moves the belt in the playing scene
    // only, so they wait there until then.
    if (mApp->IsFinalBossLevel()) {
        AddBeltSeeds(mBoard,
                     {SEED_CABBAGE_PULT, SEED_JALAPENO, SEED_CABBAGE_PULT, SEED_ICE_SHROOM});
        mConveyorBeltCounter = 1000;
    }
    if (mode == GAMEMODE_CHALLENGE_ZEN_GARDEN && mApp->mZenGarden)
        mApp->mZenGarden->ZenGardenInitLevel(false);
    if (mode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM) {
        AddBeltSeeds(mBoard, {SEED_POTATO_MINE, SEED_TALL_NUT, SEED_MELON_PULT, SEED_MAGNET_SHROOM,
                              SEED_COFFEE_BEAN, SEED_MELON_PULT});
        mConveyorBeltCounter = 1000;
    }
    if (mode == GAMEMODE_CHALLENGE_INVISIGHOUL) {
        // The counter of 1000 set here is temporary for this mode: StartLevel writes 200 over it.
        AddBeltSeeds(mBoard, {SEED_PEASHOOTER, SEED_ICE_SHROOM});
        mConveyorBeltCounter = 1000;
    }
    if (mApp->IsIZombieLevel())
        IZombieInitLevel();
    if (mApp->IsScaryPotterLevel())
        ScaryPotterPopulate();
    // Rows and columns count from 0, so these peashooters stand in the second, third and fourth
    // rows. Replays of the level do not get them.
    if (mApp->IsFirstTimeAdventureMode() && mBoard->mLevel == 5) {
        mBoard->NewPlant(5, 1, SEED_PEASHOOTER, SEED_NONE);
        mBoard->NewPlant(7, 2, SEED_PEASHOOTER, SEED_NONE);
        mBoard->NewPlant(6, 3, SEED_PEASHOOTER, SEED_NONE);
    }
    // The pair -1, -1 stands for no chosen cell. Update writes the same pair while the game is
    // paused.
    if (mode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST) {
        mChallengeGridX = -1;
        mChallengeGridY = -1;
    }
}

// The blocks run in sequence and more than one can match: a stormy night level gets its storm
// timer first and its wave and belt counters further down. Where two matching blocks write the
// same field, the later one wins, so their order matters.
void Challenge::StartLevel()
{
    const int mode = mApp->mGameMode;
    if (mApp->IsWhackAZombieLevel()) {
        mBoard->mCursorObject->mCursorType = CURSOR_TYPE_HAMMER;
        SetWaveCountdown(mBoard, 200);
    }
    if (mApp->IsStormyNightLevel()) {
        mChallengeState = STATECHALLENGE_STORM_FLASH_1;
        mChallengeStateCounter = 400;
    }
    if (mode == GAMEMODE_CHALLENGE_BOBSLED_BONANZA) {
        for (int row = 0; row < kMaxGridSizeY; ++row) {
            // Pool rows are skipped and get no ice.
            if (mBoard->mPlantRow[row] == PLANTROW_POOL)
                continue;
            mBoard->mIceX[row] = 400;
            // This is the largest 32-bit int. Even at a thousand steps a second it would take more
            // than 24 days to count down, so the ice outlasts the level.
            mBoard->mIceTimer[row] = 2147483647;
        }
    }
    if (mApp->IsWallnutBowlingLevel()) {
        SetWaveCountdown(mBoard, 200);
        mBoard->mSeedBank->AddSeed(SEED_WALL_NUT);
        mConveyorBeltCounter = 400;
        // DrawBackdrop draws the bowling stripe only once this flag is set.
        mShowBowlingLine = true;
    }
    // The nuts are planted before SquirrelStart runs at the end of this method, so it finds them
    // already on the board.
    if (mode == GAMEMODE_CHALLENGE_SHOVEL || mode == GAMEMODE_CHALLENGE_SQUIRREL)
        ShovelAddWallnuts();
    if (mApp->IsScaryPotterLevel())
        ScaryPotterStart();
    if (mApp->IsLittleTroubleLevel() || mApp->IsStormyNightLevel() || mApp->IsBungeeBlitzLevel() ||
        mode == GAMEMODE_CHALLENGE_INVISIGHOUL) {
        SetWaveCountdown(mBoard, 200);
        mConveyorBeltCounter = 200;
    }
    // The goal is announced in the first stage only, not again when later stages begin.
    if (mSurvivalStage == 0 && (mApp->IsSurvivalMode() || mode == GAMEMODE_CHALLENGE_LAST_STAND)) {
        const GameMode gameMode = mApp->mGameMode;
        KovaString text = ZelStringTranslate(L"[ADVICE_SURVIVE_ENDLESS]");
        // Hard survival asks for 10 flags; normal survival and Last Stand ask for 5. The remaining
        // survival modes keep the endless text, which has no number to fill in.
        if (mode == GAMEMODE_CHALLENGE_LAST_STAND || TurvApp::IsSurvivalNormal(gameMode) ||
            TurvApp::IsSurvivalHard(gameMode))
            text = ZelReplaceNumberString(ZelStringTranslate(L"[ADVICE_SURVIVE_FLAGS]"), L"{FLAGS}",
                                          TurvApp::IsSurvivalHard(gameMode) ? 10 : 5);
        mBoard->DisplayAdvice(text,
                              mode == GAMEMODE_CHALLENGE_LAST_STAND ? MESSAGE_STYLE_LAST_STAND
                                                                    : MESSAGE_STYLE_HINT,
                              ADVICE_SURVIVE);
    }
    if (mode == GAMEMODE_CHALLENGE_ART_CHALLENGE_WALLNUT ||
        mode == GAMEMODE_CHALLENGE_ART_CHALLENGE_SUNFLOWER ||
        mode == GAMEMODE_CHALLENGE_ART_CHALLENGE_SEEING_STARS) {
        const wchar_t* key =
            mode == GAMEMODE_CHALLENGE_ART_CHALLENGE_WALLNUT     ? L"[ADVICE_FILL_IN_WALLNUTS]"
            : mode == GAMEMODE_CHALLENGE_ART_CHALLENGE_SUNFLOWER ? L"[ADVICE_FILL_IN_SPACES]"
                                                                 : L"[ADVICE_FILL_IN_STARFRUIT]";
        mBoard->DisplayAdvice(key, MESSAGE_STYLE_HINT, ADVICE_NONE);
    }
    if (mApp->IsSlotMachineLevel())
        mBoard->SetTutorialState(TUTORIAL_STEP_SLOT_PULL);
    if (IsJumblixMode(mode)) {
        // The countdown is set before JumblixStart, so a value written by that method would take
        // precedence.
        SetWaveCountdown(mBoard, 200);
        JumblixStart();
    }
    if (mApp->IsMiniBossLevel()) {
        SetWaveCountdown(mBoard, 100);
        mConveyorBeltCounter = 200;
    }
    if (mode == GAMEMODE_CHALLENGE_PORTAL_COMBAT)
        PortalStart();
    // This mode starts with the wave counter already at 9, and a longer countdown of 2400 leaves
    // time before the next wave.
    if (mode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM) {
        mBoard->mCurrentWave = 9;
        mBoard->mZombieCountdown = 2400;
    }
    if (mode == GAMEMODE_CHALLENGE_AIR_RAID || mode == GAMEMODE_CHALLENGE_BOBSLED_BONANZA)
        mBoard->mZombieCountdown = 4500;
    if (mode == GAMEMODE_CHALLENGE_POGO_PARTY)
        mBoard->mZombieCountdown = 5500;
    if (mode == GAMEMODE_CHALLENGE_FISHGRAVE)
        FishgraveStart();
    if (mode == GAMEMODE_CHALLENGE_ZEN_GARDEN && mApp->mZenGarden)
        mApp->mZenGarden->ZenGardenStart();
    if (mApp->IsIZombieLevel())
        IZombieStart();
    if (mApp->IsSquirrelLevel())
        SquirrelStart();
}

// The order of the early returns decides what keeps running. The storm goes on even in a paused
// game, rain stops with the pause but runs outside the playing scene, and the rest needs an
// unpaused game in SCENE_PLAYING.
void Challenge::Update()
{
    const int mode = mApp->mGameMode;
    if (mApp->IsStormyNightLevel())
        UpdateStormyNight();
    if (mBoard->mPaused) {
        // Pausing drops the chosen cell, so no selection is carried over into the resumed game.
        if (mode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST) {
            mChallengeGridX = -1;
            mChallengeGridY = -1;
        }
        return;
    }
    if (mode == GAMEMODE_CHALLENGE_RAINING_SEEDS || mApp->IsStormyNightLevel())
        UpdateRain();
    if (mApp->mGameScene != SCENE_PLAYING)
        return;
    if (mBoard->HasConveyorBeltSeedBank())
        UpdateConveyorBelt();
    if (IsJumblixMode(mode))
        UpdateJumblix();
    if (mApp->IsScaryPotterLevel())
        ScaryPotterUpdate();
    SeedBank* bank = mBoard->mSeedBank;
    if ((mApp->IsScaryPotterLevel() || mApp->IsWhackAZombieLevel()) && bank->mX < 0) {
        // The bank waits fully off the left edge until the player has sun or sun is on its way.
        // Once it has moved, the second test keeps it going even if the sun is spent. A bank 100
        // wide goes from -100 to -98 and reaches 0 after 50 steps.
        if (mBoard->mSunMoney + mBoard->CountSunBeingCollected() > 0 || bank->mX > -bank->mWidth) {
            bank->mX += 2;
            // Steps of 2 can overshoot from an odd position: -1 becomes 1 and is set back to 0.
            if (bank->mX > 0)
                bank->mX = 0;
        }
    }
    if (mApp->IsWhackAZombieLevel())
        WhackAZombieUpdate();
    if (mApp->IsIZombieLevel())
        IZombieUpdate();
    if (mApp->IsSlotMachineLevel())
        UpdateSlotMachine();
    // This adds a game step on top of the one the board runs for itself. UpdateGame must not lead
    // back into this method, or the calls would recurse without end.
    if (mode == GAMEMODE_CHALLENGE_ZOMBIES_ON_SPEED)
        mBoard->UpdateGame();
    if (mode == GAMEMODE_CHALLENGE_RAINING_SEEDS)
        UpdateRainingSeeds();
    if (mode == GAMEMODE_CHALLENGE_PORTAL_COMBAT)
        UpdatePortalCombat();
    if (mApp->IsSquirrelLevel())
        SquirrelUpdate();
    if (mode == GAMEMODE_CHALLENGE_FISHGRAVE)
        FishgraveUpdate();
    // The test is for equality so that the sounds play once, as the counter passes 3000, and not
    // on each later step.
    if (mode == GAMEMODE_CHALLENGE_ICE_LEVEL && mBoard->mMainCounter == 3000) {
        mApp->PlayFoley(FOLEY_FLOOP);
        mApp->PlaySample(Kova::SOUND_LOSEMUSIC);
    }
    if (mode == GAMEMODE_CHALLENGE_LAST_STAND)
        LastStandUpate();
    // Only the slot-machine handle is stepped here; the mallet is the effect system's.
    if (mApp->IsSlotMachineLevel()) {
        // The handle may no longer exist, in which case the lookup gives null and there is nothing
        // to step.
        if (Reanimation* handle = mApp->ReanimationTryToGet(mReanimChallenge))
            handle->Update(1);
    }
}

// True means the click was used here; false leaves it to the caller. The order of the tests sets
// the priority: the garden, then a talking character, then coins, then the mode's own targets.
bool Challenge::MouseDown(int x, int y, int clickCount, HitResult* hit)
{
    const int mode = mApp->mGameMode;
    // The garden is asked before the scene test, so its clicks work outside SCENE_PLAYING as well.
    if (mode == GAMEMODE_CHALLENGE_ZEN_GARDEN)
        return mApp->mZenGarden && mApp->mZenGarden->MouseDownZenGarden(x, y, clickCount, hit);
    if (mApp->mGameScene != SCENE_PLAYING)
        return false;
    // While the character talks, a click anywhere moves the talk on, even one that lands on a pot
    // or a coin.
    if (mApp->IsScaryPotterLevel() && mBoard->IsScaryPotterZeduTalking() &&
        mApp->mRezuvZeduMessageIndex != -1) {
        AdvanceRezuvZeduDialog();
        return true;
    }
    // A null hit counts as nothing under the mouse. The pot branch at the end can therefore read
    // hit->mObject, since that kind cannot come from a null hit.
    const GameObjectType kind = hit != nullptr ? hit->mObjectType : OBJECT_TYPE_NONE;
    // Coins are left to the caller ahead of the mode's targets, so a coin lying over a pot or
    // plant can still be picked up. Negative click counts do not take this exit.
    if (kind == OBJECT_TYPE_COIN && clickCount > -1)
        return false;
    if (mode == GAMEMODE_CHALLENGE_JUMBLIX) {
        // While the pieces are not at rest, no new drag can start.
        if (mChallengeState != STATECHALLENGE_NORMAL)
            return false;
        if (kind == OBJECT_TYPE_PLANT) {
            JumblixDragStart(x, y);
            return true;
        }
    }
    // The handle answers only to an empty cursor and a machine at rest, so a pull cannot begin
    // while another is still running.
    if (mApp->IsSlotMachineLevel() && kind == OBJECT_TYPE_SLOT_MACHINE_HANDLE &&
        mBoard->mCursorObject->mCursorType == CURSOR_TYPE_NORMAL &&
        mChallengeState == STATECHALLENGE_NORMAL) {
        SlotMachinePull();
        return true;
    }
    if (mApp->IsWhackAZombieLevel() && kind == OBJECT_TYPE_NONE &&
        mBoard->mCursorObject->mCursorType == CURSOR_TYPE_HAMMER && clickCount > -1) {
        MouseDownWhackAZombie(x, y);
        return true;
    }
    if (mode == GAMEMODE_CHALLENGE_FISHGRAVE) {
        // A negative click count is used up with a tap sound, whatever is under the mouse, and
        // does not act on the board.
        if (clickCount < 0) {
            mApp->PlaySample(Kova::SOUND_TAP);
            return true;
        }
        if (kind == OBJECT_TYPE_NONE) {
            FishgraveMouseDown(x, y);
            return true;
        }
    }
    if (mApp->IsScaryPotterLevel() && kind == OBJECT_TYPE_SCARY_POT) {
        ScaryPotterMalletPot(static_cast<GridItem*>(hit->mObject));
        return true;
    }
    return false;
}

bool Challenge::MouseUp(int x, int y)
{
    const int mode = mApp->mGameMode;
    if (mode == GAMEMODE_CHALLENGE_JUMBLIX) {
        // The hint is for players who let go without having scored yet, and it does not replace
        // advice still on display. It must be tested before JumblixDragCancel, while the dragging
        // flag still tells that a drag was under way.
        if (mJumblixDragging && mBoard->mAdvice->mDuration <= 0 && mChallengeScore == 0)
            mBoard->DisplayAdvice(L"[ADVICE_JUMBLIX_DRAG_TO_MATCH_3]", MESSAGE_STYLE_HINT,
                                  ADVICE_JUMBLIX_DRAG_TO_MATCH_3);
        JumblixDragCancel();
    }
    // The twist happens on release of the button, although the method it calls is named for the
    // press.
    if (mode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST && mChallengeState == STATECHALLENGE_NORMAL)
        JumblixTwistMouseDown(x, y);
    return false;
}

bool Challenge::MouseMove(int x, int y)
{
    const int mode = mApp->mGameMode;
    if (mode == GAMEMODE_CHALLENGE_JUMBLIX && !mBoard->mLevelAwardSpawned) {
        // During a drag the move goes straight to the drag code. Otherwise the result only tells
        // whether a plant lies under the mouse.
        if (mJumblixDragging) {
            JumblixDragUpdate(x, y);
            return true;
        }
        HitResult hit;
        mBoard->MouseHitTest(x, y, &hit);
        return hit.mObjectType == OBJECT_TYPE_PLANT;
    }
    if (mode == GAMEMODE_CHALLENGE_ZEN_GARDEN) {
        // A mouse movement ends the garden's fading and sets the counter back to 3000, so the wait
        // begins again with each movement.
        if (mChallengeState == STATECHALLENGE_ZEN_FADING)
            mChallengeState = STATECHALLENGE_NORMAL;
        mChallengeStateCounter = 3000;
    }
    return false;
}

void Challenge::ClearCursor()
{
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_JUMBLIX)
        JumblixDragCancel();
    // In this mode the hammer is the resting cursor, so clearing puts it back. After the award has
    // appeared the cursor is left alone.
    if (mApp->IsWhackAZombieLevel() && !mBoard->mLevelAwardSpawned)
        mBoard->mCursorObject->mCursorType = CURSOR_TYPE_HAMMER;
}

// 0 means this mode has no objection; other values are reasons to refuse.
int Challenge::CanPlantAt(int column, int row, SeedType seed)
{
    if (mApp->IsWallnutBowlingLevel())
        return column > kBowlingLastColumn ? 7 : 0;
    if (mApp->IsIZombieLevel()) {
        const int line = IZombieLineColumn(mApp->mGameMode);
        // The bungee zombie goes left of the line, the other zombies on it or to its right. With
        // the line at column 4, column 3 accepts a bungee and refuses the others, and column 4
        // does the reverse. The bungee test comes first so that the general zombie rule cannot
        // catch it.
        if (seed == SEED_ZOMBIE_BUNGEE)
            return column >= line ? 1 : 0;
        if (IsZombieSeedType(seed))
            return column < line ? 1 : 0;
        return 0;
    }
    if (mApp->IsArtChallenge())
        return CanPlantAtArtChallenge(column, row, seed);
    if (mApp->IsFinalBossLevel() && column >= 8)
        return 1;
    return 0;
}

void Challenge::DrawBackdrop(Kova::Graphics* g)
{
    const int mode = mApp->mGameMode;
    if (mApp->IsArtChallenge())
        DrawArtChallenge(g);
    if (IsJumblixMode(mode))
        DrawJumblix(g);
    if (mode == GAMEMODE_CHALLENGE_ZEN_GARDEN && mApp->mZenGarden)
        mApp->mZenGarden->DrawBackdrop(g);
    Kova::Image* stripe = Kova::IMAGE_WALLNUT_BOWLINGSTRIPE;
    // The mode drawings above do not need the stripe, so this exit comes after them and skips only
    // the lines.
    if (stripe == nullptr)
        return;
    if (mApp->IsWallnutBowlingLevel() && mShowBowlingLine)
        g->DrawImage(stripe, Kova::InvertAndScale(200), Kova::Scale(77));
    // -1 means no line. These x positions are kept apart from IZombieLineColumn, which CanPlantAt
    // uses, so moving a mode's line means changing both.
    int lineX = -1;
    if (InRange(mode, GAMEMODE_PUZZLE_I_ZOMBIE_1, GAMEMODE_PUZZLE_I_ZOMBIE_5))
        lineX = 244;
    else if (InRange(mode, GAMEMODE_PUZZLE_I_ZOMBIE_6, GAMEMODE_PUZZLE_I_ZOMBIE_8) ||
             mode == GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS)
        lineX = 284;
    else if (mode == GAMEMODE_PUZZLE_I_ZOMBIE_9)
        lineX = 330;
    if (lineX >= 0)
        g->DrawImage(stripe, Kova::InvertAndScale(lineX), Kova::Scale(73));
}

void Challenge::SpawnLevelAward(int column, int row)
{
    // The award is given once per level; later calls return without effect.
    if (mBoard->mLevelAwardSpawned)
        return;
    // The 40 added to each coordinate moves the award from the cell's corner towards its middle.
    const int x = mBoard->GridToPixelX(column, row) + 40;
    const int y = mBoard->GridToPixelY(column, row) + 40;
    CoinType kind = COIN_TROPHY;
    // The first run of the adventure gives a seed packet, a replay a money bag. Elsewhere the
    // first win gives a trophy and later wins a money bag, so this must run before the win is
    // recorded.
    if (mApp->IsFirstTimeAdventureMode())
        kind = COIN_AWARD_SEED_PACKET;
    else if (mApp->IsAdventureMode() || mApp->HasBeatenChallenge(mApp->mGameMode))
        kind = COIN_MONEY_BAG;
    // The flag is set before the zombies are damaged below, so a call that comes back here because
    // of their deaths stops at the guard.
    mBoard->mLevelAwardSpawned = true;
    mApp->mBoardResult = BOARDRESULT_WON;
    mApp->PlayFoley(FOLEY_THROW);
    Coin* award = mBoard->AddCoin(x, y, kind, COIN_MOTION_FROM_ZOMBIE);
    mApp->AddZelParticle(400, 300, 400000, PARTICLE_SCREEN_FLASH);
    // In this mode the award is collected at once, with no click needed, and the zombies are left
    // as they are.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_FISHGRAVE) {
        if (award != nullptr)
            award->Collect();
        return;
    }
    if (mApp->IsIZombieLevel())
        return;
    // A null pointer starts the walk from the beginning. Zombies already dying are passed over, so
    // they are not damaged a second time.
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if (!zombie->IsDeadOrDying())
            zombie->TakeDamage(1800, 0, false);
    }
}

void Challenge::BackFromStore() { mApp->KillDialog(DIALOG_STORE); }

// Feeding waits until the tree's growing state is over. A zen tool on the board also blocks it, so
// two feedings cannot overlap.
bool Challenge::TreeOfWisdomCanFeed()
{
    if (mChallengeState == STATECHALLENGE_TREE_JUST_GREW)
        return false;
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (item->mGridItemType == GRIDITEM_ZEN_TOOL)
            return false;
    }
    return true;
}

// Fills the columns from first to last, but the rows are fixed at five, whatever kMaxGridSizeY is.
void Challenge::ShovelAddWallnuts()
{
    for (int column = 0; column < kMaxGridSizeX; ++column)
        for (int row = 0; row < 5; ++row)
            mBoard->AddPlant(column, row, SEED_WALL_NUT, SEED_NONE);
}

void Challenge::PlayBossEnter() { mBoard->AddZombie(ZOMBIE_BOSS, 0); }

// Both ends count, which makes 15 seed types. The numbers depend on the order of the SeedType
// enumeration, so adding a seed before or among them means changing this range.
bool Challenge::IsZombieSeedType(SeedType seed) { return seed >= 60 && seed <= 74; }
