// Trails: ageing, keeping the newest positions, and drawing the ribbon in one triangle call.
#include "game/effects/Trail.h"

#include "framework/graphics/Graphics.h"
#include "framework/util/MTRand.h"
#include "game/effects/ZelMath.h"

#include <cmath>

namespace {
// Ages trails, gathers their positions and draws each trail as a textured ribbon of two triangles
// per segment. AddPoint stores positions with the oldest at index 0, and Draw widens them into
// quads along the normals from GetNormalAtPoint. The definition's tracks scale width and alpha
// both along the ribbon and over the trail's life. InitializeHolder sets up the pool that
// AllocTrail and AllocTrailFromDef take their trails from.
constexpr int kTrailSlots = 1024;
}

float Distance2D(float x1, float y1, float x2, float y2)
{
    float dx = x2 - x1;
    float dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

Trail::Trail()
{
    // Drawn once per trail, so Draw samples its four tracks with the same values on every frame: 0
    // and 1 for width over length and time, 2 and 3 for alpha.
    for (float& interp : mTrailInterp)
        interp = Kova::Rand(1.0f);
}

void Trail::Update()
{
    ++mTrailAge;
    // A duration of 100 gives ages 0 to 99; the step that reaches 100 restarts the trail or marks
    // it dead. The slot is not released here.
    if (mTrailAge >= mTrailDuration) {
        if (mDefinition->mTrailFlags & (1u << TRAIL_FLAG_LOOPS))
            mTrailAge = 0;
        else
            mDead = true;
    }
}

void Trail::AddPoint(float x, float y)
{
    // The limit comes from the definition, so it is held between the two points a segment needs
    // and the size of the array.
    int maxPoints = ClampInt(mDefinition->mMaxPoints, 2, kMaxTrailPoints);
    if (mNumTrailPoints > 0) {
        const Kova::KovaVector2& newest = mTrailPoints[mNumTrailPoints - 1].aPos;
        // Measured from the last point kept, not the last one offered, so slow movement adds up
        // until it is far enough.
        if (Distance2D(x, y, newest.mX, newest.mY) < mDefinition->mMinPointDistance)
            return;
    }
    if (mNumTrailPoints >= maxPoints) {
        // Drops the oldest point: with a limit of 5, points 1 to 4 move to 0 to 3 and the new one
        // lands at 4.
        for (int i = 1; i < mNumTrailPoints; ++i)
            mTrailPoints[i - 1] = mTrailPoints[i];
        mNumTrailPoints = maxPoints - 1;
    }
    mTrailPoints[mNumTrailPoints++].aPos = Kova::KovaVector2(x, y);
}

// Needs at least two points, since index 0 reads point 1. An end point uses the perpendicular of
// its one segment; an inner point adds the unit vectors towards both neighbours.
bool Trail::GetNormalAtPoint(int index, Kova::KovaVector2& out) const
{
    const Kova::KovaVector2& p = mTrailPoints[index].aPos;
    Kova::KovaVector2 v;
    if (index == 0)
        v = (mTrailPoints[1].aPos - p).Perp();
    else if (index == mNumTrailPoints - 1)
        v = (p - mTrailPoints[index - 1].aPos).Perp();
    else
        v = (mTrailPoints[index - 1].aPos - p).Normalize() +
            (mTrailPoints[index + 1].aPos - p).Normalize();
    float length = v.Magnitude();
    // On a straight run the two unit vectors cancel, as (-1,0) + (1,0) does. The function then
    // leaves out untouched, which Draw relies on.
    if (FloatApproxEqual(length, 0.0f))
        return false;
    out = v / length;
    return true;
}

void Trail::Draw(Kova::Graphics* g)
{
    if (mDead || mNumTrailPoints < 2)
        return;
    TrailDefinition& def = *mDefinition;
    // A one-step life has only the time 0.
    float t = mTrailDuration > 1 ? float(mTrailAge) / float(mTrailDuration - 1) : 0.0f;
    Kova::TriVertex triangles[(kMaxTrailPoints - 1) * 2][3];
    int count = 0;
    bool haveNormal = false;
    Kova::KovaVector2 normal;
    float last = float(mNumTrailPoints - 1);
    float widthTime = FloatTrackEvaluate(def.mWidthOverTime, t, mTrailInterp[1]);
    float alphaTime = FloatTrackEvaluate(def.mAlphaOverTime, t, mTrailInterp[3]);
    for (int i = 0; i < mNumTrailPoints - 1; ++i) {
        // Segments at the start are skipped until some point yields a normal, for there is no
        // earlier one to fall back on.
        if (!haveNormal) {
            if (!GetNormalAtPoint(i, normal))
                continue;
            haveNormal = true;
        }
        Kova::KovaVector2 n0 = normal;
        // If the next point has no normal, n1 stays equal to n0. Either way the next segment
        // starts with this n1, so neighbouring quads share an edge.
        Kova::KovaVector2 n1 = n0;
        if (GetNormalAtPoint(i + 1, n1))
            normal = n1;
        // Runs from 1 at the oldest point to 0 at the newest: with five points, the first segment
        // spans 1 to 0.75.
        float u0 = 1.0f - float(i) / last;
        float u1 = 1.0f - float(i + 1) / last;
        float w0 = FloatTrackEvaluate(def.mWidthOverLength, u0, mTrailInterp[0]) * widthTime;
        float w1 = FloatTrackEvaluate(def.mWidthOverLength, u1, mTrailInterp[0]) * widthTime;
        auto alphaAt = [&](float u) {
            float a = FloatTrackEvaluate(def.mAlphaOverLength, u, mTrailInterp[2]) * alphaTime *
                      float(mColorOverride.mAlpha);
            return ClampInt(FloatRoundToInt(a), 0, 255);
        };
        Kova::Color colorA = mColorOverride;
        Kova::Color colorB = mColorOverride;
        colorA.mAlpha = alphaAt(u0);
        colorB.mAlpha = alphaAt(u1);
        // The renderer reads an alpha byte of 0 as opaque; a fully faded end is sent as black
        // with the smallest alpha instead, which blends to nothing visible.
        auto packed = [](const Kova::Color& c) {
            if (c.mAlpha == 0)
                return uint32_t(0x01000000);
            return uint32_t(c.ToInt());
        };
        uint32_t a = packed(colorA);
        uint32_t b = packed(colorB);
        const Kova::KovaVector2& p0 = mTrailPoints[i].aPos;
        const Kova::KovaVector2& p1 = mTrailPoints[i + 1].aPos;
        Kova::KovaVector2 c0 = mTrailCenter + p0 + n0 * w0;
        Kova::KovaVector2 c1 = mTrailCenter + p0 - n0 * w0;
        Kova::KovaVector2 c2 = mTrailCenter + p1 + n1 * w1;
        Kova::KovaVector2 c3 = mTrailCenter + p1 - n1 * w1;
        Kova::TriVertex v0{c0.mX, c0.mY, u0, 1, a};
        Kova::TriVertex v1{c1.mX, c1.mY, u0, 0, a};
        Kova::TriVertex v2{c2.mX, c2.mY, u1, 1, b};
        Kova::TriVertex v3{c3.mX, c3.mY, u1, 0, b};
        triangles[count][0] = v0;
        triangles[count][1] = v1;
        triangles[count][2] = v2;
        ++count;
        // Starting from v2 gives the second triangle the same winding as the first; they share the
        // edge v1-v2.
        triangles[count][0] = v2;
        triangles[count][1] = v1;
        triangles[count][2] = v3;
        ++count;
    }
    if (count > 0)
        g->DrawTrianglesTex(def.mImage, triangles, count);
}

TrailHolder::~TrailHolder() { DisposeHolder(); }

void TrailHolder::InitializeHolder() { mTrails.DataArrayInitialize(kTrailSlots, "trails"); }

void TrailHolder::DisposeHolder() { mTrails.DataArrayDispose(); }

Trail* TrailHolder::AllocTrail(int renderOrder, TrailType type)
{
    // The type indexes the table directly. With no definitions loaded the count is 0, so every
    // type is refused.
    if (type < 0 || type >= gTrailDefCount)
        return nullptr;
    return AllocTrailFromDef(renderOrder, &gTrailDefArray[type]);
}

Trail* TrailHolder::AllocTrailFromDef(int renderOrder, TrailDefinition* definition)
{
    if (mTrails.mLiveCount >= mTrails.mSlotCount)
        return nullptr;
    Trail* trail = mTrails.DataArrayAlloc();
    trail->mTrailHolder = this;
    trail->mDefinition = definition;
    trail->mRenderOrder = renderOrder;
    // Sampled once at time 0 with its own random value and cut to whole steps, so the length stays
    // fixed for this trail.
    trail->mTrailDuration =
        int(FloatTrackEvaluate(definition->mTrailDuration, 0, Kova::Rand(1.0f)));
    return trail;
}
