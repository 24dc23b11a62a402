// The figures' motion. Each range reads its kind of motion from words of its name: "walk",
// "eat", "death", "shoot" and so on. A zombie walks on the spot; the ground track carries it.
#include "tools/bundle/FigureMotion.h"

#include <cmath>

namespace Bundle {

namespace {

constexpr float kPi = 3.14159265f;

bool Has(const std::string& range, const char* word)
{
    return range.find(word) != std::string::npos;
}

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0; // x' = a x + c y + tx, y' = b x + d y + ty
    Affine Then(const Affine& o) const
    {
        return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
                o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
    }
};

// A turn by `degrees` (clockwise on the screen) and a scale about the point (px, py).
Affine About(float px, float py, float degrees, float sx = 1, float sy = 1)
{
    const float r = degrees * kPi / 180.0f, cs = std::cos(r), sn = std::sin(r);
    Affine m{cs * sx, sn * sx, -sn * sy, cs * sy, 0, 0};
    m.tx = px - (m.a * px + m.c * py);
    m.ty = py - (m.b * px + m.d * py);
    return m;
}

float Wave(float t, float cycles = 1) { return std::sin(2 * kPi * cycles * t); }

// How much bigger a grown sun-shroom stands.
constexpr float kGrownScale = 1.4f;

// How far a cactus's top rises to reach flying zombies, and how far a cob flies up before it is
// out of sight above the board.
constexpr float kCactusReach = 14, kCobFlight = 500;

// The turn that shuts a jaw from its resting, half-open place.
constexpr float kJawShut = -40;

// A catapult's throw: drawn back, flung over the top, and back to rest.
float Throw(float t)
{
    if (t < 0.35f)
        return -25 * std::sin(0.5f * kPi * t / 0.35f);
    if (t < 0.6f)
        return -25 + 125 * std::sin(0.5f * kPi * (t - 0.35f) / 0.25f);
    return 100 * (1 - (t - 0.6f) / 0.4f);
}

FigurePose PlantPose(const std::string& range, float t)
{
    FigurePose p;
    if (Has(range, "explode")) {
        p.mScaleX = p.mScaleY = 1 + 0.6f * t;
        p.mX = 1.5f * Wave(t, 6);
        // Two fruits swell each in its own beat.
        p.mLeftFruit = 1 + 0.3f * t + 0.08f * Wave(t, 4);
        p.mRightFruit = 1 + 0.3f * t - 0.08f * Wave(t, 4);
    } else if (Has(range, "shoot") || Has(range, "attack") || Has(range, "fire") ||
               Has(range, "blow") || Has(range, "attract")) {
        const float kick = std::sin(kPi * std::fmin(1.0f, t * 2.5f));
        p.mX = -4 * kick;
        p.mScaleX = 1 + 0.08f * kick;
        p.mScaleY = 1 - 0.06f * kick;
        p.mArm = Throw(t);
    } else if (Has(range, "bite") || Has(range, "grab")) {
        // Lunges with its jaw wide, which snaps shut at the height of the lunge.
        const float lunge = std::sin(kPi * t);
        p.mTurn = 15 * lunge;
        p.mX = 6 * lunge;
        p.mHead = 12 * lunge;
        p.mJaw =
            t < 0.55f ? 25 * t / 0.55f : 25 + (kJawShut - 25) * std::fmin(1.0f, (t - 0.55f) / 0.1f);
    } else if (Has(range, "chew")) {
        p.mScaleY = 1 + 0.06f * Wave(t, 3);
        p.mScaleX = 1 - 0.04f * Wave(t, 3);
        p.mHead = 4 * Wave(t, 3);
        p.mJaw = kJawShut + 12 * (0.5f + 0.5f * Wave(t, 3));
    } else if (Has(range, "swallow")) {
        // A gulp, head raised, mouth shut.
        p.mScaleY = 1 + 0.08f * std::sin(kPi * t);
        p.mHead = -10 * std::sin(kPi * t);
        p.mJaw = kJawShut * (1 - t);
    } else if (Has(range, "blink")) {
        // A blink lies over the face it is attached to, whose track carries the face's motion:
        // its lids come down half, shut, and go up half again, once or as often as it says.
        const int times = Has(range, "thrice") ? 3 : Has(range, "twice") ? 2 : 1;
        const float u = std::fmod(t * float(times), 1.0f);
        p.mLids = t >= 1.0f ? 0 : u < 0.25f || u >= 0.75f ? 1 : 2;
    } else if (Has(range, "glow")) {
        p.mAlpha = 0.3f + 0.7f * std::sin(kPi * t);
    } else if (Has(range, "sleep")) {
        p.mScaleY = 1 + 0.03f * Wave(t);
        p.mHead = 6;
    } else if (Has(range, "jumpup")) {
        p.mY = -40 * t;
    } else if (Has(range, "jumpdown")) {
        p.mY = -40 * (1 - t);
        p.mScaleY = 1 - 0.2f * t;
    } else if (Has(range, "lookleft") || Has(range, "lookright")) {
        p.mTurn = (Has(range, "left") ? -8.0f : 8.0f) * std::sin(kPi * t);
    } else if (Has(range, "grow")) {
        // The sun-shroom swells from its small size to its grown one.
        p.mScaleX = p.mScaleY = 1 + (kGrownScale - 1) * t;
        p.mY = -2 * std::sin(kPi * t);
    } else if (Has(range, "rise") || Has(range, "land")) {
        p.mY = 14 * (1 - t);
        p.mScaleY = 0.6f + 0.4f * t;
        p.mRaise = kCactusReach * t;
    } else if (Has(range, "lower")) {
        p.mRaise = kCactusReach * (1 - t);
    } else if (Has(range, "crumble")) {
        p.mScaleY = 1 - 0.7f * t;
        p.mAlpha = 1 - t;
    } else if (Has(range, "scared")) {
        p.mScaleY = 0.7f;
        p.mX = 0.8f * Wave(t, 4);
    } else if (Has(range, "block")) {
        p.mScaleX = 1.2f;
        p.mScaleY = 0.9f;
    } else {
        // Idling: the body sways, the head nods against it, petals and jaw breathe.
        p.mTurn = 3 * Wave(t);
        p.mScaleY = 1 + 0.02f * Wave(t, 2);
        p.mHead = -4 * Wave(t);
        p.mPetals = 6 * Wave(t);
        p.mJaw = 4 * (0.5f + 0.5f * Wave(t, 2));
        p.mArm = -4 * Wave(t);
    }
    // A cactus standing tall, and a cob cannon's cob: swelling onto the cannon while it charges,
    // flung up out of sight as it fires.
    if (Has(range, "high"))
        p.mRaise = kCactusReach;
    if (Has(range, "charge")) {
        p.mCob = 0.3f + 0.7f * t;
        p.mCobRise = -6 * (1 - t);
    } else if (Has(range, "shooting")) {
        constexpr float kLaunch = 0.48f;
        const float flight = std::fmax(0.0f, (t - kLaunch) / 0.2f);
        p.mCobRise = kCobFlight * flight * flight;
    }
    // The grown sun-shroom's ranges.
    if (Has(range, "big")) {
        p.mScaleX *= kGrownScale;
        p.mScaleY *= kGrownScale;
    }
    return p;
}

FigurePose ZombiePose(const std::string& range, float t)
{
    FigurePose p;
    if (Has(range, "death")) {
        // Topples backwards and lies still for the last part.
        const float fall = std::fmin(1.0f, t * 1.4f);
        p.mTurn = 85 * fall * fall;
        p.mHead = 20 * fall;
        p.mFrontArm = -40 * fall;
        p.mAlpha = t > 0.9f ? 1 - (t - 0.9f) * 5 : 1;
    } else if (Has(range, "head_enter") || Has(range, "head_leave")) {
        // The boss's head coming down into its row and going back up.
        p.mY = 40 * (Has(range, "enter") ? 1 - t : t);
    } else if (Has(range, "head_attack")) {
        p.mX = -24 * std::sin(kPi * t);
        p.mTurn = -10 * std::sin(kPi * t);
    } else if (range == "anim_enter" || Has(range, "drop")) {
        // Rising into view, or the bungee coming down on its cord.
        p.mY = (Has(range, "drop") ? -120.0f : 60.0f) * (1 - t);
    } else if (Has(range, "_raise")) {
        p.mY = -120 * t;
    } else if (Has(range, "stomp") || Has(range, "spawn")) {
        // A foot lifted and slammed down, or an arm swung down to set a zombie in its row.
        const float lift = std::sin(kPi * std::fmin(1.0f, t * 1.5f));
        p.mTurn = (Has(range, "stomp") ? 6.0f : -6.0f) * lift;
        p.mY = -10 * lift;
        p.mFrontArm = -60 * lift;
    } else if (Has(range, "laugh")) {
        p.mScaleY = 1 + 0.04f * Wave(t, 4);
        p.mHead = 8 * Wave(t, 4);
    } else if (Has(range, "shoot") || Has(range, "throw") || Has(range, "pop") ||
               Has(range, "_rv_")) {
        p.mFrontArm = -120 * std::sin(kPi * t);
        p.mTurn = 4 * std::sin(kPi * t);
    } else if (Has(range, "eat") || Has(range, "bite") || Has(range, "smash")) {
        const float chomp = Wave(t, 2);
        p.mHead = 10 + 8 * chomp;
        p.mFrontArm = -35 + 12 * chomp;
        p.mTurn = -6;
    } else if (Has(range, "jump") || Has(range, "thrown") || Has(range, "pogo") ||
               Has(range, "bounce")) {
        p.mY = -24 * std::sin(kPi * t);
        p.mFrontLeg = p.mBackLeg = -15 * std::sin(kPi * t);
    } else if (Has(range, "idle") || Has(range, "gasp") || Has(range, "point") ||
               Has(range, "armraise") || Has(range, "dizzy")) {
        p.mTurn = 2 * Wave(t);
        p.mHead = 4 * Wave(t);
        p.mFrontArm = Has(range, "armraise") || Has(range, "point") ? -100 : 5 * Wave(t);
    } else {
        // Walking, running, swimming, dancing, driving: a step a half range.
        const float step = Wave(t, 2);
        const float pace = Has(range, "run") ? 1.6f : 1.0f;
        p.mFrontLeg = 22 * pace * step;
        p.mBackLeg = -22 * pace * step;
        p.mFrontArm = -20 + 12 * step;
        p.mBackArm = 12 * step;
        p.mY = -1.5f * std::fabs(step);
        p.mTurn = -3 * pace;
        p.mHead = 3 * step;
    }
    return p;
}

// Rezuv Zedu: he comes up into view from below the screen and goes back down, nods as he
// talks, shakes and waves his arm when he goes wild, holds his arm up (its pose at rest) while he
// hands or shows something, lets it hang by his side the rest of the time and sways a little
// while he waits.
FigurePose PersonPose(const std::string& range, float t)
{
    constexpr float kArmHanging = -143; // from raised to hanging, swung out past his side
    FigurePose p;
    p.mFrontArm = kArmHanging;
    if (range == "anim_enter") {
        p.mY = 150 * (1 - t) * (1 - t);
    } else if (range == "anim_leave") {
        p.mY = 150 * t * t;
    } else if (Has(range, "crazy")) {
        p.mTurn = 6 * Wave(t, 6);
        p.mHead = 12 * Wave(t, 4);
        p.mFrontArm = -30 + 30 * Wave(t, 6);
    } else if (Has(range, "talk") || Has(range, "blahblah")) {
        const float cycles = Has(range, "small") ? 2.0f : Has(range, "medium") ? 3.0f : 4.0f;
        p.mHead = 5 * Wave(t, cycles);
        p.mTurn = 1.5f * Wave(t);
    } else {
        p.mHead = 2 * Wave(t);
        p.mTurn = Wave(t);
    }
    if (Has(range, "handing"))
        p.mFrontArm = -4 * Wave(t);
    return p;
}

float JointTurn(LayerPart part, const FigurePose& pose)
{
    switch (part) {
    case LayerPart::Head:
        return pose.mHead;
    case LayerPart::Head2:
        return -pose.mHead;
    case LayerPart::FrontArm:
        return pose.mFrontArm;
    case LayerPart::BackArm:
        return pose.mBackArm;
    case LayerPart::FrontLeg:
        return pose.mFrontLeg;
    case LayerPart::BackLeg:
        return pose.mBackLeg;
    case LayerPart::Jaw:
        return pose.mJaw;
    case LayerPart::Petals:
        return pose.mPetals;
    case LayerPart::Arm:
        return pose.mArm;
    case LayerPart::Body:
    case LayerPart::LeftFruit:
    case LayerPart::RightFruit:
    case LayerPart::Raised:
    case LayerPart::Cob:
        break;
    }
    return 0;
}

} // namespace

