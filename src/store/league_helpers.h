// Small league helpers used throughout the program: slots, lookups, handicaps, rounding, classes, award
// codes, dates and number texts.
#pragma once

#include <string>

// True for an index into the name table, 0..MaxNameIndex.
bool IsNameIndex(int nameIndex);
// True for a team number 1..MaxTeamNumber.
bool IsTeamNumber(int team);
// TeamSlotCount within 0..MaxTeamNumber: the team slots a loop over the league's teams may visit.
int ActiveSlotLimit();
// The name's stored 20-character text, the form in which names are compared; an index outside the table is
// taken as the nearest end.
std::string StoredName(int nameIndex);
// Vacancy players: a roster place without a player holds a name beginning "*VACANCY". Three tests, each where
// the program makes it:
// - the first 8 characters are "*VACANCY" (weekly results, rankings, graphs, the new season's clean-up);
bool BeginsWithVacancy(const std::string& name);
// - the same for the stored name of a name index; false outside the name table;
bool IsVacancyNameIndex(int nameIndex);
// - the first 8 characters in upper case are "*VACANCY" (the teams editor, which also refuses such a name);
bool BeginsWithVacancyInAnyCase(const std::string& name);
// - the name holds "*VACANCY" anywhere (the bracket lists).
bool ContainsVacancy(const std::string& name);
// 1 when the team slot holds a team (roster slots 0 and 1 differ), 0 for a dropped slot.
int IsTeamSlotActive(int team);
// The number of active team slots among 1..team: the team's index into TeamWeekPoints and TeamWeekHandicap.
int CountActiveTeams(int team);
// A name record is free for a new name when its name begins with "?"; a name never given (empty or all blanks,
// as in the unused records of a new league) is free as well. Indices outside 0..MaxNameIndex are never free.
bool IsNameRecordFree(int index);
// Searches the active teams' rosters (slots 0..PlayersPerTeam) and then the substitutes; team and slot stay -1
// when nothing matches, team is 0 for a substitute.
void FindPlayerByName(const std::string& name, int& nameIndex, int& team, int& slot);
// The 20-character name of the team paired with the given team in the loaded week; 20 blanks when the team
// is not in slots 1..TeamCount or its partner slot holds no team.
std::string GetOpponentName(int team);
// 1 when the team stands in one of the loaded week's slots 1..2 x PairsPerWeek.
int IsTeamScheduled(int team);
// The session of week w of a split season: the first s of 1..12 with w below the magnitude of SessionStart[s];
// 12 when there is none.
int SessionOfWeek(int week);
// The stored 8-character date of a week; 8 blanks when the week has none.
std::string GetWeekDate(int week);
// The Julian day number of a "MM-DD-YYYY" text.
int DateToDayNumber(const std::string& dateText);
// The class 1..ClassCount of a name's current average.
int ClassifyByAverage(int nameIndex);
// The handicap of a whole-number average from handicap table index c (0 female, 1 male, 2 team).
int ComputeHandicap(int average, int tableIndex);
// Cuts (or, with round-up, rounds half up) an average to the sport's decimals, in single precision.
float RoundAverage(float value);
// Cuts (roundUp 0) or rounds half up a value to the given decimals, in single precision.
float RoundToDecimals(float value, int decimals, int roundUp);
// Percent improvement of the current over the starting average, to one decimal; 0 unless 0 < start < current.
float ComputePercentImproved(int startingAverage, int currentAverage);
// Peterson bonus points of a name from its pin total (or pins plus handicap) over the table's set size.
float ComputePetersonPoints(int nameIndex, int tableIndex);
// Adds points to column 7 and the possible points minus the points to column 15; position 0 is a team row.
void AddPointsWonLost(float points, int nameIndex, int position);
int MapPositionToAwardCode(int position);
int MapAwardCodeToPosition(int code);
// AwardPriority[0..9] = 0, 2, 4, 6, 11, 1, 3, 5, 9, 7: the standing sheet's default award order.
void SetDefaultAwardPriority();
// "A" for 1, "B" for 2, ...
std::string NumberToLetter(int number);
// The decimal text of a whole number, without a leading blank.
std::string NumberToText(int number);
// A single as the program writes it in a text: at most seven significant digits, no trailing zeros.
std::string SingleText(float value);
// A number joined into a label: one leading blank when it is not negative.
std::string BlankNumber(float value);
// The value's text of at most seven significant digits, right-aligned in (or cut to) exactly width characters.
std::string FormatNumberRight(float value, int width);
// "$1,234.50" (dollar 1) or "1,234.50", right-aligned in (or cut to) exactly width characters.
std::string FormatMoneyRight(float value, int width, int dollar);

// The number a text begins with after leading blanks (sign, digits, decimal point), 0 when there is none.
double LeadingNumberOfText(const std::string& text);
// The same taken to the nearest whole number, halves to the even neighbour.
int LeadingWholeNumberOfText(const std::string& text);

// A number joined into a message: its digits after one blank when it is not negative, after its minus sign
// when it is.
std::string JoinedNumber(long long value);
// A number of at least two digits, "07".
std::string TwoDigits(int number);

// Text helpers of the program's single-byte (Windows-1252) texts. UpperCaseText gives every small letter with a
// capital in the code page its capital (accented letters too; sharp s has none); LowerCaseText changes ASCII
// letters only. Other bytes stay.
std::string TrimBlanks(const std::string& text);
std::string TrimTrailingBlanks(const std::string& text);
std::string UpperCaseText(std::string text);
std::string LowerCaseText(std::string text);

// Money from whole cents in the picture "#,.00": thousands separators and always two decimals, with no digit
// before the point below one dollar ("1,234.56", ".29", ".00"); a negative amount begins with its minus sign.
std::string MoneyPictureText(long long cents);
// True for the extra statistic that counts the fees paid: its abbreviation, trimmed and in capitals, is "FEES".
bool IsFeesAbbreviation(const std::string& abbreviation);
