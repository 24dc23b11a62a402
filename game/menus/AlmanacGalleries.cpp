// The almanac's galleries and description text, and its rules for which zombies are shown, have
// a description or appear only as a silhouette.
#include "game/menus/AlmanacGalleries.h"

#include "framework/graphics/Graphics.h"
#include "game/app/LayoutConstants.h"
#include "game/app/ReanimatorCache.h"
#include "game/app/TurvApp.h"
#include "game/effects/ZelWrappedText.h"
#include "game/menus/AlmanacDialog.h"
#include "game/objects/SeedPacket.h"
#include "game/res/Resources.h"

namespace {

// Accepts 0 to 25, the types with a gallery entry. The lower bound matters because callers go on
// to use the type as an index.
bool InGallery(ZombieType type) { return type >= 0 && type < ZombieGalleryWidget::kGalleryTypes; }

bool Finished(const AlmanacProgress& progress) { return progress.mFinishedCount > 0; }

// Met below the player's level, or at exactly its first level once one has been defeated.
bool LevelRule(ZombieType type, const AlmanacProgress& progress)
{
    // With a first level of 10, level 9 fails, level 11 passes, and level 10 passes once the
    // defeated flag of the type is set.
    const int first = GetZombieDefinition(type).mStartingLevel;
    if (first > progress.mLevel)
        return false;
    if (first < progress.mLevel)
        return true;
    // Without an array of flags, nothing counts as defeated.
    return progress.mDefeated != nullptr && progress.mDefeated[type];
}

// Types that join at their first level only with another zombie, so they may not have shown up.
bool NeedsDefeatAtFirstLevel(ZombieType type)
{
    return type == ZOMBIE_IMP || type == ZOMBIE_BOBSLED_TEAM || type == ZOMBIE_BACKUP_DANCER;
}

bool ContainsPoint(int left, int top, int width, int height, int x, int y)
{
    // The right and bottom edges are excluded, so two entries that touch never both claim the same
    // point.
    return x >= left && x < left + width && y >= top && y < top + height;
}

} // namespace

void AlmanacDrawImage(Kova::Graphics* g, Kova::Image* image, int x, int y)
{
    if (image != nullptr)
        g->DrawImage(image, x, y);
}

// Singles out the yeti while it cannot spawn yet, once the adventure is finished or the player is
// past its starting level. As soon as yetis can spawn this turns false, and the full picture takes
// over from the dark shape.
bool AlmanacZombieHasSilhouette(ZombieType type, const AlmanacProgress& progress)
{
    if (type != ZOMBIE_YETI || progress.mCanSpawnYetis)
        return false;
    return Finished(progress) || progress.mLevel > GetZombieDefinition(type).mStartingLevel;
}

bool AlmanacZombieIsShown(ZombieType type, const AlmanacProgress& progress)
{
    if (!InGallery(type))
        return false;
    // The yeti is settled before the general rules. At exactly its starting level it stays hidden
    // until it can spawn, where another type would already be shown.
    if (type == ZOMBIE_YETI)
        return progress.mCanSpawnYetis || AlmanacZombieHasSilhouette(type, progress);
    if (Finished(progress))
        return true;
    const int first = GetZombieDefinition(type).mStartingLevel;
    // At the first level these types wait for a defeat, while the others show at once. One level
    // later the comparison below lets them through without a defeat.
    if (progress.mLevel == first && NeedsDefeatAtFirstLevel(type))
        return progress.mDefeated != nullptr && progress.mDefeated[type];
    return progress.mLevel >= first;
}

bool AlmanacZombieHasDescription(ZombieType type, const AlmanacProgress& progress)
{
    // This bound is the definition table, not the gallery, so a type without a gallery entry can
    // still pass. It also protects the definition lookup and the index into the defeated flags.
    if (!IsZombieTypeInTable(type))
        return false;
    if (type == ZOMBIE_YETI) {
        if (!progress.mCanSpawnYetis)
            return false;
        // A single finished adventure is not enough for the yeti, unlike other types. With a count
        // of 1 the level rule still decides, and from 2 on the description is open.
        if (progress.mFinishedCount > 1)
            return true;
        return LevelRule(type, progress);
    }
    return Finished(progress) || LevelRule(type, progress);
}

// clang-format off
const ZombieOffset ZombieOffsets[NUM_ZOMBIE_TYPES] = {
    {20, 11}, {13, 15}, {22, 14}, {3, 13},  {20, 13}, {18, 13}, {19, 13}, {4, 11},  {14, 13},
    {19, 12}, {20, 13}, {16, 10}, {1, 11},  {16, 10}, {16, 15}, {14, 10}, {13, 12}, {10, 13},
    {20, 12}, {11, 12}, {0, 9},   {15, 14}, {4, 12},  {18, 10}, {23, 27}, {1, 15},  {0, 0},
    {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},
};
// clang-format on

