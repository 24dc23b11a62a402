// The art challenges: a picture of wanted plants on the dozi, shown faintly until each cell holds
// its plant; the level award drops once the picture is complete.
#include "game/minigames/Challenge.h"

#include "framework/graphics/Graphics.h"
#include "game/app/ReanimatorCache.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"

namespace {

// Turns the current game mode into a picture of wanted seeds and plays the art challenge against
// it. Planting refusals, the sparkle for a right plant, the completion test and the faint preview
// all read the picture through GetArtChallengeSeed, so they agree about every cell. No progress is
// stored: each matching plant handed to PlantAdded makes CheckForCompleteArtChallenge compare the
// board with the picture afresh, and a cell that has lost its plant counts as open again.
constexpr int kArtRows = 6;
constexpr int kArtColumns = 9;
constexpr int kRenderOrderArtSparkle = 400000;
// The pictures are placed for the 480 x 320 screen whatever the current scale.
constexpr double kArtScreenScale = 0.53333333333;

// One-letter names keep each picture legible as a grid; o marks a cell that asks for nothing.
constexpr SeedType o = SEED_NONE;
constexpr SeedType W = SEED_WALL_NUT;
constexpr SeedType S = SEED_STARFRUIT;
constexpr SeedType U = SEED_UMBRELLA_LEAF;

using ArtPicture = SeedType[kArtRows][kArtColumns];

// clang-format off
constexpr ArtPicture gArtChallengeWallnut = {
    {o, o, o, o, W, W, W, o, o},
    {o, o, o, W, o, o, o, W, o},
    {o, o, o, W, o, o, o, W, o},
    {o, o, o, W, o, o, o, W, o},
    {o, o, o, o, W, W, W, o, o},
    {o, o, o, o, o, o, o, o, o},
};

// The first index is the row, from the top: [0][2] wants a starfruit, [1][2] a wall-nut. Row 5 is
// blank in all three pictures, so a dozi of five rows can still be completed.
constexpr ArtPicture gArtChallengeSunFlower = {
    {o, o, S, S, S, o, o, o, o},
    {o, S, W, W, W, S, o, o, o},
    {o, o, S, S, S, o, o, o, o},
    {o, o, o, U, o, o, o, o, o},
    {o, o, U, U, U, o, o, o, o},
    {o, o, o, o, o, o, o, o, o},
};

constexpr ArtPicture gArtChallengeStarfruit = {
    {o, o, o, S, o, o, o, o, o},
    {o, o, o, S, S, o, o, o, o},
    {o, S, S, S, S, S, S, o, o},
    {o, o, o, S, S, S, o, o, o},
    {o, o, o, S, o, o, S, o, o},
    {o, o, o, o, o, o, o, o, o},
};
// clang-format on

const ArtPicture* PictureOfMode(int mode)
{
    switch (mode) {
    case GAMEMODE_CHALLENGE_ART_CHALLENGE_WALLNUT:
        return &gArtChallengeWallnut;
    case GAMEMODE_CHALLENGE_ART_CHALLENGE_SUNFLOWER:
        return &gArtChallengeSunFlower;
    case GAMEMODE_CHALLENGE_ART_CHALLENGE_SEEING_STARS:
        return &gArtChallengeStarfruit;
    default:
        return nullptr;
    }
}

} // namespace

SeedType Challenge::GetArtChallengeSeed(int column, int row)
{
    const ArtPicture* picture = PictureOfMode(mApp->mGameMode);
    // A mode without a picture and a cell outside the grid both read as SEED_NONE, which the
    // callers take as no demand.
    if (picture == nullptr || column < 0 || column >= kArtColumns || row < 0 || row >= kArtRows)
        return SEED_NONE;
    return (*picture)[row][column];
}

int Challenge::CanPlantAtArtChallenge(int column, int row, SeedType seed)
{
    const SeedType wanted = GetArtChallengeSeed(column, row);
    // Lily pads and pumpkins may share a cell with the wanted plant, so they pass here, though no
    // picture counts them.
    if (wanted != SEED_NONE && seed != wanted && seed != SEED_LILY_PAD && seed != SEED_PUMPKIN)
        return PLANTING_NOT_ON_ART;
    // The two cells inside the wall-nut ring stay empty.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_ART_CHALLENGE_WALLNUT && row == 1 &&
        (column == 4 || column == 6))
        return PLANTING_NOT_HERE;
    return PLANTING_OK;
}

void Challenge::PlantAdded(Plant* plant)
{
    if (!mApp->IsArtChallenge() || plant == nullptr)
        return;
    if (GetArtChallengeSeed(plant->mPlantCol, plant->mRow) != plant->mSeedType)
        return;
    mApp->PlayFoley(FOLEY_DIAMOND);
    mApp->AddZelParticle(float(plant->mX + 40), float(plant->mY + 40), kRenderOrderArtSparkle,
                         PARTICLE_PRESENT_PICKUP);
    CheckForCompleteArtChallenge(plant->mPlantCol, plant->mRow);
}

// The cell passed in only says where the award drops; the test covers the whole picture. Call it
// only in a mode that has one: without a picture every cell is skipped and the award drops at
// once.
void Challenge::CheckForCompleteArtChallenge(int column, int row)
{
    if (mBoard->mLevelAwardSpawned)
        return;
    for (int y = 0; y < kArtRows; ++y) {
        for (int x = 0; x < kArtColumns; ++x) {
            const SeedType wanted = GetArtChallengeSeed(x, y);
            if (wanted == SEED_NONE)
                continue;
            const Plant* plant = mBoard->GetTopPlantAt(x, y, TOPPLANT_ONLY_NORMAL_POSITION);
            if (plant == nullptr || plant->mSeedType != wanted)
                return;
        }
    }
    SpawnLevelAward(column, row);
}

void Challenge::DrawArtChallenge(Kova::Graphics* g)
{
    ReanimatorCache* pictures = mApp->mReanimatorCache;
    if (pictures == nullptr)
        return;
    g->SetColorizeImages(true);
    // Alpha 128 of 255 is about half opacity. Colorizing stays on in g until it is switched off
    // below, or later images would be tinted too.
    g->SetColor(Kova::Color(255, 255, 255, 128));
    for (int row = 0; row < kArtRows; ++row) {
        for (int column = 0; column < kArtColumns; ++column) {
            const SeedType wanted = GetArtChallengeSeed(column, row);
            // Any plant in the normal position hides the preview, even one of the wrong kind.
            if (wanted == SEED_NONE ||
                mBoard->GetTopPlantAt(column, row, TOPPLANT_ONLY_NORMAL_POSITION) != nullptr)
                continue;
            // For example, a board x of 300 becomes 300 * 0.5333 + 20 = 180.
            const float x = float(mBoard->GridToPixelX(column, row) * kArtScreenScale + 20);
            const float y = float(mBoard->GridToPixelY(column, row) * kArtScreenScale + 42);
            // (x, y) is where the plant stands: the middle of the cell's foot.
            pictures->DrawCachedPlant(g, x, y, wanted, 0, true);
        }
    }
    g->SetColorizeImages(false);
}
