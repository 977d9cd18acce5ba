// The main window's menu commands driven through OnMainMenuCommand: league files, backups, exports, weekly
// scores and recaps, the forms the menu opens (with stand-ins that record each call), help, printer set-up,
// the update check and the exit step's backup offer.
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "app/exit_program.h"
#include "app/main_form.h"
#include "kit/grid.h"
#include "kit/help_window.h"
#include "kit/menu.h"
#include "kit/printer_setup_dialog.h"
#include "kit/qt_services.h"
#include "rules/split_season_form.h"
#include "setup/names_form.h"
#include "store/backup.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/league_files.h"
#include "store/schedule_file.h"
#include "store/whole_file.h"
#include "support/league_fixture.h"
#include "support/real_file_dialogs.h"
#include "support/system_printers.h"

namespace fs = std::filesystem;

namespace {

struct OpenedForm {
    std::string Form;
    int Report = 0;
    int Graph = 0;
};

class MainMenuTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        fs::copy_file(std::string(SCOREWARDEN_SOURCE_DIR) + "/data/SportsInfo.dat", ProgramFile("SportsInfo.dat"));
        kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
        MainMenuForms& f = mainMenuForms;
        const std::pair<MenuFormOpener*, const char*> forms[] = {
            {&f.About, "About"},           {&f.Parameters, "Parameters"},
            {&f.Names, "Names"},           {&f.Teams, "Teams"},
            {&f.Schedule, "Schedule"},     {&f.Classes, "Classes"},
            {&f.Sports, "Sports"},         {&f.ExtraStats, "ExtraStats"},
            {&f.Bulletin, "Bulletin"},     {&f.WeeklyResults, "WeeklyResults"},
            {&f.StatEditor, "StatEditor"}, {&f.RawScores, "RawScores"},
            {&f.Scoring, "Scoring"},       {&f.SplitSeason, "SplitSeason"},
            {&f.TopAwards, "TopAwards"},   {&f.CustomAwards, "CustomAwards"},
            {&f.TeamPrizes, "TeamPrizes"}, {&f.Reports, "Reports"},
            {&f.Graphs, "Graphs"},         {&f.Brackets, "Brackets"},
        };
        for (const auto& [opener, name] : forms) {
            *opener = [this, name = std::string(name)](QWidget* owner, int modal, int user) {
                EXPECT_EQ(owner, form.get());
                EXPECT_EQ(modal, 1);
                EXPECT_EQ(user, 0);
                opened.push_back({name, program.ReportType, program.GraphKind});
                if (name == "Schedule" && scheduleFormAction) scheduleFormAction();
                return closeValue;
            };
        }
        form = std::make_unique<MainForm>();
        ASSERT_TRUE(form->Create());
    }
    void TearDown() override {
        form.reset();
        if (QTextBrowser* help = kit::HelpBrowser()) delete help;
        kit::SetHelpFolder({});
        LeagueTest::TearDown();
    }

    // Creates, saves and opens a league of four teams (names 1..4, no players) in the data folder.
    void MakeLeague(const std::string& name) {
        program.DataPath = DataFile("");
        program.LeagueFileName = name;
        CreateEmptyLeagueFiles();
        const char* teams[] = {"", "ALLEYCATS", "BOWLERS", "STRIKERS", "SPARES"};
        league.NameCount = 5;
        league.TeamCount = 4;
        league.TeamSlotCount = 4;
        league.PairsPerWeek = 2;
        league.ScheduledWeeks = 3;
        league.LeagueName = "CITY MIXED";
        for (int t = 1; t <= 4; ++t) {
            league.NameTable[t] = FixedText(teams[t], 20);
            league.RosterTable[t][0] = t;
        }
        SaveAllLeagueFiles();
        OpenLeague();
        ASSERT_EQ(program.LeagueFileName, name);
        form->FillStandingsGrid();
    }

    void SetWeekPairings(int week, std::array<int, 4> teams) {
        for (int slot = 1; slot <= 4; ++slot) league.PairingList[slot] = teams[slot - 1];
        WriteScheduleWeek(week);
        league.PairingList = {};
    }

    std::vector<std::string> OpenedNames() const {
        std::vector<std::string> names;
        for (const OpenedForm& o : opened) names.push_back(o.Form);
        return names;
    }

    // Runs a command and checks that the standings were filled afterwards.
    void Command(int id) {
        program.NewsLineIndex = 9;
        form->OnMainMenuCommand(id);
        EXPECT_EQ(program.NewsLineIndex, 0) << "no refill after " << id;
    }

    bool Enabled(int id) const { return !form->FormMenu()->IsGreyed(id); }

    std::unique_ptr<MainForm> form;
    // What a stand-in form gives back as its close value.
    int closeValue = 7;
    std::vector<OpenedForm> opened;
    std::function<void()> scheduleFormAction;
};

// What the news line showed while the save was writing its files.
std::string newsLineDuringSave;
MainForm* newsLineForm = nullptr;

