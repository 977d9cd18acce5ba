// Small league helpers used throughout the program. Values the program keeps as singles are computed in
// double and rounded to float where they are stored, so averages and handicaps match the stored files.
#include "store/league_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/trace.h"
#include "store/league.h"

namespace {

// Eight characters long. The tests below compare or cut names to that length, so a change to this
// text must change the 8 in them too.
constexpr const char* VacancyPrefix = "*VACANCY";

// INT of a quotient of whole numbers with a positive divisor: rounds toward minus infinity.
int64_t FloorDivide(int64_t numerator, int64_t divisor) {
    // Division in C++ cuts toward zero, so a negative quotient with a remainder is lowered by one:
    // -1 / 12 gives 0 with remainder -1 and becomes -1, while -12 / 12 stays -1.
    int64_t quotient = numerator / divisor;
    if (numerator % divisor != 0 && numerator < 0) --quotient;
    return quotient;
}

// The decimal text of a single with at most seven significant digits, as the number formatting of the
// program writes it: "180.6667", "12", "-5", "0.5", "1.5e+08".
std::string SevenDigitText(float value) {
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::general, 7);
    // to_chars writes no terminating zero, so the string is built up to the end pointer it
    // returns.
    return std::string(buffer, result.ptr);
}

// Right-aligns text in exactly width characters, cutting it to its first width characters when longer.
std::string RightAligned(const std::string& text, int width) {
    if (width <= 0) return {};
    const auto size = static_cast<std::size_t>(width);
    // The text is cut on the right, so the leading characters survive.
    if (text.size() >= size) return text.substr(0, size);
    return std::string(size - text.size(), ' ') + text;
}

}  // namespace

bool IsNameIndex(int nameIndex) {
    return nameIndex >= 0 && nameIndex <= MaxNameIndex;
}

bool IsTeamNumber(int team) {
    return team >= 1 && team <= MaxTeamNumber;
}

int ActiveSlotLimit() {
    // Holds the count read from the league inside the table bounds, so a loop from 1 to the result
    // cannot index past them and a negative count gives no passes.
    return std::clamp(league.TeamSlotCount, 0, MaxTeamNumber);
}

bool BeginsWithVacancy(const std::string& name) {
    // A name shorter than eight characters is compared with what it has and so cannot match.
    return name.compare(0, 8, VacancyPrefix) == 0;
}

bool IsVacancyNameIndex(int nameIndex) {
    return IsNameIndex(nameIndex) && BeginsWithVacancy(league.NameTable[static_cast<std::size_t>(nameIndex)]);
}

bool BeginsWithVacancyInAnyCase(const std::string& name) {
    return UpperCaseText(name.substr(0, 8)) == VacancyPrefix;
}

bool ContainsVacancy(const std::string& name) {
    return name.find(VacancyPrefix) != std::string::npos;
}

std::string StoredName(int nameIndex) {
    // FixedText brings the name to 20 characters, so two results can be compared directly,
    // trailing blanks included.
    return FixedText(league.NameTable[static_cast<std::size_t>(std::clamp(nameIndex, 0, MaxNameIndex))], 20);
}

// Finds by hand how far the number reaches, then passes just that range to from_chars. Whatever
// follows is ignored: "  -12.5 pins" gives -12.5.
double LeadingNumberOfText(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    std::size_t end = start;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    const std::size_t digitsStart = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    }
    // A lone sign, a lone point or no digits at all is not a number. Returning here also
    // guarantees that text[from] below exists.
    if (end == digitsStart || (end == digitsStart + 1 && text[digitsStart] == '.')) return 0;
    // The exponent joins the number when at least one digit follows it; otherwise the end stays
    // before the letter, so "12e" gives 12 and "12e2" gives 1200.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponentEnd = end + 1;
        if (exponentEnd < text.size() && (text[exponentEnd] == '+' || text[exponentEnd] == '-')) ++exponentEnd;
        const std::size_t exponentDigits = exponentEnd;
        while (exponentEnd < text.size() && text[exponentEnd] >= '0' && text[exponentEnd] <= '9') ++exponentEnd;
        if (exponentEnd > exponentDigits) end = exponentEnd;
    }
    std::size_t from = start;
    // from_chars accepts a leading minus sign but not a plus sign, so the plus is stepped over.
    if (text[from] == '+') ++from;
    double value = 0;
    const auto result = std::from_chars(text.data() + from, text.data() + end, value);
    // A number outside the range of double, such as "1e999", counts as 0.
    if (result.ec != std::errc()) return 0;
    return value;
}

