// Initialisation of a plant of every kind: on a board in play, outside any board (the almanac's
// display plant), in the big-time mode, in a flower pot, and the launch counters it starts with.
#include "tests/game/objects/BoardObjectsFixture.h"

#include <map>

#include "game/effects/ZelRandom.h"
#include "game/objects/PlantCells.h"

namespace {

// Health after initialisation; 300 for every other kind.
const std::map<int, int> kHealth = {{SEED_WALL_NUT, 4000},      {SEED_EXPLODE_O_NUT, 4000},
                                    {SEED_GIANT_WALLNUT, 4000}, {SEED_PUMPKIN, 4000},
                                    {SEED_TALL_NUT, 8000},      {SEED_GARLIC, 400},
                                    {SEED_SPIKEROCK, 450}};

// State of a plant planted in play; 0 for every other kind.
const std::map<int, int> kPlayState = {
    {SEED_CHOMPER, PLANT_STATE_READY},
    {SEED_SCAREDY_SHROOM, PLANT_STATE_READY},
    {SEED_CACTUS, PLANT_STATE_CACTUS_LOW},
    {SEED_GRAVE_BUSTER, PLANT_STATE_GRAVEBUSTER_LANDING},
    {SEED_SUN_SHROOM, PLANT_STATE_SUNSHROOM_SMALL},
    {SEED_COB_CANNON, PLANT_STATE_COBCANNON_ARMING},
    {SEED_FLOWER_POT, PLANT_STATE_FLOWERPOT_PLANTED},
    {SEED_LILY_PAD, PLANT_STATE_LILYPAD_PLANTED},
};

// The number of separate head animations a kind owns beside its body. Being a shooter is not
// enough: the cactus, for one, falls to the default and has none.
int HeadCount(SeedType seed)
{
    switch (seed) {
    case SEED_PEASHOOTER:
    case SEED_SNOW_PEA:
    case SEED_REPEATER:
    case SEED_LEFT_REPEATER:
    case SEED_GATLING_PEA:
        return 1;
    case SEED_SPLIT_PEA:
        return 2;
    case SEED_THREEPEATER:
        return 3;
    default:
        return 0;
    }
}

// The tables above list only the exceptions, so a missing key is the normal case and gives the
// fallback. Using find leaves the constant map untouched, where the index operator would have to
// insert.
int Lookup(const std::map<int, int>& table, int seed, int otherwise)
{
    auto it = table.find(seed);
    return it != table.end() ? it->second : otherwise;
}

} // namespace

using PlantInitialize = BoardObjectsFixture;

