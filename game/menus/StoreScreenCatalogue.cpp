// The coin shop's catalogue: prices that rise with what the profile bought, the five pages and
// when each shows, sold-out, unavailable and coming-soon items, and the drawing of one tile.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/effects/ZelStringFile.h"
#include "game/effects/ZelWrappedText.h"
#include "game/menus/StoreScreen.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/SeedPacket.h"
#include "game/res/Resources.h"

namespace {

PlayerInfo* Profile() { return gTurvApp != nullptr ? gTurvApp->mPlayerInfo : nullptr; }

int Purchases(int item)
{
    const PlayerInfo* profile = Profile();
    return profile != nullptr && item >= 0 && item < PlayerInfo::kNumPurchases
               ? profile->mPurchases[item]
               : 0;
}

bool Finished() { return gTurvApp != nullptr && Profile() && gTurvApp->HasFinishedAdventure(); }

int Level() { return Profile() ? Profile()->GetLevel() : 1; }

bool ZenTutorialRunning()
{
    return gTurvApp && gTurvApp->mZenGarden && gTurvApp->mZenGarden->mIsTutorial;
}

bool IsPack(int item)
{
    return item >= kFirstStoreItemPack && item < kFirstStoreItemPack + kNumStoreItemPacks;
}

// Items by page and position; -1 empty. Page 4 comes from the pack table.
constexpr int kPageItems[4][StoreScreen::kNumPositions] = {
    {13, 14, 16, 15, 0, 1, 2, 3, -1},
    {6, 5, 4, 7, 8, 17, -1, -1, -1},
    {10, 11, 12, 18, 19, 20, 21, 22, -1},
    {23, 26, 24, 25, 28, -1, -1, -1, -1},
};

void DrawIf(Kova::Graphics* g, Kova::Image* image, int x, int y)
{
    if (image)
        g->DrawImage(image, x, y);
}

void StretchIf(Kova::Graphics* g, Kova::Image* image, int x, int y, int w, int h)
{
    if (image)
        g->DrawImage(image, x, y, w, h);
}

} // namespace

int StoreScreen::GetItemCost(StoreItem item)
{
    static constexpr int kPrices[] = {
        500,  500, 750, 1000, 1000,     300, 750, 2000, 3000, // 0..8: upgrade-plant packets
        0,                                                    // 9: by purchases, below
        250,  250, 250,                                       // 10..12: potted marigolds
        0,                                                    // 13: seed slot, below
        100,  300, 20,  200,  1000,     75,  100, 1500, 100,  // 14..22: dozi and garden tools
        3000, 20,  300, 3000, kNoPrice, 750,                  // 23..28: gardens, snail, present
    };
    const int i = int(item);
    if (i == 9)
        return Purchases(9) == 0 ? 200 : 500;
    if (i == 13) {
        static constexpr int kSlotPrices[] = {75, 500, 2000, 8000};
        return kSlotPrices[std::clamp(Purchases(13), 0, 3)];
    }
    if (i >= 0 && i < int(std::size(kPrices)))
        return kPrices[i];
    if (IsPack(i))
        return GetStoreItemPack(item)->mPrice;
    return kNoPrice;
}

bool StoreScreen::CanAffordItem(StoreItem item)
{
    const PlayerInfo* profile = Profile();
    return profile != nullptr && profile->mCoins >= GetItemCost(item);
}

bool StoreScreen::IsPottedPlant(StoreItem item)
{
    return item == 10 || item == 11 || item == 12 || item == 28;
}

bool StoreScreen::IsItemSoldOut(StoreItem item)
{
    const int slot = Purchases(item);
    switch (int(item)) {
    case -1:
        return false;
    case 13:
        return slot >= 3;
    case 19:
    case 20:
        return slot - 1000 > 15;
    case 9:
        return slot >= 2;
    case 10:
    case 11:
    case 12:
    case 28: {
        const bool full =
            gTurvApp && gTurvApp->mZenGarden && gTurvApp->mZenGarden->IsZenGardenFull(true);
        // A stamp later than today (the clock set back) still counts as today's purchase.
        return full || slot >= GetCurrentDaysSince2000();
    }
    default:
        return slot != 0;
    }
}

bool StoreScreen::IsItemUnavailable(StoreItem item)
{
    const bool finished = Finished();
    switch (int(item)) {
    case 15:
        return Level() < 42 && !finished;
    case 2:
    case 3:
        return Level() < 35 && !finished;
    case 5:
    case 6:
        return Level() < 41 && !finished;
    case 4:
    case 7:
    case 8:
    case 17:
        return !finished;
    case 32:
    case 33:
    case 34:
        return true;
    default:
        return false;
    }
}

