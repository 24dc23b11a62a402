// The credits movie: a few seconds of our own, a dozi at dawn where a sprout comes up under the
// rising sun and a word of thanks appears, drawn with cairo, to a gentle tune of our own.
#pragma once

#include <string>

#include "tools/writers/MovieWriter.h"

namespace Bundle {

// The movie's size, rate and length.
Writers::MovieFormat CreditsMovieFormat();

// The movie's sound track: stereo, as long as its pictures.
Writers::MovieSoundTrack CreditsMovieSound();

// Draws picture `frame` of the movie into a cairo ARGB32 buffer.
void DrawCreditsPicture(int frame, unsigned char* pixels, int stride);

// Writes the movie to path ("video/credits.mp4" in the bundle); false with a message.
bool WriteCreditsMovie(const std::string& path, std::string* error);

} // namespace Bundle
