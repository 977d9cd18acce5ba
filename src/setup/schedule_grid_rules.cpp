// The schedule form's rules without the window.
#include "setup/schedule_grid_rules.h"

#include <algorithm>
#include <cctype>

#include "base/trace.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/roster_edits.h"
#include "store/schedule_edits.h"
#include "store/schedule_file.h"

namespace {

constexpr int LowestLane = 1;
constexpr int HighestLane = 500;

bool IsPositionOrUndecided(const std::string& text) {
    return text == "POS" || text == "TBD";
}

}  // namespace

std::string FormatScheduleEntry(int code) {
    WriteTraceLine("FormatScheduleEntry");
    if (code == PositionWeekCode) return "POS";
    if (code >= ToBeDecidedCode) return "TBD";
    return std::to_string(code);
}

int ParseScheduleEntry(const std::string& text) {
    WriteTraceLine("ParseScheduleEntry");
    if (text == "POS") return PositionWeekCode;
    if (text == "TBD") return ToBeDecidedCode;
    return LeadingWholeNumberOfText(text);
}

int ScheduleSlotsShown() {
    return std::clamp(2 * league.PairsPerWeek, 0, MaxTeamNumber);
}

void BuildActiveTeamList(ScheduleFormState& state) {
    int count = 0;
    for (int slot = 1; slot <= league.TeamSlotCount && slot <= MaxTeamNumber; ++slot) {
        if (IsTeamSlotActive(slot)) state.ActiveTeamList[static_cast<std::size_t>(++count)] = slot;
    }
    state.ActiveTeamCount = count;
}

int ShownScheduleCode(const ScheduleFormState& state, int slot) {
    const auto codeAt = [](int s) { return league.PairingList[static_cast<std::size_t>(s)]; };
    // A dropped team: a team number whose slot holds no team now. Codes outside 0..101 are never looked up.
    const auto dropped = [&](int s) {
        const int code = codeAt(s);
        return code >= 1 && code < ToBeDecidedCode && !IsTeamSlotActive(code);
    };
    const int code = codeAt(slot);
    if (code >= ToBeDecidedCode) return ToBeDecidedCode;
    if (!dropped(slot)) return code;
    // The team was dropped after the week was scheduled: show an active team the week leaves out, each dropped
    // slot of the week its own one in slot order, and TBD once they run out.
    const int slotCount = ScheduleSlotsShown();
    int earlierDropped = 0;
    for (int s = 1; s < slot; ++s) {
        if (dropped(s)) ++earlierDropped;
    }
    for (int i = 1; i <= state.ActiveTeamCount; ++i) {
        const int team = state.ActiveTeamList[static_cast<std::size_t>(i)];
        bool held = false;
        for (int s = 1; s <= slotCount && !held; ++s) held = codeAt(s) == team;
        if (held) continue;
        if (earlierDropped == 0) return team;
        --earlierDropped;
    }
    return ToBeDecidedCode;
}

std::string ScheduledWeeksText() {
    return "Scheduled weeks:" + JoinedNumber(league.ScheduledWeeks);
}

std::string TeamCountText() {
    return "Teams: " + JoinedNumber(league.TeamCount);
}

bool IsReferenceScheduleOffered() {
    return league.TeamCount % 2 == 0 && league.TeamCount >= 4 && league.TeamCount <= 34;
}

