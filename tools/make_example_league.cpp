// Builds the shipped example league "Example League" with the program's own routines, step by step as a
// secretary does it in the program: a new league, its parameters, names, lanes and split season, then week after
// week of lineups entered and processed. The scores come from a fixed seed, so every run writes the same bytes.
// Usage: make_example_league <data folder>
//   The folder must hold SportsInfo.dat and SCHEDULE.DAT; the league's files and SCWARDEN.INI are written there.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/settings_file.h"
#include "brackets/bracket_hooks.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/name_file.h"
#include "store/roster_edits.h"
#include "store/schedule_edits.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/statistics_file.h"
#include "store/team_averages.h"
#include "weekly/session_change.h"
#include "weekly/standings.h"
#include "weekly/week_computation.h"

namespace fs = std::filesystem;

namespace {

const char* const LeagueFile = "Example League";
constexpr int Teams = 8;
constexpr int PlayersEachTeam = 4;
constexpr int Substitutes = 3;
constexpr int PeopleCount = Teams * PlayersEachTeam + Substitutes;
constexpr int SeasonWeeks = 14;
constexpr int SecondSessionWeek = 8;  // session 2 starts here, with its statistics reset
constexpr int WeeksToProcess = 10;
constexpr unsigned Seed = 20210907;
// The season's first night; every week is a week later.
constexpr std::chrono::year_month_day FirstNight{std::chrono::year{2021}, std::chrono::September, std::chrono::day{7}};

constexpr int Female = 0;
constexpr int Male = 1;

struct Person {
    const char* Name;
    int Sex;
};

const std::array<const char*, Teams> TeamNames = {"Pin Pals",     "Gutter Gang", "Split Happens", "Alley Cats",
                                                  "Strike Force", "Spare Parts", "Lucky Lanes",   "Ten Pin Titans"};

// Made-up people: four for each team in roster order, then the substitutes.
const std::array<Person, PeopleCount> People = {{
    {"Ada Quillfeather", Female}, {"Boris Mendelow", Male},     {"Clara Finchley", Female},   {"Dmitri Olsberg", Male},
    {"Edna Parkwell", Female},    {"Felix Trundle", Male},      {"Greta Hallorann", Female},  {"Hugo Brackwater", Male},
    {"Iris Pemberly", Female},    {"Jasper Kettleby", Male},    {"Kora Windham", Female},     {"Leon Ashgrove", Male},
    {"Mabel Thornquist", Female}, {"Nico Farrowby", Male},      {"Opal Gristmere", Female},   {"Percy Lindqvale", Male},
    {"Quinn Bellamore", Female},  {"Rufus Underhay", Male},     {"Selma Crookfield", Female}, {"Tobias Marlowby", Male},
    {"Ursula Dunmore", Female},   {"Victor Stonebridge", Male}, {"Wanda Pickering", Female},  {"Xavier Hollin", Male},
    {"Yolanda Fairbeck", Female}, {"Zeke Ambleworth", Male},    {"Agnes Corriwell", Female},  {"Bertram Quayle", Male},
    {"Cora Lintwhistle", Female}, {"Desmond Orrick", Male},     {"Elsie Vantablum", Female},  {"Franz Hobbleton", Male},
    {"Gilda Marchbank", Female},  {"Horace Plimsby", Male},     {"Ivy Tallowmere", Female},
}};

// Answers every box as a secretary would: OK to notices, Yes to the processing question. Failures reported by the
// program's error box, and any box the build does not foresee, make the build fail.
class ToolServices final : public kit::Services {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override {
        if (caption != "STATISTICS RESET") {
            std::fprintf(stderr, "unexpected box \"%s\": %s\n", caption.c_str(), text.c_str());
            ++Failures;
        }
        return (style & kit::MbButtonMask) == kit::MbYesNo ? kit::IdYes : kit::IdOk;
    }
    void Beep() override {}
    bool InputBox(const std::string&, const std::string&, std::string&) override { return false; }
    std::string OpenFileDialog(const kit::FileDialogRequest&) override { return {}; }
    std::string SaveFileDialog(const kit::FileDialogRequest&) override { return {}; }
    std::string FolderDialog(const std::string&, const std::string&) override { return {}; }
    bool PrinterDialog(kit::PrinterSetup&) override { return false; }
    std::string DefaultPrinterName() override { return {}; }
    void SetProgress(int) override {}
    void PumpEvents() override {}
    void SetBusyCursor(bool) override {}
    kit::DateTime Now() override { return Today; }
    double Random() override { return 0.5; }
    void Randomize(unsigned) override {}
    void ShowAwardPopup(const std::string&) override {}
    bool OpenExternal(const std::string&) override { return false; }

