// The data side of the brackets form's commands.
#include "brackets/bracket_commands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "base/startup_reset.h"
#include "base/trace.h"
#include "brackets/bracket_lists.h"
#include "brackets/bracket_seeding.h"
#include "brackets/bracket_table.h"
#include "store/bracket_file.h"
#include "store/league.h"
#include "store/league_helpers.h"

using namespace bracket;

BracketsFormState bracketsForm;
// Must stay below bracketsForm: within one file, namespace-scope objects are built in order, and
// the reset stored here keeps a reference to that object.
static const bool registered = AddStartupResetOf(bracketsForm);

namespace {

int32_t ClampToInt32(double value) {
    // Written as a negated comparison so that NaN, for which every comparison is false, ends here
    // as well and never reaches the cast, where it would be undefined behaviour.
    if (!(value > -2147483648.0)) return std::numeric_limits<int32_t>::min();
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    // Rounds down, not towards zero: 2.9 gives 2 and -2.5 gives -3.
    return static_cast<int32_t>(std::floor(value));
}

// The whole cents of a decimal text, cut towards minus infinity, read digit by digit so that no binary
// fraction creeps in.
int64_t ParseCents(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Digits stop being taken in once the whole part reaches 2^50. One more step from below it
    // stays under about 1.2e16, and the capped value times 100 still fits 64 bits, so a very long
    // number saturates instead of overflowing.
    constexpr int64_t Limit = int64_t{1} << 50;
    int64_t cents = 0;
    bool anyDigit = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        anyDigit = true;
        if (cents < Limit) cents = cents * 10 + (text[i] - '0');
    }
    cents = std::min(cents, Limit) * 100;
    bool remainder = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (int place = 0; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++place) {
            anyDigit = true;
            const int digit = text[i] - '0';
            if (place == 0)
                cents += 10 * digit;
            else if (place == 1)
                cents += digit;
            else if (digit != 0)
                remainder = true;
        }
    }
    // A blank text, a lone sign or a lone point counts as 0.
    if (!anyDigit) return 0;
    if (!negative) return cents;
    // Cutting towards minus infinity moves a negative amount away from zero: "-5.101" gives -511,
    // while "5.109" gives 510 and "-5.10" exactly -510.
    return -cents - (remainder ? 1 : 0);
}

std::string StatText(int32_t stat) {
    return stat == 0 ? "TBD" : NumberToText(stat);
}

std::string SeedText(int b, int32_t participant) {
    std::string text = ParticipantText(b, participant);
    // BuildBracketGridRows puts this form into the cells, commas replaced by character 31, so
    // ApplySeedEntry's test for an unchanged cell compares against it too.
    if (participant >= 0) std::replace(text.begin(), text.end(), ',', static_cast<char>(31));
    return text;
}

bool IsSubstitute(int32_t participant) {
    // The range test comes first because the number indexes NameTable; markers below 0 are not
    // names and so never count as substitutes.
    if (participant < 0 || participant > MaxNameIndex) return false;
    int index = 0;
    int team = -1;
    int slot = -1;
    FindPlayerByName(league.NameTable[static_cast<std::size_t>(participant)], index, team, slot);
    // Team 0 holds the substitutes. The initial -1 keeps a name without a team from passing as
    // one.
    return team == 0;
}

// Changes only the loaded grid; the caller writes it. A WinFlag of -1 means the match is
// undecided.
void ClearSlot(int match, int side) {
    MatchCell(match, side, SeedStat) = 0;
    MatchCell(match, side, Participant) = Tbd;
    MatchCell(match, side, MatchResult) = 0;
    MatchCell(match, side, WinFlag) = -1;
}

}  // namespace

bool IsBracketChangeable(int b) {
    const int status = BracketSetting(b, BracketStatus);
    return status == NotSeeded || status == NotStarted;
}

int LatestBracketStartWeek(int b) {
    const int rounds = BracketSetting(b, RoundCount);
    // One round is played each week here: with 30 scheduled weeks and 4 rounds the last possible
    // start is week 27.
    if (BracketSetting(b, StatLength) == 1) return league.ScheduledWeeks - rounds + 1;
    const int games = std::max(league.GamesPerSeries, 1);
    // Otherwise each game of a series plays one round, so the weeks needed are rounds divided by
    // games, rounded up: 4 rounds at 3 games take 2 weeks, and week 29 of 30 is the latest start.
    // The minimum of 1 game above prevents a division by zero.
    return league.ScheduledWeeks - (rounds + games - 1) / games + 1;
}

