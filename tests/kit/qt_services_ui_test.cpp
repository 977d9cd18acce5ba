// The services over Qt: boxes as built and answered, dialogs' inputs, busy cursor, progress, clock, random.
#include "kit/qt_services.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "kit/cursor_and_message.h"
#include "kit/form.h"
#include "kit/qt_text.h"
#include "support/real_file_dialogs.h"
#include "support/scripted_services.h"

namespace {

// The folder, ending in "/", with the setup file of league Monday Mixed in it.
std::string FolderWithMondayMixed(const QTemporaryDir& folder) {
    // An empty file is enough, because the dialogs are tested on names only. The QTemporaryDir
    // must outlive the use of the returned path, since its destructor removes the folder.
    QFile file(folder.filePath("Monday Mixed.DT0"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    return folder.path().toStdString() + "/";
}

// Answers the next modal box from inside its own event loop.
void AnswerNextBox(QMessageBox::StandardButton button, QString* seenText = nullptr, QString* seenCaption = nullptr) {
    // Call this before the call that opens the box: that call blocks, and the timer fires once the
    // box's event loop runs. The click then closes the box and lets the call return. The pointers
    // are copied into the lambda, so the strings they point to must still exist when it runs.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (seenText) *seenText = box->text();
        if (seenCaption) *seenCaption = box->windowTitle();
        box->button(button)->click();
    });
}

TEST(QtServices, MessageBoxesHaveTheirButtonsIconAndDefault) {
    struct Case {
        // Button set, icon, default button and modality flags, combined with or.
        unsigned Style;
        std::vector<QMessageBox::StandardButton> Buttons;
        QMessageBox::Icon Icon;
        // Without a default-button flag this is the first button; MbDefButton2 on a Yes/No box
        // makes it No.
        QMessageBox::StandardButton Default;
    };
    const Case cases[] = {
        {kit::MbOk, {QMessageBox::Ok}, QMessageBox::NoIcon, QMessageBox::Ok},
        {kit::MbOkCancel | kit::MbIconStop,
         {QMessageBox::Ok, QMessageBox::Cancel},
         QMessageBox::Critical,
         QMessageBox::Ok},
        {kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2,
         {QMessageBox::Yes, QMessageBox::No},
         QMessageBox::Question,
         QMessageBox::No},
        {kit::MbYesNoCancel | kit::MbIconExclamation | kit::MbDefButton3,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         QMessageBox::Warning,
         QMessageBox::Cancel},
        {kit::MbOk | kit::MbIconInformation | kit::MbSystemModal,
         {QMessageBox::Ok},
         QMessageBox::Information,
         QMessageBox::Ok},
        {kit::MbRetryCancel | kit::MbIconStop,
         {QMessageBox::Retry, QMessageBox::Cancel},
         QMessageBox::Critical,
         QMessageBox::Retry},
        {kit::MbRetryCancel | kit::MbDefButton2,
         {QMessageBox::Retry, QMessageBox::Cancel},
         QMessageBox::NoIcon,
         QMessageBox::Cancel},
    };
    for (const Case& c : cases) {
        auto box = kit::BuildMessageBox("Text", "CAPTION", c.Style);
        // The count together with the presence of each listed button proves that the box has
        // exactly these and no others.
        EXPECT_EQ(box->buttons().size(), static_cast<qsizetype>(c.Buttons.size())) << c.Style;
        for (auto button : c.Buttons) EXPECT_NE(box->button(button), nullptr) << c.Style;
        EXPECT_EQ(box->icon(), c.Icon) << c.Style;
        // Both sides are pointers to the box's own buttons. A default missing from the box would
        // be null, but each default is also in its Buttons list, checked just above.
        EXPECT_EQ(box->defaultButton(), box->button(c.Default)) << c.Style;
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box->windowTitle(), "CAPTION");
    }
}