TEST_F(PlantInitialize, EveryKindOnADayDozi)
{
    Board* board = MakeBoard();
    for (int i = 0; i < NUM_SEED_TYPES; ++i) {
        SeedType seed = SeedType(i);
        // Since 9 and 5 have no common factor, the first 45 kinds each get a cell of their own:
        // seed 13 goes to column 4, row 3, and only seed 45 returns to column 0, row 0. This
        // matters because plants in one cell can affect each other, as a plant does to the pot
        // under it.
        const int col = i % 9;
        const int row = i % 5;
        Plant* plant = NewPlant(col, row, seed);
        const PlantDefinition& def = gPlantDefs[i];
        SCOPED_TRACE(def.mPlantName);
        EXPECT_EQ(plant->mSeedType, seed);
        EXPECT_EQ(plant->mPlantCol, col);
        EXPECT_EQ(plant->mRow, row);
        EXPECT_EQ(plant->mStartRow, row);
        int dx = plant->mX - board->GridToPixelX(col, row);
        int dy = plant->mY - board->GridToPixelY(col, row);
        // These three mushrooms are shifted inside their cell by -5 to 4 pixels on each axis, so
        // only the bounds can be checked. Every other kind must sit exactly on its cell, the grave
        // buster 8 pixels lower.
        if (seed == SEED_SUN_SHROOM || seed == SEED_PUFF_SHROOM || seed == SEED_SEA_SHROOM) {
            EXPECT_GE(dx, -5);
            EXPECT_LE(dx, 4);
            EXPECT_GE(dy, -5);
            EXPECT_LE(dy, 4);
        } else {
            EXPECT_EQ(dx, 0);
            EXPECT_EQ(dy, seed == SEED_GRAVE_BUSTER ? 8 : 0);
        }
        EXPECT_EQ(plant->mWidth, seed == SEED_PUMPKIN ? 120 : 80);
        EXPECT_EQ(plant->mHeight, 80);
        EXPECT_EQ(plant->mPlantHealth, Lookup(kHealth, i, 300));
        EXPECT_EQ(plant->mPlantMaxHealth, plant->mPlantHealth);
        EXPECT_EQ(plant->mState, Lookup(kPlayState, i, PLANT_STATE_NONE));
        EXPECT_EQ(plant->mLaunchRate, def.mLaunchRate);
        EXPECT_EQ(plant->mSubclass, def.mSubclass);
        // CalcRenderOrder works from the plant's present position, so after a sideways shift it
        // would no longer give the stored value. Only dx is tested: a mushroom moved just up or
        // down is still compared.
        if (dx == 0) { // the render order is set before a mushroom is moved in its cell
            EXPECT_EQ(plant->mRenderOrder, plant->CalcRenderOrder());
        }
        EXPECT_EQ(plant->mDisappearCountdown, 200);
        EXPECT_EQ(plant->mTargetX, -1);
        EXPECT_EQ(plant->mTargetY, -1);
        EXPECT_EQ(plant->mNumFrames, 5);
        EXPECT_GE(plant->mFrameLength, 12);
        EXPECT_LE(plant->mFrameLength, 18);
        EXPECT_TRUE(plant->mAnimPing);
        EXPECT_EQ(plant->mImitaterType, SEED_NONE);
        EXPECT_EQ(plant->mPottedPlantIndex, -1);
        EXPECT_EQ(plant->mIsAsleep, Plant::IsNocturnal(seed)); // a day stage
        Reanimation* body = Reanim(plant->mBodyReanimID);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->mReanimationType, def.mReanimationType);
        // The body takes the plant's order plus 1 and the heads plus 2, which puts a head over its
        // own body.
        EXPECT_EQ(body->mRenderOrder, plant->mRenderOrder + 1);
        EXPECT_TRUE(body->mIsAttachment);
        EXPECT_EQ(body->mTriggerBudget, 1);
        const ReanimationID heads[] = {plant->mHeadReanimID, plant->mHeadReanimID2,
                                       plant->mHeadReanimID3};
        for (int h = 0; h < 3; ++h) {
            Reanimation* head = Reanim(heads[h]);
            // Heads fill the three slots from the first without gaps. A split pea has two, so
            // slots 0 and 1 must resolve to animations and slot 2 must give null.
            EXPECT_EQ(head != nullptr, h < HeadCount(seed)) << h;
            if (head != nullptr) {
                EXPECT_EQ(head->mRenderOrder, plant->mRenderOrder + 2);
                // Head and body have to run at the same rate, or they would drift apart as they
                // play.
                EXPECT_FLOAT_EQ(head->mAnimRate, body->mAnimRate);
            }
        }
        const bool nut = seed == SEED_WALL_NUT || seed == SEED_GIANT_WALLNUT ||
                         seed == SEED_EXPLODE_O_NUT || seed == SEED_TALL_NUT;
        // The four nuts wait longer before a blink, 1000 to 1999 against 400 to 799 for the rest.
        // The upper limits are exclusive.
        EXPECT_GE(plant->mBlinkCountdown, nut ? 1000 : 400);
        EXPECT_LT(plant->mBlinkCountdown, nut ? 2000 : 800);
    }
}

TEST_F(PlantInitialize, FusesCountdownsAndLooksOfSingleKinds)
{
    MakeBoard();
    Plant* cherry = NewPlant(0, 0, SEED_CHERRY_BOMB);
    EXPECT_EQ(cherry->mDoSpecialCountdown, 100);
    // In play the bomb's animation runs through once and stays on its last frame; the display
    // plant in the next test loops instead.
    EXPECT_EQ(Reanim(cherry->mBodyReanimID)->mLoopType, REANIM_PLAY_ONCE_AND_HOLD);
    Plant* blover = NewPlant(1, 0, SEED_BLOVER);
    EXPECT_EQ(blover->mDoSpecialCountdown, 50);
    EXPECT_FLOAT_EQ(Reanim(blover->mBodyReanimID)->mAnimRate, 20);
    Plant* mine = NewPlant(2, 0, SEED_POTATO_MINE);
    // A mine planted in play has to wait out this countdown, whereas the one made without a board
    // is armed from the start.
    EXPECT_EQ(mine->mStateCountdown, 1500);
    EXPECT_FLOAT_EQ(Reanim(mine->mBodyReanimID)->mAnimRate, 12);
    EXPECT_EQ(
        Reanim(mine->mBodyReanimID)->GetTrackInstanceByName(TrackId("anim_glow"))->mRenderGroup,
        -1);
    Plant* nut = NewPlant(3, 0, SEED_EXPLODE_O_NUT);
    // Red stays at its full 255 while green and blue drop to 64, about a quarter, which gives this
    // nut its reddish look.
    const Kova::Color tint = Reanim(nut->mBodyReanimID)->mColorOverride;
    EXPECT_EQ(tint.mRed, 255);
    EXPECT_EQ(tint.mGreen, 64);
    EXPECT_EQ(tint.mBlue, 64);
    // The kinds use two different counters. The sun-shroom, imitater, plantern and potato mine
    // wait on mStateCountdown, while the coffee bean, like the cherry bomb and the blover, counts
    // on mDoSpecialCountdown.
    EXPECT_EQ(NewPlant(4, 0, SEED_SUN_SHROOM)->mStateCountdown, 12000);
    EXPECT_EQ(NewPlant(5, 0, SEED_IMITATER, SEED_WALL_NUT)->mStateCountdown, 200);
    EXPECT_EQ(NewPlant(6, 0, SEED_COFFEE_BEAN)->mDoSpecialCountdown, 100);
    EXPECT_EQ(NewPlant(7, 0, SEED_PLANTERN)->mStateCountdown, 50);
    Plant* pumpkin = NewPlant(8, 0, SEED_PUMPKIN);
    EXPECT_EQ(Reanim(pumpkin->mBodyReanimID)
                  ->GetTrackInstanceByName(TrackId("pumpkin_back"))
                  ->mRenderGroup,
              1);
}

