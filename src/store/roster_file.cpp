// The roster file (.DT3): line (t - 1) x 21 + s + 1 holds RosterTable(t, s) for team t = 1..100 and slot
// s = 0..20; then SubCount lines of SubList[1..SubCount]. The substitute count comes from the setup file.
#include "store/roster_file.h"

#include "base/error_box.h"
#include "base/trace.h"
#include "store/league.h"
#include "store/text_codec.h"
#include "store/whole_file.h"

namespace {

// The 0 returned after a failure is itself within range, so no index outside 0..MaxNameIndex gets
// from the file into RosterTable or SubList.
int32_t ReadNameIndex(TextReader& in) {
    const int32_t value = in.Whole();
    if (value >= 0 && value <= MaxNameIndex) return value;
    in.Fail(TextErrorOutOfRange);
    return 0;
}

// Reader and writer share this bound, which keeps both loops inside SubList: a SubCount of -3
// gives 0 lines, one above MaxSubNumber gives MaxSubNumber.
int SubstituteLines() {
    return league.SubCount < 0 ? 0 : (league.SubCount > MaxSubNumber ? MaxSubNumber : league.SubCount);
}

}  // namespace

int TryReadRosterFile() {
    WriteTraceLine("ReadRosterFile");
    return ReadLeagueTextFile(".DT3", [](TextReader& in) {
        for (int team = 1; team <= MaxTeamNumber; ++team)
            for (int slot = 0; slot <= MaxRosterSlot; ++slot) league.RosterTable[team][slot] = ReadNameIndex(in);
        // The bound would hide a too large count, so it is reported here.
        if (league.SubCount > MaxSubNumber) in.Fail(TextErrorOutOfRange);
        for (int sub = 1; sub <= SubstituteLines(); ++sub) league.SubList[sub] = ReadNameIndex(in);
    });
}

void ReadRosterFile() {
    // The tables are already overwritten when an error is shown; nothing restores their earlier
    // values.
    const int error = TryReadRosterFile();
    if (error != 0) ShowProgramError(error, "(E12) DT3 read");
}

void WriteRosterFile() {
    WriteTraceLine("WriteRosterFile");
    TextWriter out;
    for (int team = 1; team <= MaxTeamNumber; ++team) {
        for (int slot = 0; slot <= MaxRosterSlot; ++slot) {
            out.Whole(league.RosterTable[team][slot]);
            out.EndLine();
        }
    }
    for (int sub = 1; sub <= SubstituteLines(); ++sub) {
        out.Whole(league.SubList[sub]);
        out.EndLine();
    }
    // A failure is only shown, so callers can't tell that the write failed.
    const int error = ReplaceWholeFile(LeagueFileWritePath(".DT3"), out.Bytes());
    if (error != 0) ShowProgramError(error, "(E13) DT3 write");
}