int LeadingWholeNumberOfText(const std::string& text) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double value = std::nearbyint(LeadingNumberOfText(text));
    // Values beyond the range of int are held at its ends before the cast, since converting an
    // out-of-range double to int is undefined. The negated comparison would catch a NaN as well.
    if (!(value >= INT32_MIN)) return INT32_MIN;
    if (value > INT32_MAX) return INT32_MAX;
    return static_cast<int>(value);
}

bool IsNameRecordFree(int index) {
    if (index < 0 || index > MaxNameIndex) return false;
    const std::string& name = league.NameTable[static_cast<std::size_t>(index)];
    return name.empty() || name[0] == '?' || name.find_first_not_of(' ') == std::string::npos;
}

int IsTeamSlotActive(int team) {
    WriteTraceLine("IsTeamSlotActive");
    // Slot 0 is accepted here, although IsTeamNumber starts at 1.
    if (team < 0 || team > MaxTeamNumber) return 0;
    return league.RosterTable[team][0] != league.RosterTable[team][1] ? 1 : 0;
}

int CountActiveTeams(int team) {
    WriteTraceLine("CountActiveTeams");
    int count = 0;
    // With slots 1, 2 and 4 active and slot 3 dropped, a team of 4 gives 3. A team of 0 or less
    // gives 0.
    for (int slot = 1; slot <= team && slot <= MaxTeamNumber; ++slot) count += IsTeamSlotActive(slot);
    return count;
}

// The results are handed back through the references. nameIndex takes each candidate as it is
// examined, so after a failed search it holds the last one looked at; test team for -1 before
// using it.
void FindPlayerByName(const std::string& name, int& nameIndex, int& team, int& slot) {
    WriteTraceLine("FindPlayerByName");
    team = -1;
    slot = -1;
    const auto matches = [&name](int index) {
        // The stored text is compared at its full 20 characters, so the name must be passed in
        // that form, as StoredName returns it; a trimmed name finds nothing. The index test comes
        // first to keep roster entries outside the name table from being looked up.
        return IsNameIndex(index) && FixedText(league.NameTable[index], 20) == name;
    };
    const int lastTeam = std::min(league.TeamSlotCount, MaxTeamNumber);
    const int lastPlayer = std::min(league.PlayersPerTeam, MaxRosterSlot);
    for (int s = 1; s <= lastTeam; ++s) {
        if (IsTeamSlotActive(s) == 0) continue;
        // Starts at slot 0, the entry GetOpponentName takes the team's name from, so a team name
        // can match as well as a player's.
        for (int j = 0; j <= lastPlayer; ++j) {
            nameIndex = league.RosterTable[s][j];
            if (matches(nameIndex)) {
                team = s;
                slot = j;
                return;
            }
        }
    }
    // Reached when no active roster holds the name, so a player who is on a roster and also a
    // substitute is reported with the roster place.
    const int lastSub = std::min(league.SubCount, MaxSubNumber);
    for (int k = 1; k <= lastSub; ++k) {
        nameIndex = league.SubList[k];
        if (matches(nameIndex)) {
            team = 0;
            slot = k;
            return;
        }
    }
}

