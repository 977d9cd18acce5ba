// The setup file (.DT0). Lines, each a write statement ended by CR LF (own line = alone on its line):
//   1 data version | 2 league name, sport, sport count | 3-6 officer name index, name, title
//   7 players per team, teams, subs, handicap method | 8 odd-team flag, names, team slots, weeks processed,
//   scheduled weeks, games per series | 9 pairs per week, weekly fee (single), scoring by sex, start week,
//   print copies, incomplete schedule | 10 sessions, current session, reserved 0, games to establish,
//   points per game team, player | 11 players per week, sort with handicap, unearned pins, absentee percent,
//   points per series team, player | 12 top awards, games to qualify, awards by sex, subs qualify, recalc
//   handicap awards | 13 match point options 0 and 1, max players per week, max subs, custom awards
//   14 high game points, high game option, auto win, classes, stat reset options, extra stats
//   15 category words 0 and 1 | 16-39 session start i, reset class i (own lines) | 40-52 class ends 0..12
//   53-62 extra stat abbreviation, name | 63-71 per table c: percent, scratch base; absentee, vacancy;
//   maximum, win-forfeit | lanes 1..teams | thresholds (value 0..3 of rows 0..custom awards) | 52 week dates
//   day number | tail blocks P, M, S, L, B, A (each may be missing at the end of an older file).
#include "store/setup_file.h"

#include <cstdio>
#include <string>

#include "base/error_box.h"
#include "base/trace.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/sports_file.h"
#include "store/text_codec.h"
#include "store/whole_file.h"

