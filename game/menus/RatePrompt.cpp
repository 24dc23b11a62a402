// The rate prompt: its note fades in over a darkening backdrop; any answer hides it, and the main
// menu's next update removes it.
#include "game/menus/RatePrompt.h"

#include "framework/graphics/Graphics.h"
#include "framework/ios/DeviceServices.h"
#include "framework/resources/ResourceManager.h"
#include "framework/text/Font.h"
#include "framework/widgets/ButtonWidget.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/Resources.h"

namespace {

// The position is in unscaled units and goes through IAS here. All three button states share one
// picture, and without it the button falls back to a size of 80 by 30. The caller owns the result.
Kova::ButtonWidget* MakeRateButton(int id, Kova::ButtonListener* listener, const wchar_t* label,
                                   int x, int y)
{
    Kova::ButtonWidget* button = new Kova::ButtonWidget(id, listener);
    button->mLabel = ZelStringTranslate(label);
    button->SetFont(Kova::FONT_PELLORAZEL12);
    Kova::Image* image = Kova::IMAGE_RATE_BUTTON;
    button->mButtonImage = image;
    button->mOverImage = image;
    button->mDownImage = image;
    button->SetColor(Kova::BUTTON_COLOR_LABEL, Kova::Color(0, 0, 0, 255));
    button->SetColor(Kova::BUTTON_COLOR_LABEL_HILITE, Kova::Color(0, 0, 0, 255));
    button->Resize(IAS(x), IAS(y), image ? image->GetWidth() : IAS(80),
                   image ? image->GetHeight() : IAS(30));
    return button;
}

} // namespace

// The buttons are made here but join the widget in AddedToManager, so they exist for the object's
// whole life.
RateViewController::RateViewController(TurvApp* app)
    : mApp(app)
    , mText(ZelStringTranslate(L"[RATE_CONTENT]"))
    , mYesButton(MakeRateButton(RATE_BUTTON_YES, this, L"[DIALOG_BUTTON_YES]", 90, 240))
    , mLaterButton(MakeRateButton(RATE_BUTTON_LATER, this, L"[LATER_BUTTON]", 300, 240))
    , mNoButton(MakeRateButton(RATE_BUTTON_NO, this, L"[DIALOG_BUTTON_NO]", 195, 240))
{
}

// The prompt owns its buttons; RemovedFromManager has to detach them before they are deleted here.
RateViewController::~RateViewController()
{
    delete mYesButton;
    delete mLaterButton;
    delete mNoButton;
}

void RateViewController::AddedToManager(Kova::WidgetManager* manager)
{
    Kova::Widget::AddedToManager(manager);
    AddWidget(mYesButton);
    AddWidget(mLaterButton);
    AddWidget(mNoButton);
}

void RateViewController::RemovedFromManager(Kova::WidgetManager* manager)
{
    Kova::Widget::RemovedFromManager(manager);
    // The resource group is released when the prompt leaves the manager, not when an answer hides
    // it. Draw checks the note picture for null before using it.
    if (mApp->mResourceManager)
        mApp->mResourceManager->DeleteResources("DelayLoad_ZombieNote");
    RemoveWidget(mYesButton);
    RemoveWidget(mLaterButton);
    RemoveWidget(mNoButton);
}

void RateViewController::Resize(int x, int y, int width, int height)
{
    Kova::Widget::Resize(x, y, width, height);
    // The text area is fixed and does not depend on the given size; Japanese text starts 15 units
    // further right.
    mTextRect =
        Kova::TRect<int>(IAS(mApp->mLanguage == "ja" ? 115 : 100), IAS(65), IAS(270), IAS(180));
}

void RateViewController::Update()
{
    // The note grows by a tenth per update, and growth ends as soon as one axis reaches full size.
    if (mGrowing) {
        if (mNoteScaleX < 1.0f)
            mNoteScaleX += 0.1f;
        if (mNoteScaleY < 1.0f)
            mNoteScaleY += 0.1f;
        if (mNoteScaleX >= 1.0f || mNoteScaleY >= 1.0f)
            mGrowing = false;
    }
    // mFadingIn serves as a flag: any value but 0 keeps the fade going. The backdrop gains 10 per
    // update and stops at 100 or just above, so the screen behind stays visible through it.
    if (mFadingIn != 0.0f) {
        mBackdropAlpha += 10.0f;
        if (mBackdropAlpha >= 100.0f)
            mFadingIn = 0.0f;
    }
    MarkDirty();
}

void RateViewController::Draw(Kova::Graphics* g)
{
    Kova::Widget::Draw(g);
    g->SetColor(Kova::Color(0, 0, 0, int(mBackdropAlpha)));
    g->FillRect(0, 0, Kova::BOARD_WIDTH, Kova::BOARD_HEIGHT);
    if (Kova::IMAGE_ZOMBIE_NOTE)
        ZelDrawImageScaledF(g, Kova::IMAGE_ZOMBIE_NOTE, float(IAS(65)), float(IAS(40)), mNoteScaleX,
                            mNoteScaleY);
    // The text is not scaled with the note, so it waits until the note has passed half size on at
    // least one axis.
    if (mNoteScaleX <= 0.5f && mNoteScaleY <= 0.5f)
        return;
    Kova::Font* oldFont = g->GetFont();
    const Kova::Color oldColour = g->GetColor();
    // IAS(1) == 2 detects a layout scaled by two. That layout uses its own font with normal line
    // spacing; the other tightens the lines by 4.
    const bool large = IAS(1) == 2;
    Kova::Font* font = large ? Kova::FONT_PELLORAZEL12 : Kova::FONT_DIDEDORIZAZEV14;
    if (font) {
        g->SetFont(font);
        g->SetColor(Kova::Color(0, 0, 0, 255));
        const int spacing = font->GetLineSpacing() - (large ? 0 : 4);
        WriteWordWrapped(g, mTextRect, mText, spacing, 3);
    }
    g->SetFont(oldFont);
    g->SetColor(oldColour);
}

// Passes the answer on and hides the prompt. An unknown id returns early and leaves it open.
void RateViewController::ButtonDepress(int id)
{
    switch (id) {
    case RATE_BUTTON_YES:
        Kova::AppDidRate();
        break;
    case RATE_BUTTON_LATER:
        Kova::ResetAppLaunchCount();
        break;
    case RATE_BUTTON_NO:
        Kova::AppDidDeclineToRate();
        break;
    default:
        return;
    }
    // Hidden and not deleted, because this call comes from a button that the destructor would
    // delete along with the prompt.
    SetVisible(false);
    mGrowing = false;
}
