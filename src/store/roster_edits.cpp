// Roster edits: adding and dropping teams, players and substitutes.
// A new name record's statistics row goes into every session's block. Rows created together (a whole team, a
// whole new league) are collected and written once per session when the outermost edit ends, so building a
// league rewrites each block once rather than once per record.
#include "store/roster_edits.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/league_record_files.h"
#include "store/score_file.h"
#include "store/statistics_file.h"
#include "store/team_averages.h"

namespace {

constexpr int HighestStoredName = MaxNameIndex - 1;  // the name file stores records 0..2099
const char* const PlaceholderPhone = "999-999-9999";
const char* const SubsAtMaximum = "NUMBER OF SUBS AT MAXIMUM; CAN'T KEEP THIS PLAYER AS A SUB";

int batchDepth = 0;
std::vector<std::pair<int, StatRow>> pendingRows;

int FirstFreeNameRecord() {
    for (int index = 0; index <= HighestStoredName; ++index)
        if (IsNameRecordFree(index)) return index;
    return -1;
}

int SubLimit() {
    return std::min(league.MaxSubs, MaxSubNumber);
}

// Writes the collected rows: the current session's block whole from memory, and in every other session's
// block only the collected rows, the other rows of those blocks staying as they are.
void FlushPendingStatRows() {
    if (pendingRows.empty()) return;
    WriteSessionStatistics(league.CurrentSession);
    auto current = std::make_unique<StatTableType>(league.StatTable);
    for (int session = 1; session <= MaxSession; ++session) {
        if (session == league.CurrentSession) continue;
        ReadSessionStatistics(session);
        for (const auto& [index, row] : pendingRows) league.StatTable[index] = row;
        WriteSessionStatistics(session);
    }
    league.StatTable = *current;
    pendingRows.clear();
}

// Collects the statistics rows of the records created while it lives; the outermost one writes them.
class StatRowBatch {
public:
    StatRowBatch() { ++batchDepth; }
    ~StatRowBatch() { Finish(); }
    void Finish() {
        if (m_finished) return;
        m_finished = true;
        if (--batchDepth == 0) FlushPendingStatRows();
    }
    StatRowBatch(const StatRowBatch&) = delete;
    StatRowBatch& operator=(const StatRowBatch&) = delete;

private:
    bool m_finished = false;
};

}  // namespace

int CountFreeNameRecords() {
    WriteTraceLine("CountFreeNameRecords");
    int count = 0;
    for (int index = 0; index <= HighestStoredName; ++index)
        if (IsNameRecordFree(index)) ++count;
    return count;
}

void MakePlaceholderName(std::string& name, std::string& phone, int rosterSlot, int teamSlot, int& tableIndex,
                         int& startingAverage) {
    WriteTraceLine("MakePlaceholderName");
    if (league.ScoreRecord.PlayerType == PlayerVacancy)
        name = FixedText("*VACANCY" + JoinedNumber(teamSlot * 100 + rosterSlot), 20);
    else
        name = FixedText("SUBSTITUTE" + JoinedNumber(league.SubCount), 20);
    phone = PlaceholderPhone;
    tableIndex = 1;
    startingAverage = league.VacancyScore[1];
}

