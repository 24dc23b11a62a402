// Particle motion: each kind of force field, the emitter's own path, launch shapes and
// directions, spin, looping lives and the animation phase.
#include "tests/game/effects/ParticleFixture.h"

#include <cmath>
#include <memory>

using particletest::ParticleTest;

namespace {

constexpr float kTol = 1e-4f;

class ParticleMotionTest : public ParticleTest {
protected:
    // One particle at the origin launched at speed (per 100 ticks) and angle (degrees from +y).
    ZelEmitterDefinition& Launched(float speed, float angle)
    {
        ZelEmitterDefinition& e = mDef.Single();
        mDef.Set(e.mLaunchSpeed, speed);
        mDef.Set(e.mLaunchAngle, angle);
        return e;
    }
    // Runs the system so that the particle has had `ticks` ticks (its first is its launch).
    ZelParticle* Run(int ticks)
    {
        ZelParticleSystem* system = Make();
        for (int i = 1; i < ticks; ++i)
            system->Update();
        return First(system);
    }
};

TEST_F(ParticleMotionTest, FieldsActOnVelocityAndPosition)
{
    struct Case {
        const char* name;
        int type;
        float fx, fy;
        float speed, angle;
        int ticks;
        float px, py, vx, vy;
    } cases[] = {
        // A tenth of the velocity goes each tick.
        {"friction", FIELD_FRICTION, 0.1f, 0.1f, 100, 90, 3, 2.439f, 0, 0.729f, 0},
        {"acceleration", FIELD_ACCELERATION, 10, 20, 0, 90, 3, 0.6f, 1.2f, 0.3f, 0.6f},
        // A spring towards (10, 0) from the emitter.
        {"attractor", FIELD_ATTRACTOR, 10, 0, 0, 90, 2, 0.299f, 0, 0.199f, 0},
        {"max velocity", FIELD_MAX_VELOCITY, 0.5f, 0.25f, 141.42136f, 45, 1, 0.5f, 0.25f, 0.5f,
         0.25f},
        {"velocity", FIELD_VELOCITY, 100, 50, 0, 90, 2, 2, 1, 0, 0},
        {"system position only", FIELD_SYSTEM_POSITION, 100, 100, 0, 90, 3, 0, 0, 0, 0},
        {"no kind", FIELD_INVALID, 100, 100, 0, 90, 3, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        mDef = {};
        mDef.Field(Launched(c.speed, c.angle), c.type, c.fx, c.fy);
        ZelParticle* p = Run(c.ticks);
        EXPECT_NEAR(p->mPosition.mX, c.px, kTol) << c.name;
        EXPECT_NEAR(p->mPosition.mY, c.py, kTol) << c.name;
        EXPECT_NEAR(p->mVelocity.mX, c.vx, kTol) << c.name;
        EXPECT_NEAR(p->mVelocity.mY, c.vy, kTol) << c.name;
    }
}

TEST_F(ParticleMotionTest, PositionFieldFollowsItsTrackAsAnOffset)
{
    ZelEmitterDefinition& e = Launched(100, 90); // 1 a tick to the right on its own
    mDef.Set(e.mParticleDuration, 11);
    ParticleField& f = mDef.Field(e, FIELD_POSITION, 0, 0);
    mDef.Ramp(f.mX, 0, 30);
    ZelParticle* p = Run(11);
    EXPECT_EQ(p->mAge, 11);
    EXPECT_NEAR(p->mPosition.mX, 30 + 11, kTol);
}

TEST_F(ParticleMotionTest, GroundConstraintBouncesWithReflectAndSpin)
{
    ZelEmitterDefinition& e = Launched(141.42136f, 45); // (1, 1) a tick
    mDef.Set(e.mEmitterOffsetY, 25);                    // launched below the floor at 20
    mDef.Set(e.mCollisionReflect, 0.5f);
    mDef.Set(e.mCollisionSpin, 100);
    mDef.Field(e, FIELD_GROUND_CONSTRAINT, 0, 20);
    ZelParticle* p = Run(1);
    EXPECT_NEAR(p->mVelocity.mX, 0.5f, kTol);
    EXPECT_NEAR(p->mVelocity.mY, -0.5f, kTol);
    EXPECT_NEAR(p->mPosition.mX, 0.5f, kTol);
    EXPECT_NEAR(p->mPosition.mY, 19.5f, kTol);
    EXPECT_NEAR(p->mSpinVelocity, 0.1f, kTol); // a tenth of the former vertical speed
    EXPECT_NEAR(p->mSpinAngle, 0.1f, kTol);
}

TEST_F(ParticleMotionTest, ShakeJittersAroundTheUnshakenPathWithoutDrifting)
{
    mDef.Field(Launched(0, 90), FIELD_SHAKE, 3, 3);
    ZelParticleSystem* system = Make();
    ZelParticle* p = First(system);
    float largest = 0;
    for (int tick = 0; tick < 60; ++tick) {
        EXPECT_LE(std::fabs(p->mPosition.mX), 3 + kTol);
        EXPECT_LE(std::fabs(p->mPosition.mY), 3 + kTol);
        largest = std::max(largest, std::fabs(p->mPosition.mX));
        system->Update();
    }
    EXPECT_GT(largest, 0.5f);

    mDef = {};
    mDef.Field(Launched(0, 90), FIELD_SHAKE, 0, 0);
    ZelParticle* still = Run(10);
    EXPECT_EQ(still->mPosition.mX, 0);
    EXPECT_EQ(still->mPosition.mY, 0);
}

// Two holders store their particles at different addresses; the same system shakes the same in
// both, as a replayed run must.
TEST_F(ParticleMotionTest, ShakeDoesNotFollowWhereTheParticleIsStored)
{
    auto other = std::make_unique<particletest::ParticleScene>();
    mDef.Field(Launched(0, 90), FIELD_SHAKE, 3, 3);
    ZelEmitterDefinition& e = other->mDef.Single();
    other->mDef.Set(e.mLaunchSpeed, 0);
    other->mDef.Set(e.mLaunchAngle, 90);
    other->mDef.Field(e, FIELD_SHAKE, 3, 3);
    ZelParticleSystem* here = Make();
    ZelParticleSystem* there = other->Make();
    for (int tick = 0; tick < 20; ++tick) {
        ASSERT_EQ(First(here)->mPosition.mX, other->First(there)->mPosition.mX) << tick;
        ASSERT_EQ(First(here)->mPosition.mY, other->First(there)->mPosition.mY) << tick;
        here->Update();
        there->Update();
    }
}

TEST_F(ParticleMotionTest, CircleAndAwayMoveAboutTheEmitter)
{
    struct Case {
        int type;
        float fx, fy, offsetX;
        float px, py;
    } cases[] = {
        {FIELD_CIRCLE, 0, 100, 10, 10, 10}, // along the perpendicular by its distance
        {FIELD_CIRCLE, 100, 0, 10, 10, 1},  // a fixed speed
        {FIELD_AWAY, 100, 0, 10, 11, 0},
        {FIELD_AWAY, 100, 100, 0, 0, 0}, // at the emitter there is no direction
    };
    for (const Case& c : cases) {
        mDef = {};
        ZelEmitterDefinition& e = Launched(0, 90);
        mDef.Set(e.mEmitterOffsetX, c.offsetX);
        mDef.Field(e, c.type, c.fx, c.fy);
        ZelParticle* p = Run(1);
        EXPECT_NEAR(p->mPosition.mX, c.px, kTol) << c.type << " " << c.fx;
        EXPECT_NEAR(p->mPosition.mY, c.py, kTol) << c.type << " " << c.fx;
    }
}

TEST_F(ParticleMotionTest, SystemPositionMovesTheEmitterNotItsParticles)
{
    ZelEmitterDefinition& e = mDef.Emitter();
    mDef.Set(e.mSystemDuration, 11);
    mDef.Set(e.mSpawnMaxLaunched, 1);
    mDef.Set(e.mSpawnMinActive, 1);
    ParticleField& f = mDef.SystemField(e, FIELD_SYSTEM_POSITION);
    mDef.Ramp(f.mX, 5, 25);
    ZelParticleSystem* system = Make(100, 0);
    ZelParticleEmitter* emitter = Emitters(system)[0];
    EXPECT_NEAR(emitter->mPosition.mX, 105, kTol); // the whole value at the first tick
    ZelParticle* p = First(system);
    EXPECT_NEAR(p->mPosition.mX, 105, kTol);
    for (int tick = 1; tick < 11; ++tick)
        system->Update();
    EXPECT_NEAR(emitter->mPosition.mX, 125, kTol);
    EXPECT_NEAR(p->mPosition.mX, 105, kTol);
}

TEST_F(ParticleMotionTest, LaunchShapesAndDirections)
{
    struct Case {
        const char* name;
        int type;
        int index; // of the particle read, newest first
        float px, py, vx, vy;
    } cases[] = {
        // Four evenly spaced on a circle of 10, the first straight down (+y).
        {"even 0", EMITTER_CIRCLE_EVEN_SPACING, 3, 0, 10, 0, 1},
        {"even 1", EMITTER_CIRCLE_EVEN_SPACING, 2, 10, 0, 1, 0},
        {"even 2", EMITTER_CIRCLE_EVEN_SPACING, 1, 0, -10, 0, -1},
        // A circle path a quarter round.
        {"path", EMITTER_CIRCLE_PATH, 0, 10, 0, 1, 0},
        // 0.4 of the way round the 10 x 20 box from its top left: down the left edge, then 4
        // along the bottom.
        {"box path", EMITTER_BOX_PATH, 0, 4, 20, 0, 0},
    };
    for (const Case& c : cases) {
        mDef = {};
        ZelEmitterDefinition& e = mDef.Emitter();
        e.mEmitterType = c.type;
        mDef.Set(e.mSpawnMinActive, 4);
        mDef.Set(e.mSpawnMaxActive, 4);
        mDef.Set(e.mEmitterRadius, 10);
        mDef.Range(e.mEmitterBoxX, 0, 10);
        mDef.Range(e.mEmitterBoxY, 0, 20);
        mDef.Set(e.mEmitterPath, c.type == EMITTER_BOX_PATH ? 0.4f : 0.25f);
        mDef.Set(e.mLaunchSpeed, c.type == EMITTER_BOX_PATH ? 0 : 100);
        ZelParticleSystem* system = Make();
        ZelParticle* p = Particles(Emitters(system)[0]).at(size_t(c.index));
        // Positions before the launch tick's own movement.
        EXPECT_NEAR(p->mPosition.mX - p->mVelocity.mX, c.px, kTol) << c.name;
        EXPECT_NEAR(p->mPosition.mY - p->mVelocity.mY, c.py, kTol) << c.name;
        EXPECT_NEAR(p->mVelocity.mX, c.vx, kTol) << c.name;
        EXPECT_NEAR(p->mVelocity.mY, c.vy, kTol) << c.name;
        system->ParticleSystemDie();
    }
}

TEST_F(ParticleMotionTest, SpinLoopsAndAnimationPhase)
{
    ZelEmitterDefinition& e = Launched(0, 90);
    mDef.Set(e.mParticleSpinSpeed, 100); // a degree a tick
    mDef.Set(e.mParticleDuration, 50);
    mDef.Flag(e, PARTICLE_PARTICLE_LOOPS);
    mDef.Set(e.mAnimationRate, -30);
    ZelParticleSystem* system = Make();
    ZelParticle* p = First(system);
    const float phases[] = {0.7f, 0.4f, 0.1f, 0.8f};
    for (float phase : phases) {
        EXPECT_NEAR(p->mAnimPhase, phase, kTol);
        system->Update();
    }
    for (int tick = 4; tick < 49; ++tick)
        system->Update();
    EXPECT_EQ(p->mAge, 50);
    system->Update(); // starts its life again rather than ending
    EXPECT_EQ(p->mAge, 1);
    EXPECT_NEAR(p->mSpinAngle, 51 * 0.017453292f, kTol);

    mDef = {};
    mDef.Single();
    ZelParticle* still = Run(5);
    EXPECT_EQ(still->mAnimPhase, 0);
}

} // namespace
