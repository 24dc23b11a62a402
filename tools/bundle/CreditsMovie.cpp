// The credits movie's pictures and its tune.
#include "tools/bundle/CreditsMovie.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/bundle/PictureText.h"

namespace Bundle {
namespace {

// Builds a four-second movie from code alone: cairo paints each picture from its frame number, and
// a stereo tune is synthesised to the same length. The writer receives the format, the drawing
// callback and the finished sound together. Pictures keep no state between frames; their layers
// depend on a progress value running from 0 to 1, whereas the tune is timed in seconds. Layers are
// painted back to front, so their order decides what is hidden.
constexpr int kWidth = 480, kHeight = 320;
constexpr int kFramesPerSecond = 30;
constexpr int kSeconds = 4;
constexpr double kDoziTop = 200;
constexpr int kRows = 5;
constexpr int kSoundRate = 44100;
// The tune's loudest sample, about 6 dB below full scale: it plays under nothing else.
constexpr double kTunePeak = 0.5;

double Mix(double a, double b, double t) { return a + (b - a) * t; }

// 0 before `from`, 1 after `to`, eased between.
double Phase(double t, double from, double to)
{
    // Needs `from` below `to`, as equal values would divide by zero. Phase(0.2, 0, 0.8) has x =
    // 0.25 and returns about 0.16, a slow start compared with a straight line.
    const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

void DrawSky(cairo_t* cr, double t)
{
    const double day = Phase(t, 0.0, 0.8);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kDoziTop);
    cairo_pattern_add_color_stop_rgb(sky, 0, Mix(0.04, 0.36, day), Mix(0.05, 0.62, day),
                                     Mix(0.20, 0.92, day));
    cairo_pattern_add_color_stop_rgb(sky, 1, Mix(0.35, 0.80, day), Mix(0.20, 0.88, day),
                                     Mix(0.30, 0.98, day));
    cairo_set_source(cr, sky);
    cairo_rectangle(cr, 0, 0, kWidth, kDoziTop);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
}

void DrawSun(cairo_t* cr, double t)
{
    const double rise = Phase(t, 0.0, 0.75);
    // The centre starts 20 pixels below the horizon, at y = 220, and climbs to 70. The ground must
    // be painted afterwards to hide the part still below the horizon.
    const double x = 390, y = Mix(kDoziTop + 20, 70, rise), r = 26;
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.25);
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < 12; ++i) {
        // Twelve rays stand 30 degrees apart, and the whole ring turns 1.5 radians over the movie.
        const double a = i * M_PI / 6 + t * 1.5;
        cairo_move_to(cr, x + std::cos(a) * (r + 6), y + std::sin(a) * (r + 6));
        cairo_line_to(cr, x + std::cos(a) * (r + 16), y + std::sin(a) * (r + 16));
    }
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1.0, 0.93, 0.45);
    cairo_fill(cr);
}

void DrawDozi(cairo_t* cr)
{
    const double row = (kHeight - kDoziTop) / kRows;
    for (int i = 0; i < kRows; ++i) {
        const double shade = i % 2 ? 0.50 : 0.58;
        cairo_set_source_rgb(cr, 0.18, shade, 0.16);
        // Each 24-pixel band is drawn one pixel taller so that no seam shows; the next band covers
        // the excess, and the last one's falls outside the picture.
        cairo_rectangle(cr, 0, kDoziTop + i * row, kWidth, row + 1);
        cairo_fill(cr);
    }
}

void DrawSprout(cairo_t* cr, double t)
{
    const double grow = Phase(t, 0.15, 0.65);
    if (grow <= 0)
        return;
    // The root sits at y = 240, inside the ground, and the full 70-pixel stem ends at y = 170,
    // above the horizon.
    const double baseX = 200, baseY = kDoziTop + 40, height = 70 * grow;
    cairo_set_source_rgb(cr, 0.22, 0.62, 0.18);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, baseX, baseY);
    cairo_curve_to(cr, baseX - 6, baseY - height / 3, baseX + 6, baseY - height * 2 / 3, baseX,
                   baseY - height);
    cairo_stroke(cr);
    // Leaves begin to open only once the stem is partly grown, and their joint at 70 percent of
    // its height rises with it.
    const double leaf = 22 * Phase(t, 0.35, 0.7);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, baseX, baseY - height * 0.7);
        // A scale of -1 mirrors the same outline for the left leaf.
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, leaf * 0.4, -leaf * 0.6, leaf, -leaf * 0.5, leaf * 1.2, -leaf * 0.1);
        cairo_curve_to(cr, leaf * 0.8, leaf * 0.2, leaf * 0.3, leaf * 0.2, 0, 0);
        // Restoring drops the shift and the mirroring but keeps the path, which cairo does not
        // save with the graphics state, so the fill below still finds the leaf.
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.35, 0.78, 0.25);
        cairo_fill(cr);
    }
}

void DrawThanks(cairo_t* cr, double t)
{
    const double show = Phase(t, 0.5, 0.8);
    if (show <= 0)
        return;
    // The text is drawn into a group first so that it fades as one picture, without overlapping
    // parts showing through each other.
    cairo_push_group(cr);
    DrawFittedText(cr, "Thanks for playing!", 20, 24, 340, 56, 34, 1, Ink{1.0, 0.97, 0.85},
                   Ink{0.25, 0.15, 0.05});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, show);
}

