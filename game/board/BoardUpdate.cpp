// One update step of the battle in its binding order, the per-frame catch-up, the delete queue,
// pausing, the board shake, the ice trails, the row-wide fire and the freezing of effects while
// a cut scene runs.
#include <algorithm>

#include "framework/util/MTRand.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/PlayerInfo.h"
#include "game/app/PoolEffect.h"
#include "game/app/ReanimTrackIds.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelHesitation.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/objects/SeedBank.h"
#include "game/screens/CutScene.h"
#include "game/zombies/Zombie.h"

namespace {

// Runs a part of the step once, or three times under the adaptive rate.
template<typename Step> void Times3(TurvApp* app, Step step)
{
    // Repeating a single step, rather than scaling it, lets code that counts by one or tests for
    // an exact value see each value. Only the first run gets true.
    const int runs = app->UseAdaptiveFrameRate() ? 3 : 1;
    for (int i = 0; i < runs; ++i)
        step(i == 0);
}

} // namespace

// The amount the counters here move per update. It may exceed 1, so a countdown can pass 0 without
// landing on it, which is why expiry is mostly tested with <= 0.
int Board::FrameStep() { return mApp->GetAdaptiveFrames(1); }

// The cut scene, the zen garden and the talking Zedu run before the pause check and so go on
// during a pause. After it come buttons, effects and advice, then the counters, then the battle
// itself, and last the challenge and the level end.
void Board::Update()
{
    ZelHesitationBracket trace("Board::Update");
    Kova::Widget::Update();
    MarkDirty();
    Times3(mApp, [this](bool first) { mCutScene->Update(first); });
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN && mApp->mZenGarden)
        Times3(mApp, [this](bool first) { mApp->mZenGarden->ZenGardenUpdate(first); });
    if (IsScaryPotterZeduTalking())
        mApp->UpdateRezuvZedu(true);
    // While paused only the challenge still runs; both cursor objects are hidden, and every
    // counter below stands still.
    if (mPaused) {
        Times3(mApp, [this](bool) { mChallenge->Update(); });
        mCursorPreview->mVisible = false;
        mCursorObject->mVisible = false;
        return;
    }

    const bool disabled = !(CanInteractWithBoardButtons() && !mTouchHandled);
    // A menu button that is not drawn keeps its disabled flag as it was, but is still updated.
    if (!mMenuButton->mBtnNoDraw)
        mMenuButton->mDisabled = disabled;
    mMenuButton->Update();
    if (mStoreButton) {
        mStoreButton->mDisabled = disabled;
        mStoreButton->Update();
    }

    if (mApp->mEffectSystem)
        mApp->mEffectSystem->Update();
    mAdvice->Update();
    Times3(mApp, [this](bool) { UpdateTutorial(); });

    const int frames = FrameStep();
    if (mCobCannonCursorDelay > 0)
        mCobCannonCursorDelay -= frames;
    if (mOutOfSunCounter > 0)
        mOutOfSunCounter -= frames;
    if (mShakeCounter > 0) {
        mShakeCounter -= frames;
        // Sets the board back to its exact origin when the shake ends, since the last curve value
        // need not be 0.
        if (mShakeCounter <= 0) {
            mX = 0;
            mY = 0;
        } else {
            // The 12 must match the starting value ShakeBoard gives the counter. The horizontal
            // amount is negated, the vertical one is not.
            mX = ZelAnimateCurve(12, 0, mShakeCounter, 0, -mShakeAmountX, CURVE_BOUNCE);
            mY = ZelAnimateCurve(12, 0, mShakeCounter, 0, mShakeAmountY, CURVE_BOUNCE);
        }
    }
    // The coin bank does not fade while the seed slot offer is open.
    if (mCoinBankFadeCount > 0 && mApp->GetDialog(DIALOG_SEED_SLOT_OFFER) == nullptr)
        mCoinBankFadeCount -= frames;
    if (mLevelNameCountdown > 0)
        mLevelNameCountdown -= frames;

    UpdateLayers();
    mEffectCounter += frames;

    if (StageHasPool()) {
        // The water stands still while the ice trap counter runs, after the zombies have won and
        // during a survival repick.
        if (mIceTrapCounter == 0 && mApp->mGameScene != SCENE_ZOMBIES_WON &&
            !mCutScene->IsSurvivalRepick() && mApp->mPoolEffect)
            mApp->mPoolEffect->PoolEffectUpdate();
        // Waits until the board has been drawn once. A failed start returns 0, so it is tried
        // again on the next update.
        if (mPoolSparklyID == 0 && mDrawCount > 0)
            mPoolSparklyID = StartPoolSparkle();
    }

    UpdateGridItems();
    UpdateFwoosh();
    UpdateGame();
    Times3(mApp, [this](bool) { mChallenge->Update(); });
    Times3(mApp, [this](bool) { UpdateLevelEndSequence(); });
    // Stored last, so everything run earlier in this update still sees the pointer position of the
    // previous one.
    if (mApp->mWidgetManager) {
        mLastPointerX = mApp->mWidgetManager->mLastMouseX;
        mLastPointerY = mApp->mWidgetManager->mLastMouseY;
    }
}

