// The seed packet grid: its size, the place of each seed, its two drawing passes and its taps.
#include "game/screens/SeedPacketsWidget.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/objects/SeedPacket.h"
#include "game/res/Resources.h"
#include "game/screens/SeedChooserScreen.h"

namespace {

// Places seeds in a grid four wide, paints them, and turns a tap into a seed type for the
// listener. A seed's number alone fixes its place, and MouseUp undoes the arithmetic of
// GetSeedPosition, so the two must change together. Draw runs DrawPackets twice, faces first and
// costs second, and each pass reads the chooser's seed states afresh.
constexpr int kColumns = 4;
constexpr int kGrayInBank = 55;
constexpr int kGrayAdvisedAgainst = 115;

int PlaceWidth() { return Kova::SMALL_SEEDPACKET_WIDTH + Kova::SEED_PACKET_HORIZ_GAP; }
int PlaceHeight() { return Kova::SMALL_SEEDPACKET_HEIGHT + Kova::SEED_PACKET_VERT_GAP; }

} // namespace

SeedPacketsWidget::SeedPacketsWidget(TurvApp* app, int rows, bool imitater,
                                     SeedPacketsWidgetListener* listener)
    : mApp(app)
    , mListener(listener)
{
    UpdateSeedPacketsWidget(rows, imitater);
}

SeedPacketsWidget::~SeedPacketsWidget() = default;

void SeedPacketsWidget::UpdateSeedPacketsWidget(int rows, bool imitater)
{
    mRows = rows;
    mImitater = imitater;
    // There is one gap fewer than there are packets, since the last column and row have none after
    // them.
    mWidth = kColumns * Kova::SMALL_SEEDPACKET_WIDTH + (kColumns - 1) * Kova::SEED_PACKET_HORIZ_GAP;
    mHeight = rows * Kova::SMALL_SEEDPACKET_HEIGHT + (rows - 1) * Kova::SEED_PACKET_VERT_GAP;
}

void SeedPacketsWidget::GetSeedPosition(SeedType seed, int& x, int& y)
{
    // Seed 6 goes to column 6 % 4 = 2 and row 6 / 4 = 1, the third place of the second row.
    x = PlaceWidth() * (seed % kColumns);
    y = PlaceHeight() * (seed / kColumns);
}

void SeedPacketsWidget::Draw(Kova::Graphics* g)
{
    if (!mApp->IsGroupLoaded("SeedPackets"))
        return;
    // All faces go down before the first cost, so no face can cover a cost.
    DrawPackets(g, false, true);
    DrawPackets(g, true, false);
}

void SeedPacketsWidget::DrawPackets(Kova::Graphics* g, bool drawCost, bool drawFaces)
{
    SeedChooserScreen* chooser = mApp->mSeedChooserScreen;
    auto drawPacket = [&](int seed, int grayness) {
        int x = 0, y = 0;
        GetSeedPosition(SeedType(seed), x, y);
        const SeedType type = mImitater ? SEED_IMITATER : SeedType(seed);
        SeedType imitated = mImitater ? SeedType(seed) : SEED_NONE;
        if (!mImitater && chooser)
            imitated = SeedType(chooser->mChosenSeeds[seed].mImitaterType);
        DrawSmallSeedPacket(g, float(x), float(y), type, imitated, 0.0f, grayness, drawCost, false,
                            drawFaces, drawFaces, false);
    };
    // Twelve rows give 12 * 4 = 48 places; any other row count walks 44, which is eleven rows.
    const int places = mRows == 12 ? 48 : 44;
    for (int seed = 0; seed < places; ++seed) {
        if (!mApp->HasSeedType(SeedType(seed))) {
            // Silhouettes belong to the face pass alone; without this test the cost pass would
            // draw them again.
            if (drawFaces && Kova::IMAGE_SEEDPACKETSILHOUETTE) {
                int x = 0, y = 0;
                GetSeedPosition(SeedType(seed), x, y);
                g->DrawImage(Kova::IMAGE_SEEDPACKETSILHOUETTE, x, y);
            }
            continue;
        }
        // A seed that has left the chooser leaves a dim packet behind to mark its place.
        if (chooser && chooser->mChosenSeeds[seed].mState != SEED_IN_CHOOSER) {
            int x = 0, y = 0;
            GetSeedPosition(SeedType(seed), x, y);
            if (mImitater)
                DrawSmallSeedPacket(g, float(x), float(y), SEED_IMITATER, SeedType(seed), 0.0f,
                                    kGrayInBank, drawCost, false, drawFaces, drawFaces, false);
            else
                DrawSmallSeedPacket(g, float(x), float(y), SeedType(seed), SEED_NONE, 0.0f,
                                    kGrayInBank, drawCost, false, drawFaces, drawFaces, false);
        }
    }
    if (chooser == nullptr)
        return;
    for (int seed = 0; seed < SeedChooserScreen::kNumChooserSeeds; ++seed) {
        const ChosenSeed& chosen = chooser->mChosenSeeds[seed];
        if (!mApp->HasSeedType(SeedType(seed)))
            continue;
        // In the imitater's grid a seed in the bank is drawn again here, over the dim packet of
        // the first loop, because it can still be imitated.
        if (chosen.mState != SEED_IN_CHOOSER && !(mImitater && chosen.mState == SEED_IN_BANK))
            continue;
        const bool dim = chooser->SeedNotRecommendedToPick(SeedType(seed)) != 0 ||
                         chooser->SeedNotAllowedToPick(SeedType(seed));
        drawPacket(seed, dim ? kGrayAdvisedAgainst : 255);
    }
}

void SeedPacketsWidget::MouseUp(int x, int y, int clickCount)
{
    (void)clickCount;
    // Without this a release far enough above the grid would give a negative row, and so a
    // negative seed.
    x = std::max(x, 0);
    y = std::max(y, 0);
    // A release to the right of the grid counts for the last column, and one in a gap for the
    // packet before it.
    const int column = std::clamp(x / PlaceWidth(), 0, kColumns - 1);
    const int row = y / PlaceHeight();
    const int seed = row * kColumns + column;
    // A release below the last row names no place of the grid.
    if (row >= mRows || seed >= NUM_SEED_TYPES)
        return;
    if (mListener)
        mListener->SeedSelected(SeedType(seed));
}
