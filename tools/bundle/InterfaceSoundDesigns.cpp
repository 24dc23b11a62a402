// The sounds of the interface: taps and buttons, stings and tunes, spoken lines, alarms.
#include "tools/bundle/SoundRecipes.h"

namespace Bundle::Synth {

// Returns a table of sounds, each a name, a kind and a lambda holding its recipe. No recipe is put
// together until its lambda is called, and the lambdas capture nothing, so the entries do not
// depend on anything local to this function. A recipe is a list of layers, given as a braced list,
// pushed one by one, or added by Melody, which extends the recipe it is passed. Layers carry their
// own start times, so moments that must line up are kept in step by hand across the numbers.
// SOUND_DANCER and SOUND_JACKINTHEBOX alone append a flag and a number that must follow their
// tunes' timing.
std::vector<Design> InterfaceSoundDesigns()
{
    return {
        // Interface.
        {"SOUND_TAP", K::Interface,
         [] {
             return Recipe{Noise(0, 0.03, 3500, 2500, 2).Env(0.0005, 0.006),
                           Tone(W::Sine, 0, 0.05, 1250, 1100).Env(0.001, 0.012).Gain(0.6f)};
         }},
        {"SOUND_TAP2", K::Interface,
         [] {
             return Recipe{Noise(0, 0.035, 2600, 1900, 2).Env(0.0005, 0.007),
                           Tone(W::Sine, 0, 0.06, 900, 800).Env(0.001, 0.015).Gain(0.6f)};
         }},
        {"SOUND_BUTTONCLICK", K::Interface,
         [] {
             // The second click starts at 0.045, just after the first has ended at 0.04, so the
             // ear gets two clicks rather than one smeared tone. Lengthening the first means
             // moving the second.
             return Recipe{Tone(W::Square, 0, 0.04, 2000, 1800).Env(0.0005, 0.008),
                           Tone(W::Square, 0.045, 0.035, 2600, 2400).Env(0.0005, 0.007).Gain(0.7f)};
         }},
        {"SOUND_GRAVEBUTTON", K::Interface,
         [] {
             return Recipe{Noise(0, 0.2, 420, 220, 1.2).Low().Env(0.001, 0.05).Gain(1.5f),
                           Tone(W::Sine, 0, 0.22, 150, 110).Env(0.001, 0.06),
                           Crackle(0, 0.18, 500, 1200, 3).Env(0.001, 0.05).Gain(0.4f)};
         }},
        {"SOUND_BLEEP", K::Interface,
         [] { return Recipe{Tone(W::Square, 0, 0.09, 1480, 1480).Env(0.002, 0).Rel(0.01)}; }},
        {"SOUND_PAUSE", K::Interface,
         [] {
             Recipe r;
             // The notes fall from 84 to 72, an octave. With a unit of 0.11 they start at 0, 0.11
             // and 0.22, and the last lasts two units, to 0.44.
             Melody(r, 0, 0.11, {{84, 1}, {79, 1}, {72, 2}}, W::Triangle, 0.12, 1.0f);
             return r;
         }},
        {"SOUND_BUZZER", K::Interface,
         [] {
             // The two tones lie about a semitone apart (116.5 / 110 is 1.059) and sink together,
             // which gives the harsh, beating sound. Tuning them to the same pitch would lose it.
             return Recipe{Tone(W::Square, 0, 0.5, 110, 108).Env(0.005, 0).Rel(0.03),
                           Tone(W::Saw, 0, 0.5, 116.5, 114).Env(0.005, 0).Rel(0.03).Gain(0.7f)};
         }},
        {"SOUND_SEEDLIFT", K::Interface,
         [] {
             return Recipe{Noise(0, 0.16, 1200, 4200, 2).Env(0.03, 0).Rel(0.08),
                           Tone(W::Sine, 0, 0.12, 500, 800).Env(0.01, 0.05).Gain(0.3f)};
         }},
        {"SOUND_LOADINGBAR_FLOWER", K::Interface,
         [] {
             return Recipe{Tone(W::Sine, 0, 0.18, 400, 1200).Env(0.003, 0.07),
                           Noise(0, 0.05, 2000, 1500, 2).Env(0.001, 0.01).Gain(0.4f)};
         }},
        {"SOUND_LOADINGBAR_ZOMBIE", K::Interface,
         [] {
             return Recipe{Voice(0, 0.35, 110, 85, "ou").Env(0.02, 0).Rel(0.12),
                           Noise(0, 0.08, 500, 300, 1).Low().Env(0.001, 0.02).Gain(0.6f)};
         }},

        // Stings and tunes.
        {"SOUND_WINMUSIC", K::Sting,
         [] {
             Recipe r;
             // The tune's lengths add up to 10 units (1 + 1 + 1 + 2 + 1 + 4), which at 0.16 a unit
             // makes 1.6.
             Melody(r, 0, 0.16, {{72, 1}, {76, 1}, {79, 1}, {84, 2}, {79, 1}, {84, 4}}, W::Square,
                    0.5, 0.6f, 0.01);
             // The bass line shares the tune's start and unit, and its 3 + 3 + 4 also make 10, so
             // both parts end together. A change of length in one needs the same in the other.
             Melody(r, 0, 0.16, {{48, 3}, {55, 3}, {60, 4}}, W::Triangle, 0.6, 0.5f);
             return r;
         }},
        {"SOUND_LOSEMUSIC", K::Sting,
         [] {
             Recipe r;
             // Three short steps down by semitones lead to a held note: 7 units of 0.38, or 2.66
             // in all.
             Melody(r, 0, 0.38, {{67, 1}, {66, 1}, {65, 1}, {64, 4}}, W::Saw, 0, 0.5f, 0.03);
             // The bass moves to its second note after 3 units, exactly when the tune reaches its
             // held 64, and both then last 4 units.
             Melody(r, 0, 0.38, {{43, 3}, {40, 4}}, W::Triangle, 0, 0.5f);
             return r;
         }},
        {"SOUND_FINALFANFARE", K::Sting,
         [] {
             Recipe r;
             Melody(
                 r, 0, 0.14,
                 {{67, 1}, {67, 1}, {67, 1}, {72, 3}, {-1, 1}, {70, 1}, {72, 1}, {76, 2}, {79, 6}},
                 W::Saw, 0, 0.45f, 0.012);
             // Both parts come to 17 units, 2.38 in all, counting the one unit of the tune's -1
             // entry. Dropping that entry would bring the tune's later notes in early against the
             // bass.
             Melody(r, 0, 0.14, {{48, 6}, {43, 4}, {48, 7}}, W::Square, 0, 0.35f);
             return r;
         }},
        {"SOUND_ACHIEVEMENT", K::Sting,
         [] {
             Recipe r;
             // The pitches are 76, 80, 84 and 87: steps of four, with the last lowered by one
             // through (i == 3), which counts as 1 there and 0 before. Each bell lasts far longer
             // than the 0.09 between starts, so they ring together as a chord.
             for (int i = 0; i < 4; ++i)
                 r.push_back(Bell(i * 0.09, 1.0, Hz(76 + 4 * i - (i == 3)), 3, 0.35).Gain(0.8f));
             return r;
         }},
        {"SOUND_PRIZE", K::Sting,
         [] {
             Recipe r;
             // The last note starts at 0.3 and is held for four units, to 0.7; the crackle below
             // runs on to 1.0, so the sparkle outlasts the tune.
             Melody(r, 0, 0.1, {{79, 1}, {83, 1}, {86, 1}, {91, 4}}, W::Triangle, 0.3, 0.8f);
             r.push_back(Crackle(0, 1.0, 120, 7000, 8).Env(0.01, 0.4).Gain(0.6f));
             return r;
         }},
        {"SOUND_LIGHTFILL", K::Sting,
         [] {
             // The bell comes in at 1.1, before the sweep ends at 1.4, and is pitched at 1800, the
             // frequency the sweep climbs to, so it sounds like the sweep's arrival.
             return Recipe{Tone(W::Triangle, 0, 1.4, 300, 1800).Env(0.3, 0).Rel(0.4).Vib(7, 0.02),
                           Noise(0, 1.4, 2000, 7000, 3).Env(0.5, 0).Rel(0.4).Gain(0.3f),
                           Bell(1.1, 0.8, 1800, 3, 0.3).Gain(0.5f)};
         }},
        {"SOUND_CHIME", K::Sting,
         [] {
             // Seven semitones, a fifth, separate the two bells. The second is quieter and enters
             // while the first still rings.
             return Recipe{Bell(0, 1.8, Hz(81), 0, 0.6),
                           Bell(0.25, 1.6, Hz(88), 0, 0.5).Gain(0.6f)};
         }},
        {"SOUND_POINTS", K::Interface,
         [] {
             // The second tone starts at 0.06, slightly before the first ends at 0.07, so no gap
             // opens between them; it is about a fifth higher.
             return Recipe{Tone(W::Square, 0, 0.07, 990, 990).Env(0.001, 0.05),
                           Tone(W::Square, 0.06, 0.12, 1480, 1480).Env(0.001, 0.06)};
         }},
        {"SOUND_DIAMOND", K::Sting,
         [] {
             Recipe r;
             // Two rising groups of three, the second five semitones up: i % 3 picks the step and
             // i / 3 the group, giving 88, 92, 96, then 93, 97, 101.
             for (int i = 0; i < 6; ++i)
                 r.push_back(
                     Bell(i * 0.06, 0.8, Hz(88 + (i % 3) * 4 + (i / 3) * 5), 3, 0.25).Gain(0.7f));
             r.push_back(Crackle(0, 0.9, 200, 8000, 10).Env(0.005, 0.3).Gain(0.5f));
             return r;
         }},
        {"SOUND_COIN", K::Impact, [] { return Coin(88, 7); }},
        {"SOUND_MONEYFALLS", K::Impact,
         [] {
             Recipe r;
             // Scatters the coins without random numbers, so the sound is the same on each build.
             // The i % 3 term makes the spacing uneven (starts at 0, 0.063, 0.126, 0.15), and (i *
             // 5) % 9 jumps about the scale (86, 91, 87, 92), visiting nine pitches before it
             // repeats.
             for (int i = 0; i < 14; ++i)
                 r.push_back(Bell(0.05 * i + 0.013 * (i % 3), 0.25, Hz(86 + (i * 5) % 9), 3, 0.06)
                                 .Gain(0.6f));
             r.push_back(Crackle(0, 0.9, 250, 5000, 6).Env(0.01, 0.3).Gain(0.4f));
             return r;
         }},
        {"SOUND_SLOT_MACHINE", K::Impact,
         [] {
             Recipe r;
             // The last of the 26 ticks starts at 1.125 and ends at 1.15, just ahead of the first
             // bell at 1.2. More ticks or a wider spacing would run the reel into its result.
             for (int i = 0; i < 26; ++i)
                 r.push_back(Noise(i * 0.045, 0.025, 2800, 2000, 4).Env(0.0005, 0.006).Gain(0.8f));
             r.push_back(Bell(1.2, 0.6, Hz(84), 3, 0.2));
             r.push_back(Bell(1.32, 0.8, Hz(91), 3, 0.3));
             return r;
         }},
        {"SOUND_DANCER", K::Sting,
         [] {
             Recipe r;
             // Nine beats of 0.25, with the noise half a beat after each thump. Eight beats fill
             // the 2.0 that closes this entry; the ninth starts exactly at 2.0 and repeats the
             // first.
             for (int b = 0; b < 9; ++b) {
                 r.push_back(Tone(W::Sine, b * 0.25, 0.18, 130, 45).Env(0.001, 0.06));
                 r.push_back(Noise(b * 0.25 + 0.125, 0.05, 8000, 8000, 0.7)
                                 .High()
                                 .Env(0.001, 0.012)
                                 .Gain(0.25f));
             }
             // Two notes to a beat. The 17th note starts at 16 * 0.125 = 2.0 and is 40 again, like
             // the first, so the tune meets its own opening at the same point as the drum. A new
             // tempo has to change the beat, this unit and the closing 2.0 together.
             Melody(r, 0, 0.125,
                    {{40, 1},
                     {52, 1},
                     {40, 1},
                     {52, 1},
                     {43, 1},
                     {55, 1},
                     {45, 1},
                     {57, 1},
                     {40, 1},
                     {52, 1},
                     {40, 1},
                     {52, 1},
                     {38, 1},
                     {50, 1},
                     {43, 1},
                     {55, 1},
                     {40, 1}},
                    W::Square, 0.08, 0.35f);
             return r;
         },
         true, 2.0},
        {"SOUND_JACKINTHEBOX", K::Sting,
         [] {
             Recipe r;
             // The last note starts after 9 units, at 1.8, which is the number closing this entry,
             // and it repeats the opening 72.
             Melody(r, 0, 0.2,
                    {{72, 1},
                     {72, 0.5},
                     {74, 0.5},
                     {76, 1},
                     {72, 1},
                     {79, 1},
                     {76, 1},
                     {74, 2},
                     {72, 1},
                     {72, 1}},
                    W::Sine, 0.25, 0.5f);
             // Melody serves only to lay out the notes: each layer is replaced by a bell that
             // keeps its start and pitch, while its wave, envelope and gain are thrown away. This
             // must come before the ticks are added, or they would be turned into bells too.
             for (Layer& l : r)
                 l = Bell(l.start, 0.5, l.f0, 3, 0.18).Gain(0.7f);
             // One tick for each unit of the tune, the last at 1.8 along with the final note.
             for (int i = 0; i < 10; ++i)
                 r.push_back(Noise(i * 0.2, 0.01, 4000, 4000, 3).Env(0.0005, 0.003).Gain(0.3f));
             return r;
         },
         true, 1.8},
        {"SOUND_PHONOGRAPH", K::Sting,
         [] {
             Recipe r;
             // The tune starts at 0.1, after the surface noise has begun, and its 8 units end at
             // 1.86, inside the 2.0 that the crackle and hiss last.
             Melody(r, 0.1, 0.22, {{64, 1}, {67, 1}, {71, 2}, {69, 1}, {67, 1}, {64, 2}},
                    W::Triangle, 0.4, 0.5f, 0.015);
             r.push_back(Crackle(0, 2.0, 60, 3500, 2).Env(0.01, 0).Rel(0.2).Gain(0.8f));
             r.push_back(Noise(0, 2.0, 4000, 4000, 0.7).High().Env(0.05, 0).Rel(0.2).Gain(0.05f));
             return r;
         }},

        // Spoken lines.
        {"SOUND_READYSETPLANT", K::Speech,
         [] {
             // One line, its pauses spoken: words spoken apart lose their onsets.
             return Recipe{Speech(0, Announcer("Ready... set... plant!", 38), Shape::Announcer)};
         }},
        {"SOUND_HUGE_WAVE", K::Speech,
         [] {
             // A shade quicker than the announcer's other lines, so that the whole line and
             // its room's tail fit the length the levels' draws hang on.
             return Recipe{Speech(0, Announcer("A huge wave of zombies is approaching!", 42, 153),
                                  Shape::Announcer)};
         }},
        {"SOUND_FINALWAVE", K::Speech,
         [] {
             // The comma holds the words apart, so the f is heard as an f.
             return Recipe{Speech(0, Announcer("Final, wave!", 40), Shape::Announcer)};
         }},
        {"SOUND_VARNEL4", K::Voice, [] { return Brains("braaains", 8); }},
        {"SOUND_VARNEL5", K::Voice, [] { return Brains("braains", 20); }},
        {"SOUND_VARNEL6", K::Voice, [] { return Brains("braaaains!", 32); }},
        {"SOUND_YUCK", K::Voice,
         [] {
             return Recipe{Speech(0, Line("yuck!", "en-us+klatt2", 150, 30, 60), Shape::Zombie)};
         }},
        {"SOUND_YUCK2", K::Voice,
         [] {
             return Recipe{Speech(0, Line("yuuck!", "en-us+klatt2", 140, 24, 60), Shape::Zombie)};
         }},
        {"SOUND_VEVUDIROZSHORT1", K::Chatter, [] { return Chatter("wabba", 72, 260); }},
        {"SOUND_VEVUDIROZSHORT2", K::Chatter, [] { return Chatter("wibba", 78, 270); }},
        {"SOUND_VEVUDIROZSHORT3", K::Chatter, [] { return Chatter("wubba", 68, 255); }},
        {"SOUND_VEVUDIROZLONG1", K::Chatter,
         [] { return Chatter("wabba gooba flibber dap", 72, 260); }},
        {"SOUND_VEVUDIROZLONG2", K::Chatter,
         [] { return Chatter("blibba wop ziddle boop", 80, 270); }},
        {"SOUND_VEVUDIROZLONG3", K::Chatter,
         [] { return Chatter("goopa doopa wibbity", 66, 255); }},
        {"SOUND_VEVUDIROZEXTRALONG1", K::Chatter,
         [] { return Chatter("wabba gooba flibber dap, zibba wobba doodle dee bop", 72, 260); }},
        {"SOUND_VEVUDIROZEXTRALONG2", K::Chatter,
         [] { return Chatter("blibba wop ziddle boop, flabba dabba gibber jibber", 80, 270); }},
        {"SOUND_VEVUDIROZEXTRALONG3", K::Chatter,
         [] { return Chatter("goopa doopa wibbity wob, skiddly doo, bibba bobba", 66, 255); }},
        {"SOUND_VEVUDIROZCRAZY", K::Chatter,
         [] {
             return Recipe{Speech(0,
                                  Line("waaaa hooo! wibbly wobbly whee!", "en-us+m3", 300, 95, 99),
                                  Shape::Chatter)};
         }},
        {"SOUND_VEVUDIROZSCREAM", K::Chatter,
         [] {
             return Recipe{Speech(0, Line("aaaaaaah!", "en-us+m3", 90, 90, 99), Shape::Chatter)};
         }},
        {"SOUND_VEVUDIROZSCREAM2", K::Chatter,
         [] {
             return Recipe{Speech(0, Line("waaaaaaah!", "en-us+m3", 95, 84, 99), Shape::Chatter)};
         }},

        // Alarms.
        {"SOUND_SIREN", K::Sting,
         [] {
             // The second tone is exactly an octave above the first. Both need the same Vib
             // values, or the octave would drift apart as the pitch swings.
             return Recipe{
                 Tone(W::Square, 0, 3.2, 720, 720).Vib(0.62, 0.32).Env(0.15, 0).Rel(0.4).Gain(0.7f),
                 Tone(W::Saw, 0, 3.2, 1440, 1440).Vib(0.62, 0.32).Env(0.15, 0).Rel(0.4).Gain(0.2f)};
         }},
        {"SOUND_AWOOGA", K::Sting,
         [] {
             // Two equal sweeps with a gap of 0.05 between them (0.55 to 0.6). The low square tone
             // runs under both and ends with the second, at 0.6 + 0.5 = 1.1.
             return Recipe{Tone(W::Saw, 0, 0.55, 180, 420).Env(0.02, 0).Rel(0.08).Trem(30, 0.4),
                           Tone(W::Saw, 0.6, 0.5, 180, 420).Env(0.02, 0).Rel(0.08).Trem(30, 0.4),
                           Tone(W::Square, 0, 1.1, 90, 100).Env(0.02, 0).Rel(0.1).Gain(0.3f)};
         }},
        {"SOUND_HATCHBACK_OPEN", K::Impact,
         [] {
             // The burst at 0 is the latch; the creak and the hiss start together at 0.05 and
             // share one length and envelope, so they read as a single movement.
             return Recipe{
                 Noise(0, 0.1, 1000, 800, 1).Env(0.001, 0.02),
                 Tone(W::Saw, 0.05, 0.5, 300, 520).Env(0.05, 0).Rel(0.1).Vib(18, 0.04).Gain(0.25f),
                 Noise(0.05, 0.5, 2500, 3500, 6).Env(0.05, 0).Rel(0.1).Gain(0.4f)};
         }},
        {"SOUND_HATCHBACK_CLOSE", K::Impact,
         [] {
             return Recipe{Noise(0, 0.4, 300, 120, 0.8).Low().Env(0.001, 0.09).Gain(1.5f),
                           Bell(0, 0.4, 420, 1, 0.08).Gain(0.4f),
                           Crackle(0.02, 0.2, 600, 3000, 4).Env(0.001, 0.05).Gain(0.3f)};
         }},
    };
}

} // namespace Bundle::Synth
