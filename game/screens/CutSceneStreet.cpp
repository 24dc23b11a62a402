// The level intro's street crowd, picked from the level's waves and spread over a 5 x 5 grid of
// street spots, and Rezuv Zedu's talk, line by line, with the lines that change the board.
#include "framework/util/MTRand.h"
#include "game/app/DialogIds.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ReanimTrackIds.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/TurvDialog.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelRandom.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/StoreItem.h"
#include "game/menus/StoreScreen.h"
#include "game/minigames/Challenge.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
#include "game/zombies/Zombie.h"

namespace {

// Side of the spot grid. The methods below spell the same size out as bool grid[5][5] and test
// column 4 as the last one, so the numbers have to change together.
constexpr int kStreetSize = 5;

} // namespace

bool CutScene::Is2x2Zombie(ZombieType type) { return Board::IsGargantuar(type); }

// Builds the crowd in three passes: count the wave entries by type, scale those counts down to a
// small crowd, then place the big types before the rest. The placed flag is set ahead of the boss
// test, so a repeated call does nothing on any level.
void CutScene::PlaceStreetZombies()
{
    if (mStreetZombiesPlaced)
        return;
    mStreetZombiesPlaced = true;
    if (mApp->IsFinalBossLevel())
        return;
    Board* board = mBoard;
    const int mode = mApp->mGameMode;

    int counts[NUM_ZOMBIE_TYPES] = {};
    int total = 0;
    // A wave's list ends at its first ZOMBIE_NONE, and both the level's wave count and the array
    // size bound the outer loop.
    for (int wave = 0; wave < board->mNumWaves && wave < kMaxZombieWaves; ++wave) {
        for (int i = 0; i < kMaxZombiesInWave; ++i) {
            const ZombieType type = board->mZombiesInWave[wave][i];
            if (type == ZOMBIE_NONE)
                break;
            // The table test also guards the index into counts, so it has to stay ahead of the
            // increment.
            if (!IsZombieTypeInTable(type) || type == ZOMBIE_FLAG)
                continue;
            if (type == ZOMBIE_YETI && (mApp->IsQuickPlayMode() || !mApp->IsStormyNightLevel()))
                continue;
            if (type == ZOMBIE_BOBSLED_TEAM && mode != GAMEMODE_CHALLENGE_BOBSLED_BONANZA)
                continue;
            ++counts[type];
            ++total;
        }
    }
    // The crowd shows a bungee zombie and a bobsled team once at most.
    if (counts[ZOMBIE_BUNGEE] > 0)
        counts[ZOMBIE_BUNGEE] = 1;
    // total keeps the uncapped numbers, so the entries cut here still weigh in the shares of the
    // other types.
    if (counts[ZOMBIE_BOBSLED_TEAM] > 0)
        counts[ZOMBIE_BOBSLED_TEAM] = 1;
    if (mode == GAMEMODE_CHALLENGE_LAST_STAND)
        for (int type = 0; type < NUM_ZOMBIE_TYPES; ++type)
            if (type != ZOMBIE_YETI && board->mZombieAllowed[type] && counts[type] < 1)
                counts[type] = 1;
    // This overwrites whatever the waves counted for the tube zombie, so a pool level shows one of
    // them.
    if (board->StageHasPool())
        counts[ZOMBIE_DUCKY_TUBE] = 1;

    // Indexed [x][y], column first; true means the spot is taken.
    bool grid[kStreetSize][kStreetSize] = {};
    // The crowd size is a target for the shares below, not an exact number: rounding and the
    // minimum of one per type move the real total.
    int crowd = 10;
    if (mApp->IsLittleTroubleLevel())
        crowd = 15;
    else if ((mApp->IsStormyNightLevel() && (mApp->IsAdventureMode() || mApp->IsQuickPlayMode())) ||
             mApp->IsMiniBossLevel())
        crowd = 18;

    // Types that need a 2 x 2 block or the last column go first, one of each however many were
    // counted, while the grid is still empty enough to hold them.
    for (int type = 0; type < NUM_ZOMBIE_TYPES; ++type)
        if (counts[type] > 0 && (Is2x2Zombie(ZombieType(type)) || type == ZOMBIE_FROSTCART))
            FindAndPlaceZombie(ZombieType(type), grid);
    for (int type = 0; type < NUM_ZOMBIE_TYPES; ++type) {
        if (counts[type] <= 0 || Is2x2Zombie(ZombieType(type)) || type == ZOMBIE_FROSTCART)
            continue;
        // A type no wave entry counted (the pool's tube zombie, the allowed types of the last
        // stand) shows once.
        const int share = total > 0 ? crowd * counts[type] / total : 1;
        // With a crowd of 10 and 40 counted entries, a type with 12 of them gets 10 * 12 / 40 = 3
        // places. A type with 2 gets 20 / 40 = 0, which the clamp lifts to 1. The upper bound
        // keeps a type from showing more often than it was counted.
        const int n = ClampInt(share, 1, counts[type]);
        for (int i = 0; i < n; ++i)
            FindAndPlaceZombie(ZombieType(type), grid);
    }
}

