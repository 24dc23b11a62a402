// Every plant and every zombie alone on a day board in each of its named animations (a frame
// from the middle of each), drawn through the game's own objects with the generated bundle's
// pictures, for a person to look at: build-test/gallery/figures/SIZE/, one sheet a figure
// (its animations left to right) and one sheet of all plants and one of all zombies. No two
// seed types and no two zombie types may look the same. The size is 480x320 unless
// KOVA_GALLERY_SIZE says 960x640: the larger screen doubles the layout for the rest of the
// process, so it runs a case a process (tests/CMakeLists.txt).
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "framework/graphics/Graphics.h"
#include "game/app/LayoutConstants.h"
#include "game/app/ReanimatorCache.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelStringFile.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/res/Resources.h"
#include "game/zombies/DamageFlags.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieDefinitions.h"
#include "platform/Log.h"
#include "platform/headless/PngFile.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/res/BundleGroups.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/GeneratedBundle.h"
#include "tools/bundle/PlaceholderMark.h"
#include "tools/bundle/ReanimAnimations.h"

namespace {

using testsupport::Frame;

// The screen the gallery is drawn on, in pixels, and its folder.
struct GallerySize {
    int width, height;
    std::string name;
    // Screen pixels a unit of the 480 x 320 screen.
    int Factor() const { return width / 480; }
};

const GallerySize& Size()
{
    static const GallerySize size = [] {
        const char* wanted = std::getenv("KOVA_GALLERY_SIZE");
        if (wanted != nullptr && std::string(wanted) == "960x640")
            return GallerySize{960, 640, "960x640"};
        return GallerySize{480, 320, "480x320"};
    }();
    return size;
}

// A cell of a sheet: the screen around a figure.
struct Cut {
    int x, y, w, h;
};

Frame Crop(const Frame& f, const Cut& c)
{
    Frame out{c.w, c.h, std::vector<unsigned char>(size_t(c.w) * c.h * 4, 0)};
    // The part of each row inside the frame, copied whole; the rest stays clear.
    const int left = std::max(0, -c.x), right = std::min(c.w, f.width - c.x);
    for (int y = 0; y < c.h && left < right; ++y) {
        const int sy = c.y + y;
        if (sy < 0 || sy >= f.height)
            continue;
        std::copy_n(&f.rgba[(size_t(sy) * f.width + c.x + left) * 4], size_t(right - left) * 4,
                    &out.rgba[(size_t(y) * c.w + left) * 4]);
    }
    return out;
}

// Cells side by side, `columns` a row.
Frame Sheet(const std::vector<Frame>& cells, int columns)
{
    if (cells.empty())
        return {};
    const int w = cells[0].width, h = cells[0].height;
    const int rows = (int(cells.size()) + columns - 1) / columns;
    const int cols = std::min(columns, int(cells.size()));
    Frame out{w * cols, h * rows, std::vector<unsigned char>(size_t(w) * cols * h * rows * 4, 40)};
    for (size_t i = 0; i < cells.size(); ++i) {
        const int ox = int(i) % columns * w, oy = int(i) / columns * h;
        for (int y = 0; y < h; ++y)
            std::copy_n(&cells[i].rgba[size_t(y) * w * 4], w * 4,
                        &out.rgba[(size_t(oy + y) * out.width + ox) * 4]);
    }
    return out;
}

// Where two frames differ within a cut: the box of the pixels that changed and the mean x of
// them, in screen pixels; none when nothing changed.
struct Changed {
    int count = 0;
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    double sumX = 0;
    double MiddleX() const { return (left + right + 1) / 2.0; }
    double MeanX() const { return sumX / count + 0.5; }
};

Changed Difference(const Frame& a, const Frame& b, const Cut& c)
{
    Changed d;
    for (int y = std::max(c.y, 0); y < std::min(c.y + c.h, a.height); ++y)
        for (int x = std::max(c.x, 0); x < std::min(c.x + c.w, a.width); ++x) {
            const size_t i = (size_t(y) * a.width + x) * 4;
            int change = 0;
            for (int k = 0; k < 3; ++k)
                change = std::max(change, std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])));
            if (change < 24)
                continue;
            ++d.count;
            d.sumX += x;
            d.left = std::min(d.left, x);
            d.right = std::max(d.right, x);
            d.top = std::min(d.top, y);
            d.bottom = std::max(d.bottom, y);
        }
    return d;
}

