// The sounds of the garden and its visitors: soil and plants, water, machines and gear, voices.
#include "tools/bundle/SoundRecipes.h"

namespace Bundle::Synth {

// Builds a table that pairs each sound name with a kind, K::Impact or K::Voice, and a lambda
// returning its recipe. A recipe is a list of layers (noise, crackle, tones, voices), each given
// its own start, length and shaping calls. Plain entries only hand numbers to shared helpers such
// as Soil, Splash, Spring, Groan or Scream; others join extra layers to a helper's recipe through
// With, or pass a finished recipe to EndingBy. The lambdas capture nothing and share no state, so
// one recipe can be changed without touching another.
std::vector<Design> WorldSoundDesigns()
{
    // The braced list is copied into the vector, so Design has to stay copyable. Because no lambda
    // holds a reference to a local, the entries remain valid after this function returns.
    return {
        // Soil and plants.
        {"SOUND_PLANT", K::Impact, [] { return Soil(1.0, 0.25, 1.0); }},
        {"SOUND_PLANT2", K::Impact, [] { return Soil(0.8, 0.32, 1.3); }},
        {"SOUND_SHOVEL", K::Impact,
         [] {
             // The scrape and the ring are both placed at 0, so they sound with the start of the
             // soil rather than after it.
             return With(Soil(1.2, 0.3, 0.8),
                         Recipe{Noise(0, 0.12, 3500, 2500, 5).Env(0.003, 0.04).Gain(0.7f),
                                Bell(0, 0.2, 1250, 1, 0.04).Gain(0.3f)});
         }},
        {"SOUND_PLANTERN", K::Impact,
         [] {
             // The tone starts at 0.05 and lasts 0.8, so it ends at 0.85 and the soil is heard
             // just ahead of it.
             return With(Soil(0.9, 0.2, 0.8), Recipe{Tone(W::Sine, 0.05, 0.8, 600, 900)
                                                         .Env(0.2, 0)
                                                         .Rel(0.3)
                                                         .Vib(5, 0.02)
                                                         .Gain(0.5f)});
         }},
        {"SOUND_GRASSSTEP", K::Impact,
         [] {
             // The low layer lasts 0.1, half the crackle's 0.2, which leaves the rustle alone at
             // the end of the step.
             return Recipe{Crackle(0, 0.2, 1500, 3000, 1.5).Env(0.005, 0.05),
                           Noise(0, 0.1, 500, 300, 1).Low().Env(0.002, 0.025).Gain(0.8f)};
         }},
        {"SOUND_DIRT_RISE", K::Impact,
         [] {
             // Both layers use the same length, Env and Rel, so they swell and fade as one. Change
             // these in both or the layers drift apart.
             return Recipe{Crackle(0, 1.0, 900, 1300, 2).Env(0.4, 0).Rel(0.3),
                           Noise(0, 1.0, 150, 350, 1).Low().Env(0.4, 0).Rel(0.3).Gain(1.2f)};
         }},
        {"SOUND_GRAVESTONE_RUMBLE", K::Impact,
         [] {
             // Only the low noise carries Trem, so the rumble throbs while the grit over it stays
             // even.
             return Recipe{
                 Noise(0, 1.1, 110, 130, 1.2).Low().Trem(14, 0.6).Env(0.1, 0).Rel(0.3).Gain(1.3f),
                 Crackle(0, 1.1, 500, 900, 2).Env(0.1, 0).Rel(0.3).Gain(0.5f)};
         }},
        {"SOUND_ROLL_IN", K::Impact,
         [] {
             return Recipe{Noise(0, 1.3, 250, 500, 1).Low().Trem(5, 0.3).Env(0.2, 0).Rel(0.3),
                           Crackle(0, 1.3, 600, 2500, 2).Env(0.2, 0).Rel(0.3).Gain(0.5f)};
         }},
        {"SOUND_FISHGRAVE_DIE", K::Impact,
         [] {
             // The tone enters at 0.2 and runs to 0.8, outlasting the crackle (0.6) and the noise
             // (0.5), so it is what remains at the end.
             return Recipe{
                 Crackle(0, 0.6, 1200, 1100, 2).Env(0.003, 0.2),
                 Noise(0, 0.5, 300, 120, 1).Low().Env(0.002, 0.12).Gain(1.2f),
                 Tone(W::Sine, 0.2, 0.6, 300, 700).Trem(16, 0.8).Env(0.02, 0).Rel(0.2).Gain(0.3f)};
         }},

        // Water.
        {"SOUND_PLANT_WATER", K::Impact, [] { return Splash(0.6); }},
        {"SOUND_ZOMBIE_ENTERING_WATER", K::Impact, [] { return Splash(1.0); }},
        {"SOUND_ZOMBIESPLASH", K::Impact,
         [] {
             return With(Splash(1.5),
                         Recipe{Noise(0, 0.3, 250, 100, 0.8).Low().Env(0.002, 0.08).Gain(1.0f)});
         }},
        {"SOUND_DOLPHIN_APPEARS", K::Impact,
         [] {
             // Starts from a whole splash and appends to it, so the calls below are added to its
             // layers and replace none.
             Recipe r = Splash(0.8);
             // Three rising chirps start at 0.3, 0.42 and 0.54. Each lasts 0.1 against a step of
             // 0.12, leaving a gap of 0.02. The last one goes from 3200 to 3800.
             for (int i = 0; i < 3; ++i)
                 r.push_back(Tone(W::Sine, 0.3 + 0.12 * i, 0.1, 2600 + 300 * i, 3400 + 200 * i)
                                 .Env(0.005, 0)
                                 .Rel(0.03)
                                 .Gain(0.5f));
             return r;
         }},
        {"SOUND_DOLPHIN_BEFORE_JUMPING", K::Voice,
         [] {
             Recipe r;
             // Five falling chirps, 0.09 apart and 0.07 long, so they never overlap and the last
             // ends at 0.43. The fall shrinks as they go: 3000 to 2200 at first, 2200 to 1800 at
             // the end.
             for (int i = 0; i < 5; ++i)
                 r.push_back(Tone(W::Sine, 0.09 * i, 0.07, 3000 - 200 * i, 2200 - 100 * i)
                                 .Env(0.003, 0)
                                 .Rel(0.02));
             return r;
         }},
        {"SOUND_POOL_CLEANER", K::Impact,
         [] {
             // The two layers have different Trem rates, 25 and 8, so motor and water do not pulse
             // in step.
             return Recipe{
                 Tone(W::Saw, 0, 1.4, 95, 120).Trem(25, 0.3).Env(0.1, 0).Rel(0.3).Gain(0.5f),
                 Noise(0, 1.4, 1200, 1500, 1).Trem(8, 0.6).Env(0.1, 0).Rel(0.3).Gain(0.6f)};
         }},

        // Machines and zombies' gear.
        {"SOUND_DOZIMOWER", K::Impact,
         [] {
             // Here both layers share Trem(24, 0.6), which makes the engine tone and its noise
             // beat together. Keep the pairs equal when tuning.
             return Recipe{
                 Tone(W::Saw, 0, 1.6, 48, 62).Trem(24, 0.6).Env(0.15, 0).Rel(0.4),
                 Noise(0, 1.6, 700, 900, 1).Trem(24, 0.6).Env(0.15, 0).Rel(0.4).Gain(0.7f)};
         }},
        {"SOUND_HYDRAULIC", K::Impact,
         [] {
             // The closing thud starts at 1.0, just before the hiss and motor stop at 1.1, and
             // ends at 1.2. If their length changes, its start must move too.
             return Recipe{Noise(0, 1.1, 5000, 3500, 1).High().Env(0.05, 0).Rel(0.3).Gain(0.6f),
                           Tone(W::Saw, 0, 1.1, 90, 140).Env(0.1, 0).Rel(0.3).Gain(0.4f),
                           Noise(1.0, 0.2, 300, 150, 1).Low().Env(0.001, 0.05)};
         }},
        {"SOUND_HYDRAULIC_SHORT", K::Impact,
         [] {
             // Besides the length, the Env and Rel times are cut down to suit 0.4, and there is no
             // closing thud.
             return Recipe{Noise(0, 0.4, 5000, 3500, 1).High().Env(0.02, 0).Rel(0.12).Gain(0.6f),
                           Tone(W::Saw, 0, 0.4, 110, 150).Env(0.03, 0).Rel(0.12).Gain(0.4f)};
         }},
        {"SOUND_DIGGER_ZOMBIE", K::Impact,
         [] {
             Recipe r;
             // Six strokes start 0.32 apart, the last at 5 * 0.32 = 1.6. That equals the number
             // given at the end of this entry, so a new step or count breaks the match.
             for (int i = 0; i < 6; ++i) {
                 // The remainder alternates the second pitch, 1500 on even strokes and 1800 on odd
                 // ones, so neighbouring strokes differ.
                 r.push_back(
                     Crackle(i * 0.32, 0.22, 1800, 1500 + 300 * (i % 2), 2).Env(0.01, 0.07));
                 // Uses the same start as the crackle so that both make one stroke. At 0.16 and
                 // 0.22 long, both finish before the next one.
                 r.push_back(Noise(i * 0.32, 0.16, 300, 140, 1).Low().Env(0.002, 0.05).Gain(1.0f));
             }
             return r;
         },
         true, 1.6},
        {"SOUND_POGO_ZOMBIE", K::Impact, [] { return Spring(260, 0.45); }},
        {"SOUND_BOING", K::Impact, [] { return Spring(160, 0.7); }},
        {"SOUND_POLEVAULT", K::Impact,
         [] {
             // With is called without its third argument here, unlike in the entries that pass a
             // time after the recipes.
             return With(
                 Whoosh(350, 1500, 0.4, 0.2f),
                 Recipe{
                     Tone(W::Triangle, 0, 0.5, 140, 160).Vib(18, 0.1).Env(0.002, 0.15).Gain(0.7f)});
         }},
        {"SOUND_JACK_SURPRISE", K::Voice,
         [] { return With(Spring(300, 0.3), Scream(520, 780, 0.6, "oa"), 0.05); }},
        {"SOUND_JACK_SURPRISE2", K::Voice,
         [] { return With(Spring(280, 0.3), Scream(490, 720, 0.65, "oa"), 0.05); }},

        // Voices.
        {"SOUND_GROAN", K::Voice, [] { return EndingBy(Groan(0), 1.08); }},
        {"SOUND_GROAN2", K::Voice, [] { return Groan(1); }},
        {"SOUND_GROAN3", K::Voice, [] { return Groan(2); }},
        {"SOUND_GROAN4", K::Voice, [] { return Groan(3); }},
        {"SOUND_GROAN5", K::Voice, [] { return EndingBy(Groan(4), 0.98); }},
        {"SOUND_GROAN6", K::Voice, [] { return EndingBy(Groan(5), 1.28); }},
        {"SOUND_LOWGROAN", K::Voice,
         [] {
             // The breath under the voice repeats its length, Env and Rel, so neither layer is
             // left sounding alone.
             return Recipe{
                 Voice(0, 2.0, 58, 50, "ouo").Arc(4, 0.4).Vib(2.5, 0.04).Env(0.3, 0).Rel(0.6),
                 Noise(0, 2.0, 250, 200, 1).Low().Env(0.3, 0).Rel(0.6).Gain(0.3f)};
         }},
        {"SOUND_LOWGROAN2", K::Voice,
         [] {
             return Recipe{
                 Voice(0, 2.1, 55, 48, "uou").Arc(3.5, 0.6).Vib(2.2, 0.05).Env(0.3, 0).Rel(0.6),
                 Noise(0, 2.1, 240, 190, 1).Low().Env(0.3, 0).Rel(0.6).Gain(0.3f)};
         }},
        {"SOUND_GARGANTUDEATH", K::Voice,
         [] {
             // The low layers keep a start of 0 in a recipe of their own, and the 1.3 goes to With
             // instead. It falls inside the voice's 1.8.
             return With(
                 Recipe{
                     Voice(0, 1.8, 110, 45, "aaou").Vib(5, 0.06).Env(0.05, 0).Rel(0.5).Gain(1.6f)},
                 Recipe{Tone(W::Sine, 0, 0.8, 60, 35).Env(0.002, 0.25),
                        Noise(0, 0.7, 220, 90, 0.8).Low().Env(0.002, 0.2).Gain(1.3f)},
                 1.3);
         }},
        {"SOUND_NEWSPAPER_RARRGH", K::Voice,
         [] {
             // The voice's Vib and the noise's Trem share the rate 28, so the rasp shakes in time
             // with the voice.
             return Recipe{
                 Voice(0, 0.9, 190, 250, "rar").Vib(28, 0.08).Env(0.03, 0).Rel(0.2),
                 Noise(0, 0.9, 1500, 1800, 1).Trem(28, 0.5).Env(0.03, 0).Rel(0.2).Gain(0.5f)};
         }},
        {"SOUND_NEWSPAPER_RARRGH2", K::Voice,
         [] {
             // The same pairing at a rate of 24: change Vib and Trem together.
             return Recipe{
                 Voice(0, 1.1, 170, 230, "arra").Vib(24, 0.09).Env(0.03, 0).Rel(0.25),
                 Noise(0, 1.1, 1400, 1700, 1).Trem(24, 0.5).Env(0.03, 0).Rel(0.25).Gain(0.5f)};
         }},
        {"SOUND_SQUASH_HMM", K::Voice,
         [] { return Recipe{Voice(0, 0.55, 150, 130, "mm").Env(0.05, 0).Rel(0.15)}; }},
        {"SOUND_SQUASH_HMM2", K::Voice,
         [] { return Recipe{Voice(0, 0.7, 135, 165, "mmm").Env(0.05, 0).Rel(0.15)}; }},
        {"SOUND_SCREAM", K::Voice, [] { return Scream(650, 480, 1.3, "aae"); }},
        {"SOUND_BUNGEE_SCREAM", K::Voice, [] { return Scream(820, 420, 1.2, "aa"); }},
        {"SOUND_BUNGEE_SCREAM2", K::Voice, [] { return Scream(760, 360, 1.4, "ae"); }},
        {"SOUND_BUNGEE_SCREAM3", K::Voice, [] { return Scream(860, 470, 1.15, "aa"); }},
        {"SOUND_IMP", K::Voice,
         [] { return Recipe{Voice(0, 0.3, 420, 560, "ie").Vib(8, 0.04).Env(0.01, 0).Rel(0.08)}; }},
        {"SOUND_IMP2", K::Voice,
         [] { return Recipe{Voice(0, 0.36, 480, 380, "ei").Vib(9, 0.04).Env(0.01, 0).Rel(0.08)}; }},
        {"SOUND_ZOMBIE_FALLING_1", K::Voice,
         [] {
             return With(Recipe{Voice(0, 0.5, 100, 70, "ou").Env(0.02, 0).Rel(0.15)},
                         Recipe{Noise(0, 0.3, 300, 120, 0.8).Low().Env(0.001, 0.08).Gain(1.5f)},
                         0.35);
         }},
        {"SOUND_ZOMBIE_FALLING_2", K::Voice,
         [] {
             // With runs first and EndingBy gets its result, so 0.78 applies to voice and thud
             // together, not to the voice alone.
             return EndingBy(
                 With(Recipe{Voice(0, 0.6, 92, 62, "au").Env(0.02, 0).Rel(0.15)},
                      Recipe{Noise(0, 0.35, 260, 100, 0.8).Low().Env(0.001, 0.09).Gain(1.5f)},
                      0.45),
                 0.78);
         }},
    };
}

} // namespace Bundle::Synth
