// The open league and the program-wide state, kept in process-wide tables as the program has always done.
// Every table is sized once to its maximum; counts in the league header say how much of it is in use.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/program_base.h"

// Table bounds (inclusive upper indices).
inline constexpr int MaxNameIndex = 2100;
inline constexpr int MaxTeamNumber = 100;
inline constexpr int MaxRosterSlot = 20;
inline constexpr int MaxSubNumber = 100;
inline constexpr int MaxStatColumn = 28;
inline constexpr int MaxWeek = 52;
inline constexpr int MaxCustomAward = 20;
inline constexpr int MaxSession = 12;
inline constexpr int MaxBrackets = 500;
inline constexpr int BracketFieldCount = 17;
inline constexpr int BracketMatchCount = 2106;
inline constexpr int MaxSport = 32;
inline constexpr int MaxGame = 11;

// Statistics columns of StatTable.
enum StatColumn : int {
    StatHighScratchGame = 0,
    StatScratchGamesOver = 1,
    StatHighScratchSeries = 2,
    StatScratchSeriesOver = 3,
    StatHighHandicapGame = 4,
    StatCountOverThird = 5,
    StatHighHandicapSeries = 6,
    StatPointsWon = 7,
    StatStartingAverage = 8,
    StatPercentImproved = 9,
    StatTotalPins = 10,
    StatCurrentAverage = 11,
    StatPinsPlusHandicap = 12,
    StatHandicap = 13,
    StatGamesPlayed = 14,
    StatPointsLost = 15,
    StatSexOrPosition = 16,
    StatClassification = 17,
    StatFirstExtra = 18,
    StatSnapshot = 28,
};

using StatRow = std::array<float, MaxStatColumn + 1>;
using StatTableType = std::array<StatRow, MaxNameIndex + 1>;

struct Officer {
    int32_t NameIndex = -1;
    std::string Name;
    std::string Title;
};

// One player's result for one week, as the score file holds it.
struct PlayerWeekRecord {
    int32_t WeekHandicap = 0;
    float WeekPoints = 0;
    int32_t PlayerType = 0;
    int32_t IncompleteGames = 0;
    std::array<int32_t, 12> GameScores{};
    std::array<int32_t, 11> ExtraStatValues{};
    int32_t ForfeitFlag = 0;
};

enum PlayerTypeCode : int32_t {
    PlayerRegular = 0,
    PlayerSubstitute = 1,
    PlayerRovingSub = 2,
    PlayerVacancy = 3,
    PlayerRegularAbsent = 4,
    PlayerForfeit = 5,
};

struct League {
    // Names and rosters.
    std::array<std::string, MaxNameIndex + 1> NameTable;   // fixed text 20
    std::array<std::string, MaxNameIndex + 1> PhoneTable;  // fixed text 12
    std::array<int32_t, MaxNameIndex + 1> EstablishingFlags{};
    std::array<int32_t, MaxNameIndex + 1> GamesToEstablish{};
    std::array<std::array<int32_t, MaxRosterSlot + 1>, MaxTeamNumber + 1> RosterTable{};
    std::array<int32_t, MaxSubNumber + 1> SubList{};

    // Statistics of the current session.
    StatTableType StatTable{};
    std::array<std::string, MaxStatColumn + 1> StatNames;
    std::array<int32_t, MaxNameIndex + 1> RankOrder{};
    std::array<float, MaxNameIndex + 1> RankValues{};

    // The loaded week of the schedule.
    std::array<int32_t, MaxTeamNumber + 1> PairingList{};
    std::array<float, MaxTeamNumber + 1> TeamWeekPoints{};
    std::array<int32_t, MaxTeamNumber + 1> TeamWeekHandicap{};
    std::array<int32_t, MaxTeamNumber + 1> LaneTable{};
    std::array<std::string, MaxWeek + 1> WeekDates;  // fixed text 8

    // Awards, classes, sessions.
    std::array<std::array<int32_t, MaxCustomAward + 1>, 4> AwardThresholdTable{};  // [value][row]
    std::array<int32_t, MaxStatColumn + 1> AwardPriority{};
    std::array<int32_t, MaxSession + 1> ClassEnds{};
    std::array<int32_t, MaxSession + 1> SessionStart{};
    std::array<int32_t, MaxSession + 1> SessionResetClass{};
    std::array<std::string, 4> CategoryWords;
    std::array<std::string, 11> ExtraStatAbbrevs;  // fixed text 5
    std::array<std::string, 11> ExtraStatNames;    // fixed text 20

    // Brackets.
    std::array<std::array<int32_t, BracketFieldCount>, MaxBrackets> BracketSettings{};
    std::array<std::array<std::array<int32_t, 4>, 2>, BracketMatchCount> BracketMatchGrid{};  // [match][side][plane]
    int32_t BracketCount = 0;
    int32_t BracketsFormOpen = 0;

    // Week computation: team pin totals per game, index GamesPerSeries = series; [.][0] scratch, [.][1] handicap.
    std::array<std::array<float, 2>, 13> TeamGameTotals{};

    // Handicap tables, index 0 female, 1 male, 2 team.
    std::array<int32_t, 3> HandicapPercent{};
    std::array<int32_t, 3> HandicapMaximum{};
    std::array<int32_t, 3> ScratchBase{};
    std::array<int32_t, 3> AbsenteeDeduction{};
    std::array<int32_t, 3> VacancyScore{};
    std::array<int32_t, 3> WinForfeitDeduction{};
    std::array<int32_t, 3> PetersonSetSize{};

    // The current sport.
    std::array<std::string, 10> SportTerms;
    std::array<int32_t, 4> GameParameters{};  // maximum score, games in a series, decimals, round up
    std::array<int32_t, 4> AwardConstants{};

