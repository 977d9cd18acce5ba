// Seeding a bracket from the current session's statistics.
#include "brackets/bracket_seeding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/trace.h"
#include "brackets/bracket_lists.h"
#include "brackets/bracket_table.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "store/bracket_file.h"
#include "store/league.h"
#include "store/league_helpers.h"

using namespace bracket;

namespace {

// Fills the seed stats of a bracket's slots from the statistics table and puts round 1 into its
// starting order. SeedBracket loads the grid, has the stats refreshed, asks the user, then orders
// round 1, sets the bye and checks the fit before the status becomes NotStarted. Manual seeding
// keeps the entered order and skips the last three steps. A bracket left at NotSeeded is not
// started by StartDueBrackets. Stats are computed before ordering because the automatic order
// sorts by them, and the bye comes last because it copies its opponent's stat.
constexpr unsigned Information = kit::MbOk | kit::MbIconInformation | kit::MbTaskModal;
constexpr unsigned Question = kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal;

int32_t FloorToWhole(float value) {
    // The negated test sends NaN to 0 as well. Values too large for int32_t stop at its maximum,
    // and ordinary ones round down, so 539.9 becomes 539.
    if (!(value > static_cast<float>(std::numeric_limits<int32_t>::min()))) return 0;
    if (value >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::floor(value));
}

// Round 1's bye, when it has one, takes its opponent's stat and (offset rule) the target.
void PlaceRoundOneBye(int b) {
    if (MatchCell(1, 1, Participant) != Bye) return;
    if (BracketSetting(b, UnopposedRule) == 1) {
        const int32_t stat = MatchCell(1, 0, SeedStat);
        MatchCell(1, 1, SeedStat) = stat;
        MatchCell(1, 1, MatchResult) = BracketSetting(b, BeatOffset) + stat;
    } else {
        MatchCell(1, 1, SeedStat) = 0;
        MatchCell(1, 1, MatchResult) = 0;
    }
}

void RecomputeStats(int b, int lastRound) {
    const int seeds = BracketSetting(b, SeedCount);
    // Runs on across the rounds because matches are numbered over the whole bracket: rounds of 4,
    // 2 and 1 matches are numbers 1-4, 5-6 and 7.
    int match = 0;
    for (int r = 1; r <= lastRound; ++r)
        for (int k = 1, matches = CountRoundMatches(r, seeds); k <= matches; ++k) {
            ++match;
            for (int side = 0; side <= 1; ++side) ComputeSeedStatAverage(b, match, side);
        }
    // Has to follow the loop, which sets the stat of a bye to 0 and fills in the opponent's stat
    // that the bye copies.
    PlaceRoundOneBye(b);
}

void OrderRoundOne(int b) {
    const int slots = 2 * CountRoundMatches(1, BracketSetting(b, SeedCount));
    std::vector<int32_t> p(static_cast<std::size_t>(slots));
    std::vector<int32_t> s(p.size());
    for (int i = 0; i < slots; ++i) {
        p[static_cast<std::size_t>(i)] = MatchCell(i / 2 + 1, i % 2, Participant);
        s[static_cast<std::size_t>(i)] = MatchCell(i / 2 + 1, i % 2, SeedStat);
    }
    std::size_t entries = p.size();
    // The bye sits in slot 1, which is match 1, side 1. It is swapped to the end and left out of
    // the count, so neither sorting nor shuffling moves it.
    const bool byeSetAside = slots > 1 && p[1] == Bye;
    if (byeSetAside) {
        std::swap(p[1], p[entries - 1]);
        std::swap(s[1], s[entries - 1]);
        --entries;
    }
    if (BracketSetting(b, SeedingMethod) == 0) {
        std::vector<std::size_t> order(entries);
        for (std::size_t i = 0; i < entries; ++i) order[i] = i;
        // Highest stat first; the stable sort keeps equal stats in their present order. Neighbours
        // then meet, first against second and third against fourth.
        std::stable_sort(order.begin(), order.end(), [&s](std::size_t x, std::size_t y) { return s[x] > s[y]; });
        std::vector<int32_t> sortedP(entries), sortedS(entries);
        for (std::size_t i = 0; i < entries; ++i) {
            sortedP[i] = p[order[i]];
            sortedS[i] = s[order[i]];
        }
        std::copy(sortedP.begin(), sortedP.end(), p.begin());
        std::copy(sortedS.begin(), sortedS.end(), s.begin());
    } else if (entries > 0) {
        const kit::DateTime now = kit::Svc().Now();
        // Seeds the generator with the seconds since midnight: 01:02:03 gives 3723.
        kit::Svc().Randomize(static_cast<unsigned>(now.Hour * 3600 + now.Minute * 60 + now.Second));
        auto pick = [entries] {
            const auto position = static_cast<std::size_t>(kit::Svc().Random() * static_cast<double>(entries));
            // Keeps the position inside the range should the product reach the number of entries.
            return std::min(position, entries - 1);
        };
        for (int i = 0; i < 1000; ++i) {
            const std::size_t u = pick();
            const std::size_t v = pick();
            // Participant and stat are swapped together so that each stat stays with its owner.
            std::swap(p[u], p[v]);
            std::swap(s[u], s[v]);
        }
    }
    if (byeSetAside) {
        // Brings the bye back to slot 1 and shifts the others up by one: 200, 190, 180, bye
        // becomes 200, bye, 190, 180. After sorting, the best stat therefore meets the bye.
        std::rotate(p.begin() + 1, p.end() - 1, p.end());
        std::rotate(s.begin() + 1, s.end() - 1, s.end());
    }
    for (int i = 0; i < slots; ++i) {
        MatchCell(i / 2 + 1, i % 2, Participant) = p[static_cast<std::size_t>(i)];
        MatchCell(i / 2 + 1, i % 2, SeedStat) = s[static_cast<std::size_t>(i)];
    }
}

// The questions and the ordering; the grid has been written when this returns.
void SeedLoadedBracket(int b) {
    const std::string label = "BRACKET #" + NumberToText(b);
    if (IsRoundOneSeeded(b) == 0) {
        kit::Svc().MessageBox("All Seeds for ROUND #1 of " + label + " must be entered first", "MISSING SEEDS",
                              Information);
        return;
    }
    // Refreshed and written before the status is looked at, so a bracket already seeded gets new
    // stats while its order stays.
    UpdateSeedStats(b, 0);
    if (BracketSetting(b, BracketStatus) != NotSeeded) {
        kit::Svc().MessageBox("Click the button to reseed " + label, "SEEDING COMPLETED", Information);
        return;
    }
    if (BracketSetting(b, SeedingMethod) == 1) {
        BracketSetting(b, BracketStatus) = NotStarted;
        kit::Svc().MessageBox(
            std::string("STATS UPDATED") + CrLf + CrLf + ". Your manual seeding accepted for " + label,
            "MANUAL SEEDING SELECTED", Information);
        return;
    }
    // Any answer but Yes keeps the refreshed stats and leaves the bracket at NotSeeded.
    if (kit::Svc().MessageBox(
            std::string("STATS UPDATED") + CrLf + CrLf + "Do you want to seed ROUND #1 of " + label + " now?",
            "SEEDING", Question) != kit::IdYes)
        return;
    BusyCursorOn();
    OrderRoundOne(b);
    // Needed after the ordering, because the bye's stat and target still belong to its former
    // opponent.
    SetByeSlots(b);
    // If this fails, the new order is already written, but the bracket stays at NotSeeded.
    if (CheckBracketFits(b, BracketSetting(b, SeedCount), BracketSetting(b, BracketStartWeek), league.ScheduledWeeks) ==
        1) {
        BracketSetting(b, BracketStatus) = NotStarted;
    } else {
        kit::Svc().MessageBox("Add weeks to the schedule to use this bracket.", "DOES NOT FIT", Information);
    }
    if (league.BracketsFormOpen == 1) LoadBracket(b);
    BusyCursorOff();
}

}  // namespace

