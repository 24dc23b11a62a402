// The conveyor belt: when the next packet comes onto the belt and which one, a weighted choice
// from the level's table, leaning away from what already waits on the belt or stands planted.
#include <span>

#include "game/minigames/Challenge.h"

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "game/zombies/Zombie.h"

namespace {

// Feeds the conveyor belt: UpdateConveyorBelt counts down on each call and, when the count runs
// out, sets the next interval, has BuildConveyorBeltTable weigh the level's packets, and adds one
// picked at random. The weights start from the fixed tables below and are then bent by the plants
// on the board, the packets already waiting and the last packet delivered. That last packet, kept
// in mLastConveyorSeedType, links one delivery to the next, so it must be recorded after each
// pick.
struct BeltEntry {
    SeedType mSeed;
    int mWeight;
};

constexpr BeltEntry kLevel10[] = {
    {SEED_PEASHOOTER, 20}, {SEED_CHERRY_BOMB, 20}, {SEED_WALL_NUT, 15},   {SEED_REPEATER, 20},
    {SEED_SNOW_PEA, 10},   {SEED_CHOMPER, 5},      {SEED_POTATO_MINE, 10}};
constexpr BeltEntry kLevel20[] = {{SEED_GRAVE_BUSTER, 20},   {SEED_ICE_SHROOM, 15},
                                  {SEED_DOOM_SHROOM, 15},    {SEED_HYPNO_SHROOM, 10},
                                  {SEED_SCAREDY_SHROOM, 15}, {SEED_FUME_SHROOM, 15},
                                  {SEED_PUFF_SHROOM, 10}};
constexpr BeltEntry kLevel30[] = {
    {SEED_LILY_PAD, 25}, {SEED_SQUASH, 5},     {SEED_THREEPEATER, 25}, {SEED_TANGLE_KELP, 5},
    {SEED_JALAPENO, 10}, {SEED_SPIKEWEED, 10}, {SEED_TORCHWOOD, 10},   {SEED_TALL_NUT, 10}};
constexpr BeltEntry kLevel40[] = {
    {SEED_LILY_PAD, 25}, {SEED_SEA_SHROOM, 10}, {SEED_MAGNET_SHROOM, 5}, {SEED_BLOVER, 5},
    {SEED_CACTUS, 15},   {SEED_STARFRUIT, 25},  {SEED_SPLIT_PEA, 5},     {SEED_PUMPKIN, 10}};
constexpr BeltEntry kFinalBoss[] = {{SEED_FLOWER_POT, 55}, {SEED_MELON_PULT, 10},
                                    {SEED_JALAPENO, 12},   {SEED_CABBAGE_PULT, 10},
                                    {SEED_KERNEL_PULT, 5}, {SEED_ICE_SHROOM, 8}};
constexpr BeltEntry kShovel[] = {{SEED_PEASHOOTER, 100}};
// Weights are relative and need not add up to 100: these total 115, so a wall-nut comes 85 times
// in 115, about 74 percent.
constexpr BeltEntry kBowlingExtreme[] = {
    {SEED_WALL_NUT, 85}, {SEED_EXPLODE_O_NUT, 15}, {SEED_GIANT_WALLNUT, 15}};
constexpr BeltEntry kBowling[] = {{SEED_WALL_NUT, 85}, {SEED_EXPLODE_O_NUT, 15}};
constexpr BeltEntry kLittleTrouble[] = {
    {SEED_LILY_PAD, 25}, {SEED_WALL_NUT, 15}, {SEED_PEASHOOTER, 25}, {SEED_CHERRY_BOMB, 35}};
constexpr BeltEntry kStormyNight[] = {{SEED_LILY_PAD, 30},
                                      {SEED_CACTUS, 10},
                                      {SEED_PEASHOOTER, 20},
                                      {SEED_PUFF_SHROOM, 15},
                                      {SEED_CHERRY_BOMB, 25}};
constexpr BeltEntry kBungeeBlitz[] = {
    {SEED_FLOWER_POT, 50}, {SEED_CHOMPER, 25}, {SEED_PUMPKIN, 15}, {SEED_CHERRY_BOMB, 10}};
constexpr BeltEntry kPortalCombat[] = {{SEED_PEASHOOTER, 25}, {SEED_REPEATER, 20},
                                       {SEED_TORCHWOOD, 10},  {SEED_CACTUS, 15},
                                       {SEED_WALL_NUT, 15},   {SEED_CHERRY_BOMB, 15}};
constexpr BeltEntry kColumn[] = {{SEED_FLOWER_POT, 155}, {SEED_MELON_PULT, 5}, {SEED_CHOMPER, 5},
                                 {SEED_PUMPKIN, 15},     {SEED_JALAPENO, 10},  {SEED_SQUASH, 10}};
constexpr BeltEntry kInvisighoul[] = {{SEED_PEASHOOTER, 25}, {SEED_WALL_NUT, 15},
                                      {SEED_KERNEL_PULT, 5}, {SEED_SQUASH, 15},
                                      {SEED_LILY_PAD, 30},   {SEED_ICE_SHROOM, 10}};

} // namespace

