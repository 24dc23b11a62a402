// The Zen garden's tool bar on the board: button rectangles for hit testing and their drawing.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/util/Common.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/effects/ZelColor.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelStringFile.h"
#include "game/effects/ZelWrappedText.h"
#include "game/menus/StoreItem.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/CursorObject.h"
#include "game/res/Resources.h"

namespace {

// The loops below step through the object types from the first tool to the last, so the tools must
// stay next to each other in the enum. Their order there is also their order from left to right on
// the bar.
constexpr GameObjectType kFirstTool = OBJECT_TYPE_WATERING_CAN;
constexpr GameObjectType kLastTool = OBJECT_TYPE_NEXT_GARDEN;

// Stock is stored with kStoreStockBase added, so the base is taken off to get the number shown.
// Without a player the stock is 0.
int StockOf(const PlayerInfo* player, int item)
{
    return player ? player->mPurchases[item] - kStoreStockBase : 0;
}

// What a tool's button shows besides its frame: the icon at its offset from the frame's corner,
// and for a consumable the count and the tint of an empty stock.
struct ToolIcon {
    // Null means that no icon is drawn.
    Kova::Image* mImage = nullptr;
    Kova::TPoint<int> mOffset;
    bool mScaled = false; // drawn through the scaled draw at 1.0
    // An index into the player's purchases. A negative value marks a tool that is not used up,
    // which has no count and no empty tint.
    int mStockItem = -1;
    // One grey level used for red, green and blue alike; lower values make the icon darker.
    int mEmptyTint = 255;
    // Measured from the frame's corner. The count is right-aligned, so longer numbers grow to the
    // left from here.
    Kova::TPoint<int> mCountAt;
    const wchar_t* mCountFormat = L"x%d";
};

// Looks up how a tool's button is filled. The wheelbarrow falls to the default and gets no image,
// because DrawZenWheelBarrowButton draws it.
ToolIcon IconOf(GameObjectType tool, const PlayerInfo* player)
{
    using namespace Kova;
    const int u = SEED_PACKET_VERT_GAP;
    ToolIcon icon;
    switch (tool) {
    case OBJECT_TYPE_WATERING_CAN:
        // The gold can replaces the plain one as soon as it has been bought; without a player the
        // plain one is shown.
        icon.mImage = player && player->mPurchases[STORE_ITEM_GOLD_WATERING_CAN] != 0
                          ? IMAGE_REANIM_ZENGARDEN_WATERINGCAN1_GOLD
                          : IMAGE_REANIM_ZENGARDEN_WATERINGCAN1;
        icon.mOffset = {5 * u, 5 * u};
        icon.mScaled = true;
        break;
    case OBJECT_TYPE_FERTILIZER:
        icon.mImage = IMAGE_REANIM_ZENGARDEN_FERTILIZER_BAG1;
        icon.mOffset = {5 * u, 5 * u};
        icon.mStockItem = STORE_ITEM_FERTILIZER;
        icon.mEmptyTint = 96;
        icon.mCountAt = {45 * u, 41 * u};
        break;
    case OBJECT_TYPE_BUG_SPRAY:
        icon.mImage = IMAGE_REANIM_ZENGARDEN_BUGSPRAY_BOTTLE_SHOP;
        icon.mOffset = {InvertAndScale(11), InvertAndScale(6)};
        icon.mScaled = true;
        icon.mStockItem = STORE_ITEM_BUG_SPRAY;
        icon.mEmptyTint = 128;
        icon.mCountAt = {44 * u, 41 * u};
        break;
    case OBJECT_TYPE_PHONOGRAPH:
        icon.mImage = IMAGE_PHONOGRAPH;
        icon.mOffset = {4 * u, 4 * u};
        break;
    case OBJECT_TYPE_CHOCOLATE:
        icon.mImage = IMAGE_CHOCOLATE;
        icon.mOffset = {InvertAndScale(11), InvertAndScale(8)};
        icon.mStockItem = STORE_ITEM_CHOCOLATE;
        icon.mEmptyTint = 128;
        icon.mCountAt = {43 * u, 42 * u};
        icon.mCountFormat = nullptr; // the string table's own format
        break;
    case OBJECT_TYPE_GLOVE:
        icon.mImage = IMAGE_ZEN_GARDENGLOVE;
        icon.mOffset = {6 * u, 6 * u};
        break;
    case OBJECT_TYPE_MONEY_SIGN:
        icon.mImage = IMAGE_ZEN_MONEYSIGN;
        icon.mOffset = {5 * u, 6 * u};
        break;
    case OBJECT_TYPE_NEXT_GARDEN:
        icon.mImage = IMAGE_ZEN_NEXT_GARDEN;
        icon.mOffset = {10 * u, 10 * u};
        break;
    default:
        break;
    }
    return icon;
}

} // namespace

