// The sports file SportsInfo.dat: 336-byte records, sport n at byte 336 x (n - 1):
//   0 + 32 x k  ten words, blank-padded to 32 bytes (name, Bowl, Bowled, Bowling, Bowler, Bowlers, Pin, Lane,
//               Series, Frame), in proper case
//   320 + 2 x k four int16 game parameters (maximum score, games in a series, decimals, round up)
//   328 + 2 x k four int16 award constants
#include "store/sports_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/error_box.h"
#include "base/trace.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/record_file.h"
#include "store/league_helpers.h"

namespace {

constexpr int SportRecordLength = 336;
constexpr int WordLength = 32;

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string SportsFilePath() {
    return FindProgramFile("SportsInfo.dat");
}

// Complete records the file holds; -1 when it does not exist.
int64_t RecordsInFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return -1;
    return static_cast<int64_t>(size / SportRecordLength);
}

// Reads the record into the current sport; the program's error number, 0 on success.
int LoadSport(const std::string& path, int sport) {
    unsigned char record[SportRecordLength];
    RecordFile file(path, RecordFile::ForReading);
    file.Read(int64_t{SportRecordLength} * (sport - 1), record, sizeof record);
    file.Close();
    if (file.LastError() != 0) return file.LastError();
    for (int k = 0; k < 10; ++k) {
        const std::string word(reinterpret_cast<const char*>(record + WordLength * k), WordLength);
        league.SportTerms[k] = ProperCaseSportWord(TrimBlanks(word));
    }
    for (int k = 0; k < 4; ++k) {
        league.GameParameters[k] = GetInt16(record + 320 + 2 * k);
        league.AwardConstants[k] = GetInt16(record + 328 + 2 * k);
    }
    return 0;
}

void RefreshSportStatNames() {
    const std::string& series = league.SportTerms[8];
    const std::string& pin = league.SportTerms[6];
    league.ClassEnds[0] = league.GameParameters[0];
    league.StatNames[2] = "High Scratch " + series;
    league.StatNames[3] = "Scratch " + series + " Over";
    league.StatNames[5] = league.StatNames[3];
    league.StatNames[6] = "High Handicap " + series;
    league.StatNames[10] = "Total " + pin + "s";
    league.StatNames[12] = "Total " + pin + "s plus Handicap";
}

}  // namespace

std::string ProperCaseSportWord(const std::string& word) {
    std::string result = word;
    bool afterLetter = false;
    for (char& c : result) {
        if (IsLetter(c)) {
            if (afterLetter && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (!afterLetter && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            afterLetter = true;
        } else {
            afterLetter = false;
        }
    }
    return result;
}

void SetDefaultSport() {
    WriteTraceLine("SetDefaultSport");
    league.SportTerms = {"10 Pin Bowling", "Bowl", "Bowled", "Bowling", "Bowler",
                         "Bowlers",        "Pin",  "Lane",   "Series",  "Frame"};
    league.GameParameters = {300, 4, 0, 0};
    league.AwardConstants = {75, 100, 275, 125};
}

void ReadSportRecord(int sport) {
    WriteTraceLine("ReadSportRecord");
    const std::string path = SportsFilePath();
    const int64_t records = RecordsInFile(path);
    int failure = 0;
    if (records < 0) {
        failure = FileNotFound;
    } else if (sport <= 0 || sport > MaxSport || sport > records) {
        // A sport the file does not hold is treated like a missing one.
        failure = BadRecordNumber;
    } else {
        failure = LoadSport(path, sport);
    }

    if (failure != 0) {
        ShowProgramError(failure, "(E22) sport info read");
        league.LeagueSport = 1;
        // The file's own first sport is never overwritten by the default, not even when it cannot be read now;
        // only a file without one gets it.
        if (records >= 1) {
            if (LoadSport(path, 1) != 0) SetDefaultSport();
            league.SportCount =
                static_cast<int32_t>(std::clamp<int64_t>(league.SportCount, 1, std::min<int64_t>(records, MaxSport)));
        } else {
            league.SportCount = 1;
            SetDefaultSport();
            WriteSportRecord(league.LeagueSport);
        }
    }
    RefreshSportStatNames();
}

void WriteSportRecord(int sport) {
    WriteTraceLine("WriteSportRecord");
    if (sport < 1 || sport > MaxSport) {
        ShowProgramError(SubscriptOutOfRange, "(E23) sport info write");
        return;
    }
    unsigned char record[SportRecordLength];
    for (int k = 0; k < 10; ++k) {
        const std::string word = FixedText(ProperCaseSportWord(league.SportTerms[k]), WordLength);
        std::copy(word.begin(), word.end(), record + WordLength * k);
    }
    for (int k = 0; k < 4; ++k) {
        PutInt16(record + 320 + 2 * k, league.GameParameters[k]);
        PutInt16(record + 328 + 2 * k, league.AwardConstants[k]);
    }
    RecordFile file(FindProgramFile("SportsInfo.dat"), RecordFile::ForWriting);
    file.Write(int64_t{SportRecordLength} * (sport - 1), record, sizeof record);
    file.Close();
    if (file.LastError() != 0) ShowProgramError(file.LastError(), "(E23) sport info write");
}