// A long notice (the example league's, about 500 characters in three paragraphs) is selectable, laid out
// unshaped, and shown whole: wrapped to a sensible width within the screen, every line inside its label.
TEST(QtServices, ALongMessageIsShownWholeAndWrappedWithinTheScreen) {
    // Nine sentences of 80 characters, in three paragraphs parted by blank lines.
    std::string text;
    for (int paragraph = 0; paragraph < 3; ++paragraph) {
        if (paragraph > 0) text += "\r\n\r\n";
        for (int sentence = 0; sentence < 3; ++sentence)
            text += "When you are ready to create data files for your league click on the FILE menu. ";
    }
    auto box = kit::BuildMessageBox(text, "EXAMPLE DATA FILES", kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
    box->show();
    // The sizes measured below are final only after the pending show and layout events have been
    // handled.
    QApplication::processEvents();
    // This is the object name that QMessageBox gives its text label.
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    // Its text can be selected and copied (a path in an error, say), as in any box of the style.
    EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(label->font().styleStrategy() & QFont::PreferNoShaping);
    EXPECT_EQ(label->text(), kit::ToQt(text));
    const QRect room = label->contentsRect();
    // Measures the text wrapped at the label's actual width. The height of 100000 is only a bound
    // too large to matter, so the result shows how much height the text really needs.
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000),
                                                           Qt::TextWordWrap | Qt::AlignLeft, label->text());
    EXPECT_LE(needed.width(), room.width());
    EXPECT_LE(needed.height(), room.height());
    // Wrapped, but not to a narrow column: a line holds several words.
    EXPECT_GT(needed.height(), 3 * label->fontMetrics().lineSpacing());
    EXPECT_GE(room.width(), 20 * label->fontMetrics().averageCharWidth());
    const QRect screen = box->screen()->availableGeometry();
    // The frame geometry includes the title bar and borders, so the whole window has to fit, not
    // just its contents.
    EXPECT_LE(box->frameGeometry().width(), screen.width());
    EXPECT_LE(box->frameGeometry().height(), screen.height());
    box->close();
}

// A short message under a long caption: the box is wide enough for the caption in the title bar's font.
TEST(QtServices, AMessageBoxIsWideEnoughForItsCaption) {
    const std::string caption = "THE LEAGUE FILES COULD NOT BE SAVED TO THE FOLDER CHOSEN FOR THEM";
    auto box = kit::BuildMessageBox("Try again?", caption, kit::MbYesNo | kit::MbIconQuestion);
    box->show();
    QApplication::processEvents();
    // Qt keeps a separate application font for title bars under this class name; the default font
    // could give another width.
    const QFontMetrics captionMetrics(QApplication::font("QMdiSubWindowTitleBar"));
    // The message is only two words, so it is the caption that calls for the width.
    EXPECT_GE(box->width(), captionMetrics.horizontalAdvance(kit::ToQt(caption)));
    box->close();
}

TEST(QtServices, MessageBoxAnswersWithTheClickedButton) {
    kit::QtServices services;
    QString text;
    QString caption;
    // The answer is queued first, because MessageBox does not return until its box is closed.
    AnswerNextBox(QMessageBox::No, &text, &caption);
    EXPECT_EQ(services.MessageBox("Drop week 3 from the schedule?", "DROP A WEEK",
                                  kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2),
              kit::IdNo);
    EXPECT_EQ(text, "Drop week 3 from the schedule?");
    EXPECT_EQ(caption, "DROP A WEEK");
    // From here only the returned identifiers matter, so the text and caption are not collected.
    AnswerNextBox(QMessageBox::Yes);
    EXPECT_EQ(services.MessageBox("Q", "", kit::MbYesNoCancel), kit::IdYes);
    AnswerNextBox(QMessageBox::Cancel);
    EXPECT_EQ(services.MessageBox("Q", "", kit::MbOkCancel), kit::IdCancel);
    AnswerNextBox(QMessageBox::Retry);
    EXPECT_EQ(services.MessageBox("Backup PROBLEM", "", kit::MbRetryCancel | kit::MbIconStop), kit::IdRetry);
    AnswerNextBox(QMessageBox::Cancel);
    EXPECT_EQ(services.MessageBox("Backup PROBLEM", "", kit::MbRetryCancel | kit::MbIconStop), kit::IdCancel);
}

