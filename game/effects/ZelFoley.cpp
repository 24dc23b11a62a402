// The sound-effect families and their player.
#include "game/effects/ZelFoley.h"

#include "framework/app/KovaAppBase.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/MTRand.h"
#include "game/effects/ZelRandom.h"
#include "game/res/Resources.h"

// Plays sound families from an installed table and tracks the instances in fixed slots, eight to a
// family. PlayFoley draws a pitch and passes on to PlayFoleyPitch, which frees finished slots,
// applies the row's rules, picks a variation and starts it. A slot is held while its mRefCount is
// above 0, and a held slot owns a sound instance until FreeSlot releases it. Finished sounds are
// noticed only when a later call sweeps them up, so the public operations that depend on what is
// playing sweep first. ZelFoleyInitialize must run before any play, since the row lookup indexes
// the table unchecked.
FoleyParams* gFoleyParamArray = nullptr;
int gFoleyParamArraySize = 0;

namespace {

// Turns a bit number into a mask: FOLEY_FLAG_LOOP (0) gives 1 and FOLEY_FLAG_PAUSABLE (2) gives 4,
// so the rain row's flags are 5.
constexpr unsigned int Flag(int bit) { return 1u << bit; }
bool TestBit(unsigned int flags, int bit) { return (flags & Flag(bit)) != 0; }

// Families are counted off in update steps: a tenth of a second at 100 steps a second.
constexpr int kRateLimitUpdates = 10;

} // namespace

// The table points at the resource globals of namespace Kova.
using namespace Kova;