TEST_F(PlantInitialize, WithoutABoardNothingStartsAndNothingSleeps)
{
    // The list picks kinds that do something special on a board. Here the puff-shroom is neither
    // shifted nor asleep, the grave buster loses its 8 pixels and the bombs have no fuse running,
    // but each plant still gets a body animation.
    for (SeedType seed : {SEED_CHERRY_BOMB, SEED_JALAPENO, SEED_POTATO_MINE, SEED_PUFF_SHROOM,
                          SEED_GRAVE_BUSTER, SEED_COB_CANNON, SEED_FLOWER_POT, SEED_SUNFLOWER}) {
        Plant* plant = DisplayPlant(seed);
        SCOPED_TRACE(gPlantDefs[seed].mPlantName);
        EXPECT_EQ(plant->mBoard, nullptr);
        EXPECT_EQ(plant->mX, 0);
        EXPECT_EQ(plant->mY, 0);
        EXPECT_FALSE(plant->mIsAsleep);
        EXPECT_EQ(plant->mDoSpecialCountdown, 0);
        EXPECT_NE(Reanim(plant->mBodyReanimID), nullptr);
    }
    EXPECT_EQ(DisplayPlant(SEED_POTATO_MINE)->mState, PLANT_STATE_POTATO_ARMED);
    EXPECT_EQ(DisplayPlant(SEED_CHERRY_BOMB)->mState, PLANT_STATE_NONE);
    EXPECT_EQ(Reanim(DisplayPlant(SEED_CHERRY_BOMB)->mBodyReanimID)->mLoopType, REANIM_LOOP);
    // On a board the cannon would begin in its arming state. The sun-shroom below is small in both
    // cases.
    EXPECT_EQ(DisplayPlant(SEED_COB_CANNON)->mState, PLANT_STATE_NONE);
    EXPECT_EQ(DisplayPlant(SEED_SUN_SHROOM)->mState, PLANT_STATE_SUNSHROOM_SMALL);
}

TEST_F(PlantInitialize, BigTimeDoublesThreeKinds)
{
    // The mode has to be set before the plants are made, because health is fixed during their
    // initialisation.
    mApp->mGameMode = GAMEMODE_CHALLENGE_BIG_TIME;
    MakeBoard();
    // Sunflower and marigold go from 300 to 600 and the wall-nut from 4000 to 8000. The tall-nut's
    // 8000 is its ordinary health, so it and the peashooter show that other kinds are not doubled.
    EXPECT_EQ(NewPlant(0, 0, SEED_SUNFLOWER)->mPlantMaxHealth, 600);
    EXPECT_EQ(NewPlant(1, 0, SEED_WALL_NUT)->mPlantHealth, 8000);
    EXPECT_EQ(NewPlant(2, 0, SEED_MARIGOLD)->mPlantHealth, 600);
    EXPECT_EQ(NewPlant(3, 0, SEED_TALL_NUT)->mPlantHealth, 8000);
    EXPECT_EQ(NewPlant(4, 0, SEED_PEASHOOTER)->mPlantHealth, 300);
}