// Where a figure stands: what changed in its bottom eighth.
Changed Feet(const Frame& a, const Frame& b, const Cut& c, const Changed& figure)
{
    const int top = figure.bottom - (figure.bottom - figure.top) / 8;
    return Difference(a, b, {c.x, top, c.w, figure.bottom + 1 - top});
}

// The pixels of a frame that show the mark of a picture the bundle left a placeholder.
int PlaceholderPixels(const Frame& f)
{
    int count = 0;
    for (size_t i = 0; i + 3 < f.rgba.size(); i += 4)
        count += Bundle::IsPlaceholderMark(f.rgba[i], f.rgba[i + 1], f.rgba[i + 2]);
    return count;
}

// Writes a sheet for a person to look at; no sheet may show a placeholder picture.
std::string Save(const Frame& f, const std::string& name)
{
    EXPECT_LT(PlaceholderPixels(f), Bundle::kLeastMarkedPixels)
        << "the sheet " << name << " shows a placeholder picture";
    const std::string dir = std::string(KOVA_TEST_BINARY_DIR) + "/gallery";
    const std::string folder = dir + "/figures/" + Size().name;
    for (const std::string& d : {dir, dir + "/figures", folder})
        mkdir(d.c_str(), 0755);
    std::vector<unsigned char> opaque(f.rgba);
    for (size_t i = 3; i < opaque.size(); i += 4)
        opaque[i] = 255;
    const std::string path = folder + "/" + name + ".png";
    EXPECT_TRUE(platform::WritePngFile(path, opaque.data(), f.width, f.height)) << path;
    return path;
}

std::string FileOf(ReanimationType type)
{
    return Kova::StringToLower(
        Kova::GetFileName(gTurvReanimationArray[type].mReanimFileName, true));
}

// The named animations of a file, or its idle alone for a file that tells none apart.
std::vector<std::string> Animations(const std::string& file)
{
    std::vector<std::string> names;
    for (const Bundle::AnimRange& range : Bundle::ReanimAnimations(file))
        names.push_back(range.mTrack);
    if (names.empty())
        names.push_back("anim_idle");
    return names;
}