std::string GetOpponentName(int team) {
    WriteTraceLine("GetOpponentName");
    const std::string noName(20, ' ');
    if (team < 1 || team > MaxTeamNumber) return noName;
    // Only the week's own slots hold its pairings; slots beyond them keep whatever an earlier week left.
    const int lastSlot = std::clamp(2 * league.PairsPerWeek, 0, MaxTeamNumber);
    for (int i = 1; i <= lastSlot; ++i) {
        if (league.PairingList[i] != team) continue;
        // Slots are paired 1-2, 3-4 and so on: slot 5 looks to 6, and slot 6 back to 5.
        const int partner = i % 2 == 1 ? i + 1 : i - 1;
        const int partnerTeam = league.PairingList[partner];
        // A position round (0) or a partner still to be decided (101) has no name.
        if (partnerTeam < 1 || partnerTeam > MaxTeamNumber) return noName;
        const int nameIndex = league.RosterTable[partnerTeam][0];
        return IsNameIndex(nameIndex) ? FixedText(league.NameTable[nameIndex], 20) : noName;
    }
    return noName;
}

int IsTeamScheduled(int team) {
    WriteTraceLine("IsTeamScheduled");
    // A negative count needs no lower bound here, because the loop then makes no pass.
    const int lastSlot = std::min(2 * league.PairsPerWeek, MaxTeamNumber);
    for (int i = 1; i <= lastSlot; ++i)
        if (league.PairingList[i] == team) return 1;
    return 0;
}

int SessionOfWeek(int week) {
    // A week equal to an entry belongs to the next session: with entries 10 and 20, week 9 gives
    // 1, and weeks 10 to 19 give 2. The sign of an entry plays no part, and a zero entry is passed
    // over for weeks from 0 up.
    for (int s = 1; s <= MaxSession; ++s)
        if (week < std::abs(league.SessionStart[static_cast<std::size_t>(s)])) return s;
    return MaxSession;
}

std::string GetWeekDate(int week) {
    WriteTraceLine("GetWeekDate");
    if (week < 0 || week > MaxWeek) return std::string(8, ' ');
    return FixedText(league.WeekDates[week], 8);
}

int DateToDayNumber(const std::string& dateText) {
    WriteTraceLine("DateToDayNumber");
    const auto part = [&dateText](std::size_t from, std::size_t count) {
        // substr throws when it starts past the end of the text, so a missing part is returned
        // empty, which then reads as 0.
        return from < dateText.size() ? dateText.substr(from, count) : std::string();
    };
    const int64_t m = LeadingWholeNumberOfText(part(0, 2));
    const int64_t d = LeadingWholeNumberOfText(part(3, 2));
    // The year is taken from the last four characters, wherever they stand; a text of four
    // characters or fewer is read whole.
    const int64_t y = LeadingWholeNumberOfText(dateText.size() > 4 ? dateText.substr(dateText.size() - 4) : dateText);
    // a is 1 for January and February and 0 for March to December. The first two months thus count
    // as the end of the year before, which puts the leap day last.
    const int64_t a = FloorDivide(14 - m, 12);
    // For "01-01-2000", a is 1 and the terms are 336 + 1 + 2483334 - 15 - 32111 = 2451545. The
    // sums are in 64 bits because a field such as "9e99" is read as INT32_MAX, and its product
    // would overflow an int.
    const int64_t day = FloorDivide(367 * (m + 12 * a - 2), 12) + d + FloorDivide(1461 * (y + 4800 - a), 4) -
                        FloorDivide(3 * FloorDivide(y + 100 - a, 100), 4) - 32111;
    return static_cast<int>(day);
}

int ClassifyByAverage(int nameIndex) {
    WriteTraceLine("ClassifyByAverage");
    if (!IsNameIndex(nameIndex)) return 1;
    const float average = league.StatTable[nameIndex][StatCurrentAverage];
    // Goes from the last class to the first and takes the first whose end is not below the
    // average. With ends 300, 180 and 150, an average of 170 fails 150, passes 180 and gives class
    // 2; 180 itself is also class 2. An average above all ends gives 1.
    for (int i = std::min(league.ClassCount, MaxSession + 1) - 1; i >= 0; --i)
        if (static_cast<double>(league.ClassEnds[i]) >= static_cast<double>(average)) return i + 1;
    return 1;
}

