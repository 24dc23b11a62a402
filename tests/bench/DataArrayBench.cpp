// Walking a pooled array of game objects against a plain vector with a free list holding the
// same live objects: the cost of the pool's iteration over the simplest container that does
// the same job.
// bench-links: game
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/effects/DataArray.h"
#include "tests/bench/AlternatingPairs.h"

namespace {

constexpr int kSlots = 1024;
constexpr int kPairs = 7;

// Roughly the size of a small game object.
struct Object {
    float x, y, vx, vy;
    int32_t kind;
    int32_t state[11];
};

// Every third slot freed, as a battle's pools look after objects die.
bool Freed(int i) { return i % 3 == 1; }

struct Pool {
    ZelLib::DataArray<Object> array;
    Pool()
    {
        array.DataArrayInitialize(kSlots, "bench");
        std::vector<Object*> all;
        for (int i = 0; i < kSlots; ++i) {
            Object* o = array.DataArrayAlloc();
            o->x = float(i);
            o->vx = 1;
            all.push_back(o);
        }
        for (int i = 0; i < kSlots; ++i)
            if (Freed(i))
                array.DataArrayFree(all[size_t(i)]);
    }
};

struct Plain {
    std::vector<Object> objects;
    std::vector<bool> live;
    std::vector<int> freeList;
    Plain()
        : objects(kSlots)
        , live(kSlots, true)
    {
        for (int i = 0; i < kSlots; ++i) {
            objects[size_t(i)].x = float(i);
            objects[size_t(i)].vx = 1;
            if (Freed(i)) {
                live[size_t(i)] = false;
                freeList.push_back(i);
            }
        }
    }
};

void BM_Walk_DataArray(benchmark::State& state)
{
    static Pool pool;
    for (auto _ : state) {
        float sum = 0;
        Object* o = nullptr;
        while (pool.array.IterateNext(o)) {
            o->x += o->vx;
            sum += o->x;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_Walk_PlainVector(benchmark::State& state)
{
    static Plain plain;
    for (auto _ : state) {
        float sum = 0;
        for (size_t i = 0; i < plain.objects.size(); ++i) {
            if (!plain.live[i])
                continue;
            Object& o = plain.objects[i];
            o.x += o.vx;
            sum += o.x;
        }
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_Walk_DataArray)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_Walk_PlainVector)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::PairedRatioReporter reporter("BM_Walk_DataArray", "BM_Walk_PlainVector");
    reporter.RunAlternately(kPairs);
    reporter.PrintRatio("walk of 1024 slots, a third free", "pooled array", "vector");
    benchmark::Shutdown();
    return 0;
}