namespace {

constexpr const char* ReadLabel = "(E09) DT0 read";
constexpr const char* WriteLabel = "(E10) DT0 write";
constexpr char NameQuote = '_';
constexpr char FreeTextQuote = '\'';
constexpr int32_t MaxLineupPosition = 10;  // the week's tables hold lineup positions up to 10
constexpr int32_t DefaultMaxPlayersPerWeek = 10;

// A count or index read from the file must lie in its table; otherwise it is set to its lowest value and the
// reading stops with error 9 (or 62 when the count was not there because the file ended).
bool InBounds(TextReader& in, int32_t& value, int32_t low, int32_t high) {
    if (value >= low && value <= high) return true;
    value = low;
    in.Fail(in.AtEnd() ? TextErrorPastEnd : TextErrorOutOfRange);
    return false;
}

// The largest magnitude of a setup value that is a score, an average, a handicap figure or a lane: far above
// what any sport uses, and small enough that the handicap arithmetic on it never overflows 32 bits.
constexpr int32_t MaxSetupValue = 100000;
// Handicap percentages.
constexpr int32_t MaxPercent = 1000;
// The award numbers of the award order.
constexpr int32_t MaxAwardNumber = 99;

bool InSetupRange(TextReader& in, int32_t& value) {
    if (value >= -MaxSetupValue && value <= MaxSetupValue) return true;
    value = 0;
    in.Fail(TextErrorOutOfRange);
    return false;
}

void ApplyPetersonDefaults() {
    league.PetersonBonus = league.PetersonBasis = league.PetersonRecipients = 0;
    league.PetersonSetSize.fill(25);
    league.WinForfeitPercentOption = 0;
}

void ApplyPrizeDefaults() {
    league.TotalMoneyAvailable = 100;
    league.LeagueExpenseMoney = 0;
    league.TeamPrizeMoney = 100;
    league.PositionDifference = 1;
    league.PrizeRounding = 1;
    league.PrizesByPosition = 1;
    league.PrizesAtSplits = 1;
}

void ApplyAwardOrderDefaults() {
    SetDefaultAwardPriority();
    league.OneAwardPerCategory = league.OneAwardOverall = 0;
}

bool ReadSetupItems(TextReader& in);

// Reads the whole text into the tables; false when a bound was broken (the rest is not read). The league's sport
// is read only from a file that read cleanly, so a damaged file gives its own failure alone and never makes the
// sports file repaired; the class end that the sport would set is the file's own.
bool ReadSetupText(TextReader& in) {
    if (!ReadSetupItems(in) || in.LastError() != 0) return false;
    const int32_t classEnd = league.ClassEnds[0];
    ReadSportRecord(league.LeagueSport);
    league.ClassEnds[0] = classEnd;
    return true;
}

bool ReadSetupItems(TextReader& in) {
    League& l = league;
    in.Text();  // the data version, checked by the open routine
    l.LeagueName = in.Text();
    l.LeagueSport = in.Whole();
    l.SportCount = in.Whole();

    for (Officer& officer : l.OfficerTable) {
        officer.NameIndex = in.Whole();
        if (!InBounds(in, officer.NameIndex, -1, MaxNameIndex)) return false;
        officer.Name = in.Text();
        officer.Title = in.Text();
    }
    l.PlayersPerTeam = in.Whole();
    l.TeamCount = in.Whole();
    l.SubCount = in.Whole();
    l.HandicapMethod = in.Whole();
    if (!InBounds(in, l.PlayersPerTeam, 0, MaxRosterSlot) || !InBounds(in, l.TeamCount, 0, MaxTeamNumber) ||
        !InBounds(in, l.SubCount, 0, MaxSubNumber))
        return false;
    l.OddTeamFlag = in.Whole();
    l.NameCount = in.Whole();
    l.TeamSlotCount = in.Whole();
    l.WeeksProcessed = in.Whole();
    l.ScheduledWeeks = in.Whole();
    l.GamesPerSeries = in.Whole();
    // Week counts index the week dates; a series indexes the twelve game scores and the thirteen team totals.
    if (!InBounds(in, l.NameCount, 0, MaxNameIndex) || !InBounds(in, l.TeamSlotCount, 0, MaxTeamNumber) ||
        !InBounds(in, l.WeeksProcessed, 0, MaxWeek) || !InBounds(in, l.ScheduledWeeks, 0, MaxWeek) ||
        !InBounds(in, l.GamesPerSeries, 0, 12))
        return false;
    l.PairsPerWeek = in.Whole();
    l.WeeklyFee = in.Single();
    l.SeparateScoringBySex = in.Whole();
    l.StartWeek = in.Whole();
    program.PrintCopies = in.Whole();
    l.IncompleteScheduleFlag = in.Whole();
    if (!InBounds(in, l.StartWeek, 0, MaxWeek) || !InBounds(in, program.PrintCopies, 0, MaxSetupValue)) return false;
    if (l.TeamCount / 2 != l.PairsPerWeek) l.PairsPerWeek = l.TeamCount / 2;

    l.SessionCount = in.Whole();
    l.CurrentSession = in.Whole();
    in.Whole();  // reserved
    l.MinGamesToEstablish = in.Whole();
    l.PointsPerGameTeam = in.Whole();
    l.PointsPerGamePlayer = in.Whole();
    if (!InBounds(in, l.SessionCount, 1, MaxSession) || !InBounds(in, l.CurrentSession, 1, MaxSession)) return false;
    l.PlayersPerWeek = in.Whole();
    l.SortWithHandicap = in.Whole();
    l.CreditUnearnedPins = in.Whole();
    l.AbsenteePercentOption = in.Whole();
    l.PointsPerSeriesTeam = in.Whole();
    l.PointsPerSeriesPlayer = in.Whole();
    l.TopAwardCount = in.Whole();
    l.GamesToQualify = in.Whole();
    l.SeparateAwardsBySex = in.Whole();
    l.SubsQualify = in.Whole();
    l.RecalcHandicapAwards = in.Whole();
    l.MatchPointOptions[0] = in.Whole();
    l.MatchPointOptions[1] = in.Whole();
    l.MaxPlayersPerWeek = in.Whole();
    l.MaxSubs = in.Whole();
    l.CustomAwardCount = in.Whole();
    // No maximum stored means the default; the lineup indexes the week's tables, so it stays within the maximum.
    if (l.MaxPlayersPerWeek == 0) l.MaxPlayersPerWeek = DefaultMaxPlayersPerWeek;
    if (!InBounds(in, l.MaxPlayersPerWeek, 1, MaxLineupPosition) ||
        !InBounds(in, l.PlayersPerWeek, 0, l.MaxPlayersPerWeek))
        return false;
    // The substitute limit likewise: none stored means the full substitute list, which it never exceeds.
    if (l.MaxSubs == 0) l.MaxSubs = MaxSubNumber;
    if (!InBounds(in, l.MaxSubs, 1, MaxSubNumber)) return false;
    // Any negative count means no custom awards.
    if (l.CustomAwardCount < 0) l.CustomAwardCount = -1;
    if (!InBounds(in, l.CustomAwardCount, -1, MaxCustomAward)) return false;
    l.HighGamePoints = in.Whole();
    l.HighGameOption = in.Whole();
    l.AutoWinOnForfeit = in.Whole();
    l.ClassCount = in.Whole();
    l.StatResetOptions = in.Whole();
    l.ExtraStatCount = in.Whole();
    if (!InBounds(in, l.ClassCount, 0, MaxSession) || !InBounds(in, l.ExtraStatCount, 0, 10)) return false;
    ConvertStatResetOptions();

    l.CategoryWords[0] = in.Text();
    l.CategoryWords[1] = in.Text();
    for (int i = 0; i <= 11; ++i) {
        l.SessionStart[i] = in.Whole();
        l.SessionResetClass[i] = in.Whole();
        if (!InBounds(in, l.SessionStart[i], -MaxWeek - 1, MaxWeek + 1)) return false;
    }
    for (int i = 0; i <= 12; ++i) {
        l.ClassEnds[i] = in.Whole();
        if (!InSetupRange(in, l.ClassEnds[i])) return false;
    }
    for (int i = 0; i <= 9; ++i) {
        l.ExtraStatAbbrevs[i] = in.FixedText(5);
        l.ExtraStatNames[i] = in.FixedText(20);
        l.StatNames[StatFirstExtra + i] = l.ExtraStatNames[i];
    }

    int64_t handicapSum = 0;  // a garbled file's values may not fit 32 bits when added
    for (int c = 0; c <= 2; ++c) {
        l.HandicapPercent[c] = in.Whole();
        l.ScratchBase[c] = in.Whole();
        l.AbsenteeDeduction[c] = in.Whole();
        l.VacancyScore[c] = in.Whole();
        l.HandicapMaximum[c] = in.Whole();
        l.WinForfeitDeduction[c] = in.Whole();
        for (int32_t* value : {&l.ScratchBase[c], &l.AbsenteeDeduction[c], &l.VacancyScore[c], &l.HandicapMaximum[c],
                               &l.WinForfeitDeduction[c]})
            if (!InSetupRange(in, *value)) return false;
        if (!InBounds(in, l.HandicapPercent[c], -MaxPercent, MaxPercent)) return false;
        handicapSum += int64_t{l.ScratchBase[c]} + l.HandicapPercent[c];
    }
    if (l.SeparateScoringBySex == 0) {
        l.ScratchBase[1] = l.ScratchBase[0];
        l.HandicapPercent[1] = l.HandicapPercent[0];
        l.HandicapMaximum[1] = l.HandicapMaximum[0];
        l.VacancyScore[1] = l.VacancyScore[0];
        l.AbsenteeDeduction[1] = l.AbsenteeDeduction[0];
        l.WinForfeitDeduction[1] = l.WinForfeitDeduction[0];
    }
    if (handicapSum == 0) l.HandicapMethod = 1;

    for (int slot = 1; slot <= l.TeamCount; ++slot) {
        l.LaneTable[slot] = in.Whole();
        if (!InBounds(in, l.LaneTable[slot], 0, MaxSetupValue)) return false;
    }
    for (int row = 0; row <= l.CustomAwardCount; ++row)
        for (int value = 0; value <= 3; ++value) l.AwardThresholdTable[value][row] = in.Whole();
    for (int week = 1; week <= MaxWeek; ++week) l.WeekDates[week] = in.FixedText(8);

    // The optional tail: an older file ends at a block boundary and the missing blocks take their defaults.
    bool atEnd = in.AtEnd();
    if (!atEnd) in.Text();  // the day number of the writing
    atEnd = atEnd || in.AtEnd();
    if (atEnd) {
        ApplyPetersonDefaults();
    } else {
        l.PetersonBonus = in.Whole();
        l.PetersonBasis = in.Whole();
        l.PetersonRecipients = in.Whole();
        for (int c = 0; c <= 2; ++c) l.PetersonSetSize[c] = in.Whole();
        l.WinForfeitPercentOption = in.Whole();
    }
    atEnd = atEnd || in.AtEnd();
    if (atEnd) {
        ApplyPrizeDefaults();
    } else {
        l.TotalMoneyAvailable = in.Single();
        l.LeagueExpenseMoney = in.Single();
        l.TeamPrizeMoney = in.Single();
        l.PositionDifference = in.Single();
        l.PrizeRounding = in.Double();
        l.PrizesByPosition = in.Double();
        l.PrizesAtSplits = in.Double();
    }
    atEnd = atEnd || in.AtEnd();
    if (atEnd) {
        ApplyStandingSheetDefaults();
    } else {
        l.ShowExtraStatAwards = in.Whole();
        l.NamesOnRight = in.Whole();
        l.ShowLeagueName = in.Whole();
        l.ShowOfficerNames = in.Whole();
        l.ShowTeamStandings = in.Whole();
        l.ShowLeagueAverage = in.Whole();
        l.ShowNextWeekSchedule = in.Whole();
        l.ShowStandardAwards = in.Whole();
    }
    atEnd = atEnd || in.AtEnd();
    l.PhoneLabel = atEnd ? std::string("PHONE") : in.Text();
    atEnd = atEnd || in.AtEnd();
    if (atEnd) {
        l.BracketCount = 0;
    } else {
        l.BracketCount = in.Whole();
        if (!InBounds(in, l.BracketCount, 0, MaxBrackets)) return false;
        for (int b = 0; b < l.BracketCount; ++b) {
            for (int f = 0; f < BracketFieldCount; ++f) l.BracketSettings[b][f] = in.Whole();
            if (!InBounds(in, l.BracketSettings[b][2], 0, BracketMatchCount)) return false;
        }
    }
    atEnd = atEnd || in.AtEnd();
    if (atEnd) {
        ApplyAwardOrderDefaults();
    } else {
        l.OneAwardPerCategory = in.Whole();
        l.OneAwardOverall = in.Whole();
        for (int i = 0; i <= 9; ++i) {
            l.AwardPriority[i] = in.Whole();
            if (!InBounds(in, l.AwardPriority[i], 0, MaxAwardNumber)) return false;
        }
    }
    return true;
}

std::string BuildSetupText() {
    const League& l = league;
    TextWriter out;
    auto line = [&out](std::initializer_list<int32_t> values) {
        for (int32_t value : values) out.Whole(value);
        out.EndLine();
    };
    auto own = [&out](int32_t value) {
        out.Whole(value);
        out.EndLine();
    };

    out.Text(program.DataVersionText, FreeTextQuote);
    out.EndLine();
    out.Text(l.LeagueName, NameQuote);
    out.Whole(l.LeagueSport);
    out.Whole(l.SportCount);
    out.EndLine();
    for (const Officer& officer : l.OfficerTable) {
        out.Whole(officer.NameIndex);
        out.Text(officer.Name, NameQuote);
        out.Text(officer.Title, FreeTextQuote);
        out.EndLine();
    }
    line({l.PlayersPerTeam, l.TeamCount, l.SubCount, l.HandicapMethod});
    line({l.OddTeamFlag, l.NameCount, l.TeamSlotCount, l.WeeksProcessed, l.ScheduledWeeks, l.GamesPerSeries});
    out.Whole(l.PairsPerWeek);
    out.Single(l.WeeklyFee);
    line({l.SeparateScoringBySex, l.StartWeek, program.PrintCopies, l.IncompleteScheduleFlag});
    line({l.SessionCount, l.CurrentSession, 0, l.MinGamesToEstablish, l.PointsPerGameTeam, l.PointsPerGamePlayer});
    line({l.PlayersPerWeek, l.SortWithHandicap, l.CreditUnearnedPins, l.AbsenteePercentOption, l.PointsPerSeriesTeam,
          l.PointsPerSeriesPlayer});
    line({l.TopAwardCount, l.GamesToQualify, l.SeparateAwardsBySex, l.SubsQualify, l.RecalcHandicapAwards});
    line({l.MatchPointOptions[0], l.MatchPointOptions[1], l.MaxPlayersPerWeek, l.MaxSubs, l.CustomAwardCount});
    line({l.HighGamePoints, l.HighGameOption, l.AutoWinOnForfeit, l.ClassCount, l.StatResetOptions, l.ExtraStatCount});
    out.Text(l.CategoryWords[0], FreeTextQuote);
    out.Text(l.CategoryWords[1], FreeTextQuote);
    out.EndLine();
    for (int i = 0; i <= 11; ++i) {
        own(l.SessionStart[i]);
        own(l.SessionResetClass[i]);
    }
    for (int i = 0; i <= 12; ++i) own(l.ClassEnds[i]);
    for (int i = 0; i <= 9; ++i) {
        out.Text(FixedText(l.ExtraStatAbbrevs[i], 5), NameQuote);
        out.Text(FixedText(l.ExtraStatNames[i], 20), NameQuote);
        out.EndLine();
    }
    for (int c = 0; c <= 2; ++c) {
        line({l.HandicapPercent[c], l.ScratchBase[c]});
        line({l.AbsenteeDeduction[c], l.VacancyScore[c]});
        line({l.HandicapMaximum[c], l.WinForfeitDeduction[c]});
    }
    for (int slot = 1; slot <= l.TeamCount && slot <= MaxTeamNumber; ++slot) own(l.LaneTable[slot]);
    for (int row = 0; row <= l.CustomAwardCount && row <= MaxCustomAward; ++row)
        for (int value = 0; value <= 3; ++value) own(l.AwardThresholdTable[value][row]);
    for (int week = 1; week <= MaxWeek; ++week) {
        out.Text(FixedText(l.WeekDates[week], 8), FreeTextQuote);
        out.EndLine();
    }
    const kit::DateTime today = kit::Svc().Now();
    char todayText[16];
    std::snprintf(todayText, sizeof todayText, "%02d-%02d-%04d", today.Month, today.Day, today.Year);
    out.Text(std::to_string(DateToDayNumber(todayText)), FreeTextQuote);
    out.EndLine();

    line({l.PetersonBonus, l.PetersonBasis, l.PetersonRecipients});
    for (int c = 0; c <= 2; ++c) own(l.PetersonSetSize[c]);
    own(l.WinForfeitPercentOption);
    out.Single(l.TotalMoneyAvailable);
    out.Single(l.LeagueExpenseMoney);
    out.Single(l.TeamPrizeMoney);
    out.Single(l.PositionDifference);
    out.Double(l.PrizeRounding);
    out.EndLine();
    out.Double(l.PrizesByPosition);
    out.Double(l.PrizesAtSplits);
    out.EndLine();
    line({l.ShowExtraStatAwards, l.NamesOnRight, l.ShowLeagueName, l.ShowOfficerNames, l.ShowTeamStandings,
          l.ShowLeagueAverage, l.ShowNextWeekSchedule, l.ShowStandardAwards});
    out.Text(l.PhoneLabel, FreeTextQuote);
    out.EndLine();
    const int brackets = l.BracketCount < 0 ? 0 : (l.BracketCount > MaxBrackets ? MaxBrackets : l.BracketCount);
    own(brackets);
    for (int b = 0; b < brackets; ++b)
        for (int f = 0; f < BracketFieldCount; ++f) own(l.BracketSettings[b][f]);
    line({l.OneAwardPerCategory, l.OneAwardOverall});
    for (int i = 0; i <= 9; ++i) own(l.AwardPriority[i]);
    return out.Bytes();
}

}  // namespace