bool ApplyScheduleCellRule(ScheduleFormState& state, int row, int column, std::vector<std::string>& cells) {
    const int slotCount = static_cast<int>(cells.size()) - 1;
    if (column < 1 || column > slotCount) return false;
    const std::string typed = cells[static_cast<std::size_t>(column)];
    const std::string& entered = state.EnteredText;
    if (typed == entered) return false;

    if (row == 1) {
        int lane = LeadingWholeNumberOfText(typed);
        bool refused = false;
        if (lane < LowestLane || lane > HighestLane) {
            refused = true;
            cells[static_cast<std::size_t>(column)] = entered;
            lane = LeadingWholeNumberOfText(entered);
        }
        if (column <= MaxTeamNumber) state.LaneEdits[static_cast<std::size_t>(column)] = lane;
        return refused;
    }

    const std::string typedCapitals = UpperCaseText(typed);
    if (IsPositionOrUndecided(typedCapitals)) {
        for (int c = 1; c <= slotCount; ++c) cells[static_cast<std::size_t>(c)] = typedCapitals;
        return false;
    }

    const int team = ParseScheduleEntry(typed);
    if (IsPositionOrUndecided(entered)) {
        // A team typed into a week without pairings: the week takes the active teams in slot order, and a valid
        // typed team stands where it was typed.
        const bool valid = team >= 1 && team <= league.TeamSlotCount && IsTeamSlotActive(team);
        for (int c = 1; c <= slotCount; ++c) {
            cells[static_cast<std::size_t>(c)] =
                c <= state.ActiveTeamCount ? std::to_string(state.ActiveTeamList[static_cast<std::size_t>(c)]) : "TBD";
        }
        if (valid) {
            const std::string teamText = std::to_string(team);
            const auto found = std::find(cells.begin() + 1, cells.end(), teamText);
            if (found != cells.end())
                std::swap(*found, cells[static_cast<std::size_t>(column)]);
            else
                cells[static_cast<std::size_t>(column)] = teamText;
        }
        return !valid;
    }

    // A team typed over a team: the typed team and the one the cell held change places.
    if (team < 1 || team > league.TeamSlotCount) {
        cells[static_cast<std::size_t>(column)] = entered;
        return true;
    }
    for (int c = 1; c <= slotCount; ++c) {
        if (c != column && LeadingWholeNumberOfText(cells[static_cast<std::size_t>(c)]) == team) {
            cells[static_cast<std::size_t>(c)] = entered;
        }
    }
    return false;
}

void SaveScheduleTexts(const std::function<std::string(int row, int column)>& cellText) {
    const int slotCount = ScheduleSlotsShown();
    for (int c = 1; c <= slotCount; ++c)
        league.LaneTable[static_cast<std::size_t>(c)] = LeadingWholeNumberOfText(cellText(1, c));
    league.IncompleteScheduleFlag = 0;
    bool undecided = false;
    // Processed weeks are shown read-only and never written again.
    for (int week = std::max({league.StartWeek, 1, league.WeeksProcessed + 1}); week <= league.ScheduledWeeks; ++week) {
        // Read first, so that the week's points and handicaps are written back as they are.
        ReadScheduleWeek(week);
        for (int c = 1; c <= slotCount; ++c) {
            const std::string text = cellText(week + 1, c);
            const int code = ParseScheduleEntry(text);
            league.PairingList[static_cast<std::size_t>(c)] = code;
            if (code == ToBeDecidedCode) league.IncompleteScheduleFlag = 1;
            if (text == "TBD") undecided = true;
        }
        WriteScheduleWeek(week);
    }
    if (undecided) {
        kit::Svc().MessageBox(
            std::string("Incomplete schedule with 'TBD' entries saved.") + CrLf + CrLf +
                "Without a schedule for each week, the program will not work properly." + CrLf + CrLf +
                "If you do not know the schedule at this time, simply set the unknown week as a position week for "
                "now, and enter the schedule when you know what it will be.",
            "INCOMPLETE SCHEDULE", kit::MbOk | kit::MbIconStop | kit::MbTaskModal);
    }
}

void OfferDummyTeam() {
    if (league.TeamCount % 2 == 0) return;
    const std::string text = std::string("There is an odd number of teams.") + CrLf + CrLf +
                             "Should a dummy team be added to the league so the odd team can " +
                             LowerCaseText(league.SportTerms[1]) + " each week?" + CrLf;
    const int answer =
        kit::Svc().MessageBox(text, "ODD NUMBER OF TEAMS", kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal);
    if (answer != kit::IdYes) return;
    const int teamsBefore = league.TeamCount;
    int teamSlot = 0;
    AddTeam(teamSlot);
    // A refused team leaves the count odd: rebuilding then would only turn the unprocessed weeks into TBD.
    if (league.TeamCount == teamsBefore) return;
    RebuildSchedule();
    // The new team's statistics and schedule are written already; its name and roster place must follow now, or
    // a league closed without saving keeps a team its name and roster files know nothing of.
    SaveAllLeagueFiles();
}

int ScheduleRowInRange(int row) {
    return std::clamp(row, 1, std::max(league.ScheduledWeeks, 0) + 1);
}
