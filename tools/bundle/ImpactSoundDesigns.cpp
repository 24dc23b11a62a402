// The sounds of blows: bites, wet hits and impacts, explosions and fire, throws and shots.
#include "tools/bundle/SoundRecipes.h"

namespace Bundle::Synth {

// Returns the designs by value, in a vector built anew on each call. A design holds a sound's
// name, its kind and a function that makes its recipe, so listing the designs builds no recipe;
// that happens when the function is called. A recipe is itself a list of layers that sound
// together, each with its own start and length. Names should stay unique, as nothing here checks
// for duplicates.
std::vector<Design> ImpactSoundDesigns()
{
    // Numbered variants such as CHOMP and CHOMP2 often call one helper with slightly different
    // numbers. A change inside Chomp, Splat, Clang or Explosion therefore alters several sounds at
    // once, while a change to the numbers here touches just one.
    return {
        // Bites.
        {"SOUND_CHOMP", K::Impact, [] { return Chomp(1.0, 0.25, 0.8f); }},
        {"SOUND_CHOMP2", K::Impact, [] { return Chomp(0.9, 0.27, 0.9f); }},
        {"SOUND_CHOMPSOFT", K::Impact,
         [] {
             // The noise goes through Low and there is no hard click at the front, which keeps
             // this bite duller than the ones made by Chomp.
             return Recipe{Noise(0, 0.18, 900, 400, 1).Low().Env(0.004, 0.05),
                           Crackle(0.02, 0.15, 300, 900, 2).Env(0.005, 0.05).Gain(0.4f)};
         }},
        {"SOUND_BIGCHOMP", K::Impact,
         [] {
             // The falling tone starts at 0.25, while the bite is still sounding, and adds a
             // swallow from 260 down to 90.
             return With(Chomp(0.6, 0.45, 1.0f),
                         Recipe{Tone(W::Sine, 0.25, 0.3, 260, 90).Env(0.01, 0.12).Gain(0.7f)});
         }},
        {"SOUND_GRAVEBUSTERCHOMP", K::Impact,
         [] {
             // Three layers of equal length share one attack and one release, so they swell and
             // end as one sound. The tremolo on the middle layer alone makes the chewing; at 9 a
             // second it gives about 14 chews in 1.6 seconds. If one length changes, the others
             // should follow.
             return Recipe{
                 Crackle(0, 1.6, 2500, 1800, 3).Env(0.05, 0).Rel(0.3),
                 Noise(0, 1.6, 350, 200, 1.5).Trem(9, 0.8).Env(0.05, 0).Rel(0.3).Gain(1.2f),
                 Noise(0, 1.6, 90, 80, 1).Low().Env(0.05, 0).Rel(0.3).Gain(0.7f)};
         }},
        {"SOUND_GULP", K::Impact,
         [] {
             // The voice and the tone both slide down. The tone starts 0.05 later, so it is heard
             // as the throat closing after the mouth.
             return Recipe{Voice(0, 0.32, 160, 70, "oum").Env(0.01, 0).Rel(0.08),
                           Tone(W::Sine, 0.05, 0.2, 420, 150).Env(0.005, 0.06).Gain(0.6f)};
         }},
        {"SOUND_SLURP", K::Impact,
         [] {
             // Both layers carry the same tremolo, so the hiss and the tone flutter in step and
             // are heard as one sound.
             return Recipe{
                 Noise(0, 0.6, 600, 2400, 6).Trem(22, 0.7).Env(0.05, 0).Rel(0.15),
                 Tone(W::Sine, 0, 0.6, 300, 700).Trem(22, 0.7).Env(0.05, 0).Rel(0.15).Gain(0.3f)};
         }},
        {"SOUND_JUICY", K::Impact,
         [] {
             return Recipe{Noise(0, 0.3, 1800, 700, 3).Env(0.002, 0.08),
                           Tone(W::Sine, 0, 0.1, 700, 350).Env(0.001, 0.04).Gain(0.6f),
                           Crackle(0.04, 0.3, 500, 2600, 6).Env(0.01, 0.1).Gain(0.6f)};
         }},

        // Wet hits and impacts.
        {"SOUND_SPLAT", K::Impact, [] { return Splat(1.0, 0.18, 1.0); }},
        {"SOUND_SPLAT2", K::Impact, [] { return Splat(0.8, 0.24, 1.4); }},
        {"SOUND_SPLAT3", K::Impact, [] { return Splat(1.22, 0.15, 0.7); }},
        {"SOUND_BUTTER", K::Impact,
         [] {
             // Low noise without any crackle makes a soft, heavy slap, unlike the splats above.
             return Recipe{Noise(0, 0.25, 900, 300, 0.9).Low().Env(0.003, 0.07).Gain(1.3f),
                           Tone(W::Sine, 0, 0.15, 240, 110).Env(0.002, 0.05).Gain(0.5f)};
         }},
        {"SOUND_MELONIMPACT", K::Impact,
         [] {
             // Uses the same Splat as the pea hits. Over its five uses here the second and third
             // numbers rise as the first falls, from 1.22, 0.15 and 0.7 to 0.48, 0.42 and 1.9. The
             // extra low noise supplies the weight of the melon.
             return With(Splat(0.55, 0.35, 1.6),
                         Recipe{Noise(0, 0.3, 180, 90, 0.8).Low().Env(0.001, 0.08).Gain(1.5f)});
         }},
        {"SOUND_MELONIMPACT2", K::Impact,
         [] {
             return With(Splat(0.48, 0.42, 1.9),
                         Recipe{Noise(0, 0.35, 160, 80, 0.8).Low().Env(0.001, 0.1).Gain(1.5f)});
         }},
        {"SOUND_BONK", K::Impact,
         [] {
             // The bell is tuned to 520, where the tone starts, so it colours the knock and isn't
             // heard as a second note.
             return Recipe{Tone(W::Sine, 0, 0.25, 520, 380).Env(0.001, 0.05),
                           Noise(0, 0.03, 1500, 1000, 2).Env(0.0005, 0.008).Gain(0.6f),
                           Bell(0, 0.2, 520, 2, 0.04).Gain(0.3f)};
         }},
        {"SOUND_SHIELDHIT", K::Impact, [] { return Clang(610, 1, 0.18, 0.8f); }},
        {"SOUND_SHIELDHIT2", K::Impact, [] { return Clang(540, 1, 0.22, 0.9f); }},
        {"SOUND_PLASTICHIT", K::Impact,
         [] {
             return Recipe{Noise(0, 0.12, 1400, 800, 4).Env(0.0005, 0.025),
                           Tone(W::Triangle, 0, 0.1, 330, 300).Env(0.001, 0.025).Gain(0.6f)};
         }},
        {"SOUND_PLASTICHIT2", K::Impact,
         [] {
             // The first plastic hit again, a little lower and longer: the noise starts at 1150 in
             // place of 1400 and lasts 0.14 in place of 0.12.
             return Recipe{Noise(0, 0.14, 1150, 700, 4).Env(0.0005, 0.03),
                           Tone(W::Triangle, 0, 0.12, 280, 250).Env(0.001, 0.03).Gain(0.6f)};
         }},
        {"SOUND_BOWLINGIMPACT", K::Impact,
         [] {
             return Recipe{Noise(0, 0.3, 700, 300, 1).Low().Env(0.001, 0.06).Gain(1.4f),
                           Bell(0, 0.5, 300, 2, 0.1).Gain(0.6f),
                           Tone(W::Sine, 0, 0.2, 150, 80).Env(0.001, 0.05)};
         }},
        {"SOUND_BOWLINGIMPACT2", K::Impact,
         [] {
             // A heavier version of the first impact. The bell drops from 300 to 255 and the other
             // layers go down with it, so the balance between them is kept.
             return Recipe{Noise(0, 0.35, 600, 250, 1).Low().Env(0.001, 0.07).Gain(1.4f),
                           Bell(0, 0.5, 255, 2, 0.12).Gain(0.6f),
                           Tone(W::Sine, 0, 0.22, 130, 70).Env(0.001, 0.06)};
         }},
        {"SOUND_BOWLING", K::Impact,
         [] {
             // The rumble and the tone under it share a tremolo rate of 7, which gives the turning
             // of the ball. The long release of 0.5 lets it roll away and not stop dead.
             return Recipe{
                 Noise(0, 1.6, 160, 220, 1.2).Low().Trem(7, 0.4).Env(0.1, 0).Rel(0.5).Gain(1.2f),
                 Tone(W::Sine, 0, 1.6, 70, 90).Trem(7, 0.3).Env(0.1, 0).Rel(0.5).Gain(0.5f)};
         }},
        {"SOUND_BASKETBALL", K::Impact,
         [] {
             return Recipe{Tone(W::Sine, 0, 0.3, 190, 120).Env(0.001, 0.07),
                           Noise(0, 0.06, 900, 500, 1).Env(0.001, 0.012).Gain(0.6f),
                           Bell(0, 0.4, 380, 1, 0.06).Gain(0.15f)};
         }},
        {"SOUND_GARGANTUAR_THUMP", K::Blast,
         [] {
             return Recipe{Tone(W::Sine, 0, 0.7, 70, 38).Env(0.002, 0.2),
                           Noise(0, 0.6, 200, 90, 0.8).Low().Env(0.002, 0.15).Gain(1.3f),
                           Crackle(0.01, 0.3, 600, 1100, 3).Env(0.002, 0.08).Gain(0.4f)};
         }},
        {"SOUND_LIMBS_POP", K::Impact,
         [] {
             return Recipe{Tone(W::Sine, 0, 0.08, 900, 300).Env(0.001, 0.02),
                           Noise(0, 0.12, 1600, 600, 2).Env(0.001, 0.03).Gain(0.6f)};
         }},
        {"SOUND_BALLOON_POP", K::Impact,
         [] {
             // Two parts make the pop: a very short burst of high noise for the snap and a longer,
             // low one for the air let out.
             return Recipe{Noise(0, 0.1, 6000, 6000, 0.6).High().Env(0.0003, 0.012).Gain(1.2f),
                           Noise(0, 0.2, 400, 300, 1).Low().Env(0.001, 0.03).Gain(0.6f)};
         }},
        {"SOUND_BALLOONINFLATE", K::Impact,
         [] {
             return Recipe{
                 Tone(W::Saw, 0, 0.8, 350, 900).Vib(11, 0.03).Env(0.05, 0).Rel(0.1).Gain(0.3f),
                 Noise(0, 0.8, 3000, 3000, 1).Env(0.05, 0).Rel(0.1).Gain(0.5f)};
         }},
        {"SOUND_VASE_BREAKING", K::Impact,
         [] {
             // The first layer is the crash itself. The pieces are added to it one by one in the
             // loop.
             Recipe r{Noise(0, 0.5, 4000, 2000, 1).Env(0.0005, 0.08)};
             // Seven shards ring at 1900, 2430 and so on up to 5080. Odd ones come 0.01 later,
             // giving starts of 0, 0.025, 0.03, 0.055, 0.06, 0.085 and 0.09; the uneven gaps keep
             // them from sounding like a scale played on purpose. Each is turned down, since they
             // overlap.
             for (int i = 0; i < 7; ++i)
                 r.push_back(
                     Bell(0.015 * i + 0.01 * (i % 2), 0.5, 1900 + 530 * i, 2, 0.07).Gain(0.45f));
             r.push_back(Crackle(0.05, 0.6, 900, 5000, 4).Env(0.01, 0.18).Gain(0.7f));
             return r;
         }},
        {"SOUND_CERAMIC", K::Impact,
         [] {
             return Recipe{Bell(0, 0.5, 1650, 2, 0.12),
                           Noise(0, 0.03, 3000, 2000, 2).Env(0.0005, 0.006).Gain(0.5f)};
         }},
        {"SOUND_LADDER_ZOMBIE", K::Impact,
         [] {
             // Takes just the first layer of the Clang recipe, so Clang has to return at least
             // one. The second strike at 0.13 is slightly higher, which makes the sound a rattle
             // of two rungs.
             return Recipe{Clang(430, 1, 0.25, 1.0f)[0], Bell(0.13, 0.8, 470, 1, 0.2).Gain(0.8f),
                           Noise(0, 0.05, 2000, 900, 1).Env(0.0005, 0.015)};
         }},
        {"SOUND_BOSSBOULDERATTACK", K::Blast,
         [] {
             // Two parts in sequence: the boulder rolls for 1.2 seconds, then the low noise and
             // the tone strike at 1.2. The start of the blow must equal the length of the roll, or
             // a gap or an overlap appears between them.
             return Recipe{
                 Noise(0, 1.2, 140, 200, 1).Low().Trem(11, 0.5).Env(0.2, 0).Rel(0.1).Gain(1.1f),
                 Crackle(0, 1.2, 700, 700, 2).Env(0.2, 0).Rel(0.1).Gain(0.5f),
                 Noise(1.2, 0.8, 600, 100, 0.8).Low().Env(0.001, 0.25).Gain(1.6f),
                 Tone(W::Sine, 1.2, 0.8, 60, 35).Env(0.002, 0.25)};
         }},

        // Explosions and fire.
        {"SOUND_EXPLOSION", K::Blast, [] { return Explosion(1.0, 1.0); }},
        {"SOUND_CHERRYBOMB", K::Blast,
         [] {
             // A fuse's fizz, a sharp crack, and sparks crackling high long after.
             return With(Recipe{Noise(0, 0.3, 5000, 7000, 2).Env(0.05, 0).Rel(0.02).Gain(0.25f),
                                Crackle(0, 0.3, 900, 6000, 4).Env(0.05, 0).Rel(0.02).Gain(0.3f)},
                         Recipe{Noise(0, 0.15, 7000, 3000, 0.5).High().Env(0.0003, 0.02).Gain(2.5f),
                                Noise(0, 0.5, 2500, 600, 0.7).Low().Env(0.001, 0.08).Gain(1.2f),
                                Crackle(0.02, 1.3, 2600, 5200, 3).Env(0.002, 0.35).Gain(1.2f),
                                Crackle(0.1, 1.0, 500, 8000, 6).Env(0.01, 0.4).Gain(0.7f),
                                Noise(0, 0.9, 120, 60, 0.8).Low().Env(0.005, 0.2).Gain(1.6f),
                                Tone(W::Sine, 0, 0.8, 70, 32).Env(0.002, 0.2).Gain(0.8f)},
                         0.3);
         }},
        {"SOUND_DOOMSHROOM", K::Blast,
         [] {
             // A low saw tone sliding from 48 to 30 keeps growling for 2 seconds beneath the
             // explosion.
             return With(Explosion(2.2, 0.6),
                         Recipe{Tone(W::Saw, 0, 2.0, 48, 30).Env(0.05, 0.8).Gain(0.4f)});
         }},
        {"SOUND_POTATO_MINE", K::Blast,
         [] {
             // Under the ground: a deep, muffled thud, then soil thrown up and falling back.
             return EndingBy(
                 Recipe{Tone(W::Sine, 0, 0.9, 62, 28).Env(0.002, 0.22).Gain(1.2f),
                        Noise(0, 0.7, 160, 50, 0.9).Low().Env(0.003, 0.16).Gain(2.0f),
                        Noise(0, 0.25, 700, 250, 0.8).Low().Env(0.002, 0.05).Gain(0.8f),
                        Crackle(0.08, 0.9, 700, 900, 2).Env(0.05, 0.25).Gain(0.6f),
                        Crackle(0.3, 0.8, 250, 1500, 3).Env(0.05, 0).Rel(0.5).Gain(0.35f)},
                 1.02);
         }},
        {"SOUND_BOSSEXPLOSION", K::Blast,
         [] {
             // Three explosions, starting at 0, 0.45 and 0.9. Both offsets count from the start of
             // the whole sound, because the recipe built so far is passed as the first argument
             // each time.
             Recipe r = Explosion(1.8, 1.0);
             r = With(r, Explosion(1.2, 1.3), 0.45);
             return With(r, Explosion(1.0, 0.8), 0.9);
         }},
        {"SOUND_REVERSE_EXPLOSION", K::Blast,
         [] {
             // The envelope of an explosion turned round: a very long attack and almost no
             // release, so the sound grows and is cut off. The crackle starts at 0.5 and lasts
             // 0.5, so all three layers stop together at 1.0.
             return Recipe{Noise(0, 1.0, 200, 3500, 0.7).Low().Env(0.9, 0).Rel(0.02),
                           Noise(0, 1.0, 70, 110, 0.8).Low().Env(0.8, 0).Rel(0.03).Gain(1.3f),
                           Crackle(0.5, 0.5, 1500, 1800, 2).Env(0.45, 0).Rel(0.02).Gain(0.5f)};
         }},
        {"SOUND_JALAPENO", K::Blast, [] { return Fire(1.6, 1.4); }},
        {"SOUND_IGNITE", K::Impact,
         [] {
             return Recipe{Noise(0, 0.4, 700, 2600, 1).Env(0.03, 0.15),
                           Crackle(0, 0.45, 1200, 3200, 3).Env(0.005, 0.15).Gain(0.5f)};
         }},
        {"SOUND_IGNITE2", K::Impact,
         [] {
             return Recipe{Noise(0, 0.5, 550, 2100, 1).Env(0.05, 0.18),
                           Crackle(0, 0.55, 1000, 2700, 3).Env(0.005, 0.18).Gain(0.6f)};
         }},
        {"SOUND_FIREPEA", K::Impact,
         [] {
             // The flame's whump, its crackle and a sizzle dying away.
             return EndingBy(
                 Recipe{Noise(0, 0.3, 300, 900, 0.8).Low().Env(0.015, 0.07).Gain(1.2f),
                        Crackle(0, 0.5, 2200, 3800, 2.5).Env(0.003, 0.14).Gain(1.1f),
                        Crackle(0.05, 0.45, 600, 6000, 4).Env(0.01, 0.15).Gain(0.6f),
                        Noise(0.02, 0.45, 6500, 5000, 1).High().Env(0.02, 0.12).Gain(0.35f)},
                 0.33);
         }},
        {"SOUND_FROZEN", K::Impact,
         [] {
             return Recipe{
                 Crackle(0, 0.7, 1500, 6500, 6).Env(0.005, 0.25),
                 Tone(W::Sine, 0, 0.7, 2600, 3400).Env(0.01, 0.25).Vib(25, 0.01).Gain(0.3f),
                 Noise(0, 0.2, 5000, 5000, 1).High().Env(0.001, 0.05).Gain(0.4f)};
         }},
        {"SOUND_SNOW_PEA_SPARKLES", K::Impact,
         [] {
             Recipe r;
             // Stepping by 7 modulo 5 shuffles the notes: 96, 98, 100, 97, 99. The sparkle hops
             // about where a plain count would climb evenly. The bells start 0.04 apart, so they
             // ring into each other.
             for (int i = 0; i < 5; ++i)
                 r.push_back(Bell(i * 0.04, 0.3, Hz(96 + (i * 7) % 5), 3, 0.06).Gain(0.6f));
             r.push_back(Noise(0, 0.25, 7000, 7000, 2).Env(0.002, 0.08).Gain(0.3f));
             return r;
         }},
        {"SOUND_FROSTCART", K::Impact,
         [] {
             // The two bells, at 0.1 and 0.55, glint over the steady scraping; the noise at the
             // bottom is the cart's weight.
             return Recipe{Noise(0, 1.0, 3000, 2200, 3).Trem(6, 0.6).Env(0.05, 0).Rel(0.2),
                           Bell(0.1, 0.4, Hz(93), 3, 0.1).Gain(0.3f),
                           Bell(0.55, 0.4, Hz(96), 3, 0.1).Gain(0.3f),
                           Noise(0, 1.0, 120, 140, 1).Low().Env(0.05, 0).Rel(0.2).Gain(0.5f)};
         }},
        {"SOUND_THUNDER", K::Blast,
         [] {
             // The sharp crack dies within half a second. The rumble starts 0.05 after it, lasts
             // 2.8 and is slowly swelled by the tremolo, so it carries the rest of the sound.
             return Recipe{
                 Crackle(0, 0.5, 3000, 2500, 1).Env(0.002, 0.12),
                 Noise(0, 0.4, 3000, 600, 0.7).Low().Env(0.002, 0.1).Gain(0.8f),
                 Noise(0.05, 2.8, 140, 60, 0.8).Low().Trem(2.3, 0.5).Env(0.08, 0.9).Gain(2.0f)};
         }},
        {"SOUND_RAIN", K::Ambience,
         [] {
             // With no attack, decay or release, and with equal start and end pitches, the rain is
             // as loud and as bright at its end as at its start. The layers last 4.3, which is 0.3
             // more than the 4.0 given after the recipe; keep them longer than that number when
             // changing either.
             return Recipe{Noise(0, 4.3, 2600, 2600, 0.5).Env(0, 0).Rel(0),
                           Crackle(0, 4.3, 140, 4200, 5).Env(0, 0).Rel(0).Gain(0.5f),
                           Noise(0, 4.3, 500, 500, 0.7).Low().Env(0, 0).Rel(0).Gain(0.25f)};
         },
         true, 4.0},

        // Throws and shots.
        {"SOUND_THROW", K::Impact, [] { return Whoosh(600, 2400, 0.2, 0.8f); }},
        {"SOUND_THROW2", K::Impact, [] { return Whoosh(480, 1800, 0.26, 0.9f); }},
        {"SOUND_RVTHROW", K::Impact,
         [] {
             // The low thump at the start is the heave; the whoosh is the flight.
             return With(Whoosh(250, 1200, 0.6, 0.3f),
                         Recipe{Noise(0, 0.2, 200, 100, 0.8).Low().Env(0.003, 0.06).Gain(1.2f)});
         }},
        {"SOUND_KERNELPULT", K::Impact, [] { return KernelPop(1.0, 0.09); }},
        {"SOUND_KERNELPULT2", K::Impact, [] { return KernelPop(0.92, 0.1); }},
        {"SOUND_COBLAUNCH", K::Impact,
         [] {
             return With(Whoosh(300, 3500, 0.9, 0.2f),
                         Recipe{Noise(0, 0.3, 300, 120, 0.8).Low().Env(0.002, 0.08).Gain(1.5f)});
         }},
        {"SOUND_SWING", K::Impact,
         [] { return Recipe{Noise(0, 0.3, 400, 1500, 3).Env(0.12, 0).Rel(0.15)}; }},
        {"SOUND_SHOOP", K::Impact,
         [] {
             return Recipe{Noise(0, 0.35, 500, 5000, 5).Env(0.05, 0).Rel(0.12),
                           Tone(W::Sine, 0, 0.3, 300, 1500).Env(0.05, 0).Rel(0.1).Gain(0.3f)};
         }},
        {"SOUND_PUFF", K::Impact,
         [] {
             return Recipe{Noise(0, 0.15, 1200, 600, 1).Env(0.005, 0.035),
                           Tone(W::Sine, 0, 0.05, 300, 200).Env(0.001, 0.015).Gain(0.5f)};
         }},
        {"SOUND_FUME", K::Impact,
         [] {
             // More than half of the 0.9 is release, which lets the cloud thin out slowly.
             return Recipe{Noise(0, 0.9, 900, 1800, 0.9).Env(0.05, 0).Rel(0.5),
                           Noise(0, 0.9, 250, 300, 1).Low().Env(0.05, 0).Rel(0.5).Gain(0.6f)};
         }},
        {"SOUND_BUGSPRAY", K::Impact,
         [] {
             return Recipe{Noise(0, 0.8, 6500, 6500, 1).High().Env(0.02, 0).Rel(0.2),
                           Noise(0, 0.8, 3000, 3000, 2).Env(0.02, 0).Rel(0.2).Gain(0.4f)};
         }},
        {"SOUND_BLOVER", K::Impact,
         [] {
             // The two bands of wind pulse at different rates, 1.4 and 2.1, so their peaks fall
             // together only about every 1.4 seconds. Equal rates would turn the gusts into a
             // regular beat.
             return Recipe{
                 Noise(0, 1.8, 300, 800, 1.2).Trem(1.4, 0.5).Env(0.3, 0).Rel(0.6),
                 Noise(0, 1.8, 1500, 1100, 3).Trem(2.1, 0.6).Env(0.3, 0).Rel(0.6).Gain(0.4f)};
         }},
        {"SOUND_MAGNETSHROOM", K::Impact,
         [] {
             // The square tone runs an octave below the sine throughout, 100 to 800 against 200 to
             // 1600. The fast, deep wobble is on the sine alone.
             return Recipe{Tone(W::Sine, 0, 0.7, 200, 1600).Vib(40, 0.2).Env(0.02, 0).Rel(0.2),
                           Tone(W::Square, 0, 0.7, 100, 800).Env(0.02, 0).Rel(0.2).Gain(0.2f)};
         }},
        {"SOUND_MINDCONTROLLED", K::Impact,
         [] {
             // The tones stay close to a ratio of 3 to 2 as they fall, 755 to 500 and then 450 to
             // 300. Their wobbles differ by half a cycle a second, so they begin in step and drift
             // apart.
             return Recipe{
                 Tone(W::Sine, 0, 1.0, 500, 300).Vib(6, 0.12).Env(0.05, 0).Rel(0.3),
                 Tone(W::Sine, 0, 1.0, 755, 450).Vib(6.5, 0.12).Env(0.05, 0).Rel(0.3).Gain(0.7f)};
         }},
        {"SOUND_PORTAL", K::Impact,
         [] {
             return Recipe{
                 Noise(0, 1.0, 300, 3000, 8).Vib(3, 0.4).Env(0.1, 0).Rel(0.4),
                 Tone(W::Sine, 0, 1.0, 120, 240).Vib(5, 0.1).Env(0.1, 0).Rel(0.4).Gain(0.4f)};
         }},
        {"SOUND_FLOOP", K::Impact,
         [] {
             // The upper tone stays an octave above the lower one and dies sooner, so the sound
             // gets rounder as it falls.
             return Recipe{Tone(W::Sine, 0, 0.25, 900, 220).Env(0.005, 0.1),
                           Tone(W::Triangle, 0, 0.25, 1800, 440).Env(0.005, 0.07).Gain(0.3f)};
         }},
        {"SOUND_PLANTGROW", K::Impact,
         [] {
             return Recipe{Tone(W::Triangle, 0, 0.6, 250, 900).Env(0.05, 0).Rel(0.15).Vib(9, 0.03),
                           Crackle(0, 0.6, 400, 2000, 3).Env(0.05, 0).Rel(0.15).Gain(0.4f)};
         }},
        {"SOUND_WAKEUP", K::Voice,
         [] {
             // A yawn: the voice runs from 0.1 to 1.6 over a bed of breath. The short rising tone
             // at 1.5 comes as the voice fades and ends last, at 1.75.
             return Recipe{Voice(0.1, 1.5, 230, 150, "aaao").Vib(3, 0.06).Env(0.45, 0).Rel(0.6),
                           Noise(0, 1.7, 1200, 700, 0.7).Env(0.3, 0).Rel(0.7).Gain(0.35f),
                           Tone(W::Sine, 1.5, 0.25, 600, 900).Env(0.01, 0.08).Gain(0.3f)};
         }},
        {"SOUND_COFFEE", K::Impact,
         [] {
             Recipe r;
             // Six rising blips, 0.06 apart and 0.07 long. Each starts 90 higher than the one
             // before, from 500 up to 950, and the short decay keeps them apart although they
             // overlap by 0.01.
             for (int i = 0; i < 6; ++i)
                 r.push_back(Tone(W::Sine, 0.06 * i, 0.07, 500 + 90 * i, 900 + 120 * i)
                                 .Env(0.002, 0.02)
                                 .Gain(0.7f));
             return r;
         }},
        {"SOUND_FERTILIZER", K::Impact,
         [] {
             return Recipe{Crackle(0, 1.0, 2000, 3500, 2).Env(0.05, 0).Rel(0.3),
                           Noise(0, 1.0, 2500, 1500, 1).Env(0.05, 0).Rel(0.3).Gain(0.3f)};
         }},
        {"SOUND_WATERING", K::Impact,
         [] {
             // The crackle's first number is low, 250, so single drops can be heard over the
             // wavering stream.
             return Recipe{Noise(0, 1.2, 1800, 1500, 1.2).Trem(13, 0.4).Env(0.1, 0).Rel(0.3),
                           Crackle(0, 1.2, 250, 1400, 8).Env(0.1, 0).Rel(0.3).Gain(0.8f)};
         }},
        {"SOUND_PAPER", K::Impact,
         [] {
             return Recipe{
                 Crackle(0, 0.45, 700, 4000, 1).Env(0.01, 0).Rel(0.15),
                 Noise(0, 0.45, 4000, 3000, 1.5).Trem(17, 0.7).Env(0.02, 0).Rel(0.15).Gain(0.4f)};
         }},
        {"SOUND_NEWSPAPER_RIP", K::Impact,
         [] {
             // Denser than the rustle of SOUND_PAPER, 3500 against 700 in the crackle, with a
             // rising noise and a short release, so the tear runs upwards and stops abruptly.
             return Recipe{Crackle(0, 0.5, 3500, 2600, 1).Env(0.01, 0).Rel(0.05),
                           Noise(0, 0.5, 2000, 5000, 2).Env(0.02, 0).Rel(0.05).Gain(0.5f)};
         }},
    };
}

} // namespace Bundle::Synth
