// Drawing a plant where the board's render list puts it: its shadow, the back half of the
// pumpkin around it, its body, the flat picture of a crushed plant and a magnet's held items.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/ReanimatorCache.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelDrawing.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantCells.h"
#include "game/res/Resources.h"

#include <cmath>

namespace {
// Zero has to mean an empty slot, because PlantInitialize clears the slots by filling them with
// zero bytes.
constexpr int kMagnetItemNone = 0;
// Equals MAGNET_ITEM_PICK_AXE. A new item kind needs this limit raised as well as a case in
// LookOfMagnetItem, or DrawMagnetItems skips it.
constexpr int kMagnetItemLast = 21;

// Shadow centre relative to the plant's drawing position, before screen scaling, and the shadow's
// size. The defaults serve the kinds that have no case in DrawShadow.
struct ShadowPlace {
    float dx = -3;
    float dy = 51;
    float scale = 1.0f;
};

// Kinds for which DrawShadow returns before it chooses a place.
bool CastsNoShadow(SeedType seed)
{
    switch (seed) {
    case SEED_LILY_PAD:
    case SEED_STARFRUIT:
    case SEED_TANGLE_KELP:
    case SEED_SEA_SHROOM:
    case SEED_COB_CANNON:
    case SEED_SPIKEWEED:
    case SEED_SPIKEROCK:
    case SEED_GRAVE_BUSTER:
    case SEED_CATTAIL:
        return true;
    default:
        return false;
    }
}

// Garden type 0 is the one that counts. A plant off the board, or a missing app or garden object,
// gives false, so the shadow is not suppressed on this account.
bool InMainZenGarden(const Plant& plant)
{
    TurvApp* app = plant.mApp;
    return plant.IsOnBoard() && app != nullptr && app->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN &&
           app->mZenGarden != nullptr && app->mZenGarden->mGardenType == 0;
}

// The image, cel and scale a magnet item is drawn with; a null image for none.
struct MagnetItemLook {
    Kova::Image* image;
    int cel;
    // Exactly 1.0 also selects the unscaled drawing call in DrawMagnetItems.
    float scale;
};

// Several kinds take three consecutive numbers, one for each stage of wear, so the item number
// alone fixes the picture. The image pointers are read at each call, and the caller checks the
// result for null.
MagnetItemLook LookOfMagnetItem(int item)
{
    using namespace Kova;
    switch (item) {
    case 1:
        return {IMAGE_REANIM_ZOMBIE_BUCKET1, 0, 0.8f};
    case 2:
        return {IMAGE_REANIM_ZOMBIE_BUCKET2, 0, 0.8f};
    case 3:
        return {IMAGE_REANIM_ZOMBIE_BUCKET3, 0, 0.8f};
    case 4:
        return {IMAGE_REANIM_ZOMBIE_FOOTBALL_HELMET, 0, 0.8f};
    case 5:
        return {IMAGE_REANIM_ZOMBIE_FOOTBALL_HELMET2, 0, 0.8f};
    case 6:
        return {IMAGE_REANIM_ZOMBIE_FOOTBALL_HELMET3, 0, 0.8f};
    case 7:
        return {IMAGE_REANIM_ZOMBIE_SCREENDOOR1, 0, 0.8f};
    case 8:
        return {IMAGE_REANIM_ZOMBIE_SCREENDOOR2, 0, 0.8f};
    case 9:
        return {IMAGE_REANIM_ZOMBIE_SCREENDOOR3, 0, 0.8f};
    case 10:
    case 11:
    case 12:
        // The three pogo looks are cels of one image: item 12 gives cel 2.
        return {IMAGE_ZOMBIEPOGO, item - 10, 0.8f};
    case 13:
        return {IMAGE_REANIM_ZOMBIE_JACKBOX_BOX, 0, 0.8f};
    case 14:
        return {IMAGE_REANIM_ZOMBIE_LADDER_1, 0, 0.8f};
    case 15:
        return {IMAGE_REANIM_ZOMBIE_LADDER_1_DAMAGE1, 0, 0.8f};
    case 16:
        return {IMAGE_REANIM_ZOMBIE_LADDER_1_DAMAGE2, 0, 0.8f};
    case 17:
        return {IMAGE_REANIM_ZOMBIE_LADDER_5, 0, 0.8f};
    case 18:
        return {IMAGE_REANIM_COIN_SILVER_DOLLAR, 0, 1.0f};
    case 19:
        return {IMAGE_REANIM_COIN_GOLD_DOLLAR, 0, 1.0f};
    case 20:
        return {IMAGE_REANIM_DIAMOND, 0, 1.0f};
    case 21:
        return {IMAGE_REANIM_ZOMBIE_DIGGER_PICKAXE, 0, 0.8f};
    default:
        return {nullptr, 0, 1.0f};
    }
}
} // namespace