// Tells whether a type may stand with its own spot at (x, y). For a 2 x 2 zombie that is the lower
// right spot of its block, so the block reaches to x - 1 and y - 1.
bool CutScene::CanZombieGoInGridSpot(ZombieType type, int x, int y, bool grid[5][5])
{
    if (grid[x][y])
        return false;
    // The edge tests come first, because they keep x - 1 and y - 1 from going below zero in the
    // grid reads after them.
    if (Is2x2Zombie(type) &&
        (x < 1 || y < 1 || grid[x - 1][y] || grid[x][y - 1] || grid[x - 1][y - 1]))
        return false;
    if (x == 4 && y == 0)
        return false;
    // Together with the closed corner at (4, 0), this leaves the frostcart rows 1 to 4 of the last
    // column.
    if (type == ZOMBIE_FROSTCART && x != 4)
        return false;
    if (x == 0 && mBoard->StageHasPool())
        return false;
    if (x == 0 && y == 0 && mBoard->StageHasRoof())
        return false;
    if (type == ZOMBIE_BALLOON && x == 4 && mBoard->StageHasFog())
        return false;
    // These types face further limits at the left side of the street; for the others the tests
    // above are enough.
    const bool bigOrLong = Is2x2Zombie(type) || type == ZOMBIE_REDEYED_GARGANTUAR ||
                           type == ZOMBIE_FROSTCART || type == ZOMBIE_BOBSLED_TEAM ||
                           type == ZOMBIE_POLE_VAULTING;
    if (!bigOrLong)
        return true;
    // Column 0 is closed to the big and long types everywhere, column 1 on pool stages, and
    // elsewhere just the top spot of column 1.
    if (x == 0 || (x == 1 && mBoard->StageHasPool()) || (x == 1 && y == 0))
        return false;
    return true;
}

// Hands back a spot through x and y without marking it; FindAndPlaceZombie does the marking. A
// bungee zombie gets (0, 0) whatever the grid holds, since PlaceAZombie gives it a position of its
// own.
void CutScene::FindPlaceForStreetZombies(ZombieType type, bool grid[5][5], int& x, int& y)
{
    if (type == ZOMBIE_BUNGEE) {
        x = 0;
        y = 0;
        return;
    }
    // One entry for each grid spot, so the list cannot overflow even when nothing is taken.
    ZelWeightedGridArray spots[kStreetSize * kStreetSize];
    int count = 0;
    for (int sx = 0; sx < kStreetSize; ++sx)
        for (int sy = 0; sy < kStreetSize; ++sy)
            if (CanZombieGoInGridSpot(type, sx, sy, grid))
                spots[count++] = {sx, sy, 1};
    // With no spot left the zombie goes to the middle, even if that is taken, so a full grid leads
    // to an overlap and the picker is not called with an empty list.
    if (count == 0) {
        x = 2;
        y = 2;
        return;
    }
    // The weights are all 1, so each free spot is equally likely.
    const ZelWeightedGridArray* pick = ZelPickFromWeightedGridArray(spots, count);
    x = pick->mX;
    y = pick->mY;
}