class FigureGallery : public BoardFixture {
protected:
    // The animations' places scale with the layout, as the game's start sets them to.
    FigureGallery()
        : BoardFixture(Size().width, Size().height)
        , mOldReanimScale(gReanimInvertAndScale)
    {
        gReanimInvertAndScale = [](float v) { return Kova::InvertAndScale(v); };
    }
    ~FigureGallery() override { gReanimInvertAndScale = mOldReanimScale; }
    void SetUp() override
    {
        ASSERT_TRUE(mScreen.Start(Size().width, Size().height));
        mApp->mReanimatorCache = &mCache;
        const std::string folder = Size().name + "/";
        // The sprout's pictures belong to the Zen garden's group.
        ASSERT_TRUE(testsupport::LoadBundleGroups(
            *mApp, {"LoadingImages", "LoadingFonts", "DelayLoad_Background1", "ZenGarden"},
            folder.c_str()));
        // The game's texts, so that a figure showing one shows what the game shows, and a key
        // the table lacks is said in the log.
        ZelStringListLoad((testsupport::GeneratedBundleDir() + "en.lproj/properties/" + folder +
                           "TurvStrings.txt")
                              .c_str());
    }
    void TearDown() override
    {
        EXPECT_FALSE(mLog.Contains("the string table has no key"))
            << "a figure draws a text the string table lacks:\n"
            << mLog.Text();
        if (mParticlesLoaded) {
            mApp->KillBoard();
            mEffects.EffectSystemFreeAll();
            ZelParticleFreeDefinitions();
        }
        testsupport::ReleaseBundleGroups();
        mApp->mReanimatorCache = nullptr;
        mScreen.Stop();
    }
    // The effects a zombie throws its pieces with, for the case that throws them: loaded for
    // every case, the planting's puffs would show in the plants' frames.
    void LoadParticles()
    {
        ZelParticleLoadDefinitions(gTurvParticleArray, kTurvParticleCount);
        mParticlesLoaded = true;
    }
    Board* EmptyBoard()
    {
        Board* board = BoardFixture::SetUp(0, 5, 1);
        mApp->mGameScene = SCENE_PLAYING;
        DoziMower* mower = nullptr;
        while (board->IterateDoziMowers(mower))
            mower->mDead = true;
        return board;
    }
    // A zombie of type z standing in the middle row, right of the middle of the dozi; the
    // bungee hangs there on its cord; the boss stands where it stands.
    static Zombie* AddZombie(Board* board, int z)
    {
        Zombie* zombie = board->AddZombieInRow(ZombieType(z), 2, 0);
        if (zombie != nullptr && z != ZOMBIE_BOSS)
            zombie->mPosX = zombie->mX = 500;
        if (zombie != nullptr && z == ZOMBIE_BUNGEE) {
            // It aims at a cell of its own choosing, its body placed at its height in the sky:
            // place it again, in the middle row at the ground.
            zombie->mRow = 2;
            zombie->mPosY = zombie->GetPosYBasedOnRow(2);
            zombie->mY = int(zombie->mPosY);
            zombie->mAltitude = 0;
            zombie->UpdateReanim(1);
        }
        return zombie;
    }
    static Cut CutAround(const Plant* plant)
    {
        const int f = Size().Factor();
        // The giant wall-nut rolls at twice the size, up and left of its place: its middle.
        if (plant->mSeedType == SEED_GIANT_WALLNUT)
            return {Kova::Scale(plant->mX - 76) + 2 * f, Kova::Scale(plant->mY - 64), 80 * f,
                    100 * f};
        // The cob cannon stands across two cells: about its middle.
        if (plant->mSeedType == SEED_COB_CANNON)
            return {Kova::Scale(plant->mX) + 5 * f, Kova::Scale(plant->mY) - 40 * f, 80 * f,
                    100 * f};
        return {Kova::Scale(plant->mX) - 16 * f, Kova::Scale(plant->mY) - 40 * f, 80 * f, 100 * f};
    }
    static Cut CutAround(const Zombie* zombie)
    {
        const int f = Size().Factor();
        // The boss's machine stands far right of its place, its top near the screen's.
        if (zombie->mZombieType == ZOMBIE_BOSS)
            return {Kova::Scale(int(zombie->mPosX)) + 184 * f, 20 * f, 160 * f, 170 * f};
        // The bungee comes down and goes up on its cord, half its height above its cell.
        const int above = zombie->mZombieType == ZOMBIE_BUNGEE ? 90 : 60;
        return {Kova::Scale(int(zombie->mPosX)) - 40 * f,
                Kova::Scale(int(zombie->mPosY)) - above * f, 160 * f, 170 * f};
    }
    // The board drawn with `body` showing the middle of `track`.
    Frame Drawn(Board* board, Reanimation* body, const std::string& track)
    {
        if (body != nullptr) {
            body->SetFramesForLayer(ReanimatorTrackNameToId(track.c_str()));
            body->mAnimTime = 0.5f;
            // The frame itself, not a blend from the one before.
            for (int i = 0; i < body->TrackCount(); ++i)
                body->mTrackInstances[i].mBlendCounter = 0;
        }
        return mScreen.Draw([&](Kova::Graphics& g) { board->Draw(&g); });
    }

    // The board with `plant` idling and blinking as the game blinks it, its blink in the middle,
    // where the lids are shut.
    Frame Blinking(Board* board, Plant* plant, Reanimation* body)
    {
        if (body == nullptr)
            return Drawn(board, body, "");
        Drawn(board, body, "anim_idle");
        plant->DoBlink();
        plant->UpdateReanim(1);
        Reanimation* blink = mApp->ReanimationTryToGet(plant->mBlinkReanimID);
        if (blink != nullptr)
            blink->mAnimTime = 0.5f;
        const Frame f = Drawn(board, body, "anim_idle");
        plant->EndBlink();
        return f;
    }

    // What a figure standing on the board draws over the empty board, and what its shadow adds.
    struct Standing {
        Changed figure, shadow, feet;
    };
    Standing StandingOn(Board* board, const Frame& empty, const Cut& cut)
    {
        Kova::Image* const day = Kova::IMAGE_PLANTSHADOW;
        Kova::Image* const night = Kova::IMAGE_PLANTSHADOW2;
        Kova::IMAGE_PLANTSHADOW = Kova::IMAGE_PLANTSHADOW2 = nullptr;
        const Frame bare = Drawn(board, nullptr, "");
        Kova::IMAGE_PLANTSHADOW = day;
        Kova::IMAGE_PLANTSHADOW2 = night;
        Standing s{
            Difference(empty, bare, cut), Difference(bare, Drawn(board, nullptr, ""), cut), {}};
        s.feet = Feet(empty, bare, cut, s.figure);
        return s;
    }