    kit::DateTime Today;
    int Failures = 0;
};

ToolServices services;
std::mt19937 randomNumbers(Seed);

// A whole number 0..count - 1 from the seeded generator (its raw output is the same on every system).
int Draw(int count) {
    return static_cast<int>(randomNumbers() % static_cast<std::uint32_t>(count));
}

std::chrono::year_month_day NightOfWeek(int week) {
    return std::chrono::year_month_day{std::chrono::sys_days{FirstNight} + std::chrono::days{7 * (week - 1)}};
}

// The week's date as the weekly results form takes it: "MM-dd-yy".
std::string WeekDateText(int week) {
    const auto night = NightOfWeek(week);
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%02u-%02d", static_cast<unsigned>(night.month()),
                  static_cast<unsigned>(night.day()), static_cast<int>(night.year()) % 100);
    return text;
}

// File > New: the file name chosen, an empty league laid down and opened.
void NewLeague(const std::string& dataFolder) {
    program.DataPath = dataFolder;
    program.LeagueFileName = LeagueFile;
    CreateEmptyLeagueFiles();
    OpenLeague();
}

// OK of the league parameters form, after the secretary typed the sizes (ten-pin bowling stays the sport).
void SetLeagueParameters() {
    // Typing 4 members ties the players' maximum to the members.
    league.MaxPlayersPerWeek = std::min(PlayersEachTeam, 10);
    league.MaxSubs = league.MaxSubs > 0 ? league.MaxSubs : 100;
    league.TeamCount = Teams;
    league.PlayersPerTeam = PlayersEachTeam;
    league.PlayersPerWeek = PlayersEachTeam;
    league.SubCount = Substitutes;
    league.StartWeek = 1;
    league.WeeksProcessed = league.StartWeek - 1;
    league.ScheduledWeeks = SeasonWeeks;
    league.TeamSlotCount = 0;
    league.NameCount = 0;
    for (int index = 0; index < MaxNameIndex; ++index) league.NameTable[index] = "?";
    for (int team = 1; team <= MaxTeamNumber; ++team) league.RosterTable[team].fill(0);
    league.ScratchBase[2] = league.PlayersPerWeek * 180;
    CreateTeamsAndSubs();
    league.CurrentSession = 1;
    league.SessionCount = 1;
    RebuildSchedule();
    for (int k = 1; k <= league.TeamCount; ++k) league.LaneTable[k] = 100 + k;
    SaveAllLeagueFiles();
    OpenLeague();
}

// The teams and players editor: names, categories, phones and starting averages typed into its grid.
void EnterPlayer(int teamSlot, int name, const Person& person, int phoneNumber, int startingAverage) {
    league.NameTable[name] = FixedText(person.Name, 20);
    char phone[13];
    std::snprintf(phone, sizeof phone, "555-555-%04d", phoneNumber);
    league.PhoneTable[name] = FixedText(phone, 12);
    for (int session = 1; session <= league.SessionCount; ++session) {
        ReadSessionStatistics(session);
        auto& row = league.StatTable[name];
        row[StatSexOrPosition] = static_cast<float>(person.Sex);
        row[StatStartingAverage] = static_cast<float>(startingAverage);
        row[StatCurrentAverage] = static_cast<float>(startingAverage);
        row[StatHandicap] = static_cast<float>(ComputeHandicap(startingAverage, person.Sex));
        if (teamSlot != 0) RecalcTeamStats(teamSlot);
        WriteSessionStatistics(session);
    }
    ReadSessionStatistics(league.CurrentSession);
}

// How well each person really bowls: the middle of the scores drawn for them.
std::array<int, People.size()> trueAverage{};

void EnterTeamsAndPlayers() {
    for (int t = 1; t <= Teams; ++t) league.NameTable[league.RosterTable[t][0]] = FixedText(TeamNames[t - 1], 20);
    for (std::size_t p = 0; p < People.size(); ++p) {
        trueAverage[p] = People[p].Sex == Female ? 110 + Draw(56) : 130 + Draw(61);
        // Last season's average, a few pins off this season's form.
        const int startingAverage = trueAverage[p] + Draw(11) - 5;
        const int team = p < Teams * PlayersEachTeam ? static_cast<int>(p) / PlayersEachTeam + 1 : 0;
        const int slot =
            team != 0 ? static_cast<int>(p) % PlayersEachTeam + 1 : static_cast<int>(p) - Teams * PlayersEachTeam + 1;
        const int name = team != 0 ? league.RosterTable[team][slot] : league.SubList[slot];
        EnterPlayer(team, name, People[p], 100 + static_cast<int>(p), startingAverage);
    }
    WriteNameFile();
}

