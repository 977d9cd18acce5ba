// Working values of the scoring parameters form: Points items, handicap grid and the commit.
#include "rules/scoring_parameters.h"

#include <cstdlib>

#include "base/startup_reset.h"
#include "base/trace.h"
#include "store/league.h"
#include "store/league_helpers.h"

// Holds the form's edits between loading and commit. LoadPointsItems and ComputeHandicapGrid fill
// scoringWork from the league with a value, a default and limits for each entry; the Settle
// functions then replace single values with typed ones, and CommitScoringValues writes the result
// back. Up to that last step the league is only read. Loading must come before settling, because
// typed numbers are checked against the limits it stored.
ScoringWorkArrays scoringWork;
// Must stay below scoringWork: objects in one source file are initialized in order, and this one
// refers to it.
static const bool registered = AddStartupResetOf(scoringWork);

namespace {

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// Sets the value and its default to the same number, so an entry rejected later falls back to the
// setting that was loaded.
void SetItem(int k, int minimum, int maximum, int defaultValue) {
    scoringWork.Fields.EditMinimums[At(k)] = minimum;
    scoringWork.Fields.EditMaximums[At(k)] = maximum;
    scoringWork.Fields.EditDefaults[At(k)] = defaultValue;
    scoringWork.Fields.EditValues[At(k)] = defaultValue;
}

// A stored points setting; 1 when negative.
int PointsSetting(int32_t value) {
    return value < 0 ? 1 : value;
}

// A stored count with a minimum of 1; fallback when below it.
int CountSetting(int32_t value, int fallback) {
    return value < 1 ? fallback : value;
}

}  // namespace

void ResetScoringWorkArrays() {
    WriteTraceLine("ResetScoringWorkArrays");
    scoringWork = ScoringWorkArrays{};
}

// Sets limits, default and value for all ten points items. A stored count below 1 becomes the
// fallback, so 0 games per series loads as 3, while 0 stays a valid number of points.
void LoadPointsItems() {
    WriteTraceLine("LoadPointsItems");
    const int maximumScore = league.GameParameters[0];
    const int players = league.PlayersPerWeek;
    SetItem(GamesPerSeriesItem, 1, 12, CountSetting(league.GamesPerSeries, 3));
    SetItem(PlayerGamePointsItem, 0, 99, PointsSetting(league.PointsPerGamePlayer));
    SetItem(PlayerSeriesPointsItem, 0, 99, PointsSetting(league.PointsPerSeriesPlayer));
    // Without match points the player items show 0. Only the values are cleared; the defaults keep
    // the stored settings.
    if (league.MatchPointOptions[0] == 0) {
        scoringWork.Fields.EditValues[PlayerGamePointsItem] = 0;
        scoringWork.Fields.EditValues[PlayerSeriesPointsItem] = 0;
    }
    SetItem(TeamGamePointsItem, 0, 99, PointsSetting(league.PointsPerGameTeam));
    SetItem(TeamSeriesPointsItem, 0, 99, PointsSetting(league.PointsPerSeriesTeam));
    SetItem(EstablishGamesItem, 1, 99, CountSetting(league.MinGamesToEstablish, 3));
    // The sign of the stored number is dropped, so -2 loads as 2.
    SetItem(HighGamePointsItem, 0, 99, std::abs(league.HighGamePoints));
    // Team limits grow with the number of players. With a maximum score of 300 and 5 players the
    // range is 1 to 3000 and the fallback 125; one bowler gets 1 to 600 and 25.
    SetItem(TeamPetersonItem, 1, 2 * maximumScore * players, CountSetting(league.PetersonSetSize[2], 25 * players));
    SetItem(MalePetersonItem, 1, 2 * maximumScore, CountSetting(league.PetersonSetSize[1], 25));
    SetItem(FemalePetersonItem, 1, 2 * maximumScore, CountSetting(league.PetersonSetSize[0], 25));
}

// Builds the caption of a ranged item from the league's own sport terms in lower case. With the
// terms "Bowled" and "Series", the first item reads "Games bowled in series each week".
std::string PointsItemCaption(int k, bool highGameHandicap, bool highGameIndividual) {
    WriteTraceLine("PointsItemCaption");
    const std::string bowled = LowerCaseText(league.SportTerms[2]);
    const std::string bowler = LowerCaseText(league.SportTerms[4]);
    const std::string series = LowerCaseText(league.SportTerms[8]);
    switch (k) {
        case GamesPerSeriesItem:
            return "Games " + bowled + " in " + series + " each week";
        case PlayerGamePointsItem:
            return "Point(s) for each game won by " + bowler;
        case PlayerSeriesPointsItem:
            return "Point(s) for winning the " + series + " by " + bowler;
        case TeamGamePointsItem:
            return "Point(s) for each game won by team";
        case TeamSeriesPointsItem:
            return "Point(s) for winning the " + series + " by team";
        case EstablishGamesItem:
            return "Games must be " + bowled + " to establish new average";
        case HighGamePointsItem: {
            // Kind and scope are named only while the high game earns points; without them the blank that
            // separates them stays, so two blanks stand between "high" and "game".
            std::string kind;
            std::string scope;
            // Looks at the working value, not the league, so the caption follows the number just
            // typed.
            if (scoringWork.Fields.EditValues[HighGamePointsItem] != 0) {
                kind = highGameHandicap ? " handicap" : " scratch";
                scope = highGameIndividual ? "individual" : "team";
            }
            return "Point(s) for high" + kind + " " + scope + " game in " + series;
        }
        // The Peterson items have no caption of this kind and get an empty string.
        default:
            return {};
    }
}

