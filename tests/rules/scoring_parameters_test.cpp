// The scoring parameters form's working values without a window: loading the Points items, their captions and
// settling, the handicap grid's cells, limits, defaults and loading, and the commit into the league.
#include "rules/scoring_parameters.h"

#include <gtest/gtest.h>

#include "rules/ten_pin_league.h"
#include "store/league.h"
#include "support/league_fixture.h"

namespace {

// Checks the form's logic by writing settings into the shared league, loading them into the shared
// scoringWork arrays, changing or settling values there, and reading either the arrays or, after
// CommitScoringValues, the league again. Both objects outlive a single call, so the order load,
// edit, commit matters in each test. The grid tables are indexed by column, then row: columns are
// female, male and team; rows are scratch base, percentage, maximum, vacancy, absentee and win
// forfeit.
class ScoringParametersTest : public LeagueTest {
protected:
    // The base fixture has to run first because the lines after it change the league it prepares.
    // Four players a week is the factor behind the team column's numbers, such as 4 * 300 = 1200.
    // Resetting the work arrays keeps values left by an earlier test from leaking into this one,
    // since scoringWork is not a member of the fixture.
    void SetUp() override {
        LeagueTest::SetUp();
        UseTenPinBowling();
        league.PlayersPerWeek = 4;
        ResetScoringWorkArrays();
    }
    // Reads the working value of a Points item, not the league's setting; the two may differ until
    // a commit.
    static int Value(int k) { return scoringWork.Fields.EditValues[static_cast<std::size_t>(k)]; }
    // Column comes before row, so Cell(values, 2, 0) is the team's scratch base.
    static int Cell(const HandicapGridTable& table, int c, int r) {
        return table[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    }
    // Loads the items and fills the grid as the form does when it opens.
    static void Open(const HandicapGridShape& shape = {}) {
        // The chosen method lives in FormState[0] while the form is open, and the commit takes it
        // from there. The shape carries its own Method, so a test for another method sets both the
        // league and the shape.
        scoringWork.Fields.FormState[0] = league.HandicapMethod;
        LoadPointsItems();
        ComputeHandicapGrid(shape);
    }
};

// Settings that cannot be used are replaced while loading, and the replacement becomes the item's
// default as well: 0 games per series loads as 3, -4 series points as 1, -3 high game points as 3.
// Usable settings such as 5 team series points are taken as both value and default.
TEST_F(ScoringParametersTest, ItemsLoadTheirSettingsLimitsAndDefaults) {
    league.GamesPerSeries = 0;
    league.MinGamesToEstablish = 0;
    league.PointsPerGamePlayer = 2;
    league.PointsPerSeriesPlayer = -4;
    league.PointsPerGameTeam = -1;
    league.PointsPerSeriesTeam = 5;
    league.MatchPointOptions = {1, 0};
    league.HighGamePoints = -3;
    // The set sizes are stored female, male, team, but the items run the other way round: item 7
    // reads index 2 (-2 becomes 100), item 8 reads index 1 (40 stays) and item 9 reads index 0 (0
    // becomes 25).
    league.PetersonSetSize = {0, 40, -2};
    LoadPointsItems();
    struct Expected {
        int Value, Minimum, Maximum, Default;
    };
    const Expected items[PointsItemCount] = {{3, 1, 12, 3},    {2, 0, 99, 2},   {1, 0, 99, 1}, {1, 0, 99, 1},
                                             {5, 0, 99, 5},    {3, 1, 99, 3},   {3, 0, 99, 3}, {100, 1, 2400, 100},
                                             {40, 1, 600, 40}, {25, 1, 600, 25}};
    for (int k = 0; k < PointsItemCount; ++k) {
        const auto at = static_cast<std::size_t>(k);
        EXPECT_EQ(scoringWork.Fields.EditValues[at], items[k].Value) << k;
        EXPECT_EQ(scoringWork.Fields.EditMinimums[at], items[k].Minimum) << k;
        EXPECT_EQ(scoringWork.Fields.EditMaximums[at], items[k].Maximum) << k;
        EXPECT_EQ(scoringWork.Fields.EditDefaults[at], items[k].Default) << k;
    }
}

// MatchPointOptions[0] decides whether bowlers earn points of their own. When it is 0 the two
// bowler items load as 0, yet their defaults still hold the stored 2 and 3, so value and default
// differ here, unlike in the match point case.
TEST_F(ScoringParametersTest, OutsideAMatchPointLeagueTheBowlerItemsOpenAtZeroKeepingTheirDefaults) {
    league.MatchPointOptions = {0, 1};
    league.PointsPerGamePlayer = 2;
    league.PointsPerSeriesPlayer = 3;
    LoadPointsItems();
    EXPECT_EQ(Value(PlayerGamePointsItem), 0);
    EXPECT_EQ(Value(PlayerSeriesPointsItem), 0);
    EXPECT_EQ(scoringWork.Fields.EditDefaults[PlayerGamePointsItem], 2);
    EXPECT_EQ(scoringWork.Fields.EditDefaults[PlayerSeriesPointsItem], 3);
}

// The maximum of 12 is recorded beside the value, but neither loading nor ClampPointsItem brings a
// stored 15 down to it. A league already set up beyond the limit therefore keeps its number when
// the form opens.
TEST_F(ScoringParametersTest, AStoredValueAboveItsMaximumStaysAsLoaded) {
    league.GamesPerSeries = 15;
    LoadPointsItems();
    ClampPointsItem(GamesPerSeriesItem);
    EXPECT_EQ(Value(GamesPerSeriesItem), 15);
    EXPECT_EQ(scoringWork.Fields.EditMaximums[GamesPerSeriesItem], 12);
}

TEST_F(ScoringParametersTest, CaptionsUseTheSportsWordsInLowerCase) {
    LoadPointsItems();
    EXPECT_EQ(PointsRangeLabel(PointsItemCaption(0, false, false), 1, 12),
              "Games bowled in series each week (1 to 12)");
    EXPECT_EQ(PointsItemCaption(1, false, false), "Point(s) for each game won by bowler");
    EXPECT_EQ(PointsItemCaption(2, false, false), "Point(s) for winning the series by bowler");
    EXPECT_EQ(PointsItemCaption(3, false, false), "Point(s) for each game won by team");
    EXPECT_EQ(PointsItemCaption(4, false, false), "Point(s) for winning the series by team");
    EXPECT_EQ(PointsItemCaption(5, false, false), "Games must be bowled to establish new average");
    // The team Peterson item has no caption of its own from this function, whatever the flags say.
    EXPECT_EQ(PointsItemCaption(7, true, true), "");
    // Terms are looked up at each call and lowercased then, so the change shows without loading
    // the items again: "THROWN" becomes "thrown" and "Set" becomes "set".
    league.SportTerms[2] = "THROWN";
    league.SportTerms[8] = "Set";
    EXPECT_EQ(PointsItemCaption(0, false, false), "Games thrown in set each week");
}

// The caption depends on the working value in EditValues, not on league.HighGamePoints, so it can
// follow an edit before anything is committed. At 0 points the kind and scope words are left out
// while the spaces around them stay, which is why the expected text has two spaces before "game".
TEST_F(ScoringParametersTest, TheHighGameCaptionNamesKindAndScopeOnlyWhileItEarnsPoints) {
    scoringWork.Fields.EditValues[HighGamePointsItem] = 0;
    EXPECT_EQ(PointsItemCaption(6, true, true), "Point(s) for high  game in series");
    scoringWork.Fields.EditValues[HighGamePointsItem] = 2;
    EXPECT_EQ(PointsItemCaption(6, true, true), "Point(s) for high handicap individual game in series");
    EXPECT_EQ(PointsItemCaption(6, false, false), "Point(s) for high scratch team game in series");
    EXPECT_EQ(PointsRangeLabel("x", 0, 99), "x (0 to 99)");
}

// The text is turned into a number first and checked against the limits afterwards. Text without a
// number counts as 0, so "abc" gives 0 for team points, whose minimum is 0, but "xyz" falls back
// to 3 for the establish item, whose minimum is 1. A number at the front is enough, as " 7x" gives
// 7, and halves round to the even neighbour: 7.5 to 8, 6.5 to 6.
TEST_F(ScoringParametersTest, SettlingAnItemReadsItsTextAndPutsBackTheDefaultOutsideItsLimits) {
    struct Case {
        int Item;
        const char* Text;
        int Expected;
    };
    league.GamesPerSeries = 4;
    league.PointsPerGameTeam = 2;
    league.PetersonSetSize = {30, 30, 90};
    league.MatchPointOptions = {1, 1};
    const Case cases[] = {
        {GamesPerSeriesItem, "0", 4},    {GamesPerSeriesItem, "13", 4},    {GamesPerSeriesItem, "12", 12},
        {GamesPerSeriesItem, "", 4},     {GamesPerSeriesItem, "7.5", 8},   {GamesPerSeriesItem, "6.5", 6},
        {TeamGamePointsItem, "abc", 0},  {TeamGamePointsItem, "", 0},      {TeamGamePointsItem, "100", 2},
        {TeamGamePointsItem, " 7x", 7},  {EstablishGamesItem, "xyz", 3},   {TeamPetersonItem, "", 90},
        {FemalePetersonItem, "601", 30}, {FemalePetersonItem, "600", 600},
    };
    for (const Case& c : cases) {
        // Loading again restores the league's settings, so no case starts from the value the
        // previous one settled.
        LoadPointsItems();
        SettlePointsItem(c.Item, c.Text, true);
        EXPECT_EQ(Value(c.Item), c.Expected) << c.Item << " '" << c.Text << "'";
    }
}

// Each team item is paired with one bowler item: settling game points clears the bowler's game
// points and leaves the series points at 3 until the team series item is settled too. The league
// is a match point league here so that loading puts 2 and 3 in the boxes; the last argument alone
// tells SettlePointsItem to clear them.
TEST_F(ScoringParametersTest, SettlingATeamItemOutsideAMatchPointLeagueZeroesTheBowlerItem) {
    league.MatchPointOptions = {1, 1};
    league.PointsPerGamePlayer = 2;
    league.PointsPerSeriesPlayer = 3;
    LoadPointsItems();
    SettlePointsItem(TeamGamePointsItem, "4", false);
    EXPECT_EQ(Value(PlayerGamePointsItem), 0);
    EXPECT_EQ(Value(PlayerSeriesPointsItem), 3);
    SettlePointsItem(TeamSeriesPointsItem, "4", false);
    EXPECT_EQ(Value(PlayerSeriesPointsItem), 0);
    LoadPointsItems();
    SettlePointsItem(TeamGamePointsItem, "4", true);
    EXPECT_EQ(Value(PlayerGamePointsItem), 2);
}

TEST_F(ScoringParametersTest, PetersonCaptionFollowsTheBasis) {
    EXPECT_EQ(PetersonCaptionText(true), "PETERSON POINTS: one point for each set of these in total scratch score");
    EXPECT_EQ(PetersonCaptionText(false), "PETERSON POINTS: one point for each set of these in total handicap score");
}

// Buttons 0 to 3 stand for the codes 1, 0, -1 and -2, so the code is 1 minus the button. The two
// functions undo each other for these four, and an unknown code such as 7 selects button 0.
TEST_F(ScoringParametersTest, MethodButtonsAndCodes) {
    const int codes[4] = {1, 0, -1, -2};
    for (int button = 0; button < 4; ++button) {
        EXPECT_EQ(HandicapMethodOfButton(button), codes[button]);
        EXPECT_EQ(HandicapMethodButton(codes[button]), button);
    }
    EXPECT_EQ(HandicapMethodButton(7), 0);
}

// Without separate scoring the individual method fills the female column alone. The stored 210 for
// males and 900 for the team stay out of the grid, and the male and team cells load as 0.
TEST_F(ScoringParametersTest, IndividualMethodLoadsTheFemaleColumnAndLeavesTheOthersUnused) {
    league.HandicapMethod = IndividualMethod;
    league.ScratchBase = {200, 210, 900};
    league.HandicapPercent = {0, 90, 50};
    league.HandicapMaximum = {-5, 70, 300};
    league.VacancyScore = {130, 140, 0};
    league.AbsenteeDeduction = {0, 5, 0};
    league.WinForfeitDeduction = {0, 7, 0};
    Open();
    const auto& values = scoringWork.HandicapGridValues;
    // Percentage 0 and maximum -5 are replaced by their default of 80. The last two rows treat
    // zero differently: an absentee deduction of 0 is kept, while a win-forfeit deduction of 0
    // becomes 10.
    const int female[6] = {200, 80, 80, 130, 0, 10};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(Cell(values, 0, r), female[r]) << r;
        EXPECT_EQ(Cell(values, 1, r), 0) << r;
        EXPECT_EQ(Cell(scoringWork.HandicapGridMaximums, 1, r), 0) << r;
    }
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Cell(values, 2, r), 0) << r;
    // An unused team column still has a minimum of 1 beside a maximum of 0, a range no value can
    // satisfy.
    EXPECT_EQ(Cell(scoringWork.HandicapGridMinimums, 2, 0), 1);
    EXPECT_EQ(Cell(scoringWork.HandicapGridMaximums, 2, 0), 0);
    EXPECT_EQ(Cell(scoringWork.HandicapGridMinimums, 1, 4), 0);
    // Female limits and defaults: scratch base 1..300 (180), percentage 1..100 (80), maximum 1..300 (80),
    // vacancy 1..300 (120), absentee and win-forfeit 0..300 (10).
    const int maximums[6] = {300, 100, 300, 300, 300, 300};
    const int defaults[6] = {180, 80, 80, 120, 10, 10};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(Cell(scoringWork.HandicapGridMaximums, 0, r), maximums[r]) << r;
        EXPECT_EQ(Cell(scoringWork.HandicapGridDefaults, 0, r), defaults[r]) << r;
        EXPECT_EQ(Cell(scoringWork.HandicapGridMinimums, 0, r), r < 4 ? 1 : 0) << r;
    }
    // Whether a cell is shown is worked out from the shape, separately from the numbers in the
    // grid. The default shape gives the individual method without separate scoring.
    HandicapGridShape shape;
    for (int r = 0; r < 6; ++r) {
        EXPECT_TRUE(HandicapCellShown(0, r, shape)) << r;
        EXPECT_FALSE(HandicapCellShown(1, r, shape)) << r;
    }
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(HandicapCellShown(2, r, shape));
}

