// The common head of board objects: construction from the application and its board, and the
// drawing frame moved to the object's corner while it draws.
#include "game/objects/GameObject.h"

#include "framework/graphics/Graphics.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/objects/ObjectImage.h"

// The game's application object is the framework's one application; gTurvApp is null where the
// framework runs without the game (tests of other layers), and the object then has no board.
// The saved translation starts at 0, as the pools' zero fill leaves it: objects outside the
// pools (the seed bank's packets, the cursor's preview) are stored with the battle too.
GameObject::GameObject()
    : mApp(gTurvApp)
    , mBoard(mApp != nullptr ? mApp->mBoard : nullptr)
    , mX(0)
    , mY(0)
    , mWidth(0)
    , mHeight(0)
    , mVisible(true)
    , mRow(-1)
    , mRenderOrder(400000)
    , mSavedTransX(0)
    , mSavedTransY(0)
    , mPosScaled(true)
{
}

bool GameObject::BeginDraw(Kova::Graphics* g)
{
    if (!mVisible)
        return false;
    mSavedTransX = g->mTransX;
    mSavedTransY = g->mTransY;
    if (mPosScaled) {
        g->mTransX += Kova::Scale(float(mX));
        g->mTransY += Kova::Scale(float(mY));
    } else {
        g->mTransX += float(mX);
        g->mTransY += float(mY);
    }
    return true;
}

void GameObject::EndDraw(Kova::Graphics* g)
{
    g->mTransX = mSavedTransX;
    g->mTransY = mSavedTransY;
}

void GameObject::MakeParentGraphicsFrame(Kova::Graphics* g)
{
    g->mTransX -= float(Kova::Scale(mX));
    g->mTransY -= float(Kova::Scale(mY));
}

void GameObject::SyncGameObjectImage(ObjectImageSync& sync)
{
    sync.SyncPointer(mApp);
    sync.SyncPointer(mBoard);
    sync.SyncInt(mX);
    sync.SyncInt(mY);
    sync.SyncInt(mWidth);
    sync.SyncInt(mHeight);
    sync.SyncBool(mVisible);
    sync.SyncZeros(3);
    sync.SyncInt(mRow);
    sync.SyncInt(mRenderOrder);
    sync.SyncFloat(mSavedTransX);
    sync.SyncFloat(mSavedTransY);
    sync.SyncBool(mPosScaled);
    sync.SyncZeros(3);
}
