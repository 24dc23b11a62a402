// The bundle's sound files: each designed sound in the container its kind is kept in. Most are
// IMA4 CAF files; the spoken lines (not the chatter) are linear PCM CAF (big-endian) and the interface's short
// sounds, loaded first for the loading screen, RIFF WAV, so the game reads every path of its
// audio reader. A sound too sharp for IMA4 to keep its level falls back to linear PCM CAF.
#pragma once

#include <string>

#include "tools/bundle/SoundSynthesis.h"

namespace Bundle {

enum class SoundContainer { Ima4Caf, PcmCaf, Wav };

SoundContainer ContainerOf(SoundKind kind);

// The sound's file under the bundle folder, "sounds/NAME.caf" or "sounds/NAME.wav".
std::string BundleSoundPath(const std::string& name);

// Designs and writes one sound; false with a reason for a name without a design or a failed write.
bool WriteBundleSound(const std::string& bundle, const std::string& name, std::string* error);

} // namespace Bundle
