// The seed chooser's rules: which seeds may be picked or are advised against, the start checks
// with their warnings, Rezuv Zedu's three packets and the number of grid rows.
#include <algorithm>

#include "framework/util/MTRand.h"
#include "game/app/DialogIds.h"
#include "game/app/GameMode.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelRandom.h"
#include "game/effects/ZelStringFile.h"
#include "game/objects/Plant.h"
#include "game/screens/CutScene.h"
#include "game/screens/SeedChooserScreen.h"
#include "game/zombies/ZombieDefinitions.h"

namespace {
// Negative, so the range check in RezuvZeduPickSeeds rejects it as a seed index.
constexpr int kNoPick = -666;
// Bit of SeedNotRecommendedForLevel: a night plant on a stage that is not at night.
constexpr unsigned kNocturnalByDay = 1u << 0;

struct UpgradeWarning {
    int mWarning;
    SeedType mUpgrade;
    SeedType mBase;
};

// The numbers 10 to 17 index mWarningAccepted, so each must stay below kNumWarnings and differ
// from 0 to 9, which OnStartButton uses itself. Table order is the order in which the questions
// come up.
constexpr UpgradeWarning kUpgradeWarnings[] = {
    {10, SEED_GATLING_PEA, SEED_REPEATER},     {11, SEED_WINTER_MELON, SEED_MELON_PULT},
    {12, SEED_TWIN_SUNFLOWER, SEED_SUNFLOWER}, {13, SEED_SPIKEROCK, SEED_SPIKEWEED},
    {14, SEED_COB_CANNON, SEED_KERNEL_PULT},   {15, SEED_GOLD_MAGNET, SEED_MAGNET_SHROOM},
    {16, SEED_GLOOM_SHROOM, SEED_FUME_SHROOM}, {17, SEED_CATTAIL, SEED_LILY_PAD},
};

} // namespace

bool SeedChooserScreen::SeedNotAllowedToPick(SeedType seed)
{
    if (mApp->mGameMode != GAMEMODE_CHALLENGE_LAST_STAND)
        return false;
    return seed == SEED_SUNFLOWER || seed == SEED_SUN_SHROOM || seed == SEED_TWIN_SUNFLOWER ||
           seed == SEED_SEA_SHROOM || seed == SEED_PUFF_SHROOM;
}

unsigned SeedChooserScreen::SeedNotRecommendedToPick(SeedType seed)
{
    unsigned mask = mBoard->SeedNotRecommendedForLevel(seed);
    // A coffee bean in the bank lifts only the night plant objection: a mask of 1 becomes 0, a
    // mask of 3 becomes 2 and still advises against the seed.
    if (PickedPlantType(SEED_COFFEE_BEAN))
        mask &= ~kNocturnalByDay;
    return mask;
}

// Packets still flying to the bank do not count, since only SEED_IN_BANK passes. An imitater in
// the bank answers for two types, SEED_IMITATER and the one it copies.
bool SeedChooserScreen::PickedPlantType(SeedType seed)
{
    for (int i = 0; i < kNumChooserSeeds; ++i) {
        const ChosenSeed& chosen = mChosenSeeds[i];
        if (chosen.mState != SEED_IN_BANK)
            continue;
        if (chosen.mSeedType == seed ||
            (chosen.mSeedType == SEED_IMITATER && chosen.mImitaterType == seed))
            return true;
    }
    return false;
}

bool SeedChooserScreen::FlyersAreComing()
{
    // The clamp keeps the wave index inside mZombiesInWave whatever the board reports.
    const int waves = std::clamp(int(mBoard->mNumWaves), 0, kMaxZombieWaves);
    for (int wave = 0; wave < waves; ++wave) {
        for (int i = 0; i < kMaxZombiesInWave; ++i) {
            const ZombieType type = mBoard->mZombiesInWave[wave][i];
            // The entry -1 ends a wave's list, so the slots after it are not read.
            if (type == ZombieType(-1))
                break;
            if (type == ZOMBIE_BALLOON)
                return true;
        }
    }
    return false;
}

// Looks at plants standing on the board, not at the bank; OnStartButton tests the bank's packets
// separately.
bool SeedChooserScreen::FlyProtectionCurrentlyPlanted()
{
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        if (plant->mSeedType == SEED_CATTAIL || plant->mSeedType == SEED_CACTUS)
            return true;
    }
    return false;
}

// Returns true only if the player has already accepted this warning. Otherwise it opens the box
// and returns false, and the caller must stop there: the answer comes later through
// TurvMessageBoxDone, which finds the warning in mPendingWarning. The number is used as an index
// unchecked.
bool SeedChooserScreen::DisplayRepickWarningDialog(int warning, const wchar_t* text)
{
    if (mWarningAccepted[warning])
        return true;
    mPendingWarning = warning;
    mApp->TurvMessageBox(DIALOG_REPICK_WARNING, L"[DIALOG_WARNING]", text, L"[DIALOG_BUTTON_YES]",
                         L"[REPICK_BUTTON]", 1, this, 30);
    return false;
}