TEST(QtServices, AwardPopupIsACongratulationsBox) {
    kit::QtServices services;
    QString text;
    QString caption;
    AnswerNextBox(QMessageBox::Ok, &text, &caption);
    // The message is passed on unchanged, while the caption is the service's own.
    services.ShowAwardPopup("Ann Lee bowled a 250 game");
    EXPECT_EQ(text, "Ann Lee bowled a 250 game");
    EXPECT_EQ(caption, "CONGRATULATIONS");
}

TEST(QtServices, ShowMessageThroughTheQtServicesShowsAnEmptyCaption) {
    kit::QtServices services;
    // ShowMessage is a free function without a services argument, so it reaches the Qt box through
    // the installed services.
    kit::InstallServices(&services);
    QString text;
    // A value other than empty, so that the check below shows the caption was really read from the
    // box.
    QString caption = "unset";
    AnswerNextBox(QMessageBox::Ok, &text, &caption);
    ShowMessage("THE RESULTS FOR ALL SCHEDULED WEEKS HAVE BEEN ENTERED.");
    // The services object is local to this test, so its pointer is taken out before the object is
    // destroyed.
    kit::InstallServices(nullptr);
    EXPECT_EQ(text, "THE RESULTS FOR ALL SCHEDULED WEEKS HAVE BEEN ENTERED.");
    EXPECT_EQ(caption, "");
}

TEST(QtServices, InputBoxGivesTheTypedValueOrCancel) {
    // The box is only built here, not run, so its label and starting value can be read directly.
    auto box = kit::BuildInputBox("Name of the new league:", "NEW LEAGUE", "Example");
    EXPECT_EQ(box->labelText(), "Name of the new league:");
    EXPECT_EQ(box->textValue(), "Example");
    kit::QtServices services;
    std::string value = "Old";
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The dialog holds Unicode, while the program's string holds Windows-1252: the e acute
        // typed here arrives below as the single byte E9.
        dialog->setTextValue(QString::fromUtf8("Caf\u00E9 League"));
        dialog->accept();
    });
    EXPECT_TRUE(services.InputBox("Name:", "NAME", value));
    EXPECT_EQ(value, "Caf\xE9 League");
    QTimer::singleShot(0, [] { qobject_cast<QInputDialog*>(QApplication::activeModalWidget())->reject(); });
    // On cancel the result is false and the variable keeps what it held, here the name from the
    // accepted run.
    EXPECT_FALSE(services.InputBox("Name:", "NAME", value));
    EXPECT_EQ(value, "Caf\xE9 League");
}

TEST(QtServices, FileDialogsTakeTheFilterFolderNameAndExtension) {
    // The filter is a list of label and pattern pairs parted by bars. Each pair becomes "label
    // (pattern)", the pairs are joined by ";;", and a semicolon between patterns becomes a space.
    EXPECT_EQ(kit::ConvertFileFilter("Text files|*.txt|All files|*.*"), "Text files (*.txt);;All files (*.*)");
    EXPECT_EQ(kit::ConvertFileFilter("Pictures|*.jpg;*.png"), "Pictures (*.jpg *.png)");
    EXPECT_EQ(kit::ConvertFileFilter(""), "");
    // In order: title, filter, initial folder, file name and default extension.
    kit::FileDialogRequest request{"Save Report", "Text files|*.txt", "/tmp", "LEAGUE.txt", "txt"};
    auto dialog = kit::BuildFileDialog(request, true);
    EXPECT_EQ(dialog->windowTitle(), "Save Report");
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->nameFilters(), QStringList{"Text files (*.txt)"});
    EXPECT_EQ(dialog->directory().absolutePath(), "/tmp");
    EXPECT_EQ(dialog->defaultSuffix(), "txt");
    // The request does not ask for an existing file, so an open dialog takes a new name too.
    EXPECT_EQ(kit::BuildFileDialog(request, false)->fileMode(), QFileDialog::AnyFile);
    // The extension is added only to a name that has none. An empty name, which stands for a
    // cancelled dialog, must stay empty and not turn into ".txt".
    EXPECT_EQ(kit::WithDefaultExtension("/tmp/report", "txt"), "/tmp/report.txt");
    EXPECT_EQ(kit::WithDefaultExtension("/tmp/report.lst", "txt"), "/tmp/report.lst");
    EXPECT_EQ(kit::WithDefaultExtension("", "txt"), "");
}

