// The cursor object: what it holds, following the touch point while the level is played, the
// whack-a-zombie hammer it carries, the held tool drawn at the finger and the cross of cells
// highlighted under it.
#include "game/objects/CursorObject.h"
#include "game/app/ReanimTrackIds.h"
#include "game/menus/StoreItem.h"

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/ObjectImage.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"

namespace {
// Keeps the held item at the touch point and draws it in two layers. Update copies the board's
// touch position in screen pixels, so code that needs board units converts it with Kova::Inverse.
// DrawGroundLayer marks the row and column under the touch, while DrawTopLayer draws the tool
// relative to the finger and hands garden tools to DrawZenTool. The hammer is created by the
// constructor on whack-a-zombie levels, then advanced and drawn here through its stored ID.
// CursorPreview keeps a grid cell but stays invisible.
constexpr float kZenToolScale = 1.4f;
} // namespace

// Starts with nothing held: -1 stands for no seed bank slot and no seed type, and 0 for no linked
// object. On levels without the hammer mHammerReanimID stays 0, and the later lookups then find
// nothing to update or draw.
CursorObject::CursorObject()
    : mSeedBankIndex(-1)
    , mType(-1)
    , mImitaterType(-1)
    , mCursorType(CURSOR_TYPE_NORMAL)
    , mCoinID(0)
    , mGlovePlantID(0)
    , mReserved72(0)
    , mCobCannonPlantID(0)
    , mReserved80(0)
    , mHammerReanimID(0)
{
    mWidth = 80;
    mHeight = 80;
    mPosScaled = false;
    if (mApp == nullptr || !mApp->IsWhackAZombieLevel())
        return;
    // The definition is loaded before the animation that is built from it.
    ReanimatorEnsureDefinitionLoaded(REANIM_HAMMER, true);
    Reanimation* hammer = mApp->AddReanimation(-25.0f, 16.0f, 0, REANIM_HAMMER, true);
    if (hammer == nullptr)
        return;
    hammer->mIsAttachment = true;
    hammer->PlayReanim(ReanimTrackId_anim_whack_zombie, ReanimLoopType(3), 0, 24.0f);
    // Starting at the end of the swing shows the hammer at rest instead of swinging as the level
    // opens.
    hammer->mAnimTime = 1.0f;
    // The ID is kept rather than the pointer, so each use looks the animation up again and copes
    // with it being gone.
    mHammerReanimID = mApp->ReanimationGetID(hammer);
}

void CursorObject::Update()
{
    if (mApp == nullptr || mBoard == nullptr)
        return;
    // The shovel tutorial runs outside the playing scene but still needs a visible cursor.
    const bool shovelTutorial = mBoard->mCutScene && mBoard->mCutScene->IsInShovelTutorial();
    if (mApp->mGameScene != SCENE_PLAYING && !shovelTutorial) {
        mVisible = false;
        return;
    }
    // With the pointer outside, the cursor hides and keeps its last position. The early return
    // also pauses the hammer's animation.
    if (mApp->mWidgetManager == nullptr || !mApp->mWidgetManager->mMouseIn) {
        mVisible = false;
        return;
    }
    if (Reanimation* hammer = mApp->ReanimationTryToGet(mHammerReanimID))
        hammer->Update(1);
    mVisible = true;
    mX = mBoard->mTouchX;
    mY = mBoard->mTouchY;
}

bool CursorObject::IsOverDozi() const
{
    // Tests the left and top edges alone, so a touch beyond the right or bottom edge still counts.
    // The limits are in board units, hence the conversion.
    return Kova::Inverse(mX) >= Kova::DOZI_XMIN && Kova::Inverse(mY) >= Kova::DOZI_YMIN;
}

