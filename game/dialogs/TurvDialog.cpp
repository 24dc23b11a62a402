// The game dialog's frame, text layout, stone buttons, button delay and keys.
#include "game/dialogs/TurvDialog.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/board/Board.h"
#include "game/dialogs/ReanimationWidget.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/Resources.h"

namespace {

// Builds, sizes, draws and answers for a dialog made of frame images. The constructor translates
// the texts, makes the buttons and calls CalcSize, which measures header and wrapped body and ends
// in Resize, where buttons and animation get their places. Draw lays the text out through
// HeaderBaseline and LinesRect, and LinesFitAboveButtons uses the same helpers, so the check
// agrees with what is painted. Clicks and keys both end in ButtonDepress, which drops them until
// the button delay has passed. The dialog owns its buttons and animation widget, but they are its
// children only between AddedToManager and RemovedFromManager.
int gTurvDialogColors[Kova::Dialog::NUM_DIALOG_COLORS][3] = {
    {255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255},
    {255, 255, 255}, {80, 80, 80},  {255, 255, 255},
};

const Kova::Color kTurvDialogTextColor(224, 187, 98);

int WidthOf(Kova::Image* image) { return image ? image->GetWidth() : 0; }
int HeightOf(Kova::Image* image) { return image ? image->GetHeight() : 0; }
int FontHeight(Kova::Font* font) { return font ? font->GetHeight() : 0; }

// One row of the frame: the left piece, the middle piece tiled, the right piece.
void DrawFrameRow(Kova::Graphics* g, int y, int width, Kova::Image* left, Kova::Image* middle,
                  Kova::Image* right)
{
    if (left)
        g->DrawImage(left, 0, y);
    // The middle fills what the end pieces leave: a width of 200 with ends of 40 and 50 leaves
    // 110, starting at x 40. A missing image counts as 0 wide.
    if (middle)
        TileImageHorizontally(g, middle, WidthOf(left), y, width - WidthOf(left) - WidthOf(right));
    if (right)
        g->DrawImage(right, width - WidthOf(right), y);
}

// Does nothing for a null child or for one that already left this parent.
void RemoveChild(Kova::Widget* parent, Kova::Widget* child)
{
    if (child && child->mParent == parent)
        parent->RemoveWidget(child);
}

} // namespace

int MakeMultiple(int value, int step)
{
    if (value < 1)
        return 0;
    // A missing tile image has width 0 and leaves here, before the division.
    if (step < 1)
        return value;
    // Adding step - 1 makes the integer division round up: 71 in steps of 30 gives 100 / 30 * 30 =
    // 90, while 60 stays 60.
    return (value + step - 1) / step * step;
}

TurvDialog::TurvDialog(TurvApp* app, Kova::Image* buttonImage, int id, bool isModal,
                       const KovaString& header, const KovaString& lines, const KovaString& footer,
                       int buttonMode)
    : Kova::Dialog(nullptr, buttonImage, id, isModal, header, lines, L"", BUTTONS_NONE)
    , mApp(app)
    , mReanimation(new ReanimationWidget(this))
{
    // The base class got the untranslated texts. The translated ones must be in place before
    // CalcSize measures them.
    mHeaderText = ZelStringTranslate(header);
    mLinesText = ZelStringTranslate(lines);
    SetColors(gTurvDialogColors, NUM_DIALOG_COLORS);
    if (Kova::FONT_VAVOZAVEVEVADED15) {
        SetHeaderFont(Kova::FONT_VAVOZAVEVEVADED15);
        SetLinesFont(Kova::FONT_VAVOZAVEVEVADED15);
    }
    mContentInsets = Kova::TurvDialog_Insets;
    SetColor(COLOR_HEADER, kTurvDialogTextColor);
    SetColor(COLOR_LINES, kTurvDialogTextColor);
    mHeaderGap = IAS(3);

    if (buttonMode == BUTTONS_YES_NO) {
        mLeftButton = MakeButton(ID_YES, this, L"[BUTTON_YES]");
        mRightButton = MakeButton(ID_NO, this, L"[BUTTON_NO]");
    } else if (buttonMode == BUTTONS_OK_CANCEL) {
        mLeftButton = MakeButton(ID_OK, this, L"[BUTTON_OK]");
        mRightButton = MakeButton(ID_CANCEL, this, L"[BUTTON_CANCEL]");
    } else if (buttonMode == BUTTONS_FOOTER) {
        mLeftButton = MakeButton(ID_FOOTER, this, footer);
    }
    // Comes last because it ends in Resize, which reads the buttons and mReanimation. A virtual
    // call made here stays in this class, so a subclass's own Resize does not run before its
    // children exist.
    CalcSize(0, 0, 0);
}