    bool mParticlesLoaded = false;
    float (*mOldReanimScale)(float);
    platform::LogCapture mLog;
    testsupport::LandscapeScreen mScreen;
    ReanimatorCache mCache;
};

TEST_F(FigureGallery, EveryPlantInEachAnimationAndNoTwoSeedTypesAlike)
{
    std::vector<Frame> idles;
    for (int seed = 0; seed < NUM_SEED_TYPES; ++seed) {
        Board* board = EmptyBoard();
        const SeedType type = SeedType(seed);
        Plant* plant = board->AddPlant(4, 2, type, SeedType(-1));
        ASSERT_NE(plant, nullptr) << seed;
        Reanimation* body = mApp->ReanimationTryToGet(plant->mBodyReanimID);
        const Cut cut = CutAround(plant);
        std::vector<Frame> cells;
        const std::string file = FileOf(GetPlantDefinition(type).mReanimationType);
        for (const std::string& track : Animations(file)) {
            // The plant's own update places its body (the left repeater faces left).
            plant->UpdateReanim(1);
            if (track.find("blink") != std::string::npos)
                cells.push_back(Crop(Blinking(board, plant, body), cut));
            else
                cells.push_back(Crop(Drawn(board, body, track), cut));
        }
        Save(Sheet(cells, 8), "plant_" + std::to_string(seed) + "_" + file);
        idles.push_back(cells[0]);
        mApp->KillBoard();
    }
    Save(Sheet(idles, 11), "all_plants");
    for (size_t a = 0; a < idles.size(); ++a)
        for (size_t b = a + 1; b < idles.size(); ++b)
            EXPECT_TRUE(idles[a].rgba != idles[b].rgba) << "seed types " << a << " and " << b;
}

TEST_F(FigureGallery, EveryZombieInEachAnimationAndNoTwoZombieTypesAlike)
{
    std::vector<Frame> walks;
    for (int z = 0; z < NUM_ZOMBIE_TYPES; ++z) {
        Board* board = EmptyBoard();
        Zombie* zombie = AddZombie(board, z);
        ASSERT_NE(zombie, nullptr) << z;
        Reanimation* body = mApp->ReanimationTryToGet(zombie->mBodyReanimID);
        const Cut cut = CutAround(zombie);
        std::vector<Frame> cells;
        const std::string file = FileOf(GetZombieDefinition(ZombieType(z)).mReanimationType);
        for (const std::string& track : Animations(file))
            cells.push_back(Crop(Drawn(board, body, track), cut));
        Save(Sheet(cells, 6), "zombie_" + std::to_string(z) + "_" + file);
        walks.push_back(cells[0]);
        mApp->KillBoard();
    }
    Save(Sheet(walks, 9), "all_zombies");
    for (size_t a = 0; a < walks.size(); ++a)
        for (size_t b = a + 1; b < walks.size(); ++b)
            EXPECT_TRUE(walks[a].rgba != walks[b].rgba) << "zombie types " << a << " and " << b;
}

// A plant's shadow lies under the plant: the middle of the dark patch it casts is the middle of
// the foot of its figure, give or take an eighth of its cell.
TEST_F(FigureGallery, EveryPlantStandsOnItsShadow)
{
    const int f = Size().Factor();
    for (int seed = 0; seed < NUM_SEED_TYPES; ++seed) {
        SCOPED_TRACE("seed type " + std::to_string(seed));
        Board* board = EmptyBoard();
        const Frame empty = Drawn(board, nullptr, "");
        Plant* plant = board->AddPlant(4, 2, SeedType(seed), SeedType(-1));
        ASSERT_NE(plant, nullptr);
        if (Reanimation* body = mApp->ReanimationTryToGet(plant->mBodyReanimID))
            body->mAnimTime = 0;
        plant->UpdateReanim(1);
        const auto [figure, shadow, feet] = StandingOn(board, empty, CutAround(plant));
        mApp->KillBoard();
        ASSERT_GT(figure.count, 0);
        // A plant that casts none, or whose figure hides all but a sliver of it.
        if (shadow.right - shadow.left < 6 * f)
            continue;
        EXPECT_NEAR(shadow.MiddleX(), feet.MeanX(), 5.0 * f);
    }
}

