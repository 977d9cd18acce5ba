// The team prize setup without its form: the seven working amounts in whole cents with their limits and
// fallbacks in the form's values, the reading and check of an entered amount, the fees collected and what OK
// stores. Amounts are shown with MoneyPictureText.
#pragma once

#include <array>
#include <string>

#include "kit/form_values.h"

inline constexpr int PrizeEditCount = 5;
// Amounts 0..4 are edited; 5 and 6 are shown in labels.
enum PrizeAmount : int {
    PrizeTotal = 0,
    PrizeExpense = 1,
    PrizeTeams = 2,
    PrizeDifference = 3,
    PrizeRoundTo = 4,
    PrizeAvailable = 5,
    PrizeOther = 6,
};
inline constexpr int MaximumTotalCents = 10000000;
// The main menu's Reports > Money > Prizes.
inline constexpr int PrizesReportMenuId = 6066;

// The dollars of an entered text: "$", "," and blanks removed, then its number (0 when there is none).
double ReadMoneyText(const std::string& text);
// Dollars to whole cents, fractions of a cent dropped; an amount of at most two decimals keeps its cents.
long long DollarsToCents(double dollars);
// The cents of a setting, rounded to the nearest cent (halves to even).
int SettingToCents(double dollars);

// Opening: amounts 0..6, minimums, the maximum of the total and the fallbacks from PrizeSettings.
void InitTeamPrizeAmounts(kit::FormValues& values);
// The clamps and derived amounts that showing the money makes, in their order (every clamp silent); the difference
// and the rounding are also raised to their minimums.
void UpdatePrizeAmounts(kit::FormValues& values);
// Leaving edit k: a value outside its limits beeps, shows "Out of Range" and takes the fallback.
void CheckPrizeAmount(kit::FormValues& values, int k, const std::string& text);
// The same for an amount in cents that was not typed.
void CheckPrizeCents(kit::FormValues& values, int k, long long value);
// The fees collected in cents (WeeklyFee x the fees statistic, IsFeesAbbreviation, of every rostered player and
// substitute); 0 when the league has no fees statistic. Beeps when it has one.
long long SumCollectedFees();
// OK: the five edits' dollars, the two choices; sets the Prizes report command.
void StoreTeamPrizes(const std::array<std::string, PrizeEditCount>& texts, bool byPosition, bool atSplits);