// The league and officer names form.
void EnterLeagueAndOfficerNames() {
    league.LeagueName = FixedText("Example League", 20);
    const std::array<int, 4> officers = {league.RosterTable[1][1], league.RosterTable[4][2], league.RosterTable[6][3],
                                         league.RosterTable[8][1]};
    for (int k = 0; k < 4; ++k) {
        league.OfficerTable[k].NameIndex = officers[k];
        league.OfficerTable[k].Name = league.NameTable[officers[k]];
    }
}

// OK of the lanes and schedule form: the teams of each pairing on a pair of lanes.
void EnterLanes() {
    for (int slot = 1; slot <= 2 * league.PairsPerWeek; ++slot) league.LaneTable[slot] = slot;
}

// The split-season form: session 2 starts at SecondSessionWeek with its statistics reset for the teams and the
// players. In the statistics-reset form the secretary clears the boxes of what carries over into session 2 (the
// counts over the thresholds, pins, games and starting averages, the extra statistics), so that the points and
// the highs start again while the averages go on.
void EnterSplitSeason() {
    league.SessionCount = 2;
    league.SessionStart[0] = -1;
    league.SessionStart[1] = -SecondSessionWeek;
    for (int k = 2; k <= 11; ++k) league.SessionStart[k] = 53;
    for (int k = 1; k <= 11; ++k) league.SessionResetClass[k] = 0;
    auto bits = static_cast<std::uint32_t>(league.StatResetOptions);
    bits &= ~((1u << ResetScopeTeamsBit) | (1u << ResetScopePlayersBit));
    bits |= 1u << ResetScopeBothBit;
    for (int column : {StatScratchGamesOver, StatScratchSeriesOver, StatCountOverThird, StatStartingAverage,
                       StatTotalPins, StatPinsPlusHandicap, StatGamesPlayed})
        bits &= ~(1u << (ResetFirstColumnBit + column));
    bits &= ~(1u << ResetExtraStatsBit);
    // The statistics-reset form's OK: points lost follow points won, the improvement follows the starting
    // average, and the current average and handicap are never reset.
    const auto follow = [&bits](int to, int from) { bits = (bits & ~(1u << to)) | (((bits >> from) & 1u) << to); };
    follow(ResetFirstColumnBit + StatPointsLost, ResetFirstColumnBit + StatPointsWon);
    follow(ResetFirstColumnBit + StatPercentImproved, ResetFirstColumnBit + StatStartingAverage);
    bits &= ~((1u << (ResetFirstColumnBit + StatCurrentAverage)) | (1u << (ResetFirstColumnBit + StatHandicap)));
    league.StatResetOptions = static_cast<int32_t>(bits);
}

// The opening of the weekly results form for the week to enter, up to the team loads.
void OpenWeekToEnter(int week) {
    if (league.SessionCount > 1 && week == std::abs(league.SessionStart[league.CurrentSession])) {
        PrepareNextSession(league.CurrentSession);
        SwitchStatSession(league.CurrentSession, league.CurrentSession + 1);
    }
    ReadScheduleWeek(week);
    if (league.PairingList[1] == 0) BuildPositionPairings(week);
}

// A game of a bowler who averages `average`: a spread of about 24 pins either way, within the sport's limits.
int DrawGame(int average) {
    int score = average - 80;
    for (int k = 0; k < 4; ++k) score += Draw(41);
    return std::clamp(score, 60, league.GameParameters[0]);
}

int PersonOfName(int name) {
    for (int t = 1; t <= Teams; ++t)
        for (int j = 1; j <= PlayersEachTeam; ++j)
            if (league.RosterTable[t][j] == name) return (t - 1) * PlayersEachTeam + j - 1;
    for (int s = 1; s <= Substitutes; ++s)
        if (league.SubList[s] == name) return Teams * PlayersEachTeam + s - 1;
    return -1;
}

int CurrentHandicap(int name) {
    return static_cast<int>(std::lround(league.StatTable[name][StatHandicap]));
}