void CreateNameRecord(const std::string& name, const std::string& phone, int& nameIndex, int rosterSlot, int teamSlot,
                      int tableIndex, int startingAverage) {
    WriteTraceLine("CreateNameRecord");
    const int index = FirstFreeNameRecord();
    if (index < 0) {
        ShowMessage("NUMBER OF NAMES AT MAXIMUM; CAN'T ADD A NAME");
        nameIndex = -1;
        return;
    }
    kit::Svc().SetBusyCursor(true);
    league.NameCount += 1;
    league.NameTable[index] = FixedText(name, 20);
    league.PhoneTable[index] = FixedText(phone, 12);
    league.EstablishingFlags[index] = 0;
    league.GamesToEstablish[index] = league.MinGamesToEstablish;
    if (teamSlot != 0)
        league.RosterTable[teamSlot][rosterSlot] = index;
    else
        league.SubList[rosterSlot] = index;

    StatRow& row = league.StatTable[index];
    for (int column = 0; column < MaxStatColumn; ++column) row[column] = 0;
    row[StatSexOrPosition] = static_cast<float>(tableIndex);
    row[StatStartingAverage] = static_cast<float>(startingAverage);
    row[StatCurrentAverage] = static_cast<float>(startingAverage);
    row[StatHandicap] = static_cast<float>(ComputeHandicap(startingAverage, tableIndex));
    row[StatClassification] = static_cast<float>(ClassifyByAverage(index));
    {
        StatRowBatch batch;
        pendingRows.emplace_back(index, row);
    }

    if (rosterSlot != 0 && teamSlot != 0) {
        PlayerWeekRecord& record = league.ScoreRecord;
        record.WeekHandicap = static_cast<int>(row[StatHandicap]);
        record.WeekPoints = 0;
        record.IncompleteGames = 0;
        record.GameScores.fill(0);
        // All eleven extra values, so a new record never carries a value of the record last loaded.
        record.ExtraStatValues.fill(0);
        for (int week = league.WeeksProcessed + 1; week <= MaxWeek; ++week)
            WriteScoreRecord(week, teamSlot, rosterSlot, index);
    }
    kit::Svc().SetBusyCursor(false);
    nameIndex = index;
}

void FillVacancySlot(int rosterSlot, int teamSlot) {
    WriteTraceLine("FillVacancySlot");
    league.ScoreRecord.PlayerType = PlayerVacancy;
    std::string name;
    std::string phone;
    int tableIndex = 0;
    int startingAverage = 0;
    MakePlaceholderName(name, phone, rosterSlot, teamSlot, tableIndex, startingAverage);
    int index = -1;
    CreateNameRecord(name, phone, index, rosterSlot, teamSlot, tableIndex, startingAverage);
}

void DropPlayerFromTeam(int teamSlot, int rosterSlot) {
    WriteTraceLine("DropPlayerFromTeam");
    if (teamSlot < 1 || teamSlot > MaxTeamNumber || rosterSlot < 1 || rosterSlot > league.PlayersPerTeam ||
        rosterSlot > MaxRosterSlot || !IsTeamSlotActive(teamSlot))
        return;
    // The dropped player is kept as a substitute, and a vacancy takes the roster place. Without room for both
    // the drop is refused before anything changes: letting the player go would hand its record, statistics and
    // processed scores to the vacancy.
    if (league.SubCount >= SubLimit()) {
        ShowMessage(SubsAtMaximum);
        return;
    }
    if (CountFreeNameRecords() == 0) {
        ShowMessage("NUMBER OF NAMES AT MAXIMUM; CAN'T DROP THIS PLAYER");
        return;
    }
    const int player = league.RosterTable[teamSlot][rosterSlot];
    const int team = league.RosterTable[teamSlot][0];
    const std::string question =
        "Player " + TrimBlanks(league.NameTable[player]) + " on team " + TrimBlanks(league.NameTable[team]) + CrLf +
        CrLf + "This player is about to be dropped from the team" + CrLf + "The player will be kept as a substitute " +
        LowerCaseText(league.SportTerms[4]) + CrLf + CrLf + "ARE YOU SURE YOU WANT TO DO THIS?" + CrLf;
    if (kit::Svc().MessageBox(question, "WARNING",
                              kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal) != kit::IdYes)
        return;
    league.SubCount += 1;
    league.SubList[league.SubCount] = player;
    FillVacancySlot(rosterSlot, teamSlot);
}

void DropTeamFromLeague(int teamSlot) {
    WriteTraceLine("DropTeamFromLeague");
    // Dropping a slot that holds no team would only corrupt the counts.
    if (teamSlot < 1 || teamSlot > MaxTeamNumber || !IsTeamSlotActive(teamSlot)) return;
    const int lastSlot = std::min(league.PlayersPerTeam, MaxRosterSlot);
    // Every player of the team is kept as a substitute; without room for all of them nothing is dropped.
    if (league.SubCount + std::max(lastSlot, 0) > SubLimit()) {
        ShowMessage(SubsAtMaximum);
        return;
    }
    const std::string players = LowerCaseText(league.SportTerms[5]);
    const std::string question = league.NameTable[league.RosterTable[teamSlot][0]] + CrLf + CrLf +
                                 "This entire team is about to be dropped from the league" + CrLf + "The " + players +
                                 " on the team will be kept as substitute " + players + CrLf + CrLf +
                                 "ARE YOU SURE YOU WANT TO DO THIS?" + CrLf;
    if (kit::Svc().MessageBox(question, "WARNING",
                              kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal) != kit::IdYes)
        return;
    auto& roster = league.RosterTable[teamSlot];
    roster[0] = 0;
    for (int slot = 1; slot <= lastSlot; ++slot) {
        const int player = roster[slot];
        roster[slot] = 0;
        league.SubCount += 1;
        league.SubList[league.SubCount] = player;
        ShowInformation(
            league.NameTable[player] + CrLf + CrLf + "is now sub number" + JoinedNumber(league.SubCount) + CrLf,
            "NEW SUBSTITUTE");
    }
    league.TeamCount -= 1;
    if (teamSlot == league.TeamSlotCount) league.TeamSlotCount -= 1;
}