TurvDialog::~TurvDialog()
{
    DeleteChild(mReanimation);
    DeleteChild(mLeftButton);
    DeleteChild(mRightButton);
}

void TurvDialog::DeleteChild(Kova::Widget* child)
{
    // Detaching first keeps the parent from holding a pointer to a deleted child. Null is
    // accepted, so a button mode without buttons needs no test in the destructor.
    if (child && child->mParent)
        child->mParent->RemoveWidget(child);
    delete child;
}

void TurvDialog::AddedToManager(Kova::WidgetManager* manager)
{
    Kova::Dialog::AddedToManager(manager);
    AddWidget(mReanimation);
    if (mLeftButton)
        AddWidget(mLeftButton);
    if (mRightButton)
        AddWidget(mRightButton);
}

void TurvDialog::RemovedFromManager(Kova::WidgetManager* manager)
{
    Kova::Dialog::RemovedFromManager(manager);
    RemoveChild(this, mLeftButton);
    RemoveChild(this, mRightButton);
    RemoveChild(this, mReanimation);
    // The animation ends with the removal; a dialog that is added again shows none until
    // AddReanimation is called anew.
    mReanimation->Dispose();
}

void TurvDialog::CalcSize(int extraX, int extraY, int minWidth)
{
    const Kova::Insets& c = mContentInsets;
    const Kova::Insets& b = mFrameInsets;
    int width = c.mLeft + c.mRight + b.mLeft + b.mRight + extraX;
    if (!mHeaderText.empty()) {
        if (mHeaderFont)
            width += mHeaderFont->StringWidth(mHeaderText);
        // minWidth counts only when there is a header, and it is applied before the body text
        // widens the dialog further below.
        width = std::max(width, minWidth);
    }
    width =
        std::max(width, WidthOf(Kova::IMAGE_DIALOG_TOPLEFT) + WidthOf(Kova::IMAGE_DIALOG_TOPRIGHT) +
                            WidthOf(Kova::IMAGE_DIALOG_TOPMIDDLE));

    int height = c.mTop + Kova::DIALOG_HEADER_OFFSET + c.mBottom + b.mTop + b.mBottom + extraY;
    if (!mHeaderText.empty())
        height += FontHeight(mHeaderFont) + mHeaderGap;
    if (!mLinesText.empty()) {
        width += WidthOf(Kova::IMAGE_DIALOG_TOPMIDDLE);
        if (mLinesFont) {
            // A Graphics without a target is enough for measuring. The wrap width takes off the
            // same insets and IAS(4) as LinesRect; if the two drift apart, the height reserved
            // here no longer fits the lines drawn.
            Kova::Graphics measure(nullptr);
            measure.SetFont(mLinesFont);
            height += GetWordWrappedHeight(
                &measure, width - c.mLeft - c.mRight - b.mLeft - b.mRight - IAS(4), mLinesText,
                mLinesFont->GetLineSpacing() + mLineSpacingExtra);
        }
        height += IAS(10);
    }
    height += HeightOf(Kova::IMAGE_DIALOG_BOTTOMMIDDLE);
    Kova::Image* bottomLeft =
        mTallBottom ? Kova::IMAGE_DIALOG_BIGBOTTOMLEFT : Kova::IMAGE_DIALOG_BOTTOMLEFT;
    // Keeps the top and bottom corner pieces from overlapping in a short dialog. mTallBottom picks
    // the bottom piece, so a subclass has to set it before calling CalcSize.
    height = std::max(height, HeightOf(Kova::IMAGE_DIALOG_TOPLEFT) + Kova::DIALOG_HEADER_OFFSET +
                                  HeightOf(bottomLeft));
    Resize(mX, mY, width, height);
}

