// Particle motion: end of life, normalised age, force fields on particles and emitters, movement,
// spin and animation phase, and the track evaluators tied to an emitter's or a particle's age.
#include "game/effects/ZelMath.h"
#include "game/effects/ZelParticle.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Uniform in [-1, 1] from the C library generator.
float ShakeUnit() { return 2.0f * float(random()) / 2147483647.0f - 1.0f; }

} // namespace

// Converting a float outside the range of int, or one that is not a number, is undefined in C++,
// so those cases are settled before the cast. The upper test uses 2147483648 because INT_MAX has
// no exact float value.
int TruncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    if (value <= -2147483648.0f)
        return INT_MIN;
    if (value >= 2147483648.0f)
        return INT_MAX;
    return static_cast<int>(value);
}

// Maps the first tick to 0 and the last to 1: with a span of 5, age 2 gives 0.5 and age 4 gives 1.
// A span of 1 or less yields 0 and avoids dividing by zero.
float NormalisedAge(int age, int span) { return span > 1 ? float(age) / float(span - 1) : 0.0f; }

// The count comes from the definition and is used to index per-particle arrays, so it is held to
// the field limit; a negative count means no fields.
int FieldCount(int count) { return ClampInt(count, 0, kMaxParticleFields); }

// A negative time yields 0. Callers subtract this from the current value, so with no earlier time
// they apply the whole value instead of a change.
float FloatTrackEvaluateFromLastTime(const FloatParameterTrack& track, float time, float interp)
{
    return time < 0 ? 0.0f : FloatTrackEvaluate(track, time, interp);
}

float ZelParticleEmitter::ParticleTrackEvaluate(FloatParameterTrack& track, ZelParticle* particle,
                                                ParticleTracks index)
{
    return FloatTrackEvaluate(track, particle->mTime, particle->mTrackInterp[index]);
}

float ZelParticleEmitter::SystemTrackEvaluate(FloatParameterTrack& track,
                                              ParticleSystemTracks index)
{
    return FloatTrackEvaluate(track, mEmitterTime, mTrackInterp[index]);
}

// Advances one particle by a tick and returns false when it should end. The order matters: the age
// is settled first, the time derived from it, then fields, movement, spin and animation run, and
// only then are the last time and age moved on.
bool ZelParticleEmitter::UpdateParticle(ZelParticle* particle)
{
    ZelEmitterDefinition& def = *mDefinition;
    if (particle->mLifetime <= particle->mAge) {
        if (HasFlag(PARTICLE_PARTICLE_LOOPS)) {
            particle->mAge = 0;
        } else if (particle->mFadeOutDuration > 0) {
            // A particle that is fading out is held on its last tick, so it stays available as the
            // source its replacement blends from. With a lifetime of 10 it keeps returning to age
            // 9.
            particle->mAge = particle->mLifetime - 1;
        } else if (def.mOnDuration == nullptr || def.mOnDuration[0] == '\0') {
            return false;
        } else if (!CrossFadeParticleToName(particle, def.mOnDuration)) {
            return false;
        }
    }
    // A replacement whose source no longer exists ends here as well.
    if (particle->mCrossFadeSourceID != 0 &&
        Holder()->mParticles.DataArrayTryToGet(particle->mCrossFadeSourceID) == nullptr)
        return false;

    particle->mTime = NormalisedAge(particle->mAge, particle->mLifetime);
    for (int i = 0; i < FieldCount(def.mParticleFieldCount); ++i)
        UpdateParticleField(particle, &def.mParticleFields[i], particle->mTime, i);
    // Velocity is added after the fields, so an acceleration takes effect on the position in the
    // same tick.
    particle->mPosition += particle->mVelocity;

    const float spinSpeed =
        ParticleTrackEvaluate(def.mParticleSpinSpeed, particle, TRACK_PARTICLE_SPIN_SPEED);
    const float spinAngle =
        ParticleTrackEvaluate(def.mParticleSpinAngle, particle, TRACK_PARTICLE_SPIN_ANGLE);
    const float lastSpinAngle =
        FloatTrackEvaluateFromLastTime(def.mParticleSpinAngle, particle->mLastTime,
                                       particle->mTrackInterp[TRACK_PARTICLE_SPIN_ANGLE]);
    // The speed track counts hundredths of a degree per tick, while the angle track adds only its
    // change since the last tick. Speed 200 with an angle going from 30 to 33 turns the particle
    // by 5 degrees. mSpinVelocity is added without conversion because it is already in radians.
    particle->mSpinAngle += DegToRad(spinSpeed * 0.01f + spinAngle - lastSpinAngle);
    particle->mSpinAngle += particle->mSpinVelocity;

    if (FloatTrackIsSet(def.mAnimationRate)) {
        float& phase = particle->mAnimPhase;
        phase += ParticleTrackEvaluate(def.mAnimationRate, particle, TRACK_ANIMATION_RATE) * 0.01f;
        // Wrapped in one step, so a huge rate cannot keep a loop of single steps going.
        if (phase >= 1.0f || phase < 0.0f) {
            phase -= std::floor(phase);
            // Subtracting the floor of a tiny negative phase can round to exactly 1, which would
            // fall outside the range from 0 up to 1.
            if (phase >= 1.0f)
                phase = 0.0f;
        }
    }

    // Stored last because the fields and the spin above compare the current track values with
    // those at the previous time.
    particle->mLastTime = particle->mTime;
    ++particle->mAge;
    return true;
}