// clang-format off
FoleyParams gTurvFoleyParamArray[103] = {
    {FOLEY_POINTS, 10, {&SOUND_POINTS}, 0},
    {FOLEY_SPLAT, 10, {&SOUND_SPLAT, &SOUND_SPLAT2, &SOUND_SPLAT3}, 0},
    {FOLEY_DOZIMOWER, 10, {&SOUND_DOZIMOWER}, 0},
    {FOLEY_THROW_VARIED, 10, {&SOUND_THROW, &SOUND_THROW, &SOUND_THROW, &SOUND_THROW2}, 0},
    {FOLEY_THROW, 10, {&SOUND_THROW}, 0},
    {FOLEY_CHOMP, 0, {&SOUND_CHOMP, &SOUND_CHOMP2}, 0},
    {FOLEY_CHOMP_SOFT, 4, {&SOUND_CHOMPSOFT}, 0},
    {FOLEY_PLANT, 0, {&SOUND_PLANT, &SOUND_PLANT2}, 0},
    {FOLEY_PLANT2, 0, {&SOUND_PLANT2}, 0},
    {FOLEY_TAP, 0, {&SOUND_TAP2}, 0},
    {FOLEY_BLEEP, 0, {&SOUND_BLEEP}, 0},
    {FOLEY_GROAN, 0, {&SOUND_GROAN, &SOUND_GROAN2, &SOUND_GROAN3, &SOUND_GROAN4, &SOUND_GROAN5, &SOUND_GROAN6}, 0},
    {FOLEY_VARNEL_GROAN, 0, {&SOUND_GROAN, &SOUND_GROAN2, &SOUND_GROAN3, &SOUND_GROAN4, &SOUND_GROAN5, &SOUND_GROAN6, &SOUND_VARNEL4, &SOUND_VARNEL5, &SOUND_VARNEL6}, 0},
    {FOLEY_JACKINTHEBOX, 0, {&SOUND_JACKINTHEBOX}, Flag(FOLEY_FLAG_LOOP) | Flag(FOLEY_FLAG_SINGLE) | Flag(FOLEY_FLAG_PAUSABLE)},
    {FOLEY_DIAMOND, 0, {&SOUND_DIAMOND}, 0},
    {FOLEY_FROSTCART, 5, {&SOUND_FROSTCART}, 0},
    {FOLEY_THUNDER, 10, {&SOUND_THUNDER}, 0},
    {FOLEY_FROZEN, 0, {&SOUND_FROZEN}, 0},
    {FOLEY_SPLASH, 10, {&SOUND_PLANT_WATER, &SOUND_ZOMBIE_ENTERING_WATER}, 0},
    {FOLEY_BOWLING_IMPACT, -3, {&SOUND_BOWLINGIMPACT}, 0},
    {FOLEY_SQUISH, 0, {&SOUND_CHOMP, &SOUND_CHOMP2}, 0},
    {FOLEY_BALLOON_POP, 0, {&SOUND_BALLOON_POP}, 0},
    {FOLEY_EXPLOSION, 0, {&SOUND_EXPLOSION}, 0},
    {FOLEY_SLURP, 2, {&SOUND_SLURP}, 0},
    {FOLEY_LIMBS_POP, 10, {&SOUND_LIMBS_POP}, 0},
    {FOLEY_POGO_ZOMBIE, 4, {&SOUND_POGO_ZOMBIE}, 0},
    {FOLEY_SNOW_PEA_SPARKLES, 10, {&SOUND_SNOW_PEA_SPARKLES}, 0},
    {FOLEY_ZOMBIE_FALLING, 10, {&SOUND_ZOMBIE_FALLING_1, &SOUND_ZOMBIE_FALLING_2}, 0},
    {FOLEY_PUFF, 10, {&SOUND_PUFF}, 0},
    {FOLEY_FUME, 10, {&SOUND_FUME}, 0},
    {FOLEY_COIN, 10, {&SOUND_COIN}, 0},
    {FOLEY_KERNELPULT, 10, {&SOUND_KERNELPULT, &SOUND_KERNELPULT2}, 0},
    {FOLEY_DIGGER_ZOMBIE, 0, {&SOUND_DIGGER_ZOMBIE}, Flag(FOLEY_FLAG_LOOP) | Flag(FOLEY_FLAG_SINGLE) | Flag(FOLEY_FLAG_PAUSABLE)},
    {FOLEY_JACK_SURPRISE, 1, {&SOUND_JACK_SURPRISE, &SOUND_JACK_SURPRISE, &SOUND_JACK_SURPRISE2}, 0},
    {FOLEY_VASE_BREAKING, -5, {&SOUND_VASE_BREAKING}, 0},
    {FOLEY_POOL_CLEANER, 2, {&SOUND_POOL_CLEANER}, 0},
    {FOLEY_BASKETBALL, 10, {&SOUND_BASKETBALL}, 0},
    {FOLEY_IGNITE, 5, {&SOUND_IGNITE, &SOUND_IGNITE, &SOUND_IGNITE, &SOUND_IGNITE2}, 0},
    {FOLEY_FIREPEA, 10, {&SOUND_FIREPEA}, 0},
    {FOLEY_GARGANTUAR_THUMP, 2, {&SOUND_GARGANTUAR_THUMP}, 0},
    {FOLEY_SQUASH_HMM, 2, {&SOUND_SQUASH_HMM, &SOUND_SQUASH_HMM, &SOUND_SQUASH_HMM2}, 0},
    {FOLEY_MAGNETSHROOM, 2, {&SOUND_MAGNETSHROOM}, 0},
    {FOLEY_BUTTER, 2, {&SOUND_BUTTER}, 0},
    {FOLEY_BUNGEE_SCREAM, 2, {&SOUND_BUNGEE_SCREAM, &SOUND_BUNGEE_SCREAM2, &SOUND_BUNGEE_SCREAM3}, 0},
    {FOLEY_BOSS_EXPLOSION, 2, {&SOUND_EXPLOSION}, 0},
    {FOLEY_SHIELD_HIT, 10, {&SOUND_SHIELDHIT, &SOUND_SHIELDHIT2}, 0},
    {FOLEY_SWING, 2, {&SOUND_SWING}, 0},
    {FOLEY_BONK, 2, {&SOUND_BONK}, 0},
    {FOLEY_RAIN, 0, {&SOUND_RAIN}, Flag(FOLEY_FLAG_LOOP) | Flag(FOLEY_FLAG_PAUSABLE)},
    {FOLEY_DOLPHIN_BEFORE_JUMPING, 0, {&SOUND_DOLPHIN_BEFORE_JUMPING}, 0},
    {FOLEY_DOLPHIN_APPEARS, 0, {&SOUND_DOLPHIN_APPEARS}, 0},
    {FOLEY_PLANT_WATER, 0, {&SOUND_PLANT_WATER}, 0},
    {FOLEY_ZOMBIE_ENTERING_WATER, 0, {&SOUND_ZOMBIE_ENTERING_WATER}, 0},
    {FOLEY_GRAVEBUSTER_CHOMP, 0, {&SOUND_GRAVEBUSTERCHOMP}, Flag(FOLEY_FLAG_PAUSABLE)},
    {FOLEY_CHERRYBOMB, 0, {&SOUND_CHERRYBOMB}, 0},
    {FOLEY_JALAPENO, 0, {&SOUND_JALAPENO}, 0},
    {FOLEY_REVERSE_EXPLOSION, 0, {&SOUND_REVERSE_EXPLOSION}, 0},
    {FOLEY_PLASTIC_HIT, 5, {&SOUND_PLASTICHIT, &SOUND_PLASTICHIT2}, 0},
    {FOLEY_WIN_MUSIC, 0, {&SOUND_WINMUSIC}, Flag(FOLEY_FLAG_MUSIC_VOLUME)},
    {FOLEY_BALLOON_INFLATE, 10, {&SOUND_BALLOONINFLATE}, 0},
    {FOLEY_BIG_CHOMP, -2, {&SOUND_BIGCHOMP}, 0},
    {FOLEY_MELON_IMPACT, -5, {&SOUND_MELONIMPACT, &SOUND_MELONIMPACT2}, 0},
    {FOLEY_PLANT_GROW, -2, {&SOUND_PLANTGROW}, 0},
    {FOLEY_SHOOP, -5, {&SOUND_SHOOP}, 0},
    {FOLEY_JUICY, 2, {&SOUND_JUICY}, 0},
    {FOLEY_NEWSPAPER_RARRGH, -2, {&SOUND_NEWSPAPER_RARRGH, &SOUND_NEWSPAPER_RARRGH2, &SOUND_NEWSPAPER_RARRGH2}, 0},
    {FOLEY_NEWSPAPER_RIP, -2, {&SOUND_NEWSPAPER_RIP}, 0},
    {FOLEY_FLOOP, 0, {&SOUND_FLOOP}, 0},
    {FOLEY_COFFEE, 0, {&SOUND_COFFEE}, 0},
    {FOLEY_LOW_GROAN, 2, {&SOUND_LOWGROAN, &SOUND_LOWGROAN2}, 0},
    {FOLEY_PRIZE, 0, {&SOUND_PRIZE}, 0},
    {FOLEY_YUCK, 1, {&SOUND_YUCK, &SOUND_YUCK, &SOUND_YUCK2}, 0},
    {FOLEY_THROW2, 2, {&SOUND_THROW2}, 0},
    {FOLEY_GRASS_STEP, 2, {&SOUND_GRASSSTEP}, 0},
    {FOLEY_SHOVEL, 5, {&SOUND_SHOVEL}, 0},
    {FOLEY_COB_LAUNCH, 10, {&SOUND_COBLAUNCH}, 0},
    {FOLEY_WATERING, 10, {&SOUND_WATERING}, 0},
    {FOLEY_POLEVAULT, 5, {&SOUND_POLEVAULT}, 0},
    {FOLEY_GRAVESTONE_RUMBLE, 10, {&SOUND_GRAVESTONE_RUMBLE}, 0},
    {FOLEY_DIRT_RISE, 5, {&SOUND_DIRT_RISE}, 0},
    {FOLEY_FERTILIZER, 0, {&SOUND_FERTILIZER}, 0},
    {FOLEY_PORTAL, 0, {&SOUND_PORTAL}, 0},
    {FOLEY_WAKEUP, 0, {&SOUND_WAKEUP}, 0},
    {FOLEY_BUGSPRAY, 3, {&SOUND_BUGSPRAY}, 0},
    {FOLEY_SCREAM, 0, {&SOUND_SCREAM}, 0},
    {FOLEY_PAPER, 0, {&SOUND_PAPER}, 0},
    {FOLEY_MONEYFALLS, 0, {&SOUND_MONEYFALLS}, 0},
    {FOLEY_IMP, 5, {&SOUND_IMP, &SOUND_IMP2}, 0},
    {FOLEY_HYDRAULIC_SHORT, 3, {&SOUND_HYDRAULIC_SHORT}, 0},
    {FOLEY_HYDRAULIC, 0, {&SOUND_HYDRAULIC}, 0},
    {FOLEY_GARGANTUDEATH, 3, {&SOUND_GARGANTUDEATH}, 0},
    {FOLEY_CERAMIC, 0, {&SOUND_CERAMIC}, 0},
    {FOLEY_BOSS_BOULDER_ATTACK, 0, {&SOUND_BOSSBOULDERATTACK}, 0},
    {FOLEY_CHIME, 0, {&SOUND_CHIME}, 0},
    {FOLEY_VEVUDIROZ_SHORT, 0, {&SOUND_VEVUDIROZSHORT1, &SOUND_VEVUDIROZSHORT2, &SOUND_VEVUDIROZSHORT3}, Flag(FOLEY_FLAG_NO_REPEAT)},
    {FOLEY_VEVUDIROZ_LONG, 0, {&SOUND_VEVUDIROZLONG1, &SOUND_VEVUDIROZLONG2, &SOUND_VEVUDIROZLONG3}, Flag(FOLEY_FLAG_NO_REPEAT)},
    {FOLEY_VEVUDIROZ_EXTRA_LONG, 0, {&SOUND_VEVUDIROZEXTRALONG1, &SOUND_VEVUDIROZEXTRALONG2, &SOUND_VEVUDIROZEXTRALONG3}, Flag(FOLEY_FLAG_NO_REPEAT)},
    {FOLEY_VEVUDIROZ_CRAZY, 0, {&SOUND_VEVUDIROZCRAZY}, 0},
    {FOLEY_PHONOGRAPH, 0, {&SOUND_PHONOGRAPH}, 0},
    {FOLEY_DANCER, 0, {&SOUND_DANCER}, Flag(FOLEY_FLAG_SINGLE) | Flag(FOLEY_FLAG_PAUSABLE)},
    {FOLEY_FINAL_FANFARE, 0, {&SOUND_FINALFANFARE}, 0},
    {FOLEY_VEVUDIROZ_SCREAM, 0, {&SOUND_VEVUDIROZSCREAM}, 0},
    {FOLEY_VEVUDIROZ_SCREAM2, 0, {&SOUND_VEVUDIROZSCREAM2}, 0},
};
// clang-format on

