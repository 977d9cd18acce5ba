// Help pages by context in the help window, the context map and the fallback page.
#include "kit/help_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include "kit/form.h"

namespace {

// Checks how a context number leads to a help page and how that page reaches the screen. A number
// goes through the folder's contexts.txt to a file name, and OpenHelp loads that file into a
// single shared QTextBrowser which HelpBrowser hands back. The folder settings and the browser are
// state of the whole process, so tests set a folder first, open help, look at the browser and then
// undo both. Later tests send real-looking clicks and keys, nest modal dialogs around the window,
// and check which of several folders wins.
const QString ShippedHelp = QStringLiteral(SCOREWARDEN_SOURCE_DIR "/data/help");

// Ties the help folder and the help window to one test's scope. Without it a browser left open by
// one test would be reused by the next, still showing a page from another folder.
struct HelpFolderGuard {
    explicit HelpFolderGuard(const QString& folder) { kit::SetHelpFolder(folder); }
    ~HelpFolderGuard() {
        // An empty name means that no folder is set explicitly, so the later tests start from the
        // normal search for one.
        kit::SetHelpFolder(QString());
        // The browser may already be gone, for example after a test that opened nothing; deleting
        // a null pointer does nothing.
        delete kit::HelpBrowser();
    }
};

TEST(Help, ShippedContextsOpenTheirPages) {
    HelpFolderGuard guard(ShippedHelp);
    struct Case {
        int Context;
        const char* Page;
        const char* Title;
    };
    // A row pairs a context with the file it must open and the title inside that file. The last
    // one, 12345, must end on the fallback page and still count as opened.
    const Case cases[] = {
        {10, "contents.html", "The Scorewarden Help - Contents"},
        {80, "search.html", "The Scorewarden Help - Finding a topic"},
        {800, "tutorial.html", "The Scorewarden Help - Tutorial"},
        {60, "faq.html", "The Scorewarden Help - Frequently Asked Questions"},
        {19030, "about.html", "The Scorewarden Help - About"},
        {17000, "parameters.html", "The Scorewarden Help - League Parameters"},
        {12000, "sports.html", "The Scorewarden Help - Sports Information"},
        {8000, "names.html", "The Scorewarden Help - League and Officer Names"},
        {4000, "teams.html", "The Scorewarden Help - Team and Player Editor"},
        {7000, "schedule.html", "The Scorewarden Help - League Schedule"},
        {6000, "classes.html", "The Scorewarden Help - Classifications"},
        {9000, "extra_stats.html", "The Scorewarden Help - Extra Statistics"},
        {13020, "bulletin.html", "The Scorewarden Help - Bulletin"},
        {2000, "season_options.html", "The Scorewarden Help - Season Options"},
        {3000, "top_awards.html", "The Scorewarden Help - Top Awards"},
        {5000, "custom_awards.html", "The Scorewarden Help - Customized Special Awards"},
        {10000, "team_prizes.html", "The Scorewarden Help - Team Prizes"},
        {13030, "stat_editor.html", "The Scorewarden Help - Statistics Editor"},
        {13040, "raw_scores.html", "The Scorewarden Help - Raw Score Editor"},
        {14000, "weekly_results.html", "The Scorewarden Help - Weekly Results"},
        {1010, "scoring.html", "The Scorewarden Help - Scoring Options"},
        {15000, "reports.html", "The Scorewarden Help - Reports"},
        {20000, "graphs.html", "The Scorewarden Help - Graphs"},
        {21000, "brackets.html", "The Scorewarden Help - Brackets"},
        {12345, "fallback.html", "The Scorewarden Help"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kit::HelpPageFor(c.Context), c.Page);
        // The window is not closed between rows, so from the second row on this also checks that
        // an open window moves to another page.
        ASSERT_TRUE(kit::OpenHelp(c.Context));
        QTextBrowser* browser = kit::HelpBrowser();
        ASSERT_NE(browser, nullptr);
        EXPECT_TRUE(browser->isVisible());
        EXPECT_EQ(browser->source().fileName(), c.Page);
        // The title comes from the parsed document, so it shows that the page was really loaded,
        // while source() above only tells which name was asked for.
        EXPECT_EQ(browser->document()->metaInformation(QTextDocument::DocumentTitle), c.Title);
    }
}

TEST(Help, TheContentsLeadToThePagesOfReportsPrintingGraphsAndBrackets) {
    HelpFolderGuard guard(ShippedHelp);
    QFile contents(ShippedHelp + "/contents.html");
    ASSERT_TRUE(contents.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(contents.readAll());
    // The raw HTML is searched, so a link must be written exactly as href="reports.html"; single
    // quotes or an added #anchor would not match.
    for (const char* page : {"reports.html", "printing.html", "graphs.html", "brackets.html", "scoring.html"})
        EXPECT_TRUE(html.contains(QString("href=\"%1\"").arg(page))) << page;
}

TEST(Help, PagesLinkOnlyToPagesThatExist) {
    HelpFolderGuard guard(ShippedHelp);
    const QStringList pages = QDir(ShippedHelp).entryList({"*.html"}, QDir::Files);
    // A lower bound keeps the loop below from passing on an empty or half-filled folder. Adding
    // pages needs no change here, removing some may.
    EXPECT_GE(pages.size(), 21);
    for (const QString& page : pages) {
        QFile file(ShippedHelp + "/" + page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        qsizetype at = 0;
        while ((at = html.indexOf("href=\"", at)) >= 0) {
            // Steps over the six characters of href=" so that the search moves on and the target
            // starts here. With the attribute at 10, at becomes 16; for faq.html the closing quote
            // is at 24, and mid(16, 8) gives the name.
            at += 6;
            const QString target = html.mid(at, html.indexOf('"', at) - at);
            // The whole target is taken as a file name in the help folder, so a web address or a
            // link with an #anchor would fail here as well.
            EXPECT_TRUE(QFile::exists(ShippedHelp + "/" + target))
                << page.toStdString() << " links " << target.toStdString();
        }
    }
}

TEST(Help, MapLinesNameLaterPagesAndAMissingPageFallsBack) {
    QTemporaryDir folder;
    QFile map(folder.filePath("contexts.txt"));
    ASSERT_TRUE(map.open(QIODevice::WriteOnly));
    // The map takes comment lines starting with # and allows blanks around the equals sign or
    // none.
    map.write("# forms\n7000 = schedule.html\n19030=about.html\n");
    // Closing writes the buffered lines to disk before the help code reads the map. The pages
    // below are closed by their destructors at the end of each turn.
    map.close();
    for (const char* page : {"schedule.html", "fallback.html"}) {
        QFile file(folder.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<html><head><title>") + page + "</title></head><body>x</body></html>");
    }
    // Declared after the temporary folder and so destroyed before it: the browser is gone by the
    // time its pages are deleted.
    HelpFolderGuard guard(folder.path());
    EXPECT_EQ(kit::HelpPageFor(7000), "schedule.html");
    // The lookup returns the mapped name without asking whether the file exists; only OpenHelp
    // turns to the fallback page.
    EXPECT_EQ(kit::HelpPageFor(19030), "about.html");
    EXPECT_EQ(kit::HelpPageFor(10), "fallback.html");
    ASSERT_TRUE(kit::OpenHelp(19030));  // about.html is not there
    EXPECT_EQ(kit::HelpBrowser()->source().fileName(), "fallback.html");
}

TEST(Help, TheHelpWindowFitsTheScreenWhereverItsOwnerStands) {
    HelpFolderGuard guard(ShippedHelp);
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect room = screen->availableGeometry();
    // The owner rectangles below are laid out for this screen size, so another size would make the
    // rows meaningless.
    EXPECT_EQ(screen->geometry().size(), QSize(1366, 768));
    struct Case {
        const char* where;
        QRect owner;
    };
    // The owners leave little or no room on one or more sides. The one in the bottom right corner
    // ends at 1360 by 760 on a screen of 1366 by 768, so a window simply put beside or below it
    // would run off the edge.
    const Case cases[] = {
        {"maximised", QRect(0, 0, 1366, 740)},
        {"low on the screen", QRect(300, 560, 500, 200)},
        {"in the bottom right corner", QRect(1100, 600, 260, 160)},
        {"in the top left corner", QRect(0, 0, 200, 100)},
    };
    for (const Case& c : cases) {
        QDialog owner;
        owner.setGeometry(c.owner);
        owner.show();
        // Makes this row's dialog the active window at the moment help is opened.
        QApplication::setActiveWindow(&owner);
        ASSERT_TRUE(kit::OpenHelp(15000)) << c.where;
        QTextBrowser* browser = kit::HelpBrowser();
        QApplication::processEvents();
        // The frame includes the title bar and borders, which must be on the screen too;
        // geometry() would leave them out.
        const QRect frame = browser->frameGeometry();
        EXPECT_TRUE(room.contains(frame))
            << c.where << ": " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_GE(browser->height(), 400) << c.where;
        // Moved away, it comes back onto the screen at the next page.
        browser->move(room.right() - 100, room.bottom() - 50);
        ASSERT_TRUE(kit::OpenHelp(20000)) << c.where;
        QApplication::processEvents();
        EXPECT_TRUE(room.contains(browser->frameGeometry())) << c.where << " after a move";
        // The next row must open a new window for its own owner instead of reusing the one placed
        // for this row.
        delete browser;
    }
}

TEST(Help, NoHelpFolderOpensNothing) {
    QTemporaryDir empty;
    HelpFolderGuard guard(empty.path());
    // Replaces the guard's folder by one that does not exist. The guard still clears the setting
    // at the end.
    kit::SetHelpFolder(empty.path() + "/missing");
    // A set folder that is missing can give way to another one found elsewhere. In that case help
    // would open, and the checks below would say nothing about having no folder.
    if (!kit::HelpFolder().isEmpty()) GTEST_SKIP() << "a help folder lies beside the test program";
    EXPECT_FALSE(kit::OpenHelp(10));
    EXPECT_EQ(kit::HelpBrowser(), nullptr);
}

class HelpForm : public kit::Form {
public:
    // Gives the form context 7000 and the Help menu whose entries 6000 and 6001 are checked below.
    HelpForm() : Form(nullptr, "SCHEDULE", 500, 520) { SetHelpMenu(7000); }
};

TEST(Help, F1AndHelpContentsOpenTheFormsContext) {
    QTemporaryDir folder;
    QFile map(folder.filePath("contexts.txt"));
    ASSERT_TRUE(map.open(QIODevice::WriteOnly));
    map.write("7000 = schedule.html\n");
    map.close();
    QFile page(folder.filePath("schedule.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>Schedule</body></html>");
    page.close();
    HelpFolderGuard guard(folder.path());
    HelpForm form;
    EXPECT_EQ(form.FormMenu()->Text(6000), "&Help");
    // The part after the tab is what Qt shows in the shortcut column of a menu.
    EXPECT_EQ(form.FormMenu()->Text(6001), "&Contents\tF1");
    form.FormMenu()->Trigger(6001);
    ASSERT_NE(kit::HelpBrowser(), nullptr);
    EXPECT_EQ(kit::HelpBrowser()->source().fileName(), "schedule.html");
    // Removes the window opened from the menu, so that the F1 check cannot pass on what the menu
    // left behind.
    delete kit::HelpBrowser();
    form.show();
    QApplication::setActiveWindow(&form);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QApplication::sendEvent(&form, &f1);
    ASSERT_NE(kit::HelpBrowser(), nullptr);
    EXPECT_EQ(kit::HelpBrowser()->source().fileName(), "schedule.html");
}

}  // namespace

// Qt's own entry for a mouse event from the window system (what the test library uses): the event goes
// through the same modal-form check as a real click.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

namespace {

// Counts the mouse presses that reach a widget.
class PressWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) ++Presses;
        // False passes the event on, so the page still handles the press as usual while it is
        // counted.
        return false;
    }
    int Presses = 0;
};

// Clicks the middle of the help window's page as the window system would; true when the page received it.
bool ClickReachesHelp(QTextBrowser* browser) {
    // Kept between calls and raised by 500 for each event: the first click presses at 1500 and
    // releases at 2000, the next presses at 2500. A second between presses keeps Qt from joining
    // two clicks into a double click.
    static int timestamp = 1000;
    PressWatch watch;
    // In a scroll area the viewport receives the mouse events, not the browser around it.
    browser->viewport()->installEventFilter(&watch);
    QWindow* window = browser->window()->windowHandle();
    const QPoint global = browser->viewport()->mapToGlobal(browser->viewport()->rect().center());
    // The event needs both positions: the one on the screen and the one within the native window,
    // which is not the same as the position within the viewport.
    const QPointF local = window->mapFromGlobal(global);
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                        timestamp += 500);
    // The state holds the buttons still down after the event, so it is empty on release while the
    // changed button is still the left one.
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                        timestamp += 500);
    QApplication::processEvents();
    browser->viewport()->removeEventFilter(&watch);
    return watch.Presses > 0;
}

}  // namespace

