// Pixels of a framework dialog drawn by the widget manager on the headless screen: the plain
// frame with its outline, face and shadow, and the bevelled buttons of the button row.
#include <gtest/gtest.h>

#include "framework/widgets/Dialog.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/WidgetManager.h"
#include "tests/support/GLTestContext.h"

using Kova::Dialog;
using testsupport::PixelIs;
using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

class DialogDrawTest : public testsupport::RendererTest {};

const RGBA kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kFace{80, 80, 80, 255},
    kButtonFace{212, 212, 212, 255}, kEdge{132, 132, 132, 255}, kNone{0, 0, 0, 0};

} // namespace

TEST_F(DialogDrawTest, PlainFrameAndButtonRow)
{
    Kova::WidgetManager manager(nullptr);
    manager.Resize(320, 480);
    Dialog dialog(nullptr, nullptr, 1, true, L"", L"", L"", Dialog::BUTTONS_OK_CANCEL);
    dialog.Resize(20, 40, 240, 160);
    manager.AddWidget(&dialog);
    manager.DrawScreen();
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "DialogDrawTest.PlainFrame");

    // Outline: DrawRect(12, 12, w - 25, h - 25) covers 216 x 136 pixels from (32, 52).
    EXPECT_TRUE(RegionIs(f, 32, 52, 216, 1, kWhite));
    EXPECT_TRUE(RegionIs(f, 32, 52 + 135, 216, 1, kWhite));
    EXPECT_TRUE(RegionIs(f, 32, 53, 1, 134, kWhite));
    EXPECT_TRUE(RegionIs(f, 32 + 215, 53, 1, 134, kWhite));
    // Face inside the outline, nothing outside the dialog.
    EXPECT_TRUE(RegionIs(f, 33, 53, 214, 90, kFace));
    EXPECT_TRUE(RegionIs(f, 0, 0, 320, 40, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 20, 40, 12, 12, kNone, 2, true)); // the frame starts 12 in
    // The half-transparent shadow along the right edge, beyond the outline.
    EXPECT_TRUE(PixelIs(f, 252, 100, RGBA{0, 0, 0, 128}, 3, true));

    // Buttons: row top 40 + 160 - 24 - 24 = 152; OK at x 44, CANCEL at 144, each 92 wide.
    ASSERT_EQ(dialog.mYesButton->mX, 44);
    ASSERT_EQ(dialog.mNoButton->mX, 144);
    for (int x : {44, 144}) {
        EXPECT_TRUE(RegionIs(f, x + 2, 154, 88, 20, kButtonFace)) << x;
        EXPECT_TRUE(RegionIs(f, x, 152, 91, 1, kWhite)) << x;      // light top edge
        EXPECT_TRUE(RegionIs(f, x, 152 + 23, 92, 1, kBlack)) << x; // dark bottom edge
        EXPECT_TRUE(RegionIs(f, x + 91, 152, 1, 24, kBlack)) << x; // dark right edge
        EXPECT_TRUE(RegionIs(f, x + 1, 152 + 22, 90, 1, kEdge)) << x;
    }
    EXPECT_TRUE(RegionIs(f, 136, 154, 8, 20, kFace)); // the gap between the buttons
    manager.RemoveWidget(&dialog);
}