// Positions here are offsets from the finger, so the graphics must already be translated to the
// cursor. The shovel and the cannon target need the touch to be over the lawn; the hammer is drawn
// wherever it is.
void CursorObject::DrawTopLayer(Kova::Graphics* g)
{
    switch (mCursorType) {
    case CURSOR_TYPE_SHOVEL: {
        if (!IsOverDozi() || mBoard->mTouchNotForBoard || Kova::IMAGE_SHOVEL_HI_RES == nullptr)
            return;
        const int w = Kova::IMAGE_SHOVEL_HI_RES->GetWidth();
        const int h = Kova::IMAGE_SHOVEL_HI_RES->GetHeight();
        // Over 40 counts v moves between 0 and half the picture's width. It is added to x and
        // taken from y, so the shovel slides diagonally away from the finger: with v 10 and height
        // 80 it is drawn at (10, -90).
        const int v = int(ZelAnimateCurveFloat(0, 39, mBoard->mEffectCounter % 40, 0.0f,
                                               float(w / 2), CURVE_INV_QUAD_BOUNCE));
        g->DrawImage(Kova::IMAGE_SHOVEL_HI_RES, Kova::TRect<int>(v, -v - h, w, h),
                     Kova::TRect<int>(0, 0, w, h));
        break;
    }
    case CURSOR_TYPE_HAMMER:
        if (Reanimation* hammer = mApp->ReanimationTryToGet(mHammerReanimID))
            hammer->Draw(g);
        break;
    case CURSOR_TYPE_COBCANNON_TARGET: {
        Kova::Image* target = Kova::IMAGE_COBCANNON_TARGET;
        if (!IsOverDozi() || target == nullptr)
            return;
        g->SetColorizeImages(true);
        // Half transparent, so the board shows through the target, which is centred on the finger.
        g->SetColor(Kova::Color(255, 255, 255, 127));
        g->DrawImage(target, -target->GetWidth() / 2, -target->GetHeight() / 2);
        g->SetColorizeImages(false);
        break;
    }
    default:
        if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN)
            DrawZenTool(g);
        break;
    }
}

bool CursorObject::IsOverZenGarden()
{
    const Kova::TRect<int> garden(Kova::ZEN_XMIN, Kova::ZEN_YMIN, Kova::ZEN_XMAX - Kova::ZEN_XMIN,
                                  Kova::ZEN_YMAX - Kova::ZEN_YMIN);
    // The touch is compared without conversion, so these garden limits are in screen pixels,
    // unlike those in IsOverDozi.
    return garden.Contains(mX, mY) && !mBoard->GetZenUIRect().Contains(mX, mY) &&
           !mBoard->mTouchNotForBoard;
}