TEST_F(MainMenuTest, ANewLeagueIsCreatedByNameTheCaptionFollowsTheNamesFormAndTheNewsLineOutlastsNoSave) {
    services.ExpectFile(DataFile("Friday.dt0"));
    Command(6001);
    EXPECT_EQ(services.FileRequests.back().AcceptLabel, "Create");
    ASSERT_EQ(program.LeagueFileName, "Friday");
    EXPECT_EQ(form->windowTitle().toStdString(), "NEW - Scorewarden (21.96)");

    // The names form's OK stores the league's name: the caption names it at once.
    mainMenuForms.Names = [](QWidget* owner, int, int user) {
        NamesForm names(owner, user);
        EXPECT_TRUE(names.Create());
        names.LeagueNameEdit()->setText("Friday Mixers");
        names.Button(0)->click();
        return names.CloseValue();
    };
    Command(6038);
    EXPECT_EQ(form->windowTitle().toStdString(), "Friday Mixers - Scorewarden (21.96)");

    // File > Save: the news line tells of the save while it writes, and afterwards shows what it showed before.
    const std::string before = form->LabelText(MainForm::NewsLineId);
    ASSERT_NE(before, "SAVING DATA, PLEASE WAIT");
    newsLineForm = form.get();
    SyncWrittenFile = [](int descriptor) {
        newsLineDuringSave = newsLineForm->LabelText(MainForm::NewsLineId);
        return ::fsync(descriptor);
    };
    Command(6003);
    SyncWrittenFile = ::fsync;
    EXPECT_EQ(newsLineDuringSave, "SAVING DATA, PLEASE WAIT");
    EXPECT_EQ(form->LabelText(MainForm::NewsLineId), before);
    EXPECT_NE(ReadBytes(DataFile("Friday.DT0")).find("Friday Mixers"), std::string::npos);
}

TEST_F(MainMenuTest, NewCancelledOpensNothingAndANewLeagueGoesOnToItsParameters) {
    services.ExpectFile("");  // no league open: no backup, straight to the dialog
    Command(6001);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(IsLeagueOpen());
    EXPECT_EQ(services.FileRequests.back().Title, "Create New League Files");

    services.ExpectFile(DataFile("Friday.dt0"));
    Command(6001);
    EXPECT_EQ(OpenedNames(), std::vector<std::string>{"Parameters"});
    EXPECT_EQ(form->MenuFormAnswer(), 7);
    EXPECT_EQ(program.LeagueFileName, "Friday");
    EXPECT_TRUE(fs::exists(DataFile("Friday.DT0")));
    EXPECT_TRUE(services.Shown.empty());

    // With a league open and automatic backup on, the backup comes first, even when the dialog is cancelled.
    services.ExpectBox(kit::IdOk, "Created a backup file for week 00");
    services.ExpectFile("");
    Command(6001);
    EXPECT_TRUE(fs::exists(DataFile("&riday.Z00")));
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(MainMenuTest, OpenCancelledWithoutALeagueKeepsTheLeagueCommandsGreyed) {
    EXPECT_FALSE(Enabled(6026));
    services.ExpectFile("");
    Command(6002);
    EXPECT_FALSE(IsLeagueOpen());
    for (int id : {6003, 6026, 6028, 6031, 6037, 6040, 6041}) EXPECT_FALSE(Enabled(id)) << id;
    for (int id : {6001, 6002, 6017}) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(form->StandingsGrid()->Rows(), 0);
}

TEST_F(MainMenuTest, OpenChoosesALeagueAndFillsTheStandings) {
    MakeLeague("Tuesday");
    ResetToStartupDefaults();
    form->FillStandingsGrid();
    program.AutoBackUp = 0;
    services.ExpectFile(DataFile("Tuesday.dt0"));
    Command(6002);
    EXPECT_EQ(program.LeagueFileName, "Tuesday");
    EXPECT_EQ(form->StandingsGrid()->Rows(), 4);
    EXPECT_EQ(form->LabelText(MainForm::LeagueId), "League: CITY MIXED");
}

TEST_F(MainMenuTest, OpenRestoreAndDeleteTakeANameTypedInTheDialogWithItsExtensionInAnotherCase) {
    MakeLeague("Tuesday");
    MakeLeague("Monday");
    program.AutoBackUp = 0;
    RealFileDialogs dialogs(services);

    services.ExpectFile(DataFile("Tuesday.dt0"));  // on disk: Tuesday.DT0
    Command(6002);
    EXPECT_EQ(program.LeagueFileName, "Tuesday");
    EXPECT_EQ(form->LabelText(MainForm::DataFilesId), "Data Files: " + DataFile("") + "Tuesday");

    // A name that no file stands under (another league's, by its case): the program says so and the dialog
    // stays open for another name.
    services.ExpectFile(DataFile("monday.dt0"));
    services.ExpectBox(kit::IdOk, "FILE NOT FOUND");
    services.ExpectFile("");
    Command(6002);
    EXPECT_EQ(program.LeagueFileName, "Tuesday");

    services.ExpectBox(kit::IdOk, "Created a backup file for week 00");
    Command(6007);
    services.ExpectBox(kit::IdNo, "BackUp CURRENT DATA FILES?");
    services.ExpectFile(DataFile("&uesday.z00"));
    services.ExpectBox(kit::IdOk, "Restored BackUp file for week 00");
    Command(6008);
    EXPECT_EQ(program.LeagueFileName, "Tuesday");

    services.ExpectBox(kit::IdOk, "CAUTION");
    services.ExpectFile(DataFile("Monday.dt0"));
    services.ExpectBox(kit::IdYes, "CONFIRM FILE DELETION");
    services.ExpectBox(kit::IdNo, "BACKUP FILE DELETION");
    Command(6005);
    EXPECT_FALSE(fs::exists(DataFile("Monday.DT0")));
    EXPECT_TRUE(fs::exists(DataFile("Tuesday.DT0")));

    EXPECT_EQ(dialogs.Typed, (QStringList{"Tuesday.dt0", "monday.dt0", "&uesday.z00", "Monday.dt0"}));
    EXPECT_TRUE(dialogs.DialogBoxes.isEmpty()) << dialogs.DialogBoxes.join('|').toStdString();
    EXPECT_TRUE(services.AllUsed());
}

// Every message box shown for real, answered by Enter as a user in a hurry answers it: its default button decides.
class EnterOnBoxes {
public:
    explicit EnterOnBoxes(ScriptedServices& services) : m_services(services) {
        m_services.ShowBox = [this](const ShownBox& shown, int) {
            std::unique_ptr<QMessageBox> box = kit::BuildMessageBox(shown.Text, shown.Caption, shown.Style);
            QMessageBox* raw = box.get();
            QTimer::singleShot(0, raw, [raw] { QTest::keyClick(raw, Qt::Key_Return); });
            box->exec();
            Answers.push_back(kit::AnswerOf(*box, box->clickedButton()));
            return Answers.back();
        };
    }
    ~EnterOnBoxes() { m_services.ShowBox = {}; }
    EnterOnBoxes(const EnterOnBoxes&) = delete;
    EnterOnBoxes& operator=(const EnterOnBoxes&) = delete;

    std::vector<int> Answers;

private:
    ScriptedServices& m_services;
};

class LeagueReplaceTest : public MainMenuTest {
protected:
    // The files of the data folder whose names begin with the league's name and a ".", with their bytes.
    std::map<std::string, std::string> FilesOf(const std::string& league) const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(DataFile(""))) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(league + ".", 0) == 0) files[name] = ReadBytes(entry.path().string());
        }
        return files;
    }

    // Makes league Tues (or another name) with a bulletin of its own, some of its files under a lower-case
    // extension as a league copied from elsewhere has them, and then opens league Monday.
    void MakeLeagueToReplace(const std::string& name, const std::vector<std::string>& lowerCase) {
        MakeLeague(name);
        league.BulletinText = "NEWS OF " + name;
        SaveAllLeagueFiles();
        for (const std::string& extension : lowerCase)
            fs::rename(DataFile(name + ".DT" + extension), DataFile(name + ".dt" + extension));
        MakeLeague("Monday");
        league.LeagueName = "MONDAY MIXED";
        program.AutoBackUp = 0;
    }

    // The league's files after Monday was written over it: each under one spelling, Monday's setup, no bulletin of
    // its own left.
    void ExpectReplacedByMonday(const std::string& name) {
        const std::map<std::string, std::string> files = FilesOf(name);
        std::string bulletin;
        for (const auto& [file, bytes] : files) {
            for (const auto& other : files)
                if (other.first != file) EXPECT_FALSE(SameFileName(file, other.first)) << file << " " << other.first;
            if (SameFileName(file, name + ".DT6")) bulletin = bytes;
        }
        for (const char* extension : {".DT0", ".DT1", ".DT2", ".DT3", ".DT6"})
            EXPECT_TRUE(fs::exists(DataFile(name + extension))) << extension;
        EXPECT_NE(ReadBytes(DataFile(name + ".DT0")).find("MONDAY MIXED"), std::string::npos);
        EXPECT_EQ(bulletin.find("NEWS OF"), std::string::npos) << bulletin;
    }
};

