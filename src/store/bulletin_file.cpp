// The bulletin file (.DT6): one line, "BulletinText", CR LF. A double quote typed into the bulletin is stored
// as an apostrophe, since the text form has no escape.
#include "store/bulletin_file.h"

#include "base/error_box.h"
#include "base/trace.h"
#include "store/league.h"
#include "store/text_codec.h"
#include "store/whole_file.h"

int TryReadBulletinFile() {
    WriteTraceLine("ReadBulletinFile");
    return ReadLeagueTextFile(".DT6", [](TextReader& in) { league.BulletinText = in.Text(); });
}

void ReadBulletinFile() {
    const int error = TryReadBulletinFile();
    if (error != 0) ShowProgramError(error, "(E07) DT6 read");
}

void WriteBulletinFile() {
    WriteTraceLine("WriteBulletinFile");
    TextWriter out;
    out.Text(league.BulletinText, '\'');
    out.EndLine();
    const int error = ReplaceWholeFile(LeagueFileWritePath(".DT6"), out.Bytes());
    if (error != 0) ShowProgramError(error, "(E08) DT6 write");
}