FigurePose PoseAt(FigureKind kind, const std::string& range, float t)
{
    switch (kind) {
    case FigureKind::Plant:
        return PlantPose(range, t);
    case FigureKind::Zombie:
        return ZombiePose(range, t);
    case FigureKind::Person:
        return PersonPose(range, t);
    case FigureKind::Thing:
        break;
    }
    // A thing glints: it swells a little and back.
    FigurePose p;
    p.mScaleX = p.mScaleY = 1 + 0.04f * Wave(t);
    return p;
}

LayerTransform PlaceLayer(const FigureLayer& layer, const FigureLayer& body, const FigurePose& pose)
{
    const float swell = layer.mPart == LayerPart::LeftFruit    ? pose.mLeftFruit
                        : layer.mPart == LayerPart::RightFruit ? pose.mRightFruit
                        : layer.mPart == LayerPart::Cob        ? pose.mCob
                                                               : 1.0f;
    const float lift = layer.mPart == LayerPart::Raised ? pose.mRaise
                       : layer.mPart == LayerPart::Cob  ? pose.mCobRise
                                                        : 0.0f;
    // The layer's own pixels from its top left, lifted, turned (or swollen) at its joint, then
    // turned with the part it rides on, then the body's turn and scale about the body's foot,
    // then its shift.
    Affine m{1, 0, 0, 1, layer.mX, layer.mY - lift};
    m = m.Then(About(layer.mJointX, layer.mJointY, JointTurn(layer.mPart, pose), swell, swell));
    if (layer.mRides != LayerPart::Body)
        m = m.Then(About(layer.mRideX, layer.mRideY, JointTurn(layer.mRides, pose)));
    m = m.Then(About(body.mJointX, body.mJointY, pose.mTurn, pose.mScaleX, pose.mScaleY));
    m.tx += pose.mX;
    m.ty += pose.mY;
    // The files hold a matrix as the scales and turns of its two columns.
    LayerTransform out;
    out.mX = m.tx;
    out.mY = m.ty;
    out.mScaleX = std::hypot(m.a, m.b);
    out.mScaleY = std::hypot(m.c, m.d);
    out.mSkewX = std::atan2(m.b, m.a) * 180.0f / kPi;
    out.mSkewY = std::atan2(-m.c, m.d) * 180.0f / kPi;
    return out;
}

} // namespace Bundle