TEST_F(ScoringParametersTest, SeparateScoringBySexLoadsTheMaleColumnToo) {
    league.HandicapMethod = IndividualMethod;
    league.ScratchBase = {200, 210, 0};
    league.AbsenteeDeduction = {0, 5, 0};
    HandicapGridShape shape;
    shape.SeparateBySex = true;
    Open(shape);
    EXPECT_EQ(Cell(scoringWork.HandicapGridValues, 1, 0), 210);
    EXPECT_EQ(Cell(scoringWork.HandicapGridValues, 1, 4), 5);
    for (int r = 0; r < 6; ++r) EXPECT_TRUE(HandicapCellShown(1, r, shape)) << r;
}

// Stored scratch bases are ignored for a scratch league: the first three rows load as 0 in all
// three columns and are hidden, although the league still holds 200, 210 and 900.
TEST_F(ScoringParametersTest, ScratchLeagueKeepsOnlyVacancyAbsenteeAndWinForfeitRows) {
    league.HandicapMethod = ScratchLeagueMethod;
    league.ScratchBase = {200, 210, 900};
    HandicapGridShape shape;
    shape.Method = ScratchLeagueMethod;
    Open(shape);
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(Cell(scoringWork.HandicapGridValues, c, r), 0);
            EXPECT_FALSE(HandicapCellShown(c, r, shape));
        }
    }
    for (int r = 3; r < 6; ++r) EXPECT_TRUE(HandicapCellShown(0, r, shape));
}