// A zombie stands on its shadow with its hit box over its body, walking either way: the middle
// of its hit box is the middle of its figure, and the middle of its shadow that of its feet,
// give or take a tenth of a cell.
TEST_F(FigureGallery, EveryZombieStandsOnItsShadowUnderItsHitBox)
{
    const int f = Size().Factor();
    // Turned round, the vehicles, the giants and the pole vaulter stand off their boxes: the
    // game turns their figures about a point of their own and their boxes about another.
    auto turnsOverItsBox = [](int z) {
        return z != ZOMBIE_POLE_VAULTING && z != ZOMBIE_FROSTCART && z != ZOMBIE_BOBSLED_TEAM &&
               z != ZOMBIE_CATAPULT && z != ZOMBIE_GARGANTUAR && z != ZOMBIE_REDEYED_GARGANTUAR;
    };
    for (int z = 0; z < NUM_ZOMBIE_TYPES; ++z)
        for (bool backwards : {false, true}) {
            if (z == ZOMBIE_BOSS || z == ZOMBIE_BUNGEE || (backwards && !turnsOverItsBox(z)))
                continue;
            SCOPED_TRACE("zombie type " + std::to_string(z) + (backwards ? " backwards" : ""));
            Board* board = EmptyBoard();
            const Frame empty = Drawn(board, nullptr, "");
            Zombie* zombie = AddZombie(board, z);
            ASSERT_NE(zombie, nullptr);
            zombie->mMindControlled = backwards;
            zombie->UpdateReanim(1);
            const auto [figure, shadow, feet] = StandingOn(board, empty, CutAround(zombie));
            const Kova::TRect<int> box = zombie->GetZombieRect();
            const double boxMiddle = Kova::Scale(box.mX + box.mWidth / 2.0f);
            mApp->KillBoard();
            ASSERT_GT(figure.count, 0);
            EXPECT_NEAR(figure.MeanX(), boxMiddle, 6.0 * f);
            // The snorkeller casts its shadow far behind it, where it swims.
            if (shadow.count > 0 && z != ZOMBIE_SNORKEL) {
                EXPECT_NEAR(shadow.MiddleX(), feet.MeanX(), 7.0 * f);
            }
        }
}

// A plant the zombies wear down shows its worn look below two thirds of its health and its low
// look below a third, each its own picture. Sheet: damaged.png, each plant whole, worn and low.
TEST_F(FigureGallery, EveryPlantThatWearsShowsItsWornAndLowLooks)
{
    std::vector<Frame> cells;
    for (SeedType type : {SEED_WALL_NUT, SEED_TALL_NUT, SEED_GARLIC, SEED_PUMPKIN}) {
        Board* board = EmptyBoard();
        Plant* plant = board->AddPlant(4, 2, type, SeedType(-1));
        ASSERT_NE(plant, nullptr) << type;
        const Cut cut = CutAround(plant);
        std::vector<Frame> looks = {Crop(Drawn(board, nullptr, ""), cut)};
        for (int thirds : {2, 1}) {
            plant->mPlantHealth = plant->mPlantMaxHealth * thirds / 3 - 1;
            plant->Animate();
            looks.push_back(Crop(Drawn(board, nullptr, ""), cut));
        }
        EXPECT_TRUE(looks[1].rgba != looks[0].rgba) << "seed type " << type << " shows no wear";
        EXPECT_TRUE(looks[2].rgba != looks[1].rgba) << "seed type " << type << " shows no low look";
        cells.insert(cells.end(), looks.begin(), looks.end());
        mApp->KillBoard();
    }
    Save(Sheet(cells, 6), "damaged");
}

// A zombie that loses its arm, then its head, shows each loss: the drawn pieces hide on the
// tracks the game hides for its type (and the stump takes the upper arm's place), and what it
// throws flies off drawn, never a placeholder. Sheet: losses.png, each type whole, armless,
// headless, and its arm and head in flight.
constexpr int kPiecesFlying = 12; // frames: the pieces well clear of the body, not yet landed