TEST(Help, EscapeClosesTheHelpWindow) {
    HelpFolderGuard guard(ShippedHelp);
    ASSERT_TRUE(kit::OpenHelp(10));
    // The key may destroy the window; a QPointer then turns null, where a plain pointer would
    // dangle in the check below.
    QPointer<QTextBrowser> browser = kit::HelpBrowser();
    ASSERT_NE(browser, nullptr);
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_TRUE(browser.isNull() || !browser->isVisible());
    // Deferred deletes wait for an event loop, and none runs in this test. Sending them by hand
    // completes the deletion, after which HelpBrowser must give null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(kit::HelpBrowser(), nullptr);
    // The next help opens a new window.
    ASSERT_TRUE(kit::OpenHelp(60));
    EXPECT_TRUE(kit::HelpBrowser()->isVisible());
}

TEST(Help, ThePagesSayWhatTheWeeklyResultsAndReportsDo) {
    const auto pageText = [](const char* page) {
        QFile file(ShippedHelp + "/" + page);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        QTextDocument document;
        document.setHtml(QString::fromUtf8(file.readAll()));
        // Plain text drops the tags, and simplified() turns line breaks and runs of blanks into
        // single blanks, so a phrase is found even where the HTML source wraps it.
        return document.toPlainText().simplified();
    };
    const QString weekly = pageText("weekly_results.html");
    for (const char* words : {"Regular", "Substitute", "Roving Sub", "Vacancy", "Regular - Absent", "Forfeit",
                              "Incomplete Frames", "absentee score", "vacancy score"})
        EXPECT_TRUE(weekly.contains(words)) << words;
    // Team Rosters waits for its teams, as the Treasurer's Report does.
    const QString reports = pageText("reports.html");
    // Takes the text before the first occurrence of the phrase. If the phrase vanished from the
    // page, section would return the whole text, which contains Team Rosters, and the next check
    // would fail.
    const QString atOnce = reports.section("are made as soon as the window opens", 0, 0);
    EXPECT_FALSE(atOnce.contains("Team Rosters"));
    EXPECT_FALSE(atOnce.contains("Treasurer"));
    EXPECT_TRUE(reports.contains("Team Rosters and the Treasurer's Report first ask for teams"));
}