// Works in coordinates relative to the plant, so the graphics origin must already stand at mX, mY.
// A crushed plant is drawn as a flat picture and nothing else. Otherwise the order is shadow, back
// of the pumpkin, body, held items, each covering the one before.
void Plant::Draw(Kova::Graphics* g)
{
    float x = 0;
    float y = PlantDrawHeightOffset(mBoard, this, mSeedType, mPlantCol, mRow);
    // SEED_COFFEE_BEAN is the one flying kind, so this 30 and the 20 taken off below leave it 10
    // lower in total.
    if (IsFlying(mSeedType) && mSquished)
        y += 30;
    if (mSquished) {
        if (mSeedType == SEED_FLOWER_POT) {
            y -= 15;
            x += 15;
        } else if (mSeedType == SEED_COFFEE_BEAN) {
            y -= 20;
        }
        // Halves the height to flatten the plant. The picture comes from DrawSeedType and not from
        // the body animation, so the pose it was crushed in does not matter.
        g->SetScale(1.0f, 0.5f, 0, 0);
        DrawSeedType(g, mSeedType, mImitaterType, 0, Kova::Scale(x),
                     Kova::Scale(y) + Kova::InvertAndScale(30.0f), false);
        // The graphics object belongs to the caller, so the scale must not stay halved for
        // whatever is drawn next. It returns to 1, not to an earlier value.
        g->SetScale(1.0f, 1.0f, 0, 0);
        return;
    }

    // The back half of a pumpkin goes behind the plant inside it, or behind the pumpkin itself
    // when nothing stands inside to draw it.
    Plant* pumpkinBack = nullptr;
    if (IsOnBoard() && mBoard != nullptr) {
        Plant* pumpkin = FindTopPlantAt(mBoard, mPlantCol, mRow, TOPPLANT_ONLY_PUMPKIN);
        if (pumpkin != nullptr) {
            Plant* inside = FindTopPlantAt(mBoard, mPlantCol, mRow, TOPPLANT_ONLY_NORMAL_POSITION);
            // The plant inside cannot draw the back half if the pumpkin has the lower render
            // order, or if a bungee has grabbed it. It then counts as absent and the pumpkin draws
            // its own back.
            if (inside != nullptr && (pumpkin->mRenderOrder < inside->mRenderOrder ||
                                      inside->mBungeeState == PLANT_BUNGEE_GRABBED))
                inside = nullptr;
            // Picks one plant of the cell, so the back half is not drawn twice. A flower pot under
            // both matches neither test and draws no back.
            if (inside == this || (inside == nullptr && pumpkin == this))
                pumpkinBack = pumpkin;
        } else if (mSeedType == SEED_PUMPKIN) {
            // A pumpkin the cell search does not find still has to show its back half.
            pumpkinBack = this;
        }
    } else if (mSeedType == SEED_PUMPKIN) {
        pumpkinBack = this;
    }

    // Comes before the pumpkin's back and the body so that both cover the shadow.
    DrawShadow(g, x, y);

    if (pumpkinBack != nullptr) {
        if (Reanimation* back = ObjectReanimationTryToGet(pumpkinBack->mBodyReanimID)) {
            // The shift is made on a copy, so the body drawn afterwards keeps the plant's own
            // origin.
            Kova::Graphics inPumpkin(*g);
            // Moves the origin from this plant to the pumpkin: with the pumpkin at 200 and the
            // plant at 203, the shift is -3.
            inPumpkin.mTransX += float(pumpkinBack->mX - mX);
            inPumpkin.mTransY += float(pumpkinBack->mY - mY);
            // Group 1 holds the back track, put there by InitializeByType. The body pass below
            // draws group 0 and so leaves it out.
            back->DrawRenderGroup(&inPumpkin, 1);
        }
    }

    // The defenders of an I, Zombie puzzle are drawn tinted by the puzzle rules.
    if (IsInPlay() && mBoard != nullptr && mBoard->mChallenge != nullptr && mApp != nullptr &&
        mApp->IsIZombieLevel())
        mBoard->mChallenge->IZombieDrawPlant(g, this);
    else if (Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID))
        body->DrawRenderGroup(g, 0);

    // Items still in flight are left for a pass above the plants, so drawing them here as well
    // would show them twice. A gold magnet is absent because DrawMagnetItemsOnTop is true for it
    // whenever it holds something.
    if (mSeedType == SEED_MAGNET_SHROOM && !DrawMagnetItemsOnTop())
        DrawMagnetItems(g);
}