int ComputeHandicap(int average, int tableIndex) {
    WriteTraceLine("ComputeHandicap");
    if (tableIndex < 0 || tableIndex > 2) return 0;
    float handicap = 0;
    // An average at or above the base keeps the handicap at 0. With base 200 and 90 percent, an
    // average of 151 gives 49 * 90 / 100 = 44.1.
    if (average < league.ScratchBase[tableIndex]) {
        const double difference = static_cast<double>(league.ScratchBase[tableIndex]) - average;
        handicap = static_cast<float>(difference * league.HandicapPercent[tableIndex] / 100.0);
    }
    // The maximum applies before the fraction is cut. A maximum of 0 therefore leaves no handicap,
    // rather than meaning no limit.
    if (static_cast<float>(league.HandicapMaximum[tableIndex]) < handicap)
        handicap = static_cast<float>(league.HandicapMaximum[tableIndex]);
    // Floor drops the fraction, 44.1 to 44. The small addition keeps a single just under a whole
    // number, such as 8.999999, from losing a full pin.
    return static_cast<int>(std::floor(static_cast<double>(handicap) + 0.000001));
}

float RoundAverage(float value) {
    WriteTraceLine("RoundAverage");
    // Reading the seven-digit text back makes 180.99999 count as 181 before it is cut. A whole number below ten
    // million is its own seven-digit text.
    double x = value;
    if (!(std::fabs(value) < 1e7f && value == std::trunc(value))) {
        const std::string text = SevenDigitText(value);
        x = 0;
        std::from_chars(text.data(), text.data() + text.size(), x);
    }
    // GameParameters[2] is the number of decimals and GameParameters[3] scales the added half: 0
    // cuts, 1 rounds half up. With two decimals 180.6667 becomes 18066.67, which gives 180.66 when
    // cut and 180.67 when rounded.
    const double p = std::pow(10.0, league.GameParameters[2]);
    const double roundUp = league.GameParameters[3];
    return static_cast<float>(std::floor(p * x + 0.5 * roundUp) / p);
}

float RoundToDecimals(float value, int decimals, int roundUp) {
    WriteTraceLine("RoundToDecimals");
    const float p = static_cast<float>(std::pow(10.0, decimals));
    // The product is formed in double before the floor. Floor goes toward minus infinity, so
    // cutting -1.25 to one decimal gives -1.3.
    const double scaled = static_cast<double>(p) * value + (roundUp != 0 ? 0.5 : 0.0);
    return static_cast<float>(std::floor(scaled) / p);
}

float ComputePercentImproved(int startingAverage, int currentAverage) {
    WriteTraceLine("ComputePercentImproved");
    // The test for a start of 0 or less also keeps the division below from dividing by zero.
    if (startingAverage >= currentAverage || startingAverage <= 0) return 0;
    const float percent =
        static_cast<float>((static_cast<double>(currentAverage) - startingAverage) * 100.0 / startingAverage);
    // From 160 to 170 is 6.25 percent, which rounds half up to 6.3.
    return RoundToDecimals(percent, 1, 1);
}

float ComputePetersonPoints(int nameIndex, int tableIndex) {
    WriteTraceLine("ComputePetersonPoints");
    if (tableIndex < 0 || tableIndex > 2 || !IsNameIndex(nameIndex)) return 0;
    // A set size of 0 leaves without points, before it could become the divisor below.
    if (league.PetersonBonus == 0 || league.PetersonSetSize[tableIndex] == 0) return 0;
    // PetersonRecipients narrows who gets points: 2 excludes table index 2, and 1 excludes the
    // other two. Other values let all three through.
    if (tableIndex == 2 && league.PetersonRecipients == 2) return 0;
    if (tableIndex != 2 && league.PetersonRecipients == 1) return 0;
    // The basis moves the column in steps of two from the total pins; a basis that leads outside
    // the row is turned away by the next test.
    const int column = StatTotalPins + 2 * league.PetersonBasis;
    if (column < 0 || column > MaxStatColumn) return 0;
    return static_cast<float>(static_cast<double>(league.StatTable[nameIndex][column]) /
                              league.PetersonSetSize[tableIndex]);
}

