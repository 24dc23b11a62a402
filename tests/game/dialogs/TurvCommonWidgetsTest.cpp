// The game's shared interface helpers: the framed and repeated image drawing read back from the
// headless screen, the edit box frame, the check box, and the game's edit widget.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/ios/AppController.h"
#include "framework/widgets/Checkbox.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/EditManager.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvCommon.h"
#include "game/dialogs/TurvEditWidget.h"
#include "game/res/Resources.h"
#include "platform/TextField.h"
#include "tests/support/BoundImage.h"
#include "tests/support/FontFixture.h"

using testsupport::PixelIs;
using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

const RGBA kNone{0, 0, 0, 0};

// A distinct opaque colour for each of the nine parts of a 3 x 3 box, row by row.
RGBA PartColor(int column, int row) { return RGBA{40 + 100 * column, 40 + 100 * row, 200, 255}; }

// A w x h image whose 3 x 3 parts (corners w/3 x h/3) each have their PartColor.
std::vector<unsigned char> BoxPixels(int w, int h)
{
    const int cw = w / 3, ch = h / 3;
    std::vector<unsigned char> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int column = x < cw ? 0 : x < w - cw ? 1 : 2;
            const int row = y < ch ? 0 : y < h - ch ? 1 : 2;
            const RGBA c = PartColor(column, row);
            unsigned char* p = &px[(size_t(y) * w + x) * 4];
            p[0] = static_cast<unsigned char>(c.r);
            p[1] = static_cast<unsigned char>(c.g);
            p[2] = static_cast<unsigned char>(c.b);
            p[3] = static_cast<unsigned char>(c.a);
        }
    }
    return px;
}

class TurvCommonDrawing : public testsupport::FontTest {
protected:
    void SetUp() override
    {
        FontTest::SetUp();
        mG.ClearClipRect();
    }
    Kova::Graphics mG;
};

TEST_F(TurvCommonDrawing, AnImageBoxDrawsItsNinePartsWithTheCornersUnscaled)
{
    // A 10 x 10 image: 3 x 3 corners, a 4 x 4 centre.
    auto px = BoxPixels(10, 10);
    Kova::Image img(PixelFormat_RGBA8888, 10, 10, px.data());
    DrawImageBox(&mG, Kova::TRect<int>(20, 20, 40, 30), &img, true);
    DrawImageBox(&mG, Kova::TRect<int>(100, 20, 40, 30), &img, false);
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "TurvCommonDrawing.ImageBox");

    // Column and row starts and sizes of the parts in the 40 x 30 destination.
    const int xs[] = {0, 3, 37}, ws[] = {3, 34, 3};
    const int ys[] = {0, 3, 27}, hs[] = {3, 24, 3};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A stretched side is checked away from its ends, where filtering blends in the
            // neighbouring part (about one source pixel's width of the destination).
            const int insetX = column == 1 ? 5 : 0, insetY = row == 1 ? 5 : 0;
            const int x = xs[column] + insetX, y = ys[row] + insetY;
            const int w = ws[column] - 2 * insetX, h = hs[row] - 2 * insetY;
            EXPECT_TRUE(RegionIs(f, 20 + x, 20 + y, w, h, PartColor(column, row), 4))
                << column << "," << row;
            const bool centre = column == 1 && row == 1; // not drawn without drawCenter
            EXPECT_TRUE(RegionIs(f, 100 + x, 20 + y, w, h, centre ? kNone : PartColor(column, row),
                                 centre ? 2 : 4, centre))
                << column << "," << row;
        }
    }
    EXPECT_TRUE(PixelIs(f, 60, 35, kNone, 2, true)); // nothing right of the box
    EXPECT_TRUE(PixelIs(f, 40, 50, kNone, 2, true)); // nor below it
}

TEST_F(TurvCommonDrawing, TilingRepeatsTheImageAndCutsTheLastCopyToTheWidth)
{
    // Left half red, right half green, 8 x 4.
    const RGBA red{255, 0, 0, 255}, green{0, 255, 0, 255};
    auto px = testsupport::QuadrantPixels(8, 4, red, green, red, green);
    Kova::Image img(PixelFormat_RGBA8888, 8, 4, px.data());
    TileImageHorizontally(&mG, &img, 10, 10, 20); // two and a half copies
    TileImageHorizontally(&mG, &img, 10, 30, 16); // ends exactly at a copy's edge
    TileImageHorizontally(&mG, &img, 10, 50, 0);  // nothing
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "TurvCommonDrawing.Tiles");

    for (int copy = 0; copy < 2; ++copy) {
        for (int y : {10, 30}) {
            EXPECT_TRUE(RegionIs(f, 10 + 8 * copy, y, 4, 4, red)) << copy;
            EXPECT_TRUE(RegionIs(f, 14 + 8 * copy, y, 4, 4, green)) << copy;
        }
    }
    EXPECT_TRUE(RegionIs(f, 26, 10, 4, 4, red)); // the half copy: its red half only
    EXPECT_TRUE(RegionIs(f, 30, 10, 8, 4, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 26, 30, 8, 4, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 0, 50, 60, 4, kNone, 2, true));
}