// Chooses offset and size by plant kind, adjusts them for growth, jumping and flying, and draws
// the image centred there. The x and y are the drawing offsets worked out by Draw.
void Plant::DrawShadow(Kova::Graphics* g, float x, float y)
{
    if (CastsNoShadow(mSeedType) || mBungeeState == PLANT_BUNGEE_RAISED || InMainZenGarden(*this))
        return;
    ShadowPlace place;
    switch (mSeedType) {
    case SEED_SQUASH:
        // With mY 40 above the cell's own height, dy becomes 56 + 40 = 96, which cancels the jump.
        place.dy = 56;
        // The shadow stays on the ground while the squash jumps.
        if (IsOnBoard() && mBoard != nullptr)
            place.dy += float(mBoard->GridToPixelY(mPlantCol, mRow) - mY);
        break;
    case SEED_PUFF_SHROOM:
    case SEED_SEA_SHROOM:
        place = {-3, 42, 0.5f};
        break;
    case SEED_SUN_SHROOM:
        place.dy = 42;
        if (mState == PLANT_STATE_SUNSHROOM_SMALL) {
            place.scale = 0.5f;
        } else if (mState == PLANT_STATE_SUNSHROOM_GROWING) {
            // The shadow grows with the growing animation from half to full size: an animation
            // time of 0.5 gives 0.75. Without a body it stays at 0.5.
            Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID);
            place.scale = 0.5f + 0.5f * (body != nullptr ? body->mAnimTime : 0.0f);
        }
        break;
    case SEED_UMBRELLA_LEAF:
        place = {-7, 52, 0.5f};
        break;
    case SEED_FUME_SHROOM:
    case SEED_GLOOM_SHROOM:
        place = {-3, 47, 1.3f};
        break;
    case SEED_CABBAGE_PULT:
    case SEED_MELON_PULT:
    case SEED_WINTER_MELON:
        place = {-3, 47, 1.0f};
        break;
    case SEED_KERNEL_PULT:
        place = {0, 47, 1.0f};
        break;
    case SEED_SCAREDY_SHROOM:
        place = {-9, 55, 1.0f};
        break;
    case SEED_CHOMPER:
        place = {-21, 57, 1.0f};
        break;
    case SEED_FLOWER_POT:
        place = {-4, 46, 1.0f};
        break;
    case SEED_TALL_NUT:
        place = {-3, 54, 1.3f};
        break;
    case SEED_PUMPKIN:
        place = {-3, 46, 1.4f};
        break;
    case SEED_CACTUS:
        place = {-8, 50, 1.0f};
        break;
    case SEED_PLANTERN:
        place = {-3, 57, 1.0f};
        break;
    case SEED_COFFEE_BEAN:
        place = {-3, 71, 1.0f};
        break;
    case SEED_GIANT_WALLNUT:
        place = {-33, 56, 1.7f};
        break;
    default:
        break;
    }
    if (IsFlying(mSeedType)) {
        // Added to the offset chosen above, so the coffee bean's 71 becomes 81.
        place.dy += 10;
        // Over another plant the flying plant's shadow would fall on that plant.
        if (IsOnBoard() && mBoard != nullptr &&
            (FindTopPlantAt(mBoard, mPlantCol, mRow, TOPPLANT_ONLY_NORMAL_POSITION) != nullptr ||
             FindTopPlantAt(mBoard, mPlantCol, mRow, TOPPLANT_ONLY_PUMPKIN) != nullptr))
            return;
    }
    // Without a board the day shadow is used.
    const bool night = mBoard != nullptr && mBoard->StageIsNight();
    Kova::Image* shadow = night ? Kova::IMAGE_PLANTSHADOW2 : Kova::IMAGE_PLANTSHADOW;
    if (shadow == nullptr)
        return;
    ZelDrawImageCenterScaledF(g, shadow, Kova::Scale(x + place.dx), Kova::Scale(y + place.dy),
                              place.scale, place.scale);
}

