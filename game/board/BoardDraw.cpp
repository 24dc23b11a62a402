// The board's frame drawing: the render list built from every pool, the effects and the
// interface pieces, sorted into painter's order and drawn in two passes (the ground things first).
#include <algorithm>
#include <cstdint>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/Graphics.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/BoardRenderList.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelHesitation.h"
#include "game/effects/ZelParticle.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/Projectile.h"
#include "game/screens/CutScene.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieDefinitions.h"

namespace {

constexpr int kCursorMallet = 7;

// Shared by every frame and filled again from the start by MakeRenderList. The entries hold
// addresses of pool objects, so they are good for the frame being drawn, and just the first count
// of them belong to it.
RenderItem aRenderList[kRenderListSize];

// Turns the address into a number, so the one field mObject can hold an object, an ice row, a boss
// part or 0 for an interface piece.
template<typename T> uintptr_t Slot(T* object) { return reinterpret_cast<uintptr_t>(object); }

} // namespace

// Appends one entry and moves count on. When count has reached limit the entry is dropped and the
// result is false, so a crowded board loses drawings but does not write past the limit. The limit
// may be lower than the array's real size.
bool AddRenderItem(RenderItem* list, int& count, int limit, RenderObjectType type, int renderOrder,
                   uintptr_t object)
{
    if (count >= limit)
        return false;
    list[count++] = RenderItem{type, renderOrder, object};
    return true;
}

namespace {

// Among entries of one render order: interface pieces (0), then ice rows and boss parts by their
// number, then every object. Objects tie: they keep the list's order (each pool in slot order),
// since their addresses follow how the heap was laid out, which the other threads' allocations
// decide, and would draw overlapping objects of two pools in another order from run to run.
uintptr_t TieKey(const RenderItem& item)
{
    // These numbers are small and the same in each run, so they can decide a tie: ice row 2 comes
    // before ice row 4.
    if (item.mObject == 0 || item.mRenderObjectType == RENDER_OBJECT_ICE ||
        item.mRenderObjectType == RENDER_OBJECT_BOSS_PART)
        return item.mObject;
    // The largest value puts objects after the numbered entries of the same order and makes any
    // two objects equal.
    return UINTPTR_MAX;
}

} // namespace

// Lower orders come first and so lie underneath. Two objects of one order compare as equal both
// ways round, which leaves their order to the stable sort in MakeRenderList.
bool RenderItemSortFunc(const RenderItem& a, const RenderItem& b)
{
    if (a.mRenderOrder != b.mRenderOrder)
        return a.mRenderOrder < b.mRenderOrder;
    return TieKey(a) < TieKey(b);
}

void Board::Draw(Kova::Graphics* g)
{
    // While either dialog is open the board is not drawn at all, and the draw count stands still.
    if (mApp->GetDialog(DIALOG_STORE) || mApp->GetDialog(DIALOG_ALMANAC))
        return;
    g->SetLinearBlend(true);
    // Starts the frame statistics afresh on the first draw and on each draw of a cut scene whose
    // resources are still loading, so those frames do not count. The test for 0 has to come before
    // the increment.
    if (mDrawCount == 0 ||
        (mApp->mGameScene != SCENE_PLAYING && mCutScene && !mCutScene->mResourcesPreloaded))
        ResetFPSStats();
    ++mDrawCount;
    DrawGameObjects(g);
}

