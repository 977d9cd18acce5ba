// The program's services over Qt.
#include "kit/qt_services.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <utility>

#include "kit/font_string.h"
#include "kit/form.h"
#include "kit/printer_setup_dialog.h"
#include "kit/progress.h"
#include "kit/qt_print_device.h"
#include "kit/qt_text.h"

namespace kit {
namespace {

struct ButtonAnswer {
    QMessageBox::StandardButton Button;
    int Answer;
};
const ButtonAnswer ButtonAnswers[] = {
    {QMessageBox::Ok, IdOk},       {QMessageBox::Cancel, IdCancel}, {QMessageBox::Abort, IdAbort},
    {QMessageBox::Retry, IdRetry}, {QMessageBox::Ignore, IdIgnore}, {QMessageBox::Yes, IdYes},
    {QMessageBox::No, IdNo},
};

QMessageBox::StandardButton ButtonOf(int answer) {
    for (const ButtonAnswer& pair : ButtonAnswers)
        if (pair.Answer == answer) return pair.Button;
    return QMessageBox::Ok;
}

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const std::string& text, const std::string& caption, unsigned style) {
    auto box = std::make_unique<QMessageBox>();
    // The text is shown as it is: a league or file name that looks like markup is not interpreted. It is
    // Windows-1252.
    box->setTextFormat(Qt::PlainText);
    SetUnshaped(box.get());
    box->setText(ToQt(text));
    box->setWindowTitle(ToQt(caption));
    switch (style & MbIconMask) {
        case MbIconStop:
            box->setIcon(QMessageBox::Critical);
            break;
        case MbIconQuestion:
            box->setIcon(QMessageBox::Question);
            break;
        case MbIconExclamation:
            box->setIcon(QMessageBox::Warning);
            break;
        case MbIconInformation:
            box->setIcon(QMessageBox::Information);
            break;
        default:
            box->setIcon(QMessageBox::NoIcon);
    }
    QList<QMessageBox::StandardButton> buttons;
    for (int answer : BoxAnswers(style)) buttons << ButtonOf(answer);
    QMessageBox::StandardButtons all;
    for (auto button : buttons) all |= button;
    box->setStandardButtons(all);
    const int defaultIndex = (style & MbDefButton3) ? 2 : (style & MbDefButton2) ? 1 : 0;
    box->setDefaultButton(buttons[std::min<qsizetype>(defaultIndex, buttons.size() - 1)]);
    // Escape answers Cancel where there is one, and OK on a box with OK alone, as the close box does.
    if (buttons.contains(QMessageBox::Cancel))
        box->setEscapeButton(QMessageBox::Cancel);
    else if (buttons.size() == 1)
        box->setEscapeButton(QMessageBox::Ok);
    // Qt has no system modality: system- and task-modal boxes block the whole program.
    box->setWindowModality(Qt::ApplicationModal);
    if (style & MbSystemModal) box->setWindowFlag(Qt::WindowStaysOnTopHint);
    return box;
}

int AnswerOf(const QMessageBox& box, const QAbstractButton* clicked) {
    const QMessageBox::StandardButton button = box.standardButton(const_cast<QAbstractButton*>(clicked));
    for (const ButtonAnswer& pair : ButtonAnswers)
        if (pair.Button == button) return pair.Answer;
    return IdCancel;
}

std::unique_ptr<QInputDialog> BuildInputBox(const std::string& prompt, const std::string& title,
                                            const std::string& value) {
    auto box = std::make_unique<QInputDialog>();
    box->setInputMode(QInputDialog::TextInput);
    box->setLabelText(ToQt(prompt));
    box->setWindowTitle(ToQt(title));
    box->setTextValue(ToQt(value));
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

QString ConvertFileFilter(const std::string& filter) {
    const QStringList parts = ToQt(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    }
    return filters.join(";;");
}

QString ProposedFileName(const FileDialogRequest& request) {
    const QString proposed = PathToQt(request.FileName);
    QFileInfo file(proposed);
    if (file.isRelative() && !request.InitialFolder.empty())
        file = QFileInfo(QDir(PathToQt(request.InitialFolder)), proposed);
    if (file.exists()) return proposed;
    // The file on disk whose extension differs only in case ("League.DT0" for "League.dt0") is offered by its own
    // name; a name that differs in any other letter's case is another file ("league.DT0" is not "League.dt0").
    const QString wanted = file.fileName();
    const qsizetype dot = wanted.lastIndexOf('.');
    const QStringList names = file.dir().entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (dot >= 0 && name.size() == wanted.size() && name.left(dot + 1) == wanted.left(dot + 1) &&
            name.mid(dot + 1).compare(wanted.mid(dot + 1), Qt::CaseInsensitive) == 0) {
            const qsizetype slash = proposed.lastIndexOf('/');
            return slash < 0 ? name : proposed.left(slash + 1) + name;
        }
    }
    return proposed;
}

std::string FilterExtension(const std::string& filter, int index) {
    const QStringList parts = ToQt(filter).split('|');
    if (index < 0 || 2 * index + 1 >= parts.size()) return {};
    const QString pattern = parts[2 * index + 1].trimmed();
    if (!pattern.startsWith("*.")) return {};
    const QString extension = pattern.mid(2);
    static const QRegularExpression plain("^[A-Za-z0-9_]+$");
    return plain.match(extension).hasMatch() ? FromQt(extension) : std::string();
}

namespace {

// A file dialog whose accepted name goes to the program's own lookup before the dialog closes; the lookup either
// gives the path to take (the file the name stands for) or tells the user why there is none, and the dialog stays
// open. A save dialog hands the name over with its default extension.
class LookupFileDialog final : public QFileDialog {
public:
    explicit LookupFileDialog(std::function<std::string(const std::string&)> find) : m_find(std::move(find)) {}

