// The options dialog drawn with the generated bundle's pictures and fonts: its pale yellow links
// read on the dialog's pale paper.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "game/dialogs/NewOptionsDialog.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/res/BundleGroups.h"
#include "tests/support/GLTestContext.h"

namespace {

class NewOptionsDialogDrawTest : public BoardFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mScreen.Start());
        ASSERT_TRUE(testsupport::LoadBundleGroups(*mApp, {"LoadingFonts", "LoadingImages"}));
    }
    void TearDown() override
    {
        mApp->KillDialog(2);
        mApp->ProcessSafeDeleteList();
        testsupport::ReleaseBundleGroups();
        mScreen.Stop();
    }

    testsupport::LandscapeScreen mScreen;
};

bool Near(const testsupport::RGBA& a, const testsupport::RGBA& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Each letter of a link stands in a dark rim: where a stroke of the link's colour begins, left
// or right, the pixel beside it is not the paper. A letter with only the font's shadow (down
// and right) meets the paper on its left.
TEST_F(NewOptionsDialogDrawTest, TheLinksLettersHaveADarkRimOnThePaper)
{
    mApp->DoNewOptions(true);
    auto* dialog = dynamic_cast<NewOptionsDialog*>(mApp->GetDialog(2));
    ASSERT_NE(dialog, nullptr);
    const testsupport::Frame frame = mScreen.Draw([&](Kova::Graphics& g) {
        g.Clear();
        Kova::Graphics inDialog(g);
        inDialog.Translate(dialog->mX, dialog->mY);
        dialog->Draw(&inDialog);
        for (Kova::HyperlinkWidget* link : {dialog->mCreditsLink, dialog->mHelpLink}) {
            Kova::Graphics inLink(inDialog);
            inLink.Translate(link->mX, link->mY);
            link->Draw(&inLink);
        }
    });
    // The paper: a pixel of the dialog's middle, away from every control.
    const testsupport::RGBA paper = frame.At(dialog->mX + dialog->mWidth / 2, dialog->mY + 70);
    const testsupport::RGBA yellow{255, 255, 136, 255};
    for (Kova::HyperlinkWidget* link : {dialog->mCreditsLink, dialog->mHelpLink}) {
        SCOPED_TRACE(link->mLabel.size());
        ASSERT_GT(link->mWidth, 0);
        const int x0 = dialog->mX + link->mX, y0 = dialog->mY + link->mY;
        // The letters' rows, above the baseline and so above the underline.
        const int baseline = (link->mFont->GetAscent() + link->mHeight) / 2 - 1;
        int edges = 0, onPaper = 0;
        for (int y = y0; y < y0 + baseline; ++y)
            for (int x = x0 + 1; x < x0 + link->mWidth - 1; ++x) {
                if (!Near(frame.At(x, y), yellow, 40))
                    continue;
                for (int side : {-1, 1}) {
                    const testsupport::RGBA beside = frame.At(x + side, y);
                    if (Near(beside, yellow, 40))
                        continue;
                    ++edges;
                    onPaper += Near(beside, paper, 30);
                }
            }
        EXPECT_GT(edges, 20);
        EXPECT_LE(onPaper * 10, edges) << onPaper << " of " << edges << " stroke edges on paper";
    }
}

} // namespace