bool StoreScreen::IsComingSoon(StoreItem item)
{
    if (IsPottedPlant(item))
        return !Finished();
    if (item >= 30 && item <= 34)
        return Profile() != nullptr && Profile()->mShopIntroState != PlayerInfo::SHOP_INTRO_DONE;
    return false;
}

int StoreScreen::GetSalesMessage(StoreItem item)
{
    const int i = int(item);
    if (i >= 0 && i <= 9)
        return 2000 + i;
    if (i == 13)
        return 2011 + std::clamp(Purchases(13), 0, 3);
    static constexpr int kMessages[] = {
        2010, 2010, 2010, -1,   2026, 2027, 2028, 2033, 2019, // 10..18
        2020, 2022, 2021, 2023, 2032, 2024, 2025, 2029, -1,   // 19..27
        2035,                                                 // 28
    };
    if (i >= 10 && i <= 28)
        return kMessages[i - 10];
    return -1;
}

StoreItem StoreScreen::GetStoreItemType(int position) const
{
    if (position < 0 || position >= kNumPositions || mPage < 0 || mPage >= kNumPages)
        return StoreItem(-1);
    if (mPage == 4) {
        const StoreItemPack* pack = GetStoreItemPackAtPos(position, 4);
        return pack ? pack->mItem : StoreItem(-1);
    }
    return StoreItem(kPageItems[mPage][position]);
}

bool StoreScreen::IsPageShown(int page) const
{
    const PlayerInfo* profile = Profile();
    const bool tutorialDone = profile && profile->mZenTutorialDone;
    if (page == 2 && !tutorialDone && !ZenTutorialRunning())
        return false;
    if (page == 3 && !(tutorialDone && Finished()))
        return false;
    if (page == 4) {
        if (ZenTutorialRunning())
            return false;
        if (profile && profile->mShopIntroState == PlayerInfo::SHOP_INTRO_DONE)
            return true;
        if (mTutorialState == STORE_TUTORIAL_NORMAL)
            return false;
    }
    if (Finished())
        return true;
    if (page == 1)
        return Level() >= 42;
    if (page == 0)
        return Level() >= 25;
    return true;
}

int StoreScreen::GetDefaultStorePage() const
{
    for (int page = 0; page < kNumPages; ++page) {
        if (IsPageShown(page))
            return page;
    }
    return 4;
}

void GetTutorialState(int& state, int& phase)
{
    StoreScreen* store =
        gTurvApp ? dynamic_cast<StoreScreen*>(gTurvApp->GetDialog(DIALOG_STORE)) : nullptr;
    if (!store)
        return;
    state = store->mTutorialState;
    phase = store->mPackPulse;
}

Kova::Dialog* DoCantAffordDialog()
{
    Kova::Dialog* dialog = gTurvApp->DoDialog(DIALOG_NOT_ENOUGH_MONEY, true, L"[NOT_ENOUGH_MONEY]",
                                              L"[CANNOT_AFFORD_ITEM]", L"[DIALOG_BUTTON_OK]",
                                              Kova::Dialog::BUTTONS_FOOTER);
    dialog->mHeaderGap += IAS(25);
    return dialog;
}

Kova::Dialog* DoZenGardenFullDialog()
{
    Kova::Dialog* dialog =
        gTurvApp->DoDialog(DIALOG_NOT_ENOUGH_MONEY, true, L"", L"[DIALOG_ZEN_GARDEN_FULL]",
                           L"[DIALOG_BUTTON_OK]", Kova::Dialog::BUTTONS_FOOTER);
    dialog->mHeaderGap += IAS(25);
    return dialog;
}