// The caller provides the array, and its size is not checked here; kMaxConveyorBeltTable leaves
// ample room for the longest table, eight entries. With no matching level or mode the table stays
// empty and 0 is returned.
int Challenge::BuildConveyorBeltTable(ZelWeightedArray* table)
{
    Board* board = mBoard;
    const int mode = mApp->mGameMode;
    std::span<const BeltEntry> entries;
    // The first test that holds decides, so order matters: the extreme bowling mode is asked for
    // before the general bowling test, which could otherwise give it the shorter table.
    if (board->mLevel == 10)
        entries = kLevel10;
    else if (board->mLevel == 20)
        entries = kLevel20;
    else if (board->mLevel == 30)
        entries = kLevel30;
    else if (board->mLevel == 40)
        entries = kLevel40;
    else if (mApp->IsFinalBossLevel())
        entries = kFinalBoss;
    else if (mApp->IsShovelLevel())
        entries = kShovel;
    else if (mode == GAMEMODE_CHALLENGE_WALLNUT_BOWLING_EXTREME)
        entries = kBowlingExtreme;
    else if (mApp->IsWallnutBowlingLevel())
        entries = kBowling;
    else if (mApp->IsLittleTroubleLevel())
        entries = kLittleTrouble;
    else if (mApp->IsStormyNightLevel())
        entries = kStormyNight;
    else if (mApp->IsBungeeBlitzLevel())
        entries = kBungeeBlitz;
    else if (mode == GAMEMODE_CHALLENGE_PORTAL_COMBAT)
        entries = kPortalCombat;
    else if (mode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM)
        entries = kColumn;
    else if (mode == GAMEMODE_CHALLENGE_INVISIGHOUL)
        entries = kInvisighoul;

    const SeedBank* bank = board->mSeedBank;
    const int count = int(entries.size());
    // -1 means not counted yet; the pots are counted at most once per table, when the first
    // catapult plant needs the number.
    int bossPotsEmpty = -1;
    int i = 0;
    for (const BeltEntry& entry : entries) {
        const SeedType seed = entry.mSeed;
        const int onBelt = bank->CountOfTypeOnConveyorBelt(seed);
        int weight = entry.mWeight;
        table[i] = {seed, weight};
        // No more grave busters than graves: with 3 graves, 1 planted and 2 on the belt, the
        // weight is 0. The entry keeps its slot so that the returned count stays right, and the
        // continue keeps the belt rule below from raising the weight to 1 or 5 again.
        if (seed == SEED_GRAVE_BUSTER &&
            board->CountPlantByType(seed) + onBelt >= board->GetGraveStoneCount()) {
            table[i++].mWeight = 0;
            continue;
        }
        // The weight slides in a straight line from its table value down to 1 as pads planted and
        // waiting approach 18: a weight of 25 is about 13 at 9 pads.
        if (seed == SEED_LILY_PAD)
            weight = ZelAnimateCurve(0, 18, board->CountPlantByType(seed) + onBelt, weight, 1,
                                     CURVE_LINEAR);
        if (seed == SEED_FLOWER_POT)
            weight =
                ZelAnimateCurve(0, mode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM ? 45 : 35,
                                board->CountPlantByType(seed) + onBelt, weight, 1, CURVE_LINEAR);
        if (mApp->IsFinalBossLevel()) {
            // Catapult plants are held back while few pots are free to take them. A melon-pult's
            // 10 becomes 2 with under three empty pots and 3 with under six; integer division
            // leaves the kernel-pult's 5 at 1 in both cases.
            if (seed == SEED_MELON_PULT || seed == SEED_KERNEL_PULT || seed == SEED_CABBAGE_PULT) {
                if (bossPotsEmpty < 0)
                    bossPotsEmpty = board->CountEmptyPotsOrLilies(SEED_FLOWER_POT);
                if (bossPotsEmpty < 3)
                    weight /= 5;
                else if (bossPotsEmpty < 6)
                    weight /= 3;
            }
            if (seed == SEED_FLOWER_POT) {
                Zombie* boss = board->GetBossZombie();
                // In this phase 500 replaces the falling pot weight and swamps the rest of the
                // boss table, which adds up to 45 at most. The belt rule below still applies, so
                // pots already waiting can bring it down again.
                if (boss != nullptr && boss->mZombiePhase == ZPHASE_BOSS_RV)
                    weight = 500;
            }
        }
        // Tables of one or two entries skip this and keep their plain odds. Otherwise three or
        // more of a kind on the belt replace the weight outright, and a repeat of the last packet
        // is halved; a weight of 1 halves to 0, so that packet cannot come twice running.
        if (count > 2) {
            if (onBelt >= 4)
                weight = 1;
            else if (onBelt == 3)
                weight = 5;
            else if (seed == mLastConveyorSeedType)
                weight /= 2;
        }
        table[i++].mWeight = weight;
    }
    return count;
}