void CursorObject::DrawZenTool(Kova::Graphics* g)
{
    using namespace Kova;
    if (!IsOverZenGarden())
        return;
    const GraphicsState before = *g;
    g->SetColorizeImages(true);
    g->SetColor(Color(255, 255, 255, 224));
    // Every way out after this point has to call restore, because the caller's graphics are
    // changed directly. The translation is included since DrawGlovePlant sets it to zero.
    auto restore = [&] {
        g->SetColorizeImages(before.mColorizeImages);
        g->SetColor(before.mColor);
        g->mTransX = before.mTransX;
        g->mTransY = before.mTransY;
        g->mScaleX = before.mScaleX;
        g->mScaleY = before.mScaleY;
        g->mScaleOrigX = before.mScaleOrigX;
        g->mScaleOrigY = before.mScaleOrigY;
    };
    const PlayerInfo* player = mApp->mPlayerInfo;
    ZenGarden* garden = mApp->mZenGarden;
    if (mCursorType == CURSOR_TYPE_WATERING_CAN && player &&
        player->mPurchases[STORE_ITEM_GOLD_WATERING_CAN] != 0) {
        // The reticle is drawn before the scale is set, so it keeps its own size and stays centred
        // on the finger while the can is enlarged by 1.4.
        if (Image* reticle = IMAGE_ZEN_GOLDTOOLRETICLE)
            g->DrawImage(reticle, -reticle->GetWidth() / 2, -reticle->GetHeight() / 2);
        g->SetScale(kZenToolScale, kZenToolScale, 0, 0);
        if (Image* can = IMAGE_REANIM_ZENGARDEN_WATERINGCAN1_GOLD)
            g->DrawImage(can, can->GetWidth(), -can->GetHeight());
        restore();
        return;
    }
    g->SetScale(kZenToolScale, kZenToolScale, 0, 0);
    CursorType look = mCursorType;
    if (mCursorType == CURSOR_TYPE_PLANT_FROM_GLOVE) {
        Plant* plant = mBoard->mPlants.DataArrayTryToGet(mGlovePlantID);
        // The plant may have gone, or may have no potted record. The index is checked against the
        // player's count before the lookup, and a failure at any step leaves null.
        PottedPlant* potted = plant && garden && plant->mPottedPlantIndex >= 0 && player &&
                                      plant->mPottedPlantIndex < player->mNumPottedPlants
                                  ? mApp->GetPottedPlantByIndex(plant->mPottedPlantIndex)
                                  : nullptr;
        if (potted) {
            DrawGlovePlant(g, plant, potted);
            restore();
            return;
        }
        // Without a potted plant to show, the empty glove is drawn instead. Only the look changes;
        // mCursorType keeps its value.
        look = CURSOR_TYPE_GLOVE;
    }
    // Cursor types with no case below leave this null, and nothing is drawn for them.
    Image* image = nullptr;
    TPoint<int> offset(0, 0);
    switch (look) {
    case CURSOR_TYPE_WATERING_CAN:
        image = IMAGE_REANIM_ZENGARDEN_WATERINGCAN1;
        offset.mY = CursorObject_Preview_Wateringcan_Offset_Y;
        break;
    case CURSOR_TYPE_FERTILIZER:
        image = IMAGE_REANIM_ZENGARDEN_FERTILIZER_BAG1;
        offset = CursorObject_Preview_Fertilizer_Offset;
        break;
    case CURSOR_TYPE_BUG_SPRAY:
        image = IMAGE_REANIM_ZENGARDEN_BUGSPRAY_BOTTLE_SHOP;
        offset = CursorObject_Preview_Bugspray_Offset;
        break;
    case CURSOR_TYPE_PHONOGRAPH:
        image = IMAGE_PHONOGRAPH;
        break;
    case CURSOR_TYPE_CHOCOLATE:
        image = IMAGE_CHOCOLATE;
        break;
    case CURSOR_TYPE_GLOVE:
        image = IMAGE_ZEN_GARDENGLOVE;
        break;
    case CURSOR_TYPE_MONEY_SIGN:
        image = IMAGE_ZEN_MONEYSIGN;
        break;
    case CURSOR_TYPE_WHEEELBARROW:
        image = IMAGE_ZEN_WHEELBARROW;
        break;
    default:
        break;
    }
    if (image) {
        const int w = image->GetWidth(), h = image->GetHeight();
        // Taking off the full height puts the picture's bottom edge at the finger, and half its
        // width moves it right, so the touched spot is not covered.
        g->DrawImage(image, w / 2 + offset.mX, offset.mY - h);
        PottedPlant* carried = look == CURSOR_TYPE_WHEEELBARROW && garden
                                   ? garden->GetPottedPlantInWheelbarrow()
                                   : nullptr;
        if (carried) {
            // A younger plant rides smaller: age 1 at 0.4, age 2 at 0.45 and other ages at 0.5.
            const float scale = carried->mAge == 1 ? 0.4f : carried->mAge == 2 ? 0.45f : 0.5f;
            // The 1.4 tool scale applies to the offset inside the barrow, not to w / 2. With w 100
            // and a scaled offset of 30, x is 50 + 42 = 92, cut to a whole pixel.
            garden->DrawPottedPlant(
                g, float(int(float(w / 2) + float(InvertAndScale(30)) * kZenToolScale)),
                float(-h + InvertAndScale(15)), carried, scale, true, false, false);
        }
    }
    restore();
}

// DrawZenTool has already checked that the plant, its potted record and the garden exist, and it
// restores the graphics afterwards. Over a valid cell the plant snaps to the grid; elsewhere it
// follows the finger.
void CursorObject::DrawGlovePlant(Kova::Graphics* g, Plant* plant, PottedPlant* potted)
{
    using namespace Kova;
    const int background = mBoard->mBackground;
    const SeedType seed = plant->mSeedType;
    // No pot is drawn in the aquarium. In the mushroom garden aquatic plants alone keep theirs.
    const bool withPot = background != BACKGROUND_AQUARIUM &&
                         !(background == BACKGROUND_MUSHROOM_GARDEN && !Plant::IsAquatic(seed));
    const int x = Inverse(mX), y = Inverse(mY);
    const int col = mBoard->PlantingPixelToGridX(x, y, seed);
    const int row = mBoard->PlantingPixelToGridY(x, y, seed);
    ZenGarden* garden = mApp->mZenGarden;
    if (col < 0 || col >= 9 || row < 0 || row >= 6) {
        garden->DrawPottedPlant(g, float(CursorObject_Preview_Pot_Finger_Offset.mX),
                                float(CursorObject_Preview_Pot_Finger_Offset.mY), potted,
                                kZenToolScale, withPot, false, false);
        return;
    }
    // Grid positions are measured from the screen's origin, so the translation to the finger has
    // to go before the plant is placed.
    g->mTransX = 0;
    g->mTransY = 0;
    garden->DrawPottedPlant(
        g, float(Scale(mBoard->GridToPixelX(col, row)) + CursorObject_Preview_Pot_Offset.mX),
        float(Scale(mBoard->GridToPixelY(col, row)) + CursorObject_Preview_Pot_Offset.mY), potted,
        kZenToolScale, withPot, false, false);
}

