// The bundle's sounds as the game reads them: one for every name of the resource list, each
// telling itself apart from the others while a family's members stay close, at its kind's
// level, without clicks, looping without a seam where the game loops it. The listening sheet
// (build-test/listening/: every sound as a WAV, a spectrogram per sound and a contact sheet of
// them all) is written for a person to look at and listen to.
#include "tools/bundle/BundleSounds.h"
#include "tools/bundle/PlaceholderMusic.h"
#include "tools/bundle/SoundLengths.h"
#include "tools/bundle/SoundRecipes.h"
#include "tools/bundle/SoundRender.h"
#include "tools/bundle/SoundSynthesis.h"

#include "platform/audio/AudioFile.h"
#include "platform/audio/PacketDecoder.h"
#include "tests/support/GeneratedBundle.h"
#include "tests/tools/bundle/SoundFingerprint.h"
#include "tools/writers/SoundWriter.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <numbers>
#include <unistd.h>

namespace {

// Sounds of different names lie at least this far apart; a family's members at least the
// second (a listener hears them differ).
constexpr double kApart = 0.5;
constexpr double kAudiblyDifferent = 0.2;

struct BundleSound {
    std::string name;
    Bundle::SoundKind kind;
    bool loops;
    size_t frames; // as designed, before the file's last packet is padded
    std::string file;
    std::vector<float> samples; // decoded from the file, as the game plays it
    soundtest::Fingerprint print;
};

// The whole of a file's packets through the game's reader and decoder (left channel).
std::vector<float> Decode(const std::string& path, uint32_t* formatId)
{
    platform::AudioFile* file = nullptr;
    if (platform::AudioFile::Open(path, &file) != platform::kAudioOK)
        return {};
    const platform::StreamFormat format = file->Format();
    *formatId = format.formatId;
    const uint32_t count = uint32_t(file->PacketCount());
    std::vector<uint8_t> data(size_t(count) * format.bytesPerPacket);
    uint32_t bytes = uint32_t(data.size()), packets = count;
    const platform::AudioStatus status =
        file->ReadPackets(false, &bytes, nullptr, 0, &packets, data.data());
    platform::AudioFile::Close(file);
    if (status != platform::kAudioOK || packets != count || count == 0)
        return {};
    const uint32_t frames = packets * format.framesPerPacket;
    std::vector<float> stereo(2 * size_t(frames)), left(frames);
    const void* planes[1] = {data.data()};
    platform::PacketDecoder(format).Decode(planes, 0, frames, stereo.data());
    for (size_t i = 0; i < frames; ++i)
        left[i] = stereo[2 * i];
    return left;
}

std::string Stem(std::string name)
{
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
        name.pop_back();
    if (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

class BundleSoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("kova-sounds-" + std::to_string(::getpid()) + "/");
        std::filesystem::create_directories(dir / "sounds");
        for (const Bundle::ResEntry& e : testsupport::GamesResourceList().entries) {
            if (e.kind != Bundle::ResKind::Sound)
                continue;
            BundleSound s;
            s.name = e.name;
            std::string error;
            if (!Bundle::WriteBundleSound(dir.string(), e.name, &error)) {
                sFailures.push_back(e.name + ": " + error);
                continue;
            }
            Bundle::DesignedSound designed;
            Bundle::DesignSound(e.name, &designed);
            s.kind = designed.kind;
            s.loops = designed.loops;
            s.frames = designed.samples.size();
            s.file = Bundle::BundleSoundPath(e.name);
            uint32_t formatId = 0;
            s.samples = Decode((dir / s.file).string(), &formatId);
            sFormats[s.file.substr(s.file.size() - 4) +
                     (formatId == platform::kAudioFormatIMA4 ? " ima4" : " lpcm")]++;
            if (s.samples.empty()) {
                sFailures.push_back(e.name + ": the game's reader cannot read " + s.file);
                continue;
            }
            s.print = soundtest::FingerprintOf(s.samples);
            sSounds.push_back(std::move(s));
        }
        std::filesystem::remove_all(dir);
    }

    static inline std::vector<BundleSound> sSounds;
    static inline std::vector<std::string> sFailures;
    static inline std::map<std::string, int> sFormats;
};

TEST_F(BundleSoundsTest, EveryListedSoundIsMadeAndReadInEachFormat)
{
    EXPECT_TRUE(sFailures.empty()) << sFailures.front();
    EXPECT_EQ(sSounds.size(), 163u);
    EXPECT_EQ(Bundle::DesignedSoundNames().size(), sSounds.size()); // no recipe unused
    EXPECT_GT(sFormats[".caf ima4"], 100);
    EXPECT_GT(sFormats[".caf lpcm"], 0);
    EXPECT_GT(sFormats[".wav lpcm"], 0);
}

TEST_F(BundleSoundsTest, NoTwoNamesSoundAlikeWhileFamiliesStayClose)
{
    const std::vector<BundleSound>& all = sSounds;
    for (size_t i = 0; i < all.size(); ++i) {
        double nearestKin = 1e9, nearestOther = 1e9;
        std::string other;
        for (size_t j = 0; j < all.size(); ++j) {
            if (i == j)
                continue;
            const double d = soundtest::Distance(all[i].print, all[j].print);
            if (Stem(all[i].name) == Stem(all[j].name)) {
                nearestKin = std::min(nearestKin, d);
                EXPECT_GE(d, kAudiblyDifferent) << all[i].name << " and " << all[j].name;
            } else if (d < nearestOther) {
                nearestOther = d;
                other = all[j].name;
            }
        }
        EXPECT_GE(nearestOther, kApart) << all[i].name << " sounds like " << other;
        if (nearestKin < 1e9) {
            EXPECT_LT(nearestKin, nearestOther)
                << all[i].name << " is nearer to " << other << " than to its own family";
        }
    }
}

TEST_F(BundleSoundsTest, FamilyMembersDifferByMoreThanLength)
{
    // Zombies' voices, shots and explosions: each member its own voice or timbre, however long.
    const std::vector<std::vector<std::string>> families = {
        {"SOUND_GROAN", "SOUND_GROAN2", "SOUND_GROAN3", "SOUND_GROAN4", "SOUND_GROAN5",
         "SOUND_GROAN6", "SOUND_LOWGROAN", "SOUND_LOWGROAN2"},
        {"SOUND_THROW", "SOUND_THROW2", "SOUND_FIREPEA", "SOUND_KERNELPULT", "SOUND_KERNELPULT2",
         "SOUND_RVTHROW", "SOUND_COBLAUNCH"},
        {"SOUND_EXPLOSION", "SOUND_CHERRYBOMB", "SOUND_POTATO_MINE", "SOUND_DOOMSHROOM",
         "SOUND_BOSSEXPLOSION"}};
    std::map<std::string, const BundleSound*> byName;
    for (const BundleSound& s : sSounds)
        byName[s.name] = &s;
    for (const auto& family : families)
        for (size_t i = 0; i < family.size(); ++i)
            for (size_t j = i + 1; j < family.size(); ++j) {
                ASSERT_TRUE(byName.count(family[i]) && byName.count(family[j]));
                EXPECT_GE(
                    soundtest::Distance(byName[family[i]]->print, byName[family[j]]->print, false),
                    kAudiblyDifferent)
                    << family[i] << " and " << family[j] << " differ only in length";
            }
}

// The pitch of a voice over its voiced frames, in semitones above 1 Hz: each frame's period is
// the shortest lag whose normalised autocorrelation comes near the best (a creak's weaker
// every-other pulse must not halve the pitch). At half the sample rate, enough for 45-400 Hz.
std::vector<double> PitchCourse(const std::vector<float>& samples)
{
    std::vector<float> x(samples.size() / 2);
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = 0.5f * (samples[2 * i] + samples[2 * i + 1]);
    const double rate = soundtest::kRate / 2;
    const size_t frame = 512, hop = 220, minLag = size_t(rate / 400), maxLag = size_t(rate / 45);
    double loudest = 0;
    std::vector<double> energy;
    for (size_t at = 0; at + frame + maxLag <= x.size(); at += hop) {
        double e = 0;
        for (size_t i = 0; i < frame; ++i)
            e += double(x[at + i]) * x[at + i];
        energy.push_back(e);
        loudest = std::max(loudest, e);
    }
    std::vector<double> course;
    for (size_t f = 0; f < energy.size(); ++f) {
        if (energy[f] < 0.02 * loudest)
            continue; // too quiet to be the voice
        const float* a = &x[f * hop];
        std::vector<double> r(maxLag + 1, 0.0);
        double best = 0;
        for (size_t lag = minLag; lag <= maxLag; ++lag) {
            double ab = 0, bb = 0;
            for (size_t i = 0; i < frame; ++i) {
                ab += double(a[i]) * a[i + lag];
                bb += double(a[i + lag]) * a[i + lag];
            }
            r[lag] = ab / std::sqrt(energy[f] * bb + 1e-20);
            best = std::max(best, r[lag]);
        }
        if (best < 0.6)
            continue; // unvoiced
        for (size_t lag = minLag + 1; lag < maxLag; ++lag)
            if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
                course.push_back(12 * std::log2(rate / double(lag)));
                break;
            }
    }
    return course;
}