// Pin amounts in the team column are the single bowler's figures times PlayersPerWeek: with 4
// players the limit is 4 * 300 = 1200, the default base 4 * 180 = 720 and the default maximum 4 *
// 80 = 320. The percentage is a ratio, so its limit stays 100. The stored team base of 0 loads as
// the scaled default, 720.
TEST_F(ScoringParametersTest, TeamMethodsScaleTheTeamColumnByPlayersPerWeek) {
    league.HandicapMethod = TeamStandardMethod;
    league.ScratchBase[2] = 0;
    HandicapGridShape shape;
    shape.Method = TeamStandardMethod;
    Open(shape);
    EXPECT_EQ(Cell(scoringWork.HandicapGridMinimums, 2, 0), 1);
    EXPECT_EQ(Cell(scoringWork.HandicapGridMaximums, 2, 0), 1200);
    EXPECT_EQ(Cell(scoringWork.HandicapGridDefaults, 2, 0), 720);
    EXPECT_EQ(Cell(scoringWork.HandicapGridValues, 2, 0), 720);
    EXPECT_EQ(Cell(scoringWork.HandicapGridMaximums, 2, 2), 1200);
    EXPECT_EQ(Cell(scoringWork.HandicapGridDefaults, 2, 2), 320);
    EXPECT_EQ(Cell(scoringWork.HandicapGridMaximums, 2, 1), 100);
    EXPECT_EQ(Cell(scoringWork.HandicapGridValues, 0, 0), 0);
    EXPECT_TRUE(HandicapCellShown(2, 0, shape));
    // The difference method has no scratch base for the team, so that cell is hidden while
    // percentage and maximum remain.
    shape.Method = TeamDifferenceMethod;
    EXPECT_FALSE(HandicapCellShown(2, 0, shape));
    EXPECT_TRUE(HandicapCellShown(2, 1, shape));
    EXPECT_TRUE(HandicapCellShown(2, 2, shape));
    EXPECT_FALSE(HandicapCellShown(0, 1, shape));
}

