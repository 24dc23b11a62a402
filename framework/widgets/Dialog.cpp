// Dialog construction, button row layout, preferred height, frame and text drawing, dragging and
// the nested wait for a result.
#include "framework/widgets/Dialog.h"

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/WidgetManager.h"

namespace Kova {

KovaString DIALOG_YES_STRING = L"YES";
KovaString DIALOG_NO_STRING = L"NO";
KovaString DIALOG_OK_STRING = L"OK";
KovaString DIALOG_CANCEL_STRING = L"CANCEL";

namespace {

// Read-only: a dialog that needs other colours changes its own table, never this one.
const int kDialogDefaultColors[Dialog::NUM_DIALOG_COLORS][3] = {
    {255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255},
    {255, 255, 255}, {80, 80, 80},  {255, 255, 255},
};

Color DefaultColor(int index)
{
    return Color(kDialogDefaultColors[index][0], kDialogDefaultColors[index][1],
                 kDialogDefaultColors[index][2]);
}

} // namespace

Dialog::Dialog(Image* boxImage, Image* buttonImage, int id, bool isModal, const KovaString& header,
               const KovaString& lines, const KovaString& footer, int buttonMode)
    : mListener(gKovaAppBase != nullptr ? static_cast<DialogListener*>(gKovaAppBase) : nullptr)
    , mBoxImage(boxImage)
    , mHeaderText(header)
    , mFooterText(footer)
    , mLinesText(lines)
    , mButtonMode(buttonMode)
    , mId(id)
    , mIsModal(isModal)
{
    if (buttonMode == BUTTONS_YES_NO || buttonMode == BUTTONS_OK_CANCEL) {
        mYesButton = new DialogButton(buttonImage, ID_YES, this);
        mNoButton = new DialogButton(buttonImage, ID_NO, this);
        bool yesNo = buttonMode == BUTTONS_YES_NO;
        mYesButton->mLabel = yesNo ? DIALOG_YES_STRING : DIALOG_OK_STRING;
        mNoButton->mLabel = yesNo ? DIALOG_NO_STRING : DIALOG_CANCEL_STRING;
    } else if (buttonMode == BUTTONS_FOOTER) {
        mYesButton = new DialogButton(buttonImage, ID_FOOTER, this);
        mYesButton->mLabel = mFooterText;
    }

    int colors[NUM_DIALOG_COLORS][3];
    for (int i = 0; i < NUM_DIALOG_COLORS; i++)
        for (int c = 0; c < 3; c++)
            colors[i][c] = kDialogDefaultColors[i][c];
    if (buttonImage != nullptr) {
        mButtonHeight = buttonImage->GetHeight();
    } else {
        // Plain buttons have a light face: black labels, for this dialog only.
        mButtonHeight = 24;
        for (int row = COLOR_BUTTON_TEXT; row <= COLOR_BUTTON_TEXT_HILITE; row++)
            colors[row][0] = colors[row][1] = colors[row][2] = 0;
    }

    mHasAlpha = true;
    mHasTransparencies = true;
    mPriority = 1;
    SetColors(colors, NUM_DIALOG_COLORS);
}

Dialog::~Dialog()
{
    *mAlive = false;
    for (DialogButton* button : {mYesButton, mNoButton}) {
        if (button == nullptr)
            continue;
        // Normally gone already with RemovedFromManager; never leave a freed child behind.
        if (button->mParent != nullptr)
            button->mParent->RemoveWidget(button);
        delete button;
    }
    delete mHeaderFont;
    delete mLinesFont;
}

void Dialog::SetButtonFont(Font* font)
{
    if (mYesButton != nullptr)
        mYesButton->SetFont(font);
    if (mNoButton != nullptr)
        mNoButton->SetFont(font);
}

void Dialog::SetHeaderFont(Font* font) { ReplaceFontWithCopy(&mHeaderFont, font); }

void Dialog::SetLinesFont(Font* font) { ReplaceFontWithCopy(&mLinesFont, font); }

int Dialog::GetPreferredHeight(int width)
{
    int h = mFrameInsets.mTop + mFrameInsets.mBottom + mContentInsets.mTop + mContentInsets.mBottom;
    bool counted = false;
    if (!mHeaderText.empty()) {
        if (mHeaderFont != nullptr)
            h += mHeaderFont->GetHeight() - mHeaderFont->GetAscentPadding();
        counted = true;
    }
    if (!mLinesText.empty()) {
        if (counted)
            h += mHeaderGap;
        if (mLinesFont != nullptr) {
            Graphics scratch(nullptr);
            scratch.SetFont(mLinesFont);
            int textWidth = width - mContentInsets.mLeft - mContentInsets.mRight -
                            mFrameInsets.mLeft - mFrameInsets.mRight - 4;
            h += GetWordWrappedHeight(&scratch, textWidth, mLinesText,
                                      mLinesFont->GetLineSpacing() + mLineSpacingExtra);
        }
        counted = true;
    }
    if (!mFooterText.empty() && mButtonMode != BUTTONS_FOOTER) {
        if (counted)
            h += 8;
        if (mHeaderFont != nullptr)
            h += mHeaderFont->GetLineSpacing();
        counted = true;
    }
    if (mYesButton != nullptr) {
        if (counted)
            h += 8;
        h += mButtonHeight + 8;
    }
    return h;
}

bool Dialog::IsModal() { return mIsModal; }

int Dialog::WaitForResult(bool autoKill)
{
    // The dialog may be killed and deleted by the very frames run here.
    std::shared_ptr<bool> alive = mAlive;
    if (gKovaAppBase == nullptr)
        return mResult;
    for (;;) {
        bool running = gKovaAppBase->UpdateApp();
        if (!*alive)
            return DIALOG_NO_RESULT;
        if (!running || mWidgetManager == nullptr || mResult != DIALOG_NO_RESULT)
            break;
    }
    int result = mResult;
    if (autoKill)
        gKovaAppBase->KillDialog(mId);
    return result;
}

void Dialog::ButtonPress(int id)
{
    if ((id == ID_YES || id == ID_NO) && mListener != nullptr)
        mListener->DialogButtonPress(mId, id);
}

void Dialog::ButtonDepress(int id)
{
    if (id != ID_YES && id != ID_NO)
        return;
    mResult = id;
    if (mListener != nullptr)
        mListener->DialogButtonDepress(mId, id);
}

void Dialog::ButtonDownTick(int) {}

void Dialog::AddedToManager(WidgetManager* manager)
{
    Widget::AddedToManager(manager);
    if (mYesButton != nullptr)
        manager->AddWidget(mYesButton);
    if (mNoButton != nullptr)
        manager->AddWidget(mNoButton);
}

void Dialog::RemovedFromManager(WidgetManager* manager)
{
    Widget::RemovedFromManager(manager);
    if (mYesButton != nullptr)
        manager->RemoveWidget(mYesButton);
    if (mNoButton != nullptr)
        manager->RemoveWidget(mNoButton);
}

void Dialog::OrderInManagerChanged()
{
    Widget::OrderInManagerChanged();
    if (mWidgetManager == nullptr)
        return;
    if (mYesButton != nullptr)
        mWidgetManager->PutInfront(mYesButton, this);
    if (mNoButton != nullptr)
        mWidgetManager->PutInfront(mNoButton, this);
}

void Dialog::SetColor(int index, const Color& color)
{
    Widget::SetColor(index, color);
    int buttonIndex = index == COLOR_BUTTON_TEXT          ? BUTTON_COLOR_LABEL
                      : index == COLOR_BUTTON_TEXT_HILITE ? BUTTON_COLOR_LABEL_HILITE
                                                          : -1;
    if (buttonIndex < 0)
        return;
    if (mYesButton != nullptr)
        mYesButton->SetColor(buttonIndex, color);
    if (mNoButton != nullptr)
        mNoButton->SetColor(buttonIndex, color);
}

void Dialog::Resize(int x, int y, int width, int height)
{
    Widget::Resize(x, y, width, height);
    LayoutButtons(x, y, width, height);
}

void Dialog::LayoutButtons(int x, int y, int width, int height)
{
    int left = mFrameInsets.mLeft + mContentInsets.mLeft;
    int right = mFrameInsets.mRight + mContentInsets.mRight;
    int bottom = mFrameInsets.mBottom + mContentInsets.mBottom;
    int rowTop = y + height - bottom - mButtonHeight;
    if (mYesButton == nullptr)
        return;
    if (mNoButton == nullptr) {
        mYesButton->Resize(x + left, rowTop, width - left - right, mButtonHeight);
        return;
    }
    int span = width - left - right - 2 * mButtonMargin - mButtonGap;
    mYesButton->Resize(x + left + mButtonMargin, rowTop, span / 2, mButtonHeight);
    mNoButton->Resize(mYesButton->mX + mButtonGap + span / 2, mYesButton->mY, span / 2,
                      mButtonHeight);
}

void Dialog::Update() { Widget::Update(); }

void Dialog::Draw(Graphics* g)
{
    int w = mWidth;
    int h = mHeight;
    TRect<int> frame(mFrameInsets.mLeft, mFrameInsets.mTop,
                     w - mFrameInsets.mLeft - mFrameInsets.mRight,
                     h - mFrameInsets.mTop - mFrameInsets.mBottom);
    if (mBoxImage != nullptr) {
        g->DrawImageBox(frame, mBoxImage);
    } else {
        g->SetColor(GetColor(COLOR_OUTLINE, DefaultColor(COLOR_OUTLINE)));
        g->DrawRect(12, 12, w - 25, h - 25);
        g->SetColor(GetColor(COLOR_BKG, DefaultColor(COLOR_BKG)));
        g->FillRect(13, 13, w - 26, h - 26);
        g->SetColor(Color(0, 0, 0, 128));
        g->FillRect(w - 12, 24, 12, h - 36);
        g->FillRect(24, h - 12, w - 24, 12);
    }

    // Text needs its fonts; a dialog shown without them draws only its frame.
    int y = mFrameInsets.mTop + mContentInsets.mTop;
    if (!mHeaderText.empty() && mHeaderFont != nullptr) {
        g->SetFont(mHeaderFont);
        g->SetColor(GetColor(COLOR_HEADER));
        int ascent = mHeaderFont->GetAscent();
        int baseline = y + ascent - mHeaderFont->GetAscentPadding();
        WriteCenteredLine(g, baseline, mHeaderText);
        y = baseline + mHeaderFont->GetHeight() + mHeaderGap - ascent;
    } else {
        y += 20;
    }

    int linesHeight = 0;
    if (mLinesFont != nullptr) {
        g->SetFont(mLinesFont);
        g->SetColor(GetColor(COLOR_LINES));
        TRect<int> rect(mFrameInsets.mLeft + mContentInsets.mLeft + 2, y,
                        w - mContentInsets.mLeft - mContentInsets.mRight - mFrameInsets.mLeft -
                            mFrameInsets.mRight - 4,
                        0);
        linesHeight = WriteWordWrapped(
            g, rect, mLinesText, mLinesFont->GetLineSpacing() + mLineSpacingExtra, mLinesAlign);
    }

    if (!mFooterText.empty() && mButtonMode != BUTTONS_FOOTER && mHeaderFont != nullptr) {
        g->SetFont(mHeaderFont);
        g->SetColor(GetColor(COLOR_FOOTER));
        WriteCenteredLine(g, y + linesHeight + 8 + mHeaderFont->GetLineSpacing(), mFooterText);
    }
}

void Dialog::MouseDown(int x, int y, int button, int clickCount)
{
    if (clickCount == 1) {
        mDragging = true;
        mDragX = x;
        mDragY = y;
    }
    Widget::MouseDown(x, y, button, clickCount);
}

void Dialog::MouseUp(int x, int y, int button, int clickCount)
{
    mDragging = false;
    Widget::MouseUp(x, y, button, clickCount);
}

void Dialog::MouseDrag(int x, int y)
{
    if (!mDragging || mWidgetManager == nullptr)
        return;
    int screenW = mWidgetManager->mWidth;
    int screenH = mWidgetManager->mHeight;

    int newX = mX + x - mDragX;
    if (newX < -8)
        newX = -8;
    else if (newX + mWidth > screenW + 8)
        newX = screenW + 8 - mWidth;
    int newY = mY + y - mDragY;
    if (newY < -8)
        newY = -8;
    else if (newY + mHeight > screenH + 8)
        newY = screenH + 8 - mHeight;

    mDragX = mX + x - newX;
    if (mDragX < 8)
        mDragX = 8;
    else if (mDragX > mWidth - 9)
        mDragX = mWidth - 9;
    mDragY = mY + y - newY;
    if (mDragY < 8)
        mDragY = 8;
    else if (mDragY > mHeight - 9)
        mDragY = mHeight - 9;

    Move(newX, newY);
}

} // namespace Kova
