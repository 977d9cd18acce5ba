// Session change of a split season and the re-classification of every bowler.
#include "weekly/session_change.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/statistics_file.h"
#include "store/team_averages.h"

namespace {

// Carries a league's statistics over from one session of a split season to the next.
// PrepareNextSession works on the one live table, league.StatTable: it saves the closing session,
// lets ResetStatColumns clear the chosen columns in place, saves the outcome under the next
// session number and reads the closing session back. The order matters, since each save takes
// whatever the table holds at that moment. ReclassifyAllPlayers is a step of that reset, and can
// also be called by itself with its own save.
bool IsBitSet(int bits, int bit) {
    return (static_cast<uint32_t>(bits) >> bit & 1u) != 0;
}

int RosterSlotLimit() {
    // Clamped so that a roster loop up to this slot stays within RosterTable; a player count of 0
    // leaves slot 0 alone, the team's own row.
    return std::clamp(league.PlayersPerTeam, 0, MaxRosterSlot);
}
int SubLimit() {
    return std::clamp(league.SubCount, 0, MaxSubNumber);
}

}  // namespace

void ResetStatColumns(int name) {
    WriteTraceLine("ResetStatColumns");
    if (!IsNameIndex(name)) return;
    const int bits = league.StatResetOptions;
    StatRow& row = league.StatTable[name];
    for (int c = 0; c <= 27; ++c) {
        const bool plainColumn = c <= 7 || c == 10 || c == 12 || c == 14;
        if (plainColumn) {
            // Bit 11 + c decides, so column 10 is cleared by bit 21.
            if (!IsBitSet(bits, ResetFirstColumnBit + c)) continue;
            row[c] = 0;
            // Points lost have no bit of their own here and go to 0 together with points won.
            if (c == StatPointsWon) row[StatPointsLost] = 0;
        } else if (c == StatStartingAverage) {
            // The new session starts from the average reached so far, not from 0.
            if (IsBitSet(bits, ResetStartingAverageBit)) row[StatStartingAverage] = row[StatCurrentAverage];
        } else if (c >= StatFirstExtra) {
            if (IsBitSet(bits, ResetExtraStatsBit)) row[c] = 0;
        }
    }
}

void ReclassifyAllPlayers(int writeFlag) {
    WriteTraceLine("ReclassifyAllPlayers");
    for (int team = 1; team <= ActiveSlotLimit(); ++team) {
        if (IsTeamSlotActive(team) == 0) continue;
        for (int slot = 0; slot <= RosterSlotLimit(); ++slot) {
            const int name = league.RosterTable[team][slot];
            if (IsNameIndex(name))
                league.StatTable[name][StatClassification] = static_cast<float>(ClassifyByAverage(name));
        }
    }
    for (int sub = 1; sub <= SubLimit(); ++sub) {
        const int name = league.SubList[sub];
        if (IsNameIndex(name)) league.StatTable[name][StatClassification] = static_cast<float>(ClassifyByAverage(name));
    }
    if (writeFlag != 0) WriteSessionStatistics(league.CurrentSession);
}

void PrepareNextSession(int session) {
    WriteTraceLine("PrepareNextSession");
    // Session s closes and s + 1 opens: there is no session after the last one.
    if (session < 1 || session >= MaxSession) return;
    // Must come before the resets, which overwrite the table this save is taken from.
    WriteSessionStatistics(session);

    if (league.SessionStart[session] < 0) {
        const int bits = league.StatResetOptions;
        // With no scope chosen the reset covers teams and players, as the split-season setup's default does.
        std::string scopeText = "teams and players";
        int firstSlot = 0;
        int lastSlot = RosterSlotLimit();
        bool players = true;
        if (IsBitSet(bits, ResetScopeTeamsBit)) {
            scopeText = "teams";
            firstSlot = 0;
            lastSlot = 0;
            players = false;
        }
        // The scope bits are tested in turn and the later one wins: with bits 7 and 8 both set,
        // slots 1 and up are reset and the team rows stay.
        if (IsBitSet(bits, ResetScopePlayersBit)) {
            scopeText = "players";
            firstSlot = 1;
            lastSlot = RosterSlotLimit();
            players = true;
        }
        if (IsBitSet(bits, ResetScopeBothBit)) {
            scopeText = "teams and players";
            firstSlot = 0;
            lastSlot = RosterSlotLimit();
            players = true;
        }
        ShowInformation("The statistics for " + scopeText +
                            " are being reset for the next session as you specified in the split season setup.",
                        "STATISTICS RESET");

        for (int team = 1; team <= ActiveSlotLimit(); ++team) {
            if (IsTeamSlotActive(team) == 0) continue;
            for (int slot = firstSlot; slot <= lastSlot; ++slot) ResetStatColumns(league.RosterTable[team][slot]);
            RecalcTeamStats(team);
        }
        if (players)
            for (int sub = 1; sub <= SubLimit(); ++sub) ResetStatColumns(league.SubList[sub]);
        // Flag 0 suppresses the save under CurrentSession; the result is saved below as the next
        // session.
        if (league.SessionResetClass[session] != 0) ReclassifyAllPlayers(0);
    }

    WriteSessionStatistics(session + 1);
    // Puts the closing session's figures back in memory after the table was changed for the next
    // one.
    ReadSessionStatistics(session);
}
