// A help folder of one page per score editor, for the editor form tests (links Qt).
#pragma once

#include <QString>
#include <string>

#include "kit/help_window.h"
#include "support/league_fixture.h"

// Writes the pages into `folder` and points help there, so that the page opened names the context; puts help back
// when it goes.
struct EditorHelpFolder {
    explicit EditorHelpFolder(const std::string& folder) {
        WriteBytes(folder + "contexts.txt", "13030 = stats.html\r\n13040 = scores.html\r\n");
        WriteBytes(folder + "stats.html", "<html><title>Stats</title></html>");
        WriteBytes(folder + "scores.html", "<html><title>Scores</title></html>");
        WriteBytes(folder + "fallback.html", "<html><title>Fallback</title></html>");
        kit::SetHelpFolder(QString::fromStdString(folder));
    }
    ~EditorHelpFolder() {
        kit::SetHelpFolder(QString());
        delete kit::HelpBrowser();
    }
};
