// Times a piece of the program and its floor (the plain system work it cannot do without) side by side in one
// run: the two alternate, each repetition prepared untimed, and the minimum and median of each are printed with
// their ratio and the goals.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct SideBySide {
    double ProgramMin = 0;
    double ProgramMedian = 0;
    double FloorMin = 0;
    double FloorMedian = 0;
};

inline double TimedMilliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline SideBySide TimeSideBySide(int repetitions, const std::function<void()>& prepare,
                                 const std::function<void()>& program, const std::function<void()>& floor) {
    std::vector<double> programTimes;
    std::vector<double> floorTimes;
    for (int i = 0; i < repetitions; ++i) {
        prepare();
        programTimes.push_back(TimedMilliseconds(program));
        prepare();
        floorTimes.push_back(TimedMilliseconds(floor));
    }
    const auto minAndMedian = [](std::vector<double>& times, double& min, double& median) {
        std::sort(times.begin(), times.end());
        min = times.front();
        median = times[times.size() / 2];
    };
    SideBySide result;
    minAndMedian(programTimes, result.ProgramMin, result.ProgramMedian);
    minAndMedian(floorTimes, result.FloorMin, result.FloorMedian);
    return result;
}

// One line: the name, both times, the ratio of the medians, and the goals (a limit of 0 is no goal).
inline void PrintSideBySide(const std::string& name, const SideBySide& t, double limitMs, double limitRatio) {
    const double ratio = t.FloorMedian > 0 ? t.ProgramMedian / t.FloorMedian : 0;
    std::printf("%-44s program %8.2f ms (min %8.2f)  floor %8.2f ms (min %8.2f)  ratio %5.2f", name.c_str(),
                t.ProgramMedian, t.ProgramMin, t.FloorMedian, t.FloorMin, ratio);
    if (limitMs > 0) std::printf("  [goal <= %.0f ms: %s]", limitMs, t.ProgramMedian <= limitMs ? "met" : "NOT MET");
    if (limitRatio > 0) std::printf("  [goal <= %.1fx: %s]", limitRatio, ratio <= limitRatio ? "met" : "NOT MET");
    std::printf("\n");
    std::fflush(stdout);
}
