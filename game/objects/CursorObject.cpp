// The cursor object: what it holds, following the touch point while the level is played, the
// whack-a-zombie hammer it carries, and the held tool drawn at the finger.
#include "game/objects/CursorObject.h"

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/objects/ObjectImage.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"

namespace {
constexpr ReanimationType kReanimHammer = ReanimationType(99);
}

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
    ReanimatorEnsureDefinitionLoaded(kReanimHammer, true);
    Reanimation* hammer = mApp->AddReanimation(-25.0f, 16.0f, 0, kReanimHammer, true);
    if (hammer == nullptr)
        return;
    hammer->mIsAttachment = true;
    hammer->PlayReanim("anim_whack_zombie", ReanimLoopType(3), 0, 24.0f);
    hammer->mAnimTime = 1.0f;
    mHammerReanimID = mApp->ReanimationGetID(hammer);
}

void CursorObject::Update()
{
    if (mApp == nullptr || mBoard == nullptr)
        return;
    const bool shovelTutorial = mBoard->mCutScene && mBoard->mCutScene->IsInShovelTutorial();
    if (mApp->mGameScene != SCENE_PLAYING && !shovelTutorial) {
        mVisible = false;
        return;
    }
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
    return Kova::Inverse(mX) >= Kova::DOZI_XMIN && Kova::Inverse(mY) >= Kova::DOZI_YMIN;
}

void CursorObject::DrawTopLayer(Kova::Graphics* g)
{
    switch (mCursorType) {
    case CURSOR_TYPE_SHOVEL: {
        if (!IsOverDozi() || mBoard->mTouchNotForBoard || Kova::IMAGE_SHOVEL_HI_RES == nullptr)
            return;
        const int w = Kova::IMAGE_SHOVEL_HI_RES->GetWidth();
        const int h = Kova::IMAGE_SHOVEL_HI_RES->GetHeight();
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
        g->SetColor(Kova::Color(255, 255, 255, 127));
        g->DrawImage(target, -target->GetWidth() / 2, -target->GetHeight() / 2);
        g->SetColorizeImages(false);
        break;
    }
    default:
        // The Zen garden's tools are drawn by the garden's own code.
        break;
    }
}

// The highlight of the cells under a held item needs the board's planting rules.
void CursorObject::DrawGroundLayer(Kova::Graphics*) {}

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

void CursorPreview::Draw(Kova::Graphics*) {}

void CursorPreview::SyncStoredImage(ObjectImageSync& sync)
{
    SyncGameObjectImage(sync);
    sync.SyncInt(mGridX);
    sync.SyncInt(mGridY);
}