// Draws the stored picture of a plant kind through the global app, without reading any field of a
// living plant. An imitater is replaced by the type it copies before the cache is asked, so a
// different look for it has to come from the variation.
void Plant::DrawSeedType(Kova::Graphics* g, SeedType seed, SeedType imitaterType, int variation,
                         float x, float y, bool standing)
{
    TurvApp* app = gTurvApp;
    if (app == nullptr || app->mReanimatorCache == nullptr)
        return;
    app->mReanimatorCache->DrawCachedPlant(g, x, y, ImitatedType(seed, imitaterType),
                                           static_cast<DrawVariation>(variation), standing);
}

// Item positions are in board coordinates like mX and mY, so the plant's position is subtracted to
// suit the graphics origin.
void Plant::DrawMagnetItems(Kova::Graphics* g)
{
    const float h = PlantDrawHeightOffset(mBoard, this, mSeedType, mPlantCol, mRow);
    for (const MagnetItem& item : mMagnetItems) {
        if (item.mItemType == kMagnetItemNone || item.mItemType > kMagnetItemLast)
            continue;
        const MagnetItemLook look = LookOfMagnetItem(item.mItemType);
        // Covers numbers without a look and images that are not loaded.
        if (look.image == nullptr)
            continue;
        const float x = Kova::Scale(item.mPosX - float(mX));
        const float y = Kova::Scale(item.mPosY - float(mY) + h);
        if (look.scale == 1.0f)
            g->DrawImageCel(look.image, int(x), int(y), look.cel);
        else
            ZelDrawImageCelScaledF(g, look.image, x, y, look.cel, 0, look.scale, look.scale);
    }
}

// Answers for the whole set of items: one item in flight is enough to move them all to the upper
// pass, since DrawMagnetItems draws all slots together.
bool Plant::DrawMagnetItemsOnTop()
{
    if (mSeedType == SEED_GOLD_MAGNET) {
        for (const MagnetItem& item : mMagnetItems)
            if (item.mItemType != kMagnetItemNone)
                return true;
        return false;
    }
    if (mSeedType != SEED_MAGNET_SHROOM)
        return false;
    // Items still flying in are drawn above the plants.
    for (const MagnetItem& item : mMagnetItems) {
        if (item.mItemType == kMagnetItemNone)
            continue;
        // The way still to go, from the item's present position to its resting place beside the
        // magnet.
        const float dx = float(mX) + item.mDestOffsetX - item.mPosX;
        const float dy = float(mY) + item.mDestOffsetY - item.mPosY;
        // An item 12 and 16 away is at exactly 20 and counts as arrived.
        if (std::sqrt(dx * dx + dy * dy) > 20.0f)
            return true;
    }
    return false;
}
