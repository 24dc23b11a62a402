// How a figure moves through one of its animations: the body's sway, recoil, bite, swell, walk
// and fall, and the swing of its head and limbs at their joints.
#pragma once

#include <string>

#include "tools/bundle/FigureLayers.h"

namespace Bundle {

struct FigurePose {
    float mX = 0, mY = 0;           // the body's shift
    float mTurn = 0;                // its turn about its foot, in degrees (clockwise)
    float mScaleX = 1, mScaleY = 1; // about its foot
    float mAlpha = 1;
    float mHead = 0, mFrontArm = 0, mBackArm = 0, mFrontLeg = 0, mBackLeg = 0; // degrees
    float mJaw = 0, mPetals = 0, mArm = 0; // a plant's jaw, petals and catapult, degrees
    float mLeftFruit = 1, mRightFruit = 1; // its fruits' swell
    float mRaise = 0;                      // how far a cactus's top stands raised
    float mCob = 1, mCobRise = 0;          // a cob's swell onto its cannon, and its flight up
    int mLids = 0;                         // a blink's lids: 0 open, 1 half shut, 2 shut
};

// The pose of a figure of `kind` at `t` (0 to 1) through the range `range` (a track name in
// lower case; empty for frames outside every named range).
FigurePose PoseAt(FigureKind kind, const std::string& range, float t);

// A layer's transform in that pose: where its top left lands, and the columns of its matrix.
struct LayerTransform {
    float mX, mY;
    float mSkewX, mSkewY, mScaleX, mScaleY; // as the animation files hold them
};
LayerTransform PlaceLayer(const FigureLayer& layer, const FigureLayer& body,
                          const FigurePose& pose);

} // namespace Bundle
