// Weekly bracket play: due brackets started, scores posted by player type, rounds decided with byes, phantoms
// and tie breakers, winners moved on, and finished brackets announced.
#include <gtest/gtest.h>

#include "brackets/bracket_hooks.h"
#include "brackets/bracket_league.h"
#include "brackets/bracket_play.h"
#include "brackets/bracket_seeding.h"
#include "brackets/bracket_table.h"
#include "store/bracket_file.h"
#include "store/setup_file.h"

using namespace bracket;

namespace {

// Plays brackets week by week against lineup records on disk and checks the grid, the settings,
// the boxes and the popups that result. A test builds a league, adds a bracket, fills round 1,
// writes the grid and the lineups, queues the expected answers and then calls ProcessWeek.
// Starting comes before processing, and the two steps see different values of
// league.WeeksProcessed. Winners move to the next free matches of the same grid, so a later week
// depends on what the earlier one left there.
class BracketPlay : public BracketLeague {
protected:
    // The weekly results form's calls around the processing of week w.
    static void ProcessWeek(int week) {
        // A bracket is due when its start week is WeeksProcessed + 1, so the count must still
        // stand at the week before while brackets are started, and move on before scores are
        // posted.
        league.WeeksProcessed = week - 1;
        StartDueBrackets(1);
        league.WeeksProcessed = week;
        ProcessBracketsForWeek();
    }
    // Player `position` of team 1 bowls three games summing to the series.
    static void WriteSeries(int week, int position, int series) {
        // The last game takes the remainder, so the three games add up exactly: 505 becomes 168,
        // 168 and 169.
        const int game = series / 3;
        WriteLineup(week, 1, position, Player(1, position), {game, game, series - 2 * game});
    }
};

// Five seeds, scratch series, "Beat Stat with Offset" at -50, "High Avg Stat Wins".
TEST_F(BracketPlay, FiveSeedsPlayThroughPhantomsTiesAndASwapToAFinalWithNoClearWinner) {
    // Both answers to the closing question are played from the start, each in a league of its own
    // name.
    for (bool declare : {true, false}) {
        ResetToStartupDefaults();
        // Set again after the reset so that the new league is created in the test's own directory.
        program.DataPath = DataFile("");
        ASSERT_TRUE(OpenNewLeague(declare ? "FIVEYES" : "FIVENO"));
        MakeTeams(1, 5);
        const float averages[] = {190, 185, 185, 170, 160};
        for (int j = 1; j <= 5; ++j) SetStats(Player(1, j), averages[j - 1]);
        // The offset makes the phantom's target 50 pins less than its opponent's stat, and tie
        // breaker 0 lets the higher stat decide a tied match.
        const int b =
            NewBracket({{BracketType, 1}, {StatKind, 0}, {SeedingMethod, 1}, {BeatOffset, -50}, {TieBreaker, 0}});
        // Five seeds need six slots: matches 1 to 3 are round 1, 4 and 5 round 2, and 6 the final.
        // The bye holds match 1 side 1, which FillRoundOne steps over.
        ResetBracketMatches(b, 5);
        FillRoundOne(b, {Player(1, 1), Player(1, 2), Player(1, 3), Player(1, 4), Player(1, 5)});
        WriteBracketMatches(b);
        services.ExpectBox(kit::IdOk, "MANUAL SEEDING SELECTED");
        SeedBracket(b);
        // The target is 3 x 190 = 570, less 50, kept as the phantom's result before anything is
        // bowled. A win flag of -1 means undecided.
        EXPECT_EQ(MatchOf(1), (std::array<int, 6>{Player(1, 1), 0, -1, Bye, 520, -1}));

        // Week 1: the top seed beats its target; equal stats make the secretary choose; the higher stat wins.
        const int week1[] = {600, 500, 500, 450, 450};
        for (int p = 1; p <= 5; ++p) WriteSeries(1, p, week1[p - 1]);
        // Seeds 2 and 3 both bowl 500 and both have a stat of 3 x 185 = 555, so neither score nor
        // stat can decide. No picks side 1, T1P3.
        services.ExpectBox(kit::IdNo, "IT'S A TIE!");
        ProcessWeek(1);
        EXPECT_EQ(services.Shown.back().Text,
                  "Bracket # 1  Round # 1  Match # 2\r\n\r\nYou must select the winner. Click to select.\r\n\r\n"
                  "YES -- T1P2\r\nNO -- T1P3");
        EXPECT_EQ(BracketSetting(b, BracketStatus), InProgress);
        EXPECT_EQ(BracketSetting(b, CurrentRound), 2);
        EXPECT_EQ(MatchOf(1), (std::array<int, 6>{Player(1, 1), 600, 1, Bye, 520, 0}));
        EXPECT_EQ(MatchOf(2), (std::array<int, 6>{Player(1, 2), 500, 0, Player(1, 3), 500, 1}));
        // Both bowled 450; the stats 3 x 170 = 510 against 3 x 160 = 480 settle it without a box.
        EXPECT_EQ(MatchOf(3), (std::array<int, 6>{Player(1, 4), 450, 1, Player(1, 5), 450, 0}));
        // Three winners leave one of the four slots of round 2 open, and the phantom takes it
        // although it lost. Its target comes from the new opponent, again 570 - 50 = 520.
        EXPECT_EQ(MatchOf(4), (std::array<int, 6>{Player(1, 1), 0, -1, Bye, 520, -1}));
        EXPECT_EQ(MatchCell(4, 1, SeedStat), 570);
        EXPECT_EQ(MatchOf(5), (std::array<int, 6>{Player(1, 3), 0, -1, Player(1, 4), 0, -1}));

        // Week 2: the phantom reaches its target and goes on; in the final the real seed moves to side 0.
        const int week2[] = {520, 100, 600, 500, 100};
        for (int p = 1; p <= 5; ++p) WriteSeries(2, p, week2[p - 1]);
        ProcessWeek(2);
        // A seed has to beat the target: 520 against 520 goes to the phantom, and no box is queued
        // for it.
        EXPECT_EQ(MatchOf(4), (std::array<int, 6>{Player(1, 1), 520, 0, Bye, 520, 1}));
        // The target is worked out afresh for the finalist: 3 x 185 = 555, less 50, is 505.
        EXPECT_EQ(MatchOf(6), (std::array<int, 6>{Player(1, 3), 0, -1, Bye, 505, -1}));
        EXPECT_EQ(MatchCell(6, 1, SeedStat), 555);
        EXPECT_EQ(BracketSetting(b, CurrentRound), 3);

        // Week 3: the phantom wins the final.
        const int week3[] = {100, 100, 505, 100, 100};
        // Seed 3 bowls exactly 505, which again is not enough to beat the phantom.
        for (int p = 1; p <= 5; ++p) WriteSeries(3, p, week3[p - 1]);
        services.ExpectBox(declare ? kit::IdYes : kit::IdNo, "NO CLEAR WINNER");
        services.ExpectBox(kit::IdOk, "BRACKET FINISHED");
        // Emptied here so that the popups checked below come from the final alone.
        services.Popups.clear();
        ProcessWeek(3);
        // The question is the last box but one; the completion notice follows it.
        const ShownBox& question = services.Shown[services.Shown.size() - 2];
        EXPECT_EQ(question.Text,
                  "The last round of BRACKET #1 has no clear winner.\r\nThe winner of the next to last round "
                  "was...\r\n\r\nT1P3\r\n\r\nClick YES to declare this seed as the winner.\r\nClick NO  to leave the "
                  "Bracket with no clear winner.");
        EXPECT_EQ(question.Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal);
        EXPECT_EQ(services.Shown.back().Text, "Bracket #1 completed.");
        EXPECT_EQ(BracketSetting(b, BracketStatus), Completed);
        // Yes names the winner of the round before; No leaves the phantom's own marker as the
        // winner.
        EXPECT_EQ(BracketSetting(b, WinnerIndex), declare ? Player(1, 3) : Bye);
        // Declaring a winner also turns the lost final into a win in the grid, so grid and
        // settings agree.
        EXPECT_EQ(MatchCell(6, 0, WinFlag), declare ? 1 : 0);
        if (declare)
            EXPECT_EQ(services.Popups, std::vector<std::string>{"Bracket #1 with a prize of $25.00 was won by T1P3"});
        else
            EXPECT_TRUE(services.Popups.empty());

        // The grid and the settings reached their files together.
        ReadBracketMatches(b);
        EXPECT_EQ(MatchCell(6, 0, WinFlag), declare ? 1 : 0);
        // Row 0 holds bracket 1. Clearing it first means the values checked next can have come
        // from the setup file alone.
        league.BracketSettings[0].fill(0);
        ReadSetupFile();
        EXPECT_EQ(BracketSetting(b, BracketStatus), Completed);
        EXPECT_EQ(BracketSetting(b, WinnerIndex), declare ? Player(1, 3) : Bye);

        // A completed bracket is never played again.
        ProcessWeek(4);
    }
}

// Sixteen players, scratch game, three games a week: rounds 1 to 3 in the first week, the final in the next.
TEST_F(BracketPlay, AGameBracketPlaysOneRoundPerGame) {
    MakeTeams(2, 8);
    // The higher name index wins each match, which makes the whole grid predictable. The 50 added
    // in week 2 shows which week a result was taken from: 28 bowls 129 in game 1 of week 1 and 179
    // in game 1 of week 2.
    auto score = [](int name, int week, int game) { return 100 + name + game + (week == 2 ? 50 : 0); };
    for (int week = 1; week <= 2; ++week)
        for (int t = 1; t <= 2; ++t)
            for (int p = 1; p <= 8; ++p) {
                const int name = Player(t, p);
                WriteLineup(week, t, p, name, {score(name, week, 1), score(name, week, 2), score(name, week, 3)});
            }
    const int b = NewBracket({{BracketType, 1}, {StatLength, 0}, {StatKind, 0}, {BracketStatus, NotStarted}});
    ResetBracketMatches(b, 16);
    // Set again after ResetBracketMatches, so that the bracket is ready to start whatever status
    // the reset left.
    BracketSetting(b, BracketStatus) = NotStarted;
    // Slots 0 to 7 take names 11 to 18 and slots 8 to 15 take 21 to 28, so the two teams meet in
    // the final at the earliest.
    for (int slot = 0; slot < 16; ++slot)
        MatchCell(slot / 2 + 1, slot % 2, Participant) = Player(1 + slot / 8, 1 + slot % 8);
    WriteBracketMatches(b);

    ProcessWeek(1);
    // Matches 1 to 8, 9 to 12 and 13 to 14 were played with games 1, 2 and 3; match 15, the final,
    // has to wait for another week.
    EXPECT_EQ(BracketSetting(b, CurrentRound), 4);
    EXPECT_EQ(BracketSetting(b, BracketStatus), InProgress);
    EXPECT_EQ(MatchOf(1), (std::array<int, 6>{11, score(11, 1, 1), 0, 12, score(12, 1, 1), 1}));
    // The winners of matches 1 and 2 meet here and are compared on game 2, not on the game that
    // brought them here.
    EXPECT_EQ(MatchOf(9), (std::array<int, 6>{12, score(12, 1, 2), 0, 14, score(14, 1, 2), 1}));
    EXPECT_EQ(MatchOf(14), (std::array<int, 6>{24, score(24, 1, 3), 0, 28, score(28, 1, 3), 1}));
    EXPECT_EQ(MatchOf(15), (std::array<int, 6>{18, 0, -1, 28, 0, -1}));

    services.ExpectBox(kit::IdOk, "BRACKET FINISHED");
    ProcessWeek(2);
    // The final takes game 1 of week 2; the two games after it have no round left to play.
    EXPECT_EQ(MatchOf(15), (std::array<int, 6>{18, score(18, 2, 1), 0, 28, score(28, 2, 1), 1}));
    EXPECT_EQ(BracketSetting(b, BracketStatus), Completed);
    EXPECT_EQ(BracketSetting(b, WinnerIndex), 28);
    EXPECT_EQ(services.Popups, std::vector<std::string>{"Bracket #1 with a prize of $80.00 was won by T2P8"});
}

// Substitutes, roving subs and regulars post what they bowled; vacancies and forfeits post 0; an absent regular
// posts its absentee score only under the absentee rule.
TEST_F(BracketPlay, WhoPostsWhatFollowsThePlayerType) {
    for (int absenteeRule : {1, 0}) {
        ResetToStartupDefaults();
        program.DataPath = DataFile("");
        ASSERT_TRUE(OpenNewLeague(absenteeRule ? "TYPESA" : "TYPESB"));
        MakeTeams(1, 6);
        league.AutoWinOnForfeit = 0;
        league.SubCount = 2;
        // Entry 0 is a filler, so the two substitutes sit at 1 and 2.
        league.SubList = {0, 200, 201};
        league.NameTable[200] = FixedText("SUB ONE", 20);
        league.NameTable[201] = FixedText("SUB TWO", 20);
        // These averages give stats of 510 and 480 for match 3, needed when both sides post 0.
        SetStats(Player(1, 5), 170);
        SetStats(Player(1, 6), 160);
        const struct {
            int Name, Type, Game;
        } lineup[] = {{Player(1, 1), PlayerRegular, 150},
                      {200, PlayerSubstitute, 151},
                      {201, PlayerRovingSub, 152},
                      {Player(1, 4), PlayerVacancy, 153},
                      {Player(1, 5), PlayerRegularAbsent, 149},
                      {Player(1, 6), PlayerForfeit, 148}};
        for (int p = 1; p <= 6; ++p) {
            const auto& entry = lineup[p - 1];
            // Each record carries real scores and a handicap of 10 whatever its type, so a posted
            // 0 has to come from the player type and not from an empty record.
            WriteLineup(1, 1, p, entry.Name, {entry.Game, entry.Game, entry.Game}, 10, entry.Type);
        }
        const int b = NewBracket({{BracketType, 1}, {IncludeSubs, 1}, {TieBreaker, 0}, {AbsenteeRule, absenteeRule}});
        ResetBracketMatches(b, 6);
        FillRoundOne(b, {Player(1, 1), 200, 201, Player(1, 4), Player(1, 5), Player(1, 6)});
        // This bracket skips SeedBracket, so the stats that the tie breaker compares are filled in
        // here.
        UpdateSeedStats(b, 0);
        BracketSetting(b, BracketStatus) = NotStarted;
        ProcessWeek(1);
        // Handicap series: 3 x 150 + 3 x 10 = 480. The two substitutes are worked out alike, 453 +
        // 30 and 456 + 30.
        EXPECT_EQ(MatchCell(1, 0, MatchResult), 480);
        EXPECT_EQ(MatchCell(1, 1, MatchResult), 483);
        EXPECT_EQ(MatchCell(2, 0, MatchResult), 486);
        EXPECT_EQ(MatchCell(2, 1, MatchResult), 0);
        // Under the rule the absentee score counts with its handicap, 3 x 149 + 30 = 477; without
        // it the match stands at 0 to 0.
        EXPECT_EQ(MatchCell(3, 0, MatchResult), absenteeRule ? 477 : 0);
        EXPECT_EQ(MatchCell(3, 1, MatchResult), 0);
        EXPECT_EQ(MatchCell(3, 0, WinFlag), 1) << "a win on the result or, at 0 to 0, on the higher stat";
    }
}

// Team handicap series: the lineup's scratch series plus the team's game handicap for every game; a team whose
// last lineup record is a forfeit posts 0; the top seed meets a plain bye and advances.
TEST_F(BracketPlay, TeamsPostTheirLineupsSeriesWithTheTeamHandicap) {
    MakeTeams(3, 2);
    league.TeamWeekHandicap = {};
    league.TeamWeekHandicap[1] = 20;
    league.TeamWeekHandicap[2] = 0;
    league.TeamWeekHandicap[3] = 5;
    WriteScheduleWeek(1);
    // Cleared after the schedule week is written, so the handicaps that count in play have to be
    // read back from the file.
    league.TeamWeekHandicap = {};
    WriteLineup(1, 1, 1, Player(1, 1), {150, 150, 150});
    WriteLineup(1, 1, 2, Player(1, 2), {160, 160, 160});
    WriteLineup(1, 2, 1, Player(2, 1), {140, 150, 160});
    WriteLineup(1, 2, 2, Player(2, 2), {150, 150, 150});
    WriteLineup(1, 3, 1, Player(3, 1), {250, 250, 250});
    // The scores would make this team the highest by far, so its 0 can be due to the forfeit
    // alone.
    WriteLineup(1, 3, 2, Player(3, 2), {250, 250, 250}, 0, PlayerForfeit);
    const int b = NewBracket({{UnopposedRule, 0}, {BracketStatus, NotStarted}});
    FillRoundOne(b, {TeamRow(1), TeamRow(2), TeamRow(3)});
    WriteBracketMatches(b);
    ProcessWeek(1);
    // 3 x 150 + 3 x 160 = 930 scratch, and 20 for each of three games adds 60. The plain bye has a
    // target of 0.
    EXPECT_EQ(MatchOf(1), (std::array<int, 6>{TeamRow(1), 930 + 60, 1, Bye, 0, 0}));
    EXPECT_EQ(MatchOf(2), (std::array<int, 6>{TeamRow(2), 900, 1, TeamRow(3), 0, 0}));
    // A series bracket plays one round a week, so the final is paired but still undecided.
    EXPECT_EQ(MatchOf(3), (std::array<int, 6>{TeamRow(1), 0, -1, TeamRow(2), 0, -1}));
}

// Team handicap game: each game of the lineup plus the team's game handicap shared over the lineup, rounded to
// whole pins; game 1 plays round 1 and game 2 the final.
TEST_F(BracketPlay, TeamsPostEachGameWithTheirHandicapSharedOverTheLineup) {
    MakeTeams(4, 3);
    league.TeamWeekHandicap = {0, 40, 0, 10, 0};
    WriteScheduleWeek(1);
    league.TeamWeekHandicap = {};
    const int games[5][3] = {{}, {110, 120, 130}, {150, 150, 150}, {100, 100, 100}, {200, 100, 100}};
    // The p - 2 spreads game 1 by -1, 0 and +1 over the lineup, which leaves the team's total
    // unchanged: 109 + 110 + 111 = 330.
    for (int t = 1; t <= 4; ++t)
        for (int p = 1; p <= 3; ++p)
            WriteLineup(1, t, p, Player(t, p), {games[t][0] + p - 2, games[t][1], games[t][2]}, 0, PlayerRegular);
    const int b = NewBracket({{StatLength, 0}, {BracketStatus, NotStarted}});
    ResetBracketMatches(b, 4);
    BracketSetting(b, BracketStatus) = NotStarted;
    FillRoundOne(b, {TeamRow(1), TeamRow(2), TeamRow(3), TeamRow(4)});
    WriteBracketMatches(b);
    services.ExpectBox(kit::IdOk, "BRACKET FINISHED");
    ProcessWeek(1);
    // The handicap of 40 over three bowlers is 13.33 each. Rounding happens on the team's total,
    // giving 370; rounding each share to 13 first would give 369.
    EXPECT_EQ(MatchOf(1), (std::array<int, 6>{TeamRow(1), 330 + 40, 0, TeamRow(2), 450, 1}));
    EXPECT_EQ(MatchOf(2), (std::array<int, 6>{TeamRow(3), 300 + 10, 0, TeamRow(4), 600, 1}));
    // The final uses game 2, where team 4 falls from 600 to 300 and loses to team 2's 450.
    EXPECT_EQ(MatchOf(3), (std::array<int, 6>{TeamRow(2), 450, 1, TeamRow(4), 300, 0}));
    EXPECT_EQ(BracketSetting(b, WinnerIndex), TeamRow(2));
    EXPECT_EQ(services.Popups, std::vector<std::string>{"Bracket #1 with a prize of $20.00 was won by TEAM 2"});
}

TEST_F(BracketPlay, AnEmptySlotLosesWithoutAQuestion) {
    MakeTeams(1, 4);
    // Zero scores for everyone, so no player can get ahead of the empty slot on pins.
    for (int p = 1; p <= 4; ++p) WriteLineup(1, 1, p, Player(1, p), {0, 0, 0}, 0, PlayerVacancy);
    const int b = NewBracket({{BracketType, 1}, {BracketStatus, NotStarted}});
    ResetBracketMatches(b, 4);
    BracketSetting(b, BracketStatus) = NotStarted;
    // The empty slot is on side 0 in one match and on side 1 in the other, so both sides are
    // covered.
    MatchCell(1, 0, Participant) = Tbd;
    MatchCell(1, 1, Participant) = Player(1, 1);
    MatchCell(2, 0, Participant) = Player(1, 2);
    MatchCell(2, 1, Participant) = Tbd;
    WriteBracketMatches(b);
    ProcessWeek(1);
    EXPECT_EQ(MatchOf(3), (std::array<int, 6>{Player(1, 1), 0, -1, Player(1, 2), 0, -1}));
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(BracketPlay, OnlyBracketsDueAndNotStartedStart) {
    MakeTeams(1, 4);
    // With WeeksProcessed at 4 the coming week is 5. Start week 0 is due at once and 5 is due now,
    // 4 has passed and 6 is still ahead; a bracket not yet seeded stays put even in its own week.
    const struct {
        int StartWeek, Status, Expected;
    } cases[] = {{0, NotStarted, InProgress},
                 {5, NotStarted, InProgress},
                 {4, NotStarted, NotStarted},
                 {5, NotSeeded, NotSeeded},
                 {6, NotStarted, NotStarted}};
    for (const auto& c : cases) NewBracket({{BracketStartWeek, c.StartWeek}, {BracketStatus, c.Status}});
    league.WeeksProcessed = 4;
    // Mode 0 offers to reseed each due bracket; No keeps its seeding and it still starts.
    services.ExpectBox(kit::IdNo, "BRACKET STARTING");
    // One box for each of the two due brackets; the other three raise no question.
    services.ExpectBox(kit::IdNo, "BRACKET STARTING");
    StartDueBrackets(0);
    EXPECT_EQ(services.Shown[0].Text,
              "BRACKET #1 processing will start this week.\r\n\r\nDo you want to update the stats and reseed the "
              "bracket before it starts?");
    EXPECT_EQ(services.Shown[1].Text.substr(0, 10), "BRACKET #2");
    StartDueBrackets(1);
    // Brackets count from 1, the cases from 0.
    for (int b = 1; b <= 5; ++b) EXPECT_EQ(BracketSetting(b, BracketStatus), cases[b - 1].Expected) << b;
}

TEST_F(BracketPlay, ReseedingADueBracketThatIsThenNotSeededKeepsItFromStarting) {
    MakeTeams(1, 4);
    const int b = NewBracket({{BracketType, 1}, {BracketStatus, NotStarted}});
    ResetBracketMatches(b, 4);
    FillRoundOne(b, {Player(1, 1), Player(1, 2), Player(1, 3), Player(1, 4)});
    WriteBracketMatches(b);
    BracketSetting(b, BracketStatus) = NotStarted;
    services.ExpectBox(kit::IdYes, "BRACKET STARTING");
    // Yes to reseeding leads on to the seeding question, and No there leaves the bracket without
    // an accepted order.
    services.ExpectBox(kit::IdNo, "SEEDING");
    StartDueBrackets(0);
    StartDueBrackets(1);
    EXPECT_EQ(BracketSetting(b, BracketStatus), NotSeeded);
}

}  // namespace