namespace {

// Without an application the clock stands at 0; PlayFoleyPitch then finds no sound manager either
// and starts nothing.
int UpdateCount() { return Kova::gKovaAppBase ? Kova::gKovaAppBase->mUpdateCount : 0; }

// Frees a held slot: its instance is given up.
void FreeSlot(FoleyInstance& slot)
{
    // mStartUpdate keeps its old value, which does no harm because the rate limit looks at it only
    // in slots with a reference.
    slot.mRefCount = 0;
    if (slot.mSoundInstance)
        slot.mSoundInstance->Release();
    slot.mSoundInstance = nullptr;
    slot.mPaused = false;
}

} // namespace

void ZelFoleyInitialize(FoleyParams* table, int count)
{
    // Only the pointer is kept, so the table must outlive the player. The count must not exceed
    // kMaxFoleyTypes, because loops up to it index mTypeData: 103 rows fit in the 110 entries.
    gFoleyParamArray = table;
    gFoleyParamArraySize = count;
}

// Goes by position and does not look at the row's mFoleyType, so the rows must stay in enum order;
// a row inserted in the middle would shift the sounds of each family after it.
FoleyParams* LookupFoley(FoleyType type) { return &gFoleyParamArray[type]; }

ZelFoley::~ZelFoley()
{
    // Covers the whole array and not just the installed rows, so it does not depend on the table.
    // Paused slots are released too.
    for (FoleyTypeData& data : mTypeData)
        for (FoleyInstance& slot : data.mInstances)
            if (slot.mRefCount > 0)
                FreeSlot(slot);
}

