// The advice message: each style's duration and look, the countdown and the drawing of the
// text, its band, its pulse or fade, the survival flag count and the huge-wave image.
#include "game/dialogs/MessageWidget.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelStringFile.h"
#include "game/effects/ZelWrappedText.h"
#include "game/minigames/Challenge.h"
#include "game/res/Resources.h"

namespace {

// Keeps one advice message on the screen for a set time. SetLabel stores the text and takes a
// duration from the style table, Update counts it down on an unpaused board, and Draw reads the
// same table for position, band, colour and pulse. The shared state is mDuration: zero or less
// means nothing is shown, and kUntilCleared or more means it does not run down. mDisplayTime keeps
// the starting value, from which the huge-wave zoom works out its progress.
enum Band { NO_BAND, BAND_60, BAND_40 };

// One row of the style table. mY is scaled together with mOffsetY when drawn, and BandHeight turns
// mBand into pixels.
struct StyleLook {
    int mDuration; // -1: the countdown is kept
    int mY;        // board logic units
    Band mBand;
    Kova::Color mColor;
    int mPulse; // the lowest alpha of the pulse; 0 for none
};

const Kova::Color kPlain(253, 245, 173);
const Kova::Color kYellow(250, 250, 0);
constexpr int kStay = MessageWidget::kUntilCleared;

// The message style is the index, so the rows must stay in the order of the style values. Row 0
// also serves any style outside the table.
const StyleLook kStyles[MessageWidget::kNumStyles] = {
    {-1, 596, NO_BAND, kYellow, 0},
    {500, 476, BAND_60, kPlain, 192},
    {kStay, 476, BAND_60, kPlain, 192},
    {500, 476, BAND_60, kPlain, 192},
    {500, 476, BAND_60, kPlain, 192},
    {kStay, 476, BAND_60, kPlain, 192},
    {1500, 527, BAND_40, kPlain, 192},
    {500, 527, BAND_40, kPlain, 192},
    {kStay, 527, BAND_40, kPlain, 192},
    {500, 476, BAND_60, kPlain, 192},
    {500, 476, BAND_60, kPlain, 192},
    {1500, 476, BAND_60, kPlain, 192},
    {1500, 476, BAND_60, kPlain, 192},
    {500, 476, BAND_60, kPlain, 192},
    {250, 535, NO_BAND, Kova::Color(255, 255, 255), 0},
    {750, 0, NO_BAND, kYellow, 0},
    {300, 578, NO_BAND, kYellow, 64},
    {1500, 514, BAND_40, kPlain, 192},
    {250, 466, BAND_40, kPlain, 192},
    {1500, 376, BAND_60, kPlain, 192},
    {500, 476, BAND_60, kPlain, 192},
};

constexpr int kPulsePeriod = 75;
constexpr int kHugeWaveZoomSteps = 100;

const StyleLook& LookOf(int style)
{
    // The bounds are checked so that an unknown style gets the plain look of row 0 instead of
    // reading past the table.
    return style >= 1 && style < MessageWidget::kNumStyles ? kStyles[style] : kStyles[0];
}

int BandHeight(Band band)
{
    return band == BAND_60   ? Kova::InvertAndScale(60)
           : band == BAND_40 ? Kova::InvertAndScale(40)
                             : 0;
}

} // namespace

MessageWidget::MessageWidget(TurvApp* app)
    : mApp(app)
{
}

int MessageWidget::StyleDuration(int style)
{
    // Style 0 and unknown styles give -1, which SetLabel takes as leaving the countdown alone.
    return style >= 1 && style < kNumStyles ? kStyles[style].mDuration : -1;
}

void MessageWidget::SetLabel(const KovaString& text, int style, Kova::Image* image)
{
    // The saved battle keeps 127 characters; the rest of a longer translation is cut.
    mLabel = ZelStringTranslate(text).substr(0, kMaxLabelChars);
    mMessageStyle = style;
    // A style without a duration keeps what is left: with 200 to go, the new text also gets 200,
    // and mDisplayTime becomes 200.
    const int duration = StyleDuration(style);
    if (duration >= 0)
        mDuration = duration;
    mDisplayTime = mDuration;
    mImage = image;
}

