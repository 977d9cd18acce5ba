// The team prize setup: working amounts, money texts, entry checks, collected fees and storing.
#include "rules/team_prizes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/trace.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

// A single as the decimal number it was written as (seven significant digits), so that a fee of 0.29 counts
// as 0.29 and not as the nearest binary single just below it.
double DecimalOfSingle(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return std::strtod(text, nullptr);
}

std::size_t At(int k) {
    return static_cast<std::size_t>(k);
}

// A whole number of cents held in a 32-bit working value; a damaged setting never wraps around.
int ClampCents(double cents) {
    if (!(cents >= static_cast<double>(INT_MIN))) return INT_MIN;
    if (cents > static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(cents);
}

// Cents per position: the team prize money over the teams, to the nearest cent (halves to even).
int PerPositionMaximum(int teamPrizeCents) {
    if (league.TeamCount <= 0) return 0;
    return ClampCents(std::nearbyint(static_cast<double>(teamPrizeCents) / league.TeamCount));
}

}  // namespace

double ReadMoneyText(const std::string& text) {
    WriteTraceLine("ReadMoneyText");
    std::string plain;
    for (char c : text) {
        if (c != '$' && c != ',' && c != ' ') plain += c;
    }
    return LeadingNumberOfText(plain);
}

long long DollarsToCents(double dollars) {
    WriteTraceLine("DollarsToCents");
    // The small allowance keeps amounts such as 0.29, whose binary value lies just below, at their cents.
    const double cents = std::floor(dollars * 100.0 + 1e-6);
    if (!(cents >= static_cast<double>(LLONG_MIN) / 2)) return LLONG_MIN / 2;
    if (cents > static_cast<double>(LLONG_MAX) / 2) return LLONG_MAX / 2;
    return static_cast<long long>(cents);
}

int SettingToCents(double dollars) {
    WriteTraceLine("SettingToCents");
    return ClampCents(std::nearbyint(dollars * 100.0));
}

void InitTeamPrizeAmounts(kit::FormValues& values) {
    WriteTraceLine("InitTeamPrizeAmounts");
    values.EditValues.fill(0);
    values.EditMinimums.fill(0);
    values.EditMaximums.fill(0);
    values.EditDefaults.fill(0);
    auto& amount = values.EditValues;
    const double settings[PrizeEditCount] = {league.TotalMoneyAvailable, league.LeagueExpenseMoney,
                                             league.TeamPrizeMoney, league.PositionDifference, league.PrizeRounding};
    for (int k = 0; k < PrizeEditCount; ++k) {
        amount[At(k)] = SettingToCents(settings[k]);
        values.EditDefaults[At(k)] = amount[At(k)];
    }
    values.EditDefaults[PrizeRoundTo] = 1;
    values.EditMinimums[PrizeRoundTo] = 1;
    values.EditMaximums[PrizeTotal] = MaximumTotalCents;
    amount[PrizeAvailable] = ClampCents(static_cast<double>(amount[PrizeTotal]) - amount[PrizeExpense]);
    amount[PrizeOther] = ClampCents(static_cast<double>(amount[PrizeAvailable]) - amount[PrizeTeams]);
}

void UpdatePrizeAmounts(kit::FormValues& values) {
    WriteTraceLine("UpdatePrizeAmounts");
    auto& amount = values.EditValues;
    if (amount[PrizeExpense] > amount[PrizeTotal]) amount[PrizeExpense] = amount[PrizeTotal];
    amount[PrizeAvailable] = ClampCents(static_cast<double>(amount[PrizeTotal]) - amount[PrizeExpense]);
    if (amount[PrizeTeams] > amount[PrizeAvailable]) amount[PrizeTeams] = amount[PrizeAvailable];
    amount[PrizeOther] = ClampCents(static_cast<double>(amount[PrizeAvailable]) - amount[PrizeTeams]);
    values.EditMaximums[PrizeExpense] = amount[PrizeTotal];
    values.EditMaximums[PrizeTeams] = amount[PrizeAvailable];
    const int perPosition = PerPositionMaximum(amount[PrizeTeams]);
    values.EditMaximums[PrizeDifference] = perPosition;
    values.EditMaximums[PrizeRoundTo] = perPosition;
    // Below a cent a position the rounding is held at 0, as without teams (OK stores it as one cent); otherwise it
    // is at least a cent.
    values.EditMinimums[PrizeRoundTo] = perPosition >= 1 ? 1 : 0;
    // The limits of these two move with the money: what they show is brought within them, raised or lowered (a
    // maximum below the minimum, from a damaged negative amount, wins).
    for (int k : {PrizeDifference, PrizeRoundTo})
        amount[At(k)] = std::min(std::max(amount[At(k)], values.EditMinimums[At(k)]), values.EditMaximums[At(k)]);
}