// The tune: a slow bell-like melody rising as the sun does, over a soft chord that swells in
// and fades with the last picture.
struct TuneNote {
    double start, length, frequency, level, pan; // seconds, seconds, Hz, 0..1, -1 left..1 right
};

constexpr double kC4 = 261.63, kE4 = 329.63, kG4 = 392.00, kC5 = 523.25, kD5 = 587.33, kE5 = 659.25,
                 kG5 = 783.99, kA5 = 880.00;

// The last notes are cut to end with the movie: 2.80 + 1.2, 3.10 + 0.9 and 3.30 + 0.7 all make 4
// seconds. A longer one would break off abruptly.
constexpr TuneNote kMelody[] = {
    {0.00, 1.2, kG4, 0.55, -0.3}, {0.50, 1.2, kC5, 0.60, -0.1}, {1.00, 1.2, kE5, 0.65, 0.1},
    {1.50, 1.4, kG5, 0.70, 0.3},  {2.00, 0.9, kA5, 0.55, 0.2},  {2.40, 1.2, kG5, 0.50, 0.0},
    {2.80, 1.2, kE5, 0.45, -0.1}, {3.10, 0.9, kD5, 0.35, -0.2}, {3.30, 0.7, kC5, 0.40, 0.0},
};
constexpr double kChord[] = {kC4, kE4, kG4};

// A soft bell: a sine with a little of its octave, quick to sound and slow to die away.
double Bell(double t, const TuneNote& n)
{
    // The time counts from the note's own start, so it is negative before the note sounds.
    if (t < 0 || t >= n.length)
        return 0;
    const double attack = std::min(1.0, t / 0.02);
    // The decay alone would leave a 0.7-second note at about a fifth of its strength when it
    // stops; this ramp takes the final 0.15 seconds down to zero and avoids a click.
    const double release = std::min(1.0, (n.length - t) / 0.15);
    const double decay = std::exp(-2.2 * t);
    const double w = 2 * M_PI * n.frequency * t;
    return n.level * attack * release * decay * (std::sin(w) + 0.25 * std::sin(2 * w));
}

} // namespace

Writers::MovieSoundTrack CreditsMovieSound()
{
    Writers::MovieSoundTrack track;
    track.sampleRate = kSoundRate;
    track.channels = 2;
    const double seconds = double(kSeconds);
    const size_t frames = size_t(kSoundRate) * kSeconds;
    std::vector<double> left(frames), right(frames);
    for (size_t i = 0; i < frames; ++i) {
        const double t = double(i) / kSoundRate;
        double pad = 0;
        // The upper partial is slightly sharp of the octave, so it drifts against the fundamental
        // and keeps the chord moving; for C4 the drift is about 0.8 Hz.
        for (double f : kChord)
            pad += std::sin(2 * M_PI * f * t) + 0.3 * std::sin(2 * M_PI * 2.003 * f * t);
        // Swells over the first second and a half; gone with the last picture.
        pad *= 0.12 * Phase(t, 0.0, 1.5) * (1 - Phase(t, seconds - 1.0, seconds));
        double l = pad, r = pad;
        for (const TuneNote& n : kMelody) {
            const double b = Bell(t - n.start, n);
            // The two gains add up to one: a pan of -0.3 sends 0.65 of the note left and 0.35
            // right.
            l += b * (1 - n.pan) / 2;
            r += b * (1 + n.pan) / 2;
        }
        left[i] = l, right[i] = r;
    }
    // The tiny starting value keeps the division below from meeting zero. One peak serves both
    // channels, since separate ones would upset the panning.
    double peak = 1e-9;
    for (size_t i = 0; i < frames; ++i)
        peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    track.samples.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        // Samples are interleaved, left before right.
        track.samples[2 * i] = float(left[i] / peak * kTunePeak);
        track.samples[2 * i + 1] = float(right[i] / peak * kTunePeak);
    }
    return track;
}

Writers::MovieFormat CreditsMovieFormat()
{
    Writers::MovieFormat f;
    f.width = kWidth;
    f.height = kHeight;
    f.framesPerSecond = kFramesPerSecond;
    f.frames = kFramesPerSecond * kSeconds;
    return f;
}

void DrawCreditsPicture(int frame, unsigned char* pixels, int stride)
{
    // Cairo paints straight into the caller's buffer and does not own it, so the buffer must hold
    // 320 rows of `stride` bytes and outlive the surface.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, kWidth, kHeight, stride);
    cairo_t* cr = cairo_create(surface);
    // Dividing by one less than the frame count makes the last picture, 119 of 0 to 119, land
    // exactly on 1.
    const double t = double(frame) / (CreditsMovieFormat().frames - 1);
    DrawSky(cr, t);
    DrawSun(cr, t);
    DrawDozi(cr);
    DrawSprout(cr, t);
    DrawThanks(cr, t);
    cairo_destroy(cr);
    // Flushing finishes pending drawing, so the pixels are complete when the caller reads them.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

bool WriteCreditsMovie(const std::string& path, std::string* error)
{
    // The track is passed by pointer, so it is held in a local that lasts through the whole write.
    const Writers::MovieSoundTrack sound = CreditsMovieSound();
    return Writers::WriteMovie(path, CreditsMovieFormat(), DrawCreditsPicture, error, &sound);
}

} // namespace Bundle