void MessageWidget::SetOffsetY(int offsetY) { mOffsetY = offsetY; }

void MessageWidget::ClearLabel()
{
    // A zero countdown is enough to hide the message. The text, style and offset keep their
    // values, because Update returns early from then on.
    mDuration = 0;
    mImage = nullptr;
}

void MessageWidget::Update()
{
    if (!mApp || !mApp->mBoard || mApp->mBoard->mPaused)
        return;
    // Finished messages and those that stay until cleared are both left out of the countdown.
    if (mDuration < 1 || mDuration >= kUntilCleared)
        return;
    // The step comes from the app and need not land on zero, hence the tests for less than 1. On
    // expiry the style, image and offset are reset so they do not carry over to the next message.
    mDuration -= mApp->GetAdaptiveFrames(1);
    if (mDuration < 1) {
        mMessageStyle = MESSAGE_STYLE_NONE;
        mImage = nullptr;
        mOffsetY = 0;
    }
}

Kova::Font* MessageWidget::GetFont() { return Kova::FONT_VAVOZAVEVEVADED15; }

void MessageWidget::Draw(Kova::Graphics* g)
{
    Kova::Font* font = GetFont();
    Board* board = mApp ? mApp->mBoard : nullptr;
    if (mDuration <= 0 || !board || !font)
        return;
    const StyleLook& look = LookOf(mMessageStyle);
    int x = Kova::BOARD_WIDTH / 2;
    int y = look.mY;
    // The slot machine line ignores its table position and is centred on the app's width instead
    // of the board's.
    if (mMessageStyle == MESSAGE_STYLE_SLOT_MACHINE) {
        x = mApp->mWidth / 2 + Kova::MessageWidget_Slot_Machine_Message_Offset_X;
        y = Kova::MessageWidget_Slot_Machine_Message_Offset_Y;
    }
    // The offset is added before scaling, so it is in the same logic units as the table's mY.
    y = Kova::Scale(y + mOffsetY);
    // This style is a picture with its own placement and zoom; the label is not drawn.
    if (mMessageStyle == MESSAGE_STYLE_HUGE_WAVE) {
        DrawHugeWave(g);
        return;
    }

    // A pulsing style swings between its lowest alpha and 255 over 75 counts of the board's
    // counter. The house banner instead fades at the end: it is opaque down to 17 left (17 * 15 =
    // 255), and 10 left gives 150.
    int alpha = 255;
    if (look.mPulse > 0)
        alpha = ZelAnimateCurve(kPulsePeriod, 0, board->mMainCounter % kPulsePeriod, look.mPulse,
                                255, CURVE_INV_QUAD_BOUNCE);
    else if (mMessageStyle == MESSAGE_STYLE_HOUSE_BANNER)
        alpha = std::clamp(mDuration * 15, 0, 255);
    Kova::Color colour = look.mColor;
    colour.mAlpha = alpha;

    if (mMessageStyle == MESSAGE_STYLE_SLOT_MACHINE && board->mChallenge) {
        // The reels fill the machine's frame: the line stands clear above it, on a smoked plate
        // of its own that keeps it legible over the dozi.
        const int clear =
            board->mChallenge->SlotMachineGetHandleRect().mY - Kova::InvertAndScale(kSlotLineGap);
        // The text's lower edge, as y is the baseline. The line is only ever moved up: a bottom of
        // 110 against a limit of 100 raises it by 10.
        const int bottom = y - font->GetAscent() + font->GetHeight();
        if (bottom > clear)
            y -= bottom - clear;
        // The full padding goes on each side, but only half of it above and half below the text.
        const int pad = Kova::InvertAndScale(kSlotLinePad);
        const int width = font->StringWidth(mLabel) + 2 * pad;
        // The plate fades with the text: alpha 255 gives 128, and alpha 192 gives 96.
        g->SetColor(Kova::Color(0, 0, 0, 128 * alpha / 255));
        g->FillRect(Kova::TRect<int>(x - board->mX - width / 2, y - font->GetAscent() - pad / 2,
                                     width, font->GetHeight() + pad));
    }
    if (look.mBand == NO_BAND) {
        // A rectangle as wide as the app, centred on x. The board's own offset is subtracted
        // because drawing is relative to the board.
        const Kova::TRect<int> rect(x - mApp->mWidth / 2 - board->mX, y - font->GetAscent(),
                                    mApp->mWidth, mApp->mHeight);
        ZelDrawStringWrapped(g, mLabel, rect, font, colour, DS_ALIGN_CENTER, false, true);
    } else {
        // From here y is the top of the band, no longer a baseline; the text is centred vertically
        // inside it.
        y -= Kova::InvertAndScale(30);
        const Kova::TRect<int> band(0, y, Kova::BOARD_WIDTH, BandHeight(look.mBand));
        g->SetColor(Kova::Color(0, 0, 0, 128));
        g->FillRect(band);
        ZelDrawStringWrapped(g, mLabel, band, font, colour, DS_ALIGN_CENTER_VERTICAL_MIDDLE, false,
                             true);
    }

    if (mMessageStyle == MESSAGE_STYLE_HOUSE_BANNER && mApp->IsSurvivalMode() &&
        board->mChallenge && board->mChallenge->mSurvivalStage > 0) {
        // Completed stages are converted to flags: 3 stages of 20 waves at 10 waves a flag make 6.
        // A zero wave count per flag gives 0 flags instead of a division by zero.
        const int perFlag = board->GetNumWavesPerFlag();
        const int flags = perFlag > 0 ? board->GetNumWavesPerSurvivalStage() *
                                            board->mChallenge->mSurvivalStage / perFlag
                                      : 0;
        const KovaString count = TurvApp::Pluralize(flags, L"[ONE_FLAG]", L"[COUNT_FLAGS]");
        const KovaString text =
            ZelReplaceString(ZelStringTranslate(L"[FLAGS_COMPLETED]"), L"{FLAGS}", count);
        ZelDrawString(g, text, mApp->mWidth / 2 - board->mX, y + 26, font,
                      Kova::Color(224, 187, 98, alpha), DS_ALIGN_CENTER);
    }
    if (mMessageStyle == MESSAGE_STYLE_IMAGE && mImage)
        g->DrawImage(mImage, Kova::InvertAndScale(10), y - Kova::InvertAndScale(10));
}