TEST(QtServices, FileDialogsFollowTheMustExistAndOverwriteRequests) {
    struct Case {
        bool Save;
        bool MustExist;
        // Whether the request has a FindChosen function.
        bool Lookup;
        bool PromptOverwrite;
        QFileDialog::FileMode Mode;
        // Whether the dialog itself asks before replacing a file.
        bool Confirms;
    };
    const Case cases[] = {
        {false, false, false, false, QFileDialog::AnyFile, false},
        {false, true, false, false, QFileDialog::ExistingFile, false},
        {false, true, true, false, QFileDialog::AnyFile, false},   // the lookup, not the dialog, judges the name
        {false, false, false, true, QFileDialog::AnyFile, false},  // only a save dialog asks about replacing
        {true, false, false, false, QFileDialog::AnyFile, false},
        {true, true, false, false, QFileDialog::AnyFile, false},
        {true, false, false, true, QFileDialog::AnyFile, true},
    };
    for (const Case& c : cases) {
        kit::FileDialogRequest request;
        request.FileMustExist = c.MustExist;
        // Only its presence matters here: the dialog is built but not run, and no name is chosen.
        if (c.Lookup) request.FindChosen = [](const std::string& chosen) { return chosen; };
        request.PromptOverwrite = c.PromptOverwrite;
        auto dialog = kit::BuildFileDialog(request, c.Save);
        EXPECT_EQ(dialog->fileMode(), c.Mode) << c.Save << c.MustExist << c.Lookup << c.PromptOverwrite;
        // Qt's option is the negative one, so it is inverted to compare with Confirms.
        EXPECT_EQ(!dialog->testOption(QFileDialog::DontConfirmOverwrite), c.Confirms)
            << c.Save << c.MustExist << c.Lookup << c.PromptOverwrite;
    }
}

TEST(QtServices, AFileDialogsAcceptButtonSaysWhatItDoes) {
    kit::FileDialogRequest request;
    request.Title = "Create New League Files";
    // Reads the labels from the dialog's own push buttons, so the test sees what a user would see.
    // The ampersand marks the shortcut letter and is part of the text.
    const auto buttonTexts = [](const QFileDialog& dialog) {
        QStringList texts;
        for (const QPushButton* button : dialog.findChildren<QPushButton*>()) texts << button->text();
        return texts;
    };
    auto open = kit::BuildFileDialog(request, false);
    EXPECT_TRUE(buttonTexts(*open).contains("&Open")) << buttonTexts(*open).join('|').toStdString();
    request.AcceptLabel = "Create";
    auto create = kit::BuildFileDialog(request, false);
    // The label changes only the wording: the dialog still opens rather than saves.
    EXPECT_EQ(create->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_TRUE(buttonTexts(*create).contains("Create")) << buttonTexts(*create).join('|').toStdString();
    EXPECT_FALSE(buttonTexts(*create).contains("&Open"));
}

// Runs a file dialog of the services: the name is typed and accepted; a box that the dialog raises is
// answered with boxAnswer and then the dialog, when still open, is cancelled. Gives the dialog's result and
// the text of the box (empty when none came).
std::pair<std::string, QString> RunFileDialog(bool save, const kit::FileDialogRequest& request, const QString& path,
                                              QMessageBox::StandardButton boxAnswer) {
    kit::QtServices services;
    QString boxText;
    // The dialog call further down blocks, so everything done to the dialog runs from this timer
    // inside its event loop. The locals captured by reference live on meanwhile, because the
    // function is still waiting in that call.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(path);
        // Queued before accept, because accept may raise a box and wait in it; the answer then
        // comes from the box's own event loop. When no box came, the cast gives null and nothing
        // is clicked.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            boxText = box->text();
            box->button(boxAnswer)->click();
        });
        // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // cast only gives access.
        static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept: it checks the name
        // Still visible means that the name was refused or the question answered with No. Without
        // the reject the blocking call would never return.
        if (dialog->isVisible()) dialog->reject();
    });
    const std::string chosen = save ? services.SaveFileDialog(request) : services.OpenFileDialog(request);
    return {chosen, boxText};
}

