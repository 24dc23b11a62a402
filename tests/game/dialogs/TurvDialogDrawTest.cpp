// The game dialog's frame and the stone slab drawn on the headless screen: the rows of frame
// pieces with the centre rows cut above the bottom row, the header piece over the top row, no
// frame at all when switched off, and the slab's pressed pieces shifted right but not down.
#include <gtest/gtest.h>

#include <list>

#include "framework/graphics/Graphics.h"
#include "game/dialogs/TurvDialog.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/res/Resources.h"
#include "tests/support/BoundImage.h"
#include "tests/support/GLTestContext.h"

using testsupport::BoundImage;
using testsupport::PixelIs;
using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

const RGBA kNone{0, 0, 0, 0};

RGBA Shade(int i) { return RGBA{(37 * i + 15) % 256, 250 - 15 * i, (90 * i) % 256, 255}; }

class TurvDialogDrawTest : public testsupport::RendererTest {
protected:
    // Each piece one colour: i is its place in this list.
    void BindPieces()
    {
        struct Piece {
            Kova::Image** global;
            int w, h;
        };
        const Piece pieces[] = {
            {&Kova::IMAGE_DIALOG_TOPLEFT, 30, 28},      {&Kova::IMAGE_DIALOG_TOPMIDDLE, 10, 28},
            {&Kova::IMAGE_DIALOG_TOPRIGHT, 32, 28},     {&Kova::IMAGE_DIALOG_CENTERLEFT, 30, 20},
            {&Kova::IMAGE_DIALOG_CENTERMIDDLE, 10, 20}, {&Kova::IMAGE_DIALOG_CENTERRIGHT, 32, 20},
            {&Kova::IMAGE_DIALOG_BOTTOMLEFT, 30, 26},   {&Kova::IMAGE_DIALOG_BOTTOMMIDDLE, 10, 26},
            {&Kova::IMAGE_DIALOG_BOTTOMRIGHT, 32, 26},  {&Kova::IMAGE_DIALOG_HEADER, 100, 30},
            {&Kova::IMAGE_BUTTON_LEFT, 12, 32},         {&Kova::IMAGE_BUTTON_MIDDLE, 16, 32},
            {&Kova::IMAGE_BUTTON_RIGHT, 12, 32},        {&Kova::IMAGE_BUTTON_DOWN_LEFT, 12, 32},
            {&Kova::IMAGE_BUTTON_DOWN_MIDDLE, 16, 32},  {&Kova::IMAGE_BUTTON_DOWN_RIGHT, 12, 32},
        };
        int i = 0;
        for (const Piece& p : pieces)
            mBound.emplace_back(*p.global, p.w, p.h, Shade(i++));
    }
    std::list<BoundImage> mBound;
};

enum { TL, TM, TR, CL, CM, CR, BL, BM, BR, HEADER, SL, SM, SR, DL, DM, DR };

TEST_F(TurvDialogDrawTest, TheFrameIsDrawnRowByRowUnderTheHeaderPiece)
{
    BindPieces();
    Kova::Font* font = Kova::FONT_VAVOZAVEVEVADED15;
    Kova::FONT_VAVOZAVEVEVADED15 = nullptr; // the frame alone
    TurvDialog dialog(nullptr, nullptr, 16, true, L"", L"", L"", 0);
    dialog.Resize(0, 0, 200, 150);
    Kova::Graphics g;
    g.ClearClipRect();
    g.Translate(20, 10);
    dialog.Draw(&g);
    dialog.mDrawStandardBack = false;
    g.Translate(0, 170);
    dialog.Draw(&g);
    testsupport::Frame f = Finish();
    Kova::FONT_VAVOZAVEVEVADED15 = font;
    testsupport::GLTestContext::SavePng(f, "TurvDialogDrawTest.Frame");

    auto at = [&](int x, int y, int piece) { return PixelIs(f, 20 + x, 10 + y, Shade(piece)); };
    // Above the top row (at the header offset, 24) only the centred header piece.
    EXPECT_TRUE(PixelIs(f, 25, 15, kNone, 2, true));
    EXPECT_TRUE(at(55, 5, HEADER));
    EXPECT_TRUE(at(145, 28, HEADER));
    // The top row: the middle tiled to the right piece, the last copy cut.
    EXPECT_TRUE(at(5, 40, TL));
    EXPECT_TRUE(at(100, 40, TM));
    EXPECT_TRUE(at(167, 40, TM));
    EXPECT_TRUE(at(168, 40, TR));
    // Four centre rows from 52, the last one cut where the bottom row starts (124).
    EXPECT_TRUE(at(5, 60, CL));
    EXPECT_TRUE(at(100, 100, CM));
    EXPECT_TRUE(at(190, 110, CR));
    EXPECT_TRUE(at(5, 123, CL));
    EXPECT_TRUE(at(5, 124, BL));
    EXPECT_TRUE(at(100, 149, BM));
    EXPECT_TRUE(at(199, 140, BR));
    EXPECT_TRUE(PixelIs(f, 20 + 100, 10 + 150, kNone, 2, true));
    // Switched off, the dialog draws nothing of its own.
    EXPECT_TRUE(RegionIs(f, 20, 180, 200, 150, kNone, 2, true));
}

TEST_F(TurvDialogDrawTest, TheStoneSlabShiftsRightButNotDownWhenPressed)
{
    BindPieces();
    Kova::Graphics g;
    g.ClearClipRect();
    DrawStoneButton(&g, 10, 100, 60, 32, false, false, L"");
    DrawStoneButton(&g, 100, 100, 60, 32, true, true, L"");
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "TurvDialogDrawTest.Slab");

    EXPECT_TRUE(PixelIs(f, 10, 100, Shade(SL)));
    EXPECT_TRUE(PixelIs(f, 40, 131, Shade(SM)));
    EXPECT_TRUE(PixelIs(f, 69, 110, Shade(SR)));
    EXPECT_TRUE(PixelIs(f, 70, 110, kNone, 2, true));
    // Pressed: the down pieces one to the right, from the same top.
    EXPECT_TRUE(PixelIs(f, 100, 110, kNone, 2, true));
    EXPECT_TRUE(PixelIs(f, 101, 100, Shade(DL)));
    EXPECT_TRUE(PixelIs(f, 130, 131, Shade(DM)));
    EXPECT_TRUE(PixelIs(f, 160, 110, Shade(DR)));
    EXPECT_TRUE(PixelIs(f, 161, 110, kNone, 2, true));
    EXPECT_TRUE(PixelIs(f, 130, 132, kNone, 2, true));
}

} // namespace