TEST_F(TurvCommonDrawing, TheEditBoxFrameGrowsByScaledMarginsAndFifteenPixelsDown)
{
    testsupport::BoundImage box(Kova::IMAGE_EDITBOX, 9, 9, BoxPixels(9, 9), 1, 1);
    struct Case {
        int scale;
        int left, top, extraWidth; // the frame's growth; the height always grows by 15
    };
    for (const Case& c : {Case{1, 7, 6, 10}, Case{2, 14, 12, 20}}) {
        const int old = Kova::SCALEUPMULTIPLIER;
        Kova::SCALEUPMULTIPLIER = c.scale;
        TurvEditWidget widget(1, nullptr, nullptr);
        widget.Resize(40, 40, 60, 20);
        Kova::Graphics g;
        g.ClearClipRect();
        DrawEditBox(&g, &widget);
        Kova::SCALEUPMULTIPLIER = old;
        testsupport::Frame f = Finish();
        const int x = 40 - c.left, y = 40 - c.top;
        const int w = 60 + c.extraWidth, h = 20 + 15;
        EXPECT_TRUE(RegionIs(f, x, y, 3, 3, PartColor(0, 0), 4)) << c.scale;
        EXPECT_TRUE(RegionIs(f, x + w - 3, y + h - 3, 3, 3, PartColor(2, 2), 4)) << c.scale;
        EXPECT_TRUE(PixelIs(f, x - 1, y + 1, kNone, 2, true)) << c.scale;
        EXPECT_TRUE(PixelIs(f, x + w, y + h - 1, kNone, 2, true)) << c.scale;
        EXPECT_TRUE(PixelIs(f, x + 1, y + h, kNone, 2, true)) << c.scale;
    }
}

TEST(TurvCommonWidgets, TheCheckBoxStartsAsAskedWithTheOptionsImages)
{
    Kova::CheckboxListener listener;
    std::unique_ptr<Kova::Checkbox> on(MakeNewCheckbox(5, &listener, true));
    std::unique_ptr<Kova::Checkbox> off(MakeNewCheckbox(6, &listener, false));
    EXPECT_TRUE(on->mChecked);
    EXPECT_FALSE(off->mChecked);
    EXPECT_EQ(on->mId, 5);
    EXPECT_EQ(on->mListener, &listener);
    EXPECT_EQ(on->mUncheckedImage, Kova::IMAGE_OPTIONS_CHECKBOX0);
    EXPECT_EQ(on->mCheckedImage, Kova::IMAGE_OPTIONS_CHECKBOX1);
}

// A dialog that records the keys it is handed.
class KeyDialog : public Kova::Dialog {
public:
    KeyDialog()
        : Kova::Dialog(nullptr, nullptr, 1, true, L"", L"", L"", BUTTONS_NONE)
    {
    }
    void KeyDown(Kova::KeyCode key) override { mKeys.push_back(key); }
    std::vector<int> mKeys;
};

TEST(TurvCommonWidgets, OnlyTheFirstLetterTypedIsCapitalisedAndEscapeReachesTheDialog)
{
    KeyDialog dialog;
    std::unique_ptr<TurvEditWidget> edit(CreateEditWidget(3, nullptr, &dialog));
    EXPECT_EQ(edit->mId, 3);
    EXPECT_EQ(edit->mBorderStyle, Kova::EDIT_BORDER_STYLE_NONE);
    EXPECT_EQ(edit->GetColor(0).mAlpha, 0);
    EXPECT_EQ(edit->GetColor(2).mAlpha, 255);
    EXPECT_EQ(edit->GetColor(3).mRed, 255);
    EXPECT_TRUE(edit->mCapitalizeNext);
    edit->KeyChar(L'1'); // not a letter: the capital waits
    EXPECT_TRUE(edit->mCapitalizeNext);
    edit->KeyChar(L'b');
    EXPECT_FALSE(edit->mCapitalizeNext);
    edit->KeyChar(L'o');
    EXPECT_FALSE(edit->mCapitalizeNext);
    edit->KeyDown(Kova::KEYCODE_RETURN);
    edit->KeyDown(Kova::KEYCODE_ESCAPE);
    EXPECT_EQ(dialog.mKeys, (std::vector<int>{Kova::KEYCODE_ESCAPE}));
}

// Text reaches the game's edit widget through the shared text field, as the framework's does.
class NameListener : public Kova::EditListener {
public:
    void EditWidgetText(int id, const KovaString& text) override
    {
        mId = id;
        mText = text;
    }
    int mId = -1;
    KovaString mText;
};

TEST_F(TurvCommonDrawing, TheGameEditWidgetEditsThroughTheTextField)
{
    platform::TextField::Shared().Reset();
    Kova::AppController controller; // the field reports the keyboard through it
    Kova::gAppController = &controller;
    controller.setUpTextField();
    NameListener listener;
    std::unique_ptr<TurvEditWidget> edit(CreateEditWidget(4, &listener, nullptr));
    Kova::WidgetManager manager(nullptr);
    manager.Resize(480, 320);
    manager.AddWidget(edit.get());
    edit->Resize(10, 10, 100, 20);
    manager.SetFocus(edit.get());
    ASSERT_TRUE(platform::TextField::Shared().IsFirstResponder());
    platform::TextField::Shared().TypeText("Bob");
    EXPECT_EQ(edit->mText, L"Bob");
    platform::TextField::Shared().PressKey("return");
    EXPECT_EQ(listener.mId, 4);
    EXPECT_EQ(listener.mText, L"Bob");
    manager.SetFocus(nullptr);
    manager.RemoveWidget(edit.get());
    Kova::gAppController = nullptr;
    platform::TextField::Shared().Reset();
}

} // namespace