// Adds the limits to the caption, such as " (1 to 12)" for the games per series.
std::string PointsRangeLabel(const std::string& caption, int minimum, int maximum) {
    WriteTraceLine("PointsRangeLabel");
    return caption + " (" + NumberToText(minimum) + " to " + NumberToText(maximum) + ")";
}

// Replaces a value outside its limits with the default, not with the nearest limit: 15 games, with
// limits 1 to 12 and a default of 3, becomes 3.
void ClampPointsItem(int k) {
    WriteTraceLine("ClampPointsItem");
    const int value = scoringWork.Fields.EditValues[At(k)];
    if (value < scoringWork.Fields.EditMinimums[At(k)] || value > scoringWork.Fields.EditMaximums[At(k)])
        scoringWork.Fields.EditValues[At(k)] = scoringWork.Fields.EditDefaults[At(k)];
}

// Stores the number typed for item k and corrects it. The item must have been loaded before, as
// its limits and default are used here.
void SettlePointsItem(int k, const std::string& text, bool matchPointLeague) {
    WriteTraceLine("SettlePointsItem");
    scoringWork.Fields.EditValues[At(k)] = LeadingWholeNumberOfText(text);
    ClampPointsItem(k);
    // Relies on the item numbering, in which a player item comes two places before its team item.
    // Outside match point play, an edit of the team item keeps the player item at 0.
    if ((k == TeamGamePointsItem || k == TeamSeriesPointsItem) && !matchPointLeague)
        scoringWork.Fields.EditValues[At(k - 2)] = 0;
}

std::string PetersonCaptionText(bool scratchScores) {
    WriteTraceLine("PetersonCaptionText");
    return std::string("PETERSON POINTS: one point for each set of these in total ") +
           (scratchScores ? "scratch score" : "handicap score");
}

// Turns a button number into a method code; any other number counts as the scratch method. The
// table must keep the order of the buttons on the handicap page.
int HandicapMethodOfButton(int button) {
    WriteTraceLine("HandicapMethodOfButton");
    static constexpr int Codes[4] = {ScratchLeagueMethod, IndividualMethod, TeamStandardMethod, TeamDifferenceMethod};
    return button >= 0 && button < 4 ? Codes[button] : ScratchLeagueMethod;
}

// The reverse of HandicapMethodOfButton. A code it does not know selects button 0, the scratch
// league.
int HandicapMethodButton(int method) {
    WriteTraceLine("HandicapMethodButton");
    switch (method) {
        case IndividualMethod:
            return 1;
        case TeamStandardMethod:
            return 2;
        case TeamDifferenceMethod:
            return 3;
        default:
            return 0;
    }
}

// Tells whether a cell has a meaning under the method. With the individual method and no separate
// scoring, column 0 is in use in all six rows and nothing else is; with a team method, the team
// column takes over the first three rows and column 0 keeps the last three.
bool HandicapCellInUse(int column, int row, int method, bool separateBySex) {
    WriteTraceLine("HandicapCellInUse");
    if (row <= MaximumRow) {
        if (column == TeamColumn) return method == TeamStandardMethod || method == TeamDifferenceMethod;
        return method == IndividualMethod && (column == 0 || separateBySex);
    }
    // Vacancy, absentee and forfeit scores belong to bowlers and apply under every method, the
    // scratch league included.
    if (column == TeamColumn) return false;
    return column == 0 || separateBySex;
}

// Narrower than HandicapCellInUse: a cell can be hidden and still get a value from
// ComputeHandicapGrid, as the scratch score does under the difference method.
bool HandicapCellShown(int column, int row, const HandicapGridShape& shape) {
    WriteTraceLine("HandicapCellShown");
    if (column == TeamColumn && row >= TeamGridRows) return false;
    if (!HandicapCellInUse(column, row, shape.Method, shape.SeparateBySex)) return false;
    if (row == ScratchBaseRow) return shape.Method != TeamDifferenceMethod;
    if (row == WinForfeitRow) return !shape.AutoWin;
    return true;
}