// Lists the boss as separate parts, so that things in the rows between them can be sorted in front
// of one part and behind another. The entries carry part numbers, not the boss's address.
void Board::AddBossRenderItem(RenderItem* list, int& count, int limit, Zombie* boss)
{
    int row0 = 1, row1 = 3, row3 = 4;
    // For a dead or dying boss part 3 drops from row 4 to row 1, so that more of the rows are
    // drawn over it.
    if (boss->IsDeadOrDying()) {
        row3 = 1;
    } else if (boss->mZombiePhase == ZPHASE_BOSS_STOMP) {
        Reanimation* body = ObjectReanimationTryToGet(boss->mBodyReanimID);
        // In the middle half of the stomp animation one part moves a row nearer to the front: part
        // 0 from row 1 to 2 when the target is row 1, part 1 from row 3 to 4 when it is row 3. The
        // animation may be gone, hence the null test.
        if (body && body->mAnimTime > 0.25f && body->mAnimTime < 0.75f) {
            if (boss->mTargetRow == 1)
                row0 = 2;
            else if (boss->mTargetRow == 3)
                row1 = 4;
        }
    }
    AddRenderItem(list, count, limit, RENDER_OBJECT_BOSS_PART,
                  MakeRenderOrder(RENDER_LAYER_ROW_EFFECT, row0, 2), 0);
    AddRenderItem(list, count, limit, RENDER_OBJECT_BOSS_PART,
                  MakeRenderOrder(RENDER_LAYER_ROW_EFFECT, row1, 2), 1);
    AddRenderItem(list, count, limit, RENDER_OBJECT_BOSS_PART,
                  MakeRenderOrder(RENDER_LAYER_ROW_EFFECT, 4, 2), 2);
    AddRenderItem(list, count, limit, RENDER_OBJECT_BOSS_PART,
                  MakeRenderOrder(RENDER_LAYER_ROW_EFFECT, row3, 3), 3);
    // The fireball sorts by the order of its own animation, and without a fireball there is no
    // part 4 in the list.
    if (Reanimation* fireball = ObjectReanimationTryToGet(boss->mBossFireBallReanimID))
        AddRenderItem(list, count, limit, RENDER_OBJECT_BOSS_PART, fireball->mRenderOrder, 4);
}

