// The pogo zombie's hop over a plant and its bonk on a tall-nut at both step rates, the digger
// losing its axe, the balloon absorbing hits and popping, and the jack-in-the-box's explosion.
#include "tests/game/zombies/ZombieFixture.h"

using ZombieHoppers = ZombieFixture;

TEST_F(ZombieHoppers, APogoHopsSixtyPastAPlantOrBonksOnATallNutAtEitherRate)
{
    struct Case {
        SeedType mSeed;
        bool mAdaptive;
    };
    for (Case c : {Case{SEED_WALL_NUT, false}, Case{SEED_WALL_NUT, true},
                   Case{SEED_TALL_NUT, false}, Case{SEED_TALL_NUT, true}}) {
        SCOPED_TRACE(testing::Message() << "seed " << c.mSeed << " adaptive " << c.mAdaptive);
        Level(1, c.mAdaptive);
        Plant* plant = AddPlant(4, 2, c.mSeed);
        Zombie* pogo = AddZombie(ZOMBIE_POGO, 2, 560);
        ASSERT_TRUE(StepUntil([&] { return pogo->mZombiePhase == ZPHASE_POGO_JUMP_OVER; }));
        // The first wait finds the start of the jump and this one its end; the phase that follows
        // tells a bounce from a bonk.
        ASSERT_TRUE(StepUntil([&] { return pogo->mZombiePhase != ZPHASE_POGO_JUMP_OVER; }));
        if (c.mSeed == SEED_TALL_NUT) {
            EXPECT_EQ(pogo->mZombiePhase, ZPHASE_NORMAL);
            // The bonk costs the zombie its pogo stick, and it falls on the near side of the
            // tall-nut, still to the right of it.
            EXPECT_FALSE(pogo->mHasObject);
            EXPECT_EQ(pogo->mZombieHeight, ZHEIGHT_FALLING);
            EXPECT_GT(pogo->mPosX, float(plant->mX));
        } else {
            // One bounce carries it from where it stood to 60 left of the plant.
            EXPECT_EQ(pogo->mZombiePhase, ZPHASE_POGO_BOUNCE);
            // The tolerance allows for the longer move of one adaptive step.
            EXPECT_NEAR(pogo->mPosX, float(plant->mX - 60), 3.0f);
            EXPECT_EQ(plant->mPlantHealth, plant->mPlantMaxHealth);
        }
        // Frees this case's board before Level sets up the next one.
        mApp->KillBoard();
    }
}

TEST_F(ZombieHoppers, ADiggerLosingItsAxeUndergroundSurfacesWhereItIs)
{
    Level(1);
    Zombie* digger = AddZombie(ZOMBIE_DIGGER, 1, 400);
    Step();
    digger->DiggerLoseAxe();
    EXPECT_EQ(digger->mZombiePhase, ZPHASE_DIGGER_AXE_LOST);
    EXPECT_FALSE(digger->mHasObject);
    const float x = digger->mPosX;
    ASSERT_TRUE(StepUntil([&] { return digger->mZombiePhase == ZPHASE_DIGGER_WALK; }, 400));
    // Losing the axe stops the tunnelling, so the digger comes up within 1 of where it was instead
    // of going on to the far end.
    EXPECT_NEAR(digger->mPosX, x, 1.0f);
    EXPECT_EQ(digger->mAltitude, 0);
    Step(100);
    // A digger that surfaces this way walks left like other zombies; it does not turn round to
    // walk right.
    EXPECT_LT(digger->mPosX, x); // on towards the house

    // Above ground only the axe goes.
    Zombie* walker = AddZombie(ZOMBIE_DIGGER, 2, 300);
    // The phase is set by hand to that of a digger already above ground. There must be no second
    // surfacing, so it stays the same.
    walker->mZombiePhase = ZPHASE_DIGGER_WALK_RIGHT;
    walker->DiggerLoseAxe();
    EXPECT_EQ(walker->mZombiePhase, ZPHASE_DIGGER_WALK_RIGHT);
    EXPECT_FALSE(walker->mHasObject);
}

TEST_F(ZombieHoppers, TheBalloonTakesHitsUntilItPopsAndOverWaterTheZombieDrowns)
{
    for (int level : {1, 21}) {
        SCOPED_TRACE(level);
        Level(level);
        Zombie* balloon = AddZombie(ZOMBIE_BALLOON, 2, 500);
        // Taken while the zombie is alive, because the pointer must not be used once Step has
        // freed it.
        const ZombieID id = Id(balloon);
        // The return value is the damage left over. The balloon has 20 health: the first 15 are
        // absorbed whole and leave 5, so the second hit uses 5 and gives back 10.
        EXPECT_EQ(balloon->TakeFlyingDamage(15, 0), 0);
        EXPECT_EQ(balloon->mZombiePhase, ZPHASE_BALLOON_FLY);
        EXPECT_EQ(balloon->mJustGotShotCounter, 25);
        EXPECT_EQ(balloon->TakeFlyingDamage(15, 0), 10);
        EXPECT_EQ(balloon->mFlyingHealth, 0);
        if (level == 21) {
            // The zombie is marked dead at once but stays allocated until the Step below empties
            // the delete queue, so it can still be read here.
            EXPECT_TRUE(balloon->mDead);
        } else {
            EXPECT_EQ(balloon->mZombiePhase, ZPHASE_BALLOON_POP);
            EXPECT_EQ(balloon->mZombieHeight, ZHEIGHT_FALLING);
            ASSERT_TRUE(
                StepUntil([&] { return balloon->mZombiePhase == ZPHASE_BALLOON_WALK; }, 300));
            EXPECT_EQ(balloon->mAltitude, 0);
        }
        Step();
        EXPECT_EQ(Live(id) == nullptr, level == 21);
        mApp->KillBoard();
    }
}