PlantGalleryWidget::PlantGalleryWidget(AlmanacDialog* dialog)
    : mDialog(dialog)
{
    Resize(0, 0, Kova::PlantGallerySize.mX, Kova::PlantGallerySize.mY);
}

PlantGalleryWidget::~PlantGalleryWidget() = default;

// Fills a grid of four columns row by row. Seed 9 gives column 9 % 4 = 1 and row 9 / 4 = 2. The
// imitater has a place of its own outside the grid and returns early.
void PlantGalleryWidget::GetSeedPosition(SeedType seed, int& x, int& y)
{
    if (seed == SEED_IMITATER) {
        x = Kova::AlmanacImitatorPosition.mX;
        y = Kova::AlmanacImitatorPosition.mY;
        return;
    }
    const int column = seed % 4;
    const int row = seed / 4;
    x = Kova::AlmanacSeedOffset.mX +
        (Kova::AlmanacSeedSpace.mX + Kova::SMALL_SEEDPACKET_WIDTH) * column;
    y = Kova::AlmanacSeedOffset.mY +
        (Kova::AlmanacSeedSpace.mY + Kova::SMALL_SEEDPACKET_HEIGHT) * row;
}

// Uses the same positions as Draw, so a hit matches the packet on screen. Seeds the player lacks
// are skipped, which leaves their blank packets dead to the touch.
SeedType PlantGalleryWidget::SeedHitTest(int x, int y)
{
    for (int i = 0; i <= SEED_IMITATER; ++i) {
        const SeedType seed = SeedType(i);
        if (!mDialog->mApp->HasSeedType(seed))
            continue;
        int left = 0;
        int top = 0;
        GetSeedPosition(seed, left, top);
        if (ContainsPoint(left, top, Kova::SMALL_SEEDPACKET_WIDTH, Kova::SMALL_SEEDPACKET_HEIGHT, x,
                          y))
            return seed;
    }
    return SEED_NONE;
}

// Selection happens on release, and a release between packets leaves the dialog as it was.
void PlantGalleryWidget::MouseUp(int x, int y, int)
{
    const SeedType seed = SeedHitTest(x, y);
    if (seed != SEED_NONE)
        mDialog->PlantSelected(seed);
}

void PlantGalleryWidget::Draw(Kova::Graphics* g)
{
    // Faces and tabs first, so that no packet's face covers a neighbour's cost.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i <= SEED_IMITATER; ++i) {
            const SeedType seed = SeedType(i);
            int x = 0;
            int y = 0;
            GetSeedPosition(seed, x, y);
            if (!mDialog->mApp->HasSeedType(seed)) {
                AlmanacDrawImage(g, Kova::IMAGE_ALMANAC_PLANTBLANK, x, y);
                continue;
            }
            // The imitater's packet is complete after the first pass; the second pass adds nothing
            // to it.
            const bool imitater = seed == SEED_IMITATER;
            if (pass == 0)
                DrawSmallSeedPacket(g, float(x), float(y), seed, SEED_NONE, 0, 255, false, false,
                                    true, !imitater, false);
            else if (!imitater)
                DrawSmallSeedPacket(g, float(x), float(y), seed, SEED_NONE, 0, 255, true, false,
                                    false, false, false);
        }
    }
}

ZombieGalleryWidget::ZombieGalleryWidget(AlmanacDialog* dialog)
    : mDialog(dialog)
{
    Resize(0, 0, Kova::ZombieGallerySize.mX, Kova::ZombieGallerySize.mY);
}

ZombieGalleryWidget::~ZombieGalleryWidget() = default;

ZombieType ZombieGalleryWidget::GetZombieType(int index)
{
    return IsZombieTypeInTable(index) ? ZombieType(index) : ZOMBIE_NONE;
}

// Places entries in three columns, with the boss and the imp at fixed spots. Type 7 gives column 7
// % 3 = 1 and row 7 / 3 = 2, and the 5 moves every grid row down a little.
void ZombieGalleryWidget::GetZombiePosition(ZombieType type, int& x, int& y)
{
    if (type == ZOMBIE_BOSS) {
        x = Kova::AlmanacBossPosition.mX;
        y = Kova::AlmanacBossPosition.mY;
    } else if (type == ZOMBIE_IMP) {
        x = Kova::AlmanacImpPosition.mX;
        y = Kova::AlmanacImpPosition.mY;
    } else {
        x = Kova::AlmanacZombieSpace.mX * (type % 3);
        y = Kova::AlmanacZombieSpace.mY * (type / 3) + 5;
    }
}

