// The game-object head: its values after construction with and without an application, and
// the drawing frame moved to the object's corner and back.
#include <gtest/gtest.h>

#include "framework/graphics/Graphics.h"
#include "game/app/LayoutConstants.h"
#include "game/objects/GameObject.h"

TEST(GameObjectTest, FreshObjectWithoutAnApplication)
{
    GameObject object;
    EXPECT_EQ(object.mApp, nullptr);
    EXPECT_EQ(object.mBoard, nullptr);
    EXPECT_EQ(object.mX, 0);
    EXPECT_EQ(object.mWidth, 0);
    EXPECT_TRUE(object.mVisible);
    EXPECT_EQ(object.mRow, -1);
    EXPECT_EQ(object.mRenderOrder, 400000);
    EXPECT_TRUE(object.mPosScaled);
}

TEST(GameObjectTest, InvisibleObjectsLeaveTheFrameAlone)
{
    GameObject object;
    object.mX = 100;
    object.mSavedTransX = 7;
    object.mVisible = false;
    Kova::Graphics g;
    g.mTransX = 3;
    EXPECT_FALSE(object.BeginDraw(&g));
    EXPECT_FLOAT_EQ(g.mTransX, 3);
    EXPECT_FLOAT_EQ(object.mSavedTransX, 7);
}

TEST(GameObjectTest, DrawingFrameMovesByTheFloatScaleAndBackExactly)
{
    const float scale = Kova::SCALE;
    GameObject object;
    object.mX = 100;
    object.mY = 37;
    Kova::Graphics g;
    g.mTransX = 0.1f;
    g.mTransY = -2.7f;
    ASSERT_TRUE(object.BeginDraw(&g));
    EXPECT_FLOAT_EQ(g.mTransX, 0.1f + scale * 100);
    EXPECT_FLOAT_EQ(g.mTransY, -2.7f + scale * 37);
    g.mTransX = 999; // the draw routine may move the frame
    object.EndDraw(&g);
    EXPECT_EQ(g.mTransX, 0.1f);
    EXPECT_EQ(g.mTransY, -2.7f);

    // Unscaled objects (packets, the bank, the cursor) move by their own position.
    object.mPosScaled = false;
    object.BeginDraw(&g);
    EXPECT_FLOAT_EQ(g.mTransX, 100.1f);
    object.EndDraw(&g);

    // Back to the board's frame by the integer scale: 53 at the 480 x 320 layout, not 53.33.
    Kova::Graphics parent(g);
    object.mPosScaled = true;
    object.BeginDraw(&parent);
    object.MakeParentGraphicsFrame(&parent);
    EXPECT_FLOAT_EQ(parent.mTransX, 0.1f + scale * 100 - float(int(scale * 100)));
}
