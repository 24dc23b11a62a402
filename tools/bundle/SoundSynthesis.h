// The bundle's sound effects, each made for what its name says from a recipe of layers (filtered
// noise, tones, formant voices, bells, crackle, spoken words), then trimmed, faded and brought
// to the peak level of its kind. Members of a family (SOUND_GROAN .. SOUND_GROAN6) share a recipe
// and differ in pitch, vowels, timing and length.
#pragma once

#include <string>
#include <vector>

namespace Bundle {

constexpr double kSoundRate = 22050;

// What a sound is, which sets its peak level and its file (BundleSounds.h). Chatter is speech
// that says no words: as loud as a spoken line, but nothing in it to make out.
enum class SoundKind { Blast, Impact, Voice, Speech, Chatter, Sting, Interface, Ambience };

struct DesignedSound {
    SoundKind kind = SoundKind::Impact;
    bool loops = false; // played looping: the last sample leads into the first without a seam
    std::vector<float> samples; // mono at kSoundRate
};

// Every name a recipe exists for, in table order.
std::vector<std::string> DesignedSoundNames();

// False, with the reason in error when given, for a name without a recipe or a recipe that runs
// past its sound's fixed length (SoundLengths.h).
bool DesignSound(const std::string& name, DesignedSound* out, std::string* error = nullptr);
// The kind alone, without rendering; false for a name without a recipe.
bool DesignedSoundKind(const std::string& name, SoundKind* kind);

// The peak, in dB below full scale, that every sound of the kind is brought to.
double KindPeakDb(SoundKind kind);

} // namespace Bundle