// Objects, fog offset and main counter advance in any scene; spawning, ice, tutorial start and
// progress need actual play or an intro that runs the board.
void Board::UpdateGame()
{
    UpdateGameObjects();
    if (StageHasFog() && mFogBlownCountDown > 0)
        UpdateFogOffset();
    const int frames = FrameStep();
    mMainCounter += frames;
    if (mApp->mGameScene != SCENE_PLAYING && !mCutScene->ShouldRunIntroBoard())
        return;

    UpdateSunSpawning();
    UpdateZombieSpawning();
    UpdateIce();
    if (mIceTrapCounter > 0) {
        mIceTrapCounter -= frames;
        if (mIceTrapCounter <= 0) {
            // Clamped to exactly 0 because Update and FreezeEffectsForCutscene compare with 0; a
            // negative rest would keep the water still.
            mIceTrapCounter = 0;
            UnfreezePoolSparkle();
        }
    }
    if (mFogBlownCountDown > 0)
        mFogBlownCountDown -= frames;

    // A count from 0 meets 900 exactly in steps of 1 or of 3.
    if (mMainCounter == 900 && mApp->IsFirstTimeAdventureMode()) {
        if (mLevel == 1) {
            SetTutorialState(TUTORIAL_STEP_L1_TAKE_PACKET);
        } else if (mLevel == 2) {
            SetTutorialState(TUTORIAL_STEP_L2_TAKE_SUNFLOWER);
            DisplayAdvice(L"[ADVICE_PLANT_SUNFLOWER1]", MESSAGE_STYLE_TUTORIAL_LEVEL_2,
                          ADVICE_NONE);
            // Entering the level 2 step sets neither message nor timer, so both are given here;
            // after 500 calls UpdateTutorial shows the second sunflower hint.
            mTutorialTimer = 500;
        }
    }
    UpdateProgressMeter();
}

// The order is fixed: plants act before zombies, and projectiles move after both. Items flagged
// dead on the way are not freed here but in ProcessDeleteQueue.
void Board::UpdateGameObjects()
{
    Plant* plant = nullptr;
    while (IteratePlants(plant))
        plant->Update();
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie))
        zombie->Update();
    Projectile* projectile = nullptr;
    while (IterateProjectiles(projectile))
        projectile->Update();
    Coin* coin = nullptr;
    while (IterateCoins(coin))
        coin->Update();
    DoziMower* mower = nullptr;
    while (IterateDoziMowers(mower))
        mower->Update();
    mCursorPreview->Update();
    mCursorObject->Update();
    // Bounded by the bank's own count and by the array size. Packets repeat their step under the
    // adaptive rate, while the objects above get one Update call.
    for (int i = 0; i < mSeedBank->mNumPackets && i < kMaxSeedPackets; ++i)
        Times3(mApp, [this, i](bool) { mSeedBank->mSeedPackets[i].Update(); });
}

// Passes the update count on to plants, zombies and fog; during a pause none of them is called.
void Board::PostUpdate(double, int updateCount)
{
    if (mPaused)
        return;
    Plant* plant = nullptr;
    while (IteratePlants(plant))
        plant->PostUpdate(updateCount);
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie))
        zombie->PostUpdate(updateCount);
    UpdateFog(updateCount);
}

// Frees the flagged items of one pool; the live ones are untouched.
template<typename T> static void FreeDead(ZelLib::DataArray<T>& pool)
{
    T* item = nullptr;
    while (pool.IterateNext(item)) {
        // IterateNext goes on from the item just freed, so the loop relies on the pool accepting
        // that pointer.
        if (item->mDead)
            pool.DataArrayFree(item);
    }
}

// Frees everything flagged mDead in the six pools at once. Pointers to flagged items must not be
// used after this, so it must not run inside a loop over one of these pools.
void Board::ProcessDeleteQueue()
{
    FreeDead(mPlants);
    FreeDead(mZombies);
    FreeDead(mProjectiles);
    FreeDead(mCoins);
    FreeDead(mDoziMowers);
    FreeDead(mGridItems);
}