TEST_F(LeagueReplaceTest, SaveAsAsksBeforeItReplacesALeagueTypedWithItsExtensionInAnotherCase) {
    MakeLeagueToReplace("Tues", {"1", "4", "6"});
    const std::map<std::string, std::string> tues = FilesOf("Tues");
    RealFileDialogs dialogs(services);
    {
        // Enter on the question answers No: the dialog stays open, and Escape then leaves it with nothing written.
        EnterOnBoxes enter(services);
        services.ExpectFile(DataFile("Tues.dt0"));  // on disk: Tues.DT0
        services.ExpectBox(kit::IdNo, "Tues.DT0 already exists.");
        services.ExpectFile("");
        Command(6004);
        EXPECT_EQ(enter.Answers, std::vector<int>{kit::IdNo});
    }
    EXPECT_EQ(services.Shown.back().Caption, "Save to New File Name");
    EXPECT_EQ(program.LeagueFileName, "Monday");
    EXPECT_EQ(FilesOf("Tues"), tues);

    // No, and another name typed in the dialog that stayed: the league is saved under that name.
    services.ExpectFile(DataFile("Tues.DT0"));
    services.ExpectBox(kit::IdNo, "Tues.DT0 already exists.");
    services.ExpectFile(DataFile("Wed.dt0"));
    services.ExpectBox(kit::IdOk, "(E03) File Manager");  // Monday has no score file yet
    Command(6004);
    EXPECT_EQ(program.LeagueFileName, "Wed");
    EXPECT_NE(ReadBytes(DataFile("Wed.DT0")).find("MONDAY MIXED"), std::string::npos);
    EXPECT_EQ(FilesOf("Tues"), tues);

    // Yes: the open league is written over Tues, under one spelling of each file.
    services.ExpectFile(DataFile("Tues.dt0"));
    services.ExpectBox(kit::IdYes, "Tues.DT0 already exists.");
    services.ExpectBox(kit::IdOk, "(E03) File Manager");
    Command(6004);
    EXPECT_EQ(program.LeagueFileName, "Tues");
    ExpectReplacedByMonday("Tues");

    EXPECT_EQ(dialogs.Typed, (QStringList{"Tues.dt0", "Tues.DT0", "Wed.dt0", "Tues.dt0"}));
    EXPECT_TRUE(dialogs.DialogBoxes.isEmpty()) << dialogs.DialogBoxes.join('|').toStdString();
    EXPECT_TRUE(services.AllUsed());
}