void ApplyStandingSheetDefaults() {
    league.ShowExtraStatAwards = 1;
    league.NamesOnRight = 0;
    league.ShowLeagueName = league.ShowOfficerNames = league.ShowTeamStandings = 1;
    league.ShowLeagueAverage = league.ShowNextWeekSchedule = league.ShowStandardAwards = 1;
}

void ConvertStatResetOptions() {
    WriteTraceLine("ConvertStatResetOptions");
    uint32_t options = static_cast<uint32_t>(league.StatResetOptions);
    if (options & (1u << 5)) return;
    int32_t old = league.StatResetOptions;
    uint32_t converted = 1u << 5;
    if (old >= 10) {
        converted |= 1u << 6;
        old -= 10;
    }
    // A value outside the old form sets no scope bit, which the split-season setup reads as teams and players.
    if (old >= 0 && old <= 2) converted |= 1u << (7 + old);
    for (int bit = 11; bit <= 30; ++bit) converted |= 1u << bit;
    league.StatResetOptions = static_cast<int32_t>(converted);
}

int TryReadSetupFile() {
    WriteTraceLine("ReadSetupFile");
    return ReadLeagueTextFile(".DT0", [](TextReader& in) { ReadSetupText(in); });
}

void ReadSetupFile() {
    const int error = TryReadSetupFile();
    if (error != 0) ShowProgramError(error, ReadLabel);
}

void WriteSetupFile() {
    WriteTraceLine("WriteSetupFile");
    // The sport record is rewritten only from a sport that was read: empty words would wipe the record.
    if (league.LeagueSport >= 1 && league.LeagueSport <= MaxSport && !league.SportTerms[0].empty())
        WriteSportRecord(league.LeagueSport);
    const int error = ReplaceWholeFile(LeagueFileWritePath(".DT0"), BuildSetupText());
    if (error != 0) ShowProgramError(error, WriteLabel);
}