// Gathers entries pool by pool, sorts them and returns how many there are. In pitch black the
// plants, zombies, projectiles, mowers, effects and grid items are left out, while coins, ice and
// the interface pieces stay.
int Board::MakeRenderList(RenderItem* list)
{
    const bool pitchBlack = mChallenge && mChallenge->IsStormyNightPitchBlack();
    // Objects stop short of the end so that the interface pieces always fit.
    const int limit = kRenderListSize - kRenderListReserve;
    int count = 0;
    // Two separate savings: level 0 leaves out the projectile shadows, level 1 the particle
    // systems.
    const bool skipProjectileShadows = mApp->OptimizeSurvival(0);
    const bool skipFreeEffects = mApp->OptimizeSurvival(1);
    mOverlapZombiesSkipped = 0;
    auto addObject = [&](RenderObjectType type, GameObject* object) {
        return AddRenderItem(list, count, limit, type, object->mRenderOrder, Slot(object));
    };

    if (!pitchBlack) {
        Plant* plant = nullptr;
        while (IteratePlants(plant)) {
            // Passes over plants with a bungee state and those wholly off the left edge. With the
            // board at -220, a plant at 40 that is 80 wide ends at -100 and is not listed.
            if (plant->mBungeeState != 0 || mX + plant->mX + plant->mWidth < 0)
                continue;
            addObject(RENDER_OBJECT_PLANT, plant);
            // A potted plant gets a second entry for its overlay. Its place within the layer comes
            // from mY, so overlays lower on the screen are drawn later.
            if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN && plant->mPottedPlantIndex != -1)
                AddRenderItem(list, count, limit, RENDER_OBJECT_ZEN_PLANT_OVERLAY,
                              MakeRenderOrder(RENDER_LAYER_ROW_EFFECT, 0, plant->mY), Slot(plant));
            // The items held by a magnet plant are an entry apart from the plant, so they can be
            // sorted above the rows while the plant stays in its own.
            if ((plant->mSeedType == SEED_MAGNET_SHROOM || plant->mSeedType == SEED_GOLD_MAGNET) &&
                plant->DrawMagnetItemsOnTop())
                AddRenderItem(list, count, limit, RENDER_OBJECT_MAGNET_ITEMS,
                              MakeRenderOrder(RENDER_LAYER_ABOVE_ROWS, 0, -1), Slot(plant));
        }
    }
    Coin* coin = nullptr;
    while (IterateCoins(coin))
        addObject(RENDER_OBJECT_COIN, coin);
    if (!pitchBlack) {
        Zombie* zombie = nullptr;
        while (IterateZombies(zombie)) {
            // With the board unscrolled, zombies beyond 899 are not listed. The bobsled team and a
            // pole vaulter in the middle of its jump are excepted. With the board scrolled the
            // test does not apply.
            if (mX == 0 && zombie->mX > 899 && zombie->mZombieType != ZOMBIE_BOBSLED_TEAM &&
                !(zombie->mZombieType == ZOMBIE_POLE_VAULTING &&
                  zombie->mZombiePhase == ZPHASE_POLE_JUMP))
                continue;
            if (skipFreeEffects) {
                // Zombies drawn exactly like one already listed would be left out here; the
                // application never asks for it.
            }
            // The parts stand for the whole boss, so it gets no entry as a zombie, and no shadow.
            if (zombie->mZombieType == ZOMBIE_BOSS) {
                AddBossRenderItem(list, count, limit, zombie);
                continue;
            }
            addObject(RENDER_OBJECT_ZOMBIE, zombie);
            // The shadow goes into the ground layer as its own entry, so it is sorted apart from
            // the zombie that casts it.
            if (zombie->HasShadow())
                AddRenderItem(list, count, limit, RENDER_OBJECT_ZOMBIE_SHADOW,
                              MakeRenderOrder(RENDER_LAYER_GROUND, zombie->mRow, 3), Slot(zombie));
            if (zombie->mZombieType == ZOMBIE_BUNGEE)
                AddRenderItem(list, count, limit, RENDER_OBJECT_BUNGEE_TARGET,
                              MakeRenderOrder(RENDER_LAYER_PROJECTILE, zombie->mRow, 1),
                              Slot(zombie));
        }
        Projectile* projectile = nullptr;
        while (IterateProjectiles(projectile)) {
            addObject(RENDER_OBJECT_PROJECTILE, projectile);
            if (!skipProjectileShadows)
                AddRenderItem(list, count, limit, RENDER_OBJECT_PROJECTILE_SHADOW,
                              MakeRenderOrder(RENDER_LAYER_GROUND, projectile->mRow, 3),
                              Slot(projectile));
        }
        DoziMower* mower = nullptr;
        while (IterateDoziMowers(mower))
            AddRenderItem(list, count, limit, RENDER_OBJECT_MOWER, mower->mRenderOrder,
                          Slot(mower));
        if (!skipFreeEffects) {
            ZelParticleSystem* system = nullptr;
            // Attached systems get no entry of their own here; the same goes for attached
            // animations below.
            while (IterateParticles(system))
                if (!system->mIsAttached)
                    AddRenderItem(list, count, limit, RENDER_OBJECT_PARTICLE_SYSTEM,
                                  system->mRenderOrder, Slot(system));
        }
        Reanimation* reanim = nullptr;
        while (IterateReanimations(reanim))
            if (!reanim->mIsAttachment)
                AddRenderItem(list, count, limit, RENDER_OBJECT_REANIMATION, reanim->mRenderOrder,
                              Slot(reanim));
        GridItem* item = nullptr;
        while (IterateGridItems(item)) {
            AddRenderItem(list, count, limit, RENDER_OBJECT_GRID_ITEM, item->mRenderOrder,
                          Slot(item));
            // The overlay's place comes from a point 20 above the item's position, cut to a whole
            // number.
            if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN &&
                item->mGridItemType == GRIDITEM_DUVUDU)
                AddRenderItem(list, count, limit, RENDER_OBJECT_GRID_ITEM_OVERLAY,
                              MakeRenderOrder(RENDER_LAYER_ROW_EFFECT, 0, int(item->mPosY - 20.0f)),
                              Slot(item));
        }
    }

    // From here on the reserved room is open: at most six ice rows and nine interface pieces.
    for (int row = 0; row < kMaxGridSizeY; ++row)
        if (mIceTimer[row] != 0)
            AddRenderItem(list, count, kRenderListSize, RENDER_OBJECT_ICE, GetIceZPos(row),
                          uintptr_t(row));
    // While the level runs, after the seed chooser and in the shovel tutorial, the bottom
    // interface is sorted just above the backdrop, so the objects are drawn over it. At other
    // times it has its own layer.
    const bool bottomUnderScene =
        mApp->mGameScene == SCENE_PLAYING || mApp->mGameScene == SCENE_ZOMBIES_WON ||
        (mCutScene && (mCutScene->IsAfterSeedChooser() || mCutScene->IsInShovelTutorial())) ||
        mAdviceType == ADVICE_CLICK_TO_CONTINUE;
    // Object 0 makes an interface piece sort before the objects that share its order.
    auto addUI = [&](RenderObjectType type, int order) {
        AddRenderItem(list, count, kRenderListSize, type, order, 0);
    };
    addUI(RENDER_OBJECT_BACKDROP, RENDER_LAYER_BACKDROP);
    addUI(RENDER_OBJECT_UI_BOTTOM,
          bottomUnderScene ? RENDER_LAYER_BACKDROP + 1 : int(RENDER_LAYER_UI_BOTTOM));
    addUI(RENDER_OBJECT_COIN_BANK, RENDER_LAYER_COIN_BANK);
    addUI(RENDER_OBJECT_UI_TOP, RENDER_LAYER_UI_TOP);
    addUI(RENDER_OBJECT_FADE_OUT, RENDER_LAYER_FADE);
    // The door top is listed once the zombies have won, and its place among the floor items
    // differs between the roof and the other stages.
    if (mApp->mGameScene == SCENE_ZOMBIES_WON)
        addUI(RENDER_OBJECT_HOUSE_DOOR_TOP, StageHasRoof()
                                                ? MakeRenderOrder(RENDER_LAYER_FLOOR_ITEM, 0, 4)
                                                : MakeRenderOrder(RENDER_LAYER_FLOOR_ITEM, 3, 2));
    if (StageHasFog())
        addUI(RENDER_OBJECT_FOG, RENDER_LAYER_FOG);
    if (mApp->IsStormyNightLevel() || mApp->mGameMode == GAMEMODE_CHALLENGE_RAINING_SEEDS)
        addUI(RENDER_OBJECT_WEATHER, RENDER_LAYER_FOG + 3);
    // Unlike the other interface pieces this one keeps its object, since its own position and
    // order are needed.
    if (mCursorPreview)
        AddRenderItem(list, count, kRenderListSize, RENDER_OBJECT_CURSOR_PREVIEW,
                      mCursorPreview->mRenderOrder, Slot(mCursorPreview));

    ZelHesitationTrace("start sort");
    // The sort must be stable: objects of one order compare as equal, and an ordinary sort could
    // swap overlapping ones between frames, which would show as flicker.
    std::stable_sort(list, list + count, RenderItemSortFunc);
    ZelHesitationTrace("end sort, start draw");
    return count;
}