void TurvDialog::Resize(int x, int y, int width, int height)
{
    Kova::Dialog::Resize(x, y, width, height);
    // The button row is tied to the top edge of the bottom corner piece: a height of 400, a piece
    // of 100 and an offset of 16 pixels put it at 316.
    const int rowTop =
        height -
        HeightOf(mTallBottom ? Kova::IMAGE_DIALOG_BIGBOTTOMLEFT : Kova::IMAGE_DIALOG_BOTTOMLEFT) +
        (mTallBottom ? IAS(44) : IAS(16));
    const int left = GetLeft();
    const int inner = GetWidth();
    const int buttonHeight = HeightOf(Kova::IMAGE_BUTTON_LEFT);
    const int caps = WidthOf(Kova::IMAGE_BUTTON_LEFT) + WidthOf(Kova::IMAGE_BUTTON_RIGHT);
    const int tile = WidthOf(Kova::IMAGE_BUTTON_MIDDLE);
    if (mLeftButton && mRightButton) {
        // Half the inner width, less the gap, is filled with the caps and whole middle tiles, then
        // widened by IAS(8). The right button is placed from the right edge, so what the rounding
        // leaves over falls between the two.
        const int w =
            std::max(MakeMultiple((inner - IAS(10)) / 2 - caps - tile + IAS(1), tile) + caps,
                     caps) +
            IAS(8);
        mLeftButton->Resize(left, rowTop, w, buttonHeight);
        mRightButton->Resize(left + inner - w, rowTop, w, buttonHeight);
    } else if (mLeftButton) {
        // Taking off one tile and adding 1 turns the rounding up into rounding down: with 100 left
        // beside the caps, a tile of 30 and IAS(1) equal to 1, 71 becomes 90.
        const int w = MakeMultiple(inner - caps - tile + IAS(1), tile) + caps;
        mLeftButton->Resize(left + (inner - w) / 2, rowTop, w, buttonHeight);
    }
    // Computed from the stored mPosX and mPosY rather than the widget's present place, so repeated
    // resizes do not add the header offset again.
    if (mReanimation->mReanim)
        mReanimation->Resize(static_cast<int>(mReanimation->mPosX),
                             static_cast<int>(Kova::DIALOG_HEADER_OFFSET + mReanimation->mPosY),
                             mReanimation->mWidth, mReanimation->mHeight);
}