void ComputeSeedStatAverage(int b, int match, int side) {
    // A reference into the grid, so assigning to it stores the stat.
    int32_t& stat = MatchCell(match, side, SeedStat);
    const int32_t n = MatchCell(match, side, Participant);
    if (n < 0 || n > MaxNameIndex) {
        stat = 0;
        return;
    }
    const StatRow& row = league.StatTable[static_cast<std::size_t>(n)];
    const bool team = BracketSetting(b, BracketType) == 0;
    // Without games played this session, the starting average stands in for the current one.
    float a = row[StatGamesPlayed] == 0.0f ? row[StatStartingAverage] : row[StatCurrentAverage];
    if (BracketSetting(b, StatKind) == 1) {
        if (!team)
            a += row[StatHandicap];
        else if (league.PlayersPerWeek > 0)
            a += row[StatHandicap] / static_cast<float>(league.PlayersPerWeek);
    }
    if (BracketSetting(b, StatLength) == 1) a *= static_cast<float>(league.GamesPerSeries);
    if (team) a *= static_cast<float>(league.PlayersPerWeek);
    stat = FloorToWhole(a);
}

void UpdateSeedStats(int b, int allRounds) {
    WriteTraceLine("UpdateSeedStats");
    // The minimum makes a bracket with no rounds compute none.
    RecomputeStats(b, allRounds == 0 ? std::min(1, BracketSetting(b, RoundCount)) : BracketSetting(b, RoundCount));
    WriteBracketMatches(b);
}

void SetByeSlots(int b) {
    WriteTraceLine("SetByeSlots");
    BusyCursorOn();
    PlaceRoundOneBye(b);
    WriteBracketMatches(b);
    BusyCursorOff();
}

// A bye counts as filled, as only TBD is looked for.
int IsRoundOneSeeded(int b) {
    for (int k = 1, matches = CountRoundMatches(1, BracketSetting(b, SeedCount)); k <= matches; ++k)
        for (int side = 0; side <= 1; ++side)
            if (MatchCell(k, side, Participant) == Tbd) return 0;
    return 1;
}

void SeedBracket(int b) {
    WriteTraceLine("SeedBracket");
    ReadBracketMatches(b);
    SeedLoadedBracket(b);
    // Saves on every path, so the NotSeeded that StartDueBrackets sets beforehand is kept even
    // when the seeding is declined.
    SaveBracketSettings();
}

int CheckBracketFits(int b, int seeds, int startWeek, int lastWeek) {
    WriteTraceLine("CheckBracketFits");
    const int rounds = CountBracketRounds(seeds);
    const int games = std::max(league.GamesPerSeries, 1);
    // A series decides one round a week, a game bracket one per game, rounded up to whole weeks: 4
    // rounds at 3 games need (4 + 2) / 3 = 2 weeks. The lower limit of 1 on games prevents a
    // division by zero.
    const int weeksNeeded = BracketSetting(b, StatLength) == 1 ? rounds : (rounds + games - 1) / games;
    // Both end weeks count, so weeks 10 to 11 offer two.
    if (lastWeek - startWeek + 1 < weeksNeeded) {
        kit::Svc().MessageBox("A bracket with this many seeds will not fit into the current league schedule.",
                              "TOO LARGE", Information);
        return 0;
    }
    if (CountListNames(BracketParticipantList(b)) < seeds) {
        kit::Svc().MessageBox("A bracket of this size will not have enough teams or players to seed the first round",
                              "TOO LARGE", Information);
        return 0;
    }
    return 1;
}
