// Positioned reads and writes of the open league's record files (.DT2 statistics, .DT4 schedule, .DT5 scores,
// .DT8 brackets). Each access finds the file (without regard to case), opens it, reads or writes and closes it,
// so a file that was removed or replaced meanwhile is never written through an old handle. While a
// KeptRecordFiles scope lives (the processing of a week, a report run: work that touches hundreds of records in
// a row), each file is found and opened once and then kept open until the outermost scope ends, and a small
// record read again in the scope is taken from memory. Either way every write reaches the file at once; nothing
// is kept only in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Fills count bytes from offset of the league file with this extension (".DT5"); what lies beyond its end, or
// the whole of a missing file, reads as zeros. The program's error number, 0 when nothing failed.
int ReadLeagueRecord(const std::string& extension, int64_t offset, void* bytes, std::size_t count);
// Writes count bytes at offset, creating the file when it is missing. The program's error number, 0 on success.
int WriteLeagueRecord(const std::string& extension, int64_t offset, const void* bytes, std::size_t count);

// Syncs every record file written since its last sync, so that what the league's other files say of them (the
// weeks processed) never reaches the disk before them. 0, or the program's error number of the first failure,
// with the file's path in failedPath.
int SyncWrittenLeagueRecords(std::string& failedPath);

// Keeps the record files open while it lives (scopes nest; the outermost one closes them). Nothing that renames,
// replaces or removes league files may run inside one.
class KeptRecordFiles {
public:
    KeptRecordFiles();
    ~KeptRecordFiles();
    KeptRecordFiles(const KeptRecordFiles&) = delete;
    KeptRecordFiles& operator=(const KeptRecordFiles&) = delete;
};
