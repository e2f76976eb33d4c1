/*
 * Records each run's real time per iteration in nanoseconds by benchmark name while the console
 * report prints, then prints a table of each pair's measured time over its floor's time beside its
 * target.
 */
#include "RatioReporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const double perIteration = run.real_accumulated_time / double(run.iterations);
        // A later run with the same name overwrites the earlier time.
        m_nanoseconds[run.benchmark_name()] = perIteration * 1e9;
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n%-44s %10s %10s %8s %8s\n", "benchmark", "time", "floor", "ratio", "target");
    for (const Pair& pair : m_pairs) {
        const auto measured = m_nanoseconds.find(pair.measured);
        const auto floor = m_nanoseconds.find(pair.floor);
        // A pair is skipped when either of its names did not run, for example when it was filtered
        // out.
        if (measured == m_nanoseconds.end() || floor == m_nanoseconds.end())
            continue;
        const double ratio = measured->second / floor->second;
        // A ratio equal to the target counts as met.
        std::printf("%-44s %8.3f ms %7.3f ms %7.2fx %7.1fx %s\n", pair.measured.c_str(), measured->second / 1e6,
                    floor->second / 1e6, ratio, pair.target, ratio <= pair.target ? "met" : "MISSED");
    }
}