// Picks a spot, marks it and puts the zombie there. Marking before the next pick is what keeps
// later zombies off this one.
void CutScene::FindAndPlaceZombie(ZombieType type, bool grid[5][5])
{
    int x = 0, y = 0;
    FindPlaceForStreetZombies(type, grid, x, y);
    if (type != ZOMBIE_BUNGEE) {
        grid[x][y] = true;
        // A big zombie at (2, 2) also takes (1, 2), (2, 1) and (1, 1), the same block that
        // CanZombieGoInGridSpot tests.
        if (Is2x2Zombie(type) && x >= 1 && y >= 1) {
            grid[x - 1][y] = true;
            grid[x][y - 1] = true;
            grid[x - 1][y - 1] = true;
        }
    }
    PlaceAZombie(type, x, y);
    // Two more bungee zombies join the one at x = 0, which puts the three at 950, 1000 and 1050
    // across.
    if (type == ZOMBIE_BUNGEE && mApp->IsBungeeBlitzLevel()) {
        PlaceAZombie(type, 1, y);
        PlaceAZombie(type, 2, y);
    }
}

// Adds one zombie to the board and sets its position from the grid spot, with shifts for the stage
// and some random scatter. It does not look at the grid, so the caller has to choose the spot.
void CutScene::PlaceAZombie(ZombieType type, int x, int y)
{
    const bool tubeHead =
        mApp->mGameMode == GAMEMODE_CHALLENGE_WAR_AND_PEAS_2 && type == ZOMBIE_DUCKY_TUBE;
    // The type is swapped before the zombie is added, so the tests further down see the head type,
    // while tubeHead remembers the swap.
    if (tubeHead)
        type = ZOMBIE_PEASHOOTER_HEAD;
    Zombie* zombie = mBoard->AddZombieInRow(type, 0, Zombie::kFromWaveStreet);
    if (zombie == nullptr)
        return; // the pool is full: this one stays out of the crowd
    // Spot (3, 2) starts at 940 + 56 * 3 = 1108 across and 70 + 90 * 2 = 250 down; its odd column
    // then lowers it to 280, so that neighbouring columns are staggered.
    float posX = float(940 + 56 * x);
    float posY = float(70 + 90 * y);
    if (x % 2 == 1)
        posY += 30;
    if (tubeHead)
        if (Reanimation* body = mApp->ReanimationTryToGet(zombie->mBodyReanimID))
            body->AssignRenderGroupToPrefix("Zombie_duckytube", 0);
    if (mBoard->StageHasRoof()) {
        // The lift shrinks towards the lower right: 35 - 10 + 5 = 30 at spot (0, 0), but 7 - 2 + 5
        // = 10 at (4, 4).
        posY -= float((5 - x) * 7 - (5 - y) * 2 + 5);
        posX -= 5;
    }
    // The first matching case decides the scatter: the frostcart gets a fixed shift and no random
    // one, and a Little Trouble level scatters its crowd most widely, big zombies included.
    if (type == ZOMBIE_FROSTCART) {
        posY -= 10;
        posX -= 30;
    } else if (mApp->IsLittleTroubleLevel()) {
        posY += float(Kova::Rand(50) - 25);
        posX += float(Kova::Rand(50) - 25);
    } else if (Is2x2Zombie(type)) {
        posX += float(Kova::Rand(15) - 20);
    } else {
        // The bottom row gets no downward scatter when the almanac or the store can be shown.
        if (y != 4 || !(mApp->CanShowAlmanac() || mApp->CanShowStore()))
            posY += float(Kova::Rand(15));
        posX += float(Kova::Rand(15));
    }
    // The order follows the staggered rows from top to bottom: spot (3, 2) gives (4 + 1) * 2 = 10
    // and spot (0, 3), which stands lower, gives 12.
    zombie->mRenderOrder = Board::MakeRenderOrder(300000, 0, (2 * y + x % 2) * 2);
    // Bungee zombies and the bobsled team drop the grid position worked out above for places of
    // their own. The bobsled's 1000 lies above the crowd's highest value, (2 * 4 + 1) * 2 = 18.
    if (type == ZOMBIE_BUNGEE) {
        zombie->mRenderOrder = Board::MakeRenderOrder(200000, 0, 0);
        posX = float(950 + 50 * x);
        posY = 50;
    } else if (type == ZOMBIE_BOBSLED_TEAM) {
        posX = 1105;
        posY = 480;
        zombie->mRenderOrder = Board::MakeRenderOrder(300000, 0, 1000);
    }
    zombie->mRow = 0;
    zombie->mPosX = posX;
    zombie->mPosY = posY;
    // The whole-number position is set along with the exact one, so code that reads either finds
    // the zombie in the same place.
    zombie->mX = int(posX);
    zombie->mY = int(posY);
}