bool SeedChooserScreen::CheckSeedUpgrade(int warning, SeedType upgrade, SeedType base)
{
    if (mApp->IsSurvivalMode() || mWarningAccepted[warning])
        return true;
    // Only an upgrade picked without its base is worth a question, such as a gatling pea with no
    // repeater in the bank.
    if (!PickedPlantType(upgrade) || PickedPlantType(base))
        return true;
    KovaString text = ZelStringTranslate(L"[SEED_CHOOSER_UPGRADE_WARNING]");
    text = ZelReplaceString(text, L"{UPGRADE_TO}", Plant::GetNameString(upgrade, SEED_NONE));
    text = ZelReplaceString(text, L"{UPGRADE_FROM}", Plant::GetNameString(base, SEED_NONE));
    return DisplayRepickWarningDialog(warning, text.c_str());
}

// Shows at most one warning per run, because every check returns as soon as its box opens. The
// method is built to be run again from the top: accepted warnings pass at once, so the next run
// gets as far as the first one still open.
void SeedChooserScreen::OnStartButton()
{
    const int mode = mApp->mGameMode;
    const int level = mBoard->mLevel;
    const bool firstTime = mApp->IsFirstTimeAdventureMode();
    const bool repick = mBoard->mCutScene && mBoard->mCutScene->IsSurvivalRepick();
    auto picked = [this](SeedType seed) { return PickedPlantType(seed); };

    if (mode == GAMEMODE_CHALLENGE_ART_CHALLENGE_SEEING_STARS && !picked(SEED_STARFRUIT) &&
        !DisplayRepickWarningDialog(0, L"[SEED_CHOOSER_SEEING_STARS_WARNING]"))
        return;
    if (firstTime && level == 11 && !picked(SEED_PUFF_SHROOM) &&
        !DisplayRepickWarningDialog(1, L"[SEED_CHOOSER_PUFFSHROOM_WARNING]"))
        return;
    // Last Stand is exempt because SeedNotAllowedToPick bars these three sun plants there, so the
    // player could not follow the advice.
    const bool noSun = !picked(SEED_SUNFLOWER) && !picked(SEED_TWIN_SUNFLOWER) &&
                       !picked(SEED_SUN_SHROOM) && !repick && mode != GAMEMODE_CHALLENGE_LAST_STAND;
    bool poolCheck = true;
    if (noSun) {
        if (firstTime && level == 11) {
            if (!DisplayRepickWarningDialog(2, L"[SEED_CHOOSER_NIGHT_SUN_WARNING]"))
                return;
            // Accepting the night sun warning on a first level 11 also skips the pool question.
            // After the general sun warning 3 the pool is still checked.
            poolCheck = false;
        } else if (!DisplayRepickWarningDialog(3, L"[SEED_CHOOSER_SUN_WARNING]")) {
            return;
        }
    }
    if (poolCheck && mBoard->StageHasPool() && !picked(SEED_LILY_PAD) && !picked(SEED_SEA_SHROOM) &&
        !picked(SEED_TANGLE_KELP) && !repick) {
        const bool lily = firstTime && level == 21;
        if (!DisplayRepickWarningDialog(lily ? 4 : 5, lily ? L"[SEED_CHOOSER_LILY_WARNING]"
                                                           : L"[SEED_CHOOSER_POOL_WARNING]"))
            return;
    }
    // Without the ownership test, a player who has no flower pot would be told to pick one.
    if (mBoard->StageHasRoof() && !picked(SEED_FLOWER_POT) && mApp->HasSeedType(SEED_FLOWER_POT) &&
        !DisplayRepickWarningDialog(6, L"[SEED_CHOOSER_ROOF_WARNING]"))
        return;
    if (mode == GAMEMODE_CHALLENGE_ART_CHALLENGE_WALLNUT && !picked(SEED_WALL_NUT) &&
        !DisplayRepickWarningDialog(7, L"[SEED_CHOOSER_ART_WALLNUT_WARNING]"))
        return;
    // All three packets are needed: starfruit and wall-nut without the umbrella leaf still warn.
    if (mode == GAMEMODE_CHALLENGE_ART_CHALLENGE_SUNFLOWER &&
        !(picked(SEED_STARFRUIT) && picked(SEED_UMBRELLA_LEAF) && picked(SEED_WALL_NUT)) &&
        !DisplayRepickWarningDialog(8, L"[SEED_CHOOSER_ART_2_WARNING]"))
        return;
    if (FlyersAreComing() && !FlyProtectionCurrentlyPlanted() && !picked(SEED_CATTAIL) &&
        !picked(SEED_CACTUS) && !picked(SEED_BLOVER) &&
        !DisplayRepickWarningDialog(9, L"[SEED_CHOOSER_FLYER_WARNING]"))
        return;
    for (const UpgradeWarning& upgrade : kUpgradeWarnings) {
        if (!CheckSeedUpgrade(upgrade.mWarning, upgrade.mUpgrade, upgrade.mBase))
            return;
    }
    CloseSeedChooser();
}