void ZelParticleEmitter::UpdateParticleField(ZelParticle* particle, ParticleField* field,
                                             float time, int index)
{
    const float* interp = particle->mFieldInterp[index];
    const float fx = FloatTrackEvaluate(field->mX, time, interp[0]);
    const float fy = FloatTrackEvaluate(field->mY, time, interp[1]);
    Kova::KovaVector2& p = particle->mPosition;
    Kova::KovaVector2& v = particle->mVelocity;
    const Kova::KovaVector2& e = mPosition;
    switch (field->mFieldType) {
    case FIELD_FRICTION:
        // The track is the share of velocity lost each tick: 0.1 keeps nine tenths.
        v.mX *= 1.0f - fx;
        v.mY *= 1.0f - fy;
        break;
    case FIELD_ACCELERATION:
        v.mX += fx * 0.01f;
        v.mY += fy * 0.01f;
        break;
    case FIELD_ATTRACTOR:
        // Pulls towards the emitter's position offset by the track, harder with distance. With a
        // track of 0, a particle 50 to the right gains -0.5 of horizontal velocity each tick.
        v.mX += (fx - (p.mX - e.mX)) * 0.01f;
        v.mY += (fy - (p.mY - e.mY)) * 0.01f;
        break;
    case FIELD_MAX_VELOCITY:
        v.mX = ClampFloat(v.mX, -fx, fx);
        v.mY = ClampFloat(v.mY, -fy, fy);
        break;
    case FIELD_VELOCITY:
        p.mX += fx * 0.01f;
        p.mY += fy * 0.01f;
        break;
    case FIELD_POSITION:
        // Adds only the track's change, so movement from velocity and other fields is kept: a
        // track going from 10 to 14 moves the particle by 4.
        p.mX += fx - FloatTrackEvaluateFromLastTime(field->mX, particle->mLastTime, interp[0]);
        p.mY += fy - FloatTrackEvaluateFromLastTime(field->mY, particle->mLastTime, interp[1]);
        break;
    case FIELD_GROUND_CONSTRAINT:
        if (p.mY > e.mY + fy) {
            p.mY = e.mY + fy;
            const float reflect =
                FloatTrackEvaluate(mDefinition->mCollisionReflect, time,
                                   particle->mTrackInterp[TRACK_COLLISION_REFLECT]);
            const float spin = FloatTrackEvaluate(mDefinition->mCollisionSpin, time,
                                                  particle->mTrackInterp[TRACK_COLLISION_SPIN]);
            // Taken from the falling speed before the bounce reverses it below. A vertical
            // velocity of 6 with spin 500 gives 3; with reflect 0.5 the velocity then becomes -3.
            particle->mSpinVelocity = v.mY * spin / 1000.0f;
            v.mX *= reflect;
            v.mY = -v.mY * reflect;
        }
        break;
    case FIELD_SHAKE: {
        const float lastX =
            FloatTrackEvaluateFromLastTime(field->mX, particle->mLastTime, interp[0]);
        const float lastY =
            FloatTrackEvaluateFromLastTime(field->mY, particle->mLastTime, interp[1]);
        int previousAge = particle->mAge - 1;
        // At age 0 after a loop, the previous tick was the last one of the lifetime.
        if (previousAge == -1)
            previousAge = particle->mLifetime - 1;
        // Fixed for the particle's life: the jitter of a tick can be drawn again to take it off.
        // Its id, not its address: where the heap puts a particle follows the other threads'
        // allocations, so a scripted run would shake differently from one run to the next.
        const uint32_t identity = Holder()->mParticles.DataArrayGetID(particle);
        // Seeding with the previous tick's age repeats its two draws, so the old offset can be
        // removed before the new one is added. Horizontal must be drawn before vertical in both
        // halves, or the removal would not match.
        srandom(identity * uint32_t(previousAge));
        p.mX -= ShakeUnit() * lastX;
        p.mY -= ShakeUnit() * lastY;
        srandom(identity * uint32_t(particle->mAge));
        p.mX += ShakeUnit() * fx;
        p.mY += ShakeUnit() * fy;
        break;
    }
    case FIELD_CIRCLE:
    case FIELD_AWAY: {
        const Kova::KovaVector2 d = p - e;
        const Kova::KovaVector2 direction =
            (field->mFieldType == FIELD_CIRCLE ? d.Perp() : d).Normalize();
        // Moves along the circle or straight outward by a part proportional to the distance plus a
        // fixed part. At distance 100, with tracks of 50 and 2, the step is 2 + 0.5 = 2.5.
        p += direction * (d.Magnitude() * fy * 0.01f + fx * 0.01f);
        break;
    }
    default:
        break;
    }
}

// Handles only the field type that moves the emitter itself. As with particle positions, just the
// change since the emitter's last time is added, so movement from elsewhere is kept.
void ZelParticleEmitter::UpdateSystemField(ParticleField* field, float time, int index)
{
    if (field->mFieldType != FIELD_SYSTEM_POSITION)
        return;
    const float* interp = mSystemFieldInterp[index];
    const float fx = FloatTrackEvaluate(field->mX, time, interp[0]);
    const float fy = FloatTrackEvaluate(field->mY, time, interp[1]);
    mPosition.mX += fx - FloatTrackEvaluateFromLastTime(field->mX, mEmitterLastTime, interp[0]);
    mPosition.mY += fy - FloatTrackEvaluateFromLastTime(field->mY, mEmitterLastTime, interp[1]);
}