TEST(Help, TheOneHelpWindowTakesInputWhileModalFormsRun) {
    HelpFolderGuard guard(ShippedHelp);
    QDialog mainWindow;
    QDialog form(&mainWindow);
    QTextBrowser* first = nullptr;
    QTextBrowser* second = nullptr;
    bool formWasModal = false;
    // exec() blocks, so the steps are queued first and run inside the dialog's own event loop. The
    // inner timer does the same for the form, giving two nested modal loops.
    QTimer::singleShot(0, &mainWindow, [&] {
        ASSERT_TRUE(kit::OpenHelp(10));
        first = kit::HelpBrowser();
        QApplication::processEvents();
        EXPECT_TRUE(ClickReachesHelp(first)) << "while the main window runs";
        QTimer::singleShot(0, &form, [&] {
            // Noted before help opens a second time, to prove that a modal form was really
            // blocking other windows during the second click.
            formWasModal = QApplication::activeModalWidget() == &form;
            ASSERT_TRUE(kit::OpenHelp(60));
            second = kit::HelpBrowser();
            QApplication::processEvents();
            EXPECT_TRUE(ClickReachesHelp(second)) << "while a form runs over the main window";
            EXPECT_TRUE(second->isVisible());
            EXPECT_TRUE(second->isWindow());
            // Ends the inner loop; control returns after form.exec(), and the next line there ends
            // the outer one.
            form.done(0);
        });
        form.exec();
        mainWindow.done(0);
    });
    mainWindow.exec();
    EXPECT_TRUE(formWasModal);
    // The window opened under the main window serves the form as well: the same object, now
    // showing the page of context 60.
    EXPECT_EQ(first, second);
    ASSERT_NE(kit::HelpBrowser(), nullptr);
    EXPECT_EQ(kit::HelpBrowser()->source().fileName(), "faq.html");
}

