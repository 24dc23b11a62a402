// The garden's first-visit tutorial with Rezuv Zedu, the tool bar that hides when the player is
// idle, the shop button, and selling a plant to Rezuv Zedu for coins.
#include <algorithm>

#include "framework/util/Common.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ReanimTrackIds.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelRandom.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/StoreItem.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"

namespace {

// Steps without a tool in hand before the bar starts to fade. MouseDownZenGarden restarts the
// count with its own literal 3000, so the two values must be changed together.
constexpr int kIdleSteps = 3000;

// Sets both flags from one value, so a button that isn't drawn is disabled too. A null button is
// ignored.
void ShowButton(GameButton* button, bool shown)
{
    if (button) {
        button->mBtnNoDraw = !shown;
        button->mDisabled = !shown;
    }
}

} // namespace

void ZenGarden::SetupForZenTutorial(bool fromMainMenu)
{
    // The reset comes before the talk starts, because AdvanceRezuvZeduDialog hands out the two
    // marigolds only while the profile holds no plants.
    if (PlayerInfo* profile = Profile())
        profile->ResetZenGarden();
    mIsTutorial = true;
    mTutorialFromMenu = fromMainMenu;
    // The profile and the two tutorial flags are already set by now, so a call without a board
    // still records that the tutorial is on.
    if (mBoard == nullptr)
        return;
    if (mBoard->mMenuButton)
        mBoard->mMenuButton->SetLabel(fromMainMenu ? L"[MAIN_MENU_BUTTON]" : L"[CONTINUE_BUTTON]");
    // Both buttons stay hidden until the tutorial reaches them: UpdateTutorialStore shows the shop
    // button and TutorialFertilizerStep the menu button.
    ShowButton(mBoard->mMenuButton, false);
    ShowButton(mBoard->mStoreButton, false);
    mBoard->mApp->RezuvZeduEnter();
    // The two starting lines open separate runs of text, which is why AdvanceRezuvZeduDialog tests
    // its lines in pairs such as 2052 and 2062.
    mBoard->mApp->RezuvZeduTalkIndex(fromMainMenu ? 2060 : 2050);
}

// Needs a board, which AdvanceRezuvZeduDialog has checked. Setting the tutorial step also holds
// the idle countdown in UpdateToolBarIdle, so the bar doesn't start to fade under the arrow.
void ZenGarden::ShowTutorialArrowOnWateringCan()
{
    const Kova::TRect<int> can = mBoard->GetZenButtonRect(OBJECT_TYPE_WATERING_CAN);
    mBoard->TutorialArrowShow(can.mX + Kova::InvertAndScale(12), can.mY + Kova::InvertAndScale(12));
    mBoard->DisplayAdvice(L"[ADVICE_ZEN_GARDEN_PICK_UP_WATER]", MESSAGE_STYLE_ZEN_GARDEN_TUTORIAL,
                          ADVICE_NONE);
    mBoard->mTutorialState = TUTORIAL_STEP_ZEN_SHOW_CAN;
}

// Moves the talk on by one line per press. The message index is read twice: the arrow depends on
// the line being left, the gift of plants on the line just reached.
void ZenGarden::AdvanceRezuvZeduDialog()
{
    if (mBoard == nullptr)
        return;
    TurvApp* app = mBoard->mApp;
    // The talk stands still while he is off stage or while the store or sale dialog is open.
    if (app->RezuvZeduReanim() == nullptr || app->GetDialog(DIALOG_STORE) ||
        app->GetDialog(DIALOG_ZEN_PLANT_SALE))
        return;
    const int shown = app->mRezuvZeduMessageIndex;
    if (shown == 2053 || shown == 2063)
        ShowTutorialArrowOnWateringCan();
    // When there is no further line he leaves, and the return skips the gift check below.
    if (!app->AdvanceRezuvZeduText()) {
        app->RezuvZeduLeave();
        return;
    }
    const int line = app->mRezuvZeduMessageIndex;
    PlayerInfo* profile = Profile();
    // The empty-garden test stands outside the loop, so both marigolds are given in one go, and
    // reaching the line again with plants in the garden gives none.
    if ((line == 2052 || line == 2062) && profile && profile->mNumPottedPlants == 0) {
        for (int i = 0; i < 2; ++i) {
            PottedPlant marigold;
            marigold.InitializePottedPlant(SEED_MARIGOLD);
            marigold.mDrawVariation = RandRangeInt(2, 12);
            marigold.mWateringsPerStage = 3;
            // AddPottedPlant copies the local record and picks its spot, keeping clear of the
            // places he covers while he is on stage.
            AddPottedPlant(&marigold);
        }
    }
}

