// What the coin shop needs of the Zen garden: a random seed for the mystery plant, adding a
// bought plant to a free spot of the main garden, and whether that garden is full.
#include <vector>

#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"

namespace {

// These two bounds size the taken grid in AddPottedPlant, and their product, 8 * 4 = 32, is the
// limit in IsZenGardenFull. The stage test there names row 3 directly, so a change to the row
// count has to reach that test as well.
constexpr int kMainGardenColumns = 8;
constexpr int kMainGardenRows = 4;
constexpr int kMainGardenSpots = kMainGardenColumns * kMainGardenRows;

PlayerInfo* Profile() { return gTurvApp ? gTurvApp->mPlayerInfo : nullptr; }

} // namespace

// Copies the seed numbers 0 to 39 without 33 and 38 into a packed list, then picks from those 38
// entries, so an excluded seed can't come up and no second draw is needed.
int ZenGarden::PickRandomSeedType()
{
    int seeds[40];
    int count = 0;
    for (int seed = 0; seed < 40; ++seed) {
        if (seed != 33 && seed != 38)
            seeds[count++] = seed;
    }
    return ZelPickFromArray(seeds, count);
}

// Copies the plant into the first unused slot of the profile, so the caller may pass a local and
// let it go afterwards. Nothing is added without a profile or a plant, or when the profile already
// holds kMaxPottedPlants.
void ZenGarden::AddPottedPlant(PottedPlant* plant)
{
    PlayerInfo* profile = Profile();
    if (!profile || !plant || profile->mNumPottedPlants >= PlayerInfo::kMaxPottedPlants)
        return;
    bool taken[kMainGardenColumns][kMainGardenRows] = {};
    for (int i = 0; i < profile->mNumPottedPlants; ++i) {
        const PottedPlant& other = profile->mPottedPlants[i];
        // Records in the other gardens don't block a spot here, and the range test keeps a stored
        // spot outside the 8 by 4 grid from writing past the array.
        if (other.mGarden == 0 && other.mSpotX >= 0 && other.mSpotX < kMainGardenColumns &&
            other.mSpotY >= 0 && other.mSpotY < kMainGardenRows)
            taken[other.mSpotX][other.mSpotY] = true;
    }
    // He stands over the left columns and the top and bottom rows while on stage.
    const bool zeduOnStage = gTurvApp && gTurvApp->mRezuvZeduState != 0;
    std::vector<ZelWeightedGridArray> free;
    for (int x = 0; x < kMainGardenColumns; ++x) {
        for (int y = 0; y < kMainGardenRows; ++y) {
            // With him on stage only columns 2 to 7 of rows 1 and 2 stay open, which is 6 * 2 = 12
            // of the 32 spots.
            if (taken[x][y] || (zeduOnStage && (x < 2 || y == 0 || y == 3)))
                continue;
            // The weight is 1 for each spot, so none is favoured.
            free.push_back({x, y, 1});
        }
    }
    // The count doubles as the index of the next slot and is raised only after the record has been
    // filled in.
    PottedPlant& added = profile->mPottedPlants[profile->mNumPottedPlants];
    added = *plant;
    added.mGarden = 0;
    added.mWateredTime = 0;
    const ZelWeightedGridArray* spot =
        free.empty() ? nullptr : ZelPickFromWeightedGridArray(free.data(), int(free.size()));
    added.mSpotX = spot ? spot->mX : 0;
    added.mSpotY = spot ? spot->mY : 0;
    ++profile->mNumPottedPlants;
}

// Adds up the records in garden 0 and, if asked, the plant presents lying on the board, so 30
// plants and 2 presents already count as full. Without a profile the answer is false.
bool ZenGarden::IsZenGardenFull(bool countPresents)
{
    const PlayerInfo* profile = Profile();
    if (!profile)
        return false;
    int count = 0;
    for (int i = 0; i < profile->mNumPottedPlants; ++i)
        count += profile->mPottedPlants[i].mGarden == 0;
    // Profile() gave a record, which it does only when gTurvApp is set, so the pointer needs no
    // second check.
    Board* board = gTurvApp->mBoard;
    if (countPresents && board) {
        Coin* coin = nullptr;
        while (board->mCoins.IterateNext(coin))
            count += coin->mType == COIN_PLANT_PRESENT || coin->mType == COIN_AWARD_PLANT_PRESENT;
    }
    return count >= kMainGardenSpots;
}