// Paused slots are passed over: GamePause has stopped their sound, and freeing them as finished
// would leave nothing to resume. A finished sound's slot is freed however many references it has.
void SoundSystemReleaseFinishedInstances(ZelFoley* foley)
{
    for (int type = 0; type < gFoleyParamArraySize; ++type)
        for (FoleyInstance& slot : foley->mTypeData[type].mInstances)
            if (slot.mRefCount > 0 && !slot.mPaused && !slot.mSoundInstance->IsPlaying())
                FreeSlot(slot);
}

FoleyInstance* SoundSystemFindInstance(ZelFoley* foley, FoleyType type)
{
    for (FoleyInstance& slot : foley->mTypeData[type].mInstances)
        if (slot.mRefCount > 0)
            return &slot;
    return nullptr;
}

bool SoundSystemHasFoleyPlayedTooRecently(ZelFoley* foley, FoleyType type)
{
    const int now = UpdateCount();
    // A start at update 500 blocks plays up to 509 and lets one through at 510. Free slots do not
    // count, so a very short sound that has already been swept up no longer blocks.
    for (const FoleyInstance& slot : foley->mTypeData[type].mInstances)
        if (slot.mRefCount > 0 && now - slot.mStartUpdate < kRateLimitUpdates)
            return true;
    return false;
}