// Builds the list once and goes through it twice. The entry types handled in the first pass are
// left out in the second, so nothing on the ground is drawn twice.
void Board::DrawGameObjects(Kova::Graphics* g)
{
    const bool pitchBlack = mChallenge && mChallenge->IsStormyNightPitchBlack();
    ZelHesitationTrace("creating render list");
    const int count = MakeRenderList(aRenderList);

    // First pass: the ground things, which lie under everything else whatever their order.
    for (int i = 0; i < count; ++i) {
        const RenderItem& item = aRenderList[i];
        switch (item.mRenderObjectType) {
        case RENDER_OBJECT_BACKDROP:
            // In pitch black neither the backdrop nor the cursor's ground layer is drawn here; the
            // cursor's layer then follows with the top interface.
            if (!pitchBlack) {
                DrawBackdrop(g);
                DrawCursorOnBackground(g);
            }
            break;
        case RENDER_OBJECT_GRID_ITEM:
            // Gravestones count as ground. The other grid items wait for the second pass, where
            // the opposite test leaves the gravestones out.
            if (item.As<GridItem>()->mGridItemType == GRIDITEM_GRAVESTONE)
                item.As<GridItem>()->DrawGridItem(g);
            break;
        case RENDER_OBJECT_ICE:
            DrawIce(g, item.IceRow());
            break;
        default:
            break;
        }
    }

    for (int i = 0; i < count; ++i)
        DrawRenderItem(g, aRenderList[i], pitchBlack);
    ZelHesitationTrace("end draw");
}