TEST(QtServices, RealFileDialogsRefuseAMissingFileAndAskBeforeReplacing) {
    // The process number keeps test processes that run at the same time out of each other's
    // folder.
    const QString folder =
        QDir::tempPath() + "/scorewarden-dialog-" + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    const QString existing = folder + "/MONDAY.DT0";
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString missing = folder + "/FRIDAY.DT0";
    kit::FileDialogRequest request;
    request.InitialFolder = folder.toStdString();

    // Open: a missing name is refused only when the file must exist.
    request.FileMustExist = true;
    // The missing file raises a box. After Ok the dialog is still open, the helper cancels it, and
    // the result is empty.
    auto [chosen, box] = RunFileDialog(false, request, missing, QMessageBox::Ok);
    EXPECT_EQ(chosen, "");
    EXPECT_TRUE(box.contains("FRIDAY.DT0")) << box.toStdString();
    std::tie(chosen, box) = RunFileDialog(false, request, existing, QMessageBox::Ok);
    EXPECT_EQ(chosen, existing.toStdString());
    EXPECT_EQ(box, "");
    // The same missing name is now taken without a box.
    request.FileMustExist = false;
    std::tie(chosen, box) = RunFileDialog(false, request, missing, QMessageBox::Ok);
    EXPECT_EQ(chosen, missing.toStdString());
    EXPECT_EQ(box, "");

    // Save: replacing asks first when requested; No keeps the dialog open.
    request.PromptOverwrite = true;
    // No returns to the dialog, which the helper then cancels, so nothing is chosen although the
    // name was valid.
    std::tie(chosen, box) = RunFileDialog(true, request, existing, QMessageBox::No);
    EXPECT_EQ(chosen, "");
    EXPECT_TRUE(box.contains("MONDAY.DT0")) << box.toStdString();
    std::tie(chosen, box) = RunFileDialog(true, request, existing, QMessageBox::Yes);
    EXPECT_EQ(chosen, existing.toStdString());
    // Nothing would be replaced, so no question comes and the No given here goes unused.
    std::tie(chosen, box) = RunFileDialog(true, request, missing, QMessageBox::No);
    EXPECT_EQ(chosen, missing.toStdString());
    EXPECT_EQ(box, "");
    request.PromptOverwrite = false;
    // Without the prompt an existing name is taken at once; a box would have been answered No and
    // left the result empty.
    std::tie(chosen, box) = RunFileDialog(true, request, existing, QMessageBox::No);
    EXPECT_EQ(chosen, existing.toStdString());
    EXPECT_EQ(box, "");
    QDir(folder).removeRecursively();
}