void AddPointsWonLost(float points, int nameIndex, int position) {
    WriteTraceLine("AddPointsWonLost");
    if (!IsNameIndex(nameIndex)) return;
    // Leaves both columns untouched for a forfeiting player when wins on forfeit are automatic. A
    // team row, position 0, is still updated.
    if (league.AutoWinOnForfeit != 0 && league.ScoreRecord.PlayerType == PlayerForfeit && position != 0) return;
    const float playerPossible = static_cast<float>(
        static_cast<double>(league.PointsPerGamePlayer) * league.GamesPerSeries + league.PointsPerSeriesPlayer);
    const float teamPossible = static_cast<float>(
        static_cast<double>(league.PointsPerGameTeam) * league.GamesPerSeries + league.PointsPerSeriesTeam);
    float possible = playerPossible;
    if (position == 0) {
        // Player match points count toward the team's possible points when both options are set;
        // with either one off the product below is 0.
        const int matchPoints = league.MatchPointOptions[0] != 0 && league.MatchPointOptions[1] != 0 ? 1 : 0;
        // With 5 players who can each win 4 points, 8 team points and HighGamePoints of -2, the
        // team's possible points are 20 + 8 + 2 = 30. The sign of HighGamePoints does not matter.
        possible = static_cast<float>(static_cast<double>(league.PlayersPerWeek) * matchPoints * playerPossible +
                                      teamPossible + std::abs(static_cast<double>(league.HighGamePoints)));
    }
    StatRow& row = league.StatTable[nameIndex];
    row[StatPointsWon] = row[StatPointsWon] + points;
    // Won and lost together grow by the possible points: 18 won of 30 adds 12 lost.
    const float lost = possible - points;
    row[StatPointsLost] = row[StatPointsLost] + lost;
}

int MapPositionToAwardCode(int position) {
    WriteTraceLine("MapPositionToAwardCode");
    // This table and the one in MapAwardCodeToPosition are inverses and must change together:
    // position 4 gives code 11, and code 11 gives position 4.
    static const int codes[10] = {0, 2, 4, 6, 11, 1, 3, 5, 9, 7};
    return position >= 0 && position <= 9 ? codes[position] : 0;
}

int MapAwardCodeToPosition(int code) {
    WriteTraceLine("MapAwardCodeToPosition");
    // Codes 8 and 10 belong to no position and give 0, the same answer as code 0 and codes out of
    // range.
    static const int positions[12] = {0, 5, 1, 6, 2, 7, 3, 9, 0, 8, 0, 4};
    return code >= 0 && code <= 11 ? positions[code] : 0;
}

void SetDefaultAwardPriority() {
    WriteTraceLine("SetDefaultAwardPriority");
    for (int i = 0; i <= 9; ++i) league.AwardPriority[i] = MapPositionToAwardCode(i);
}

std::string NumberToLetter(int number) {
    WriteTraceLine("NumberToLetter");
    // The number is not checked: 1 to 26 give letters, and 27 runs on to the character after "Z".
    return std::string(1, static_cast<char>(static_cast<unsigned char>('A' + number - 1)));
}

std::string NumberToText(int number) {
    WriteTraceLine("NumberToText");
    return std::to_string(number);
}

std::string SingleText(float value) {
    char text[32];
    // The capital G writes large values with a capital E, "1.5E+08", where SevenDigitText writes
    // "1.5e+08".
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    std::string result = text;
    // Negative zero would otherwise show its sign.
    if (result == "-0") result = "0";
    return result;
}