// Moves the talk on by one line and applies what the new line does to the board. When skipping,
// the steps that wait for the player or make a noise are left out, but wall-nuts, bowling line and
// graves still come, because the level needs them however fast the talk went by.
void CutScene::AdvanceRezuvZeduDialog(bool skipping)
{
    const int current = mApp->mRezuvZeduMessageIndex;
    if (current == -1)
        return;
    // Here the talk stops for the shovel step. When skipping, this is passed over and the text
    // moves on, so the effect of a later line is still reached.
    if (current == 2406 && !skipping) {
        mBoard->SetTutorialState(TUTORIAL_STEP_SHOVEL_TAKE);
        mApp->RezuvZeduLeave();
        return;
    }
    if (!mApp->AdvanceRezuvZeduText()) {
        mApp->RezuvZeduLeave();
        mApp->mRezuvZeduMessageIndex = -1; // the talk is over even with no one on stage
        Music* music = mApp->mMusic;
        if (mApp->IsFinalBossLevel() && mApp->IsAdventureMode()) {
            if (Reanimation* zedu = mApp->RezuvZeduReanim())
                zedu->PlayReanim(ReanimTrackId_anim_grab, REANIM_PLAY_ONCE_AND_HOLD, 0, 18);
            if (music)
                music->FadeOut(50);
            if (!skipping)
                mApp->PlaySample(Kova::SOUND_BUNGEE_SCREAM);
        } else {
            if (mBoard->ChooseSeedsOnCurrentLevel() && music)
                music->MakeSureMusicIsPlaying(MUSIC_TUNE_CHOOSE_YOUR_SEEDS);
            if (IsNonScrollingCutscene() && music)
                music->FadeOut(50);
        }
        return;
    }
    // Read again after the advance, so the line that has just come up decides, not the one just
    // left.
    const int n = mApp->mRezuvZeduMessageIndex;
    if (n == 107 || n == 2407) {
        mBoard->mChallenge->ShovelAddWallnuts();
    } else if (n == 405 || n == 2411) {
        mBoard->mChallenge->mShowBowlingLine = true;
    } else if (n == 1503 || n == 1553) {
        if (!skipping)
            ShowPacketUpgradeOffer();
    } else if (n == 406) {
        mBoard->mEnableGraveStones = true;
        AddGraveStoneParticles();
    }
}

