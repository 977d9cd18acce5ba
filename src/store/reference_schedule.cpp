// The reference schedule file: write-statement text. A first text item (not used), then for n = 4, 6, .., 34
// a week count W and a quoted text of W x n characters; week k is characters k x n + 1 .. k x n + n, slots
// 2i - 1 and 2i form pairing i, and a character stands for team (code - 34), so "#" is team 1.
#include "store/reference_schedule.h"

#include <cerrno>
#include <fstream>
#include <iterator>

#include "base/error_box.h"
#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/text_codec.h"

namespace {

constexpr int TypeMismatch = 13;

// A rotation for n teams is W >= 1 weeks of n characters, each naming a team 1..n.
bool IsUsableRotation(int32_t weeks, const std::string& text, int teams) {
    if (weeks < 1 || text.size() != static_cast<std::size_t>(weeks) * teams) return false;
    for (unsigned char c : text)
        if (c < '#' || c > 34 + teams) return false;
    return true;
}

}  // namespace

void LoadReferenceSchedule() {
    WriteTraceLine("LoadReferenceSchedule");
    const std::string path = FindProgramFile("SCHEDULE.DAT");
    std::ifstream in(path, std::ios::binary);
    const int teams = league.TeamCount;
    int failure = 0;
    bool loaded = false;

    if (!in) {
        ShowInformation(
            "The file named SCHEDULE.DAT with the reference schedules was not found on your system. You "
            "should be able to fix this by re-installing the program. You can also contact the author for "
            "a copy of the missing file.",
            "Reference Schedule Missing");
    } else if (teams % 2 != 0) {
        ShowInformation("The reference schedule is only for an even number of teams.", "Odd Number of Teams");
    } else if (teams < 4 || teams > 34) {
        ShowInformation("The reference schedule is only covers team sizes from 4 to 34.", "Team Size Out of Range");
    } else {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const bool readFailed = in.bad();
        TextReader items(std::move(text));
        items.Text();
        // The rotations before the team count's are passed over as texts: only its own items can be garbled.
        for (int n = 4; n < teams; n += 2) {
            items.Text();
            items.Text();
        }
        const int32_t weeks = items.Whole();
        const std::string rotation = items.Text();
        if (readFailed) {
            failure = ErrorNumberFromErrno(EIO);
        } else if (items.LastError() == TextErrorPastEnd) {
            failure = TextErrorPastEnd;
        } else if (items.LastError() != 0 || !IsUsableRotation(weeks, rotation, teams)) {
            failure = TypeMismatch;  // a garbled week count, or a text that is not a rotation for n teams
        } else {
            program.ReferenceSchedule = rotation;
            program.ReferenceWeekCount = weeks;
            program.ReferenceWeekIndex = league.WeeksProcessed;
            league.IncompleteScheduleFlag = 0;
            loaded = true;
        }
    }

    if (!loaded) {
        program.ReferenceSchedule.clear();
        program.ReferenceWeekIndex = 0;
        program.ReferenceWeekCount = 0;
        league.IncompleteScheduleFlag = 1;
    }
    if (failure != 0) ShowProgramError(failure, "(E11) schedule read");
}
