// The coin shop's catalogue: prices that rise with what the profile bought, the five pages and
// when each shows, sold-out, unavailable and coming-soon items, and the drawing of one tile.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/effects/ZelStringFile.h"
#include "game/effects/ZelWrappedText.h"
#include "game/menus/StoreItem.h"
#include "game/menus/StoreScreen.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/SeedPacket.h"
#include "game/res/Resources.h"

namespace {

// Null covers both a missing application and an application with no profile, so callers need one
// test for the two cases.
PlayerInfo* Profile() { return gTurvApp != nullptr ? gTurvApp->mPlayerInfo : nullptr; }

// The item number indexes mPurchases directly, so the range test has to come first. A missing
// profile or a number outside the array reads as 0, the same as not bought. What a stored figure
// means depends on the item: a count, a stock level or a day number, as IsItemSoldOut shows.
int Purchases(int item)
{
    const PlayerInfo* profile = Profile();
    return profile != nullptr && item >= 0 && item < PlayerInfo::kNumPurchases
               ? profile->mPurchases[item]
               : 0;
}

// The profile is tested before HasFinishedAdventure is called, so without one the answer is false
// and the limits that a finished adventure lifts stay in force.
bool Finished() { return gTurvApp != nullptr && Profile() && gTurvApp->HasFinishedAdventure(); }

// With no profile the level counts as 1, below the limits of 25, 35, 41 and 42 used further down.
int Level() { return Profile() ? Profile()->GetLevel() : 1; }

bool ZenTutorialRunning()
{
    return gTurvApp && gTurvApp->mZenGarden && gTurvApp->mZenGarden->mIsTutorial;
}

bool IsPack(int item)
{
    // The range is half-open: the first pack number plus the pack count is already outside.
    // GetStoreItemPack's result is dereferenced below without a null test, so this check has to
    // come before it.
    return item >= kFirstStoreItemPack && item < kFirstStoreItemPack + kNumStoreItemPacks;
}

// Items by page and position. Page 4 comes from the pack table.
constexpr StoreItem kPageItems[4][StoreScreen::kNumPositions] = {
    {STORE_ITEM_PACKET_UPGRADE, STORE_ITEM_POOL_CLEANER, STORE_ITEM_RAKE, STORE_ITEM_ROOF_CLEANER,
     STORE_ITEM_PLANT_GATLING_PEA, STORE_ITEM_PLANT_TWIN_SUNFLOWER, STORE_ITEM_PLANT_GLOOM_SHROOM,
     STORE_ITEM_PLANT_CATTAIL, STORE_ITEM_NONE},
    {STORE_ITEM_PLANT_SPIKEROCK, STORE_ITEM_PLANT_GOLD_MAGNET, STORE_ITEM_PLANT_WINTER_MELON,
     STORE_ITEM_PLANT_COB_CANNON, STORE_ITEM_PLANT_IMITATER, STORE_ITEM_FIRST_AID_WALLNUT,
     STORE_ITEM_NONE, STORE_ITEM_NONE, STORE_ITEM_NONE},
    {STORE_ITEM_POTTED_MARIGOLD_1, STORE_ITEM_POTTED_MARIGOLD_2, STORE_ITEM_POTTED_MARIGOLD_3,
     STORE_ITEM_GOLD_WATERING_CAN, STORE_ITEM_FERTILIZER, STORE_ITEM_BUG_SPRAY,
     STORE_ITEM_PHONOGRAPH, STORE_ITEM_GARDEN_GLOVE, STORE_ITEM_NONE},
    {STORE_ITEM_MUSHROOM_GARDEN, STORE_ITEM_AQUARIUM_GARDEN, STORE_ITEM_WHEELBARROW,
     STORE_ITEM_SNAIL, STORE_ITEM_MYSTERY_POTTED_PLANT, STORE_ITEM_NONE, STORE_ITEM_NONE,
     STORE_ITEM_NONE, STORE_ITEM_NONE},
};

void DrawIf(Kova::Graphics* g, Kova::Image* image, int x, int y)
{
    // A picture that is not loaded is left out and the rest of the tile is still drawn.
    if (image)
        g->DrawImage(image, x, y);
}

void StretchIf(Kova::Graphics* g, Kova::Image* image, int x, int y, int w, int h)
{
    if (image)
        g->DrawImage(image, x, y, w, h);
}

// A tile's words stand on a plate of the open hatch's dark: they read on the hatch, over the
// item's picture and on the purchase dialog's light paper alike. The shop's red is lifted to
// read on it.
const Kova::Color kLabelPlate(44, 31, 29, 255);
const Kova::Color kLabelWhite(255, 255, 255, 255);
const Kova::Color kLabelRed(255, 80, 80, 255);

void DrawLabelPlate(Kova::Graphics* g, int x, int y, int width, int height)
{
    // The margin is added on all four sides: with a margin of 2, a text of 40 by 12 gets a plate
    // of 44 by 16 that starts 2 further left and 2 higher.
    const int margin = IAS(2);
    g->SetColor(kLabelPlate);
    g->FillRect(x - margin, y - margin, width + 2 * margin, height + 2 * margin);
}

// The label word-wrapped and centred both ways in the rectangle, on its plate.
void DrawPlatedLabel(Kova::Graphics* g, const KovaString& label, const Kova::TRect<int>& rect,
                     const Kova::Color& colour)
{
    Kova::Font* font = Kova::FONT_VAVOZAVEVEVADED15;
    if (!font)
        return;
    // This first pass has no Graphics and is made for the height it returns. The plate must be
    // drawn between the two passes, because it is opaque and would cover words drawn before it.
    const int height = ZelDrawStringWrapped(nullptr, label, rect, font, colour,
                                            DS_ALIGN_CENTER_VERTICAL_MIDDLE, false, false);
    // StringWidth measures the label as a single line, so a label that wraps is limited to the
    // rectangle's width. In a rectangle 60 wide, a label of 40 gets a plate 10 in from the left,
    // and a label of 90 gets the full 60.
    const int width = std::min(font->StringWidth(ZelStringTranslate(label)), rect.mWidth);
    DrawLabelPlate(g, rect.mX + (rect.mWidth - width) / 2, rect.mY + (rect.mHeight - height) / 2,
                   width, height);
    ZelDrawStringWrapped(g, label, rect, font, colour, DS_ALIGN_CENTER_VERTICAL_MIDDLE, false,
                         true);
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
    // This item and the seed slot must be priced before the table is read, because their entries
    // there are 0 and would make them free.
    if (i == STORE_ITEM_NOT_OFFERED)
        return Purchases(STORE_ITEM_NOT_OFFERED) == 0 ? 200 : 500;
    if (i == STORE_ITEM_PACKET_UPGRADE) {
        static constexpr int kSlotPrices[] = {75, 500, 2000, 8000};
        // The number of upgrades owned picks the price: none gives 75, two give 2000. The clamp
        // keeps a negative or larger count inside the four entries.
        return kSlotPrices[std::clamp(Purchases(STORE_ITEM_PACKET_UPGRADE), 0, 3)];
    }
    if (i >= 0 && i < int(std::size(kPrices)))
        return kPrices[i];
    // The table is read first, so a pack's own mPrice counts only when its number lies beyond the
    // table's last index, 28.
    if (IsPack(i))
        return GetStoreItemPack(item)->mPrice;
    return kNoPrice;
}

bool StoreScreen::CanAffordItem(StoreItem item)
{
    const PlayerInfo* profile = Profile();
    // A balance equal to the price is enough. Coins and prices are compared directly, so both must
    // stay in the same unit.
    return profile != nullptr && profile->mCoins >= GetItemCost(item);
}

// IsComingSoon relies on this list, while IsItemSoldOut names the same four items in its own
// switch. A new potted item has to be added in both places.
bool StoreScreen::IsPottedPlant(StoreItem item)
{
    return item == STORE_ITEM_POTTED_MARIGOLD_1 || item == STORE_ITEM_POTTED_MARIGOLD_2 ||
           item == STORE_ITEM_POTTED_MARIGOLD_3 || item == STORE_ITEM_MYSTERY_POTTED_PLANT;
}

bool StoreScreen::IsItemSoldOut(StoreItem item)
{
    const int slot = Purchases(item);
    switch (int(item)) {
    case STORE_ITEM_NONE:
        return false;
    case STORE_ITEM_PACKET_UPGRADE:
        return slot >= 3;
    case STORE_ITEM_FERTILIZER:
    case STORE_ITEM_BUG_SPRAY:
        // The stock is stored as an amount above kStoreStockBase. At 15 above it the item can
        // still be bought; at 16 it is sold out.
        return slot - kStoreStockBase > 15;
    case STORE_ITEM_NOT_OFFERED:
        return slot >= 2;
    // For potted plants the stored figure is the day number of the last purchase, not a count. One
    // bought on day 9000 is sold out that day and returns on day 9001, since 9000 >= 9001 is
    // false. A full garden holds them back on other days too.
    case STORE_ITEM_POTTED_MARIGOLD_1:
    case STORE_ITEM_POTTED_MARIGOLD_2:
    case STORE_ITEM_POTTED_MARIGOLD_3:
    case STORE_ITEM_MYSTERY_POTTED_PLANT: {
        const bool full =
            gTurvApp && gTurvApp->mZenGarden && gTurvApp->mZenGarden->IsZenGardenFull(true);
        // A stamp later than today (the clock set back) still counts as today's purchase.
        return full || slot >= GetCurrentDaysSince2000();
    }
    default:
        // For the remaining items a purchase is final: a stored figure other than 0 means sold
        // out.
        return slot != 0;
    }
}

bool StoreScreen::IsItemUnavailable(StoreItem item)
{
    // A finished adventure lifts the level limits below, whatever level the profile now shows.
    const bool finished = Finished();
    switch (int(item)) {
    case STORE_ITEM_ROOF_CLEANER:
        return Level() < 42 && !finished;
    case STORE_ITEM_PLANT_GLOOM_SHROOM:
    case STORE_ITEM_PLANT_CATTAIL:
        return Level() < 35 && !finished;
    case STORE_ITEM_PLANT_GOLD_MAGNET:
    case STORE_ITEM_PLANT_SPIKEROCK:
        return Level() < 41 && !finished;
    case STORE_ITEM_PLANT_WINTER_MELON:
    case STORE_ITEM_PLANT_COB_CANNON:
    case STORE_ITEM_PLANT_IMITATER:
    case STORE_ITEM_FIRST_AID_WALLNUT:
        return !finished;
    case STORE_ITEM_EMPTY_PACK_3:
    case STORE_ITEM_EMPTY_PACK_4:
    case STORE_ITEM_EMPTY_PACK_5:
        return true;
    default:
        return false;
    }
}

bool StoreScreen::IsComingSoon(StoreItem item)
{
    if (IsPottedPlant(item))
        return !Finished();
    // The test relies on the pack enumerators running unbroken from the first mini-game pack to
    // the last empty one. With no profile a pack is not marked as coming soon, while a potted
    // plant is.
    if (item >= STORE_ITEM_MINI_GAME_PACK_1 && item <= STORE_ITEM_EMPTY_PACK_5)
        return Profile() != nullptr && Profile()->mShopIntroState != PlayerInfo::SHOP_INTRO_DONE;
    return false;
}

int StoreScreen::GetSalesMessage(StoreItem item)
{
    const int i = int(item);
    // In this run the message number follows the item number, so item 5 gives 2005. Inserting an
    // item here would shift the messages of those after it.
    if (i >= STORE_ITEM_PLANT_GATLING_PEA && i <= STORE_ITEM_NOT_OFFERED)
        return 2000 + i;
    // No upgrade gives 2011, and three or more give 2014. This must come before the table, whose
    // entry for the seed slot is -1.
    if (i == STORE_ITEM_PACKET_UPGRADE)
        return 2011 + std::clamp(Purchases(STORE_ITEM_PACKET_UPGRADE), 0, 3);
    static constexpr int kMessages[] = {
        2010, 2010, 2010, -1,   2026, 2027, 2028, 2033, 2019, // 10..18
        2020, 2022, 2021, 2023, 2032, 2024, 2025, 2029, -1,   // 19..27
        2035,                                                 // 28
    };
    // The table starts at item 10, so that offset is taken off first: item 14 reads entry 4,
    // message 2026. The upper end of this test is the only bound on the index and must match the
    // table's last entry.
    if (i >= STORE_ITEM_POTTED_MARIGOLD_1 && i <= STORE_ITEM_MYSTERY_POTTED_PLANT)
        return kMessages[i - STORE_ITEM_POTTED_MARIGOLD_1];
    return -1;
}

StoreItem StoreScreen::GetStoreItemType(int position) const
{
    // A page or position out of range gives the same answer as an empty place, so callers have one
    // value to check for.
    if (position < 0 || position >= kNumPositions || mPage < 0 || mPage >= kNumPages)
        return STORE_ITEM_NONE;
    // The pack page must branch off here because kPageItems has rows for pages 0 to 3 only. A
    // position without a pack gives a null entry.
    if (mPage == 4) {
        const StoreItemPack* pack = GetStoreItemPackAtPos(position, 4);
        return pack ? pack->mItem : STORE_ITEM_NONE;
    }
    return kPageItems[mPage][position];
}

// The refusals for pages 2, 3 and 4 come first, because the later Finished test would otherwise
// open those pages regardless of them.
bool StoreScreen::IsPageShown(int page) const
{
    const PlayerInfo* profile = Profile();
    const bool tutorialDone = profile && profile->mZenTutorialDone;
    // A running garden tutorial opens this page before the profile's done flag is set.
    if (page == 2 && !tutorialDone && !ZenTutorialRunning())
        return false;
    if (page == 3 && !(tutorialDone && Finished()))
        return false;
    if (page == 4) {
        // The garden tutorial hides the pack page even when the shop intro is done. Outside it, a
        // finished intro shows the page; before that, the store's own tutorial must have left its
        // normal state.
        if (ZenTutorialRunning())
            return false;
        if (profile && profile->mShopIntroState == PlayerInfo::SHOP_INTRO_DONE)
            return true;
        if (mTutorialState == STORE_TUTORIAL_NORMAL)
            return false;
    }
    if (Finished())
        return true;
    // From here on the adventure is unfinished. Pages 0 and 1 wait for levels 25 and 42, while
    // page 2 or 4 has already passed its own test above.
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
    // The pack page is the fallback even when IsPageShown refuses it, so the result is a usable
    // page index in every case.
    return 4;
}

// With no store open both outputs keep their old values, so the caller must set defaults first, as
// DrawStoreItemIcon does.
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
    // The garden-full dialog below uses the same dialog id, so a lookup by id cannot tell the two
    // apart. Both functions need gTurvApp to exist.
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
    // The offsets are in unscaled tile units and are scaled here; x and y are added as they come,
    // already in screen units.
    auto at = [&](Image* image, int dx, int dy) { DrawIf(g, image, x + IAS(dx), y + IAS(dy)); };
    // Plant items sit 40 below their seed types, so item 3 draws seed 43. The two enumerations
    // must keep the same order over this run.
    if (i >= STORE_ITEM_PLANT_GATLING_PEA && i <= STORE_ITEM_PLANT_IMITATER) {
        DrawSmallSeedPacket(g, float(x + IAS(i == STORE_ITEM_PLANT_IMITATER ? -1 : 0)),
                            float(y + IAS(34)), SeedType(i + 40), SeedType(-1), 0.0f, 255, false,
                            false, true, false, false);
        return;
    }
    if (i == STORE_ITEM_POTTED_MARIGOLD_1 || i == STORE_ITEM_POTTED_MARIGOLD_2 ||
        i == STORE_ITEM_POTTED_MARIGOLD_3) {
        PottedPlant plant;
        plant.InitializePottedPlant(38);
        // The facing is set after initialising, so the icon looks the same way at each draw
        // whatever InitializePottedPlant chose.
        plant.mFacing = 0;
        if (gTurvApp && gTurvApp->mZenGarden)
            gTurvApp->mZenGarden->DrawPottedPlantIcon(g, float(x + IAS(25)), float(y + IAS(67)),
                                                      &plant, false);
        return;
    }
    switch (i) {
    case STORE_ITEM_PACKET_UPGRADE: {
        at(IMAGE_STORE_PACKETUPGRADE, -7, 16);
        const KovaString label = ZelReplaceNumberString(
            ZelStringTranslate(L"[STORE_UPGRADE_SLOTS]"), L"{SLOTS}", std::min(slotCount, 9));
        DrawPlatedLabel(g, label, TRect<int>(x, y + IAS(6), IAS(55), IAS(70)), kLabelWhite);
        return;
    }
    case STORE_ITEM_POOL_CLEANER:
        return at(IMAGE_ICON_POOLCLEANER, 16, 34);
    case STORE_ITEM_ROOF_CLEANER:
        return at(IMAGE_ICON_ROOFCLEANER, 10, 42);
    case STORE_ITEM_RAKE:
        return at(IMAGE_ICON_RAKE, 10, 34);
    case STORE_ITEM_FIRST_AID_WALLNUT:
        return at(IMAGE_STORE_FIRSTAIDWALLNUTICON, 0, 22);
    case STORE_ITEM_GOLD_WATERING_CAN:
        return at(IMAGE_REANIM_ZENGARDEN_WATERINGCAN1_GOLD, 6, 28);
    case STORE_ITEM_FERTILIZER:
    case STORE_ITEM_BUG_SPRAY:
        at(i == STORE_ITEM_FERTILIZER ? IMAGE_REANIM_ZENGARDEN_FERTILIZER_BAG1
                                      : IMAGE_REANIM_ZENGARDEN_BUGSPRAY_BOTTLE_SHOP,
           i == STORE_ITEM_FERTILIZER ? 5 : 12, 28);
        if (Font* font = FONT_VAVOZAVEVEVADED15) {
            // The text is right-aligned, so its plate starts one text width left of this edge. The
            // text's y is a baseline, which is why the plate's top is raised by the ascent.
            const int right = x + IAS(i == STORE_ITEM_FERTILIZER ? 50 : 47);
            const int width = font->StringWidth(L"x5");
            DrawLabelPlate(g, right - width, y + IAS(65) - font->GetAscent(), width,
                           font->GetHeight());
            ZelDrawString(g, L"x5", right, y + IAS(65), font, kLabelWhite, DS_ALIGN_RIGHT);
        }
        return;
    case STORE_ITEM_PHONOGRAPH:
        return at(IMAGE_PHONOGRAPH, 3, 28);
    case STORE_ITEM_GARDEN_GLOVE:
        return at(IMAGE_ZEN_GARDENGLOVE, 5, 28);
    case STORE_ITEM_MUSHROOM_GARDEN:
    case STORE_ITEM_AQUARIUM_GARDEN:
        StretchIf(g,
                  i == STORE_ITEM_MUSHROOM_GARDEN ? IMAGE_STORE_MUSHROOMGARDENICON
                                                  : IMAGE_STORE_AQUARIUMGARDENICON,
                  x, y + IAS(28), IAS(50), IAS(40));
        return;
    case STORE_ITEM_WHEELBARROW:
        return at(IMAGE_ZEN_WHEELBARROW, 5, 28);
    case STORE_ITEM_SNAIL:
        return at(IMAGE_REANIM_DUVUDU_TURN3, 0, 36);
    case STORE_ITEM_MYSTERY_POTTED_PLANT:
        return at(IMAGE_PRESENT, 5, 28);
    default:
        break;
    }
    // Packs have no case in the switch above. Numbers that are neither listed nor packs draw
    // nothing, and they must not reach the GetStoreItemPack call below.
    if (!IsPack(i))
        return;
    // These defaults keep the tint off when GetTutorialState finds no open store and leaves them
    // alone.
    int state = StoreScreen::STORE_TUTORIAL_NORMAL;
    int phase = -1;
    GetTutorialState(state, phase);
    const bool colourised = pulse && i == STORE_ITEM_PACK_MINI_GAME &&
                            state == StoreScreen::STORE_TUTORIAL_PACK && phase >= 0;
    if (colourised) {
        // The brightness rises and falls in a triangle: phase 0 gives 125, phase 254 the peak of
        // 252, and phase 508 is back at 125.
        const int q = phase <= 253 ? phase : 508 - phase;
        const int b = q / 2 + 125;
        g->SetColorizeImages(true);
        g->SetColor(Color(b, b, b, 255));
    }
    StretchIf(g, GetImageById(GetStoreItemPack(item)->mImageId), x + IAS(2), y + IAS(28), IAS(44),
              IAS(38));
    StretchIf(g, IMAGE_SELECTORSCREEN_QUICKPLAY_FRAME, x + IAS(-2), y + IAS(23), IAS(56), IAS(48));
    if (colourised) {
        // The tint has to be switched off again, or later images drawn with the same Graphics
        // would be darkened too.
        g->SetColorizeImages(false);
        g->SetDrawMode(Kova::DRAW_MODE_NORMAL);
    }
}