// Both rows get a maximum of 100 in percent mode, but loading cuts only the absentee value, from
// 150 to 100; the win-forfeit value stays at 150 above its own maximum.
TEST_F(ScoringParametersTest, PercentModesCapTheAbsenteeDeductionButNotTheWinForfeit) {
    league.AbsenteeDeduction = {150, 0, 0};
    league.WinForfeitDeduction = {150, 0, 0};
    HandicapGridShape shape;
    shape.AbsenteePercent = true;
    shape.WinForfeitPercent = true;
    Open(shape);
    EXPECT_EQ(Cell(scoringWork.HandicapGridValues, 0, 4), 100);
    EXPECT_EQ(Cell(scoringWork.HandicapGridValues, 0, 5), 150);
    EXPECT_EQ(Cell(scoringWork.HandicapGridMaximums, 0, 4), 100);
    EXPECT_EQ(Cell(scoringWork.HandicapGridMaximums, 0, 5), 100);
    // An automatic win on a forfeit needs no score to beat, so the win-forfeit row disappears and
    // the absentee row stays.
    shape.AutoWin = true;
    EXPECT_FALSE(HandicapCellShown(0, 5, shape));
    EXPECT_TRUE(HandicapCellShown(0, 4, shape));
    // Back in pin mode the limit is 300 again, and because loading left the league's own 150
    // unchanged, it comes through whole.
    shape = {};
    Open(shape);
    EXPECT_EQ(Cell(scoringWork.HandicapGridValues, 0, 4), 150);
}

