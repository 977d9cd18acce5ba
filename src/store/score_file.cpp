// The score file (.DT5): 44-byte records, packed:
//   0 int16 name index, 2 int16 handicap, 4 int16 points x 20, 6 uint8 player type, 7 int16 incomplete-game
//   mask, 9 12 x int16 game scores, 33 11 x uint8 extra-statistic values.
// Week w, team t, position p is record (w - 1) x 101 x MaxPlayersPerWeek + (t - 1) x 100 + p.
#include "store/score_file.h"

#include <cstdlib>
#include <filesystem>

#include "base/error_box.h"
#include "base/trace.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/league_record_files.h"
#include "store/record_file.h"

namespace {

constexpr int ScoreRecordLength = 44;

// The record number, or 0 when the arguments name no record of their own. Besides the numbering's own
// "0 or less", a week below 1, a team outside 1..100 or a position outside 1..MaxPlayersPerWeek would land on
// another player's record, so they name none either.
int64_t ScoreRecordNumber(int week, int team, int position) {
    if (week < 1 || team < 1 || team > MaxTeamNumber || position < 1 || position > league.MaxPlayersPerWeek) return 0;
    const int64_t number = int64_t{week - 1} * 101 * league.MaxPlayersPerWeek + int64_t{team - 1} * 100 + position;
    return number > 0 ? number : 0;
}

}  // namespace

void ReadScoreRecord(int week, int team, int position, int& nameIndex) {
    WriteTraceLine("ReadScoreRecord");
    const int64_t number = ScoreRecordNumber(week, team, position);
    if (number <= 0) return;
    unsigned char record[ScoreRecordLength];
    const int error = ReadLeagueRecord(".DT5", (number - 1) * ScoreRecordLength, record, sizeof record);

    PlayerWeekRecord& score = league.ScoreRecord;
    nameIndex = GetInt16(record);
    if (nameIndex < 0 || nameIndex > MaxNameIndex) {
        nameIndex = position <= MaxRosterSlot ? league.RosterTable[team][position] : 0;
    }
    score.WeekHandicap = GetInt16(record + 2);
    if (score.WeekHandicap < 0 || score.WeekHandicap > league.GameParameters[0]) score.WeekHandicap = 0;
    const int32_t storedPoints = GetInt16(record + 4);
    score.WeekPoints = storedPoints < 0 ? 0.0f : static_cast<float>(storedPoints) / 20.0f;
    const int32_t storedType = record[6];
    score.ForfeitFlag = storedType == PlayerForfeit ? 1 : 0;
    score.PlayerType = storedType > PlayerForfeit ? 0 : storedType;
    score.IncompleteGames = GetInt16(record + 7);
    const bool forfeitWon = score.ForfeitFlag == 1 && league.AutoWinOnForfeit != 0;
    for (int g = 0; g <= 11; ++g) score.GameScores[g] = forfeitWon ? 0 : std::abs(GetInt16(record + 9 + 2 * g));
    for (int k = 0; k <= 10; ++k) score.ExtraStatValues[k] = record[33 + k];

    if (error != 0) ShowProgramError(error, "(E17) DT5 read");
}

void WriteScoreRecord(int week, int team, int position, int nameIndex) {
    WriteTraceLine("WriteScoreRecord");
    const int64_t number = ScoreRecordNumber(week, team, position);
    if (number <= 0) return;
    const PlayerWeekRecord& score = league.ScoreRecord;
    unsigned char record[ScoreRecordLength];
    PutInt16(record, nameIndex);
    PutInt16(record + 2, score.WeekHandicap);
    PutInt16(record + 4, FloorToInt32(20.0f * score.WeekPoints));
    record[6] = static_cast<unsigned char>(score.PlayerType & 0xFF);
    PutInt16(record + 7, score.IncompleteGames);
    for (int g = 0; g <= 11; ++g) PutInt16(record + 9 + 2 * g, score.GameScores[g]);
    for (int k = 0; k <= 10; ++k) record[33 + k] = static_cast<unsigned char>(score.ExtraStatValues[k] & 0xFF);
    const int error = WriteLeagueRecord(".DT5", (number - 1) * ScoreRecordLength, record, sizeof record);
    if (error != 0) ShowProgramError(error, "(E18) DT5 write");
}

void WriteScoreNameIndex(int week, int team, int position, int nameIndex) {
    WriteTraceLine("WriteScoreNameIndex");
    const int64_t number = ScoreRecordNumber(week, team, position);
    if (number <= 0) return;
    unsigned char record[ScoreRecordLength];
    const int64_t offset = (number - 1) * ScoreRecordLength;
    const int readError = ReadLeagueRecord(".DT5", offset, record, sizeof record);
    if (readError != 0) {
        ShowProgramError(readError, "(E17) DT5 read");
        return;
    }
    PutInt16(record, nameIndex);
    const int writeError = WriteLeagueRecord(".DT5", offset, record, sizeof record);
    if (writeError != 0) ShowProgramError(writeError, "(E18) DT5 write");
}

int CheckScoreFileLength() {
    WriteTraceLine("CheckScoreFileLength");
    // A league begins with the weeks before its start week counted as processed, none of them with a record.
    const int week = league.WeeksProcessed;
    if (week < 1 || week < league.StartWeek) return 0;
    std::error_code error;
    const auto size = std::filesystem::file_size(LeagueFilePath(".DT5"), error);
    if (error) return 0;
    // Processing a week needs the results of its teams entered, each written to its record; the week's records all
    // lie at or after its first one (team 1, position 1).
    const int64_t needed = ScoreRecordNumber(week, 1, 1) * ScoreRecordLength;
    return static_cast<int64_t>(size) < needed ? 62 : 0;
}