TEST_F(LeagueReplaceTest, NewSeasonAsksBeforeItReplacesALeagueTypedWithItsExtensionInAnotherCase) {
    MakeLeagueToReplace("tues", {"6"});
    const std::map<std::string, std::string> tues = FilesOf("tues");
    RealFileDialogs dialogs(services);
    {
        // Enter answers the season's question Yes and the replace question No; Escape then ends the command.
        EnterOnBoxes enter(services);
        services.ExpectBox(kit::IdYes, "FRESH START FOR A NEW LEAGUE?");
        services.ExpectFile(DataFile("tues.dt0"));  // on disk: tues.DT0
        services.ExpectBox(kit::IdNo, "tues.DT0 already exists.");
        services.ExpectFile("");
        Command(6043);
        EXPECT_EQ(enter.Answers, (std::vector<int>{kit::IdYes, kit::IdNo}));
    }
    EXPECT_EQ(program.LeagueFileName, "Monday");
    EXPECT_EQ(FilesOf("tues"), tues);

    // Yes: the new season is written over tues, under one spelling of each file; Monday is open again.
    services.ExpectBox(kit::IdYes, "FRESH START FOR A NEW LEAGUE?");
    services.ExpectFile(DataFile("tues.dt0"));
    services.ExpectBox(kit::IdYes, "tues.DT0 already exists.");
    services.ExpectBox(kit::IdOk, "(E03) File Manager");  // Monday has no score file yet
    services.ExpectBox(kit::IdNo, "EMPTY THE SUB LIST");
    services.ExpectBox(kit::IdNo, "CLEAN UP THE SUB LIST");
    services.ExpectBox(kit::IdOk, "FILES CREATED");
    Command(6043);
    EXPECT_EQ(program.LeagueFileName, "Monday");
    ExpectReplacedByMonday("tues");

    EXPECT_EQ(dialogs.Typed, (QStringList{"tues.dt0", "tues.dt0"}));
    EXPECT_TRUE(dialogs.DialogBoxes.isEmpty()) << dialogs.DialogBoxes.join('|').toStdString();
    EXPECT_TRUE(services.AllUsed());
}

TEST_F(LeagueReplaceTest, NewAsksBeforeItOverwritesALeagueAndEnterAnswersNo) {
    MakeLeagueToReplace("Tues", {});
    const std::map<std::string, std::string> tues = FilesOf("Tues");
    RealFileDialogs dialogs(services);
    EnterOnBoxes enter(services);
    services.ExpectFile(DataFile("Tues.dt0"));
    services.ExpectBox(kit::IdNo, "Overwrite the existing file with a new file");
    Command(6001);
    EXPECT_EQ(enter.Answers, std::vector<int>{kit::IdNo});
    EXPECT_EQ(program.LeagueFileName, "Monday");
    EXPECT_EQ(FilesOf("Tues"), tues);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(services.AllUsed());
}

