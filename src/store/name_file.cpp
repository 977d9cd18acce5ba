// The name file (.DT1): line n (n = 0..2099) holds "name",  "phone", establishing flag, games to establish;
// names are 20 and phones 12 characters, blank-padded. Index 2100 is never stored.
#include "store/name_file.h"

#include "base/error_box.h"
#include "base/trace.h"
#include "store/league.h"
#include "store/text_codec.h"
#include "store/whole_file.h"

int TryReadNameFile() {
    WriteTraceLine("ReadNameFile");
    return ReadLeagueTextFile(".DT1", [](TextReader& in) {
        for (int n = 0; n < MaxNameIndex; ++n) {
            // Read into the names' own storage: a reopened league allocates nothing for them.
            in.FixedText(league.NameTable[n], 20);
            in.FixedText(league.PhoneTable[n], 12);
            league.EstablishingFlags[n] = in.Whole();
            league.GamesToEstablish[n] = in.Whole();
        }
    });
}

void ReadNameFile() {
    const int error = TryReadNameFile();
    if (error != 0) ShowProgramError(error, "(E05) DT1 read");
}

void WriteNameFile() {
    WriteTraceLine("WriteNameFile");
    // The largest text a save writes: its room is kept from one save to the next.
    static std::string room;
    TextWriter out(std::move(room));
    for (int n = 0; n < MaxNameIndex; ++n) {
        out.FixedText(league.NameTable[n], 20, '_');
        out.FixedText(league.PhoneTable[n], 12, '\'');
        out.Whole(league.EstablishingFlags[n]);
        out.Whole(league.GamesToEstablish[n]);
        out.EndLine();
    }
    const int error = ReplaceWholeFile(LeagueFileWritePath(".DT1"), out.Bytes());
    room = out.Release();
    if (error != 0) ShowProgramError(error, "(E06) DT1 write");
}