    // The path the lookup found for the name accepted; empty while none was.
    const std::string& Found() const { return m_found; }

    void accept() override {
        const QStringList files = selectedFiles();
        // A folder is opened by the dialog itself.
        if (files.isEmpty() || QFileInfo(files.first()).isDir()) {
            QFileDialog::accept();
            return;
        }
        std::string chosen = PathFromQt(files.first());
        if (acceptMode() == QFileDialog::AcceptSave) chosen = WithDefaultExtension(chosen, FromQt(defaultSuffix()));
        const std::string found = m_find(chosen);
        if (found.empty()) return;
        m_found = found;
        QFileDialog::accept();
    }

private:
    std::function<std::string(const std::string&)> m_find;
    std::string m_found;
};

}  // namespace

std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, bool save) {
    const bool lookup = !save && request.FileMustExist && request.FindChosen;
    const bool confirm = save && request.PromptOverwrite && request.ConfirmChosen;
    std::unique_ptr<QFileDialog> dialog;
    if (lookup)
        dialog = std::make_unique<LookupFileDialog>(request.FindChosen);
    else if (confirm)
        dialog = std::make_unique<LookupFileDialog>(
            [ask = request.ConfirmChosen](const std::string& chosen) { return ask(chosen) ? chosen : std::string(); });
    else
        dialog = std::make_unique<QFileDialog>();
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setWindowTitle(ToQt(request.Title));
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open dialog takes a name that does not exist yet (a new league) unless the request says it must exist:
    // then the request's lookup, when it has one, judges the name, else the dialog itself. A save dialog asks before
    // replacing a file only when the request says so, and then only when the program does not ask itself.
    dialog->setFileMode(!save && request.FileMustExist && !lookup ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !(save && request.PromptOverwrite) || confirm);
    if (!request.Filter.empty()) dialog->setNameFilter(ConvertFileFilter(request.Filter));
    if (!request.InitialFolder.empty()) dialog->setDirectory(PathToQt(request.InitialFolder));
    if (!request.FileName.empty()) dialog->selectFile(ProposedFileName(request));
    // Large enough for the name, size, type and date columns side by side, within the screen.
    dialog->setViewMode(QFileDialog::Detail);
    QSize size(ScaleFromDesigner(860), ScaleFromDesigner(520));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    dialog->resize(size);
    if (!request.DefaultExtension.empty()) {
        dialog->setDefaultSuffix(ToQt(request.DefaultExtension));
        // A filter chosen in the dialog gives a name typed without an extension the filter's own.
        QFileDialog* chooser = dialog.get();
        QObject::connect(
            chooser, &QFileDialog::filterSelected, chooser,
            [chooser, filter = request.Filter, fallback = request.DefaultExtension](const QString& chosen) {
                const std::string extension =
                    FilterExtension(filter, static_cast<int>(chooser->nameFilters().indexOf(chosen)));
                chooser->setDefaultSuffix(ToQt(extension.empty() ? fallback : extension));
            });
    }
    if (!request.AcceptLabel.empty()) dialog->setLabelText(QFileDialog::Accept, ToQt(request.AcceptLabel));
    return dialog;
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
    if (path.empty() || extension.empty() || !QFileInfo(PathToQt(path)).suffix().isEmpty()) return path;
    return path + (extension.front() == '.' ? "" : ".") + extension;
}