// Runs the bar through two states on one counter: NORMAL counts down from kIdleSteps, then
// ZEN_FADING counts down from 50 and rests at 0. The board and its cursor object must exist.
void ZenGarden::UpdateToolBarIdle()
{
    Challenge* rules = mBoard->mChallenge;
    if (rules == nullptr)
        return;
    // Holding a tool restarts the full count and cancels a fade in progress. It is tested before
    // the tutorial step, so it works during the tutorial too.
    if (mBoard->mCursorObject->mCursorType != CURSOR_TYPE_NORMAL) {
        rules->mChallengeState = STATECHALLENGE_NORMAL;
        rules->mChallengeStateCounter = kIdleSteps;
        return;
    }
    if (mBoard->mTutorialState != TUTORIAL_STEP_NONE)
        return;
    if (rules->mChallengeStateCounter > 0)
        rules->mChallengeStateCounter -= 1;
    // The state test lets the fade start once. Afterwards the counter stays at 0 until a held tool
    // or a press in MouseDownZenGarden returns the state to NORMAL.
    if (rules->mChallengeStateCounter == 0 && rules->mChallengeState == STATECHALLENGE_NORMAL) {
        rules->mChallengeState = STATECHALLENGE_ZEN_FADING;
        rules->mChallengeStateCounter = 50;
    }
}

// Waits in the ZEN_WATERED step until some plant needs fertilizer. Moving the step on to
// VISIT_SHOP keeps the advice from being shown again on the next update.
void ZenGarden::UpdateTutorialStore()
{
    if (mBoard->mTutorialState != TUTORIAL_STEP_ZEN_WATERED || CountPlantsNeedingFertilizer() == 0)
        return;
    mBoard->DisplayAdvice(L"[ADVICE_ZEN_GARDEN_VISIT_STORE]", MESSAGE_STYLE_ADVICE_LONG,
                          ADVICE_NONE);
    mBoard->mTutorialState = TUTORIAL_STEP_ZEN_VISIT_SHOP;
    ShowButton(mBoard->mStoreButton, true);
}

// Checks progress after a tool has finished, as DoFeedingTool calls it. Two plants past the sprout
// age end the tutorial; otherwise an empty fertilizer stock is refilled so the player can't get
// stuck.
void ZenGarden::TutorialFertilizerStep()
{
    if (mBoard == nullptr || mBoard->mTutorialState != TUTORIAL_STEP_ZEN_FERTILIZE)
        return;
    PlayerInfo* profile = Profile();
    int grown = 0;
    // The clamp bounds the walk whatever count the profile holds, and a missing profile ends the
    // loop at once with grown at 0.
    for (int i = 0; profile && i < std::clamp(profile->mNumPottedPlants, 0, 200); ++i)
        if (profile->mPottedPlants[i].mAge > PLANTAGE_SPROUT)
            ++grown;
    if (grown > 1) {
        mBoard->mTutorialState = TUTORIAL_STEP_ZEN_DONE;
        mBoard->DisplayAdvice(L"[ADVICE_ZEN_GARDEN_CONTINUE_ADVENTURE]", MESSAGE_STYLE_LAST_STAND,
                              ADVICE_NONE);
        ShowButton(mBoard->mMenuButton, true);
        mBoard->TutorialArrowRemove();
    } else if (profile && profile->mPurchases[STORE_ITEM_FERTILIZER] <= kStoreStockBase) {
        // Stock is counted from kStoreStockBase, so base + 5 means five uses. UseOne takes one at
        // a time until the value is back at the base, and then this branch fills it again.
        profile->mPurchases[STORE_ITEM_FERTILIZER] = kStoreStockBase + 5;
        mBoard->DisplayAdvice(L"[ADVICE_ZEN_GARDEN_NEED_MORE_FERTILIZER]",
                              MESSAGE_STYLE_MODE_ADVICE, ADVICE_NONE);
    }
}