// Highlights a cross through the touched cell, or nothing when the held item cannot be used there.
void CursorObject::DrawGroundLayer(Kova::Graphics*)
{
    if (mCursorType == CURSOR_TYPE_NORMAL)
        return;
    const int x = Kova::Inverse(mX), y = Kova::Inverse(mY);
    int col = 0, row = 0;
    if (mCursorType == CURSOR_TYPE_PLANT_FROM_BANK ||
        mCursorType == CURSOR_TYPE_PLANT_FROM_USABLE_COIN) {
        if (mBoard->mTouchNotForBoard)
            return;
        const SeedType seed = SeedType(mType);
        // Seeds use the planting conversion, which takes the seed type into account, while tools
        // use the plain cell under the touch.
        col = mBoard->PlantingPixelToGridX(x, y, seed);
        row = mBoard->PlantingPixelToGridY(x, y, seed);
        // A result other than 0 is a reason the seed cannot go there, so no cross is shown.
        if (mBoard->CanPlantAt(col, row, seed) != 0)
            return;
    } else {
        col = mBoard->PixelToGridX(x, y);
        row = mBoard->PixelToGridY(x, y);
        if (mCursorType == CURSOR_TYPE_SHOVEL && !ShovelHasTarget())
            return;
    }
    if (col < 0 || row < 0 || mBoard->GridToPixelY(col, row) < 0)
        return;
    // A fresh graphics object is used because the highlights are placed by cell and must not pick
    // up the caller's translation.
    Kova::Graphics screen;
    for (int c = 0; c < 9; ++c)
        mBoard->DrawCelHighlight(&screen, c, row);
    const int rows = mBoard->StageHas6Rows() ? 6 : 5;
    // The touched cell was covered by the row pass. Skipping it avoids blending its highlight
    // twice, so five rows give 9 + 4 = 13 cells.
    for (int r = 0; r < rows; ++r)
        if (r != row)
            mBoard->DrawCelHighlight(&screen, col, r);
}

// The shovel highlights nothing while its touch belongs to a board button, over a coin, or where
// the tool hit test refuses what the plain hit test found (a grave buster outside the garden).
bool CursorObject::ShovelHasTarget()
{
    if (mBoard->mTouchNotForBoard)
        return false;
    const HitResult tool = mBoard->ToolHitTest(mX, mY);
    if (tool.mObjectType == OBJECT_TYPE_COIN)
        return false;
    if (tool.mObjectType != OBJECT_TYPE_NONE)
        return true;
    HitResult plain;
    mBoard->MouseHitTest(mX, mY, &plain);
    // Reached when the tool test found nothing. If the plain test also finds nothing the cell is
    // simply empty and true is returned, so the cross still follows the shovel over bare ground.
    return plain.mObjectType == OBJECT_TYPE_NONE;
}

// The order of these calls is the stored layout. Ten four-byte fields follow the shared part,
// which fits kStoredSize 88 if that part takes 48 bytes, so adding or moving a field changes the
// format.
void CursorObject::SyncStoredImage(ObjectImageSync& sync)
{
    SyncGameObjectImage(sync);
    sync.SyncInt(mSeedBankIndex);
    sync.SyncInt(mType);
    sync.SyncInt(mImitaterType);
    sync.SyncEnum(mCursorType);
    sync.SyncUInt(mCoinID);
    sync.SyncUInt(mGlovePlantID);
    sync.SyncInt(mReserved72);
    sync.SyncUInt(mCobCannonPlantID);
    sync.SyncInt(mReserved80);
    sync.SyncUInt(mHammerReanimID);
}

CursorPreview::CursorPreview()
    : mGridX(0)
    , mGridY(0)
{
    mWidth = 80;
    mHeight = 80;
    mVisible = false;
}

void CursorPreview::Update() {}

// It asks what the cursor holds and draws nothing.
void CursorPreview::Draw(Kova::Graphics*)
{
    if (mBoard)
        (void)mBoard->GetSeedTypeInCursor();
}

// Two grid fields follow the same shared part, which matches the size of 56 against 88 for the
// cursor.
void CursorPreview::SyncStoredImage(ObjectImageSync& sync)
{
    SyncGameObjectImage(sync);
    sync.SyncInt(mGridX);
    sync.SyncInt(mGridY);
}
