// The program's help: our own HTML pages in the help folder, shown by context identifier in one help window.
// The folder holds "contexts.txt", one "context = page.html" line per context; a context without a line
// opens "fallback.html". The folder is, in this order: the one given to SetHelpFolder, "data/help/" beside
// the executable (the pages shipped with this build), the copy seeded into the program folder
// (SetSeededHelpFolder).
#pragma once

#include <QString>

class QTextBrowser;

namespace kit {

void SetHelpFolder(const QString& folder);
// Stands for "data/help/" beside the executable (tests); empty returns to it.
void SetShippedHelpFolder(const QString& folder);
// The program folder's copy of the pages ("help/" in the program folder); empty for none.
void SetSeededHelpFolder(const QString& folder);
// The folder in use, ending with "/"; empty when no help folder exists.
QString HelpFolder();
// The page file name of a context ("contents.html"); "fallback.html" for a context the map does not name.
QString HelpPageFor(int context);
// Opens the help window at the page of the context; false when no help folder exists. There is one help
// window; it belongs to the modal form running at the time (else the active window), so it takes input
// while that form runs.
bool OpenHelp(int context);
// The help window, null until help was opened (or after it was closed).
QTextBrowser* HelpBrowser();

}  // namespace kit
