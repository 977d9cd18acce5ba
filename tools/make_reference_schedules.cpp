// Writes the shipped reference schedules SCHEDULE.DAT: for every even team count n = 4, 6, .., 34 a rotation
// made by the circle method. Team 1 stays put while teams 2..n turn one place round a circle each week; in
// week r, the team in place i meets the team in place n - 1 - i (places 0..n - 1), so the n - 1 weeks of one
// cycle pair every two teams exactly once and every team plays every week. Team 1's pairing swaps sides every
// other week, and every other cycle swaps all sides, so sides even out over two cycles. Whole cycles are
// repeated until the rotation covers a 52-week season.
// Layout: a first text line, then per n a line W,"<W x n characters>", a character being team + 34.
// Usage: make_reference_schedules <output file>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int SeasonWeeks = 52;

std::string MakeRotation(int teams, int& weeks) {
    const int cycleWeeks = teams - 1;
    const int cycles = (SeasonWeeks + cycleWeeks - 1) / cycleWeeks;
    weeks = cycles * cycleWeeks;
    std::string rotation;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        std::vector<int> places(teams);
        std::iota(places.begin(), places.end(), 1);
        for (int week = 0; week < cycleWeeks; ++week) {
            for (int i = 0; i < teams / 2; ++i) {
                int first = places[i];
                int second = places[teams - 1 - i];
                if (i == 0 && week % 2 == 1) std::swap(first, second);
                if (cycle % 2 == 1) std::swap(first, second);
                rotation += static_cast<char>(first + 34);
                rotation += static_cast<char>(second + 34);
            }
            // Teams 2..n move one place round the circle.
            const int last = places[teams - 1];
            for (int i = teams - 1; i > 1; --i) places[i] = places[i - 1];
            places[1] = last;
        }
    }
    return rotation;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "\"Scorewarden reference schedules: circle-method round robins for 4 to 34 teams\"\r\n";
    for (int teams = 4; teams <= 34; teams += 2) {
        int weeks = 0;
        const std::string rotation = MakeRotation(teams, weeks);
        out << weeks << ",\"" << rotation << "\"\r\n";
    }
    out.close();
    return out ? 0 : 1;
}