    // The loaded score record.
    PlayerWeekRecord ScoreRecord;

    // LeagueCounts
    int32_t PlayersPerTeam = 0;
    int32_t PlayersPerWeek = 0;
    int32_t TeamCount = 0;
    int32_t SubCount = 0;
    int32_t NameCount = 0;
    int32_t TeamSlotCount = 0;
    int32_t MaxPlayersPerWeek = 10;
    int32_t MaxSubs = 100;
    int32_t PairsPerWeek = 0;
    int32_t OddTeamFlag = 0;

    // SeasonState
    int32_t WeeksProcessed = 0;
    int32_t ScheduledWeeks = 0;
    int32_t StartWeek = 1;
    int32_t IncompleteScheduleFlag = 0;
    int32_t SessionCount = 1;
    int32_t CurrentSession = 1;

    // ScoringOptions
    int32_t HandicapMethod = 0;
    int32_t GamesPerSeries = 3;
    int32_t SeparateScoringBySex = 0;
    int32_t MinGamesToEstablish = 0;
    int32_t PointsPerGameTeam = 1;
    int32_t PointsPerGamePlayer = 1;
    int32_t PointsPerSeriesTeam = 1;
    int32_t PointsPerSeriesPlayer = 1;
    int32_t SortWithHandicap = 2;
    int32_t CreditUnearnedPins = 0;
    std::array<int32_t, 2> MatchPointOptions{0, 1};
    int32_t HighGamePoints = 0;
    int32_t HighGameOption = 0;
    int32_t AutoWinOnForfeit = 1;
    int32_t PetersonBonus = 0;
    int32_t PetersonBasis = 0;
    int32_t PetersonRecipients = 0;
    int32_t AbsenteePercentOption = 0;
    int32_t WinForfeitPercentOption = 0;

    // AwardOptions
    int32_t TopAwardCount = 3;
    int32_t GamesToQualify = 3;
    int32_t SeparateAwardsBySex = 0;
    int32_t SubsQualify = 0;
    int32_t RecalcHandicapAwards = 0;
    int32_t CustomAwardCount = 0;
    int32_t OneAwardPerCategory = 0;
    int32_t OneAwardOverall = 0;

    // Sport and statistics
    int32_t SportCount = 0;
    int32_t LeagueSport = 0;
    int32_t ExtraStatCount = 0;
    int32_t ClassCount = 1;
    float WeeklyFee = 0;
    int32_t StatResetOptions = 0;

    std::array<Officer, 4> OfficerTable;

    // PrizeSettings
    float TotalMoneyAvailable = 0;
    float LeagueExpenseMoney = 0;
    float TeamPrizeMoney = 0;
    float PositionDifference = 5;
    double PrizeRounding = 1.0;
    double PrizesByPosition = 1.0;
    double PrizesAtSplits = 1.0;

    // StandingSheetOptions
    int32_t ShowExtraStatAwards = 0;
    int32_t NamesOnRight = 0;
    int32_t ShowLeagueName = 0;
    int32_t ShowOfficerNames = 0;
    int32_t ShowTeamStandings = 0;
    int32_t ShowLeagueAverage = 0;
    int32_t ShowNextWeekSchedule = 0;
    int32_t ShowStandardAwards = 0;

    std::string LeagueName;
    std::string BulletinText;
    std::string PhoneLabel = "PHONE";
};

// Program-wide state, not part of a league; the folders, the trace and the exit step are the base's part.
struct Program : ProgramBase {
    std::string LeagueFileName = "NOT-OPEN";
    int32_t AutoBackUp = 1;
    int32_t ToolTips = 1;
    int32_t PrintMargins = 1;
    int32_t AwardPopups = 1;

    std::string DataVersionText;
    // Addresses of the program's own support: the download page of Check for Program Update, and the about
    // box's mail and web links. Set with the build; no settings file line changes them.
    std::string DownloadPageAddress = "https://scorewarden.example.org/download";
    std::string SupportMailAddress = "support@scorewarden.example.org";
    std::string WebSiteAddress = "https://scorewarden.example.org";

    int32_t PrintToPrinter = 0;
    int32_t PrintToFile = 0;
    int32_t PrintCopies = 1;
    std::string PrinterName;
    // The paper and orientation chosen with the printer set-up: empty paper is the printer's own.
    std::string PrinterPaper;
    int32_t PrinterPortrait = 1;
    int32_t CopyCounter = 1;

    int32_t ReportType = 0;
    int32_t GraphKind = 0;
    int32_t NewsLineIndex = 0;

    // Reference schedule state.
    std::string ReferenceSchedule;
    int32_t ReferenceWeekCount = 0;
    int32_t ReferenceWeekIndex = 0;

    // Week computation: high-game tie state.
    int32_t HighGameTieValue = 0;
    int32_t HighGameTieHolder = 0;
};

inline constexpr const char* NoLeagueMarker = "NOT-OPEN";
extern const char* const RestoreWarningText;

extern League league;
extern Program program;

// True when a league is open.
bool IsLeagueOpen();

// Pads with blanks or cuts a text to exactly width characters.
std::string FixedText(const std::string& text, std::size_t width);

// Sets every table and scalar to its start-up value, in the order start-up sets them.
// ProgramFolder is kept; DataPath is set to it.
void ResetToStartupDefaults();
// The sessions of a league without splits, as start-up sets them: session 1 starts at week 1 and resets the
// statistics and classes, sessions 2 to 12 are unused (start 53) and reset no classes. SessionCount is not set.
void ResetSessionStarts();
// The four officers as start-up sets them: no name chosen (index -1, name "TBD"), the default titles.
void ResetOfficers();
