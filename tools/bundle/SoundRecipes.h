// The recipes shared by the members of a sound family (bites, explosions, groans ...), each
// varied by its arguments, and the table entry that names a sound and gives its recipe.
#pragma once

#include "tools/bundle/SoundLayers.h"

#include <functional>
#include <vector>

namespace Bundle::Synth {

// Bites: a snap of teeth and a crunch of grains.
Recipe Chomp(double pitch, double length, float crunch);
// Wet hits: a smack that falls in pitch and a spray after it.
Recipe Splat(double pitch, double length, double spray);
// Explosions: a burst whose brightness falls, a low rumble decaying over about a second.
Recipe Explosion(double size, double brightness);
// Throws and shots: a pop and a whoosh through a rising band.
Recipe Whoosh(double from, double to, double length, float pop);
// A kernel flung and popping `gap` seconds later.
Recipe KernelPop(double pitch, double gap);
// Zombie groans: a low voiced sweep through vowels, each variation with its own.
Recipe Groan(int v);
// Screams: a voice high up, falling away.
Recipe Scream(double f0, double f1, double length, const char* vowels);
// Soil: a dull thud and falling crumbs.
Recipe Soil(double pitch, double length, double crumbs);
// Struck metal and plastic: the partials of the thing and the knock of the blow.
Recipe Clang(double f, int set, double ring, float knock);
Recipe Splash(double size);
// A bright two-note ping.
Recipe Coin(double midi, int interval);
Recipe Fire(double length, double roar);
// A spring's wobble.
Recipe Spring(double f0, double length);
SpokenLine Line(const char* text, const char* voice, int wpm, int pitch, int range);
// The announcer's voice at its usual pace, or at `wordsPerMinute`.
SpokenLine Announcer(const char* text, int pitch, int wordsPerMinute = 150);
// Rezuv Zedu's chatter: nonsense words, high and quick.
Recipe Chatter(const char* words, int pitch, int wpm);
Recipe Brains(const char* words, int pitch);
// The layers of `b`, moved later by `offset`, after those of `a`.
Recipe With(Recipe a, const Recipe& b, double offset = 0);
// The recipe faded out by `seconds` (Layer::end), as it sounds up to then: a sound whose
// source runs past its fixed length (SoundLengths.h) ends inside it.
Recipe EndingBy(Recipe r, double seconds);

struct Design {
    const char* name;
    SoundKind kind;
    std::function<Recipe()> recipe;
    bool loops = false;
    double loopLength = 0; // seconds, for loops
};

using K = SoundKind;
using W = Wave;

// The table of every sound, in parts by family; the parts, in this order, make the table.
std::vector<Design> InterfaceSoundDesigns();
std::vector<Design> ImpactSoundDesigns();
std::vector<Design> WorldSoundDesigns();

} // namespace Bundle::Synth
