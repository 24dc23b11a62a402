// The printers of a script: the chosen fields of plants, zombies, projectiles and the board, and
// the lists of packets, coins and mowers.
#include "tools/scenario/Scenario.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/util/MTRand.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/SavedGame.h"
#include "game/dialogs/GameButton.h"
#include "game/effects/DefinitionTables.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/objects/SeedBank.h"
#include "game/zombies/Zombie.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"

namespace scenario {

// Turns live game state into text on mOut. Print reads the word after the verb and either hands an
// object and its field table to PrintFields or calls one of the list printers. The list printers
// number objects by their place in the board's own walk, while single plants and zombies are found
// through the ids the script keeps in mPlants and mZombies, so the two numberings need not agree.
// A bad request goes to Fail and prints nothing.
template<typename T>
bool Scenario::PrintFields(const std::string& label, T* object, const FieldTable<T>& table,
                           const std::vector<std::string>& words, size_t first)
{
    std::string line = label + ":";
    // The line is built whole before it is written, so a wrong field late in the list leaves no
    // half line in the output.
    if (first >= words.size())
        return Fail("print needs at least one field");
    for (size_t i = first; i < words.size(); ++i) {
        auto it = table.find(words[i]);
        if (it == table.end())
            return Fail("unknown field '" + words[i] + "'");
        // A null object still has its field names checked: a known one prints as "gone" without
        // calling the printer, a misspelt one fails. With label "plant 0" and the field row, a
        // plant in row 2 gives "plant 0: row=2".
        line += " " + words[i] + "=" + (object != nullptr ? it->second(*object) : "gone");
    }
    mOut << line << "\n";
    return true;
}

// The packet number printed here is the index that Sow and Drop take.
void Scenario::PrintPackets()
{
    const SeedBank* bank = mBoard->mSeedBank;
    for (int i = 0; i < bank->mNumPackets; ++i) {
        const SeedPacket& packet = bank->mSeedPackets[i];
        // kSeedNames has NUM_SEED_TYPES entries, so a type outside that range must not reach the
        // lookup below.
        if (packet.mPacketType < 0 || packet.mPacketType >= NUM_SEED_TYPES) {
            mOut << "packet " << i << ": none\n";
            continue;
        }
        const auto type = SeedType(packet.mPacketType);
        mOut << "packet " << i << ": type=" << kSeedNames[type]
             << " recharge=" << packet.mRefreshCounter << "/" << packet.mRefreshTime
             << " refreshing=" << int(packet.mRefreshing)
             << " cost=" << mBoard->GetCurrentPlantCost(type, SeedType(packet.mImitaterType))
             << "\n";
    }
}

void Scenario::PrintCoins()
{
    Coin* coin = nullptr;
    for (int i = 0; mBoard->IterateCoins(coin); ++i) {
        // Collected is tested first, so a coin that has landed and then been collected prints as
        // "collected".
        const char* state = coin->mCollected ? "collected" : coin->mLanded ? "landed" : "falling";
        mOut << "coin " << i << ": type=" << int(coin->mType) << " x=" << int(coin->mPosX)
             << " y=" << int(coin->mPosY) << " state=" << state << "\n";
    }
}

void Scenario::PrintMowers()
{
    DoziMower* mower = nullptr;
    for (int i = 0; mBoard->IterateDoziMowers(mower); ++i)
        mOut << "mower " << i << ": row=" << mower->mRow << " x=" << int(mower->mPosX)
             << " state=" << int(mower->mMowerState) << " type=" << int(mower->mMowerType) << "\n";
}

void Scenario::PrintPlants()
{
    Plant* plant = nullptr;
    for (int i = 0; mBoard->IteratePlants(plant); ++i) {
        const bool named = plant->mSeedType >= 0 && plant->mSeedType < NUM_SEED_TYPES;
        mOut << "plant " << i << ": type=" << (named ? kSeedNames[plant->mSeedType] : "none")
             << " col=" << plant->mPlantCol << " row=" << plant->mRow << "\n";
    }
}

bool Scenario::Print(const std::vector<std::string>& words)
{
    if (words.size() >= 2 && words[1] == "board")
        return PrintFields<Board>("board", mBoard, BoardFields(), words, 2);
    // The lists take no further words. "print coins x" skips this branch, then fails below because
    // "x" is no number.
    if (words.size() == 2 && (words[1] == "packets" || words[1] == "coins" ||
                              words[1] == "mowers" || words[1] == "plants")) {
        if (words[1] == "packets")
            PrintPackets();
        else if (words[1] == "coins")
            PrintCoins();
        else if (words[1] == "mowers")
            PrintMowers();
        else
            PrintPlants();
        return true;
    }
    int index = 0;
    if (words.size() < 3 || !Number(words[2], index) || index < 0)
        return Fail("print board|plant I|zombie I|projectile I FIELD...");
    if (words[1] == "plant") {
        if (size_t(index) >= mPlants.size())
            return Fail("no plant " + words[2]);
        // An id whose plant has been freed yields null, which PrintFields shows as "gone"; an
        // index the script never gave out fails above.
        return PrintFields<Plant>("plant " + words[2],
                                  mBoard->mPlants.DataArrayTryToGet(mPlants[index]), PlantFields(),
                                  words, 3);
    }
    if (words[1] == "zombie") {
        if (size_t(index) >= mZombies.size())
            return Fail("no zombie " + words[2]);
        return PrintFields<Zombie>("zombie " + words[2],
                                   mBoard->mZombies.DataArrayTryToGet(mZombies[index]),
                                   ZombieFields(), words, 3);
    }
    if (words[1] == "projectile")
        return PrintProjectile(index, words);
    return Fail("print board|plant I|zombie I|projectile I FIELD...");
}

// Projectiles have no kept ids, so the index is counted afresh in each walk and may mean another
// projectile after a step. An index past the end leaves found null and prints "gone" rather than
// failing.
bool Scenario::PrintProjectile(int index, const std::vector<std::string>& words)
{
    Projectile* projectile = nullptr;
    Projectile* found = nullptr;
    for (int i = 0; found == nullptr && mBoard->IterateProjectiles(projectile); ++i)
        if (i == index)
            found = projectile;
    return PrintFields<Projectile>("projectile " + words[2], found, ProjectileFields(), words, 3);
}

} // namespace scenario