// Recomputes the whole grid from the league for the given shape, so numbers typed but not yet
// committed are overwritten. Limits and defaults depend on the shape, which is why a change of
// method or of a percentage option calls for a new run.
void ComputeHandicapGrid(const HandicapGridShape& shape) {
    WriteTraceLine("ComputeHandicapGrid");
    const int maximumScore = league.GameParameters[0];
    for (int c = 0; c < HandicapGridColumns; ++c) {
        const int rows = c == TeamColumn ? TeamGridRows : HandicapGridRows;
        // Team limits and defaults are those of one bowler times the players per week.
        const int m = c == TeamColumn ? league.PlayersPerWeek : 1;
        for (int r = 0; r < rows; ++r) {
            // Used as a factor: 0 wipes the maximum, default and value of an unused cell. Where
            // the minimum stays 1 the range is then empty, so any number settled there becomes the
            // default, 0.
            const int u = HandicapCellInUse(c, r, shape.Method, shape.SeparateBySex) ? 1 : 0;
            int minimum = 1;
            int maximum = 0;
            int defaultValue = 0;
            int setting = 0;
            switch (r) {
                case ScratchBaseRow:
                    // For a team of 4 and a maximum score of 300, the limit is 1200 and the
                    // default 4 * 180 = 720.
                    maximum = u * m * maximumScore;
                    defaultValue = u * m * 180;
                    setting = league.ScratchBase[At(c)];
                    break;
                case PercentRow:
                    maximum = u * 100;
                    defaultValue = u * 80;
                    setting = league.HandicapPercent[At(c)];
                    break;
                case MaximumRow:
                    maximum = u * m * maximumScore;
                    defaultValue = u * m * 80;
                    setting = league.HandicapMaximum[At(c)];
                    break;
                case VacancyRow:
                    maximum = u * maximumScore;
                    defaultValue = u * 120;
                    setting = league.VacancyScore[At(c)];
                    break;
                case AbsenteeRow:
                    minimum = 0;
                    // As a percentage the deduction ends at 100, otherwise at the maximum score.
                    maximum = u * (shape.AbsenteePercent ? 100 : maximumScore);
                    defaultValue = u * 10;
                    setting = league.AbsenteeDeduction[At(c)];
                    break;
                default:
                    minimum = 0;
                    maximum = u * (shape.WinForfeitPercent ? 100 : maximumScore);
                    defaultValue = u * 10;
                    setting = league.WinForfeitDeduction[At(c)];
                    break;
            }
            int value = 0;
            if (r == AbsenteeRow) {
                // Zero is a real absentee deduction, so just a negative setting counts as missing.
                value = setting >= 0 ? setting : defaultValue;
                // A number stored as pins may exceed 100 when the option changes to percent; 130
                // is then cut to 100.
                if (shape.AbsenteePercent && value > 100) value = 100;
            } else {
                value = setting > 0 ? setting : defaultValue;
            }
            scoringWork.HandicapGridMinimums[At(c)][At(r)] = minimum;
            scoringWork.HandicapGridMaximums[At(c)][At(r)] = maximum;
            scoringWork.HandicapGridDefaults[At(c)][At(r)] = defaultValue;
            scoringWork.HandicapGridValues[At(c)][At(r)] = value * u;
        }
    }
}

std::string AbsenteeRowCaption(bool percent) {
    WriteTraceLine("AbsenteeRowCaption");
    return percent ? "5. ABSENTEE SCORE: score used for an absentee is average minus this percent."
                   : "5. ABSENTEE SCORE: score used for an absentee is average minus this number.";
}

std::string WinForfeitRowCaption(bool percent) {
    WriteTraceLine("WinForfeitRowCaption");
    return percent ? "6. WIN FORFEIT SCORE: score must exceed average minus this percent to win forfeit"
                   : "6. WIN FORFEIT SCORE: score must exceed average minus this number to win a forfeit";
}

// Stores the number typed in a cell, or the cell's default when it lies outside the limits. With a
// percentage range of 1 to 100 and a default of 80, typing 120 gives 80.
void SettleHandicapCell(int cell, const std::string& text) {
    WriteTraceLine("SettleHandicapCell");
    const std::size_t c = At(cell / HandicapGridRows);
    const std::size_t r = At(cell % HandicapGridRows);
    // Keeps a cell number of 18 or more from indexing past the last column.
    if (c >= HandicapGridColumns) return;
    const int value = LeadingWholeNumberOfText(text);
    const bool inRange =
        value >= scoringWork.HandicapGridMinimums[c][r] && value <= scoringWork.HandicapGridMaximums[c][r];
    scoringWork.HandicapGridValues[c][r] = inRange ? value : scoringWork.HandicapGridDefaults[c][r];
}

