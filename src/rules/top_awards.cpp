// The top awards setup: working values, row sentences, entry checks and storing.
#include "rules/top_awards.h"

#include <algorithm>

#include "base/trace.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

// Carries the top awards settings from the league into a set of working values and back, so that
// an edit reaches the league only when StoreTopAwards runs. InitTopAwardsValues has to come first,
// because TakeTopAwardsNumber reads the limits it computes and StoreTopAwards copies the values
// without checking them again. The entry checks return the accepted number or word and leave it to
// the caller to keep it. The shared state is the global league and the caller's FormValues.
constexpr std::size_t CategoryWordLength = 6;

std::size_t At(int k) {
    return static_cast<std::size_t>(k);
}

}  // namespace

void InitTopAwardsValues(kit::FormValues& values) {
    WriteTraceLine("InitTopAwardsValues");
    values.EditValues.fill(0);
    values.EditMinimums.fill(0);
    values.EditMaximums.fill(0);
    const auto value = [&values](int k) -> int32_t& { return values.EditValues[At(k)]; };
    const auto setLimits = [&values](int k, int minimum, int maximum) {
        values.EditMinimums[At(k)] = minimum;
        values.EditMaximums[At(k)] = maximum;
    };
    // The limits follow the sport's settings: a maximum score of 300 and three games per series
    // allow thresholds up to 300 for a game and 900 for a series.
    const int maximumScore = league.GameParameters[0];
    const int maximumSeries = league.GamesPerSeries * maximumScore;
    value(0) = league.TopAwardCount;
    setLimits(0, 1, league.TeamCount);
    value(1) = league.GamesToQualify;
    setLimits(1, 1, maximumScore);
    value(2) = league.AwardThresholdTable[0][0];
    setLimits(2, 1, maximumScore);
    value(3) = league.AwardThresholdTable[1][0];
    setLimits(3, 1, maximumSeries);
    value(4) = league.AwardThresholdTable[2][0];
    setLimits(4, 1, maximumSeries);
    value(5) = league.SeparateAwardsBySex;
    value(6) = league.SubsQualify;
    // The box starts ticked when either the stored flag is set or custom awards exist, so a league
    // with two custom awards and a flag of 0 still shows them as in use.
    value(7) = league.AwardThresholdTable[3][0] != 0 || league.CustomAwardCount != 0 ? 1 : 0;
    value(8) = league.RecalcHandicapAwards;
    for (int k = TopAwardsFirstCheck; k < TopAwardsValueCount; ++k) setLimits(k, 0, 1);
}

std::string SeparateAwardsCaptionText(const std::string& firstWord, const std::string& secondWord) {
    WriteTraceLine("SeparateAwardsCaptionText");
    return "Separate awards for " + LowerCaseText(firstWord) + "s and " + LowerCaseText(secondWord) + "s";
}

std::string TopAwardsRowSentence(int row) {
    WriteTraceLine("TopAwardsRowSentence");
    const std::string bowled = LowerCaseText(league.SportTerms[2]);
    const std::string bowler = LowerCaseText(league.SportTerms[4]);
    const std::string series = LowerCaseText(league.SportTerms[8]);
    switch (row) {
        case 0:
            return "top awards in each category will be listed on standing sheet";
        case 1:
            return "or more games must be " + bowled + " to qualify for an award";
        case 2:
            return "or more scratch game statistics will be tracked for each " + bowler;
        case 3:
        case 4:
            return "or more scratch " + series + " statistics will be tracked for each " + bowler;
        default:
            return {};
    }
}

// Row 0 falls back to 3 but never above a small league's team count: two teams give 2, eight give
// 3. Rows 2 to 4 map to threshold entries 0 to 2, so row 3 reads entry 1.
int TopAwardsRowFallback(int row) {
    WriteTraceLine("TopAwardsRowFallback");
    switch (row) {
        case 0:
            return league.TeamCount <= 2 ? league.TeamCount : 3;
        case 2:
        case 3:
        case 4:
            return league.AwardThresholdTable[static_cast<std::size_t>(row - 2)][0];
        default:
            return 3;
    }
}

std::string TopAwardsRowText(const std::string& sentence, int minimum, int maximum) {
    WriteTraceLine("TopAwardsRowText");
    return sentence + " (" + std::to_string(minimum) + " to" + JoinedNumber(maximum) + ")";
}

int TakeTopAwardsNumber(const kit::FormValues& values, int row, const std::string& text) {
    WriteTraceLine("TakeTopAwardsNumber");
    const int minimum = values.EditMinimums[At(row)];
    const int maximum = values.EditMaximums[At(row)];
    int value = values.EditValues[At(row)];
    // The old value is brought into range first because it is the answer when the entry is
    // refused. With limits 1 to 300 and an old value of 0, the text "350" beeps and gives 1.
    if (value < minimum) value = minimum;
    if (value > maximum) value = maximum;
    // Halves go to the even neighbour; the limits are checked on the rounded number.
    const int rounded = LeadingWholeNumberOfText(text);
    if (rounded < minimum || rounded > maximum) {
        kit::Svc().Beep();
        return value;
    }
    return rounded;
}

std::string TakeCategoryWord(int index, const std::string& text) {
    WriteTraceLine("TakeCategoryWord");
    std::string word = TrimBlanks(text);
    // Blanks are trimmed before this test, so they do not count towards the six.
    if (word.size() > CategoryWordLength) {
        word.resize(CategoryWordLength);
        kit::Svc().MessageBox("No more than 6 characters", "Category",
                              kit::MbOk | kit::MbTaskModal | kit::MbSetForeground);
    }
    // The fallback is the word last stored with OK, not an earlier unsaved entry of the same
    // field.
    if (word.empty()) word = league.CategoryWords[static_cast<std::size_t>(index)];
    return word;
}

void StoreTopAwards(kit::FormValues& values, const std::string& firstWord, const std::string& secondWord) {
    WriteTraceLine("StoreTopAwards");
    const auto value = [&values](int k) -> int32_t& { return values.EditValues[At(k)]; };
    league.TopAwardCount = value(0);
    league.GamesToQualify = value(1);
    league.AwardThresholdTable[0][0] = value(2);
    league.AwardThresholdTable[1][0] = value(3);
    league.AwardThresholdTable[2][0] = value(4);
    league.SeparateAwardsBySex = value(5);
    league.SubsQualify = value(6);
    league.CategoryWords[0] = firstWord;
    league.CategoryWords[1] = secondWord;
    // Clearing the box while custom awards exist needs a Yes. No puts working value 7 back to 1,
    // which is why values is not const and why the flag is stored after the question.
    if (value(7) == 0 && league.CustomAwardCount > 0) {
        const int answer =
            kit::Svc().MessageBox("Do you want to delete the custom awards that you previously defined?",
                                  "CUSTOM AWARDS", kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal);
        if (answer == kit::IdYes)
            league.CustomAwardCount = 0;
        else
            value(7) = 1;
    }
    league.AwardThresholdTable[3][0] = value(7);
    // Ticking the box is not enough: the games to qualify must exceed one series. With three games
    // per series, 3 to qualify stores 0 and 6 stores 1. The comparison uses the GamesToQualify
    // assigned above.
    league.RecalcHandicapAwards = league.GamesPerSeries < league.GamesToQualify && value(8) == 1 ? 1 : 0;
}