// A folder that holds a league's files but not its setup file (as a league whose setup file was lost or moved
// leaves them): each command that writes a league under a chosen name asks before it writes over them, and No
// leaves every byte as it was and the open league open.
TEST_F(LeagueReplaceTest, SaveAsNewAndNewSeasonAskBeforeWritingOverALeagueWithoutItsSetupFile) {
    MakeLeagueToReplace("Part", {"3"});
    fs::remove(DataFile("Part.DT0"));
    WriteBytes(DataFile("Part.DT5"), "scores");
    const std::map<std::string, std::string> part = FilesOf("Part");
    ASSERT_EQ(part.size(), 7u);  // .DT1 to .DT7
    RealFileDialogs dialogs(services);
    struct Case {
        int Command;
        std::function<void()> Script;
    };
    const Case cases[] = {
        {6004,  // Save As: No keeps the dialog open, Escape leaves it
         [this] {
             services.ExpectFile(DataFile("Part.dt0"));
             services.ExpectBox(kit::IdNo, "Part.DT1 already exists.");
             services.ExpectFile("");
         }},
        {6001,  // New
         [this] {
             services.ExpectFile(DataFile("Part.dt0"));
             services.ExpectBox(kit::IdNo, "Overwrite the existing file with a new file");
         }},
        {6043,  // New Season
         [this] {
             services.ExpectBox(kit::IdYes, "FRESH START FOR A NEW LEAGUE?");
             services.ExpectFile(DataFile("Part.dt0"));
             services.ExpectBox(kit::IdNo, "Part.DT1 already exists.");
             services.ExpectFile("");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Command);
        c.Script();
        Command(c.Command);
        EXPECT_TRUE(services.AllUsed());
        EXPECT_EQ(program.LeagueFileName, "Monday");
        EXPECT_TRUE(FilesOf("Part") == part) << "a file of Part was written over";
        EXPECT_TRUE(opened.empty());
    }
    EXPECT_TRUE(dialogs.DialogBoxes.isEmpty()) << dialogs.DialogBoxes.join('|').toStdString();
}

// A Save As into a folder that cannot be written (here a folder under a regular file, which not even root can
// write into) keeps the league under its old name: the data files label names it, and the next command's
// automatic backup and save work on its own files instead of failing on files that were never written.
TEST_F(MainMenuTest, ASaveAsThatFailsKeepsTheOldNameForTheCommandsAfterIt) {
    MakeLeague("Monday");
    league.LeagueName = "MONDAY MIXED";
    WriteBytes(DataFile("blocker"), "a file where a folder is expected");
    services.ExpectBox(kit::IdOk, "Created a backup file for week 00");
    services.ExpectFile(DataFile("blocker/Tuesday.dt0"));
    services.ExpectBox(kit::IdOk, "PROGRAM ERROR!");
    services.ExpectBox(kit::IdOk, "(E03) File Manager");
    services.ExpectBox(kit::IdOk, "NOT SAVED");
    Command(6004);
    EXPECT_EQ(program.LeagueFileName, "Monday");
    EXPECT_EQ(form->LabelText(MainForm::DataFilesId), "Data Files: " + DataFile("") + "Monday");

    // File > Open, cancelled: the backup of Monday works and asks nothing more.
    fs::remove(DataFile("&onday.Z00"));
    services.ExpectBox(kit::IdOk, "Created a backup file for week 00");
    services.ExpectFile("");
    Command(6002);
    EXPECT_TRUE(fs::exists(DataFile("&onday.Z00")));
    Command(6003);
    EXPECT_NE(ReadBytes(DataFile("Monday.DT0")).find("MONDAY MIXED"), std::string::npos);
    EXPECT_TRUE(services.AllUsed());
}

// File > New while a league with a split is open (the example league: session 2 starts at week 8 and resets the
// statistics, and it is under way): the new league has no split. Its one session is the current one, sessions 2
// to 12 are unused and the reset classes are those of a league that was never split, in the tables and in the
// setup file; its other rules are the open league's. The split-season form shows one session, and its OK keeps
// the league unsplit.
TEST_F(MainMenuTest, ANewLeagueStartsWithoutTheOpenLeaguesSplit) {
    InstallExampleLeague();
    // Opened over the tables the fixture set up (a reset to the start-up values would put back the real forms).
    program.DataPath = DataFile("");
    program.LeagueFileName = "Example League";
    program.AwardPopups = 0;
    OpenLeague();
    ASSERT_TRUE(IsLeagueOpen());
    ASSERT_EQ(league.SessionCount, 2);
    ASSERT_EQ(league.CurrentSession, 2);
    ASSERT_EQ(league.SessionStart[1], -8);
    const int32_t handicapPercent = league.HandicapPercent[0];
    const int32_t scheduledWeeks = league.ScheduledWeeks;
    program.AutoBackUp = 0;
    form->FillStandingsGrid();
    services.ExpectFile(DataFile("Friday.dt0"));
    Command(6001);
    ASSERT_EQ(program.LeagueFileName, "Friday");
    EXPECT_EQ(form->LabelText(MainForm::SessionId), "Session 1 of 1");
    // As made, and as read again from its setup file.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(league.SessionCount, 1);
        EXPECT_EQ(league.CurrentSession, 1);
        EXPECT_EQ(league.SessionStart[0], -1);
        EXPECT_EQ(league.SessionResetClass[0], 1);
        for (int k = 1; k <= 11; ++k) {
            EXPECT_EQ(league.SessionStart[k], 53) << k;
            EXPECT_EQ(league.SessionResetClass[k], 0) << k;
        }
        EXPECT_EQ(league.HandicapPercent[0], handicapPercent);
        EXPECT_EQ(league.ScheduledWeeks, scheduledWeeks);
        league.SessionStart[1] = -9;
        league.SessionResetClass[1] = 1;
        league.CurrentSession = 2;
        OpenLeague();
        ASSERT_EQ(program.LeagueFileName, "Friday");
    }

    mainMenuForms.SplitSeason = [scheduledWeeks](QWidget* owner, int, int user) {
        SplitSeasonForm split(owner, user);
        EXPECT_TRUE(split.Create());
        EXPECT_EQ(split.SessionCountLabel()->text().toStdString(), "Sessions: 1");
        EXPECT_EQ(split.StartWeekEdit(1)->text().toStdString(), std::to_string(scheduledWeeks + 1));
        EXPECT_FALSE(split.ResetStatsCheck(1)->isChecked());
        EXPECT_FALSE(split.ResetClassCheck(1)->isChecked());
        split.Button(0)->click();
        return split.CloseValue();
    };
    Command(6032);
    EXPECT_EQ(league.SessionCount, 1);
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(league.SessionStart[k], 53) << k;
}

TEST_F(MainMenuTest, SaveSaveAsAndDeleteWorkOnTheirLeagues) {
    MakeLeague("Monday");
    program.AutoBackUp = 0;
    league.LeagueName = "MONDAY MIXED";
    Command(6003);
    EXPECT_NE(ReadBytes(DataFile("Monday.DT0")).find("MONDAY MIXED"), std::string::npos);

    league.LeagueName = "UNSAVED NAME";
    services.ExpectFile(DataFile("Tuesday.dt0"));
    services.ExpectBox(kit::IdOk, "(E03) File Manager");  // a new league has no score file to copy yet
    Command(6004);
    EXPECT_EQ(program.LeagueFileName, "Tuesday");
    EXPECT_NE(ReadBytes(DataFile("Tuesday.DT0")).find("UNSAVED NAME"), std::string::npos);
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT4")), ReadBytes(DataFile("Monday.DT4")));
    EXPECT_EQ(form->LabelText(MainForm::DataFilesId), "Data Files: " + DataFile("") + "Tuesday");

    services.ExpectBox(kit::IdOk, "CAUTION");
    services.ExpectFile(DataFile("Monday.dt0"));
    services.ExpectBox(kit::IdYes, "CONFIRM FILE DELETION");
    services.ExpectBox(kit::IdNo, "BACKUP FILE DELETION");
    Command(6005);
    for (const char* extension : {".DT0", ".DT1", ".DT4", ".DT5"})
        EXPECT_FALSE(fs::exists(DataFile(std::string("Monday") + extension))) << extension;
    EXPECT_TRUE(fs::exists(DataFile("Tuesday.DT0")));
}