void MessageWidget::DrawHugeWave(Kova::Graphics* g)
{
    Kova::Image* image = Kova::IMAGE_APPROACHING;
    if (!image)
        return;
    // This point is both the image's centre and the fixed point of the scaling, so the image
    // shrinks in place instead of drifting.
    const float cx = float(Kova::BOARD_WIDTH / 2 + Kova::InvertAndScale(25));
    const float cy = float(Kova::InvertAndScale(290) + mOffsetY) * 0.53333333333f;
    // Counts up from 0 as mDuration runs down from the value SetLabel recorded.
    const int elapsed = mDisplayTime - mDuration;
    float scale = 1.0f;
    int alpha = 255;
    // During the first 100 steps the image shrinks from five times its size to normal while its
    // alpha climbs from 100 to 255. At step 50 the scale is 3 and the alpha 210. After that both
    // keep their defaults.
    if (elapsed <= kHugeWaveZoomSteps) {
        scale = ZelAnimateCurveFloat(0, kHugeWaveZoomSteps, elapsed, 5.0f, 1.0f, CURVE_LINEAR);
        const double rise = std::sin(elapsed / double(kHugeWaveZoomSteps) * M_PI / 2);
        alpha = std::clamp(int(std::lround(rise * 155 + 100)), 0, 255);
    }
    // The saved state brings back the scale, colour and colorizing, so none of them leaks into
    // later drawing.
    g->PushState();
    g->SetColorizeImages(true);
    g->SetColor(Kova::Color(255, 255, 255, alpha));
    g->SetScale(scale, scale, cx, cy);
    g->DrawImage(image, int(cx) - image->GetWidth() / 2, int(cy) - image->GetHeight() / 2);
    g->PopState();
}
