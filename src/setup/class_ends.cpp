// The classification ends without the form.
#include "setup/class_ends.h"

#include <algorithm>
#include <cctype>

#include "base/trace.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

// Moves the class ends between the league and a form's working values, and builds the texts shown
// with them. LoadClassEndScratch comes first, since NormalizeClassEndScratch works on the values
// it copied; normalizing derives the limits from those values and sets the count that
// CommitClassEnds and ClassCountText read. League data changes in CommitClassEnds alone.
std::string CaseOf(std::string text, bool upper) {
    for (char& c : text) {
        // std::toupper and std::tolower are undefined for most negative values, which a plain char
        // can hold.
        const auto byte = static_cast<unsigned char>(c);
        c = static_cast<char>(upper ? std::toupper(byte) : std::tolower(byte));
    }
    return text;
}

}  // namespace

void LoadClassEndScratch(kit::FormValues& ends) {
    WriteTraceLine("LoadClassEndScratch");
    ends.EditValues.fill(0);
    ends.EditMinimums.fill(0);
    ends.EditMaximums.fill(0);
    for (std::size_t i = 0; i < ClassLetterCount; ++i) {
        ends.EditMaximums[i] = league.GameParameters[0];
        ends.EditMinimums[i] = 0;
        ends.EditValues[i] = league.ClassEnds[i];
    }
}

void NormalizeClassEndScratch(kit::FormValues& ends) {
    WriteTraceLine("NormalizeClassEndScratch");
    auto& values = ends.EditValues;
    // Class A counts even when its end is 0, so the count is at least 1. Ends 300, 210, 250, 0
    // become 300, 210, 209, 0 with a count of 3; the maximum behind a 0 is -1, below the minimum,
    // so no number passes there.
    ends.FormState[0] = 1;
    for (std::size_t i = 1; i < ClassLetterCount; ++i) {
        // Lowering one step at a time until the end is below the previous one or reaches 0 lands here.
        if (values[i] >= values[i - 1] && values[i] > 0) values[i] = std::max(values[i - 1] - 1, 0);
        if (values[i] > 0) ++ends.FormState[0];
        ends.EditMaximums[i] = values[i - 1] - 1;
    }
}

int CheckedClassEnd(const kit::FormValues& ends, int i, const std::string& text, bool& outOfLimits) {
    WriteTraceLine("CheckedClassEnd");
    const auto k = static_cast<std::size_t>(i);
    const int number = LeadingWholeNumberOfText(text);
    outOfLimits = number < ends.EditMinimums[k] || number > ends.EditMaximums[k];
    return outOfLimits ? ends.EditValues[k] : number;
}

void CommitClassEnds(const kit::FormValues& ends) {
    WriteTraceLine("CommitClassEnds");
    league.ClassCount = ends.FormState[0];
    for (std::size_t i = 0; i < ClassLetterCount; ++i) league.ClassEnds[i] = ends.EditValues[i];
}

std::string ClassCountText(const kit::FormValues& ends) {
    return "Classes: " + std::to_string(ends.FormState[0]);
}

std::string ReclassifyQuestionText() {
    return "Do you want to reclassify all " + CaseOf(league.SportTerms[5], false) + " now?" + CrLf;
}

std::string ReclassifyQuestionCaption() {
    return "RECLASSIFY " + CaseOf(league.SportTerms[5], true);
}