void SetBracketFieldLimits(int b) {
    WriteTraceLine("SetBracketFieldLimits");
    auto set = [](int k, int value, int minimum, int maximum) {
        bracketsForm.Fields.EditValues[static_cast<std::size_t>(k)] = value;
        bracketsForm.Fields.EditDefaults[static_cast<std::size_t>(k)] = value;
        bracketsForm.Fields.EditMinimums[static_cast<std::size_t>(k)] = minimum;
        bracketsForm.Fields.EditMaximums[static_cast<std::size_t>(k)] = maximum;
    };
    set(SeedsField, BracketSetting(b, SeedCount), 3, CountListNames(BracketParticipantList(b)));
    set(FeeField, BracketSetting(b, FeeCents), 0, 100000);
    // Has to come before the start week field is set, so that the field shows the raised week. A
    // bracket in process or completed keeps the week it really started in.
    if (IsBracketChangeable(b) && BracketSetting(b, BracketStartWeek) < league.WeeksProcessed + 1)
        BracketSetting(b, BracketStartWeek) = league.WeeksProcessed + 1;
    set(StartWeekField, BracketSetting(b, BracketStartWeek), league.WeeksProcessed + 1, LatestBracketStartWeek(b));
    set(OffsetField, BracketSetting(b, BeatOffset), -league.GameParameters[0], league.GameParameters[0]);
}

std::string BracketFieldText(int field, int64_t value) {
    return field == FeeField ? FormatCents(value) : std::to_string(value);
}

int64_t ParseBracketField(int field, const std::string& text) {
    std::string plain;
    for (char c : text)
        if (c != '$') plain += c;
    // The fee goes through ParseCents and never through a floating-point number, where 5.10 has no
    // exact form.
    if (field == FeeField) return ParseCents(plain);
    return ClampToInt32(LeadingNumberOfText(plain));
}

std::vector<BracketGridRow> BuildBracketGridRows(int b) {
    // Row 0 is an empty placeholder, so the vector's index equals the spreadsheet row. Rounds of
    // 4, 2 and 1 matches give round rows 1, 6 and 9, with their matches in rows 2 to 5, 7 to 8 and
    // 10.
    std::vector<BracketGridRow> rows(1);
    const int seeds = BracketSetting(b, SeedCount);
    int match = 0;
    for (int r = 1, rounds = BracketSetting(b, RoundCount); r <= rounds; ++r) {
        // This reference is good only until the next emplace_back, which may move the rows, so the
        // round's text is set before any match row is added.
        BracketGridRow& roundRow = rows.emplace_back();
        roundRow[1] = NumberToText(r);
        for (int k = 1, matches = CountRoundMatches(r, seeds); k <= matches; ++k) {
            ++match;
            BracketGridRow& row = rows.emplace_back();
            row[2] = NumberToText(k);
            for (int side = 0; side <= 1; ++side) {
                const int32_t participant = MatchCell(match, side, Participant);
                const int32_t result = MatchCell(match, side, MatchResult);
                const int32_t flag = MatchCell(match, side, WinFlag);
                const std::string seed = SeedText(b, participant);
                std::string stat;
                // A result of 0 is "TBD" only while the match is undecided; once it is decided, 0
                // is shown as a real result.
                std::string resultText = result == 0 && flag == -1 ? "TBD" : NumberToText(result);
                if (participant == Tbd) {
                    stat = resultText = "TBD";
                } else if (participant == Bye) {
                    // A bye's stat of 0 reads "TBD", whereas a named participant's 0 is shown as a
                    // number.
                    stat = StatText(MatchCell(match, side, SeedStat));
                } else {
                    stat = NumberToText(MatchCell(match, side, SeedStat));
                }
                // Side 0 fills columns 3 to 5 and side 1 columns 7 to 9, the same split
                // LocateGridCell uses to tell the side; columns 6 and 10 stay blank.
                const std::size_t first = side == 0 ? 3 : 7;
                row[first] = stat;
                row[first + 1] = seed;
                row[first + 2] = resultText;
                // A flag of 0 leaves column 11 alone, so the loser's side does not erase the
                // winner that the other side has put there.
                if (flag == -1)
                    row[11] = "TBD";
                else if (flag == 1)
                    row[11] = TrimBlanks(seed);
            }
        }
    }
    return rows;
}