TEST_F(ZombieHoppers, TheJackInTheBoxKillsPlantsInItsRadiusUnlessHypnotisedOrHeadless)
{
    struct Case {
        bool mHypnotised;
        bool mHeadless;
        bool mExplodes;
        bool mPlantsDie;
    };
    for (Case c : {Case{false, false, true, true}, Case{true, false, true, false},
                   Case{false, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.mHypnotised << c.mHeadless);
        Level(1);
        // Ids are kept instead of pointers because the explosion can free the plants; a freed one
        // resolves to null.
        const PlantID near = Id(AddPlant(4, 2, SEED_PEASHOOTER));
        const PlantID beside = Id(AddPlant(4, 3, SEED_PEASHOOTER));
        const PlantID far = Id(AddPlant(6, 2, SEED_PEASHOOTER));
        Zombie* jack = AddZombie(ZOMBIE_JACK_IN_THE_BOX, 2, 380);
        const ZombieID id = Id(jack);
        // Keeps the jack at 380, so that its distance to the plants is the same in every case.
        jack->mVelX = 0;
        // Leaves almost nothing of the wait before the box opens; the 130 steps then cover the
        // opening and the explosion.
        jack->mPhaseCounter = 2;
        jack->mMindControlled = c.mHypnotised;
        jack->mHasHead = !c.mHeadless;
        Step(130);
        // A hypnotised jack still blows itself up but spares the plants, while one without a head
        // does not explode at all.
        EXPECT_EQ(Live(id) == nullptr, c.mExplodes);
        mApp->mBoard->ProcessDeleteQueue();
        EXPECT_EQ(LivePlant(near) == nullptr, c.mPlantsDie);
        EXPECT_EQ(LivePlant(beside) == nullptr, c.mPlantsDie);
        EXPECT_NE(LivePlant(far), nullptr);
        mApp->KillBoard();
    }
}

TEST_F(ZombieHoppers, AMagnetShroomTakesTheDiggersAxeOnlyWhileItTunnelsIsDizzyOrWalksRight)
{
    struct Case {
        ZombiePhase mPhase;
        bool mHasAxe;
        bool mTaken;
        ZombiePhase mPhaseAfter;
    };
    for (Case c : {Case{ZPHASE_DIGGER_DIG, true, true, ZPHASE_DIGGER_AXE_LOST},
                   Case{ZPHASE_DIGGER_DIZZY, true, true, ZPHASE_DIGGER_DIZZY},
                   Case{ZPHASE_DIGGER_WALK_RIGHT, true, true, ZPHASE_DIGGER_WALK_RIGHT},
                   Case{ZPHASE_DIGGER_DRILL, true, false, ZPHASE_DIGGER_DRILL},
                   Case{ZPHASE_DIGGER_LANDING, true, false, ZPHASE_DIGGER_LANDING},
                   Case{ZPHASE_DIGGER_WALK_RIGHT, false, false, ZPHASE_DIGGER_WALK_RIGHT},
                   Case{ZPHASE_DIGGER_WALK, false, false, ZPHASE_DIGGER_WALK}}) {
        SCOPED_TRACE(testing::Message() << "phase " << c.mPhase << " axe " << c.mHasAxe);
        Level(1);
        Plant* magnet = AddPlant(4, 1, SEED_MAGNET_SHROOM);
        // Level 1 is a day board, on which a mushroom may be asleep; the magnet has to be awake to
        // pull anything.
        magnet->mIsAsleep = false;
        Zombie* digger = AddZombie(ZOMBIE_DIGGER, 1, 560);
        digger->mZombiePhase = c.mPhase;
        digger->mPhaseCounter = 100;
        digger->mHasObject = c.mHasAxe;
        // Only the magnet is updated, so any change in the digger comes from losing its axe. Of
        // the phases tried, only digging changes; a dizzy or walking digger carries on without the
        // axe.
        magnet->Update();
        EXPECT_EQ(magnet->mMagnetItems[0].mItemType == MAGNET_ITEM_PICK_AXE, c.mTaken);
        EXPECT_EQ(digger->mZombiePhase, c.mPhaseAfter);
        // Says something only when the axe was taken: the digger must no longer hold it. In the
        // other cases it passes whatever the digger holds.
        EXPECT_FALSE(digger->mHasObject && c.mTaken);
        mApp->KillBoard();
    }
}

TEST_F(ZombieHoppers, UnderHighGravityABalloonSinksLeftOfTheDozisEdgeUntilItPops)
{
    Level(1);
    // Set after Level, which builds the board for an ordinary adventure level.
    mApp->mGameMode = GAMEMODE_CHALLENGE_HIGH_GRAVITY;
    Zombie* high = AddZombie(ZOMBIE_BALLOON, 2, 830);
    Zombie* low = AddZombie(ZOMBIE_BALLOON, 3, 700);
    // Placed just above the height at which the balloon pops, so that the sinking of a single
    // update takes it past.
    low->mAltitude = -34.95f;
    high->UpdateZombieFlyer();
    low->UpdateZombieFlyer();
    EXPECT_FLOAT_EQ(high->mAltitude, 25); // not over the dozi yet
    EXPECT_EQ(high->mZombiePhase, ZPHASE_BALLOON_FLY);
    EXPECT_EQ(low->mZombiePhase, ZPHASE_BALLOON_POP);
    EXPECT_EQ(low->mZombieHeight, ZHEIGHT_FALLING);
}
