/*
 * Checks adding, dropping and inserting schedule weeks, and rebuilding the whole schedule, by the
 * records left in "Tuesday.DT4", the counters and the boxes shown. A test activates team slots,
 * which also sets the pairs per week, and then, as the case needs, loads a rotation into memory,
 * writes one as a reference file or stores numbered weeks. The edits work on the shared league and
 * program objects, whose pairing list holds one week at a time, so results are read back from the
 * file's bytes. Slots must be active before weeks are written or read, because the pairs per week
 * decide how many records a week has.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/services.h"
#include "store/edit_fixture.h"
#include "store/league.h"
#include "store/schedule_edits.h"
#include "store/schedule_file.h"
#include "support/league_fixture.h"

namespace {

// Week k of the test rotation for n teams: slot s holds team ((s - 1 + k) mod n) + 1.
std::string TestRotation(int teams, int weeks) {
    // Each slot is one character with code 34 + team, so team 1 is code 35 and team 10 is code 44.
    // Code 34, the quotation mark, never occurs, which keeps the quoted text in the reference file
    // whole. With 4 teams, slot 4 of week 1 is (3 + 1) mod 4 + 1 = team 1.
    std::string text;
    for (int week = 0; week < weeks; ++week)
        for (int slot = 1; slot <= teams; ++slot) text += static_cast<char>(34 + (slot - 1 + week) % teams + 1);
    return text;
}

class ScheduleEdits : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        UseSmallLeagueSettings();
    }

    // Active team slots: each gets two different name indices in roster slots 0 and 1.
    void ActivateSlots(const std::vector<int>& slots) {
        // Slot 4 gets names 40 and 41, so no two slots share a name.
        for (int slot : slots) {
            league.RosterTable[slot][0] = 10 * slot;
            league.RosterTable[slot][1] = 10 * slot + 1;
        }
        league.TeamCount = static_cast<int>(slots.size());
        // The last entry is taken as the highest slot, so the list must be ascending and not
        // empty. {1, 2, 4, 5} gives 4 teams in 5 slots.
        league.TeamSlotCount = slots.back();
        // Whole division leaves an odd team out: 7 teams make 3 pairs.
        league.PairsPerWeek = league.TeamCount / 2;
    }

    // Puts the rotation straight into memory, with no reference file, and starts at its first
    // week. The flag is cleared because a set one makes added weeks "to be decided".
    void UseRotation(int teams, int weeks) {
        program.ReferenceSchedule = TestRotation(teams, weeks);
        program.ReferenceWeekCount = weeks;
        program.ReferenceWeekIndex = 0;
        league.IncompleteScheduleFlag = 0;
    }

    // Writes weeks 1..weeks with pairing 10 x week + slot and points of slot / 2 in every slot.
    void WriteNumberedWeeks(int weeks) {
        for (int week = 1; week <= weeks; ++week) {
            for (int slot = 1; slot <= 2 * league.PairsPerWeek; ++slot) {
                // Week 3, slot 2 becomes 32, so a pairing tells which week and slot it came from
                // after weeks have moved. These are labels, not real team numbers, and must stay
                // at or below 101 to be read back unchanged.
                league.PairingList[slot] = 10 * week + slot;
                league.TeamWeekPoints[slot] = slot / 2.0f;
            }
            WriteScheduleWeek(week);
        }
        // Set by hand, since the edits go by this count and not by the length of the file.
        league.ScheduledWeeks = weeks;
    }

    // Reads as many slots as the current pairs per week give, so after a rebuild it covers the new
    // size.
    std::vector<int> Pairings(int week) const {
        const std::string bytes = ReadBytes(DataFile("Tuesday.DT4"));
        std::vector<int> slots;
        for (int slot = 1; slot <= 2 * league.PairsPerWeek; ++slot) slots.push_back(StoredPairing(bytes, week, slot));
        return slots;
    }

    // SCHEDULE.DAT with the test rotations of 4, 6, 8 and 10 teams, n - 1 weeks each.
    void WriteReferenceFile() {
        // After a title line each line holds a week count and the quoted rotation: for 4 teams, 3
        // and then 3 x 4 = 12 characters.
        std::string text = "\"Test rotations\"\r\n";
        for (int teams = 4; teams <= 10; teams += 2)
            text += std::to_string(teams - 1) + ",\"" + TestRotation(teams, teams - 1) + "\"\r\n";
        WriteBytes(ProgramFile("SCHEDULE.DAT"), text);
    }
};

TEST_F(ScheduleEdits, AddedWeeksFollowTheRotationAndThenBecomeTbd) {
    ActivateSlots({1, 2, 3, 4});
    UseRotation(4, 2);
    // Leftovers of another week in memory, which must not be stored with the added one.
    league.TeamWeekPoints[1] = 3;
    league.TeamWeekHandicap[2] = 40;
    AddScheduleWeek(1);
    AddScheduleWeek(2);
    AddScheduleWeek(3);
    EXPECT_EQ(league.ScheduledWeeks, 3);
    // The index moves on past the end of the two-week rotation, counting the "to be decided" week
    // as well.
    EXPECT_EQ(program.ReferenceWeekIndex, 3);
    EXPECT_EQ(Pairings(1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Pairings(2), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(Pairings(3), (std::vector<int>{101, 101, 101, 101}));
    // Week 1 is four 6-byte records: team, points x 2 and handicap, the points and handicaps cleared.
    const std::string bytes = ReadBytes(DataFile("Tuesday.DT4"));
    EXPECT_EQ(bytes.substr(0, 24), Le16(1) + Le16(0) + Le16(0) + Le16(2) + Le16(0) + Le16(0) + Le16(3) + Le16(0) +
                                       Le16(0) + Le16(4) + Le16(0) + Le16(0));
}

// Rotation numbers count the active teams, not the slots. With slot 3 empty, number 3 means slot 4
// and number 4 means slot 5, so the second week's 2, 3, 4, 1 becomes 2, 4, 5, 1.
TEST_F(ScheduleEdits, RotationNumbersNameTheActiveTeamsWhenASlotWasDropped) {
    ActivateSlots({1, 2, 4, 5});
    UseRotation(4, 2);
    AddScheduleWeek(1);
    AddScheduleWeek(2);
    EXPECT_EQ(Pairings(1), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(Pairings(2), (std::vector<int>{2, 4, 5, 1}));
}

TEST_F(ScheduleEdits, AnIncompleteScheduleAddsTbdWeeks) {
    ActivateSlots({1, 2, 3, 4});
    UseRotation(4, 2);
    // The flag outranks the rotation that is loaded, yet the index still advances by one.
    league.IncompleteScheduleFlag = 1;
    AddScheduleWeek(1);
    EXPECT_EQ(Pairings(1), (std::vector<int>{101, 101, 101, 101}));
    EXPECT_EQ(program.ReferenceWeekIndex, 1);
}

TEST_F(ScheduleEdits, FullScheduleRefusesAddedAndInsertedWeeks) {
    ActivateSlots({1, 2, 3, 4});
    // 52 weeks is the limit, and a refused edit must leave the count, the rotation index and the
    // file untouched.
    league.ScheduledWeeks = 52;
    services.ExpectBox(kit::IdOk, "NUMBER OF WEEKS AT MAXIMUM; CAN'T ADD ANOTHER WEEK");
    AddScheduleWeek(53);
    services.ExpectBox(kit::IdOk,
                       "NUMBER OF WEEKS AT MAXIMUM. YOU MUST DROP A WEEK BEFORE A POSITION WEEK CAN BE INSERTED IN "
                       "THE SCHEDULE");
    InsertPositionWeek(10);
    EXPECT_EQ(league.ScheduledWeeks, 52);
    EXPECT_EQ(program.ReferenceWeekIndex, 0);
    EXPECT_EQ(services.Shown[0].Caption, "");
    EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbTaskModal);
    EXPECT_FALSE(std::filesystem::exists(DataFile("Tuesday.DT4")));
}

TEST_F(ScheduleEdits, DroppedWeeksMoveTheLaterWeeksUp) {
    ActivateSlots({1, 2, 3, 4});
    WriteNumberedWeeks(4);
    // Week 1 has scores and is locked; week 2 is the first that may be dropped.
    league.WeeksProcessed = 1;
    services.ExpectBox(kit::IdOk, "A WEEK FOR WHICH SCORES HAVE BEEN ENTERED CAN'T BE DROPPED.");
    DropScheduleWeek(1);
    EXPECT_EQ(league.ScheduledWeeks, 4);

    // Weeks 3 and 4 are each copied one place up. The file isn't shortened, so only the count
    // tells that its fourth week is no longer part of the schedule.
    DropScheduleWeek(2);
    EXPECT_EQ(league.ScheduledWeeks, 3);
    EXPECT_EQ(Pairings(1), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(Pairings(2), (std::vector<int>{31, 32, 33, 34}));
    EXPECT_EQ(Pairings(3), (std::vector<int>{41, 42, 43, 44}));
    EXPECT_EQ(Pairings(4), (std::vector<int>{41, 42, 43, 44}));  // the old last record stays

    DropScheduleWeek(3);  // the last week: only the count goes down
    EXPECT_EQ(league.ScheduledWeeks, 2);
    EXPECT_EQ(Pairings(2), (std::vector<int>{31, 32, 33, 34}));

    DropScheduleWeek(5);  // not in the schedule: nothing
    EXPECT_EQ(league.ScheduledWeeks, 2);
    EXPECT_EQ(Pairings(2), (std::vector<int>{31, 32, 33, 34}));
}

TEST_F(ScheduleEdits, PositionWeeksAreInsertedAfterTheGivenWeek) {
    ActivateSlots({1, 2, 3, 4});
    WriteNumberedWeeks(3);
    league.WeeksProcessed = 1;
    // Inserting right after the last processed week is still allowed. Weeks 2 and 3 move down one
    // place, and the new week is marked by pairing 0 in every slot.
    InsertPositionWeek(1);
    EXPECT_EQ(league.ScheduledWeeks, 4);
    EXPECT_EQ(Pairings(1), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(Pairings(2), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Pairings(3), (std::vector<int>{21, 22, 23, 24}));
    EXPECT_EQ(Pairings(4), (std::vector<int>{31, 32, 33, 34}));
    const std::string bytes = ReadBytes(DataFile("Tuesday.DT4"));
    // Points are stored in halves: slot 4 had 4 / 2 = 2 points, stored as 4, while the new week
    // has 0.
    EXPECT_EQ(StoredWeekPoints2(bytes, 2, 4), 0);
    EXPECT_EQ(StoredWeekPoints2(bytes, 3, 4), 4);  // moved with its week

    // Appending after the last week, with a processed week's points loaded: the new week has none.
    ReadScheduleWeek(1);
    InsertPositionWeek(4);
    EXPECT_EQ(league.ScheduledWeeks, 5);
    EXPECT_EQ(Pairings(5), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(StoredWeekPoints2(ReadBytes(DataFile("Tuesday.DT4")), 5, 4), 0);

    // Only the call with 0 brings a box, because week 1 already has scores.
    services.ExpectBox(kit::IdOk, "A POSITION WEEK CAN'T BE INSERTED BEFORE A WEEK FOR WHICH SCORES HAVE BEEN");
    InsertPositionWeek(0);
    InsertPositionWeek(6);  // beyond the last week: nothing
    EXPECT_EQ(league.ScheduledWeeks, 5);
    EXPECT_EQ(Pairings(1), (std::vector<int>{11, 12, 13, 14}));
}

TEST_F(ScheduleEdits, RebuildAfterTheLeagueGrewKeepsTheProcessedWeeks) {
    struct Case {
        int startWeek;
        std::vector<int> weeksWithTbd;
        std::vector<int> weeksWithout;
    };
    // With start week 1 all three processed weeks get 101 in the two new slots. With start week 3
    // only week 3 does, and weeks 1 and 2 keep 0 there.
    for (const Case& c : {Case{1, {1, 2, 3}, {}}, Case{3, {3}, {1, 2}}}) {
        WriteReferenceFile();
        ActivateSlots({1, 2, 3, 4, 5, 6, 7, 8});
        WriteNumberedWeeks(6);
        league.WeeksProcessed = 3;
        league.StartWeek = c.startWeek;
        ActivateSlots({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // ActivateSlots has just set 5 pairs; going back to 4 gives the rebuild the old size,
        // under which the stored weeks were written.
        league.PairsPerWeek = 4;
        RebuildSchedule();

        EXPECT_EQ(league.PairsPerWeek, 5);
        EXPECT_EQ(league.OddTeamFlag, 0);
        EXPECT_EQ(league.ScheduledWeeks, 6);
        EXPECT_EQ(program.ReferenceWeekIndex, 6);
        for (int week : c.weeksWithTbd) {
            std::vector<int> expected;
            for (int slot = 1; slot <= 8; ++slot) expected.push_back(10 * week + slot);
            expected.push_back(101);
            expected.push_back(101);
            EXPECT_EQ(Pairings(week), expected) << "start " << c.startWeek << " week " << week;
        }
        for (int week : c.weeksWithout) {
            // Index 8 is slot 9, the first slot that the eight-team weeks didn't have.
            EXPECT_EQ(Pairings(week)[8], 0) << "start " << c.startWeek << " week " << week;
        }
        // Weeks 4..6 come from the 10-team rotation from its week 3 (counted from 0).
        for (int week = 4; week <= 6; ++week) {
            std::vector<int> expected;
            // Week 4 starts with (0 + 3) mod 10 + 1 = team 4, and its slot 10 holds (9 + 3) mod 10
            // + 1 = team 3.
            for (int slot = 1; slot <= 10; ++slot) expected.push_back((slot - 1 + week - 1) % 10 + 1);
            EXPECT_EQ(Pairings(week), expected) << "week " << week;
        }
        // Otherwise slots 9 and 10 written in this round would still be in the file for the next
        // one.
        std::filesystem::remove(DataFile("Tuesday.DT4"));
    }
}

TEST_F(ScheduleEdits, RebuildWithAnOddTeamCountLeavesOneTeamUnscheduled) {
    WriteReferenceFile();
    ActivateSlots({1, 2, 3, 4, 5, 6, 7});
    // The old size differs from the 3 pairs that 7 teams make, so the rebuild has to work out the
    // number again.
    league.PairsPerWeek = 2;
    league.ScheduledWeeks = 2;
    services.ExpectBox(kit::IdOk, "The reference schedule is only for an even number of teams.");
    RebuildSchedule();
    EXPECT_EQ(league.PairsPerWeek, 3);
    EXPECT_EQ(league.OddTeamFlag, 1);
    EXPECT_EQ(league.IncompleteScheduleFlag, 1);
    EXPECT_EQ(league.ScheduledWeeks, 2);
    // With the reference schedule refused, both weeks are kept but all their six slots become "to
    // be decided".
    EXPECT_EQ(Pairings(1), (std::vector<int>{101, 101, 101, 101, 101, 101}));
    EXPECT_EQ(Pairings(2), (std::vector<int>{101, 101, 101, 101, 101, 101}));
}

}  // namespace