// Writes the choices and working values to the league in one pass. It checks no ranges itself and
// counts on the values having been settled. Some steps depend on earlier ones: the Peterson
// recipients can cancel the bonus, and the copies between columns must precede the final loop.
void CommitScoringValues(const ScoringChoices& choices) {
    WriteTraceLine("CommitScoringValues");
    // A reference, not a copy, so the change made to FemalePetersonItem further down is seen by
    // the last loop.
    const auto& values = scoringWork.Fields.EditValues;
    const auto& checks = choices.OptionChecks;
    league.GamesPerSeries = values[GamesPerSeriesItem];
    league.PointsPerGamePlayer = values[PlayerGamePointsItem];
    league.PointsPerSeriesPlayer = values[PlayerSeriesPointsItem];
    league.PointsPerGameTeam = values[TeamGamePointsItem];
    league.PointsPerSeriesTeam = values[TeamSeriesPointsItem];
    // Outside match point play the league stores the team's points for the players too: 2 per team
    // game also gives 2 per player game, although the form shows 0.
    if (!checks[1]) {
        league.PointsPerGamePlayer = league.PointsPerGameTeam;
        league.PointsPerSeriesPlayer = league.PointsPerSeriesTeam;
    }
    league.MinGamesToEstablish = values[EstablishGamesItem];
    league.HighGamePoints = values[HighGamePointsItem];
    // Packs two choices into one number: 2 stands for team and 1 for handicap. Individual scratch
    // is 0, individual handicap 1, team scratch 2 and team handicap 3.
    league.HighGameOption = (choices.HighGameIndividual ? 0 : 2) + (choices.HighGameHandicap ? 1 : 0);
    for (int name = 0; name < MaxNameIndex; ++name) {
        int32_t& games = league.GamesToEstablish[At(name)];
        // Raises entries to the new minimum but does not lower them: with a minimum of 6, 3
        // becomes 6 and 9 stays 9.
        if (games < league.MinGamesToEstablish) games = league.MinGamesToEstablish;
    }
    league.HandicapMethod = scoringWork.Fields.FormState[0];

    // This flag and CreditUnearnedPins are stored as 2 when set, the other options as 1. The form
    // tests for nonzero when it loads them.
    league.SortWithHandicap = checks[0] ? 2 : 0;
    league.MatchPointOptions[0] = checks[1] ? 1 : 0;
    league.CreditUnearnedPins = checks[2] ? 2 : 0;
    league.SeparateScoringBySex = checks[3] ? 1 : 0;
    league.AutoWinOnForfeit = checks[4] ? 1 : 0;
    league.AbsenteePercentOption = checks[5] ? 1 : 0;
    league.MatchPointOptions[1] = checks[6] ? 1 : 0;
    league.WinForfeitPercentOption = checks[8] ? 1 : 0;
    league.PetersonBonus = checks[7] ? 1 : 0;
    league.PetersonBasis = choices.PetersonScratch ? 0 : 1;
    // Teams add 1 and players add 2, so both together give 3.
    league.PetersonRecipients = (choices.PetersonTeams ? 1 : 0) + (choices.PetersonPlayers ? 2 : 0);
    // A bonus that nobody receives is switched off. This has to follow the assignment from box 7
    // above.
    if (league.PetersonRecipients == 0) league.PetersonBonus = 0;

    // One bowler row stands for every player: the women's set size follows it also when the row was edited
    // after the Peterson rows were last drawn.
    if (checks[7] && !checks[3]) scoringWork.Fields.EditValues[FemalePetersonItem] = values[MalePetersonItem];
    auto& grid = scoringWork.HandicapGridValues;
    // Without separate scoring, column 1 is not in use and holds zeros, so it takes over column 0
    // before both are stored.
    if (league.SeparateScoringBySex == 0) grid[1] = grid[0];
    for (std::size_t c = 0; c < HandicapGridColumns; ++c) {
        // A scratch league stores zeros for the three handicap settings, while the vacancy,
        // absentee and forfeit scores below are kept under every method.
        if (league.HandicapMethod == ScratchLeagueMethod) {
            league.ScratchBase[c] = 0;
            league.HandicapPercent[c] = 0;
            league.HandicapMaximum[c] = 0;
        } else {
            league.ScratchBase[c] = grid[c][ScratchBaseRow];
            league.HandicapPercent[c] = grid[c][PercentRow];
            league.HandicapMaximum[c] = grid[c][MaximumRow];
        }
        league.VacancyScore[c] = grid[c][VacancyRow];
        league.AbsenteeDeduction[c] = grid[c][AbsenteeRow];
        league.WinForfeitDeduction[c] = grid[c][WinForfeitRow];
        // The league keeps the set sizes in the reverse order of the items: c = 0 puts the team
        // size in entry 2, and c = 2 puts the women's in entry 0, matching LoadPointsItems.
        league.PetersonSetSize[2 - c] = values[TeamPetersonItem + c];
    }
}