void SeedChooserScreen::TurvMessageBoxDone(int result)
{
    // Any other result leaves the warning unaccepted and the chooser open, so the next start asks
    // again.
    if (result != 1000)
        return;
    if (mPendingWarning >= 0 && mPendingWarning < kNumWarnings)
        mWarningAccepted[mPendingWarning] = true;
    // Only requests another start; the checks are not run from inside the callback.
    mDoStartButton = true;
}

// Draws r below the total weight and returns the first item whose running sum exceeds it. With
// weights 1, 0, 1 the total is 2: r = 0 gives the first item, r = 1 the third. A zero weight never
// raises the sum, so that item cannot be drawn.
int SeedChooserScreen::PickFromWeightedArrayUsingSpecialRandSeed(const ZelWeightedArray* array,
                                                                 int count, Kova::MTRand& rand)
{
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += array[i].mWeight;
    // Leaves before asking the generator for a number from an empty range.
    if (total <= 0)
        return kNoPick;
    const int r = int(rand.Next(static_cast<unsigned long>(total)));
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += array[i].mWeight;
        if (sum > r)
            return array[i].mItem;
    }
    return kNoPick;
}

// Fills bank slots 0 to 2 directly, without flights, so mSeedsInFlight stays untouched. Entry i of
// the weights stands for seed type i, which lets the special cases below index by seed.
void SeedChooserScreen::RezuvZeduPickSeeds()
{
    ZelWeightedArray weights[kNumChooserSeeds];
    for (int seed = 0; seed < kNumChooserSeeds; ++seed) {
        const SeedType type = SeedType(seed);
        const bool eligible = IsOwnedSeed(seed) && SeedNotRecommendedToPick(type) == 0 &&
                              !SeedNotAllowedToPick(type) && !Plant::IsUpgrade(type) &&
                              type != SEED_IMITATER && type != SEED_UMBRELLA_LEAF &&
                              type != SEED_BLOVER;
        weights[seed] = {seed, eligible ? 1 : 0};
    }
    // Umbrella leaf and blover start at weight 0 and join the draw only when the level gives them
    // a use.
    if (mBoard->mZombieAllowed[ZOMBIE_BUNGEE] || mBoard->mZombieAllowed[ZOMBIE_CATAPULT])
        weights[SEED_UMBRELLA_LEAF].mWeight = 1;
    if (mBoard->mZombieAllowed[ZOMBIE_BALLOON] || mBoard->StageHasFog())
        weights[SEED_BLOVER].mWeight = 1;
    if (mBoard->StageHasRoof())
        weights[SEED_TORCHWOOD].mWeight = 0;

    // Seeding from the level makes the same weights yield the same three packets each time.
    Kova::MTRand rand(static_cast<unsigned long>(mBoard->GetLevelRandSeed()));
    for (int slot = 0; slot < 3; ++slot) {
        const int seed = PickFromWeightedArrayUsingSpecialRandSeed(weights, kNumChooserSeeds, rand);
        // With fewer than three candidates the draw runs dry, and the slots filled so far stand.
        if (seed < 0 || seed >= kNumChooserSeeds)
            return;
        // Prevents duplicates: five candidates give totals of 5, 4 and 3 over the three draws.
        weights[seed].mWeight = 0;
        ChosenSeed& chosen = mChosenSeeds[seed];
        chosen.mX = 0;
        chosen.mY = mBoard->GetSeedPacketPositionY(slot);
        // Start and end of the flight both match the resting place, so no old flight data remains.
        chosen.mFlightStartX = chosen.mFlightEndX = chosen.mX;
        chosen.mFlightStartY = chosen.mFlightEndY = chosen.mY;
        chosen.mState = SEED_IN_BANK;
        chosen.mBankIndex = slot;
        chosen.mPickedByRezuvZedu = true;
        ++mSeedsInBank;
    }
}

bool SeedChooserScreen::Has12Rows()
{
    if (mApp->HasFinishedAdventure())
        return true;
    // Relies on the enum keeping the upgrade seeds together from gatling pea to cob cannon; owning
    // one of them is enough.
    for (int seed = SEED_GATLING_PEA; seed <= SEED_COB_CANNON; ++seed) {
        if (IsOwnedSeed(seed))
            return true;
    }
    return false;
}