void Board::Pause(bool pause)
{
    // A repeated request is ignored, so sound and music get one call per change.
    if (mPaused == pause)
        return;
    if (pause) {
        mPaused = true;
        if (mApp->mPlayerInfo && mApp->mPlayerInfo->mCoins > 0)
            ShowCoinBank();
        // Update returns before this countdown while paused, so the full 1000 is still left when
        // play resumes.
        mLevelNameCountdown = 1000;
        // During the level intro the board pauses but sound and music play on.
        if (mApp->mGameScene == SCENE_LEVEL_INTRO)
            return;
        if (mApp->mFoley)
            mApp->mFoley->GamePause(true);
        if (mApp->mMusic)
            mApp->mMusic->GameMusicPause(true);
    } else {
        mPaused = false;
        if (mApp->mFoley)
            mApp->mFoley->GamePause(false);
        if (mApp->mMusic)
            mApp->mMusic->GameMusicPause(false);
    }
}

void Board::UpdateLayers()
{
    Kova::WidgetManager* manager = mApp->mWidgetManager;
    manager->MarkAllDirty();
    // Each dialog is brought to the front in list order, so the last in the list ends on top.
    for (Kova::Dialog* dialog : mApp->mDialogList) {
        manager->BringToFront(dialog);
        dialog->MarkDirty();
    }
}

void Board::UpdateGridItems()
{
    const int frames = FrameStep();
    GridItem* item = nullptr;
    while (IterateGridItems(item)) {
        // Growth stops once the counter passes 99; a step of 3 taken at 99 ends at 102, so the
        // final value need not be 100.
        if (item->mGridItemType == GRIDITEM_GRAVESTONE && mEnableGraveStones &&
            item->mGridItemCounter <= 99)
            item->mGridItemCounter += frames;
        if (item->mGridItemType == GRIDITEM_CRATER && mApp->mGameScene == SCENE_PLAYING) {
            if (item->mGridItemCounter > 0)
                item->mGridItemCounter -= frames;
            if (item->mGridItemCounter == 0)
                item->GridItemDie();
        }
        item->Update();
    }
}

void Board::UpdateIce()
{
    const int frames = FrameStep();
    for (int row = 0; row < kMaxGridSizeY; ++row) {
        // 0 means the row has no running timer. Without this test an idle row would have its mIceX
        // reset on every update.
        if (mIceTimer[row] == 0)
            continue;
        mIceTimer[row] -= frames;
        // A countdown fires when it lands in the last step's window; it never runs below 0.
        if (mIceTimer[row] <= 0) {
            mIceTimer[row] = 0;
            mIceX[row] = Kova::WIDE_BOARD_WIDTH;
        }
    }
}

// Gives null without an effect system; DoFwoosh and UpdateFwoosh then keep their counters going
// and animate nothing.
static ReanimationHolder* Reanims(TurvApp* app)
{
    return app->mEffectSystem ? app->mEffectSystem->mReanimationHolder : nullptr;
}

// Sets one row on fire with a line of flame pieces, replacing those of an earlier fire there.
// UpdateFwoosh puts them out again.
void Board::DoFwoosh(int row)
{
    ReanimationHolder* holder = Reanims(mApp);
    for (int i = 0; i < kFwooshPieces; ++i) {
        if (holder) {
            if (Reanimation* old = holder->mReanimations.DataArrayTryToGet(mFwooshID[row][i]))
                old->ReanimationDie();
        }
        // Cleared before the allocation, so a piece that cannot be made leaves 0 and no stale ID.
        mFwooshID[row][i] = 0;
        if (holder == nullptr)
            continue;
        // Integer arithmetic spreads the pieces: piece 1 gets 750 / 11 = 68, plus 10 is 78, and
        // piece 2 gets 136 + 10 = 146, each before the extra room is added.
        const float x = static_cast<float>(i * 750 / 11 + 10 + Kova::BOARD_EXTRA_ROOM);
        const float y = GetPosYBasedOnRow(x + 10.0f, row) - 10.0f;
        Reanimation* fire =
            holder->AllocReanimation(x, y, MakeRenderOrder(307000, row, 1), REANIM_FIRE);
        if (fire == nullptr)
            continue;
        fire->PlayReanim(ReanimTrackId_anim_flame, REANIM_LOOP_FULL_LAST_FRAME, 0, 0.0f);
        // Varying rate and width keeps neighbouring flames from moving in step; the negative scale
        // below mirrors about half of them.
        fire->mAnimRate *= RandRangeFloat(0.7f, 1.3f);
        float scale = RandRangeFloat(0.9f, 1.1f);
        if (Kova::Rand(2) == 0)
            scale = -scale;
        fire->OverrideScale(scale, 1.0f);
        mFwooshID[row][i] = holder->mReanimations.DataArrayGetID(fire);
    }
    // One countdown serves all rows, so lighting a second row also restarts the time of a fire
    // still burning in another.
    mFwooshCountdown = 100;
}