void TurvDialog::Draw(Kova::Graphics* g)
{
    // Turning the standard back off drops the header and body text too, not just the frame.
    if (!mDrawStandardBack)
        return;
    const int w = mWidth, h = mHeight;
    Kova::Image* bottomLeft =
        mTallBottom ? Kova::IMAGE_DIALOG_BIGBOTTOMLEFT : Kova::IMAGE_DIALOG_BOTTOMLEFT;
    Kova::Image* bottomMiddle =
        mTallBottom ? Kova::IMAGE_DIALOG_BIGBOTTOMMIDDLE : Kova::IMAGE_DIALOG_BOTTOMMIDDLE;
    Kova::Image* bottomRight =
        mTallBottom ? Kova::IMAGE_DIALOG_BIGBOTTOMRIGHT : Kova::IMAGE_DIALOG_BOTTOMRIGHT;

    int y = Kova::DIALOG_HEADER_OFFSET;
    DrawFrameRow(g, y, w, Kova::IMAGE_DIALOG_TOPLEFT, Kova::IMAGE_DIALOG_TOPMIDDLE,
                 Kova::IMAGE_DIALOG_TOPRIGHT);
    y += HeightOf(Kova::IMAGE_DIALOG_TOPRIGHT);

    const int centre = h - y - HeightOf(bottomMiddle);
    const int rowHeight = HeightOf(Kova::IMAGE_DIALOG_CENTERLEFT);
    if (rowHeight > 0) {
        // Rounded up: 100 pixels with pieces 30 high take 4 rows, and the clip cuts the last to 10
        // so that it does not run into the bottom row. A centre of 0 or less gives no rows.
        const int rows = (centre + rowHeight - 1) / rowHeight;
        if (rows > 0) {
            g->PushState();
            g->ClipRect(0, y, w, centre);
            for (int i = 0; i < rows; ++i, y += rowHeight)
                DrawFrameRow(g, y, w, Kova::IMAGE_DIALOG_CENTERLEFT,
                             Kova::IMAGE_DIALOG_CENTERMIDDLE, Kova::IMAGE_DIALOG_CENTERRIGHT);
            g->PopState();
        }
    }
    DrawFrameRow(g, h - HeightOf(bottomMiddle), w, bottomLeft, bottomMiddle, bottomRight);
    // Painted after the frame and from y 0, so it lies over the top row where the two meet.
    if (Kova::IMAGE_DIALOG_HEADER)
        g->DrawImage(Kova::IMAGE_DIALOG_HEADER, (w - WidthOf(Kova::IMAGE_DIALOG_HEADER)) / 2, 0);

    if (!mHeaderText.empty() && mHeaderFont) {
        g->SetFont(mHeaderFont);
        g->SetColor(GetColor(COLOR_HEADER));
        WriteCenteredLine(g, HeaderBaseline(), mHeaderText);
    }
    if (!mLinesFont)
        return;
    g->SetFont(mLinesFont);
    g->SetColor(GetColor(COLOR_LINES));
    WriteWordWrapped(g, LinesRect(g), mLinesText, LinesSpacing(), mLinesAlign);
}

int TurvDialog::HeaderBaseline() const
{
    // LinesRect starts from this result, so mDialogHeaderOffset moves the body along with the
    // header.
    const int top =
        mContentInsets.mTop + Kova::DIALOG_HEADER_OFFSET + mFrameInsets.mTop + mDialogHeaderOffset;
    return !mHeaderText.empty() && mHeaderFont ? top + mHeaderFont->GetHeight() : top;
}

int TurvDialog::LinesSpacing() const
{
    return mLinesFont ? mLinesFont->GetLineSpacing() + mLineSpacingExtra : 0;
}

// g must already have the lines font set, as both callers see to, because the text is measured
// with it. The returned rectangle has height 0; its position and wrap width are what count.
Kova::TRect<int> TurvDialog::LinesRect(Kova::Graphics* g)
{
    const Kova::Insets& c = mContentInsets;
    const Kova::Insets& b = mFrameInsets;
    int ty = HeaderBaseline();
    if (!mHeaderText.empty() && mHeaderFont)
        ty += mHeaderFont->GetHeight() - mHeaderFont->GetAscent() + mHeaderGap;
    const int wrapWidth = mWidth - c.mLeft - c.mRight - b.mLeft - b.mRight - IAS(4);
    ty += mDialogLinesOffset;
    Kova::TRect<int> rect(b.mLeft + c.mLeft + IAS(2), ty, wrapWidth, 0);
    if (mVerticalCenterText) {
        const int textHeight = GetWordWrappedHeight(g, wrapWidth, mLinesText, LinesSpacing());
        // The space from the body's start down to the buttons, less fixed reserves. Half of what
        // the text leaves free goes above it: room for 200 and text of 120 move it down by 40.
        int room = mHeight - c.mBottom - b.mBottom - ty - mButtonHeight - IAS(55);
        if (mTallBottom)
            room -= IAS(40);
        // Text taller than its room starts under the header, never over it.
        rect.mY += std::max(0, (room - textHeight) / 2);
    }
    return rect;
}