TEST(QtServices, AnOpenDialogHandsATypedNameToItsLookupAndStaysOpenWhileTheLookupFindsNothing) {
    QTemporaryDir folder;
    const std::string path = FolderWithMondayMixed(folder);
    kit::FileDialogRequest request;
    request.Title = "Open Existing League Files";
    request.Filter = "League Files|*.dt0;*.DT0";
    request.InitialFolder = path;
    request.DefaultExtension = "DT0";
    request.FileMustExist = true;
    std::vector<std::string> asked;
    // Finds the file under one spelling only and gives back the name as it is on disk. An empty
    // result means not found. Each name is recorded first, so refused names are seen too.
    request.FindChosen = [&](const std::string& chosen) {
        asked.push_back(chosen);
        return chosen == path + "Monday Mixed.dt0" ? path + "Monday Mixed.DT0" : std::string();
    };
    ScriptedServices script;
    // Takes the scripted names to real dialogs, records what was typed, and collects the boxes
    // that the dialogs raise. It works on the script, so it is declared after it and destroyed
    // before it.
    RealFileDialogs dialogs(script);

    // The name typed with its extension in another case is the lookup's to find: the dialog says nothing itself.
    script.ExpectFile(path + "Monday Mixed.dt0");
    // The result is the lookup's spelling, with DT0, not the spelling typed.
    EXPECT_EQ(script.OpenFileDialog(request), path + "Monday Mixed.DT0");
    EXPECT_EQ(asked, std::vector<std::string>{path + "Monday Mixed.dt0"});
    EXPECT_EQ(dialogs.Typed, QStringList{"Monday Mixed.dt0"});

    // A name that the lookup does not find keeps the dialog open for another; Escape then cancels it.
    asked.clear();
    // All three answers serve one dialog: two names that are refused, then the empty one that
    // cancels.
    script.ExpectFile(path + "Friday.DT0");
    script.ExpectFile(path + "monday mixed.dt0");
    script.ExpectFile("");
    EXPECT_EQ(script.OpenFileDialog(request), "");
    // The second name differs from the file in the case of its letters, which this lookup does not
    // match.
    EXPECT_EQ(asked, (std::vector<std::string>{path + "Friday.DT0", path + "monday mixed.dt0"}));
    // The refusals came from the lookup alone; the dialog showed no box of its own.
    EXPECT_TRUE(dialogs.DialogBoxes.isEmpty()) << dialogs.DialogBoxes.join('|').toStdString();
    EXPECT_TRUE(script.AllUsed());
}

TEST(QtServices, ASaveDialogAsksTheProgramInsteadOfItselfBeforeItTakesATypedNameAndStaysOpenOnARefusal) {
    QTemporaryDir folder;
    const std::string path = FolderWithMondayMixed(folder);
    kit::FileDialogRequest request;
    request.Title = "Save to New File Name";
    request.Filter = "League Files|*.dt0;*.DT0";
    request.InitialFolder = path;
    request.DefaultExtension = "DT0";
    request.PromptOverwrite = true;
    std::vector<std::string> asked;
    // False refuses the name and keeps the dialog open, true takes it. Here every name with
    // "Monday" in it is refused.
    request.ConfirmChosen = [&](const std::string& chosen) {
        asked.push_back(chosen);
        return chosen.find("Monday") == std::string::npos;
    };
    ScriptedServices script;
    RealFileDialogs dialogs(script);

    // The file typed exists as typed, and in another case of its extension: the program's question is asked both
    // times and the dialog's own never. Refused, the dialog stays open; a name without extension reaches the
    // question with the default one.
    script.ExpectFile(path + "Monday Mixed.DT0");
    script.ExpectFile(path + "Monday Mixed.dt0");
    script.ExpectFile(path + "Friday");
    // One dialog takes three names: two are refused, and the third is accepted with the extension
    // added.
    EXPECT_EQ(script.SaveFileDialog(request), path + "Friday.DT0");
    EXPECT_EQ(asked,
              (std::vector<std::string>{path + "Monday Mixed.DT0", path + "Monday Mixed.dt0", path + "Friday.DT0"}));
    // What was typed has no extension for "Friday", while the question above saw "Friday.DT0": the
    // extension is added between typing and asking.
    EXPECT_EQ(dialogs.Typed, (QStringList{"Monday Mixed.DT0", "Monday Mixed.dt0", "Friday"}));

    // Refused and then cancelled: nothing is chosen.
    asked.clear();
    script.ExpectFile(path + "Monday Mixed.dt0");
    script.ExpectFile("");
    EXPECT_EQ(script.SaveFileDialog(request), "");
    // The question is put for the typed name only; cancelling asks nothing.
    EXPECT_EQ(asked, std::vector<std::string>{path + "Monday Mixed.dt0"});
    EXPECT_TRUE(dialogs.DialogBoxes.isEmpty()) << dialogs.DialogBoxes.join('|').toStdString();
    EXPECT_TRUE(script.AllUsed());
}