// Walks the rounds with the row layout of BuildBracketGridRows, so the two must change together.
// With rounds of 4, 2 and 1 matches, row 8 lies in round 2, whose own row is 6: match 2 of the
// round and match 4 + 2 = 6 of the bracket.
bool LocateGridCell(int b, int row, int column, int& match, int& round, int& matchInRound, int& side) {
    const int seeds = BracketSetting(b, SeedCount);
    side = column >= 3 && column <= 5 ? 0 : (column >= 7 && column <= 9 ? 1 : -1);
    int rowOfRound = 1;
    int matchesBefore = 0;
    for (int r = 1, rounds = BracketSetting(b, RoundCount); r <= rounds; ++r) {
        const int matches = CountRoundMatches(r, seeds);
        if (row >= rowOfRound && row <= rowOfRound + matches) {
            round = r;
            matchInRound = row - rowOfRound;
            match = matchInRound == 0 ? 0 : matchesBefore + matchInRound;
            return true;
        }
        rowOfRound += matches + 1;
        matchesBefore += matches;
    }
    match = round = matchInRound = 0;
    return false;
}

int CopyBracketData(int b) {
    WriteTraceLine("CopyBracket");
    // The grid is saved under b first, because the loop below turns that same loaded grid into the
    // copy's. On return the copy's grid is the one loaded.
    WriteBracketMatches(b);
    league.BracketCount += 1;
    const int copy = league.BracketCount;
    league.BracketSettings[static_cast<std::size_t>(copy - 1)] =
        league.BracketSettings[static_cast<std::size_t>(b - 1)];
    BracketSetting(copy, BracketStatus) = NotSeeded;
    BracketSetting(copy, CurrentRound) = 1;
    BracketSetting(copy, BracketStartWeek) = league.WeeksProcessed + 1;
    BracketSetting(copy, WinnerIndex) = -1;
    const int seeds = BracketSetting(copy, SeedCount);
    int match = 0;
    for (int r = 1, rounds = BracketSetting(copy, RoundCount); r <= rounds; ++r) {
        // An odd number of matches in the round before sends on an odd number of winners, so this
        // round has a bye, on side 1 of its first match. After 3 matches, for example, the next
        // round has one.
        const bool byeRound = CountRoundMatches(r - 1, seeds) % 2 == 1;
        for (int k = 1, matches = CountRoundMatches(r, seeds); k <= matches; ++k) {
            ++match;
            for (int side = 0; side <= 1; ++side) {
                const bool bye = side == 1 && k == 1 && byeRound;
                MatchCell(match, side, WinFlag) = -1;
                if (r == 1) {
                    // Round 1 keeps its participants and stats and loses its results, except that
                    // the bye slot's result stays as it was.
                    if (!bye) MatchCell(match, side, MatchResult) = 0;
                    continue;
                }
                // Later rounds go back to the layout of a new grid: a phantom that had moved on is no seed.
                MatchCell(match, side, Participant) = bye ? Bye : Tbd;
                MatchCell(match, side, MatchResult) = 0;
                MatchCell(match, side, SeedStat) = 0;
            }
        }
    }
    WriteBracketMatches(copy);
    return copy;
}

void DeleteBracketData(int b) {
    WriteTraceLine("DeleteBracket");
    // Goes upwards so that each bracket is read before its place is overwritten: deleting 2 of 4
    // moves 3 to 2, then 4 to 3. The loaded grid is replaced on the way. When b is the last
    // bracket, only the count drops.
    for (int r = b; r < league.BracketCount; ++r) {
        ReadBracketMatches(r + 1);
        league.BracketSettings[static_cast<std::size_t>(r - 1)] = league.BracketSettings[static_cast<std::size_t>(r)];
        WriteBracketMatches(r);
    }
    league.BracketCount -= 1;
}

void QuickLoadBracketData(int b, int n, const std::string& list) {
    WriteTraceLine("QuickLoadRoundOne");
    BracketSetting(b, SeedCount) = n;
    BracketSetting(b, RoundCount) = CountBracketRounds(n);
    BracketSetting(b, MatchCount) = CountBracketMatches(n);
    BracketSetting(b, CurrentRound) = 1;
    ResetBracketMatches(b, n);
    const std::vector<std::string> entries = SplitList(list);
    // Element 0 of a split list is not an entry, so names start at 1.
    std::size_t next = 1;
    for (int slot = 0, slots = 2 * CountRoundMatches(1, n); slot < slots; ++slot) {
        // Slots run through both sides of a match before the next one: slot 5 is side 1 of match
        // 3.
        const int match = slot / 2 + 1;
        const int side = slot % 2;
        // The bye takes no name from the list, so the next name goes to the following slot.
        if (MatchCell(match, side, Participant) == Bye) continue;
        int index = 0;
        int team = -1;
        int position = -1;
        if (next < entries.size()) FindPlayerByName(ListEntryToName(entries[next++]), index, team, position);
        // A slot becomes TBD when the list has run out or its name belongs to no team; an unknown
        // name is used up, not replaced by the one after it.
        MatchCell(match, side, Participant) = team >= 0 ? index : Tbd;
        MatchCell(match, side, MatchResult) = 0;
        MatchCell(match, side, WinFlag) = -1;
        ComputeSeedStatAverage(b, match, side);
    }
    // Comes after the loop, once match 1 has its seed and stat; ApplySeedEntry likewise repeats
    // this call after a change to match 1.
    SetByeSlots(b);
}