void Challenge::UpdateConveyorBelt()
{
    if (mBoard->mLevelAwardSpawned)
        return;
    SeedBank* bank = mBoard->mSeedBank;
    bank->UpdateConveyorBelt();
    // The belt itself moves on every call, but a packet is due only once this falls below 1. From
    // the field's initial 0, the first call already brings one.
    mConveyorBeltCounter -= 1;
    if (mConveyorBeltCounter >= 1)
        return;

    const int mode = mApp->mGameMode;
    float rate = 1.0f;
    if (mApp->IsFinalBossLevel())
        rate = 0.875f;
    else if (mApp->IsShovelLevel() || mode == GAMEMODE_CHALLENGE_PORTAL_COMBAT)
        rate = 1.5f;
    else if (mode == GAMEMODE_CHALLENGE_INVISIGHOUL)
        rate = 2.0f;
    else if (mode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM)
        rate = 3.0f;
    const int waiting = bank->GetNumSeedsOnConveyorBelt();
    // A fuller belt slows delivery: up to four waiting packets give 400 steps, five or six 425,
    // seven or eight 500, more than that 1000. The mode's rate multiplies this, so the final boss
    // with four waiting gets 0.875 * 400 = 350.
    const float steps = waiting > 8   ? 1000.0f
                        : waiting > 6 ? 500.0f
                        : waiting > 4 ? 425.0f
                                      : 400.0f;
    // Set before the empty-table return, so a level without a table tries again after a full
    // interval, not on every call.
    mConveyorBeltCounter = int(rate * steps);

    ZelWeightedArray table[kMaxConveyorBeltTable];
    const int count = BuildConveyorBeltTable(table);
    // A level whose table is empty brings nothing rather than an arbitrary packet.
    if (count == 0)
        return;
    const SeedType pick = SeedType(ZelPickFromWeightedArray(table, count));
    bank->AddSeed(pick);
    mLastConveyorSeedType = pick;
}
