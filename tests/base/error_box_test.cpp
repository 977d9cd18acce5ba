// The program error box: its text, the OK / Cancel / "ABORT AND EXIT" flow, the exit-step guard and the
// error numbers of system failures.
#include <cerrno>

#include <gtest/gtest.h>

#include "app/settings_file.h"
#include "base/error_box.h"
#include "store/league.h"
#include "support/league_fixture.h"
#include "support/recording_main_window.h"

namespace {

// The recording window takes the place of the main window: Yes in the "ABORT AND EXIT" box reaches
// it, and Exits counts those calls.
class ErrorBox : public LeagueTest {
protected:
    RecordingMainWindow mainWindow;
};

// Closes the error text whether or not a source is named, so both forms are checked against the
// same words.
const char* const AdviceText =
    "Try clicking OK to see if the error clears up or click Cancel to stop the program.\r\n\r\n"
    "If the error repeats, please contact the author for help. "
    "If you do contact the author, it will be helpful to have the error number and the source of the error.";

}  // namespace

TEST_F(ErrorBox, TextNamesTheNumberItsTextAndTheSource) {
    services.ExpectBox(kit::IdOk);
    ShowProgramError(53, "(E09) DT0 read");
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text,
              std::string("An error (# 53) has occured in the program. The error is described as:\r\n\r\n"
                          "File not found\r\n\r\n"
                          "The source of the error is reported to be: (E09) DT0 read\r\n\r\n") +
                  AdviceText);
    EXPECT_EQ(services.Shown[0].Caption, "PROGRAM ERROR!");
    EXPECT_EQ(services.Shown[0].Style, kit::MbOkCancel | kit::MbIconStop | kit::MbTaskModal);
}

// A number without a text of its own, such as 1234, is described as "Computer System Error". An
// empty label drops the whole source paragraph, not just the name in it.
TEST_F(ErrorBox, UnknownNumberAndEmptyLabel) {
    EXPECT_EQ(ProgramErrorText(1234, "(E14) DT4 read"),
              std::string("An error (# 1234) has occured in the program. The error is described as:\r\n\r\n"
                          "Computer System Error\r\n\r\n"
                          "The source of the error is reported to be: (E14) DT4 read\r\n\r\n") +
                  AdviceText);
    EXPECT_EQ(ProgramErrorText(70, ""),
              std::string("An error (# 70) has occured in the program. The error is described as:\r\n\r\n"
                          "Permission denied\r\n\r\n") +
                  AdviceText);
    // The place before the digits belongs to the sign: 53 prints as "(# 53)" and -3 as "(#-3)".
    // Code that searches for "(# 53)" relies on that blank.
    EXPECT_EQ(ProgramErrorText(-3, "").substr(0, 16), "An error (#-3) h");
    EXPECT_NE(ProgramErrorText(0, "").find("\r\n\r\nNo Error\r\n\r\n"), std::string::npos);
}

TEST_F(ErrorBox, ErrorTextsTable) {
    EXPECT_EQ(ErrorTexts.size(), 31u);
    // The last three numbers have no entry and give an empty string; the generic wording is added
    // only when the full error text is built. -53 shows that the sign is not dropped to find 53.
    const std::pair<int, const char*> cases[] = {{5, "Illegal function call"},
                                                 {9, "Subscript/Pointer out of range"},
                                                 {61, "Disk full"},
                                                 {75, "Path/file access error"},
                                                 {76, "Path not found"},
                                                 {242, "String space corrupt"},
                                                 {1, ""},
                                                 {56, ""},
                                                 {-53, ""}};
    for (const auto& [number, text] : cases) EXPECT_EQ(FindErrorText(number), text) << number;
    EXPECT_FALSE(FindErrorText(98).empty());
}

TEST_F(ErrorBox, OkAndCancelNoGoOnWithoutTheExitStep) {
    services.ExpectBox(kit::IdOk, "PROGRAM ERROR!");
    ShowProgramError(57, "(E17) DT5 read");
    services.ExpectBox(kit::IdCancel, "PROGRAM ERROR!");
    services.ExpectBox(kit::IdNo, "ABORT AND EXIT");
    ShowProgramError(57, "(E17) DT5 read");
    EXPECT_EQ(mainWindow.Exits, 0);
    // Shown keeps growing over both calls: one box from the first, two from the second, so index 2
    // is the exit question.
    ASSERT_EQ(services.Shown.size(), 3u);
    EXPECT_EQ(services.Shown[2].Text, "Are you sure you want to exit the program?");
    EXPECT_EQ(services.Shown[2].Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal);
}

TEST_F(ErrorBox, CancelYesRunsTheExitStep) {
    services.ExpectBox(kit::IdCancel, "PROGRAM ERROR!");
    services.ExpectBox(kit::IdYes, "ABORT AND EXIT");
    ShowProgramError(61, "(E10) DT0 write");
    EXPECT_EQ(mainWindow.Exits, 1);
}

// Yes runs the handler, the handler's settings write fails, and that failure opens a second error
// box while the first call is still running. Answering Cancel and Yes there must not enter the
// handler again, or the two would call each other without end.
TEST_F(ErrorBox, AFailureInsideTheExitStepDoesNotStartItAgain) {
    // The exit step as the main window runs it: guard, then the settings file, which cannot be written here.
    program.ProgramFolder = DataFile("missing/");
    int exitSteps = 0;
    int closes = 0;
    mainWindow.OnAbortAndExit = [&] {
        // BeginExitStep gives true once and false from then on, so the settings file is written by
        // the first caller only.
        if (BeginExitStep()) {
            ++exitSteps;
            WriteSettingsFile();
        }
        ++closes;
    };
    // The answers are queued in the order the boxes appear: the first two belong to the outer
    // error, the last two to the failed write inside the exit step.
    services.ExpectBox(kit::IdCancel, "(E17) DT5 read");
    services.ExpectBox(kit::IdYes, "ABORT AND EXIT");
    services.ExpectBox(kit::IdCancel, "(E02) INI write");
    services.ExpectBox(kit::IdYes, "ABORT AND EXIT");
    ShowProgramError(57, "(E17) DT5 read");
    EXPECT_EQ(exitSteps, 1);
    // The handler counts a close even when the guard refuses it, so 1 proves that the inner Yes
    // never called the handler at all.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(BeginExitStep());
}

// Several system errors may share one number: EACCES, EPERM and EROFS all become 70, "Permission
// denied". The result is the number the error box looks up, so ENOSPC gives 61 and reads "Disk
// full".
TEST_F(ErrorBox, SystemErrorsMapToTheProgramsNumbers) {
    const std::pair<int, int> cases[] = {{ENOENT, 53}, {EACCES, 70}, {EPERM, 70},  {EROFS, 70},   {ENOSPC, 61},
                                         {EEXIST, 58}, {EIO, 57},    {EMFILE, 67}, {ENOTDIR, 76}, {EISDIR, 75}};
    for (const auto& [errnoValue, number] : cases) EXPECT_EQ(ErrorNumberFromErrno(errnoValue), number) << errnoValue;
}