int SoundSystemGetFreeInstanceIndex(ZelFoley* foley, FoleyType type)
{
    // kMaxInstances must match the length of FoleyTypeData::mInstances, which is written
    // separately as 8.
    for (int i = 0; i < ZelFoley::kMaxInstances; ++i)
        if (foley->mTypeData[type].mInstances[i].mRefCount == 0)
            return i;
    return -1;
}

void ZelFoley::PlayFoley(FoleyType type)
{
    const float range = LookupFoley(type)->mPitchRange;
    // The pitch is drawn before any rule is checked, so a play that is then refused has still used
    // up a random number. A row with range 0 draws none.
    PlayFoleyPitch(type, range != 0.0f ? Kova::Rand(range) : 0.0f);
}

void ZelFoley::PlayFoleyPitch(FoleyType type, float pitch)
{
    const FoleyParams* row = LookupFoley(type);
    // Comes first so that the rate limit, the single-instance rule and the search for a free slot
    // do not count sounds that have ended.
    SoundSystemReleaseFinishedInstances(this);
    // Looping families are exempt: for a single one, a second request within the limit must still
    // add its reference, or the first StopFoley would silence the sound for both users.
    if (SoundSystemHasFoleyPlayedTooRecently(this, type) && !TestBit(row->mFlags, FOLEY_FLAG_LOOP))
        return;
    FoleyTypeData& data = mTypeData[type];
    if (TestBit(row->mFlags, FOLEY_FLAG_SINGLE)) {
        // A single family that is already sounding gains a reference instead of a second instance,
        // so two plays need two calls of StopFoley. The new time stamp starts the rate limit
        // afresh. A paused slot is found here as well and stays paused.
        if (FoleyInstance* playing = SoundSystemFindInstance(this, type)) {
            ++playing->mRefCount;
            playing->mStartUpdate = UpdateCount();
            return;
        }
    }
    // The variation below is drawn from the game's random numbers only when a slot is free, and
    // a slot frees only once its sound has finished playing (the rate limit above counts
    // playing slots too): a sound's length decides whether a later play draws at all, and so
    // moves every draw of the level after it. The bundle keeps each sound's length fixed.
    const int index = SoundSystemGetFreeInstanceIndex(this, type);
    // With all eight slots held the request is dropped; no older sound is cut off to make room.
    if (index < 0)
        return;

    // With no-repeat, the last variation is skipped before the end of the list is looked for.
    int candidates[10];
    int count = 0;
    for (int v = 0; v < 10; ++v) {
        // With three variations and 1 played last, the candidates are 0 and 2. On the first play
        // mLastVariation is -1, which matches no index, so all three are open.
        if (TestBit(row->mFlags, FOLEY_FLAG_NO_REPEAT) && v == data.mLastVariation)
            continue;
        if (!row->mVariations[v])
            break;
        // Positions are collected, not distinct sounds, so a sound listed three times, as
        // SOUND_THROW is in FOLEY_THROW_VARIED, supplies three candidates.
        candidates[count++] = v;
    }
    // The list must not be empty: a row needs at least one variation, and a no-repeat row at least
    // two, since its last one is left out.
    const int v = ZelPickFromArray(candidates, count);
    // Noted before an instance is asked for, so a play that then fails still counts as the last
    // variation.
    data.mLastVariation = v;

    Kova::SoundManager* sounds = Kova::gKovaAppBase ? Kova::gKovaAppBase->mSoundManager : nullptr;
    if (!sounds || !row->mVariations[v])
        return;
    Kova::SoundInstance* instance = sounds->GetSoundInstance(unsigned(*row->mVariations[v]));
    // The slot is filled in only once an instance is in hand, so a failure here leaves it free,
    // though the random draw has been spent.
    if (!instance)
        return;
    FoleyInstance& slot = data.mInstances[index];
    slot.mSoundInstance = instance;
    // From here the slot owns the instance. mPaused needs no reset, as a free slot has it false
    // from its initial value or from FreeSlot.
    slot.mRefCount = 1;
    slot.mStartUpdate = UpdateCount();
    if (pitch != 0.0f)
        instance->AdjustPitch(pitch);
    // Set before Play, so the sound does not begin at the sound-effect volume.
    if (TestBit(row->mFlags, FOLEY_FLAG_MUSIC_VOLUME))
        ApplyMusicVolume(&slot);
    instance->Play(TestBit(row->mFlags, FOLEY_FLAG_LOOP), false);
}

