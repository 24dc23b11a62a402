// Two ways of drawing one frame on the headless context: timed frame by frame in alternation
// with the median of the paired ratios, the straight way's quads blitted through the drawing
// context, and a check that both ways draw the same picture.
#pragma once

#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/VertexBatch.h"
#include "framework/util/CritSect.h"
#include "tests/support/GLTestContext.h"

namespace bench {

struct Quad {
    Kova::Image* image;
    Kova::KovaMatrix3 matrix;
    Kova::TRect<int> src;
    Kova::Color color;
};

// One frame of the quads, each centred on its matrix's origin.
inline void DrawQuads(const std::vector<Quad>& quads)
{
    Kova::BeginFrame();
    Kova::Graphics g;
    {
        Kova::AutoCrit lock(Kova::GraphicsCritSect);
        g.SetupDestContext();
        for (const Quad& q : quads)
            q.image->BltMatrix(0, 0, q.matrix, g.mClipRect, q.color, 0, q.src, false);
    }
    Kova::EndFrame();
    glFinish();
}

inline double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

class FramePairs {
public:
    std::vector<double> mSubject, mBaseline, mRatios;

    // Each iteration is one pair: the subject's frame, then (untimed) the preparation of the
    // baseline, then the baseline's frame. The benchmark's own time is the subject's.
    template<typename Subject, typename Prepare, typename Baseline>
    void Run(benchmark::State& state, Subject subject, Prepare prepare, Baseline baseline)
    {
        for (int i = 0; i < 5; ++i) { // warm the driver's caches for both paths
            subject();
            prepare();
            baseline();
        }
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            subject();
            const double subjectTime = Seconds(start);
            prepare();
            start = std::chrono::steady_clock::now();
            baseline();
            const double baselineTime = Seconds(start);
            state.SetIterationTime(subjectTime);
            mSubject.push_back(subjectTime);
            mBaseline.push_back(baselineTime);
            mRatios.push_back(subjectTime / baselineTime);
        }
    }

private:
    static double Seconds(const std::chrono::steady_clock::time_point& from)
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    }
};

// One frame each way, the preparation between them; false, with a warning, when they differ
// by more than 2 in any channel value or nothing could be read.
template<typename Subject, typename Prepare, typename Baseline>
bool DrawAlike(testsupport::GLTestContext& ctx, Subject subject, Prepare prepare, Baseline baseline)
{
    subject();
    const testsupport::Frame a = ctx.ReadScreen();
    prepare();
    baseline();
    const testsupport::Frame b = ctx.ReadScreen();
    size_t differing = 0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        if (std::abs(a.rgba[i] - b.rgba[i]) > 2)
            ++differing;
    if (differing != 0 || a.rgba.empty())
        std::printf("warning: the two paths differ in %zu channel values\n", differing);
    return differing == 0 && !a.rgba.empty();
}

} // namespace bench