TEST_F(ScoringParametersTest, RowCaptionsFollowThePercentModes) {
    EXPECT_EQ(AbsenteeRowCaption(false), "5. ABSENTEE SCORE: score used for an absentee is average minus this number.");
    EXPECT_EQ(AbsenteeRowCaption(true), "5. ABSENTEE SCORE: score used for an absentee is average minus this percent.");
    EXPECT_EQ(WinForfeitRowCaption(false),
              "6. WIN FORFEIT SCORE: score must exceed average minus this number to win a forfeit");
    EXPECT_EQ(WinForfeitRowCaption(true),
              "6. WIN FORFEIT SCORE: score must exceed average minus this percent to win forfeit");
}

// Cells are numbered column * 6 + row, so 0 is the female scratch base and 4 the female absentee
// deduction. Unlike a Points item, a cell falls back to a fixed default rather than the stored
// setting: "301" in cell 0 gives 180, not the league's 200. Empty text counts as 0, which is out
// of range for the base but allowed for the deduction.
TEST_F(ScoringParametersTest, SettlingACellKeepsValuesWithinItsLimitsAndElseItsDefault) {
    league.ScratchBase = {200, 0, 0};
    league.AbsenteeDeduction = {5, 0, 0};
    Open();
    struct Case {
        int Cell;
        const char* Text;
        int Expected;
    };
    const Case cases[] = {{0, "301", 180}, {0, "300", 300}, {0, "0", 180}, {0, "", 180},   {0, "7.5", 8},
                          {0, "6.5", 6},   {4, "", 0},      {4, "abc", 0}, {4, "301", 10}, {4, "300", 300}};
    for (const Case& c : cases) {
        SettleHandicapCell(c.Cell, c.Text);
        EXPECT_EQ(Cell(scoringWork.HandicapGridValues, c.Cell / 6, c.Cell % 6), c.Expected) << c.Cell << c.Text;
    }
}