// The coin shop has no screen of its own yet: opening it gives what its visit would (the
// tutorial's five bags of fertilizer) and comes straight back to the garden.
void ZenGarden::OpenStore()
{
    if (mBoard == nullptr || mBoard->mApp->GetDialog(DIALOG_STORE))
        return;
    LeaveGarden(false);
    PlayerInfo* profile = Profile();
    // The stock has to be given while the step is still VISIT_SHOP, because BackFromStore moves
    // the step on to ZEN_FERTILIZE. It is set rather than added to, so the result is five bags
    // whatever was there.
    if (mBoard->mTutorialState == TUTORIAL_STEP_ZEN_VISIT_SHOP && profile)
        profile->mPurchases[STORE_ITEM_FERTILIZER] = kStoreStockBase + 5;
    BackFromStore();
}

// Brings the garden back with its music, images, Duvudu and coins on each return. Only the arrow,
// the advice and the next step depend on the tutorial.
void ZenGarden::BackFromStore()
{
    if (mBoard == nullptr)
        return;
    TurvApp* app = mBoard->mApp;
    if (app->mMusic)
        app->mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_ZEN_GARDEN);
    if (mBoard->mTutorialState == TUTORIAL_STEP_ZEN_VISIT_SHOP) {
        const Kova::TRect<int> bag = mBoard->GetZenButtonRect(OBJECT_TYPE_FERTILIZER);
        mBoard->TutorialArrowShow(bag.mX + Kova::InvertAndScale(12),
                                  bag.mY + Kova::InvertAndScale(10));
        mBoard->DisplayAdvice(L"[ADVICE_ZEN_GARDEN_FERTILIZE]", MESSAGE_STYLE_ZEN_GARDEN_TUTORIAL,
                              ADVICE_NONE);
        // From this step on TutorialFertilizerStep starts to act, since it ignores calls made in
        // the other steps.
        mBoard->mTutorialState = TUTORIAL_STEP_ZEN_FERTILIZE;
    }
    app->LoadInGameImages(GAMEMODE_CHALLENGE_ZEN_GARDEN, true);
    mBoardState = true;
    AddDuvudu();
    CollectCoinsOnResume(Profile());
}

// A plant without a potted record is worth 0.
int ZenGarden::GetPlantSellPrice(Plant* plant)
{
    const PottedPlant* record = PottedPlantOf(plant);
    return record == nullptr ? 0 : SellPrice(*record);
}

// Works in the units AddCoins takes, a tenth of the amount shown to the player. A marigold of age
// 2 gives 150 + 50 * 2 = 250, where another plant of that age gives 500.
int ZenGarden::SellPrice(const PottedPlant& plant)
{
    // The clamp keeps the index within the four prices even if the stored age is out of range.
    const int age = std::clamp(plant.mAge, 0, 3);
    if (plant.mSeedType == SEED_MARIGOLD)
        return 150 + 50 * age;
    constexpr int kPrices[] = {150, 300, 500, 800};
    const SeedType seed = SeedType(plant.mSeedType);
    // At full age night and water plants fetch 1000 in place of the table's 800. Marigolds have
    // returned earlier and never get here.
    if (age == PLANTAGE_FULL && (Plant::IsNocturnal(seed) || Plant::IsAquatic(seed)))
        return 1000;
    return kPrices[age];
}