TEST_F(MainMenuTest, SaveAsMakesTheAutomaticBackupFirst) {
    MakeLeague("Monday");
    services.ExpectBox(kit::IdOk, "Created a backup file for week 00");
    services.ExpectFile("");
    Command(6004);
    EXPECT_TRUE(fs::exists(DataFile("&onday.Z00")));
    EXPECT_EQ(program.LeagueFileName, "Monday");
}

TEST_F(MainMenuTest, BackupWhateverTheOptionAndRestoreOpensTheArchivedLeague) {
    MakeLeague("Monday");
    program.AutoBackUp = 0;
    services.ExpectBox(kit::IdOk, "Created a backup file for week 00");
    Command(6007);
    const std::string archive = ReadBytes(DataFile("&onday.Z00"));
    ASSERT_EQ(archive.rfind("PK\x03\x04", 0), 0u);
    EXPECT_NE(archive.find("Monday.DT0"), std::string::npos);

    league.LeagueName = "CHANGED NAME";
    SaveAllLeagueFiles();
    services.ExpectBox(kit::IdNo, "BackUp CURRENT DATA FILES?");
    services.ExpectFile(DataFile("&onday.Z00"));
    services.ExpectBox(kit::IdOk, "Restored BackUp file for week 00");
    Command(6008);
    EXPECT_EQ(league.LeagueName, "CITY MIXED");
    EXPECT_EQ(ReadBytes(DataFile("Monday.DT0")).find("CHANGED NAME"), std::string::npos);
    EXPECT_EQ(form->LabelText(MainForm::LeagueId), "League: CITY MIXED");

    // Cancel at the first question restores nothing.
    services.ExpectBox(kit::IdCancel, "BackUp CURRENT DATA FILES?");
    Command(6008);
}

TEST_F(MainMenuTest, ExportsWriteTheirFiles) {
    MakeLeague("Monday");
    struct Case {
        int Id;
        const char* File;
    };
    for (const Case& c : {Case{6013, "$1nday.CSV"}, Case{6014, "$2nday.CSV"}, Case{6015, "$3nday.CSV"}}) {
        services.ExpectBox(kit::IdYes, "EXPORT FINAL AVERAGES");
        services.ExpectInput("BFJ-12");
        services.ExpectBox(kit::IdOk, std::string("Created averages file: ") + DataFile(c.File));
        Command(c.Id);
        EXPECT_EQ(ReadBytes(DataFile(c.File)).rfind("\"League Code: BFJ-12\",", 0), 0u) << c.File;
    }
    services.ExpectBox(kit::IdNo, "EXPORT RAW SCORES");
    Command(6011);
    EXPECT_FALSE(fs::exists(DataFile("Monday.CSV")));
    services.ExpectBox(kit::IdYes, "EXPORT RAW SCORES");
    services.ExpectBox(kit::IdOk, "SUCCESS");
    Command(6011);
    EXPECT_EQ(ReadBytes(DataFile("Monday.CSV")).rfind("SESSION, WEEK NO., TEAM NAME", 0), 0u);
}

TEST_F(MainMenuTest, NewSeasonCanBeRefusedAtItsQuestion) {
    MakeLeague("Monday");
    const auto files = [this] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(DataFile(""))) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = files();
    services.ExpectBox(kit::IdNo, "FRESH START FOR A NEW LEAGUE?");
    Command(6043);
    EXPECT_EQ(program.LeagueFileName, "Monday");
    EXPECT_EQ(files(), before);
}

