// 32 looping sound effects, each with its own gain and pan, played through the sound manager
// into the memory device, against a plain loop summing 32 float buffers with gain and pan. Each
// run renders 60 s of audio with both, alternating second by second; the figures are the CPU
// time per second of audio of each and the median of the seconds' ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "framework/sound/CoreAudioSoundManager.h"
#include "tests/support/SoundFixture.h"

namespace {

// Renders the same tones with the same gains and pans through two mixers and compares the CPU time
// they take. PlainMix computes its samples in memory and sums them itself; ManagerMix loads tone
// files into the sound manager and draws the mix out by stepping the fixture's device. Volume,
// Pan, the frequency formula and the block size are common to both, so a change to one side must
// be made to the other. The benchmark leaves its means and ratios in globals, which main prints.
constexpr int kInstances = 32;
constexpr int kSeconds = 60;
constexpr uint32_t kCycleFrames = 512;
constexpr double kRate = platform::kAudioOutputSampleRate;
constexpr size_t kFrames = size_t(kRate);

// Counts the calling thread's CPU time alone, so waiting and other processes do not show. Work
// handed to another thread would not show either.
double CpuSeconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

// Runs from 0.02 to 0.051 and adds up to 1.136 over the 32 sounds. With PlainMix's tones at half
// amplitude the sum cannot pass 0.568, well inside full scale.
float Volume(int i) { return 0.02f + 0.001f * float(i); }
// Spreads the sounds from -4800 for the first to 4500 for the last; number 16 sits at 0.
int Pan(int i) { return (i - kInstances / 2) * 300; }

// The baseline: what the mix costs at the least, the same sounds already as float samples.
struct PlainMix {
    // One second of mono samples per sound, with the next sample to read in positions. The gains
    // are worked out once, and out holds interleaved left and right.
    std::vector<std::vector<float>> buffers;
    std::vector<size_t> positions;
    std::vector<float> left, right;
    std::vector<float> out;

    PlainMix()
        : positions(kInstances, 0)
        , out(2 * kCycleFrames)
    {
        for (int i = 0; i < kInstances; ++i) {
            std::vector<float> b(kFrames);
            // The frequencies are whole numbers of hertz, so a one-second buffer holds whole
            // cycles and loops without a jump.
            for (size_t k = 0; k < b.size(); ++k)
                b[k] = 0.5f * float(std::sin(2 * M_PI * (200 + 20 * i) * double(k) / kRate));
            buffers.push_back(std::move(b));
            const float pan = float(std::sin(Pan(i) / 10000.0 * M_PI));
            // Panning turns down the far side and leaves the near one at full gain: a pan of 0.5
            // gives left 0.5 and right 1. The first sound, at about -0.998, is almost silent on
            // the right.
            left.push_back(Volume(i) * std::min(1.0f, 1.0f - pan));
            right.push_back(Volume(i) * std::min(1.0f, 1.0f + pan));
        }
    }
    void RenderSecond()
    {
        for (uint32_t done = 0; done < uint32_t(kRate); done += kCycleFrames) {
            // The last block is cut to what is left of the second: at 44100 frames it would be 68,
            // after 86 blocks of 512.
            const uint32_t n = std::min(kCycleFrames, uint32_t(kRate) - done);
            std::fill(out.begin(), out.end(), 0.0f);
            for (int i = 0; i < kInstances; ++i) {
                const std::vector<float>& b = buffers[i];
                size_t p = positions[i];
                for (uint32_t k = 0; k < n; ++k) {
                    const float s = b[p];
                    out[2 * k] += s * left[i];
                    out[2 * k + 1] += s * right[i];
                    if (++p == b.size())
                        p = 0;
                }
                // Carries the place over to the next block and the next second, so each tone runs
                // on unbroken.
                positions[i] = p;
            }
            // Nothing reads the mix, so without these two calls the compiler could drop the work
            // being timed.
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    }
};

// The fixture is declared first so that it outlives the manager, and the destructor's body
// releases the instances while both still exist.
struct ManagerMix {
    testsupport::SoundFixture sounds;
    Kova::CoreAudioSoundManager manager;
    std::vector<Kova::SoundInstance*> instances;

    ManagerMix()
    {
        sounds.mDevice.SetCapture(false);
        manager.SetVolume(1.0);
        manager.Enable(true);
        for (int i = 0; i < kInstances; ++i) {
            const std::string path =
                sounds.Tone("tone" + std::to_string(i) + ".caf", 200 + 20 * i, 1.0);
            manager.LoadSound(unsigned(i), path);
            Kova::SoundInstance* instance = manager.GetSoundInstance(unsigned(i));
            instance->SetVolume(Volume(i));
            instance->SetPan(Pan(i));
            instance->Play(true, false);
            instances.push_back(instance);
        }
    }
    ~ManagerMix()
    {
        for (Kova::SoundInstance* instance : instances)
            instance->Release();
    }
    // Asks for the same second in the same block size as PlainMix.
    void RenderSecond() { sounds.mDevice.Step(uint32_t(kRate), kCycleFrames); }
};

// Zero until a run finishes; main prints nothing if the benchmark was filtered out.
double gManagerPerSecond = 0, gPlainPerSecond = 0;
std::vector<double> gRatios; // of each second of audio, the two rendered one after the other

double Median(std::vector<double> v)
{
    // Sorts its own copy. The three iterations of 60 seconds give up to 180 ratios, and index 90
    // is then the upper of the middle two.
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_Sound_ManagerAgainstPlainMix(benchmark::State& state)
{
    ManagerMix manager;
    PlainMix plain;
    manager.RenderSecond(); // warm up: every instance started, caches filled
    plain.RenderSecond();
    double managerTotal = 0, plainTotal = 0;
    int seconds = 0;
    for (auto _ : state) {
        for (int s = 0; s < kSeconds; ++s) {
            // The two renders of a second follow each other directly, so a change in the
            // processor's speed tends to touch both and largely leaves their ratio alone.
            double t = CpuSeconds();
            manager.RenderSecond();
            const double managerSecond = CpuSeconds() - t;
            t = CpuSeconds();
            plain.RenderSecond();
            const double plainSecond = CpuSeconds() - t;
            managerTotal += managerSecond;
            plainTotal += plainSecond;
            // A reading of zero from the clock would make the ratio infinite; such a second still
            // counts in the totals.
            if (plainSecond > 0)
                gRatios.push_back(managerSecond / plainSecond);
        }
        seconds += kSeconds;
    }
    gManagerPerSecond = managerTotal / seconds;
    gPlainPerSecond = plainTotal / seconds;
    state.counters["manager_ms_per_s"] = gManagerPerSecond * 1e3;
    state.counters["plain_ms_per_s"] = gPlainPerSecond * 1e3;
}

BENCHMARK(BM_Sound_ManagerAgainstPlainMix)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gPlainPerSecond > 0)
        std::printf("mixer, %d sound effects on as many buses, CPU time per second of audio: "
                    "sound manager %.2f ms, plain summing loop %.2f ms (means), median ratio of "
                    "%zu seconds %.2f (target at most 2)\n",
                    kInstances, gManagerPerSecond * 1e3, gPlainPerSecond * 1e3, gRatios.size(),
                    Median(gRatios));
    return 0;
}