void DrawStoreItem(Kova::Graphics* g, int x, int y, StoreItem item, bool comingSoon, bool soldOut,
                   int slotCount, int price, bool pulse)
{
    using namespace Kova;
    // The drawing order is the stacking order: picture, price tag, price, and last the label,
    // which must stay readable over the picture.
    DrawStoreItemIcon(g, x, y, item, slotCount, pulse);
    DrawIf(g, IMAGE_STORE_PRICETAG, x, y + IAS(70));
    ZelDrawString(g, TurvApp::GetMoneyString(price, true), x + IAS(26), y + IAS(82) + 3,
                  FONT_PELLORAZEL12, Color(0, 0, 0, 255), DS_ALIGN_CENTER);
    // When both flags are set, coming soon wins, so the tile carries one label.
    if (comingSoon) {
        // The bool turns into 0 or 1 and works as a switch: a pack's label moves 4 left and 8
        // down, while other items keep the plain position.
        const int shift = IsPack(int(item));
        DrawPlatedLabel(g, ZelStringTranslate(L"[COMING_SOON]"),
                        TRect<int>(x - shift * IAS(4), y + shift * IAS(8), IAS(60), IAS(70)),
                        kLabelRed);
    } else if (soldOut) {
        DrawPlatedLabel(g, ZelStringTranslate(L"[SOLD_OUT]"),
                        TRect<int>(x, y + IAS(25), IAS(50), IAS(70)), kLabelRed);
    }
}
