// Every sound that does not loop keeps a fixed length, whatever its recipe. The game's foley
// draws a sound's variation and pitch from the game's random numbers only while the sound has a
// free instance, and how long each instance plays decides that: a sound a few frames longer or
// shorter changes every later draw of a level, and so where its zombies walk. A recipe that is
// remade is fitted to its sound's length instead; a spoken line never is, since a fade over its
// last sound leaves another word: its whole speech and the room's tail fit its length.
#pragma once

#include <cstdint>
#include <string>

namespace Bundle {

// The sound's length in frames at the sound rate; 0 for a name without one (a loop, whose
// length its design gives).
int64_t FixedSoundFrames(const std::string& name);

} // namespace Bundle