void ZelFoley::StopFoley(FoleyType type)
{
    SoundSystemReleaseFinishedInstances(this);
    // For a family with several sounds running this is the held slot with the lowest index, not
    // necessarily the latest start. With none held the call does nothing.
    FoleyInstance* slot = SoundSystemFindInstance(this, type);
    // With two references the first stop leaves one and the sound plays on; the second releases
    // it.
    if (slot && --slot->mRefCount == 0)
        FreeSlot(*slot);
}

void ZelFoley::GamePause(bool pause)
{
    // Without this sweep, a sound that had already ended would be marked paused and then played
    // again on resume.
    SoundSystemReleaseFinishedInstances(this);
    for (int type = 0; type < gFoleyParamArraySize; ++type) {
        const unsigned int flags = gFoleyParamArray[type].mFlags;
        if (!TestBit(flags, FOLEY_FLAG_PAUSABLE))
            continue;
        for (FoleyInstance& slot : mTypeData[type].mInstances) {
            if (slot.mRefCount <= 0)
                continue;
            if (pause) {
                // The slot keeps its instance and references while stopped; the mark shields it
                // from the sweep and tells the resume which slots to restart.
                slot.mPaused = true;
                slot.mSoundInstance->Stop();
            } else if (slot.mPaused) {
                // Only marked slots are restarted, so a sound begun during the pause is left
                // alone. The mark must be cleared, or the sweep would never free the slot once the
                // sound ends.
                slot.mPaused = false;
                slot.mSoundInstance->Play(TestBit(flags, FOLEY_FLAG_LOOP), false);
            }
        }
    }
}

// Frees paused slots whatever their reference count, so a later GamePause(false) has nothing of
// theirs to restart.
void ZelFoley::CancelPausedFoley()
{
    SoundSystemReleaseFinishedInstances(this);
    for (int type = 0; type < gFoleyParamArraySize; ++type)
        for (FoleyInstance& slot : mTypeData[type].mInstances)
            if (slot.mRefCount > 0 && slot.mPaused)
                FreeSlot(slot);
}

void ZelFoley::ApplyMusicVolume(FoleyInstance* slot)
{
    // Used without a null check: PlayFoleyPitch gets here only after finding the application, and
    // the slot must already hold its instance.
    Kova::KovaAppBase* app = Kova::gKovaAppBase;
    // With music at 0.4 and effects at 0.8 the gain is 0.5, which the manager's factor of 0.8
    // brings back to 0.4. Near zero the division would blow up, so the sound is silenced instead.
    // The gain can exceed 1 when music is the louder.
    const double sfx = app->GetSfxVolume();
    // The sound manager multiplies every gain by the sound-effect volume; this undoes it.
    if (sfx < 9.999999974752427e-7)
        slot->mSoundInstance->SetVolume(0.0);
    else
        slot->mSoundInstance->SetVolume(app->GetMusicVolume() / sfx);
}

// The gain is worked out once, when a sound starts, and depends on both volumes, so this has to be
// called after either one changes for sounds already held.
void ZelFoley::RehookupSoundWithMusicVolume()
{
    SoundSystemReleaseFinishedInstances(this);
    for (int type = 0; type < gFoleyParamArraySize; ++type) {
        if (!TestBit(gFoleyParamArray[type].mFlags, FOLEY_FLAG_MUSIC_VOLUME))
            continue;
        for (FoleyInstance& slot : mTypeData[type].mInstances)
            if (slot.mRefCount > 0)
                ApplyMusicVolume(&slot);
    }
}

bool ZelFoley::IsFoleyPlaying(FoleyType type)
{
    // Without the sweep, a sound that has ended would still be reported as playing.
    SoundSystemReleaseFinishedInstances(this);
    return SoundSystemFindInstance(this, type) != nullptr;
}