// Each usable tool adds 1 to the sum, so the width follows the number of tools the player can use
// and is 0 when there are none.
Kova::TRect<int> Board::GetZenUIRect()
{
    int tools = 0;
    for (int t = kFirstTool; t <= kLastTool; ++t)
        tools += CanUseGameObject(GameObjectType(t));
    return Kova::TRect<int>(0, 0, Kova::ZEN_GARDEN_BTN_RECT_W * tools, Kova::ZEN_GARDEN_BTN_RECT_H);
}

// Unusable tools take no space, so a button moves left when one before it is missing. Asking for
// an unusable tool gives the place of the next usable one, so check CanUseGameObject first. The
// slide used while drawing is not part of this rectangle.
Kova::TRect<int> Board::GetZenButtonRect(GameObjectType tool)
{
    Kova::TRect<int> r(Kova::InvertAndScale(2), Kova::InvertAndScale(2), 0, 0);
    // Outside the garden mode the size is that of the frame image, and without that image the
    // rectangle stays empty. The step between buttons is the same in both cases.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN) {
        r.mWidth = Kova::ZEN_GARDEN_BTN_RECT_W;
        r.mHeight = Kova::ZEN_GARDEN_BTN_RECT_H;
    } else if (Kova::Image* border = Kova::IMAGE_ALMANAC_CLAY_BORDER) {
        r.mWidth = border->GetWidth();
        r.mHeight = border->GetHeight();
    }
    for (int t = kFirstTool; t < tool; ++t)
        if (CanUseGameObject(GameObjectType(t)))
            r.mX += Kova::ZEN_GARDEN_BTN_RECT_W + Kova::ZEN_GARDEN_BTN_GAP;
    return r;
}