TEST_F(MainMenuTest, WeeklyScoresStopsAtAMissingScheduleAndAfterTheSeason) {
    MakeLeague("Monday");
    const std::string missingText =
        "There is no schedule entered for this week. You must enter a schedule before you enter results.\r\n\r\n"
        "Click on the \"Setup\" menu and select \"Lanes and Schedule\". \r\n\r\n"
        "Change the \"TBD\" entries on the schedule for this week to the actual schedule.\r\n";
    for (int first : {101, 102}) {
        SetWeekPairings(1, {first, 101, 101, 101});
        // A stored code beyond 101 is a damaged record: reported, then read as TBD.
        if (first > 101) services.ExpectBox(kit::IdOk, "(E14) DT4 read");
        services.ExpectBox(kit::IdOk, "Missing Schedule");
        Command(6026);
        EXPECT_EQ(services.Shown.back().Text, missingText);
        EXPECT_EQ(services.Shown.back().Style, kit::MbOk | kit::MbIconStop | kit::MbTaskModal);
    }
    EXPECT_TRUE(opened.empty());

    // A scheduled week and a position week open the weekly results; the position week is paired by the form.
    SetWeekPairings(1, {1, 2, 3, 4});
    Command(6026);
    SetWeekPairings(1, {0, 0, 0, 0});
    Command(6026);
    EXPECT_EQ(OpenedNames(), (std::vector<std::string>{"WeeklyResults", "WeeklyResults"}));
    ReadScheduleWeek(1);
    EXPECT_EQ(league.PairingList[1], 0);

    // Every scheduled week processed: the message, no week outside the schedule.
    league.WeeksProcessed = 3;
    services.ExpectBox(kit::IdOk, "The results for all scheduled weeks have been entered.");
    Command(6026);
    EXPECT_EQ(services.Shown.back().Caption, "");
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(MainMenuTest, RecapPathPairsAPositionWeekByTheStandings) {
    MakeLeague("Monday");
    SetWeekPairings(1, {0, 0, 0, 0});
    const float places[] = {0, 2, 4, 1, 3};
    for (int t = 1; t <= 4; ++t) league.StatTable[t][StatSexOrPosition] = places[t];
    services.ExpectBox(kit::IdOk, "RECAP RESULTS SHEETS OR BLANK DATA ENTRY FORMS");
    Command(6055);
    EXPECT_EQ(services.Shown[0].Text,
              "On the following screen select the week you want to see a recap for and use the PRINT RESULTS button "
              "to print the recap results.\r\n\r\nPick the current week to print blank data entry forms.\r\n");
    EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
    ReadScheduleWeek(1);
    EXPECT_EQ((std::array<int, 4>{league.PairingList[1], league.PairingList[2], league.PairingList[3],
                                  league.PairingList[4]}),
              (std::array<int, 4>{3, 1, 4, 2}));
    EXPECT_EQ(OpenedNames(), std::vector<std::string>{"WeeklyResults"});
}

TEST_F(MainMenuTest, RecapPathAsksForTheScheduleOfATbdWeek) {
    MakeLeague("Monday");
    league.WeeksProcessed = 1;
    // The schedule form enters the pairings.
    scheduleFormAction = [this] { SetWeekPairings(2, {1, 2, 3, 4}); };
    SetWeekPairings(2, {101, 101, 101, 101});
    services.ExpectBox(kit::IdOk, "RECAP RESULTS");
    services.ExpectBox(kit::IdOk, "ENTER SCHEDULE");
    Command(6062);
    EXPECT_EQ(services.Shown[1].Text, "Please enter bowling schedule for week 2\r\n");
    EXPECT_EQ(services.Shown[1].Style, kit::MbOk | kit::MbIconExclamation | kit::MbTaskModal);
    EXPECT_EQ(OpenedNames(), (std::vector<std::string>{"Schedule", "WeeklyResults"}));

    // A schedule form left without pairings opens no weekly results.
    opened.clear();
    scheduleFormAction = nullptr;
    SetWeekPairings(2, {101, 101, 101, 101});
    services.ExpectBox(kit::IdOk, "RECAP RESULTS");
    services.ExpectBox(kit::IdOk, "ENTER SCHEDULE");
    Command(6055);
    EXPECT_EQ(OpenedNames(), std::vector<std::string>{"Schedule"});

    // A scheduled week goes straight to the weekly results.
    opened.clear();
    SetWeekPairings(2, {2, 1, 4, 3});
    services.ExpectBox(kit::IdOk, "RECAP RESULTS");
    Command(6055);
    EXPECT_EQ(OpenedNames(), std::vector<std::string>{"WeeklyResults"});

    // After the season.
    opened.clear();
    league.WeeksProcessed = 3;
    services.ExpectBox(kit::IdOk, "RECAP RESULTS");
    services.ExpectBox(kit::IdOk, "The results for all scheduled weeks have been entered.");
    Command(6062);
    EXPECT_TRUE(opened.empty());
}

TEST_F(MainMenuTest, ReportAndGraphCommandsSetTheirNumberBeforeOpeningTheForm) {
    const std::pair<int, int> reports[] = {{6049, 1},  {6048, 2},  {6051, 3},  {6054, 4},  {6053, 5},  {6056, 6},
                                           {6057, 7},  {6058, 8},  {6059, 9},  {6061, 10}, {6063, 13}, {6065, 14},
                                           {6066, 16}, {6050, 17}, {6068, 18}, {6069, 19}};
    for (const auto& [id, report] : reports) {
        program.ReportType = 0;
        Command(id);
        ASSERT_FALSE(opened.empty()) << id;
        EXPECT_EQ(opened.back().Form, "Reports") << id;
        EXPECT_EQ(opened.back().Report, report) << id;
    }
    const std::pair<int, int> graphs[] = {{6071, 1}, {6072, 4}, {6073, 5}};
    for (const auto& [id, graph] : graphs) {
        Command(id);
        EXPECT_EQ(opened.back().Form, "Graphs") << id;
        EXPECT_EQ(opened.back().Graph, graph) << id;
    }
    EXPECT_EQ(opened.size(), 19u);
}

TEST_F(MainMenuTest, FormCommandsOpenTheirFormAndKeepItsCloseValue) {
    const std::pair<int, const char*> forms[] = {
        {6025, "Bulletin"},    {6028, "StatEditor"}, {6029, "RawScores"}, {6031, "Scoring"},
        {6032, "SplitSeason"}, {6033, "TopAwards"},  {6034, "Teams"},     {6035, "CustomAwards"},
        {6036, "Classes"},     {6037, "Schedule"},   {6038, "Names"},     {6039, "ExtraStats"},
        {6040, "TeamPrizes"},  {6041, "Brackets"},   {6045, "Sports"},    {6092, "About"},
    };
    for (const auto& [id, name] : forms) {
        closeValue = id;
        Command(id);
        ASSERT_FALSE(opened.empty()) << id;
        EXPECT_EQ(opened.back().Form, name) << id;
        EXPECT_EQ(form->MenuFormAnswer(), id) << id;
    }
    EXPECT_EQ(opened.size(), 16u);
    // Pop-up and unknown identifiers and the Edit commands run nothing but the refill.
    for (int id : {6000, 6019, 6021, 6022, 6023, 6047, 6052, 1005, 9999}) Command(id);
    EXPECT_EQ(opened.size(), 16u);

    // The real brackets form: with no bracket it offers the first one, and No closes it at once with 0, which the
    // menu keeps in place of the form's own answer.
    mainMenuForms = DefaultMainMenuForms();
    services.ExpectBox(kit::IdNo, "Do you want to create your first bracket?");
    Command(6041);
    EXPECT_EQ(form->MenuFormAnswer(), 0);
    EXPECT_EQ(league.BracketCount, 0);
}

TEST_F(MainMenuTest, HelpCommandsOpenTheirContexts) {
    const std::pair<int, const char*> pages[] = {
        {6086, "contents.html"}, {6087, "search.html"}, {6089, "tutorial.html"}, {6090, "faq.html"}};
    for (const auto& [id, page] : pages) {
        Command(id);
        ASSERT_NE(kit::HelpBrowser(), nullptr);
        EXPECT_EQ(kit::HelpBrowser()->source().fileName().toStdString(), page) << id;
    }
}

TEST_F(MainMenuTest, PrinterSetupTakesTheChosenPrinterCopiesPaperAndOrientation) {
    program.PrinterName = "Office Laser";
    program.PrintCopies = 2;
    services.ExpectFile("");  // cancelled
    Command(6081);
    EXPECT_EQ(program.PrinterName, "Office Laser");
    EXPECT_EQ(program.PrintCopies, 2);

    services.PrinterCopies = 3;
    services.PrinterPaper = "Legal";
    services.PrinterPortrait = 0;
    services.ExpectFile("Back Room Inkjet");
    Command(6081);
    EXPECT_EQ(program.PrinterName, "Back Room Inkjet");
    EXPECT_EQ(program.PrintCopies, 3);
    EXPECT_EQ(program.PrinterPaper, "Legal");
    EXPECT_EQ(program.PrinterPortrait, 0);

    services.PrinterCopies = 0;
    services.ExpectFile("Office Laser");
    Command(6081);
    EXPECT_EQ(program.PrinterName, "Office Laser");
    EXPECT_EQ(program.PrintCopies, 1);
}

// The printer set-up dialog's OK without a change of printer leaves the default printer (an empty name) the
// default, and what else was changed is taken.
TEST_F(MainMenuTest, PrinterSetupOkKeepsTheDefaultPrinterAndTakesTheRest) {
    FixedSystemPrinters printers({"Office Laser", "Back Room Inkjet"}, "Back Room Inkjet");
    program.PrinterName.clear();
    program.PrintCopies = 1;
    kit::QtServices qt;
    kit::InstallServices(&qt);
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<kit::PrinterSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->CopiesBox()->setValue(2);
        dialog->accept();
    });
    Command(6081);
    kit::InstallServices(&services);
    EXPECT_EQ(program.PrinterName, "");
    EXPECT_EQ(program.PrintCopies, 2);
}