TEST_F(FigureGallery, EveryZombieShowsTheArmAndTheHeadItLoses)
{
    LoadParticles();
    std::vector<Frame> cells;
    for (int z = 0; z < NUM_ZOMBIE_TYPES; ++z) {
        Board* board = EmptyBoard();
        Zombie* zombie = AddZombie(board, z);
        ASSERT_NE(zombie, nullptr) << z;
        const Cut cut = CutAround(zombie);
        const Frame whole = Crop(Drawn(board, nullptr, ""), cut);
        zombie->DropArm(DAMAGE_NO_REMAINS);
        const Frame armless = Crop(Drawn(board, nullptr, ""), cut);
        zombie->DropHead(DAMAGE_NO_REMAINS);
        const Frame headless = Crop(Drawn(board, nullptr, ""), cut);
        if (!zombie->mHasArm) {
            EXPECT_TRUE(armless.rgba != whole.rgba) << "zombie type " << z << " keeps its arm";
        }
        // A plant head is the plant's own animation, which goes with the remains.
        const bool plantHead = z >= ZOMBIE_PEASHOOTER_HEAD && z <= ZOMBIE_TALLNUT_HEAD;
        if (!zombie->mHasHead && !plantHead) {
            EXPECT_TRUE(headless.rgba != armless.rgba) << "zombie type " << z << " keeps its head";
        }
        mApp->KillBoard();
        // Lost in a fight, the arm and the head fly off as pictures of their own.
        board = EmptyBoard();
        zombie = AddZombie(board, z);
        ASSERT_NE(zombie, nullptr) << z;
        zombie->DropArm(0);
        zombie->DropHead(0);
        for (int frame = 0; frame < kPiecesFlying; ++frame)
            mApp->mEffectSystem->Update();
        const Frame thrown = Drawn(board, nullptr, "");
        EXPECT_LT(PlaceholderPixels(thrown), Bundle::kLeastMarkedPixels)
            << "zombie type " << z << " throws a placeholder picture";
        cells.insert(cells.end(), {whole, armless, headless, Crop(thrown, cut)});
        mApp->KillBoard();
    }
    Save(Sheet(cells, 8), "losses");
}

// Every effect of the game's table, started in the middle of the board and seen in flight:
// each throws a picture of its own, never a placeholder. Sheet: effects.png, in table order.
TEST_F(FigureGallery, EveryEffectFliesAPictureOfItsOwn)
{
    LoadParticles();
    const int f = Size().Factor();
    const Cut cut{Kova::Scale(400) - 60 * f, Kova::Scale(300) - 60 * f, 120 * f, 120 * f};
    std::vector<Frame> cells;
    for (int effect = 0; effect < kTurvParticleCount; ++effect) {
        Board* board = EmptyBoard();
        mApp->AddZelParticle(400, 300, 400000, ParticleEffect(effect));
        for (int frame = 0; frame < kPiecesFlying; ++frame)
            mApp->mEffectSystem->Update();
        cells.push_back(Crop(Drawn(board, nullptr, ""), cut));
        EXPECT_LT(PlaceholderPixels(cells.back()), Bundle::kLeastMarkedPixels)
            << gTurvParticleArray[effect].mParticleFileName << " throws a placeholder picture";
        mApp->KillBoard();
    }
    Save(Sheet(cells, 13), "effects");
}

// The zombies that lose no pieces show their wear instead, as the game swaps it in at each
// stage of their health: the gargantuars' torn coat, worn forearm, bandaged foot and cracked
// head, the catapult's split siding and cracked pole, the cart's dents. Sheet: wear.png, each
// type whole, at stage 1 and at stage 2.
TEST_F(FigureGallery, TheZombiesThatKeepTheirPiecesShowTheirWear)
{
    std::vector<Frame> cells;
    for (ZombieType type :
         {ZOMBIE_GARGANTUAR, ZOMBIE_REDEYED_GARGANTUAR, ZOMBIE_CATAPULT, ZOMBIE_FROSTCART}) {
        SCOPED_TRACE(int(type));
        Board* board = EmptyBoard();
        Zombie* zombie = AddZombie(board, type);
        ASSERT_NE(zombie, nullptr);
        const Cut cut = CutAround(zombie);
        std::vector<Frame> stages = {Crop(Drawn(board, nullptr, ""), cut)};
        for (int stage = 1; stage <= 2; ++stage) {
            while (zombie->GetBodyDamageIndex() < stage && !zombie->mDead)
                zombie->TakeBodyDamage(10, DAMAGE_SILENT, false);
            zombie->UpdateReanim(1);
            stages.push_back(Crop(Drawn(board, nullptr, ""), cut));
            EXPECT_TRUE(stages[stage].rgba != stages[stage - 1].rgba) << "stage " << stage;
        }
        cells.insert(cells.end(), stages.begin(), stages.end());
        mApp->KillBoard();
    }
    Save(Sheet(cells, 6), "wear");
}

} // namespace