// Covers every round, not just the first. It leaves the bracket's status alone and makes no write
// itself, so a caller that gets a count above 0 has both still to settle.
int DropSubstituteSeeds(int b) {
    WriteTraceLine("DropSubstituteSeeds");
    int cleared = 0;
    for (int match = 1, matches = BracketSetting(b, MatchCount); match <= matches; ++match)
        for (int side = 0; side <= 1; ++side)
            if (IsSubstitute(MatchCell(match, side, Participant))) {
                ClearSlot(match, side);
                ++cleared;
            }
    return cleared;
}

bool IsSeedTakenInRoundOne(int b, int nameIndex, int matchInRound, int side) {
    for (int k = 1, matches = CountRoundMatches(1, BracketSetting(b, SeedCount)); k <= matches; ++k)
        for (int s = 0; s <= 1; ++s)
            if ((k != matchInRound || s != side) && MatchCell(k, s, Participant) == nameIndex) return true;
    return false;
}

void DropSeedFromSlot(int b, int match, int side) {
    WriteTraceLine("DropSeedFromSlot");
    ClearSlot(match, side);
    BracketSetting(b, BracketStatus) = NotSeeded;
    WriteBracketMatches(b);
}

SeedEntryOutcome ApplySeedEntry(int b, int row, int column, const std::string& text) {
    WriteTraceLine("ApplySeedEntry");
    SeedEntryOutcome outcome;
    int match = 0;
    int round = 0;
    int k = 0;
    int side = -1;
    const bool inGrid = LocateGridCell(b, row, column, match, round, k, side);
    // Tested before any refusal, so that leaving a cell as it was brings no message, even in a
    // bracket that can no longer change.
    if (inGrid && match >= 1 && side >= 0) {
        const std::vector<BracketGridRow> rows = BuildBracketGridRows(b);
        if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == text) return outcome;
    }
    // From here on the outcome counts as refused until a change has been made, so each failed
    // check below only fills in its message and returns.
    outcome.Result = SeedEntryOutcome::Refused;
    outcome.Caption = "CHANGE NOT ALLOWED";
    if (!IsBracketChangeable(b)) {
        outcome.Text = "Bracket is in process or completed";
        return outcome;
    }
    if (!inGrid || round != 1 || k == 0 || (column != 4 && column != 8)) {
        outcome.Text = "Seeds are entered in the seed columns of round 1 only";
        return outcome;
    }
    if (MatchCell(match, side, Participant) == Bye) {
        outcome.Text = "You cannot change this";
        outcome.Caption = "BYE or OFFSET";
        return outcome;
    }
    if (text.find(DropOrPickText) != std::string::npos) {
        DropSeedFromSlot(b, match, side);
        outcome.Result = SeedEntryOutcome::Dropped;
        return outcome;
    }
    // Converting the text to a name and back gives it the list's own spelling, so that it can be
    // compared with the entries as a whole.
    const std::string entry = NameToListEntry(ListEntryToName(text));
    const std::vector<std::string> names = SplitList(BracketParticipantList(b));
    int index = 0;
    int team = -1;
    int position = -1;
    // The name is looked up only if it is in this bracket's own list; otherwise team stays -1 and
    // the entry is refused, even when the league knows the name.
    if (std::find(names.begin() + 1, names.end(), entry) != names.end())
        FindPlayerByName(ListEntryToName(entry), index, team, position);
    if (team < 0) {
        outcome.Text = "Name not found";
        outcome.Caption = "TRY AGAIN";
        return outcome;
    }
    if (IsSeedTakenInRoundOne(b, index, k, side)) {
        outcome.Text = "This selection has already been made";
        outcome.Caption = "DUPLICATE";
        return outcome;
    }
    MatchCell(match, side, Participant) = index;
    ComputeSeedStatAverage(b, match, side);
    if (k == 1) SetByeSlots(b);
    // Any accepted seed sets a bracket that was Not Started back to Not Seeded, just as dropping
    // one does.
    BracketSetting(b, BracketStatus) = NotSeeded;
    WriteBracketMatches(b);
    outcome.Result = SeedEntryOutcome::Accepted;
    // The stat stands directly left of its seed: column 3 for a seed in 4, column 7 for one in 8.
    outcome.StatColumn = column - 1;
    outcome.Text = NumberToText(MatchCell(match, side, SeedStat));
    outcome.Caption.clear();
    return outcome;
}