namespace {

// A help folder with one page whose title says which copy it is.
void WriteHelp(const QString& folder, const char* title) {
    // Creates the missing parent folders too, as for bin/data/help under an empty root.
    QDir().mkpath(folder);
    QFile map(folder + "/contexts.txt");
    ASSERT_TRUE(map.open(QIODevice::WriteOnly));
    map.write("10 = contents.html\n");
    QFile page(folder + "/contents.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(QByteArray("<html><head><title>") + title + "</title></head><body>x</body></html>");
}

}  // namespace

TEST(Help, ThePagesShippedWithTheProgramComeBeforeTheCopyInTheProgramFolder) {
    QTemporaryDir root;
    kit::SetSeededHelpFolder(root.filePath("program/help"));
    WriteHelp(root.filePath("program/help"), "seeded by an earlier build");
    WriteHelp(root.filePath("bin/data/help"), "shipped with this build");
    kit::SetShippedHelpFolder(root.filePath("bin/data/help"));
    {
        // With no folder set explicitly, the shipped and seeded folders come into play. Leaving
        // the block also deletes the browser.
        HelpFolderGuard guard{QString()};
        ASSERT_TRUE(kit::OpenHelp(10));
        EXPECT_EQ(kit::HelpBrowser()->document()->metaInformation(QTextDocument::DocumentTitle),
                  "shipped with this build");
    }
    // Without pages beside the program the seeded copy serves.
    kit::SetShippedHelpFolder(root.filePath("bin/missing"));
    // The folder comes back with a trailing slash, although it was set without one.
    EXPECT_EQ(kit::HelpFolder(), root.filePath("program/help/"));
    // Both settings outlive the test, and the temporary folder they point into does not, so they
    // are cleared here.
    kit::SetShippedHelpFolder(QString());
    kit::SetSeededHelpFolder(QString());
}
