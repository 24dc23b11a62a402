// Where the almanac's pages, the award screen and the shopkeeper's bubble put their parts, at
// both screen sizes and with the sizes the bundle gives the pictures: a picture stands inside the
// frame meant for it, the parts of one page do not cover one another, and the bubble's tip and
// texts belong to the bubble.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/menus/AlmanacGalleries.h"
#include "tests/support/GeneratedBundle.h"
#include "tools/bundle/ResourceBundle.h"

namespace {

using Rect = Kova::TRect<int>;

std::string Text(const Rect& r)
{
    return "(" + std::to_string(r.mX) + ", " + std::to_string(r.mY) + ", " +
           std::to_string(r.mWidth) + ", " + std::to_string(r.mHeight) + ")";
}

class Faults {
public:
    explicit Faults(int factor)
        : mFactor(factor)
        , mList(testsupport::GamesResourceList())
    {
    }

    // The picture's size on this screen, at a point.
    Rect Picture(const char* name, int x, int y)
    {
        const Bundle::ResEntry* entry = mList.Find(name);
        if (entry == nullptr || entry->width == 0) {
            Add(std::string(name) + " has no size in the resource list");
            return Rect(x, y, 0, 0);
        }
        return Rect(x, y, entry->width * mFactor, entry->height * mFactor);
    }
    // A picture's size as the bundle draws it (the list's own, else its figure's or painter's).
    Rect Drawn(const char* name, int x, int y)
    {
        const Bundle::ResEntry* entry = mList.Find(name);
        if (entry == nullptr) {
            Add(std::string(name) + " is not in the resource list");
            return Rect(x, y, 0, 0);
        }
        int w = 0, h = 0;
        Bundle::PlaceholderSize(mList, *entry, &w, &h);
        return Rect(x, y, w * mFactor, h * mFactor);
    }
    void Inside(const char* what, const Rect& inner, const Rect& outer)
    {
        if (inner.mX < outer.mX || inner.mY < outer.mY ||
            inner.mX + inner.mWidth > outer.mX + outer.mWidth ||
            inner.mY + inner.mHeight > outer.mY + outer.mHeight)
            Add(std::string(what) + ": " + Text(inner) + " is not inside " + Text(outer));
    }
    void Apart(const char* what, const Rect& a, const Rect& b)
    {
        if (a.mX < b.mX + b.mWidth && b.mX < a.mX + a.mWidth && a.mY < b.mY + b.mHeight &&
            b.mY < a.mY + a.mHeight)
            Add(std::string(what) + ": " + Text(a) + " overlaps " + Text(b));
    }
    void Add(const std::string& fault) { mFaults.push_back(fault); }
    const std::vector<std::string>& List() const { return mFaults; }

private:
    int mFactor;
    Bundle::ResourceList mList;
    std::vector<std::string> mFaults;
};

Rect Grown(const Rect& r, int by)
{
    return Rect(r.mX - by, r.mY - by, r.mWidth + 2 * by, r.mHeight + 2 * by);
}

std::vector<std::string> LayoutFaults(int factor)
{
    using namespace Kova;
    Faults f(factor);
    const Rect screen(0, 0, BOARD_WIDTH, BOARD_HEIGHT);

    // The almanac's plant and zombie pages: the ground as the page stretches it, the specimen on
    // it, the frame round it, the name under it, the paper, the gallery, the header and buttons.
    const int pad = InvertAndScale(4);
    const Rect groundImage = f.Picture("IMAGE_ALMANAC_GROUNDDAY", 0, 0);
    const Rect ground(AlmanacBackgroundPosition.mX - pad, AlmanacBackgroundPosition.mY - pad,
                      groundImage.mWidth + 2 * pad, groundImage.mHeight + 2 * pad);
    const Rect paper = Grown(AlmanacDescriptionScrollRect, InvertAndScale(6));
    const int plantSize = Scale(80);
    f.Inside("the plant on its ground",
             Rect(AlmanacPlantPosition.mX, AlmanacPlantPosition.mY, plantSize, plantSize), ground);
    f.Inside(
        "the zombie's place in its window",
        Rect(int(AlmanacZombiePosition.mX * SCALE), int(AlmanacZombiePosition.mY * SCALE), 1, 1),
        AlmanacZombieClipRect);
    for (const Rect* frame : {&AlmanacBrownRect, &AlmanacNavyRect}) {
        f.Inside("the ground in the picture frame", ground, *frame);
        f.Inside("the zombie's window in the picture frame", AlmanacZombieClipRect, *frame);
        f.Apart("the picture frame and the paper", *frame, paper);
        if (AlmanacNamePosition.mY <= frame->mY + frame->mHeight ||
            AlmanacNamePosition.mY >= paper.mY)
            f.Add("the name is not between the frame and the paper");
    }
    const Rect buttons[] = {AlmanacCloseButtonRect, AlmanacIndexButtonRect};
    const Rect closeImage = f.Picture("IMAGE_ALMANAC_CLOSEBUTTON", 0, 0);
    const Rect indexImage = f.Picture("IMAGE_ALMANAC_BACKBUTTON", 0, 0);
    if (closeImage.mWidth > AlmanacCloseButtonRect.mWidth ||
        indexImage.mWidth > AlmanacIndexButtonRect.mWidth)
        f.Add("a button's picture is wider than the button");
    for (const Rect* tablet : {&AlmanacClayRect, &AlmanacZombieStoneRect}) {
        f.Inside("the tablet on the screen", *tablet, screen);
        f.Inside("the paper on its tablet", paper, *tablet);
        f.Inside("the frame on its tablet", AlmanacBrownRect, *tablet);
        for (const Rect& button : buttons)
            f.Apart("a button and the tablet", button, *tablet);
    }
    const Rect header = f.Picture("IMAGE_ALMANAC_PLANTS_HEADER", Almanac_PlantsHeader_Pos.mX,
                                  Almanac_PlantsHeader_Pos.mY);
    const Rect fade = f.Picture("IMAGE_ALMANAC_PLANTS_BOTTOMGRADIENT", 0, 0);
    for (const Rect* gallery : {&AlmanacPlantScrollRect, &AlmanacZombieScrollRect}) {
        f.Inside("the header on the screen", header, screen);
        f.Apart("the header and the gallery", header, *gallery);
        f.Apart("the gallery and the tablet", *gallery, AlmanacClayRect);
        for (const Rect& button : buttons) {
            f.Inside("a button on the screen", button, screen);
            f.Apart("a button and the gallery", button, *gallery);
        }
        if (AlmanacPlantTopGradientY != gallery->mY ||
            AlmanacBottomGradientY + fade.mHeight != gallery->mY + gallery->mHeight)
            f.Add("the gallery's fades are not at its edges");
    }
    // The index: each specimen and its word in the box that opens its page.
    const Rect indexHeader = f.Picture("IMAGE_ALMANAC_INDEX_HEADER", 0, 4);
    const Rect* const boxes[] = {&AlmanacPlantsButtonRect, &AlmanacZombiesButtonRect};
    f.Inside("the index's plant in its box",
             Rect(AlmanacIndexPlantPos.mX, AlmanacIndexPlantPos.mY, plantSize, plantSize),
             AlmanacPlantsButtonRect);
    f.Inside("the index's zombie in its box",
             Rect(AlmanacIndexZombiePos.mX, AlmanacIndexZombiePos.mY, 1, 1),
             AlmanacZombiesButtonRect);
    f.Inside("the plants' word in its box",
             Rect(AlmanacIndexPlantTextPos.mX, AlmanacIndexPlantTextPos.mY, 1, 1),
             AlmanacPlantsButtonRect);
    f.Inside("the zombies' word in its box",
             Rect(AlmanacIndexZombieTextPos.mX, AlmanacIndexZombieTextPos.mY, 1, 1),
             AlmanacZombiesButtonRect);
    for (const Rect* box : boxes) {
        f.Inside("an index box on the screen", *box, screen);
        f.Apart("an index box and the close button", *box, AlmanacCloseButtonRect);
        if (box->mY < indexHeader.mY + indexHeader.mHeight)
            f.Add("an index box reaches under the header");
    }
    f.Apart("the index's two boxes", AlmanacPlantsButtonRect, AlmanacZombiesButtonRect);

    // One window of the zombie gallery: the window inside its frame, the zombie clipped to it.
    const Rect frame2 =
        f.Picture("IMAGE_ALMANAC_ZOMBIEWINDOW2", ZombieGalleryWidget_Window_Offset.mX,
                  ZombieGalleryWidget_Window_Offset.mY);
    const Rect window =
        f.Picture("IMAGE_ALMANAC_ZOMBIEWINDOW", InvertAndScale(5), InvertAndScale(6));
    f.Inside("the zombie window in its frame", window, frame2);
    f.Inside("the zombie's clip in its window", ZombieGalleryWidget_Window_Clip, window);
    f.Inside("the window frame in its cell", frame2,
             Rect(0, 0, AlmanacZombieSpace.mX, AlmanacZombieSpace.mY));
    f.Inside("the blank in its cell", f.Picture("IMAGE_ALMANAC_ZOMBIEBLANK", 0, 0),
             Rect(0, 0, AlmanacZombieSpace.mX, AlmanacZombieSpace.mY));
    // Each zombie's cached picture, unscaled from its offset, fills its window to within a few
    // pixels of the right and bottom edges of the clip.
    const Rect& clip = ZombieGalleryWidget_Window_Clip;
    const int slack = InvertAndScale(4);
    for (int type = 0; type <= ZOMBIE_BOSS; ++type) {
        char name[32];
        std::snprintf(name, sizeof name, "IMAGE_CACHED_ZOMBIE_%02d", type);
        const Rect zombie = f.Drawn(name, InvertAndScale(ZombieOffsets[type].mX),
                                    InvertAndScale(ZombieOffsets[type].mY));
        if (zombie.mX + zombie.mWidth + slack < clip.mX + clip.mWidth ||
            zombie.mY + zombie.mHeight + slack < clip.mY + clip.mHeight)
            f.Add(std::string(name) + " " + Text(zombie) + " leaves its window " + Text(clip) +
                  " empty at its right or bottom");
    }

    // An achievement's icon on its row of the achievements page and of the award screen: left of
    // the title, inside the row, and at least two thirds of the row high.
    const int rowHeights[] = {AchievementWidget_ROW_HEIGHT, InvertAndScale(76)};
    const Rect icons[] = {
        f.Drawn("IMAGE_ACHIEVEMENT_ICON_SPUDOW", InvertAndScale(100), InvertAndScale(4)),
        f.Drawn("IMAGE_ACHIEVEMENT_ICON_SPUDOW", InvertAndScale(80), InvertAndScale(10))};
    const int titleX[] = {InvertAndScale(180), InvertAndScale(160)};
    for (int i = 0; i < 2; ++i) {
        f.Inside("an achievement's icon in its row", icons[i],
                 Rect(0, 0, titleX[i], rowHeights[i]));
        if (3 * icons[i].mHeight < 2 * rowHeights[i])
            f.Add("an achievement's icon " + Text(icons[i]) + " is small in its row");
    }

    // The award of a new plant: the ground and its packet in the brown frame, frame and paper
    // side by side on the clay tablet.
    const Rect brown(InvertAndScale(56), InvertAndScale(97), InvertAndScale(133),
                     InvertAndScale(133));
    const Rect awardGround =
        f.Picture("IMAGE_ALMANAC_GROUNDDAY", InvertAndScale(70), InvertAndScale(112));
    f.Inside("the award's ground in its frame", awardGround, brown);
    f.Inside("the award's packet on its ground",
             Rect(AwardScreen_Seed_Pos.mX, AwardScreen_Seed_Pos.mY, 1, 1), awardGround);
    f.Inside("the award's frame on the tablet", brown, AwardScreen_ClayTablet);
    f.Inside("the award's paper on the tablet", AwardScreen_BottomText_Rect_Text,
             AwardScreen_ClayTablet);
    f.Apart("the award's frame and paper", brown, AwardScreen_BottomText_Rect_Text);
    // Its start button is IAS(40) high and centres its word there: the picture must be as high.
    if (f.Picture("IMAGE_SEEDCHOOSER_BUTTON", 0, 0).mHeight != InvertAndScale(40))
        f.Add("the award's start button picture is not as high as the button");

    // The shopkeeper's bubble, whole on the board and narrowed in the shop.
    const Rect bubbleImage = f.Picture("IMAGE_STORE_SPEECHBUBBLE", 0, 0);
    for (bool inShop : {false, true}) {
        const TPoint<int> o = TurvApp::RezuvZeduBubbleOrigin(inShop);
        const int width = inShop ? InvertAndScale(64) + InvertAndScale(94) : bubbleImage.mWidth;
        const Rect bubble(o.mX, o.mY, width, bubbleImage.mHeight);
        const Rect tip = f.Picture("IMAGE_STORE_SPEECHBUBBLE_TIP", o.mX + InvertAndScale(30),
                                   o.mY + bubble.mHeight + RezuvZedu_Bubble_Tip_Offset.mY);
        const int bottom = bubble.mY + bubble.mHeight;
        if (tip.mY >= bottom || tip.mY + tip.mHeight <= bottom)
            f.Add("the bubble's tip " + Text(tip) + " does not hang from its bottom " +
                  std::to_string(bottom));
        f.Inside("the tip under the bubble", Rect(tip.mX, bubble.mY, tip.mWidth, 1), bubble);
        f.Inside("the bubble's text", TurvApp::RezuvZeduTextRect(inShop), bubble);
        f.Inside("the tap hint's line",
                 Rect(bubble.mX, bottom - RezuvZedu_Bubble_TapToContinue_Y, 1, 1), bubble);
    }
    return f.List();
}

// The larger screen's constants are changed for the rest of the process, so it runs in a child.
TEST(ScreenLayout, PicturesStandInTheirFramesAndPartsStayApartAtBothSizes)
{
    std::string language;
    Kova::InitializeConstants(0, language);
    for (const std::string& fault : LayoutFaults(1))
        ADD_FAILURE() << "480x320: " << fault;
    EXPECT_EXIT(
        {
            std::string lang;
            Kova::InitializeConstants(1, lang);
            Kova::scaleLayoutConstants(2);
            const std::vector<std::string> faults = LayoutFaults(2);
            for (const std::string& fault : faults)
                std::fprintf(stderr, "960x640: %s\n", fault.c_str());
            std::exit(faults.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