void DrawStoreItemIcon(Kova::Graphics* g, int x, int y, StoreItem item, int slotCount, bool pulse)
{
    using namespace Kova;
    const int i = int(item);
    auto at = [&](Image* image, int dx, int dy) { DrawIf(g, image, x + IAS(dx), y + IAS(dy)); };
    if (i >= 0 && i <= 8) {
        DrawSmallSeedPacket(g, float(x + IAS(i == 8 ? -1 : 0)), float(y + IAS(34)),
                            SeedType(i + 40), SeedType(-1), 0.0f, 255, false, false, true, false,
                            false);
        return;
    }
    if (i == 10 || i == 11 || i == 12) {
        PottedPlant plant;
        plant.InitializePottedPlant(38);
        plant.mFacing = 0;
        if (gTurvApp && gTurvApp->mZenGarden)
            gTurvApp->mZenGarden->DrawPottedPlantIcon(g, float(x + IAS(25)), float(y + IAS(67)),
                                                      &plant, false);
        return;
    }
    const Color white(255, 255, 255, 255);
    switch (i) {
    case 13: {
        at(IMAGE_STORE_PACKETUPGRADE, -7, 16);
        const KovaString label = ZelReplaceNumberString(
            ZelStringTranslate(L"[STORE_UPGRADE_SLOTS]"), L"{SLOTS}", std::min(slotCount, 9));
        ZelDrawStringWrapped(g, label, TRect<int>(x, y + IAS(6), IAS(55), IAS(70)),
                             FONT_VAVOZAVEVEVADED15, white, DS_ALIGN_CENTER_VERTICAL_MIDDLE, false,
                             true);
        return;
    }
    case 14:
        return at(IMAGE_ICON_POOLCLEANER, 16, 34);
    case 15:
        return at(IMAGE_ICON_ROOFCLEANER, 10, 42);
    case 16:
        return at(IMAGE_ICON_RAKE, 10, 34);
    case 17:
        return at(IMAGE_STORE_FIRSTAIDWALLNUTICON, 0, 22);
    case 18:
        return at(IMAGE_REANIM_ZENGARDEN_WATERINGCAN1_GOLD, 6, 28);
    case 19:
    case 20:
        at(i == 19 ? IMAGE_REANIM_ZENGARDEN_FERTILIZER_BAG1
                   : IMAGE_REANIM_ZENGARDEN_BUGSPRAY_BOTTLE_SHOP,
           i == 19 ? 5 : 12, 28);
        ZelDrawString(g, L"x5", x + IAS(i == 19 ? 50 : 47), y + IAS(65), FONT_VAVOZAVEVEVADED15,
                      white, DS_ALIGN_RIGHT);
        return;
    case 21:
        return at(IMAGE_PHONOGRAPH, 3, 28);
    case 22:
        return at(IMAGE_ZEN_GARDENGLOVE, 5, 28);
    case 23:
    case 26:
        StretchIf(g, i == 23 ? IMAGE_STORE_MUSHROOMGARDENICON : IMAGE_STORE_AQUARIUMGARDENICON, x,
                  y + IAS(28), IAS(50), IAS(40));
        return;
    case 24:
        return at(IMAGE_ZEN_WHEELBARROW, 5, 28);
    case 25:
        return at(IMAGE_REANIM_DUVUDU_TURN3, 0, 36);
    case 28:
        return at(IMAGE_PRESENT, 5, 28);
    default:
        break;
    }
    if (!IsPack(i))
        return;
    int state = StoreScreen::STORE_TUTORIAL_NORMAL;
    int phase = -1;
    GetTutorialState(state, phase);
    const bool colourised =
        pulse && i == 29 && state == StoreScreen::STORE_TUTORIAL_PACK && phase >= 0;
    if (colourised) {
        const int q = phase <= 253 ? phase : 508 - phase;
        const int b = q / 2 + 125;
        g->SetColorizeImages(true);
        g->SetColor(Color(b, b, b, 255));
    }
    StretchIf(g, GetImageById(GetStoreItemPack(item)->mImageId), x + IAS(2), y + IAS(28), IAS(44),
              IAS(38));
    StretchIf(g, IMAGE_SELECTORSCREEN_QUICKPLAY_FRAME, x + IAS(-2), y + IAS(23), IAS(56), IAS(48));
    if (colourised) {
        g->SetColorizeImages(false);
        g->SetDrawMode(0);
    }
}

void DrawStoreItem(Kova::Graphics* g, int x, int y, StoreItem item, bool comingSoon, bool soldOut,
                   int slotCount, int price, bool pulse)
{
    using namespace Kova;
    DrawStoreItemIcon(g, x, y, item, slotCount, pulse);
    DrawIf(g, IMAGE_STORE_PRICETAG, x, y + IAS(70));
    ZelDrawString(g, TurvApp::GetMoneyString(price, true), x + IAS(26), y + IAS(82) + 3,
                  FONT_PELLORAZEL12, Color(0, 0, 0, 255), DS_ALIGN_CENTER);
    const Color red(255, 0, 0, 255);
    if (comingSoon) {
        const int shift = IsPack(int(item));
        ZelDrawStringWrapped(g, ZelStringTranslate(L"[COMING_SOON]"),
                             TRect<int>(x - shift * IAS(4), y + shift * IAS(8), IAS(60), IAS(70)),
                             FONT_VAVOZAVEVEVADED15, red, DS_ALIGN_CENTER_VERTICAL_MIDDLE, false,
                             true);
    } else if (soldOut) {
        ZelDrawStringWrapped(g, ZelStringTranslate(L"[SOLD_OUT]"),
                             TRect<int>(x, y + IAS(25), IAS(50), IAS(70)), FONT_VAVOZAVEVEVADED15,
                             red, DS_ALIGN_CENTER_VERTICAL_MIDDLE, false, true);
    }
}
