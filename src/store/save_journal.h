// A league save as one step: while a save is open, every whole file and every record block it writes goes first to
// a synced temporary file in the league's folder, and every record block into the journal. The commit writes the
// journal, syncs it, carries it out, syncs the folder and removes the journal; opening the league first completes
// a journal it finds and removes temporaries that no journal names. A kill or a power cut at any moment so leaves
// the last save or the new one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Opens a save of the league named by DataPath and LeagueFileName.
void BeginLeagueSave();
// Takes over the rename of a synced temporary file over target when a save is open and target lies in the
// league's folder; false otherwise (the caller renames at once).
bool StageRename(const std::string& temporary, const std::string& target);
// Takes over writing count bytes at offset into the record file target (same rule as StageRename): gives the
// room in the save's journal where the caller puts them at once (it stays valid until the next staging), or
// nullptr when the caller writes them itself.
char* StageRecordBlock(const std::string& target, int64_t offset, std::size_t count);
// Carries out the open save: 0, or the program's error number (the journal then stays for the next open).
int CommitLeagueSave();
// Drops the open save: its temporaries go, no file changes.
void AbandonLeagueSave();
// Makes the removal of the last carried-out journal durable, once. Called before anything outside a save writes
// a record file or copies, removes or restores league files: a journal brought back by a power cut would write
// its old record bytes over what was written since. Whole files need it not (a carried-out journal's renames
// are never redone), nor does a save (its new journal takes the old one's place).
void SettleRemovedJournal();
// Completes a journal left in folder for the league and removes the league's temporaries that it does not name.
// 0, or the program's error number when the journal could not be completed (it then stays).
int RecoverLeagueFiles(const std::string& folder, const std::string& leagueName);
// folder + league + ".SWJ": the journal of a league's save.
std::string SaveJournalPath(const std::string& folder, const std::string& leagueName);
// The bare names of the league's temporary files in folder ("<league>.*" + TemporarySuffix, the league's name in
// any letter case): those of its writers, of an open or killed save and of its journal.
std::vector<std::string> LeagueTemporaryNames(const std::string& folder, const std::string& leagueName);
