// ABOUTFORM, the program's about box.
#include "app/about_form.h"

#include <QLabel>
#include <QPushButton>

#include "base/trace.h"
#include "kit/font_string.h"
#include "kit/help_window.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/tooltips.h"
#include "store/league.h"

// Lays out seven labels and an OK button, then fills in what depends on the loaded settings once
// the window is initialised. CreateControls has to run before InitAboutForm, which uses the labels
// and the button it made. A click on a label goes to one handler, which tells the links apart by
// array index. OK and the close box both end the form with result 0.
const char* const MakerContactLines[3] = {"Scorewarden Software", "100 Example Street", "Exampleton, EX 00000"};

namespace {

const QColor LightCyan(128, 255, 255);
const QColor Navy(0, 0, 128);
const QColor LinkRed(196, 0, 0);

constexpr const char* VersionFont = "Segoe UI,-24,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr const char* ContactFont = "Segoe UI,-16,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr const char* LinkFont = "Segoe UI,-16,0,0,0,700,0,1,0,0,3,2,1,34";
constexpr const char* ButtonFont = "Segoe UI,-12,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* TitleFont = "Segoe UI,-37,0,0,0,700,255,0,0,0,3,2,1,34";

// The contact lines take indexes 2 to 4, so the two links follow at 5 and 6. OnAboutLinkClick
// compares against these same values.
constexpr int MailLabel = 5;
constexpr int WebLabel = 6;

}  // namespace

AboutForm::AboutForm(QWidget* owner, int user) : kit::Form(owner, "About", 443, 272, user) {
    setObjectName("FORM_SCOREWARDEN_ABOUTFORM_CLASS");
}

void AboutForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    // Sized before the first label is made, because addLabel stores by index and index 0 is filled
    // last.
    m_labels.assign(7, nullptr);
    const QColor windowText = palette().color(QPalette::WindowText);
    // Labels in creation order; each reports its clicks with its index in the array.
    const auto addLabel = [this](int index, const std::string& text, kit::Place place, const char* font,
                                 const QColor& colour) {
        // The index is captured by value, so each label keeps its own number after addLabel has
        // returned.
        QLabel* label = AddLabel(text, place, [this, index] { OnAboutLinkClick(index); });
        kit::ApplyFont(label, font);
        kit::SetColors(label, colour, LightCyan);
        m_labels[static_cast<std::size_t>(index)] = label;
    };
    // Placeholder text: InitAboutForm replaces it with the version from the settings.
    addLabel(1, "Version ??.??", {128, 50, 160, 40}, VersionFont, Navy);
    for (int line = 0; line < 3; ++line)
        addLabel(2 + line, MakerContactLines[line], {192, 120 + 24 * line, 184, 24}, ContactFont, windowText);
    addLabel(MailLabel, program.SupportMailAddress, {192, 192, 240, 24}, LinkFont, LinkRed);
    addLabel(WebLabel, program.WebSiteAddress, {16, 240, 272, 24}, LinkFont, LinkRed);
    m_ok = AddButton("OK", {344, 232, 56, 32}, [this] { OnAboutOK(); });
    kit::ApplyFont(m_ok, ButtonFont);
    m_ok->setDefault(true);
    addLabel(0, "The Scorewarden", {32, 0, 376, 56}, TitleFont, windowText);
    for (int index : {MailLabel, WebLabel})
        m_labels[static_cast<std::size_t>(index)]->setCursor(Qt::PointingHandCursor);
}

int AboutForm::Init() {
    InitAboutForm();
    return 0;
}

void AboutForm::InitAboutForm() {
    WriteTraceLine("InitAboutForm");
    m_labels[1]->setText(kit::ToQt("Version " + program.DataVersionText));
    if (program.ToolTips != 0) {
        // The ids are asked of the labels themselves, since creation order and array index differ.
        AddToolTip(this, ControlId(m_labels[MailLabel]), "Send Email for questions or tech support");
        AddToolTip(this, ControlId(m_labels[WebLabel]), "Visit the website for news and updates");
    }
    m_ok->setFocus();
}

void AboutForm::OnAboutCommand(int id) {
    WriteTraceLine("OnAboutCommand");
    if (id == 6001) kit::OpenHelp(HelpContextId);
}

void AboutForm::OnAboutOK() {
    WriteTraceLine("OnAboutOK");
    CloseForm(0);
}

void AboutForm::OnAboutLinkClick(int index) {
    WriteTraceLine("OnAboutLinkClick");
    // The handler's result is not examined: a link that cannot be opened leaves the box as it is.
    if (index == MailLabel) kit::Svc().OpenExternal("mailto:" + program.SupportMailAddress);
    // Indexes 0 to 4 match neither test, so clicks on the title, version and contact lines do
    // nothing.
    if (index == WebLabel) kit::Svc().OpenExternal(program.WebSiteAddress);
}

void AboutForm::OnAboutClose() {
    WriteTraceLine("OnAboutClose");
    CloseForm(0);
}

int ShowAboutForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowAboutForm");
    return kit::ShowForm<AboutForm>(owner, modal, userValue);
}
