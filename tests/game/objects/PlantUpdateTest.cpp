// A plant's life on the board: mushrooms asleep by day and woken, death and its effects, the
// health threshold, and blinking, including a blink whose target is missing.
#include "game/effects/ReanimatorDefinition.h"
#include "tests/game/objects/BoardObjectsFixture.h"

using PlantUpdate = BoardObjectsFixture;

TEST_F(PlantUpdate, MushroomSleepsByDayAndWakesWhenItsCounterRunsOut)
{
    MakeBoard();
    mApp->mGameScene = SCENE_PLAYING;
    Plant* puff = NewPlant(2, 1, SEED_PUFF_SHROOM);
    ASSERT_TRUE(puff->mIsAsleep);
    EXPECT_NE(Reanim(puff->mSleepingReanimID), nullptr);
    puff->mWakeUpCounter = 5;
    for (int i = 0; i < 4; ++i)
        puff->Update();
    EXPECT_TRUE(puff->mIsAsleep);
    puff->Update();
    EXPECT_FALSE(puff->mIsAsleep);
    EXPECT_EQ(puff->mSleepingReanimID, 0u);
}

TEST_F(PlantUpdate, PlantsOnTheBoardStandStillOutsidePlay)
{
    MakeBoard();
    mApp->mGameScene = SCENE_MENU;
    Plant* puff = NewPlant(2, 1, SEED_PUFF_SHROOM);
    puff->mWakeUpCounter = 1;
    puff->Update();
    EXPECT_TRUE(puff->mIsAsleep);
}

TEST_F(PlantUpdate, HealthBelowZeroKillsAndRemovesTheEffects)
{
    MakeBoard();
    mApp->mGameScene = SCENE_PLAYING;
    Plant* pea = NewPlant(0, 0, SEED_PEASHOOTER);
    ReanimationID body = pea->mBodyReanimID;
    ReanimationID head = pea->mHeadReanimID;
    pea->mPlantHealth = 0;
    pea->Update();
    EXPECT_FALSE(pea->mDead);
    pea->mPlantHealth = -1;
    pea->Update();
    EXPECT_TRUE(pea->mDead);
    ASSERT_NE(Reanim(body), nullptr); // freed by the holder later; dead now
    EXPECT_TRUE(Reanim(body)->mDead);
    EXPECT_TRUE(Reanim(head)->mDead);
}

TEST_F(PlantUpdate, SquishedPlantIsRemovedAfter500Steps)
{
    MakeBoard();
    mApp->mGameScene = SCENE_PLAYING;
    Plant* sun = NewPlant(1, 1, SEED_SUNFLOWER);
    sun->Squish();
    ASSERT_TRUE(sun->mSquished);
    for (int i = 0; i < 500; ++i)
        sun->Update();
    EXPECT_FALSE(sun->mDead);
    sun->Update();
    EXPECT_TRUE(sun->mDead);
}

namespace {
// The render group of a body's open-eye track.
int EyesGroup(Reanimation* body)
{
    ReanimatorTrackInstance* eyes =
        body->GetTrackInstanceByName(ReanimatorTrackNameToId("anim_eye"));
    return eyes != nullptr ? eyes->mRenderGroup : -100;
}
} // namespace

TEST_F(PlantUpdate, BlinkRunsAndEndsWithTheEyesShown)
{
    MakeBoard();
    mApp->mGameScene = SCENE_PLAYING;
    Plant* sun = NewPlant(1, 1, SEED_SUNFLOWER);
    Reanimation* body = Reanim(sun->mBodyReanimID);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsAnimPlaying(ReanimatorTrackNameToId("anim_idle")));
    EXPECT_FALSE(body->IsAnimPlaying(ReanimatorTrackNameToId("anim_blink")));
    EXPECT_EQ(EyesGroup(body), 0);
    sun->mBlinkCountdown = 1;
    sun->Update();
    ASSERT_NE(sun->mBlinkReanimID, 0u);
    EXPECT_GE(sun->mBlinkCountdown, 400);
    EXPECT_LT(sun->mBlinkCountdown, 800);
    // The blink plays its own frames over the idle body, whose open eyes it hides meanwhile.
    Reanimation* blink = Reanim(sun->mBlinkReanimID);
    EXPECT_TRUE(blink->IsAnimPlaying(ReanimatorTrackNameToId("anim_blink")));
    EXPECT_FALSE(blink->IsAnimPlaying(ReanimatorTrackNameToId("anim_idle")));
    EXPECT_TRUE(body->IsAnimPlaying(ReanimatorTrackNameToId("anim_idle")));
    EXPECT_EQ(EyesGroup(body), -1);
    // At rate 15 the blink's frames have played within 100 steps, and the eyes open again.
    for (int i = 0; i < 100 && sun->mBlinkReanimID != 0; ++i) {
        sun->Update();
        sun->PostUpdate(1);
    }
    EXPECT_EQ(sun->mBlinkReanimID, 0u);
    EXPECT_EQ(EyesGroup(body), 0);
}

TEST_F(PlantUpdate, BlinkWithoutATargetLeavesTheEyesOpen)
{
    MakeBoard();
    mApp->mGameScene = SCENE_PLAYING;
    Plant* split = NewPlant(1, 1, SEED_SPLIT_PEA);
    RemoveObjectReanimation(split->mHeadReanimID);
    RemoveObjectReanimation(split->mHeadReanimID2);
    split->mHeadReanimID = split->mHeadReanimID2 = 0;
    Reanimation* body = Reanim(split->mBodyReanimID);
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(EyesGroup(body), 0); // the eyes the blink would hide are there
    split->DoBlink();
    EXPECT_EQ(split->mBlinkReanimID, 0u);
    for (int i = 0; i < body->TrackCount(); ++i)
        EXPECT_EQ(body->mTrackInstances[i].mRenderGroup, 0) << i;
}
