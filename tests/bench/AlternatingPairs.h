// Runs two benchmark variants alternately, several times, and reports the median of the paired
// ratios of their times, so load that drifts during a run weighs on both alike.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Keeps each run's time of the two variants (told apart by name prefix).
class PairedRatioReporter : public benchmark::ConsoleReporter {
public:
    PairedRatioReporter(std::string subject, std::string baseline)
        : mSubject(std::move(subject))
        , mBaseline(std::move(baseline))
    {
    }
    bool ReportContext(const Context& context) override
    {
        // One header for the whole run, not one for each alternation.
        return mContextShown || (mContextShown = ConsoleReporter::ReportContext(context));
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (!mCounting || r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            mUnit = benchmark::GetTimeUnitString(r.time_unit);
            if (r.benchmark_name().rfind(mSubject, 0) == 0)
                mSubjectTimes.push_back(r.GetAdjustedRealTime());
            else if (r.benchmark_name().rfind(mBaseline, 0) == 0)
                mBaselineTimes.push_back(r.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Off for the warm-up pair, whose first rounds still fill caches.
    void SetCounting(bool counting) { mCounting = counting; }

    // "<what>: <subject name> <median> <unit>, <baseline name> <median> <unit> (medians), median
    // ratio", in the benchmarks' own time unit
    void PrintRatio(const char* what, const char* subjectName, const char* baselineName) const
    {
        const size_t pairs = std::min(mSubjectTimes.size(), mBaselineTimes.size());
        std::vector<double> ratios;
        for (size_t i = 0; i < pairs; ++i)
            if (mBaselineTimes[i] > 0)
                ratios.push_back(mSubjectTimes[i] / mBaselineTimes[i]);
        if (ratios.empty())
            return;
        std::printf("%s over %zu alternations: %s %.2f %s, %s %.2f %s (medians), median ratio "
                    "%.2f (range %.2f-%.2f)\n",
                    what, ratios.size(), subjectName, Median(mSubjectTimes), mUnit.c_str(),
                    baselineName, Median(mBaselineTimes), mUnit.c_str(), Median(ratios),
                    *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()));
    }

    // A warm-up pair, then `pairs` pairs; each pair swaps which variant goes first, so neither
    // always runs on a warmer machine.
    void RunAlternately(int pairs)
    {
        for (int pair = -1; pair < pairs; ++pair) {
            SetCounting(pair >= 0);
            const bool subjectFirst = pair % 2 == 0;
            for (bool subject : {subjectFirst, !subjectFirst})
                benchmark::RunSpecifiedBenchmarks(this, "^" + (subject ? mSubject : mBaseline));
        }
    }

private:
    std::string mSubject;
    std::string mBaseline;
    bool mContextShown = false;
    bool mCounting = true;
    std::string mUnit = "us";
    std::vector<double> mSubjectTimes;
    std::vector<double> mBaselineTimes;
};

} // namespace bench