void AddSubstitute() {
    WriteTraceLine("AddSubstitute");
    if (league.NameCount >= MaxNameIndex || league.SubCount >= SubLimit() || CountFreeNameRecords() == 0) {
        ShowMessage("NUMBER OF " + UpperCaseText(league.SportTerms[5]) + " AT MAXIMUM; CAN'T ADD A SUB");
        return;
    }
    league.SubCount += 1;
    league.ScoreRecord.PlayerType = PlayerSubstitute;
    std::string name;
    std::string phone;
    int tableIndex = 0;
    int startingAverage = 0;
    MakePlaceholderName(name, phone, league.SubCount, 0, tableIndex, startingAverage);
    int index = -1;
    CreateNameRecord(name, phone, index, league.SubCount, 0, 1, league.VacancyScore[1]);
}

void AddTeam(int& teamSlot) {
    WriteTraceLine("AddTeam");
    if (league.TeamCount >= MaxTeamsInSchedule) {
        ShowMessage("NUMBER OF TEAMS AT MAXIMUM; CAN'T ADD A TEAM");
        return;
    }
    const int playersPerTeam = std::clamp(league.PlayersPerTeam, 0, MaxRosterSlot);
    // The team's own record and one vacancy per roster place, all or nothing.
    if (CountFreeNameRecords() < playersPerTeam + 1) {
        ShowMessage("NUMBER OF NAMES AT MAXIMUM; CAN'T ADD A TEAM");
        return;
    }
    kit::Svc().SetBusyCursor(true);
    // A score record for every week left of every roster place: the score file is opened once for them all.
    KeptRecordFiles keep;
    StatRowBatch batch;
    league.TeamCount += 1;
    int slot = 1;
    while (slot < MaxTeamNumber && IsTeamSlotActive(slot)) ++slot;
    teamSlot = slot;
    if (slot > league.TeamSlotCount) league.TeamSlotCount = slot;
    int index = -1;
    CreateNameRecord("TEAM" + JoinedNumber(slot), PlaceholderPhone, index, 0, slot, 2, 0);
    for (int rosterSlot = 1; rosterSlot <= playersPerTeam; ++rosterSlot) FillVacancySlot(rosterSlot, slot);
    batch.Finish();
    RecalcTeamStats(slot);
    kit::Svc().SetBusyCursor(false);
}

void CreateTeamsAndSubs() {
    WriteTraceLine("CreateTeamsAndSubs");
    kit::Svc().SetBusyCursor(true);
    KeptRecordFiles keep;
    StatRowBatch batch;
    const int teams = league.TeamCount;
    league.TeamCount = 0;
    league.TeamSlotCount = 0;
    league.NameCount = 0;
    for (int index = 0; index <= HighestStoredName; ++index) league.NameTable[index] = FixedText("?", 20);
    for (auto& roster : league.RosterTable) roster.fill(0);
    const int share = league.SubCount > 0 ? 1 : 0;
    for (int team = 1; team <= teams; ++team) {
        kit::Svc().SetProgress(100 * team / (teams + share));
        int slot = team;
        AddTeam(slot);
    }
    if (league.SubCount > 0) {
        kit::Svc().SetProgress(100);
        const int subs = league.SubCount;
        league.SubCount = 0;
        for (int sub = 1; sub <= subs; ++sub) AddSubstitute();
    }
    batch.Finish();
    kit::Svc().SetBusyCursor(false);
}