// Draws the usable tools from left to right: the frame, then the icon, then the count for
// consumables. Tints are set on the shared graphics state, so each pass starts by switching them
// off.
void Board::DrawZenButtons(Kova::Graphics* g)
{
    using namespace Kova;
    const bool sliding = mChallenge && mChallenge->mChallengeState == STATECHALLENGE_ZEN_FADING;
    // While the garden fades, the bar moves up out of view: a counter of 50 gives an offset of 0,
    // and a counter of 0 gives -72 units.
    const int slide = sliding ? ZelAnimateCurve(50, 0, mChallenge->mChallengeStateCounter, 0,
                                                -72 * SEED_PACKET_VERT_GAP, CURVE_DOUBLE_S)
                              : 0;
    const PlayerInfo* player = mApp->mPlayerInfo;
    const CursorType cursor = mCursorObject ? mCursorObject->mCursorType : CURSOR_TYPE_NORMAL;
    for (int t = kFirstTool; t <= kLastTool; ++t) {
        const GameObjectType tool = GameObjectType(t);
        if (!CanUseGameObject(tool))
            continue;
        TRect<int> r = GetZenButtonRect(tool);
        r.mY += slide;
        // The previous button may have left its tint on, since several paths below skip to the
        // next tool early. Without this the frame would take on that colour.
        g->SetColorizeImages(false);
        if (IMAGE_ALMANAC_CLAY_BORDER)
            g->DrawImageBox(r, IMAGE_ALMANAC_CLAY_BORDER);
        // The cursor types for held tools run in the same order as the tool types, three values
        // higher. A new entry in either enum that shifts one list against the other would make the
        // wrong button flash. Only the icon flashes, as the frame is already drawn.
        if (int(cursor) == t + 3) {
            g->SetColorizeImages(true);
            g->SetColor(GetFlashingColor(mMainCounter, kFlashPeriod));
        }
        // The wheelbarrow's picture depends on the plant in it, so it has a method of its own.
        if (tool == OBJECT_TYPE_WHEELBARROW) {
            DrawZenWheelBarrowButton(g, 2 * SEED_PACKET_VERT_GAP);
            continue;
        }
        // While a plant is being carried, the glove is missing from its button and only the frame
        // is shown.
        if (tool == OBJECT_TYPE_GLOVE && (cursor == CURSOR_TYPE_PLANT_FROM_GLOVE ||
                                          cursor == CURSOR_TYPE_PLANT_FROM_WHEEL_BARROW))
            continue;
        // The arrow to the next garden disappears together with the menu button, leaving its
        // frame.
        if (tool == OBJECT_TYPE_NEXT_GARDEN && mMenuButton && mMenuButton->mBtnNoDraw)
            continue;
        const ToolIcon icon = IconOf(tool, player);
        // Tools that are not used up count as a stock of 1, so the empty tint below cannot apply
        // to them.
        const int stock = icon.mStockItem >= 0 ? StockOf(player, icon.mStockItem) : 1;
        // Set after the flash colour, so on an empty tool the grey replaces the flashing even
        // while it is held.
        if (stock == 0) {
            g->SetColorizeImages(true);
            g->SetColor(Color(icon.mEmptyTint, icon.mEmptyTint, icon.mEmptyTint));
        }
        if (icon.mImage) {
            const int x = r.mX + icon.mOffset.mX, y = r.mY + icon.mOffset.mY;
            if (icon.mScaled)
                ZelDrawImageScaledF(g, icon.mImage, float(x), float(y), 1.0f, 1.0f);
            else
                g->DrawImage(icon.mImage, x, y);
        }
        if (icon.mStockItem < 0 || FONT_VAVOZAVEVEVADED15 == nullptr)
            continue;
        const KovaString count =
            icon.mCountFormat ? StrFormat(icon.mCountFormat, stock)
                              : ZelFillPattern(ZelStringTranslate(L"[CHOCOLATE_MULTIPLIED_X]"),
                                               {StrFormat(L"%d", stock)});
        // Switched off so that the icon's flash or grey tint does not carry over to the count.
        g->SetColorizeImages(false);
        ZelDrawString(g, count, r.mX + icon.mCountAt.mX, r.mY + icon.mCountAt.mY,
                      FONT_VAVOZAVEVEVADED15, Color::White, DS_ALIGN_RIGHT);
    }
    // The last button may have left a tint on, which would otherwise colour whatever is drawn
    // next.
    g->SetColorizeImages(false);
}

// Draws the wheelbarrow and the potted plant inside it, if there is one. The offset moves both
// down by the same amount so that they stay together.
void Board::DrawZenWheelBarrowButton(Kova::Graphics* g, int yOffset)
{
    using namespace Kova;
    const TRect<int> r = GetZenButtonRect(OBJECT_TYPE_WHEELBARROW);
    ZenGarden* garden = mApp->mZenGarden;
    PottedPlant* plant = garden ? garden->GetPottedPlantInWheelbarrow() : nullptr;
    const bool plantOut =
        mCursorObject && mCursorObject->mCursorType == CURSOR_TYPE_PLANT_FROM_WHEEL_BARROW;
    const int x = r.mX + InvertAndScale(3);
    // A plant carried on the cursor still belongs to the wheelbarrow, so it is left out here;
    // otherwise it would be seen twice. A missing garden also shows the empty barrow.
    if (plant == nullptr || plantOut) {
        if (IMAGE_ZEN_WHEELBARROW)
            g->DrawImage(IMAGE_ZEN_WHEELBARROW, x, r.mY + InvertAndScale(3) + yOffset);
        return;
    }
    const bool sliding = mChallenge && mChallenge->mChallengeState == STATECHALLENGE_ZEN_FADING;
    if (IMAGE_ZEN_WHEELBARROW)
        g->DrawImage(IMAGE_ZEN_WHEELBARROW, x, r.mY + InvertAndScale(sliding ? 3 : 4) + yOffset);
    // Ages 1 and 2 are drawn smaller, at 0.4 and 0.45, and any other age at 0.5. The plant comes
    // after the barrow so that it lies on top.
    const float scale = plant->mAge == 1 ? 0.4f : plant->mAge == 2 ? 0.45f : 0.5f;
    garden->DrawPottedPlant(g, float(r.mX + InvertAndScale(30)),
                            float(r.mY + InvertAndScale(25) + yOffset), plant, scale, true, true,
                            false);
}