void Board::UpdateFwoosh()
{
    if (mFwooshCountdown <= 0)
        return;
    mFwooshCountdown -= FrameStep();
    // The number of pieces left burning falls from 12 to 0 over the last 50 units of the
    // countdown. At 25 it is 6, so all but six pieces of each row have been told to finish,
    // starting with piece 0.
    const int alive = ZelAnimateCurve(50, 0, mFwooshCountdown, 12, 0, CURVE_LINEAR);
    ReanimationHolder* holder = Reanims(mApp);
    for (int row = 0; row < kMaxGridSizeY; ++row) {
        for (int i = 0; i < kFwooshPieces - alive; ++i) {
            Reanimation* piece =
                holder ? holder->mReanimations.DataArrayTryToGet(mFwooshID[row][i]) : nullptr;
            if (piece == nullptr)
                continue;
            piece->PlayReanim(ReanimTrackId_anim_done, REANIM_PLAY_ONCE_FULL_LAST_FRAME, 0, 15.0f);
            // Forgetting the piece makes the closing animation start once; otherwise each later
            // update would restart it.
            mFwooshID[row][i] = 0;
        }
    }
}

static ZelParticleHolder* Particles(TurvApp* app)
{
    return app->mEffectSystem ? app->mEffectSystem->mParticleHolder : nullptr;
}

// Returns 0 when there is no particle holder or no free system, which Update reads as "not started
// yet".
ParticleSystemID Board::StartPoolSparkle()
{
    ZelParticleHolder* holder = Particles(mApp);
    if (holder == nullptr)
        return 0;
    ZelParticleSystem* sparkle = holder->AllocParticleSystem(
        static_cast<float>(Kova::BOARD_EXTRA_ROOM + 450), 295.0f, 220000, PARTICLE_POOL_SPARKLY);
    return sparkle ? holder->mParticleSystems.DataArrayGetID(sparkle) : 0;
}

// Called when the ice trap counter runs out in UpdateGame; a sparkle that no longer exists is
// skipped.
void Board::UnfreezePoolSparkle()
{
    ZelParticleHolder* holder = Particles(mApp);
    if (holder == nullptr)
        return;
    if (ZelParticleSystem* sparkle = holder->mParticleSystems.DataArrayTryToGet(mPoolSparklyID))
        sparkle->mFrozen = false;
}

void Board::FreezeEffectsForCutscene(bool freeze)
{
    ZelParticleSystem* system = nullptr;
    while (IterateParticles(system)) {
        // While the ice trap holds, the sparkle is left alone, so the end of a cut scene cannot
        // thaw it early; UnfreezePoolSparkle does that later.
        if (system->mEffectType == PARTICLE_GRAVE_BUSTER ||
            (system->mEffectType == PARTICLE_POOL_SPARKLY && mIceTrapCounter == 0))
            system->mFrozen = freeze;
    }
    Reanimation* reanim = nullptr;
    while (IterateReanimations(reanim)) {
        // The old rate is not kept: on release each one gets a new random rate between 6 and 8.
        if (reanim->mReanimationType == REANIM_Z)
            reanim->mAnimRate = freeze ? 0.0f : RandRangeFloat(6.0f, 8.0f);
    }
}

// A new shake replaces a running one and starts again from the full 12.
void Board::ShakeBoard(int amountX, int amountY)
{
    mShakeCounter = 12;
    mShakeAmountX = amountX;
    mShakeAmountY = amountY;
}

bool Board::IsScaryPotterZeduTalking()
{
    return mApp->IsScaryPotterLevel() && mNextSurvivalStageCounter >= 1 &&
           mApp->mRezuvZeduReanimID != 0;
}

// In adventure and quick play the final stage is the one where mSurvivalStage is 2. In other vase
// levels every stage counts as final, except in the endless mode, where none does.
bool Board::IsFinalScaryPotterStage()
{
    if (!mApp->IsScaryPotterLevel())
        return false;
    if (mApp->IsAdventureMode() || mApp->IsQuickPlayMode())
        return mChallenge->mSurvivalStage == 2;
    return !mApp->IsEndlessScaryPotter(mApp->mGameMode);
}
