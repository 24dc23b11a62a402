// Each song has the character of where the game plays it: the day bright and bouncing, the night
// and the fog dark and slow, the pool flowing in running arpeggios, the roof brisk and clipped,
// the boss urgent over a pounding bass, the garden calm, the seed chooser waiting on a ticking
// vamp. Sections follow A B A' shapes, A' the opening tune a third higher, with a bridge where
// the song is long enough to need one.
#include "tools/bundle/SongScores.h"

namespace Bundle {
namespace {

// Each scale lists the semitones of its seven degrees above the tonic. Pattern digits count
// degrees from 0 and run up to 7, one past the last entry, so a reader has to wrap: 7 is degree 0
// an octave up, 12 semitones.
constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
// Differs from kMinor only in the last degree, 11 for 10. That makes the chord on the fifth degree
// major (7, 11, 14) instead of minor (7, 10, 14), a stronger pull back to the tonic, which the
// boss and cerebrawl songs use.
constexpr int kHarmonicMinor[7] = {0, 2, 3, 5, 7, 8, 11};
// The major scale with its seventh lowered to 10, so the chord on that degree is a plain major one
// (10, 14, 17). The roof's "1741" leans on it; with kMajor the same digit would give a diminished
// chord.
constexpr int kMixolydian[7] = {0, 2, 4, 5, 7, 9, 10};
// The second degree lies one semitone above the tonic, so the fog's "1217" rocks between two
// chords a semitone apart.
constexpr int kPhrygian[7] = {0, 1, 3, 5, 7, 8, 10};

//                                   harmonics                  attack decay sustain release vib
constexpr SongInstrument kPluck = {
    {1, .5f, .33f, .25f, .2f, .16f, .12f, .1f}, .004, .2, .3, .08, 0};
// Harmonics left out of a list are silent, so a short list gives a rounder tone. The numbers after
// it follow the column heading above.
constexpr SongInstrument kMellow = {{1, .15f, .05f}, .02, .6, .5, .25, .006};
constexpr SongInstrument kFlute = {{1, .25f, .08f, .03f}, .03, .5, .6, .2, .008};
constexpr SongInstrument kHollow = {{1, 0, .5f, 0, .25f}, .08, 1, .6, .4, .01};
// Odd harmonics alone, each at about 1/n (1/3, 1/5, 1/7), approximate a square wave. kSquare has
// the same list; the two differ only in their envelopes, this one falling faster and to a lower
// sustain.
constexpr SongInstrument kReed = {{1, 0, .33f, 0, .2f, 0, .14f}, .003, .12, .2, .04, 0};
constexpr SongInstrument kSoftPluck = {{1, .4f, .15f, .1f, .05f}, .005, .3, .25, .1, 0};
constexpr SongInstrument kBrass = {
    {1, .5f, .33f, .25f, .2f, .16f, .14f, .12f}, .02, .4, .6, .12, .004};
// A sustain of 0 lets the note die away after its decay even while it is held, so a "-" after a
// digit adds little to this instrument.
constexpr SongInstrument kMarimba = {{1, 0, 0, .5f, 0, 0, 0, .2f}, .002, .15, 0, .05, 0};
constexpr SongInstrument kSquare = {{1, 0, .33f, 0, .2f, 0, .14f}, .005, .2, .4, .06, 0};
// Same harmonics as kBrass, close to a sawtooth's 1/n. The quick attack and the missing vibrato
// are what set it apart, so a change to one list need not follow in the other.
constexpr SongInstrument kSaw = {
    {1, .5f, .33f, .25f, .2f, .16f, .14f, .12f}, .003, .15, .5, .06, 0};
constexpr SongInstrument kBell = {{1, 0, .35f, 0, .15f, 0, .05f}, .01, 1.2, .1, .6, 0};
constexpr SongInstrument kPad = {{1, .3f, .1f, .05f}, .15, 1, .8, .4, 0};
// The slowest attack and longest decay of the set: it swells in under the tune, and suits chords,
// not quick notes.
constexpr SongInstrument kDarkPad = {{1, .1f, .2f}, .3, 2, .8, .6, .003};
constexpr SongInstrument kBass = {{1, .6f, .3f, .15f, .08f}, .005, .25, .5, .05, 0};
constexpr SongInstrument kSoftBass = {{1, .3f, .05f}, .02, .6, .6, .2, 0};
constexpr SongInstrument kBiteBass = {{1, .8f, .5f, .3f, .2f, .1f}, .003, .12, .4, .03, 0};

// Builds the scores in a fixed order. In each song the drum, motif, answer, bass and arpeggio
// strings that are filled in have exactly "steps" characters, so changing the steps means
// rewriting them all. Chord digits count from 1, while note digits count from 0. A null arpeggio
// means the section has none, though the song still names an instrument for it.
std::vector<SongScore> MakeScores()
{
    // A section with lift 2 repeats the first section's motif, answer and bass, so an edit to the
    // opening tune must be made in both. Two scale steps are a third of varying size: in kMajor, 0
    // to 2 is 4 semitones, but 2 to 4 is 3.
    std::vector<SongScore> s;
    // file, bpm, beats, steps, tonic, scale, lead, chord, bass, arpeggio, gate, echo,
    // kick, snare, hat, tom, sections {chords, motif, answer, lift, bass, arpeggio, drums}
    s.push_back({"day.caf",
                 126,
                 4,
                 8,
                 67,
                 kMajor,
                 kPluck,
                 kPad,
                 kBass,
                 kBell,
                 .8,
                 .75,
                 "x...x.x.",
                 "..x...x.",
                 "xoxoxoxo",
                 "........",
                 {{"15641564", "0.024-2.", "4-2-1-0-", 0, "0..04.4.", nullptr, 2},
                  {"45364515", "7.6.4-2.", "2-1-0---", 0, "0.0.4.0.", nullptr, 2},
                  {"15641564", "0.024-2.", "4-2-1-0-", 2, "0..04.4.", "0.4.7.4.", 2},
                  {"6425", "0---2---", "4-3-2-1-", 0, "0-----4-", nullptr, 1}}});
    // Twelve steps over four beats make three to the beat. The hat's "x.o" uses the first and
    // third, a long-short swing.
    s.push_back(
        {"night.caf",
         84,
         4,
         12,
         62,
         kMinor,
         kMellow,
         kDarkPad,
         kSoftBass,
         kBell,
         .95,
         1.5,
         "x.....x.....",
         "......x.....",
         "x.ox.ox.ox.o",
         "..........x.",
         {{"16741675", "0--2--4--2--", "1-----0-----", 0, "0-----4-----", nullptr, 1},
          {"4176", "7--6--4-----", "4--2--1-----", 0, "0--0--4--4--", "0..2..4..7..", 2},
          {"16741675", "0--2--4--2--", "1-----0-----", 2, "0-----4-----", "0..2..4..7..", 2}}});
    // Sixteen steps give four to the beat, about 0.14 s each at 104. The arpeggio fills every one:
    // 0, 2, 4, 7 is 0, 4, 7, 12 semitones in major, up and back down.
    s.push_back({"pool.caf",
                 104,
                 4,
                 16,
                 65,
                 kMajor,
                 kFlute,
                 kPad,
                 kSoftBass,
                 kSoftPluck,
                 .95,
                 .75,
                 "x.......x.x.....",
                 "....x.......x...",
                 "..x...x...x...x.",
                 "",
                 {{"16451625", "0-------2---4---", "4-------2-------", 0, "0-------4-------",
                   "0247742002477420", 1},
                  {"45364511", "7---6-4-2---4---", "2---1---0-------", 0, "0-----0-4-----4-",
                   "7420742074207420", 2},
                  {"16451625", "0-------2---4---", "4-------2-------", 2, "0-------4-------",
                   "0247742002477420", 2}}});
    // The one song without a lifted section: two sections only, the second closing on chord 1.
    s.push_back({"fog.caf",
                 72,
                 4,
                 8,
                 69,
                 kPhrygian,
                 kHollow,
                 kDarkPad,
                 kSoftBass,
                 kBell,
                 1,
                 1,
                 "x.......",
                 "........",
                 "..o...o.",
                 "......x.",
                 {{"12171216", "0--1--0-", "2---1---", 0, "0-------", nullptr, 1},
                  {"67116721", "4---5-4-", "2-1-0---", 0, "0---4---", "0.2.4.2.", 1}}});
    // The gate of .5, the lowest here, cuts notes to half their length, which gives the clipped
    // sound.
    s.push_back({"roof.caf",
                 150,
                 4,
                 8,
                 65,
                 kMixolydian,
                 kReed,
                 kPad,
                 kBass,
                 kPluck,
                 .5,
                 0,
                 "x..xx...",
                 "..x...x.",
                 "xoxxxoxo",
                 "",
                 {{"17411745", "0.2.4.24", "5.4.2.0.", 0, "0.00.04.", nullptr, 2},
                  {"44117755", "4.4.2.0.", "2.1.0...", 0, "0.0.0.0.", nullptr, 2},
                  {"17411745", "0.2.4.24", "5.4.2.0.", 2, "0.00.04.", "0.4.7.4.", 2},
                  {"64156455", "7.6.5.4.", "4-2-1-0-", 0, "0...4...", nullptr, 1}}});
    // Three steps to the beat as at night, but every note and drum stroke falls on the first of
    // the three, so it ticks evenly. The lifted return has only four chords, half the opening's
    // eight.
    s.push_back(
        {"chooseyourseeds.caf",
         96,
         4,
         12,
         69,
         kMajor,
         kSoftPluck,
         kPad,
         kSoftBass,
         kBell,
         .7,
         1,
         "x.....x.....",
         "......x.....",
         "x..o..x..o..",
         "",
         {{"14251425", "0..2..4..2..", "4.....2.....", 0, "0.....4.....", nullptr, 1},
          {"66445522", "4..3..2..0..", "1.....0.....", 0, "0..0..4..4..", "0..4..7..4..", 1},
          {"1425", "0..2..4..2..", "4.....2.....", 2, "0.....4.....", "0..4..7..4..", 2}}});
    // The tune climbs to the octave (7) in its motif and comes back to 0 in its answer.
    s.push_back({"vevudiroz.caf",
                 112,
                 4,
                 8,
                 64,
                 kMajor,
                 kBrass,
                 kPad,
                 kBass,
                 kBell,
                 .9,
                 .75,
                 "x...x...",
                 "....x...",
                 "xoxoxoxo",
                 "",
                 {{"15641545", "0.2.4-7-", "4-2-0---", 0, "0.0.4.4.", nullptr, 2},
                  {"64156425", "4.2.0.2.", "1-------", 0, "0...0.4.", "0.4.7.4.", 2},
                  {"15641545", "0.2.4-7-", "4-2-0---", 2, "0.0.4.4.", "0.4.7.4.", 2}}});
    // The hat plays only between the beats, on every second step, while the motif's notes fall on
    // the beats.
    s.push_back({"cerebrawl.caf",
                 100,
                 4,
                 8,
                 60,
                 kHarmonicMinor,
                 kMarimba,
                 kDarkPad,
                 kBass,
                 kPluck,
                 .6,
                 .5,
                 "x..x....",
                 "....x..o",
                 ".x.x.x.x",
                 ".....x..",
                 {{"14511455", "0.1.2.1.", "4.3.2.1.", 0, "0..0.4..", nullptr, 2},
                  {"64516755", "4.6.4.2.", "0.1.0...", 0, "0.4.0.4.", "0.2.4.6.", 1},
                  {"14511455", "0.1.2.1.", "4.3.2.1.", 2, "0..0.4..", nullptr, 2}}});
    // The fastest tempo. The kick marks all four beats and the hat's "x" falls between them, the
    // reverse of the day's hat. A short fifth section brings back the opening motif unlifted and
    // ends on chord 1.
    s.push_back({"loonboon.caf",
                 168,
                 4,
                 8,
                 74,
                 kMajor,
                 kPluck,
                 kPad,
                 kBass,
                 kBell,
                 .6,
                 0,
                 "x.x.x.x.",
                 "..x...x.",
                 "oxoxoxox",
                 "",
                 {{"11445511", "024.024.", "7.4.2.0.", 0, "0.4.0.4.", nullptr, 2},
                  {"45362511", "4.4.3.2.", "0.0.0...", 0, "0.0.4.4.", nullptr, 2},
                  {"11445511", "024.024.", "7.4.2.0.", 2, "0.4.0.4.", "02470247", 2},
                  {"66442255", "0---4---", "2.1.0.1.", 0, "0...0...", nullptr, 1},
                  {"1451", "024.024.", "4.2.0...", 0, "0.4.0.4.", nullptr, 2}}});
    // The bass changes between 0 and its octave 7 every two steps, so it moves on each beat.
    s.push_back({"conveyor.caf",
                 138,
                 4,
                 8,
                 69,
                 kMinor,
                 kSquare,
                 kDarkPad,
                 kBiteBass,
                 kPluck,
                 .7,
                 .5,
                 "x...x...",
                 "....x...",
                 "xoxoxoxo",
                 "......x.",
                 {{"11667755", "0.0.2.4.", "4.2.1.0.", 0, "00770077", nullptr, 2},
                  {"44116711", "4-2-0-2-", "0-------", 0, "00440044", nullptr, 2},
                  {"11667755", "0.0.2.4.", "4.2.1.0.", 2, "00770077", "04740474", 2},
                  {"67116755", "7...4...", "2-1-0---", 0, "0.0.0.0.", nullptr, 1}}});
    // At 160 a bar of four beats lasts 1.5 s, and the bass strikes on all eight steps, one each
    // 0.19 s. The last section stops on chord 5, which leads back to the opening chord 1.
    s.push_back({"boss.caf",
                 160,
                 4,
                 8,
                 62,
                 kHarmonicMinor,
                 kSaw,
                 kDarkPad,
                 kBiteBass,
                 kPluck,
                 .8,
                 0,
                 "x.xxx.x.",
                 "..x...x.",
                 "xxxxxxxx",
                 "......xx",
                 {{"11651165", "0.01.0.2", "4.3.2.1.", 0, "00000000", nullptr, 2},
                  {"44556655", "4.4.3.4.", "2-1-0---", 0, "00004444", nullptr, 2},
                  {"11651165", "0.01.0.2", "4.3.2.1.", 2, "00000000", "04740474", 2},
                  {"65654455", "7-6-5-4-", "4.4.4.4.", 0, "0.0.0.0.", nullptr, 1},
                  {"1155", "0.01.0.2", "4.2.1.0.", 0, "00000000", nullptr, 2}}});
    // The only song in three beats, so its strings are six characters long. Its drum value is 0 in
    // every section.
    s.push_back({"zengarden.caf",
                 66,
                 3,
                 6,
                 67,
                 kMajor,
                 kBell,
                 kPad,
                 kSoftBass,
                 kSoftPluck,
                 1,
                 1.5,
                 "",
                 "",
                 "",
                 "",
                 {{"14151465", "4-2-0-", "2-----", 0, "0-----", nullptr, 0},
                  {"64156425", "0-2-4-", "1-----", 0, "0---4-", "...4.2", 0},
                  {"1415", "4-2-0-", "2-----", 2, "0-----", nullptr, 0}}});
    return s;
}

} // namespace

// Gives the songs in the order MakeScores adds them.
const std::vector<SongScore>& SongScores()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference;
    // later calls return the same vector.
    static const std::vector<SongScore> scores = MakeScores();
    return scores;
}

} // namespace Bundle