TEST_F(ScoringParametersTest, CommitCopiesEveryValueIntoTheLeague) {
    league.HandicapMethod = IndividualMethod;
    league.MatchPointOptions = {1, 0};
    // These four entries mark what the commit does with a new minimum of 7 games: 1 and 0 are
    // below it and rise to 7, 9 is already higher and stays, and index 2100 lies past the last
    // entry touched, 2099, so it stays 0.
    league.GamesToEstablish[0] = 1;
    league.GamesToEstablish[5] = 9;
    league.GamesToEstablish[2099] = 0;
    league.GamesToEstablish[2100] = 0;
    HandicapGridShape shape;
    shape.SeparateBySex = true;
    Open(shape);
    const int values[PointsItemCount] = {4, 2, 3, 5, 6, 7, 8, 90, 60, 50};
    for (int k = 0; k < PointsItemCount; ++k) scoringWork.Fields.EditValues[static_cast<std::size_t>(k)] = values[k];
    // Each grid column holds the six settings for one sex, while the league keeps one array per
    // setting indexed by sex. The commit therefore turns the table round: 190 and 195, the first
    // entries of both columns, end up together in ScratchBase.
    scoringWork.HandicapGridValues[0] = {190, 85, 70, 125, 15, 20};
    scoringWork.HandicapGridValues[1] = {195, 75, 60, 115, 12, 18};
    ScoringChoices choices;
    // The one unchecked option, index 4, is the automatic win, which is why AutoWinOnForfeit is
    // expected to be 0.
    choices.OptionChecks = {true, true, true, true, false, true, true, true, true};
    choices.HighGameIndividual = true;
    choices.HighGameHandicap = true;
    choices.PetersonScratch = false;
    choices.PetersonTeams = true;
    choices.PetersonPlayers = true;
    CommitScoringValues(choices);
    EXPECT_EQ(league.GamesPerSeries, 4);
    EXPECT_EQ(league.PointsPerGamePlayer, 2);
    EXPECT_EQ(league.PointsPerSeriesPlayer, 3);
    EXPECT_EQ(league.PointsPerGameTeam, 5);
    EXPECT_EQ(league.PointsPerSeriesTeam, 6);
    EXPECT_EQ(league.MinGamesToEstablish, 7);
    EXPECT_EQ(league.HighGamePoints, 8);
    EXPECT_EQ(league.HighGameOption, 1);
    EXPECT_EQ(league.HandicapMethod, IndividualMethod);
    // Not each checked option is stored as 1: this setting and CreditUnearnedPins are stored as 2
    // when checked.
    EXPECT_EQ(league.SortWithHandicap, 2);
    EXPECT_EQ(league.MatchPointOptions[0], 1);
    EXPECT_EQ(league.MatchPointOptions[1], 1);
    EXPECT_EQ(league.CreditUnearnedPins, 2);
    EXPECT_EQ(league.SeparateScoringBySex, 1);
    EXPECT_EQ(league.AutoWinOnForfeit, 0);
    EXPECT_EQ(league.AbsenteePercentOption, 1);
    EXPECT_EQ(league.WinForfeitPercentOption, 1);
    EXPECT_EQ(league.PetersonBonus, 1);
    EXPECT_EQ(league.PetersonBasis, 1);
    // Recipients add up, 1 for teams and 2 for players, so both together give 3.
    EXPECT_EQ(league.PetersonRecipients, 3);
    EXPECT_EQ(league.PetersonSetSize, (std::array<int32_t, 3>{50, 60, 90}));
    EXPECT_EQ(league.ScratchBase, (std::array<int32_t, 3>{190, 195, 0}));
    EXPECT_EQ(league.HandicapPercent, (std::array<int32_t, 3>{85, 75, 0}));
    EXPECT_EQ(league.HandicapMaximum, (std::array<int32_t, 3>{70, 60, 0}));
    EXPECT_EQ(league.VacancyScore, (std::array<int32_t, 3>{125, 115, 0}));
    EXPECT_EQ(league.AbsenteeDeduction, (std::array<int32_t, 3>{15, 12, 0}));
    EXPECT_EQ(league.WinForfeitDeduction, (std::array<int32_t, 3>{20, 18, 0}));
    EXPECT_EQ(league.GamesToEstablish[0], 7);
    EXPECT_EQ(league.GamesToEstablish[5], 9);
    EXPECT_EQ(league.GamesToEstablish[2099], 7);
    EXPECT_EQ(league.GamesToEstablish[2100], 0);
}

