// The reference schedule file: write-statement text. A first text item (not used), then for n = 4, 6, .., 34
// a week count W and a quoted text of W x n characters; week k is characters k x n + 1 .. k x n + n, slots
// 2i - 1 and 2i form pairing i, and a character stands for team (code - 34), so "#" is team 1.
#include "store/reference_schedule.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/error_box.h"
#include "app/trace.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_file_path.h"

namespace {

constexpr int InputPastEndOfFile = 62;
constexpr int TypeMismatch = 13;

// Items of a write-statement text, one after another: a comma or a line end ends an item.
class ItemReader {
public:
    explicit ItemReader(std::string text) : m_text(std::move(text)) {}

    // False when the text has no more items.
    bool Next(std::string& item) {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t')) ++m_at;
        if (m_at >= m_text.size()) return false;
        if (m_text[m_at] == '"') {
            const auto close = m_text.find('"', m_at + 1);
            const auto end = close == std::string::npos ? m_text.size() : close;
            item = m_text.substr(m_at + 1, end - m_at - 1);
            m_at = close == std::string::npos ? end : close + 1;
            while (m_at < m_text.size() && !IsSeparator(m_text[m_at])) ++m_at;
        } else {
            const auto start = m_at;
            while (m_at < m_text.size() && !IsSeparator(m_text[m_at])) ++m_at;
            item = m_text.substr(start, m_at - start);
        }
        SkipSeparator();
        return true;
    }

private:
    static bool IsSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }
    void SkipSeparator() {
        if (m_at >= m_text.size()) return;
        if (m_text[m_at] == '\r') {
            ++m_at;
            if (m_at < m_text.size() && m_text[m_at] == '\n') ++m_at;
        } else {
            ++m_at;
        }
    }

    std::string m_text;
    std::size_t m_at = 0;
};

// A whole number item: the number the text begins with, to the nearest whole number; 0 when there is none.
long long WholeNumber(const std::string& item) {
    const double value = std::strtod(item.c_str(), nullptr);
    if (!std::isfinite(value) || std::fabs(value) > 1e15) return 0;
    return std::llrint(value);
}

// A rotation for n teams is W >= 1 weeks of n characters, each naming a team 1..n.
bool IsUsableRotation(long long weeks, const std::string& text, int teams) {
    if (weeks < 1 || static_cast<long long>(text.size()) != weeks * teams) return false;
    for (unsigned char c : text)
        if (c < '#' || c > 34 + teams) return false;
    return true;
}

void ShowRefusal(const char* text, const char* caption) {
    kit::Svc().MessageBox(text, caption, kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
}

}  // namespace

void LoadReferenceSchedule() {
    WriteTraceLine("LoadReferenceSchedule");
    const std::string path = FindFileIgnoringCase(program.ProgramFolder, "SCHEDULE.DAT");
    std::ifstream in(path, std::ios::binary);
    const int teams = league.TeamCount;
    int failure = 0;
    bool loaded = false;

    if (!in) {
        ShowRefusal(
            "The file named SCHEDULE.DAT with the reference schedules was not found on your system. You "
            "should be able to fix this by re-installing the program. You can also contact the author for "
            "a copy of the missing file.",
            "Reference Schedule Missing");
    } else if (teams % 2 != 0) {
        ShowRefusal("The reference schedule is only for an even number of teams.", "Odd Number of Teams");
    } else if (teams < 4 || teams > 34) {
        ShowRefusal("The reference schedule is only covers team sizes from 4 to 34.", "Team Size Out of Range");
    } else {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const bool readFailed = in.bad();
        ItemReader items(std::move(text));
        std::string item;
        long long weeks = 0;
        std::string rotation;
        bool complete = items.Next(item);
        for (int n = 4; complete && n <= teams; n += 2) {
            complete = items.Next(item);
            weeks = WholeNumber(item);
            complete = complete && items.Next(rotation);
        }
        if (readFailed) {
            failure = ErrorNumberFromErrno(EIO);
        } else if (!complete) {
            failure = InputPastEndOfFile;
        } else if (!IsUsableRotation(weeks, rotation, teams)) {
            failure = TypeMismatch;
        } else {
            program.ReferenceSchedule = rotation;
            program.ReferenceWeekCount = static_cast<int32_t>(weeks);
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