bool TurvDialog::LinesFitAboveButtons()
{
    if (!mLinesFont || mLinesText.empty())
        return true;
    Kova::Graphics measure(nullptr);
    measure.SetFont(mLinesFont);
    const Kova::TRect<int> rect = LinesRect(&measure);
    const int bottom =
        rect.mY + GetWordWrappedHeight(&measure, rect.mWidth, mLinesText, LinesSpacing());
    // Testing the left button is enough: it exists in every mode that has buttons, and both share
    // one row.
    const int floor = mLeftButton
                          ? mLeftButton->mY
                          : mHeight - HeightOf(mTallBottom ? Kova::IMAGE_DIALOG_BIGBOTTOMMIDDLE
                                                           : Kova::IMAGE_DIALOG_BOTTOMMIDDLE);
    return bottom <= floor;
}

void TurvDialog::Update()
{
    Kova::Dialog::Update();
    // Equality makes this happen at one count only, so a button disabled later is not enabled
    // again by each update.
    if (mUpdateCount == mButtonDelay) {
        if (mLeftButton)
            mLeftButton->SetDisabled(false);
        if (mRightButton)
            mRightButton->SetDisabled(false);
    }
    MarkDirty();
}

void TurvDialog::MouseDrag(int, int) {}

void TurvDialog::ButtonPress(int)
{
    if (mApp)
        mApp->PlaySample(Kova::SOUND_GRAVEBUTTON);
}

void TurvDialog::ButtonDepress(int id)
{
    // Strictly greater, so a press at the very count that enables the buttons is still dropped:
    // with a delay of 30, the first one passed on comes at 31.
    if (mUpdateCount > mButtonDelay)
        Kova::Dialog::ButtonDepress(id);
}

void TurvDialog::SetButtonDelay(int updates)
{
    // The delay is a value of the dialog's running update counter, not a span from now. It must
    // lie ahead of the counter, since Update enables the buttons only when the two are equal.
    mButtonDelay = updates;
    if (mLeftButton)
        mLeftButton->SetDisabled(true);
    if (mRightButton)
        mRightButton->SetDisabled(true);
}

void TurvDialog::CheckboxChecked(int, bool)
{
    if (mApp)
        mApp->PlaySample(Kova::SOUND_BUTTONCLICK);
}

void TurvDialog::KeyDown(Kova::KeyCode key)
{
    // The board sees the key first but does not use it up; the same key goes on to the tests
    // below.
    if (mId == DIALOG_PAUSE && mApp && mApp->mBoard)
        mApp->mBoard->DoTypingCheck(key);
    if (mId == DIALOG_ALMANAC)
        return;
    // Going through the virtual ButtonDepress gives keys the same button delay and subclass
    // handling as clicks.
    if (key == Kova::KEYCODE_SPACE || key == Kova::KEYCODE_RETURN || key == 121 || key == 89)
        ButtonDepress(ID_YES);
    else if (mRightButton && (key == Kova::KEYCODE_ESCAPE || key == 110 || key == 78))
        ButtonDepress(ID_NO);
}

void TurvDialog::SetDialogTextOffsetY(int header, int lines)
{
    // CalcSize ignores both values, so the text moves inside an unchanged frame. With 5 and 10 the
    // header drops by 5 and the body's start by 15, before any centring.
    mDialogHeaderOffset = header;
    mDialogLinesOffset = lines;
}

int TurvDialog::GetLeft() { return mContentInsets.mLeft + mFrameInsets.mLeft; }

int TurvDialog::GetWidth()
{
    return mWidth - mContentInsets.mLeft - mContentInsets.mRight - mFrameInsets.mLeft -
           mFrameInsets.mRight;
}

int TurvDialog::GetContentTop()
{
    return mContentInsets.mTop + mFrameInsets.mTop + Kova::DIALOG_HEADER_OFFSET;
}

// A fixed distance below the content top, whatever the header's text, font or offset.
int TurvDialog::GetTop() { return GetContentTop() + IAS(54); }