// With option 1 unchecked the bowler's points are copied from the team's, 2 and 3, although the
// bowler boxes hold the 0 that such a league shows.
TEST_F(ScoringParametersTest, CommitOutsideAMatchPointLeagueGivesTheBowlerTheTeamsPoints) {
    Open();
    scoringWork.Fields.EditValues[PlayerGamePointsItem] = 0;
    scoringWork.Fields.EditValues[PlayerSeriesPointsItem] = 0;
    scoringWork.Fields.EditValues[TeamGamePointsItem] = 2;
    scoringWork.Fields.EditValues[TeamSeriesPointsItem] = 3;
    ScoringChoices choices;
    choices.OptionChecks[1] = false;
    CommitScoringValues(choices);
    EXPECT_EQ(league.PointsPerGamePlayer, 2);
    EXPECT_EQ(league.PointsPerSeriesPlayer, 3);
    EXPECT_EQ(league.MatchPointOptions[0], 0);
    // Default choices give high game option 2 and Peterson basis 0; an individual handicap high
    // game is stored as 1, and a handicap basis as 1.
    EXPECT_EQ(league.HighGameOption, 2);
    EXPECT_EQ(league.PetersonBasis, 0);
}

// Option 7 asks for the bonus, but it is saved as on only if somebody receives it. Choosing
// players alone then gives recipients 2 and leaves the bonus on.
TEST_F(ScoringParametersTest, CommitWithoutRecipientsTurnsThePetersonBonusOff) {
    Open();
    ScoringChoices choices;
    choices.OptionChecks[7] = true;
    CommitScoringValues(choices);
    EXPECT_EQ(league.PetersonBonus, 0);
    EXPECT_EQ(league.PetersonRecipients, 0);
    choices.PetersonPlayers = true;
    CommitScoringValues(choices);
    EXPECT_EQ(league.PetersonBonus, 1);
    EXPECT_EQ(league.PetersonRecipients, 2);
}

// Without separate scoring a single bowler row stands for both sexes, and it is the male item that
// holds its number. The 40 in the female item is ignored and both sexes are saved with 55.
TEST_F(ScoringParametersTest, CommitWithOneBowlerRowGivesTheWomenTheBowlersSetSize) {
    Open();
    scoringWork.Fields.EditValues[MalePetersonItem] = 55;
    scoringWork.Fields.EditValues[FemalePetersonItem] = 40;
    ScoringChoices choices;
    choices.OptionChecks[7] = true;
    choices.PetersonPlayers = true;
    CommitScoringValues(choices);
    EXPECT_EQ(league.PetersonSetSize[0], 55);
    EXPECT_EQ(league.PetersonSetSize[1], 55);
    // With separate scoring each sex keeps its own row.
    scoringWork.Fields.EditValues[FemalePetersonItem] = 40;
    // Option 3 is separate scoring by sex, so index 0 now takes the 40 from the female item.
    choices.OptionChecks[3] = true;
    CommitScoringValues(choices);
    EXPECT_EQ(league.PetersonSetSize[0], 40);
}