TEST_F(BundleSoundsTest, GroansRiseAndFall)
{
    // A moan climbs to its height and sinks from it, not one steady buzz nor a mere slide: the
    // course, smoothed over a vibrato's swing, somewhere climbs and somewhere sinks by this much.
    constexpr double kSemitones = 1.5;
    std::map<std::string, const BundleSound*> byName;
    for (const BundleSound& s : sSounds)
        byName[s.name] = &s;
    for (const char* name : {"SOUND_GROAN", "SOUND_GROAN2", "SOUND_GROAN3", "SOUND_GROAN4",
                             "SOUND_GROAN5", "SOUND_GROAN6", "SOUND_LOWGROAN", "SOUND_LOWGROAN2"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(byName.count(name));
        const std::vector<double> course = PitchCourse(byName[name]->samples);
        ASSERT_GE(course.size(), 20u) << "too few voiced frames";
        const size_t w = 5; // a fifth of a second either side of a frame
        std::vector<double> smooth;
        for (size_t i = w; i + w < course.size(); ++i) {
            double sum = 0;
            for (size_t j = i - w; j <= i + w; ++j)
                sum += course[j];
            smooth.push_back(sum / double(2 * w + 1));
        }
        // The most it climbs and the most it sinks anywhere along its course.
        double rise = 0, fall = 0, low = smooth[0], high = smooth[0];
        for (double p : smooth) {
            low = std::min(low, p);
            high = std::max(high, p);
            rise = std::max(rise, p - low);
            fall = std::max(fall, high - p);
        }
        EXPECT_GE(rise, kSemitones) << "its pitch never rises; it falls by " << fall;
        EXPECT_GE(fall, kSemitones) << "its pitch never falls; it rises by " << rise;
    }
}

TEST_F(BundleSoundsTest, LevelsLengthsEndsAndSeams)
{
    for (const BundleSound& s : sSounds) {
        SCOPED_TRACE(s.name);
        float peak = 0;
        for (float v : s.samples)
            peak = std::max(peak, std::abs(v));
        EXPECT_NEAR(20 * std::log10(peak), Bundle::KindPeakDb(s.kind), 1.0);
        EXPECT_GE(s.print.seconds, 0.04);
        EXPECT_LE(s.print.seconds, 4.5);
        const size_t n = s.samples.size();
        if (!s.loops) {
            // Its length is its own, whatever the recipe: the levels' random draws hang on it.
            EXPECT_EQ(int64_t(s.frames), Bundle::FixedSoundFrames(s.name));
            // Silence at both ends: no click as the sound starts or stops.
            EXPECT_LT(std::abs(s.samples[0]), 0.01f);
            EXPECT_LT(std::abs(s.samples[n - 1]), 0.01f);
            continue;
        }
        EXPECT_EQ(n % platform::kIMA4FramesPerPacket, 0u) << "no padding plays at the seam";
        // The seam's step is no bigger than the steps the sound takes anyway, and a steady bed's
        // loudness runs on across it.
        std::vector<float> steps;
        for (size_t i = 1; i < n; ++i)
            steps.push_back(std::abs(s.samples[i] - s.samples[i - 1]));
        std::sort(steps.begin(), steps.end());
        EXPECT_LE(std::abs(s.samples[0] - s.samples[n - 1]), steps[steps.size() * 999 / 1000]);
        if (s.kind != Bundle::SoundKind::Ambience)
            continue; // a rhythm is as loud at its seam as its beat is there
        const size_t w = size_t(0.05 * soundtest::kRate);
        double before = 0, after = 0;
        for (size_t i = 0; i < w; ++i) {
            before += double(s.samples[n - 1 - i]) * s.samples[n - 1 - i];
            after += double(s.samples[i]) * s.samples[i];
        }
        EXPECT_NEAR(10 * std::log10(after / before), 0.0, 4.0);
    }
}

TEST(SoundSynthesis, EveryBuildMakesTheSameSamples)
{
    for (const char* name : {"SOUND_READYSETPLANT", "SOUND_GROAN3", "SOUND_RAIN"}) {
        Bundle::DesignedSound a, b;
        ASSERT_TRUE(Bundle::DesignSound(name, &a));
        ASSERT_TRUE(Bundle::DesignSound(name, &b));
        EXPECT_EQ(a.samples, b.samples) << name;
    }
    Bundle::DesignedSound none;
    EXPECT_FALSE(Bundle::DesignSound("SOUND_NOTHING", &none));
}

// A recipe fitted into its sound's length sounds as it did uncut up to its fade, and the layers
// after it draw the same noise.
TEST(SoundSynthesis, ARecipeEndingEarlySoundsAsUncutUpToItsFade)
{
    using namespace Bundle::Synth;
    const Recipe whole = {Voice(0.2, 1.0, 110, 80, "oa").Rel(0.3),
                          Noise(0, 1.4, 400, 900, 1).Rel(0.2)};
    auto render = [](const Recipe& r) {
        Rng rng(7);
        std::vector<float> out;
        for (const Layer& l : r)
            Render(l, rng, out);
        return out;
    };
    const std::vector<float> uncut = render(whole);
    EXPECT_EQ(render(EndingBy(whole, 1.4)), uncut) << "layers that end in time keep their end";
    Recipe cut = EndingBy({whole[0]}, 0.9);
    cut.push_back(whole[1]); // drawn after the cut layer
    const std::vector<float> ended = render(cut);
    const std::vector<float> voice = render({whole[0]}); // the noise draws after it
    ASSERT_EQ(ended.size(), uncut.size());
    const size_t stop = size_t(0.9 * kRate), fade = size_t(kEndFade * kRate);
    for (size_t i = 0; i < stop - fade; ++i)
        ASSERT_EQ(ended[i], uncut[i]) << i;
    double energy = 0;
    for (size_t i = stop; i < ended.size(); ++i) {
        const float voiceThere = i < voice.size() ? voice[i] : 0.0f;
        ASSERT_NEAR(ended[i], uncut[i] - voiceThere, 1e-6) << "the noise alone past the end: " << i;
        energy += double(voiceThere) * voiceThere;
    }
    EXPECT_GT(energy, 1.0) << "the uncut voice sounds past where the cut one ends";
    const Recipe past = EndingBy(whole, 0.5);
    EXPECT_EQ(render(past).size(), size_t(0.5 * kRate));
}

// Each 10 ms window's level above 100 Hz, in dB below the loudest window's: the generator's
// high-pass at 20 Hz moves a quiet tail's level by its lowest sounds, and leaves those above.
std::vector<double> WindowLevels(const std::vector<float>& s)
{
    const double k = std::exp(-2 * std::numbers::pi * 100 / soundtest::kRate);
    double in1 = 0, out1 = 0, in2 = 0, out2 = 0;
    std::vector<double> high(s.size());
    for (size_t i = 0; i < s.size(); ++i) { // two one-pole high-passes
        out1 = k * (out1 + s[i] - in1);
        in1 = s[i];
        out2 = k * (out2 + out1 - in2);
        in2 = out1;
        high[i] = out2;
    }
    const size_t w = size_t(0.01 * soundtest::kRate);
    std::vector<double> levels;
    for (size_t at = 0; at + w <= high.size(); at += w) {
        double e = 1e-20;
        for (size_t i = at; i < at + w; ++i)
            e += high[i] * high[i];
        levels.push_back(10 * std::log10(e));
    }
    const double loudest = *std::max_element(levels.begin(), levels.end());
    for (double& l : levels)
        l -= loudest;
    return levels;
}

// A spoken line's last sound is the one a listener needs to make out the word; a length, or an
// early end in the recipe, that fades the line before its speech is over leaves a different
// word. The line spoken uncut shows where its speech ends (its last window within 30 dB of its
// loudest); the finished sound, at its fixed length, is as loud over the last tenth of a second
// up to there.
TEST(SoundSynthesis, EverySpokenLineEndsWhole)
{
    using namespace Bundle::Synth;
    constexpr double kSpeechFloorDb = -30, kToleranceDb = 2;
    constexpr size_t kLastWindows = 10;
    bool anyLine = false;
    for (auto part : {InterfaceSoundDesigns, ImpactSoundDesigns, WorldSoundDesigns})
        for (const Design& d : part()) {
            Recipe speech;
            for (Layer l : d.recipe())
                if (l.src == Src::Speech) {
                    l.end = 0;
                    speech.push_back(l);
                }
            if (speech.empty())
                continue;
            SCOPED_TRACE(d.name);
            anyLine = true;
            Rng rng(1); // spoken layers draw no noise
            std::vector<float> uncut;
            for (const Layer& l : speech)
                Render(l, rng, uncut);
            Bundle::DesignedSound finished;
            std::string error;
            ASSERT_TRUE(Bundle::DesignSound(d.name, &finished, &error)) << error;
            const std::vector<double> said = WindowLevels(uncut),
                                      heard = WindowLevels(finished.samples);
            size_t end = said.size();
            while (end > 0 && said[end - 1] < kSpeechFloorDb)
                --end;
            ASSERT_GE(end, kLastWindows);
            ASSERT_LE(end, heard.size())
                << "its speech runs " << end * 10 << " ms, past its length of " << heard.size() * 10
                << " ms (tools/bundle/SoundLengths.cpp)";
            for (size_t i = end - kLastWindows; i < end; ++i)
                EXPECT_NEAR(heard[i], said[i], kToleranceDb) << "faded at " << i * 10 << " ms";
        }
    EXPECT_TRUE(anyLine);
}

// ---- The listening sheet ----------------------------------------------------------------------

constexpr int kSpecWidth = 360, kSpecHeight = 128, kLabel = 16;

// A spectrogram of 128 frequency rows (0 to 11 kHz) over the sound's length, dB coloured.
cairo_surface_t* SpectrogramPicture(const std::vector<float>& samples)
{
    const auto rows = soundtest::Spectrogram(samples, 256);
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSpecWidth, kSpecHeight);
    uint8_t* px = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int x = 0; x < kSpecWidth; ++x) {
        const auto& row = rows[std::min(rows.size() - 1, rows.size() * size_t(x) / kSpecWidth)];
        for (int y = 0; y < kSpecHeight; ++y) {
            const double p = row[size_t(kSpecHeight - 1 - y)];
            const double level = std::clamp((10 * std::log10(p + 1e-12) + 40) / 70, 0.0, 1.0);
            uint32_t* out = reinterpret_cast<uint32_t*>(px + y * stride) + x;
            const uint32_t r = uint32_t(255 * std::min(1.0, level * 1.6)),
                           g = uint32_t(255 * std::clamp(level * 1.6 - 0.6, 0.0, 1.0)),
                           b = uint32_t(255 *
                                        std::clamp(0.5 - std::abs(level - 0.3) * 1.5, 0.0, 1.0));
            *out = (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

TEST_F(BundleSoundsTest, WritesTheListeningSheet)
{
    const std::string dir = std::string(KOVA_TEST_BINARY_DIR) + "/listening/";
    std::filesystem::create_directories(dir + "spectrograms");
    constexpr int kColumns = 6;
    const int count = int(sSounds.size());
    const int rowsOfSheet = (count + kColumns - 1) / kColumns;
    cairo_surface_t* sheet = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, kColumns * (kSpecWidth + 4), rowsOfSheet * (kSpecHeight + kLabel + 4));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 12);
    for (int i = 0; i < count; ++i) {
        const BundleSound& s = sSounds[size_t(i)];
        Writers::SoundFile wav;
        wav.format = platform::StreamFormat::LinearPCM(Bundle::kSoundRate, 1, 16);
        wav.data = Writers::EncodePcm(s.samples, wav.format);
        EXPECT_TRUE(Writers::WriteWavFile(dir + s.name + ".wav", wav)) << s.name;
        cairo_surface_t* picture = SpectrogramPicture(s.samples);
        EXPECT_EQ(
            cairo_surface_write_to_png(picture, (dir + "spectrograms/" + s.name + ".png").c_str()),
            CAIRO_STATUS_SUCCESS);
        const double x = (i % kColumns) * (kSpecWidth + 4) + 2,
                     y = (i / kColumns) * (kSpecHeight + kLabel + 4) + 2;
        cairo_set_source_surface(cr, picture, x, y + kLabel);
        cairo_paint(cr);
        cairo_surface_destroy(picture);
        char label[96];
        std::snprintf(label, sizeof label, "%s  %.2f s%s", s.name.c_str() + 6, s.print.seconds,
                      s.loops ? "  (loops)" : "");
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, x + 2, y + kLabel - 4);
        cairo_show_text(cr, label);
    }
    cairo_destroy(cr);
    EXPECT_EQ(cairo_surface_write_to_png(sheet, (dir + "contact_sheet.png").c_str()),
              CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(sheet);
}

// The songs as the game's reader decodes them (lead-in and padding included), each a WAV and a
// spectrogram beside the sounds', under music/.
TEST(BundleSongs, WriteTheirPartOfTheListeningSheet)
{
    const std::string dir = std::string(KOVA_TEST_BINARY_DIR) + "/listening/music/";
    std::filesystem::create_directories(dir);
    for (const std::string& file : Bundle::PlaceholderSongFiles()) {
        uint32_t formatId = 0;
        const std::vector<float> song =
            Decode(testsupport::GeneratedBundleDir() + "music/" + file, &formatId);
        ASSERT_FALSE(song.empty()) << file;
        const std::string name = file.substr(0, file.find('.'));
        Writers::SoundFile wav;
        wav.format = platform::StreamFormat::LinearPCM(Bundle::kSongRate, 1, 16);
        wav.data = Writers::EncodePcm(song, wav.format);
        EXPECT_TRUE(Writers::WriteWavFile(dir + name + ".wav", wav)) << file;
        cairo_surface_t* picture = SpectrogramPicture(song);
        EXPECT_EQ(cairo_surface_write_to_png(picture, (dir + name + ".png").c_str()),
                  CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(picture);
    }
}

} // namespace