// One team's lineup typed into the weekly results grid and saved: now and then a regular is away, and a free
// substitute bowls in the place, or, with none free, the regular is entered absent with the automatic scores.
void EnterTeamLineup(int week, int team, std::vector<int>& freeSubs) {
    const int games = league.GamesPerSeries;
    int handicapSum = 0;
    for (int row = 1; row <= league.PlayersPerWeek; ++row) {
        int name = league.RosterTable[team][row];
        PlayerWeekRecord record;
        record.PlayerType = PlayerRegular;
        if (Draw(14) == 0) {
            if (!freeSubs.empty()) {
                name = freeSubs.back();
                freeSubs.pop_back();
                record.PlayerType = PlayerSubstitute;
            } else {
                record.PlayerType = PlayerRegularAbsent;
            }
        }
        const auto& stats = league.StatTable[name];
        const int sex = static_cast<int>(std::lround(stats[StatSexOrPosition]));
        const int average = static_cast<int>(RoundAverage(stats[StatCurrentAverage]));
        for (int g = 0; g < games; ++g) {
            if (record.PlayerType == PlayerRegularAbsent) {
                record.GameScores[g] =
                    league.AbsenteePercentOption != 0
                        ? static_cast<int>(std::floor((1.0 - league.AbsenteeDeduction[sex] / 100.0) * average + 0.5))
                        : average - league.AbsenteeDeduction[sex];
            } else {
                record.GameScores[g] = DrawGame(trueAverage[PersonOfName(name)]);
            }
        }
        record.WeekHandicap = CurrentHandicap(name);
        handicapSum += record.WeekHandicap;
        league.ScoreRecord = record;
        WriteScoreRecord(week, team, row, name);
    }
    // The team's totals: every game has a score, so its results are complete; the individual-handicap method
    // makes the team's handicap the sum of its players'.
    const int active = CountActiveTeams(team);
    league.TeamWeekPoints[active] = 1;
    if (league.HandicapMethod == 0) league.TeamWeekHandicap[active] = handicapSum;
    WriteScheduleWeek(week);
}

// OK of the weekly results form with every team entered, answered Yes: the week is processed and the league saved
// and read back.
void ProcessWeek(int week) {
    league.WeekDates[week] = FixedText(WeekDateText(week), 8);
    StartDueBrackets(0);
    StartDueBrackets(1);
    ProcessWeekResults(week);
    league.WeeksProcessed += 1;
    SaveAllLeagueFiles();
    OpenLeague();
    ProcessBracketsForWeek();
}

void EnterAndProcessWeek(int week) {
    const auto night = NightOfWeek(week);
    services.Today = {static_cast<int>(night.year()),
                      static_cast<int>(static_cast<unsigned>(night.month())),
                      static_cast<int>(static_cast<unsigned>(night.day())),
                      21,
                      30,
                      0};
    OpenWeekToEnter(week);
    std::vector<int> freeSubs;
    for (int s = Substitutes; s >= 1; --s) freeSubs.push_back(league.SubList[s]);
    const std::vector<int> pairing(league.PairingList.begin() + 1,
                                   league.PairingList.begin() + 1 + 2 * league.PairsPerWeek);
    for (int team : pairing) EnterTeamLineup(week, team, freeSubs);
    ProcessWeek(week);
}

void RemoveOldLeagueFiles(const std::string& dataFolder) {
    const std::string prefix = std::string(LeagueFile) + ".";
    std::vector<fs::path> old;
    for (const auto& entry : fs::directory_iterator(dataFolder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) old.push_back(entry.path());
    for (const auto& path : old) fs::remove(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    const std::string dataFolder = fs::absolute(argv[1]).lexically_normal().string() + "/";
    for (const char* shipped : {"SportsInfo.dat", "SCHEDULE.DAT"}) {
        if (!fs::exists(dataFolder + shipped)) {
            std::fprintf(stderr, "%s%s is missing\n", dataFolder.c_str(), shipped);
            return 1;
        }
    }
    kit::InstallServices(&services);
    services.Today = {2021, 9, 1, 20, 0, 0};

    // The program folder is a scratch copy of the shipped files, so that writing the sport record never touches
    // the shipped sports file.
    const fs::path programFolder = fs::temp_directory_path() / ("make_example_league." + std::to_string(::getpid()));
    fs::remove_all(programFolder);
    fs::create_directories(programFolder);
    for (const char* shipped : {"SportsInfo.dat", "SCHEDULE.DAT"})
        fs::copy_file(dataFolder + shipped, programFolder / shipped);
    program.ProgramFolder = programFolder.string() + "/";
    ResetToStartupDefaults();
    RemoveOldLeagueFiles(dataFolder);

    NewLeague(dataFolder);
    SetLeagueParameters();
    EnterTeamsAndPlayers();
    EnterLeagueAndOfficerNames();
    EnterLanes();
    EnterSplitSeason();
    SaveAllLeagueFiles();
    OpenLeague();
    for (int week = 1; week <= WeeksToProcess; ++week) EnterAndProcessWeek(week);

    // The shipped settings name the league with an empty data folder: the league lies in the program folder.
    program.DataPath.clear();
    WriteSettingsFile();
    fs::copy_file(programFolder / "SCWARDEN.INI", dataFolder + "SCWARDEN.INI", fs::copy_options::overwrite_existing);
    fs::remove_all(programFolder);

    if (services.Failures != 0 || !IsLeagueOpen() || league.WeeksProcessed != WeeksToProcess) {
        std::fprintf(stderr, "the example league was not built\n");
        return 1;
    }
    return 0;
}
