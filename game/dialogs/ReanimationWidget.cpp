// The dialog's animation: stepped and drawn by the dialog rather than by the effect system.
#include "game/dialogs/ReanimationWidget.h"

#include "framework/widgets/Dialog.h"
#include "game/app/LayoutConstants.h"
#include "game/app/ReanimTrackIds.h"
#include "game/effects/Reanimation.h"

// Owns one looping animation and plays it as a child of a dialog. AddReanimation replaces the
// current one, Update steps it and has the parent repainted, and Draw paints it; with no animation
// set, both leave it at that.
ReanimationWidget::ReanimationWidget(Kova::Dialog* dialog)
    : mDialog(dialog)
{
    mClip = false;
    mMouseVisible = false;
}

ReanimationWidget::~ReanimationWidget() { Dispose(); }

void ReanimationWidget::AddReanimation(float x, float y, ReanimationType type)
{
    Dispose();
    mPosX = x;
    mPosY = y;
    mReanim = new Reanimation();
    mReanim->ReanimationInitializeType(x, y, type);
    mReanim->mLoopType = REANIM_LOOP;
    mReanim->mIsAttachment = true;
    // A type without this track keeps the frames its initialization gave it.
    if (mReanim->TrackExists(ReanimTrackId_anim_idle))
        mReanim->SetFramesForLayer(ReanimTrackId_anim_idle);
    Resize(static_cast<int>(x), static_cast<int>(y), Kova::InvertAndScale(10),
           Kova::InvertAndScale(10));
}

void ReanimationWidget::Dispose()
{
    delete mReanim;
    // Cleared so that a second Dispose, as from the destructor after the dialog's removal, deletes
    // nothing twice.
    mReanim = nullptr;
}

void ReanimationWidget::Update()
{
    Kova::Widget::Update();
    if (!mReanim)
        return;
    mReanim->Update(1);
    if (mParent)
        mParent->MarkDirty();
}

void ReanimationWidget::Draw(Kova::Graphics* g)
{
    if (mReanim)
        mReanim->Draw(g);
}
