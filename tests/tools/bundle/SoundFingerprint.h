// What a listener tells sounds apart by, as numbers: how long a sound lasts, where its spectrum's
// weight lies, how its energy spreads over octave bands, how its loudness runs over its length,
// and how fast that loudness moves (the band energies of its envelope).
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace soundtest {

constexpr double kRate = 22050;

// In-place radix-2 transform; the size is a power of two.
inline void Fft(std::vector<std::complex<double>>& a)
{
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (size_t k = 0; k < len / 2; ++k, wk *= w) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// The power spectrum of 1024-sample Hann frames hopping by 512, one row per frame (513 bins).
inline std::vector<std::vector<double>> Spectrogram(const std::vector<float>& s, size_t size = 1024)
{
    std::vector<std::vector<double>> rows;
    for (size_t at = 0; at == 0 || at + size / 2 < s.size(); at += size / 2) {
        std::vector<std::complex<double>> a(size);
        for (size_t i = 0; i < size; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(size));
            a[i] = at + i < s.size() ? w * s[at + i] : 0.0;
        }
        Fft(a);
        std::vector<double> row(size / 2 + 1);
        for (size_t k = 0; k <= size / 2; ++k)
            row[k] = std::norm(a[k]);
        rows.push_back(std::move(row));
    }
    return rows;
}

struct Fingerprint {
    double seconds = 0;
    double centroid = 0;        // Hz
    std::vector<double> values; // the weighted features Distance compares
};

inline Fingerprint FingerprintOf(const std::vector<float>& s)
{
    Fingerprint f;
    f.seconds = double(s.size()) / kRate;
    // Spectrum: the centroid and the share of each octave band from 86 Hz up.
    const auto rows = Spectrogram(s);
    std::vector<double> total(rows[0].size(), 0.0);
    for (const auto& r : rows)
        for (size_t k = 0; k < r.size(); ++k)
            total[k] += r[k];
    double sum = 0, moment = 0;
    double bands[8] = {};
    for (size_t k = 1; k < total.size(); ++k) {
        const double hz = double(k) * kRate / 1024;
        sum += total[k];
        moment += total[k] * hz;
        const int b = std::clamp(int(std::floor(std::log2(hz / 86.0))) + 1, 0, 7);
        bands[b] += total[k];
    }
    f.centroid = sum > 0 ? moment / sum : 0;
    f.values.push_back(std::log2(std::max(f.seconds, 0.01)));
    f.values.push_back(std::log2(std::max(f.centroid, 50.0) / 1000));
    for (double b : bands)
        f.values.push_back(2 * std::sqrt(sum > 0 ? b / sum : 0));
    // How the timbre moves over five equal parts: each part's centroid in octaves from the
    // whole's. Vowels that move, or a crack that gives way to a rumble, differ here from a band
    // that stays put.
    constexpr int kParts = 5;
    double partMoment[kParts] = {}, partSum[kParts] = {};
    for (size_t r = 0; r < rows.size(); ++r) {
        const int part = std::min(kParts - 1, int(r * kParts / rows.size()));
        for (size_t k = 1; k < rows[r].size(); ++k) {
            partSum[part] += rows[r][k];
            partMoment[part] += rows[r][k] * double(k) * kRate / 1024;
        }
    }
    const double loudest = *std::max_element(partSum, partSum + kParts);
    for (int p = 0; p < kParts; ++p) {
        // A part near silence has no timbre to speak of.
        const double c = partSum[p] > 0.01 * loudest ? partMoment[p] / partSum[p] : f.centroid;
        f.values.push_back(
            std::clamp(std::log2(std::max(c, 50.0) / std::max(f.centroid, 50.0)), -2.0, 2.0));
    }
    // Envelope: loudness every 5 ms.
    const size_t hop = size_t(kRate / 200);
    std::vector<double> env;
    for (size_t at = 0; at < s.size(); at += hop) {
        double e = 0;
        for (size_t i = at; i < std::min(s.size(), at + hop); ++i)
            e += double(s[i]) * s[i];
        env.push_back(std::sqrt(e / double(hop)));
    }
    const double top = std::max(1e-9, *std::max_element(env.begin(), env.end()));
    // Its course over ten equal parts of the sound.
    for (int p = 0; p < 10; ++p) {
        const size_t a = env.size() * size_t(p) / 10,
                     b = std::max(a + 1, env.size() * size_t(p + 1) / 10);
        double m = 0;
        for (size_t i = a; i < std::min(b, env.size()); ++i)
            m = std::max(m, env[i]);
        f.values.push_back(0.5 * m / top);
    }
    // Its motion: energy of the envelope in bands of 1-3, 3-6, 6-12, 12-25 and 25-50 Hz.
    size_t n = 1;
    while (n < env.size())
        n <<= 1;
    std::vector<std::complex<double>> m(std::max<size_t>(n, 512));
    double mean = 0;
    for (double e : env)
        mean += e;
    mean /= double(env.size());
    for (size_t i = 0; i < env.size(); ++i)
        m[i] = (env[i] - mean) / top;
    Fft(m);
    const double edges[6] = {1, 3, 6, 12, 25, 50};
    double motion[5] = {}, all = 1e-9;
    for (size_t k = 1; k < m.size() / 2; ++k) {
        const double hz = double(k) * 200 / double(m.size());
        const double p = std::norm(m[k]);
        for (int b = 0; b < 5; ++b)
            if (hz >= edges[b] && hz < edges[b + 1]) {
                motion[b] += p;
                all += p;
            }
    }
    for (double b : motion)
        f.values.push_back(std::sqrt(b / all));
    return f;
}

// The first value is the length's; `withLength` false compares what the sound is made of alone.
inline double Distance(const Fingerprint& a, const Fingerprint& b, bool withLength = true)
{
    double d = 0;
    for (size_t i = withLength ? 0 : 1; i < a.values.size(); ++i)
        d += (a.values[i] - b.values[i]) * (a.values[i] - b.values[i]);
    return std::sqrt(d);
}

} // namespace soundtest