// Opens the offer for one more seed slot. The answer is dealt with in FinishPacketUpgradeOffer.
void CutScene::ShowPacketUpgradeOffer()
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    if (profile == nullptr)
        return;
    const int price = StoreScreen::GetItemCost(STORE_ITEM_PACKET_UPGRADE);
    // Six slots without a purchase: the first offer names 0 + 6 + 1 = 7 slots and the second 1 + 6
    // + 1 = 8.
    const int slots = profile->mPurchases[STORE_ITEM_PACKET_UPGRADE] + 6;
    const KovaString body =
        ZelReplaceNumberString(ZelStringTranslate(L"[UPGRADE_DIALOG_BODY]"), L"{SLOTS}", slots + 1);
    const KovaString header = TurvApp::GetMoneyString(price, true);
    auto* dialog = dynamic_cast<TurvDialog*>(
        mApp->DoDialog(DIALOG_SEED_SLOT_OFFER, true, header, body, KovaString(), 1));
    if (dialog != nullptr) {
        const bool japanese = mApp->mLanguage == "ja";
        dialog->mDialogLinesOffset = Kova::InvertAndScale(japanese ? 0 : -2);
        dialog->mDialogHeaderOffset = Kova::InvertAndScale(japanese ? 20 : 30);
        dialog->Resize(Kova::InvertAndScale(300), Kova::InvertAndScale(100),
                       Kova::InvertAndScale(180), Kova::InvertAndScale(220));
        // The left button grows to the left and the right one to the right, so the gap between
        // them stays as it was.
        if (TurvStoneButton* yes = dialog->mLeftButton)
            yes->Resize(yes->mX + Kova::InvertAndScale(-20), yes->mY,
                        yes->mWidth + Kova::InvertAndScale(20), yes->mHeight);
        if (TurvStoneButton* no = dialog->mRightButton)
            no->Resize(no->mX, no->mY, no->mWidth + Kova::InvertAndScale(20), no->mHeight);
    }
    mBoard->mCoinBankFadeCount = 100;
}

// Closes the offer and sends the talk down one of four branches, by the answer and by which of the
// two offers it was.
void CutScene::FinishPacketUpgradeOffer(bool yes)
{
    mApp->KillDialog(DIALOG_SEED_SLOT_OFFER);
    PlayerInfo* profile = mApp->mPlayerInfo;
    if (profile == nullptr)
        return;
    const bool second = mApp->mRezuvZeduMessageIndex == 1553;
    if (yes) {
        // The cost is read before the purchase count goes up, as it was when the offer was shown.
        // The coins are not compared with it here; the two CanGet methods below do that.
        profile->mCoins -= StoreScreen::GetItemCost(STORE_ITEM_PACKET_UPGRADE);
        ++profile->mPurchases[STORE_ITEM_PACKET_UPGRADE];
        profile->SaveDetails();
        // The bank takes its new slot count at once, and its height has to follow that count.
        if (SeedBank* bank = mBoard->mSeedBank) {
            bank->mNumPackets = mBoard->GetNumSeedsInBank();
            bank->UpdateHeight();
        }
        mApp->RezuvZeduTalkIndex(second ? 1560 : 1510);
    } else {
        // Both offers share this counter. One refusal of each makes 2, and then neither
        // CanGetPacketUpgrade nor CanGetSecondPacketUpgrade holds any more.
        ++profile->mCutScenePacketUpgrades;
        mApp->RezuvZeduTalkIndex(second ? 1570 : 1520);
    }
}

// True while no slot has been bought, the coins cover the price and fewer than two offers were
// refused.
bool CutScene::CanGetPacketUpgrade()
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    return profile != nullptr && profile->mPurchases[STORE_ITEM_PACKET_UPGRADE] == 0 &&
           profile->mCoins >= StoreScreen::GetItemCost(STORE_ITEM_PACKET_UPGRADE) &&
           profile->mCutScenePacketUpgrades < 2;
}

// The same test for a profile that has bought exactly one slot, so the two methods are never true
// together.
bool CutScene::CanGetSecondPacketUpgrade()
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    return profile != nullptr && profile->mPurchases[STORE_ITEM_PACKET_UPGRADE] == 1 &&
           profile->mCoins >= StoreScreen::GetItemCost(STORE_ITEM_PACKET_UPGRADE) &&
           profile->mCutScenePacketUpgrades < 2;
}