TEST_F(PlantInitialize, PlantingIntoAFlowerPotStopsThePot)
{
    Board* board = MakeBoard();
    Plant* pot = NewPlant(4, 2, SEED_FLOWER_POT);
    Reanimation* potBody = Reanim(pot->mBodyReanimID);
    ASSERT_NE(potBody, nullptr);
    // The empty pot must be moving first, or the zero rate after planting would prove nothing.
    EXPECT_GT(potBody->mAnimRate, 0);
    EXPECT_EQ(FindFlowerPotAt(board, 4, 2), pot);
    // Initialising the sunflower finds the pot in the same cell and stops its animation. The board
    // also counts the sunflower, while the pot leaves that count alone.
    NewPlant(4, 2, SEED_SUNFLOWER);
    EXPECT_FLOAT_EQ(potBody->mAnimRate, 0);
    EXPECT_EQ(board->mSunflowersPlanted, 1);
}

TEST_F(PlantInitialize, LaunchCountersStartWithinTheirRanges)
{
    MakeBoard();
    // The starting counter varies from plant to plant, so one sample could pass by luck; forty
    // make a wrong range likely to show.
    for (int i = 0; i < 40; ++i) {
        Plant* sunflower = NewPlant(0, 0, SEED_SUNFLOWER);
        EXPECT_GE(sunflower->mLaunchCounter, 300);
        // The upper limit is half the sunflower's launch rate of 2500, so its first sun comes
        // early. A peashooter may start anywhere up to its full rate of 150, and a wall-nut, whose
        // rate is 0, starts at 0.
        EXPECT_LE(sunflower->mLaunchCounter, 1250);
        Plant* pea = NewPlant(1, 0, SEED_PEASHOOTER);
        EXPECT_GE(pea->mLaunchCounter, 0);
        EXPECT_LE(pea->mLaunchCounter, 150);
        EXPECT_EQ(NewPlant(2, 0, SEED_WALL_NUT)->mLaunchCounter, 0);
    }
}

TEST_F(PlantInitialize, UpgradesAndRenderOrderInACell)
{
    Board* board = MakeBoard();
    Plant* pad = NewPlant(3, 1, SEED_LILY_PAD);
    EXPECT_TRUE(pad->IsUpgradableTo(SEED_CATTAIL));
    // NewPlant does not take the pad away, so both now share the cell. The cattail already
    // standing there is what stops a second upgrade.
    Plant* cattail = NewPlant(3, 1, SEED_CATTAIL);
    EXPECT_FALSE(pad->IsUpgradableTo(SEED_CATTAIL));
    EXPECT_LT(pad->mRenderOrder, cattail->mRenderOrder);
    Plant* left = NewPlant(5, 2, SEED_KERNEL_PULT);
    Plant* right = NewPlant(6, 2, SEED_KERNEL_PULT);
    // The cannon needs two kernel-pults side by side and is planted on the left one. The right one
    // has no partner to its own right, so it cannot be the base, but it still counts as part of
    // the pair.
    EXPECT_TRUE(left->IsUpgradableTo(SEED_COB_CANNON));
    EXPECT_FALSE(right->IsUpgradableTo(SEED_COB_CANNON));
    EXPECT_TRUE(right->IsPartOfUpgradableTo(SEED_COB_CANNON));
    EXPECT_TRUE(NewPlant(0, 0, SEED_REPEATER)->IsUpgradableTo(SEED_GATLING_PEA));
    EXPECT_FALSE(NewPlant(1, 0, SEED_PEASHOOTER)->IsUpgradableTo(SEED_GATLING_PEA));
    Plant* bean = NewPlant(7, 3, SEED_COFFEE_BEAN);
    // Despite the variable's name this is a pumpkin, planted after the bean. The bean must still
    // come out on top, so the order depends on the kind and not on which was planted first.
    Plant* shroom = NewPlant(7, 3, SEED_PUMPKIN);
    EXPECT_LT(shroom->mRenderOrder, bean->mRenderOrder);
    // The last argument shrinks as x grows: a bean at x 600 would pass 215 and one at 680 only
    // 135, so within a row the plant further left gets the higher order.
    EXPECT_EQ(bean->mRenderOrder, Board::MakeRenderOrder(302000, 3, 15 + 800 - bean->mX));
    EXPECT_FALSE(pad->IsOnHighGround());
    // The grid is indexed by column and then row, so this is the pad's own square. The answer
    // changes at once, which shows that the plant asks the board on each call and stores nothing.
    board->mGridSquareType[3][1] = GRIDSQUARE_HIGH_GROUND;
    EXPECT_TRUE(pad->IsOnHighGround());
    // Without a board there is no grid to ask, and the answer must be false even though the square
    // is still high ground. This comes last because the pad is cut off from its board from here
    // on.
    pad->mBoard = nullptr;
    EXPECT_FALSE(pad->IsOnHighGround());
}