// Builds the progress anew on each call, so a change in the profile shows at the next hit test.
bool ZombieGalleryWidget::ZombieIsShown(ZombieType type)
{
    return AlmanacZombieIsShown(type, mDialog->GetProgress());
}

ZombieType ZombieGalleryWidget::ZombieHitTest(int x, int y)
{
    // The side is a screen measure, so it is converted before it is compared with the converted
    // positions.
    const int side = Kova::InvertAndScale(kEntrySide);
    for (int index = 0; index < kGalleryTypes; ++index) {
        const ZombieType type = GetZombieType(index);
        if (!ZombieIsShown(type))
            continue;
        int left = 0;
        int top = 0;
        GetZombiePosition(type, left, top);
        if (ContainsPoint(left, top, side, side, x, y))
            return type;
    }
    return ZOMBIE_NONE;
}

void ZombieGalleryWidget::MouseUp(int x, int y, int)
{
    const ZombieType type = ZombieHitTest(x, y);
    if (type != ZOMBIE_NONE)
        mDialog->ZombieSelected(type);
}

void ZombieGalleryWidget::Draw(Kova::Graphics* g)
{
    // Read once, so that every window in this pass is judged by the same progress.
    const AlmanacProgress progress = mDialog->GetProgress();
    ReanimatorCache* cache = mDialog->mApp->mReanimatorCache;
    for (int index = 0; index < kGalleryTypes; ++index) {
        const ZombieType type = GetZombieType(index);
        int x = 0;
        int y = 0;
        GetZombiePosition(type, x, y);
        if (!AlmanacZombieIsShown(type, progress)) {
            AlmanacDrawImage(g, Kova::IMAGE_ALMANAC_ZOMBIEBLANK, x, y);
            continue;
        }
        AlmanacDrawImage(g, Kova::IMAGE_ALMANAC_ZOMBIEWINDOW, x + Kova::InvertAndScale(5),
                         y + Kova::InvertAndScale(6));
        {
            // The copy confines the clip and the tint to this block. Set on g itself, they would
            // carry over to the frame and to the windows that follow.
            Kova::Graphics window(*g);
            const Kova::TRect<int>& clip = Kova::ZombieGalleryWidget_Window_Clip;
            window.ClipRect(clip.mX + x, clip.mY + y, clip.mWidth, clip.mHeight);
            const bool silhouette = AlmanacZombieHasSilhouette(type, progress);
            if (silhouette) {
                window.SetColorizeImages(true);
                // Black at alpha 64 of 255, about a quarter opaque, reduces the zombie to a faint
                // dark shape.
                window.SetColor(Kova::Color(0, 0, 0, 64));
            }
            // Without a cache the window is still drawn, just empty.
            if (cache != nullptr)
                cache->DrawCachedZombie(
                    &window, float(x + Kova::InvertAndScale(ZombieOffsets[type].mX)),
                    float(y + Kova::InvertAndScale(ZombieOffsets[type].mY)), type);
        }
        // The frame goes on after the zombie so that it lies over the picture's edges, and through
        // g so that the clip does not cut it.
        AlmanacDrawImage(g, Kova::IMAGE_ALMANAC_ZOMBIEWINDOW2,
                         x + Kova::ZombieGalleryWidget_Window_Offset.mX,
                         y + Kova::ZombieGalleryWidget_Window_Offset.mY);
    }
}

namespace {

// Measuring and drawing share this one function, so both wrap the text at the same width and the
// measured height fits what is drawn. Without the font the height is 0.
int DescriptionHeight(Kova::Graphics* g, const KovaString& text, int width, int height, bool draw)
{
    if (Kova::FONT_PELLORAZEL12 == nullptr)
        return 0;
    return ZelDrawStringWrapped(
        g, text, Kova::TRect<int>(0, 0, width - Kova::DescriptionWidget_ScrollBar_Padding, height),
        Kova::FONT_PELLORAZEL12, Kova::Color(40, 50, 90), DS_ALIGN_LEFT, false, draw);
}

} // namespace

DescriptionWidget::DescriptionWidget() = default;

DescriptionWidget::~DescriptionWidget() = default;

// Measures with no graphics and draws nothing, then keeps the position and width and changes the
// height. The widget must have its final width before this call, since a later change of width
// does not measure the text again.
void DescriptionWidget::SetText(KovaString& text)
{
    mText = text;
    Resize(mX, mY, mWidth, DescriptionHeight(nullptr, mText, mWidth, 0, false));
}

void DescriptionWidget::Draw(Kova::Graphics* g)
{
    DescriptionHeight(g, mText, mWidth, mHeight, true);
}