void Board::DrawRenderItem(Kova::Graphics* g, const RenderItem& item, bool pitchBlack)
{
    // The object draw: skipped for an invisible object, else in the object's own frame.
    auto objectDraw = [g](GameObject* object, auto&& draw) {
        // EndDraw belongs to a BeginDraw that returned true, so this early return has to pass over
        // both the drawing and EndDraw.
        if (!object->BeginDraw(g))
            return;
        draw();
        object->EndDraw(g);
    };
    switch (item.mRenderObjectType) {
    case RENDER_OBJECT_COIN:
        objectDraw(item.As<Coin>(), [&] { item.As<Coin>()->Draw(g); });
        break;
    case RENDER_OBJECT_PROJECTILE:
        objectDraw(item.As<Projectile>(), [&] { item.As<Projectile>()->Draw(g); });
        break;
    case RENDER_OBJECT_PROJECTILE_SHADOW:
        objectDraw(item.As<Projectile>(), [&] { item.As<Projectile>()->DrawShadow(g); });
        break;
    case RENDER_OBJECT_ZOMBIE:
        objectDraw(item.As<Zombie>(), [&] { item.As<Zombie>()->Draw(g); });
        break;
    case RENDER_OBJECT_ZOMBIE_SHADOW:
        objectDraw(item.As<Zombie>(), [&] { item.As<Zombie>()->DrawShadow(g); });
        break;
    case RENDER_OBJECT_BUNGEE_TARGET:
        item.As<Zombie>()->DrawBungeeTarget(g);
        break;
    case RENDER_OBJECT_BOSS_PART:
        // The entry has just the part number, so the boss is looked up again, and nothing is drawn
        // if there is none.
        if (Zombie* boss = GetBossZombie())
            objectDraw(boss, [&] { boss->DrawBossPart(g, item.BossPart()); });
        break;
    case RENDER_OBJECT_PLANT:
        objectDraw(item.As<Plant>(), [&] { item.As<Plant>()->Draw(g); });
        break;
    case RENDER_OBJECT_ZEN_PLANT_OVERLAY:
        if (mApp->mZenGarden)
            objectDraw(item.As<Plant>(),
                       [&] { mApp->mZenGarden->DrawPlantOverlay(g, item.As<Plant>()); });
        break;
    case RENDER_OBJECT_MAGNET_ITEMS:
        objectDraw(item.As<Plant>(), [&] { item.As<Plant>()->DrawMagnetItems(g); });
        break;
    case RENDER_OBJECT_CURSOR_PREVIEW:
        // The preview tests its own visibility, as it does not go through objectDraw. The particle
        // systems, animations, mowers and grid items below are drawn directly as well.
        if (item.As<CursorPreview>()->mVisible)
            item.As<CursorPreview>()->Draw(g);
        break;
    case RENDER_OBJECT_PARTICLE_SYSTEM:
        item.As<ZelParticleSystem>()->Draw(g, true);
        break;
    case RENDER_OBJECT_REANIMATION:
        item.As<Reanimation>()->Draw(g);
        break;
    case RENDER_OBJECT_MOWER:
        item.As<DoziMower>()->Draw(g);
        break;
    case RENDER_OBJECT_GRID_ITEM:
        if (item.As<GridItem>()->mGridItemType != GRIDITEM_GRAVESTONE)
            item.As<GridItem>()->DrawGridItem(g);
        break;
    case RENDER_OBJECT_GRID_ITEM_OVERLAY:
        item.As<GridItem>()->DrawGridItemOverlay(g);
        break;
    case RENDER_OBJECT_UI_TOP:
        DrawUITop(g);
        // Makes up for the ground layer that the first pass left out. It comes after the top
        // interface and before the overlay, so the cursor's two layers keep their order.
        if (pitchBlack)
            DrawCursorOnBackground(g);
        DrawCursorOverlay(g);
        break;
    case RENDER_OBJECT_UI_BOTTOM:
        DrawUIBottom(g);
        break;
    case RENDER_OBJECT_COIN_BANK:
        DrawUICoinBank(g);
        break;
    case RENDER_OBJECT_FOG:
        DrawFog(g);
        break;
    case RENDER_OBJECT_WEATHER:
        // The weather entry is listed by the kind of level alone, so the challenge still has to be
        // tested here.
        if (mChallenge)
            mChallenge->DrawWeather(g);
        break;
    case RENDER_OBJECT_HOUSE_DOOR_TOP:
        DrawHouseDoorTop(g);
        break;
    case RENDER_OBJECT_FADE_OUT:
        DrawFadeOut(g);
        break;
    case RENDER_OBJECT_BACKDROP:
    case RENDER_OBJECT_ICE:
        break; // drawn in the first pass
    }
}

// Draws the cursor's lower layer, except in the garden, without a cursor object, or with the
// mallet in a whack level.
void Board::DrawCursorOnBackground(Kova::Graphics* g)
{
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN || !mCursorObject)
        return;
    if (mApp->IsWhackAZombieLevel() && mCursorObject->mCursorType == kCursorMallet)
        return;
    // Needs a touch that is down and not left of the lawn. The edge is scaled because mTouchX is
    // compared in scaled units.
    if (mIsDown && mTouchX >= Kova::Scale(Kova::DOZI_XMIN) && mCursorObject->mVisible)
        mCursorObject->DrawGroundLayer(g);
}

// Draws the cursor's upper layer. The garden has no left limit; in other modes a touch left of the
// lawn's edge shows neither layer.
void Board::DrawCursorOverlay(Kova::Graphics* g)
{
    if (!mCursorObject || !mIsDown || !mCursorObject->mVisible)
        return;
    if (mTouchX >= Kova::Scale(Kova::DOZI_XMIN) || mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN)
        mCursorObject->DrawTopLayer(g);
}
