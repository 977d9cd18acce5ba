// Schedule edits: weeks added from the reference rotation (or TBD), position weeks inserted, unprocessed weeks
// dropped, and the schedule rebuilt after the team count changed.
#include "store/schedule_edits.h"

#include <algorithm>

#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/reference_schedule.h"
#include "store/schedule_file.h"

namespace {

constexpr int PositionWeekCode = 0;
constexpr int ToBeDecidedCode = 101;

int ScheduleSlotCount() {
    return std::clamp(2 * league.PairsPerWeek, 0, MaxTeamNumber);
}

// The slot of the k-th active team: rotations number the teams 1..TeamCount, while a dropped slot leaves a gap
// in the slot numbers. TBD when there is no such team.
int SlotOfActiveTeam(int teamNumber) {
    if (teamNumber < 1) return ToBeDecidedCode;
    int count = 0;
    for (int slot = 1; slot <= MaxTeamNumber; ++slot) {
        if (!IsTeamSlotActive(slot)) continue;
        if (++count == teamNumber) return slot;
    }
    return ToBeDecidedCode;
}

}  // namespace

void DropScheduleWeek(int week) {
    WriteTraceLine("DropScheduleWeek");
    if (week <= league.WeeksProcessed) {
        ShowMessage("A WEEK FOR WHICH SCORES HAVE BEEN ENTERED CAN'T BE DROPPED.");
        return;
    }
    // A week after the last is not in the schedule: dropping it must not remove the last week.
    if (week > league.ScheduledWeeks) return;
    for (int source = week + 1; source <= league.ScheduledWeeks; ++source) {
        ReadScheduleWeek(source);
        WriteScheduleWeek(source - 1);
    }
    league.ScheduledWeeks -= 1;
}

void AddScheduleWeek(int week) {
    WriteTraceLine("AddScheduleWeek");
    if (league.ScheduledWeeks >= MaxWeek) {
        ShowMessage("NUMBER OF WEEKS AT MAXIMUM; CAN'T ADD ANOTHER WEEK");
        return;
    }
    for (int i = 1; i <= MaxTeamNumber; ++i) {
        league.TeamWeekPoints[i] = 0;
        league.TeamWeekHandicap[i] = 0;
    }
    const bool useRotation =
        league.IncompleteScheduleFlag == 0 && program.ReferenceWeekCount > program.ReferenceWeekIndex;
    const int slots = ScheduleSlotCount();
    for (int slot = 1; slot <= slots; ++slot) {
        int code = ToBeDecidedCode;
        const long long position = static_cast<long long>(program.ReferenceWeekIndex) * league.TeamCount + slot;
        if (useRotation && position >= 1 && position <= static_cast<long long>(program.ReferenceSchedule.size())) {
            const int teamNumber = static_cast<unsigned char>(program.ReferenceSchedule[position - 1]) - 34;
            code = SlotOfActiveTeam(teamNumber);
        }
        league.PairingList[slot] = code;
    }
    program.ReferenceWeekIndex += 1;
    WriteScheduleWeek(week);
    league.ScheduledWeeks += 1;
}

void InsertPositionWeek(int week) {
    WriteTraceLine("InsertPositionWeek");
    if (league.ScheduledWeeks >= MaxWeek) {
        ShowMessage(
            "NUMBER OF WEEKS AT MAXIMUM. YOU MUST DROP A WEEK BEFORE A POSITION WEEK CAN BE INSERTED IN THE SCHEDULE");
        return;
    }
    if (week < league.WeeksProcessed) {
        ShowMessage("A POSITION WEEK CAN'T BE INSERTED BEFORE A WEEK FOR WHICH SCORES HAVE BEEN ENTERED.");
        return;
    }
    // After the last week there is no week to insert behind.
    if (week > league.ScheduledWeeks) return;
    kit::Svc().SetBusyCursor(true);
    for (int source = league.ScheduledWeeks; source >= week + 1; --source) {
        ReadScheduleWeek(source);
        WriteScheduleWeek(source + 1);
    }
    const int slots = ScheduleSlotCount();
    for (int slot = 1; slot <= slots; ++slot) league.PairingList[slot] = PositionWeekCode;
    // The new week is not processed: it has no points or handicaps yet, whatever week was loaded last.
    for (int i = 1; i <= MaxTeamNumber; ++i) {
        league.TeamWeekPoints[i] = 0;
        league.TeamWeekHandicap[i] = 0;
    }
    WriteScheduleWeek(week + 1);
    league.ScheduledWeeks += 1;
    kit::Svc().SetBusyCursor(false);
}

void RebuildSchedule() {
    WriteTraceLine("RebuildSchedule");
    const int oldPairs = league.PairsPerWeek;
    league.PairsPerWeek = league.TeamCount / 2;
    league.OddTeamFlag = league.TeamCount % 2 != 0 ? 1 : 0;
    LoadReferenceSchedule();
    const int oldWeeks = league.ScheduledWeeks;
    league.ScheduledWeeks = league.WeeksProcessed;
    if (oldPairs > 0 && oldPairs < league.PairsPerWeek && league.StartWeek <= league.WeeksProcessed) {
        const int slots = ScheduleSlotCount();
        for (int week = league.StartWeek; week <= league.WeeksProcessed; ++week) {
            ReadScheduleWeek(week);
            for (int slot = 2 * oldPairs + 1; slot <= slots; ++slot) {
                league.PairingList[slot] = ToBeDecidedCode;
                // The new teams played none of these weeks; the records read there may hold an older league's.
                league.TeamWeekPoints[slot] = 0;
                league.TeamWeekHandicap[slot] = 0;
            }
            WriteScheduleWeek(week);
        }
    }
    for (int week = league.WeeksProcessed + 1; week <= oldWeeks; ++week) AddScheduleWeek(week);
}