TEST(QtServices, ASaveDialogGivesANameWithoutExtensionTheExtensionOfTheFilterChosen) {
    const std::string pictures = "Picture Files (*.jpg)|*.JPG|Bitmap File (*.png)|*.PNG";
    // Filter text and position, counted from 0, with the extension expected. A position past the
    // last filter gives none, nor does a filter with several patterns, one for all files, or an
    // empty one.
    const std::pair<std::pair<std::string, int>, std::string> extensions[] = {
        {{pictures, 0}, "JPG"},     {{pictures, 1}, "PNG"}, {{pictures, 2}, ""}, {{"Text Files|*.txt;*.TXT", 0}, ""},
        {{"All files|*.*", 0}, ""}, {{"", 0}, ""},
    };
    for (const auto& [filter, extension] : extensions)
        EXPECT_EQ(kit::FilterExtension(filter.first, filter.second), extension) << filter.first << filter.second;

    const QString folder =
        QDir::tempPath() + "/scorewarden-filter-" + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    struct Case {
        int downPresses;  // on the dialog's file type list
        // The name expected back, with the extension that the chosen filter adds.
        std::string name;
        // The filter position expected in the request's ChosenFilter.
        int filter;
    };
    // The default extension is JPG in both cases, so the PNG result shows that the chosen filter
    // goes before the default.
    for (const Case& c : {Case{0, "ranking.JPG", 0}, Case{1, "ranking.PNG", 1}}) {
        SCOPED_TRACE(c.name);
        kit::FileDialogRequest request;
        request.Filter = pictures;
        request.InitialFolder = folder.toStdString();
        request.DefaultExtension = "JPG";
        // Starts at -1, so that a position of 0 can only have come from the dialog.
        int chosenFilter = -1;
        request.ChosenFilter = &chosenFilter;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The object name of the file type list in Qt's own file dialog.
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(types, nullptr);
            // Real key presses change the list as a user does, so the dialog reacts to the choice
            // as well.
            for (int press = 0; press < c.downPresses; ++press) QTest::keyClick(types, Qt::Key_Down);
            // Typed without an extension, since one in the name would leave nothing to add.
            dialog->selectFile(folder + "/ranking");
            static_cast<QDialog*>(dialog)->accept();
        });
        EXPECT_EQ(kit::QtServices().SaveFileDialog(request), (folder + "/").toStdString() + c.name);
        EXPECT_EQ(chosenFilter, c.filter);
    }
    QDir(folder).removeRecursively();
}