std::string BlankNumber(float value) {
    const std::string text = SingleText(value);
    // The blank stands where a minus sign would, so 12 gives " 12" and -12 stays "-12".
    return text[0] == '-' ? text : " " + text;
}

std::string FormatNumberRight(float value, int width) {
    WriteTraceLine("FormatNumberRight");
    // A number too long for the width loses its last characters: 1234.5 in width 4 gives "1234".
    return RightAligned(SevenDigitText(value), width);
}

std::string FormatMoneyRight(float value, int width, int dollar) {
    WriteTraceLine("FormatMoneyRight");
    // A single times 100 is exact in double, so the cents round once, halves to the even neighbour.
    const double cents = std::nearbyint(std::fabs(static_cast<double>(value) * 100.0));
    // Dollars and cents are split after rounding, so a carry reaches the dollars: 1.999 is 200
    // cents and gives 2.00, not 1.100.
    const double whole = std::floor(cents / 100.0);
    const int fraction = static_cast<int>(cents - whole * 100.0);
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof digits, whole, std::chars_format::fixed, 0).ptr;
    std::string grouped;
    const auto count = static_cast<std::size_t>(end - digits);
    for (std::size_t i = 0; i < count; ++i) {
        // A comma goes before a digit when the digits still to come, itself included, are a
        // multiple of three: in "1234" that is at the 2. The test on i prevents a leading comma in
        // "123".
        if (i > 0 && (count - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    // An amount that rounds to no cents loses its minus sign, so -0.001 gives "0.00". The sign
    // stands before the dollar sign: "-$1,234.50".
    std::string text = (value < 0 && cents != 0) ? "-" : "";
    if (dollar == 1) text += '$';
    text += grouped + '.' + static_cast<char>('0' + fraction / 10) + static_cast<char>('0' + fraction % 10);
    return RightAligned(text, width);
}

std::string JoinedNumber(long long value) {
    const std::string digits = std::to_string(value);
    return value >= 0 ? " " + digits : digits;
}

std::string TwoDigits(int number) {
    char text[16];
    // Longer numbers are written in full, and a minus sign counts toward the two characters, so -7
    // gives "-7".
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

std::string TrimTrailingBlanks(const std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string TrimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // An all-blank text must leave here, because substr from npos would throw.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string UpperCaseText(std::string text) {
    for (char& c : text) {
        // char may be signed, in which case bytes from 0x80 up would be negative and fail the
        // range tests below.
        const auto byte = static_cast<unsigned char>(c);
        // Windows-1252: a..z, and the accented small letters, whose capitals are 32 below them from a grave to thorn
        // (the division sign between them has none, sharp s at their capitals' place stays) and 16 below them for
        // s caron, oe and z caron; y diaeresis has its capital at 0x9F.
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
            c = static_cast<char>(byte - 0x20);
        else if (byte == 0x9A || byte == 0x9C || byte == 0x9E)
            c = static_cast<char>(byte - 0x10);
        else if (byte == 0xFF)
            c = static_cast<char>(0x9F);
    }
    return text;
}

std::string LowerCaseText(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string MoneyPictureText(long long cents) {
    const bool negative = cents < 0;
    // Negating in unsigned arithmetic also works for the lowest long long, whose magnitude does
    // not fit the signed type.
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(cents) : cents;
    std::string whole = magnitude >= 100 ? std::to_string(magnitude / 100) : std::string();
    // Commas go in from the right, so the places still to be visited do not shift: "1234567"
    // becomes "1234,567" and then "1,234,567". An empty whole part gets none.
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ",");
    const unsigned long long fraction = magnitude % 100;
    return (negative ? "-" : "") + whole + "." + static_cast<char>('0' + fraction / 10) +
           static_cast<char>('0' + fraction % 10);
}

bool IsFeesAbbreviation(const std::string& abbreviation) {
    return UpperCaseText(TrimBlanks(abbreviation)) == "FEES";
}