void CheckPrizeAmount(kit::FormValues& values, int k, const std::string& text) {
    WriteTraceLine("CheckPrizeAmount");
    CheckPrizeCents(values, k, DollarsToCents(ReadMoneyText(text)));
}

void CheckPrizeCents(kit::FormValues& values, int k, long long value) {
    WriteTraceLine("CheckPrizeCents");
    const int minimum = values.EditMinimums[At(k)];
    const int maximum = values.EditMaximums[At(k)];
    if (value < minimum || value > maximum) {
        kit::Svc().Beep();
        kit::Svc().MessageBox(
            "Number must be between " + MoneyPictureText(minimum) + " and " + MoneyPictureText(maximum), "Out of Range",
            kit::MbOk | kit::MbTaskModal);
        values.EditValues[At(k)] = values.EditDefaults[At(k)];
        return;
    }
    values.EditValues[At(k)] = static_cast<int32_t>(value);
}

long long SumCollectedFees() {
    WriteTraceLine("SumCollectedFees");
    int feeStat = -1;
    const int extraCount = std::clamp(league.ExtraStatCount, 0, static_cast<int>(league.ExtraStatAbbrevs.size()));
    for (int i = 0; i < extraCount && feeStat < 0; ++i) {
        if (IsFeesAbbreviation(league.ExtraStatAbbrevs[static_cast<std::size_t>(i)])) feeStat = i;
    }
    if (feeStat < 0 || StatFirstExtra + feeStat > MaxStatColumn) return 0;
    const auto column = static_cast<std::size_t>(StatFirstExtra + feeStat);
    const double fee = DecimalOfSingle(league.WeeklyFee);
    double sum = 0;
    auto add = [&sum, fee, column](int nameIndex) {
        if (nameIndex < 0 || nameIndex > MaxNameIndex) return;
        sum += fee * DecimalOfSingle(league.StatTable[static_cast<std::size_t>(nameIndex)][column]);
    };
    for (int sub = 1; sub <= std::min(league.SubCount, MaxSubNumber); ++sub)
        add(league.SubList[static_cast<std::size_t>(sub)]);
    for (int team = 1; team <= std::min(league.TeamCount, MaxTeamNumber); ++team) {
        for (int slot = 1; slot <= std::min(league.PlayersPerTeam, MaxRosterSlot); ++slot)
            add(league.RosterTable[static_cast<std::size_t>(team)][static_cast<std::size_t>(slot)]);
    }
    kit::Svc().Beep();
    return DollarsToCents(sum);
}

void StoreTeamPrizes(const std::array<std::string, PrizeEditCount>& texts, bool byPosition, bool atSplits) {
    WriteTraceLine("StoreTeamPrizes");
    league.TotalMoneyAvailable = static_cast<float>(ReadMoneyText(texts[PrizeTotal]));
    league.LeagueExpenseMoney = static_cast<float>(ReadMoneyText(texts[PrizeExpense]));
    league.TeamPrizeMoney = static_cast<float>(ReadMoneyText(texts[PrizeTeams]));
    league.PositionDifference = static_cast<float>(ReadMoneyText(texts[PrizeDifference]));
    if (league.PositionDifference == 0) league.PositionDifference = 10;
    league.PrizeRounding = ReadMoneyText(texts[PrizeRoundTo]);
    if (league.PrizeRounding == 0) league.PrizeRounding = 0.01;
    league.PrizesByPosition = byPosition ? 1 : 0;
    league.PrizesAtSplits = atSplits ? 1 : 0;
}