// The shared bowler column of the grid is the female one, the reverse of the Peterson set sizes,
// where the male item is shared. The numbers 1 to 6 in the male column must not reach the league.
TEST_F(ScoringParametersTest, CommitWithoutSeparateScoringGivesTheMalesTheFemaleValues) {
    Open();
    scoringWork.HandicapGridValues[0] = {190, 85, 70, 125, 15, 20};
    scoringWork.HandicapGridValues[1] = {1, 2, 3, 4, 5, 6};
    CommitScoringValues({});
    EXPECT_EQ(league.ScratchBase[1], 190);
    EXPECT_EQ(league.HandicapPercent[1], 85);
    EXPECT_EQ(league.HandicapMaximum[1], 70);
    EXPECT_EQ(league.VacancyScore[1], 125);
    EXPECT_EQ(league.AbsenteeDeduction[1], 15);
    EXPECT_EQ(league.WinForfeitDeduction[1], 20);
}

TEST_F(ScoringParametersTest, CommitOfAScratchLeagueZeroesBasesPercentagesAndMaxima) {
    league.HandicapMethod = TeamStandardMethod;
    Open({TeamStandardMethod});
    // Changing the method after the grid was filled for a team method shows that the commit
    // follows FormState[0] and clears the first three settings itself, without relying on the grid
    // being computed again.
    scoringWork.Fields.FormState[0] = ScratchLeagueMethod;
    CommitScoringValues({});
    EXPECT_EQ(league.HandicapMethod, ScratchLeagueMethod);
    EXPECT_EQ(league.ScratchBase, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(league.HandicapPercent, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(league.HandicapMaximum, (std::array<int32_t, 3>{0, 0, 0}));
    // Vacancy scores still apply in a scratch league. The male entry repeats the female 120
    // because scoring is not separate, and the team has none.
    EXPECT_EQ(league.VacancyScore, (std::array<int32_t, 3>{120, 120, 0}));
}

// The bowlers' bases of 200 are cleared, while the team's 800 is within its limit of 1200 and is
// kept. The team maximum of -1 was replaced on loading by 4 * 80 = 320, and that working value is
// what gets saved.
TEST_F(ScoringParametersTest, CommitOfATeamMethodKeepsOnlyTheTeamsBasePercentageAndMaximum) {
    league.HandicapMethod = TeamStandardMethod;
    league.ScratchBase = {200, 200, 800};
    league.HandicapMaximum[2] = -1;
    Open({TeamStandardMethod});
    CommitScoringValues({});
    EXPECT_EQ(league.ScratchBase, (std::array<int32_t, 3>{0, 0, 800}));
    EXPECT_EQ(league.HandicapPercent, (std::array<int32_t, 3>{0, 0, 80}));
    EXPECT_EQ(league.HandicapMaximum, (std::array<int32_t, 3>{0, 0, 320}));
}

// One cell is dirtied in each of several arrays, including the option states and the chosen
// method, because a reset that missed one would carry a previous form's state into the next.
TEST_F(ScoringParametersTest, ResettingTheWorkArraysClearsEveryCell) {
    scoringWork.Fields.EditValues[3] = 5;
    scoringWork.Fields.EditDefaults[9] = 5;
    scoringWork.Fields.FormState[0] = TeamStandardMethod;
    scoringWork.OptionStates[0] = 1;
    scoringWork.HandicapGridValues[1][2] = 7;
    ResetScoringWorkArrays();
    EXPECT_EQ(scoringWork.Fields.EditValues[3], 0);
    EXPECT_EQ(scoringWork.Fields.EditDefaults[9], 0);
    EXPECT_EQ(scoringWork.Fields.FormState[0], 0);
    EXPECT_EQ(scoringWork.OptionStates[0], 0);
    EXPECT_EQ(scoringWork.HandicapGridValues[1][2], 0);
}

}  // namespace