TEST_F(MainMenuTest, UpdateCheckOpensTheDownloadPageOnYes) {
    services.ExpectBox(kit::IdNo, "Check For Program Update");
    Command(6096);
    EXPECT_TRUE(services.Opened.empty());
    EXPECT_EQ(services.Shown[0].Text,
              "You have version 21.96 of the program. If you are connected to the internet, you can check now if "
              "there is an update. Click \"YES\" To Check Or \"NO\" To Return To the program.");
    EXPECT_EQ(services.Shown[0].Style, kit::MbYesNo | kit::MbTaskModal);

    services.ExpectBox(kit::IdYes, "Check For Program Update");
    Command(6096);
    EXPECT_EQ(services.Opened, std::vector<std::string>{program.DownloadPageAddress});
    EXPECT_FALSE(program.DownloadPageAddress.empty());

    services.OpenExternalResult = false;
    services.ExpectBox(kit::IdYes, "Check For Program Update");
    services.ExpectBox(kit::IdOk, "You can check later when you are connected to the internet.");
    Command(6096);
    EXPECT_EQ(services.Shown.back().Caption, "");
}

TEST_F(MainMenuTest, ExitOffersTheBackupOnceAndMakesIt) {
    MakeLeague("Monday");
    form->show();
    program.AutoBackUp = 0;
    services.ExpectBox(kit::IdYes, "CREATE BackUp?");
    services.ExpectBox(kit::IdOk, "Created a backup file for week 00");
    form->OnMainMenuCommand(6017);
    EXPECT_TRUE(fs::exists(DataFile("&onday.Z00")));
    EXPECT_TRUE(fs::exists(ProgramFile("SCWARDEN.INI")));
    EXPECT_FALSE(form->isVisible());
    form->close();  // a second way out asks nothing more
    EXPECT_EQ(services.Shown.size(), 2u);
}

TEST_F(MainMenuTest, ExitWithAutomaticBackupMakesItWithoutAsking) {
    MakeLeague("Monday");
    form->show();
    services.ExpectBox(kit::IdOk, "Created a backup file for week 00");
    form->close();
    EXPECT_TRUE(fs::exists(DataFile("&onday.Z00")));
    EXPECT_EQ(form->CloseValue(), 1);
}

TEST_F(MainMenuTest, AbortAndExitFromAFailedExitBackupDoesNotStartTheExitStepAgain) {
    MakeLeague("Monday");
    form->show();
    fs::remove_all(DataFile(""));  // every save of the backup fails
    services.ExpectBox(kit::IdCancel, "PROGRAM ERROR!");
    services.ExpectBox(kit::IdYes, "ABORT AND EXIT");
    // The save stops at its first failed file: no box for the files after it.
    services.ExpectBox(kit::IdCancel, "Backup PROBLEM");
    form->OnMainMenuCommand(6017);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->CloseValue(), 0);
    EXPECT_TRUE(fs::exists(ProgramFile("SCWARDEN.INI")));
    form->close();
    EXPECT_EQ(services.Shown.size(), 3u);
}

}  // namespace