// Only makes the offer: it shows the price and remembers the plant, and the sale itself waits for
// DoPlantSale. Nothing in the profile changes here.
void ZenGarden::MouseDownWithMoneySign(Plant* plant)
{
    TurvApp* app = mBoard->mApp;
    mBoard->ClearCursor();
    if (app->RezuvZeduReanim() == nullptr)
        app->RezuvZeduEnter();
    app->RezuvZeduAddConfirmationButtons();
    PottedPlant* record = PottedPlantOf(plant);
    const int price = GetPlantSellPrice(plant);
    KovaString text = app->GetRezuvZeduText(1700);
    // The player sees ten times the stored price, so 150 is shown as 1,500. DoPlantSale hands
    // AddCoins the plain price.
    text = ZelReplaceString(text, L"{SELL_PRICE}", Kova::CommaSeperate(price * 10));
    // A sprout on the board has the seed type SEED_SPROUT, and its real kind stands only in the
    // record. Marigold sprouts get a name of their own; other sprouts go by the name of
    // SEED_SPROUT.
    const bool marigoldSprout =
        plant->mSeedType == SEED_SPROUT && record && record->mSeedType == SEED_MARIGOLD;
    text = ZelReplaceString(text, L"{PLANT_TYPE}",
                            marigoldSprout
                                ? ZelStringTranslate(L"[MARIGOLD_SPROUT]")
                                : Plant::GetNameString(plant->mSeedType, plant->mImitaterType));
    app->RezuvZeduTalkMessage(text);
    if (Reanimation* zedu = app->RezuvZeduReanim())
        zedu->PlayReanim(ReanimTrackId_anim_blahblah, REANIM_PLAY_ONCE_AND_HOLD, 20, 12.0f);
    mBoard->ShowCoinBank();
    mPlantForSale = plant;
}

// Either answer sends him off and clears the offer. A sale then pays, closes the gap in the
// profile's list, renumbers the plants on the board and removes the sold one, in that order.
void ZenGarden::DoPlantSale(bool sell)
{
    if (mBoard == nullptr)
        return;
    mBoard->mApp->RezuvZeduLeave();
    Plant* plant = mPlantForSale;
    // Cleared before the early return, so a refused sale doesn't leave the plant on offer.
    mPlantForSale = nullptr;
    PlayerInfo* profile = Profile();
    if (!sell || plant == nullptr || profile == nullptr || PottedPlantOf(plant) == nullptr)
        return;
    // The price depends on the plant's record, which the copy below overwrites, so it must be read
    // first.
    const int price = GetPlantSellPrice(plant);
    profile->AddCoins(price);
    const int index = plant->mPottedPlantIndex;
    const int count = std::clamp(profile->mNumPottedPlants, 0, PlayerInfo::kMaxPottedPlants);
    // Moves the later records down by one. Selling index 2 of 5 puts records 3 and 4 into slots 2
    // and 3, blanks slot 4 and leaves a count of 4; for the last record nothing is moved.
    std::copy(profile->mPottedPlants + index + 1, profile->mPottedPlants + count,
              profile->mPottedPlants + index);
    profile->mPottedPlants[count - 1] = PottedPlant{};
    profile->mNumPottedPlants = count - 1;
    Plant* other = nullptr;
    // Plants on the board find their record by index, so those behind the sold one must follow the
    // shift, or they would use their neighbour's record.
    while (mBoard->IteratePlants(other))
        if (other->mPottedPlantIndex > index)
            other->mPottedPlantIndex -= 1;
    // The old index now belongs to the next plant's record, so it is dropped before the plant is
    // removed.
    plant->mPottedPlantIndex = -1;
    Foley(FOLEY_PLANT2);
    RemovePottedPlant(plant);
}
