// The imitater dialog: its grid in a scroll view, the choice of the copied seed and the fading
// edges of the scrolled grid.
#include "game/dialogs/ImitaterDialog.h"

#include "framework/graphics/Graphics.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/ScrollWidget.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/Resources.h"
#include "game/screens/SeedChooserScreen.h"

// Lets the player pick the seed an imitater packet will copy. The constructor nests the seed grid
// in a scroll view and registers the dialog as the grid's listener. A tap arrives in SeedSelected,
// which writes the choice into the seed chooser's own imitater entry, passes that entry on as a
// clicked seed and closes the dialog. Drawing has two stages, with the edge gradients left to the
// overlay.
ImitaterDialog::ImitaterDialog()
    : TurvDialog(gTurvApp, nullptr, DIALOG_IMITATER, true,
                 ZelStringTranslate(L"[CHOOSE_SEED_TO_COPY]"), L"",
                 ZelStringTranslate(L"[DIALOG_BUTTON_OK]"), 3)
{
    CalcSize(Kova::ImitaterDialog_Size.mX, Kova::ImitaterDialog_Size.mY, 0);
    mSeedPacketsWidget = new SeedPacketsWidget(mApp, kRows, true, this);
    mScrollWidget = new Kova::ScrollWidget();
    AddWidget(mScrollWidget);
    mScrollWidget->AddWidget(mSeedPacketsWidget);
    // The view is centred by the grid's width, then shifted by the layout constants, so the grid
    // must already exist with its size.
    mScrollWidget->Resize(mWidth / 2 - mSeedPacketsWidget->mWidth / 2 -
                              Kova::ImitaterDialog_ScrollWidget_Offset_X + IAS(15),
                          Kova::ImitaterDialog_ScrollWidget_Y,
                          mSeedPacketsWidget->mWidth + Kova::ImitaterDialog_ScrollWidget_ExtraWidth,
                          Kova::ImitaterDialog_Height);
    mScrollWidget->EnableIndicators(Kova::IMAGE_SCROLL_INDICATOR);
    mSeedPacketsWidget->Move(0, 0);
    mClip = false;
    // The choice is made by tapping a seed, so the one button only dismisses the dialog and is
    // relabelled as cancel.
    if (mYesButton)
        mYesButton->mLabel = ZelStringTranslate(L"[DIALOG_BUTTON_CANCEL]");
}

ImitaterDialog::~ImitaterDialog()
{
    // The grid goes with the scroll view, which takes its children with it.
    if (mScrollWidget) {
        // The view is detached before it is deleted, so the dialog keeps no pointer to a dead
        // child.
        RemoveWidget(mScrollWidget);
        delete mScrollWidget;
    }
}

void ImitaterDialog::SeedSelected(SeedType seed)
{
    SeedChooserScreen* chooser = mApp->mSeedChooserScreen;
    // A refused seed leaves the dialog open and the chooser unchanged.
    if (seed == SEED_NONE || chooser == nullptr || chooser->SeedNotAllowedToPick(seed))
        return;
    // This is a reference, so the edits land in the chooser's entry. State, copied type and
    // position are all set before ClickedSeedInChooser, which takes the packet as one lying in the
    // chooser.
    ChosenSeed& imitater = chooser->mChosenSeeds[SEED_IMITATER];
    imitater.mState = SEED_IN_CHOOSER;
    imitater.mImitaterType = seed;
    chooser->GetSeedPositionInChooser(SEED_IMITATER, imitater.mX, imitater.mY);
    chooser->ClickedSeedInChooser(imitater);
    chooser->UpdateImitaterButton();
    // Closing comes last because mApp and mId are members of the dialog being closed.
    mApp->KillDialog(mId);
}

void ImitaterDialog::Draw(Kova::Graphics* g)
{
    TurvDialog::Draw(g);
    // The gradients have to lie over the grid, which this method does not draw itself, so they are
    // left to DrawOverlay.
    DeferOverlay();
}

void ImitaterDialog::DrawOverlay(Kova::Graphics* g)
{
    g->SetColorizeImages(true);
    g->SetColor(Kova::Color(16, 16, 33));
    const int sx = mScrollWidget->mX;
    const int sy = mScrollWidget->mY;
    // The grid's mY goes negative once it is scrolled, which means rows are hidden above the view.
    if (mSeedPacketsWidget->mY < IAS(0) && Kova::IMAGE_ALMANAC_PLANTS_TOPGRADIENT)
        g->DrawImage(Kova::IMAGE_ALMANAC_PLANTS_TOPGRADIENT, sx, sy + IAS(-2), IAS(222), IAS(12));
    // Rows remain below the view: a grid 400 high at -100 ends at 300, past a view of 250; at -150
    // it ends at 250 and the gradient disappears.
    if (mSeedPacketsWidget->mY + mSeedPacketsWidget->mHeight > mScrollWidget->mHeight &&
        Kova::IMAGE_ALMANAC_PLANTS_BOTTOMGRADIENT)
        g->DrawImage(Kova::IMAGE_ALMANAC_PLANTS_BOTTOMGRADIENT, sx + IAS(-2), sy + IAS(143),
                     IAS(225), IAS(12));
    g->SetColorizeImages(false);
}
