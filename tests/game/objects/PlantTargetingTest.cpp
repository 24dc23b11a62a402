// Whom each kind of attacker picks: the zombie nearest the house in its reach, the reach's ends,
// the rows a plant looks into, the first-found rule on ties and the distance to the nearest.
#include <vector>

#include "tests/game/objects/CombatFixture.h"

namespace {

struct TargetCase {
    const char* mName;
    SeedType mSeed;
    PlantWeapon mWeapon;
    std::vector<Standing> mZombies;
    int mExpected; // index into mZombies, -1 for none
};

// Hit x of the zombies is given from the plant's x; a peashooter reaches from 60 past it.
const TargetCase kTargetCases[] = {
    {"nearest the house first",
     SEED_PEASHOOTER,
     PLANT_WEAPON_PRIMARY,
     {{ZOMBIE_NORMAL, 2, 400}, {ZOMBIE_NORMAL, 2, 200}, {ZOMBIE_NORMAL, 2, 300}},
     1},
    {"equal x: the first in the pool",
     SEED_PEASHOOTER,
     PLANT_WEAPON_PRIMARY,
     {{ZOMBIE_NORMAL, 2, 250}, {ZOMBIE_NORMAL, 2, 250}},
     0},
    {"other rows are not looked at",
     SEED_PEASHOOTER,
     PLANT_WEAPON_PRIMARY,
     {{ZOMBIE_NORMAL, 1, 200}, {ZOMBIE_NORMAL, 3, 200}},
     -1},
    {"a zombie behind it is out of its reach",
     SEED_PEASHOOTER,
     PLANT_WEAPON_PRIMARY,
     {{ZOMBIE_NORMAL, 2, -100}},
     -1},
    {"a split pea's back head looks behind it",
     SEED_SPLIT_PEA,
     PLANT_WEAPON_SECONDARY,
     {{ZOMBIE_NORMAL, 2, 300}, {ZOMBIE_NORMAL, 2, -80}},
     1},
    {"a puff-shroom reaches 230 past its face",
     SEED_PUFF_SHROOM,
     PLANT_WEAPON_PRIMARY,
     {{ZOMBIE_NORMAL, 2, 291}, {ZOMBIE_NORMAL, 2, 290}},
     1},
    {"one pixel beyond a puff-shroom's reach",
     SEED_PUFF_SHROOM,
     PLANT_WEAPON_PRIMARY,
     {{ZOMBIE_NORMAL, 2, 291}},
     -1},
    {"a gloom-shroom hits the neighbouring rows",
     SEED_GLOOM_SHROOM,
     PLANT_WEAPON_PRIMARY,
     {{ZOMBIE_NORMAL, 4, 0}, {ZOMBIE_NORMAL, 1, 20}},
     1},
    {"a cattail takes a flyer before a nearer walker",
     SEED_CATTAIL,
     PLANT_WEAPON_PRIMARY,
     {{ZOMBIE_NORMAL, 2, 60}, {ZOMBIE_BALLOON, 0, 500}},
     1},
    {"a cattail takes the nearest walker in any row",
     SEED_CATTAIL,
     PLANT_WEAPON_PRIMARY,
     {{ZOMBIE_NORMAL, 0, 400}, {ZOMBIE_NORMAL, 3, 100}},
     1},
    {"a peashooter does not reach a flyer",
     SEED_PEASHOOTER,
     PLANT_WEAPON_PRIMARY,
     {{ZOMBIE_BALLOON, 2, 200}},
     -1},
    {"a chomper bites only close up",
     SEED_CHOMPER,
     PLANT_WEAPON_PRIMARY,
     {{ZOMBIE_NORMAL, 2, 121}},
     -1},
    {"a chomper reaches 60 further to an eating zombie",
     SEED_CHOMPER,
     PLANT_WEAPON_PRIMARY,
     {{ZOMBIE_NORMAL, 2, 180, true}},
     0},
    {"a chomper's reach for an eating zombie ends",
     SEED_CHOMPER,
     PLANT_WEAPON_PRIMARY,
     {{ZOMBIE_NORMAL, 2, 181, true}},
     -1},
    {"a potato mine reaches 30 further to an eating zombie",
     SEED_POTATO_MINE,
     PLANT_WEAPON_PRIMARY,
     {{ZOMBIE_NORMAL, 2, 85, true}},
     0},
};

} // namespace

using PlantTargeting = CombatFixture;

TEST_F(PlantTargeting, EachKindOfAttackerPicksItsZombie)
{
    for (const TargetCase& c : kTargetCases) {
        SCOPED_TRACE(c.mName);
        Plant* plant = NewPlant(2, 2, c.mSeed);
        std::vector<Zombie*> zombies;
        for (const Standing& s : c.mZombies) {
            zombies.push_back(AddZombie(s.mType, s.mRow, plant->mX + s.mHitX));
            zombies.back()->mIsEating = s.mEating;
        }
        Zombie* expected = c.mExpected >= 0 ? zombies[c.mExpected] : nullptr;
        EXPECT_EQ(plant->FindTargetZombie(plant->mRow, c.mWeapon), expected);
        // Left in their slots, so the next case's zombies follow in pool order.
        plant->mDead = true;
        for (Zombie* zombie : zombies)
            zombie->mDead = true;
    }
}

TEST_F(PlantTargeting, DistanceToTheClosestZombieInTheRow)
{
    Plant* mine = NewPlant(2, 2, SEED_POTATO_MINE);
    EXPECT_EQ(mine->DistanceToClosestZombie(), 1000);
    AddZombie(ZOMBIE_NORMAL, 1, mine->mX + 60); // another row: not counted
    AddZombie(ZOMBIE_NORMAL, 2, mine->mX + 200);
    // The mine's reach ends 55 past its x.
    EXPECT_EQ(mine->DistanceToClosestZombie(), 145);
    AddZombie(ZOMBIE_NORMAL, 2, mine->mX + 40);
    EXPECT_EQ(mine->DistanceToClosestZombie(), 0);
}