int QtServices::MessageBox(const std::string& text, const std::string& caption, unsigned style) {
    auto box = BuildMessageBox(text, caption, style);
    box->exec();
    return AnswerOf(*box, box->clickedButton());
}

void QtServices::Beep() {
    QApplication::beep();
}

bool QtServices::InputBox(const std::string& prompt, const std::string& title, std::string& value) {
    auto box = BuildInputBox(prompt, title, value);
    if (box->exec() != QDialog::Accepted) return false;
    value = FromQt(box->textValue());
    return true;
}

namespace {

// Tells the request which filter the dialog was left on.
void NoteChosenFilter(const QFileDialog& dialog, const FileDialogRequest& request) {
    if (request.ChosenFilter != nullptr)
        *request.ChosenFilter =
            std::max(0, static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())));
}

}  // namespace

std::string QtServices::OpenFileDialog(const FileDialogRequest& request) {
    auto dialog = BuildFileDialog(request, false);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    NoteChosenFilter(*dialog, request);
    if (const auto* lookup = dynamic_cast<const LookupFileDialog*>(dialog.get())) return lookup->Found();
    return PathFromQt(dialog->selectedFiles().first());
}

std::string QtServices::SaveFileDialog(const FileDialogRequest& request) {
    auto dialog = BuildFileDialog(request, true);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    NoteChosenFilter(*dialog, request);
    if (const auto* lookup = dynamic_cast<const LookupFileDialog*>(dialog.get())) return lookup->Found();
    return WithDefaultExtension(PathFromQt(dialog->selectedFiles().first()), FromQt(dialog->defaultSuffix()));
}

std::string QtServices::FolderDialog(const std::string& title, const std::string& initialFolder) {
    return PathFromQt(QFileDialog::getExistingDirectory(nullptr, ToQt(title), PathToQt(initialFolder),
                                                        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog));
}

bool QtServices::PrinterDialog(PrinterSetup& setup) {
    PrinterSetupDialog dialog(setup);
    if (dialog.exec() != QDialog::Accepted) return false;
    setup = dialog.Choice();
    return true;
}

std::string QtServices::DefaultPrinterName() {
    return DefaultPrinter();
}

std::vector<std::string> QtServices::InstalledPrinters() {
    return SystemPrinterNames();
}

std::unique_ptr<PrintDevice> QtServices::AttachPrinter(const std::string& name) {
    auto device = std::make_unique<QtPrintDevice>(name);
    if (!device->IsValid()) return nullptr;
    return device;
}

void QtServices::SetProgress(int percent) {
    ReportProgress(percent);
}

void QtServices::PumpEvents() {
    QCoreApplication::processEvents();
}

void QtServices::SetBusyCursor(bool on) {
    if (on && !m_busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!on && m_busy) QApplication::restoreOverrideCursor();
    m_busy = on;
}

DateTime QtServices::Now() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(),  now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

double QtServices::Random() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

void QtServices::Randomize(unsigned seed) {
    m_engine.seed(seed);
}

void QtServices::ShowAwardPopup(const std::string& text) {
    MessageBox(text, "CONGRATULATIONS", MbOk | MbIconInformation | MbTaskModal);
}

bool QtServices::OpenExternal(const std::string& address) {
    if (address.empty()) return false;
    return QDesktopServices::openUrl(QUrl::fromUserInput(ToQt(address)));
}

}  // namespace kit
