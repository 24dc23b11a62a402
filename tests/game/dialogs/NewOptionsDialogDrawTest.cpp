// The options dialog drawn with the generated bundle's pictures and fonts: its pale yellow links
// read on the dialog's pale paper.
#include <algorithm>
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

// Each letter of a link stands out from what is beside it: where a stroke of the link's colour
// begins, left or right, the pixels beside it turn far darker, whether a rim or the paper.
// A pale letter on pale paper, with only the font's shadow (down and right), fails on its left.
TEST_F(NewOptionsDialogDrawTest, TheLinksLettersStandOutFromWhatIsBesideThem)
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
    const testsupport::RGBA yellow{255, 255, 136, 255};
    const auto luma = [](const testsupport::RGBA& c) { return (c.r * 3 + c.g * 6 + c.b) / 10; };
    for (Kova::HyperlinkWidget* link : {dialog->mCreditsLink, dialog->mHelpLink}) {
        SCOPED_TRACE(link->mLabel.size());
        ASSERT_GT(link->mWidth, 0);
        const int x0 = dialog->mX + link->mX, y0 = dialog->mY + link->mY;
        // The letters' rows, above the baseline and so above the underline.
        const int baseline = (link->mFont->GetAscent() + link->mHeight) / 2 - 1;
        int edges = 0, faint = 0;
        for (int y = y0; y < y0 + baseline; ++y)
            for (int x = x0 + 1; x < x0 + link->mWidth - 1; ++x) {
                if (!Near(frame.At(x, y), yellow, 40))
                    continue;
                for (int side : {-1, 1}) {
                    const testsupport::RGBA beside = frame.At(x + side, y);
                    if (Near(beside, yellow, 40))
                        continue;
                    ++edges;
                    // An edge's own half-covered pixel is let through: one further out counts.
                    const int darkest = std::min(luma(beside), luma(frame.At(x + 2 * side, y)));
                    faint += luma(yellow) - darkest < 96;
                }
            }
        EXPECT_GT(edges, 20);
        EXPECT_LE(faint * 10, edges) << faint << " of " << edges << " stroke edges hardly darker";
    }
}

} // namespace