TEST(QtServices, BusyCursorDoesNotNest) {
    kit::QtServices services;
    services.SetBusyCursor(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt keeps override cursors on a stack, where two settings would need two restores. The
    // service must hold one entry at most, so a single off after two ons brings the normal cursor
    // back.
    services.SetBusyCursor(true);
    services.SetBusyCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    services.SetBusyCursor(false);  // off without on changes nothing
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtServices, ProgressMovesTheRegisteredBarOnly) {
    kit::QtServices services;
    services.SetProgress(30);  // no bar: nothing to do
    kit::Form form(nullptr, "PARAMETERS", 300, 60);
    // The services are never handed this bar: adding it to the form is enough for SetProgress to
    // find it.
    QProgressBar* bar = form.AddProgress({0, 0, 200, 16}, 1, 100);
    services.SetProgress(30);
    EXPECT_EQ(bar->value(), 30);
}

TEST(QtServices, ClockIsLocalTimeAndRandomIsRepeatablePerSeed) {
    kit::QtServices services;
    // The service's time has whole seconds only. At 12:00:05.700 it reads 12:00:05, which is 700
    // milliseconds early, and 999 is the most that can be dropped.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-999);
    const kit::DateTime now = services.Now();
    const QDateTime after = QDateTime::currentDateTime();
    const QDateTime shown(QDate(now.Year, now.Month, now.Day), QTime(now.Hour, now.Minute, now.Second));
    EXPECT_GE(shown, before);
    EXPECT_LE(shown, after);
    services.Randomize(7);
    const double first = services.Random();
    const double second = services.Random();
    // The same seed starts the same sequence again, so the values must be equal exactly, not just
    // nearly.
    services.Randomize(7);
    EXPECT_EQ(services.Random(), first);
    EXPECT_EQ(services.Random(), second);
    // Values run from 0 up to but not including 1, so a random value times n, cut to a whole
    // number, stays below n.
    for (int i = 0; i < 1000; ++i) {
        const double value = services.Random();
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
}

TEST(QtServices, PrintersAreTheSystemsAndPrintToPdfWhichIsTheDefaultWithoutASystemPrinter) {
    kit::QtServices services;
    const std::vector<std::string> printers = services.InstalledPrinters();
    ASSERT_FALSE(printers.empty());
    EXPECT_EQ(printers.back(), kit::PdfPrinterName);
    // The system's printers come first and the PDF printer is added last, so the list is never
    // empty.
    EXPECT_EQ(printers.size(), static_cast<std::size_t>(QPrinterInfo::availablePrinterNames().size()) + 1);
    // This depends on the machine, so the default is checked only where the system has no printer.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        EXPECT_EQ(services.DefaultPrinterName(), kit::PdfPrinterName);
    }
    auto pdf = services.AttachPrinter(kit::PdfPrinterName);
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(pdf->Name(), kit::PdfPrinterName);
    // An empty name asks for the default printer.
    auto byDefault = services.AttachPrinter("");
    ASSERT_NE(byDefault, nullptr);
    EXPECT_EQ(byDefault->Name(), services.DefaultPrinterName());
    // A printer that is gone gives way to the default.
    auto gone = services.AttachPrinter("No Such Printer Anywhere");
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->Name(), services.DefaultPrinterName());
}

TEST(QtServices, OpenExternalRefusesAnEmptyAddress) {
    kit::QtServices services;
    EXPECT_FALSE(services.OpenExternal(""));
}

}  // namespace

TEST(QtServices, FileDialogsPassPathsInTheFileSystemsEncoding) {
    // "Saisons d'été" as the file system spells it; as Windows-1252 it would read "Ã©".
    const QString folder = QDir::tempPath() + "/scorewarden-" + QString::number(QCoreApplication::applicationPid()) +
                           QString::fromUtf8("-Saisons d\u00e9t\u00e9");
    QDir().mkpath(folder);
    // Paths travel as the file system's bytes, unlike the text of boxes, which is Windows-1252.
    const std::string folderBytes = QFile::encodeName(folder).toStdString();
    kit::FileDialogRequest request{"Open League", "League files|*.DT0", folderBytes, "F\xC3\xAATE.DT0", ""};
    auto dialog = kit::BuildFileDialog(request, false);
    EXPECT_EQ(dialog->directory().absolutePath(), folder);
    // The extension is added to the bytes without changing those of the accented letters.
    EXPECT_EQ(kit::WithDefaultExtension(folderBytes + "/F\xC3\xAATE", "DT0"), folderBytes + "/F\xC3\xAATE.DT0");

    const QString chosen = folder + QString::fromUtf8("/F\u00eaTE.DT0");
    // Cleared so that the name comes only from what the helper enters in the dialog.
    request.FileName.clear();
    // The file itself is not created, and the dialog takes the name without a box because the
    // request does not demand an existing file.
    auto [path, box] = RunFileDialog(false, request, chosen, QMessageBox::Ok);
    EXPECT_EQ(path, folderBytes + "/F\xC3\xAATE.DT0");
    EXPECT_EQ(box, "");
    QDir(folder).removeRecursively();
}

TEST(QtServices, MessageBoxTextIsShownLiterally) {
    auto box = kit::BuildMessageBox("The league <b>Monday</b> &amp; friends", "", kit::MbOk);
    // Left to detect the format itself, Qt would take this text for rich text, show Monday in bold
    // and turn the entity into a plain ampersand.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), "The league <b>Monday</b> &amp; friends");
}
