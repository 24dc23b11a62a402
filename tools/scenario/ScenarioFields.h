// The fields a scenario script names: the kinds of plants and zombies by name, the fields it may
// print of plants, zombies, projectiles and the board (each a function that shows the value),
// and those it may set.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/board/Board.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/Projectile.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieDefinitions.h"

namespace scenario {

extern const char* const kSeedNames[NUM_SEED_TYPES];
extern const char* const kZombieNames[NUM_ZOMBIE_TYPES];

// A kind by its name or number; -2 when it is neither.
int KindByName(const std::string& word, const char* const* names, int count);

template<typename T> using FieldTable = std::map<std::string, std::function<std::string(T&)>>;

const FieldTable<Plant>& PlantFields();
const FieldTable<Zombie>& ZombieFields();
const FieldTable<Projectile>& ProjectileFields();
const FieldTable<Board>& BoardFields();

template<typename T> using SetterTable = std::map<std::string, std::function<void(T&, int)>>;

const SetterTable<Plant>& PlantSetters();
const SetterTable<Zombie>& ZombieSetters();
const SetterTable<Board>& BoardSetters();

} // namespace scenario
