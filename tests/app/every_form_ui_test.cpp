// Every form of the program, built on the example league as a user meets it: under a light and a dark desktop
// palette each visible text reads on its background, no label, check box, option, button, group box, grid column
// or row head cuts its text, the controls widened for their texts run into no neighbour and out of no group box or
// parent, and the form fits a 1366 x 768 screen. The suite runs at the screen's 96 DPI and again at 144 DPI
// (tests/CMakeLists.txt).
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/about_form.h"
#include "app/exit_program.h"
#include "app/main_form.h"
#include "brackets/brackets_form.h"
#include "kit/colours.h"
#include "kit/form.h"
#include "kit/grid.h"
#include "kit/help_window.h"
#include "kit/tab_pages.h"
#include "kit/text_fit.h"
#include "reports/graphs_form.h"
#include "reports/reports_form.h"
#include "rules/award_options_form.h"
#include "rules/custom_awards_form.h"
#include "rules/scoring_form.h"
#include "rules/split_season_form.h"
#include "rules/stat_reset_form.h"
#include "rules/team_prizes_form.h"
#include "rules/top_awards_form.h"
#include "setup/bulletin_form.h"
#include "setup/classes_form.h"
#include "setup/extra_stats_form.h"
#include "setup/names_form.h"
#include "setup/parameters_form.h"
#include "setup/schedule_form.h"
#include "setup/sports_form.h"
#include "setup/teams_form.h"
#include "store/league.h"
#include "store/league_files.h"
#include "support/elided_cells.h"
#include "support/form_fixture.h"
#include "support/in_sight.h"
#include "weekly/raw_scores_form.h"
#include "weekly/recap_print_form.h"
#include "weekly/stat_editor_form.h"
#include "weekly/weekly_results_form.h"

namespace fs = std::filesystem;

namespace {

// A box the form shows while it opens: a fragment of its caption or text, and the answer (OK unless given).
struct OpeningBox {
    OpeningBox(const char* fragment, int answer = kit::IdOk) : Fragment(fragment), Answer(answer) {}
    std::string Fragment;
    int Answer;
};

struct FormEntry {
    const char* Name;
    std::function<std::unique_ptr<kit::Form>()> Make;
    std::vector<OpeningBox> Boxes;
};

template <class F>
FormEntry Entry(const char* name, std::vector<OpeningBox> boxes = {}) {
    return {name, [] { return std::unique_ptr<kit::Form>(new F(nullptr, 0)); }, std::move(boxes)};
}

// Every form, one line each.
const std::vector<FormEntry>& EveryForm() {
    static const std::vector<FormEntry> forms = {
        Entry<MainForm>("main window"),
        Entry<AboutForm>("about box"),
        Entry<ParametersForm>("league parameters"),
        Entry<NamesForm>("names"),
        Entry<TeamsForm>("teams editor", {"IMPORTANT NOTICE"}),
        Entry<ScheduleForm>("schedule"),
        Entry<ClassesForm>("classifications"),
        Entry<SportsForm>("sports editor"),
        Entry<ExtraStatsForm>("extra statistics"),
        Entry<BulletinForm>("bulletin"),
        Entry<WeeklyResultsForm>("weekly results"),
        Entry<StatEditorForm>("statistics editor", {"IMPORTANT NOTICE"}),
        Entry<RawScoresForm>("raw score editor", {"IMPORTANT NOTICE"}),
        Entry<ScoringForm>("scoring options"),
        Entry<SplitSeasonForm>("split season"),
        Entry<StatResetForm>("statistics reset"),
        Entry<TopAwardsForm>("top awards"),
        Entry<AwardOptionsForm>("award options"),
        Entry<CustomAwardsForm>("custom awards"),
        Entry<TeamPrizesForm>("team prizes"),
        Entry<RecapPrintForm>("recap printing options"),
        Entry<ReportsForm>("reports"),
        Entry<GraphsForm>("graphs"),
        Entry<BracketsForm>("brackets", {{"first bracket", kit::IdYes}}),
    };
    return forms;
}

QPalette DarkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(238, 238, 238);
    const QColor disabledText(128, 128, 128);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, off ? disabledText : text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, off ? disabledText : text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, off ? disabledText : text);
        dark.setColor(group, QPalette::BrightText, Qt::red);
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::ToolTipBase, QColor(60, 60, 60));
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::PlaceholderText, disabledText);
        dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
        dark.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        dark.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        dark.setColor(group, QPalette::Dark, QColor(30, 30, 30));
        dark.setColor(group, QPalette::Shadow, Qt::black);
    }
    return dark;
}

// The light and the dark desktop palettes every form is looked at under, by name.
std::vector<std::pair<const char*, QPalette>> Themes() {
    return {{"light", QApplication::style()->standardPalette()}, {"dark", DarkPalette()}};
}

std::string Describe(const QWidget* control) {
    std::ostringstream out;
    out << control->metaObject()->className();
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(control)) text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) text = button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) text = box->title();
    if (!text.isEmpty()) out << " \"" << text.toStdString() << "\"";
    return out.str();
}

// The kit Forms of a form: itself and the pages inside it.
std::vector<kit::Form*> FormsIn(kit::Form* form) {
    std::vector<kit::Form*> forms{form};
    for (QDialog* page : form->findChildren<QDialog*>()) {
        if (auto* inner = dynamic_cast<kit::Form*>(page)) forms.push_back(inner);
    }
    return forms;
}

// The controls shown on a form or page, pages inside it left to their own turn.
std::vector<QWidget*> ShownControls(kit::Form* form) {
    std::vector<QWidget*> shown;
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(form)) continue;
        const QWidget* owner = control->parentWidget();
        while (owner && !dynamic_cast<const kit::Form*>(owner)) owner = owner->parentWidget();
        if (owner == form) shown.push_back(control);
    }
    return shown;
}

class Contrast {
public:
    explicit Contrast(std::string where) : m_where(std::move(where)) {}

    void Check(const QWidget* control, const QColor& text, const QColor& background, const std::string& what = {}) {
        const double ratio = kit::ContrastRatio(text, background);
        if (ratio + 1e-9 < kit::ReadableContrast) {
            m_faults << m_where << ": " << Describe(control) << what << " " << text.name().toStdString() << " on "
                     << background.name().toStdString() << " (" << ratio << ":1)\n";
        }
    }
    std::string Faults() const { return m_faults.str(); }

private:
    std::string m_where;
    std::ostringstream m_faults;
};

// A disabled control is the theme's business unless the form gave it or what lies behind it a colour.
bool ColoursGiven(const QWidget* control, QPalette::ColorRole text, const QColor& background,
                  QPalette::ColorRole backgroundRole) {
    const QPalette theme = QApplication::palette();
    return control->palette().color(QPalette::Disabled, text) != theme.color(QPalette::Disabled, text) ||
           background != theme.color(QPalette::Disabled, backgroundRole);
}

void CheckContrast(QWidget* control, Contrast& contrast) {
    const QPalette::ColorGroup group = control->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QPalette& colours = control->palette();
    const auto check = [&](QPalette::ColorRole textRole, const QColor& background, QPalette::ColorRole backgroundRole,
                           const std::string& what = {}) {
        if (group == QPalette::Disabled && !ColoursGiven(control, textRole, background, backgroundRole)) return;
        contrast.Check(control, colours.color(group, textRole), background, what);
    };
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (!label->text().isEmpty()) check(label->foregroundRole(), kit::BackgroundBehind(label), QPalette::Window);
    } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
        if (!static_cast<QAbstractButton*>(control)->text().isEmpty())
            check(QPalette::WindowText, kit::BackgroundBehind(control), QPalette::Window);
    } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
        if (!box->title().isEmpty()) check(QPalette::WindowText, kit::BackgroundBehind(box), QPalette::Window);
    } else if (qobject_cast<QPushButton*>(control) ||
               (qobject_cast<QComboBox*>(control) && !static_cast<QComboBox*>(control)->isEditable())) {
        check(QPalette::ButtonText, colours.color(group, QPalette::Button), QPalette::Button);
    } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QTextEdit*>(control)) {
        check(QPalette::Text, colours.color(group, QPalette::Base), QPalette::Base);
    } else if (auto* bar = qobject_cast<QMenuBar*>(control)) {
        check(QPalette::ButtonText, kit::BackgroundBehind(bar), QPalette::Window);
    } else if (qobject_cast<QHeaderView*>(control)) {
        check(QPalette::ButtonText, colours.color(group, QPalette::Button), QPalette::Button, " heading");
    } else if (auto* grid = qobject_cast<QTableWidget*>(control)) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QTableWidgetItem* cell = grid->item(r, c);
                if (!cell || cell->text().isEmpty() || grid->isColumnHidden(c) || grid->columnWidth(c) == 0) continue;
                const QBrush fill = cell->background();
                const QBrush ink = cell->foreground();
                QColor background = colours.color(group, QPalette::Base);
                if (grid->alternatingRowColors() && r % 2 == 1)
                    background = colours.color(group, QPalette::AlternateBase);
                if (fill.style() != Qt::NoBrush) background = fill.color();
                const QColor text = ink.style() != Qt::NoBrush ? ink.color() : colours.color(group, QPalette::Text);
                if (group == QPalette::Disabled && fill.style() == Qt::NoBrush && ink.style() == Qt::NoBrush &&
                    !ColoursGiven(grid, QPalette::Text, background, QPalette::Base))
                    continue;
                contrast.Check(grid, text, background,
                               " cell " + std::to_string(r + 1) + "," + std::to_string(c + 1) + " \"" +
                                   cell->text().toStdString() + "\"");
            }
        }
    }
}

// The width a grid cell's text needs: the item view's text margins on either side.
int CellTextWidth(const QTableWidget* grid, const QTableWidgetItem* cell) {
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const QVariant font = cell->data(Qt::FontRole);
    return QFontMetrics(font.isValid() ? font.value<QFont>() : grid->font()).horizontalAdvance(cell->text()) +
           2 * margin;
}

void CheckNothingCut(kit::Form* form, QWidget* control, std::ostringstream& faults, const std::string& where) {
    if (const int lacking = kit::TextWidthLacking(control); lacking > 0)
        faults << where << ": " << Describe(control) << " lacks " << lacking << " pixels\n";
    if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty()) {
        const QRect room = label->contentsRect();
        const QRect text = label->fontMetrics().boundingRect(
            QRect(0, 0, room.width(), 1 << 20),
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
        // The last row of a line's pixels is mostly blank.
        if (text.height() > room.height() + 1)
            faults << where << ": " << Describe(control) << " is " << text.height() << " high in " << room.height()
                   << "\n";
    }
    if (auto* grid = qobject_cast<QTableWidget*>(control)) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->isColumnHidden(c) || grid->columnWidth(c) == 0) continue;
            const int width = grid->columnWidth(c);
            for (int r = 0; r < grid->rowCount(); ++r) {
                const QTableWidgetItem* cell = grid->item(r, c);
                if (cell && !cell->text().isEmpty() && CellTextWidth(grid, cell) > width) {
                    faults << where << ": grid column " << c + 1 << " (" << width << " pixels) cuts \""
                           << cell->text().toStdString() << "\"\n";
                    break;
                }
            }
            if (const QTableWidgetItem* heading = grid->horizontalHeaderItem(c)) {
                const int margin =
                    grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
                if (grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading->text()) + 2 * margin > width)
                    faults << where << ": grid heading \"" << heading->text().toStdString() << "\" is cut\n";
            }
        }
        if (grid->verticalHeader()->isVisible()) {
            const int margin = grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->verticalHeader());
            for (int r = 0; r < grid->rowCount(); ++r) {
                const QTableWidgetItem* head = grid->verticalHeaderItem(r);
                if (head && grid->verticalHeader()->fontMetrics().horizontalAdvance(head->text()) + 2 * margin >
                                grid->verticalHeader()->width())
                    faults << where << ": grid row head \"" << head->text().toStdString() << "\" is cut\n";
            }
        }
        // What the view draws of each cell in sight is its whole text, never elided.
        for (const std::string& cell : ElidedCells(grid)) faults << where << ": grid cell " << cell << " is elided\n";
        // Every column shows without scrolling unless the grid already takes all the room its window gives it.
        auto* kitGrid = dynamic_cast<kit::Grid*>(grid);
        if (kitGrid && kitGrid->FullWidth() > grid->width() + 1 &&
            grid->geometry().right() + 1 < form->Client()->width() - 40)
            faults << where << ": grid scrolls sideways (" << grid->width() << " of " << kitGrid->FullWidth()
                   << " pixels) with room beside it\n";
    }
}

// The places of a form's controls by page (the form, then its pages) and control number.
using Places = std::vector<std::map<int, QRect>>;

Places PlacesOf(kit::Form* form) {
    Places places;
    for (kit::Form* shown : FormsIn(form)) {
        std::map<int, QRect>& page = places.emplace_back();
        for (QWidget* control : ShownControls(shown)) {
            if (const int id = shown->ControlId(control); id != 0) page[id] = control->geometry();
        }
    }
    return places;
}

// Fitting keeps the designer's layout: two controls side by side at their designer places do not run into each
// other once fitted, a group box holds what stood inside it, and every control lies inside its parent (the client
// grows to hold it).
void CheckLayoutKept(kit::Form* form, const Places& designer, std::ostringstream& faults, const std::string& where) {
    const std::vector<kit::Form*> pages = FormsIn(form);
    for (std::size_t p = 0; p < pages.size() && p < designer.size(); ++p) {
        std::vector<std::pair<QWidget*, QRect>> controls;
        for (QWidget* control : ShownControls(pages[p])) {
            const auto found = designer[p].find(pages[p]->ControlId(control));
            if (found != designer[p].end()) controls.emplace_back(control, found->second);
        }
        for (const auto& placed : controls) {
            QWidget* control = placed.first;
            if (!QRect(QPoint(0, 0), control->parentWidget()->size()).contains(control->geometry()))
                faults << where << ": " << Describe(control) << " runs outside its parent\n";
        }
        for (std::size_t a = 0; a < controls.size(); ++a) {
            for (std::size_t b = a + 1; b < controls.size(); ++b) {
                const auto& [first, firstPlace] = controls[a];
                const auto& [second, secondPlace] = controls[b];
                if (first->parentWidget() != second->parentWidget()) continue;
                if (!firstPlace.intersects(secondPlace) && first->geometry().intersects(second->geometry()))
                    faults << where << ": " << Describe(first) << " runs into " << Describe(second) << "\n";
                for (const auto& [box, inner, boxPlace, innerPlace] :
                     {std::tuple{first, second, firstPlace, secondPlace}, {second, first, secondPlace, firstPlace}}) {
                    if (qobject_cast<QGroupBox*>(box) && boxPlace.contains(innerPlace) &&
                        !box->geometry().contains(inner->geometry()))
                        faults << where << ": " << Describe(inner) << " runs out of " << Describe(box) << "\n";
                }
            }
        }
    }
}

class EveryFormTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        InstallExampleLeague();
        kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
        PromptBackupHook = [] {};
        m_theme = QApplication::palette();
    }
    void TearDown() override {
        QApplication::setPalette(m_theme);
        PromptBackupHook = nullptr;
        kit::SetHelpFolder({});
        LeagueTest::TearDown();
    }

    // Opens the example league afresh and builds the form, shown; null (with a failure) when it would not open.
    std::unique_ptr<kit::Form> Build(const FormEntry& entry) {
        EXPECT_TRUE(OpenExampleLeague()) << entry.Name;
        services.Shown.clear();
        for (const OpeningBox& box : entry.Boxes) services.ExpectBox(box.Answer, box.Fragment);
        return ShowNewForm(entry.Name, entry.Make);
    }

    // The places of the form's controls as the designer left them, fitting to texts off.
    Places DesignerPlaces(const FormEntry& entry) {
        kit::SetFittingToTexts(false);
        std::unique_ptr<kit::Form> form = Build(entry);
        kit::SetFittingToTexts(true);
        if (!form) return {};
        return PlacesOf(form.get());
    }

    QPalette m_theme;
};

}  // namespace

TEST_F(EveryFormTest, EveryTextReadsOnItsBackgroundUnderALightAndADarkTheme) {
    const auto themes = Themes();
    for (const auto& [themeName, palette] : themes) {
        QApplication::setPalette(palette);
        for (const FormEntry& entry : EveryForm()) {
            std::unique_ptr<kit::Form> form = Build(entry);
            if (!form) continue;
            Contrast contrast(std::string(themeName) + " " + entry.Name);
            for (kit::Form* shown : FormsIn(form.get())) {
                for (QWidget* control : ShownControls(shown)) CheckContrast(control, contrast);
            }
            EXPECT_EQ(contrast.Faults(), "");
        }
    }
}

namespace {

bool IsDark(const QColor& colour) {
    return kit::InkOn(colour) == QColor(Qt::white);
}

// A form that gives colours is drawn with one palette built from them: under any theme no control of it keeps a
// field, row or button colour of the other side (dark on a light form).
void CheckOnePalette(kit::Form* form, std::ostringstream& faults, const std::string& where) {
    const bool darkForm = IsDark(form->palette().color(QPalette::Window));
    for (kit::Form* shown : FormsIn(form)) {
        for (QWidget* control : ShownControls(shown)) {
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
                for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase,
                                                 QPalette::Button, QPalette::ToolTipBase}) {
                    const QColor colour = control->palette().color(group, role);
                    if (IsDark(colour) != darkForm)
                        faults << where << ": " << Describe(control) << " role " << role << " group " << group << " is "
                               << colour.name().toStdString() << "\n";
                }
            }
        }
    }
}

// How many pixels of two pictures of the same cell differ by a contrast that the eye tells apart (3:1, as for the
// parts of a control).
int PixelsToldApart(const QImage& first, const QImage& second) {
    int count = 0;
    for (int y = 0; y < std::min(first.height(), second.height()); ++y)
        for (int x = 0; x < std::min(first.width(), second.width()); ++x)
            if (kit::ContrastRatio(first.pixelColor(x, y), second.pixelColor(x, y)) >= 3.0) ++count;
    return count;
}

// Every check box cell of every grid, drawn unchecked and checked: the two must be told apart at a glance.
void CheckIndicatorsDiffer(kit::Form* form, std::ostringstream& faults, const std::string& where) {
    for (kit::Form* shown : FormsIn(form)) {
        for (QWidget* control : ShownControls(shown)) {
            auto* grid = dynamic_cast<kit::Grid*>(control);
            if (!grid) continue;
            grid->SelectNone();
            for (int c = 1; c <= grid->Columns(); ++c) {
                if (grid->ColumnFormat(c).Kind != kit::GridCheck || grid->isColumnHidden(c - 1)) continue;
                for (int r = 1; r <= grid->Rows(); ++r) {
                    QTableWidgetItem* cell = grid->item(r - 1, c - 1);
                    if (!cell || !(cell->flags() & Qt::ItemIsUserCheckable)) continue;
                    grid->scrollToItem(cell);
                    const QRect place = grid->visualItemRect(cell);
                    const std::string was = grid->Cell(r, c);
                    grid->SetCell(r, c, "0");
                    const QImage unchecked = grid->viewport()->grab(place).toImage();
                    grid->SetCell(r, c, "1");
                    const QImage checked = grid->viewport()->grab(place).toImage();
                    grid->SetCell(r, c, was);
                    if (PixelsToldApart(unchecked, checked) < 4)
                        faults << where << ": grid cell " << r << "," << c << " looks the same unchecked and checked\n";
                }
            }
        }
    }
}

}  // namespace

// Under a light and a dark desktop palette: a form whose table gives colours has no control in the other side's
// colours, and a check box in any grid reads differently checked and unchecked, on every row.
TEST_F(EveryFormTest, ColouredFormsKeepOnePaletteAndGridCheckBoxesReadTheirState) {
    const auto themes = Themes();
    int coloured = 0;
    int checkGrids = 0;
    for (const auto& [themeName, palette] : themes) {
        QApplication::setPalette(palette);
        for (const FormEntry& entry : EveryForm()) {
            std::unique_ptr<kit::Form> form = Build(entry);
            if (!form) continue;
            const std::string where = std::string(themeName) + " " + entry.Name;
            std::ostringstream faults;
            // A form that gives colours draws its window in its own colour, not the theme's.
            if (form->palette().color(QPalette::Window) != palette.color(QPalette::Window)) {
                ++coloured;
                CheckOnePalette(form.get(), faults, where);
            }
            for (QTableWidget* table : form->findChildren<QTableWidget*>()) {
                auto* grid = dynamic_cast<kit::Grid*>(table);
                for (int c = 1; grid && c <= grid->Columns(); ++c)
                    if (grid->ColumnFormat(c).Kind == kit::GridCheck) ++checkGrids;
            }
            CheckIndicatorsDiffer(form.get(), faults, where);
            EXPECT_EQ(faults.str(), "");
        }
    }
    EXPECT_GT(coloured, 0);
    EXPECT_GT(checkGrids, 0) << "the weekly results grid has its Incomplete columns";
}

TEST_F(EveryFormTest, NoTextIsCutAndEveryFormFitsTheScreen) {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (const FormEntry& entry : EveryForm()) {
        const Places designer = DesignerPlaces(entry);
        std::unique_ptr<kit::Form> form = Build(entry);
        if (!form) continue;
        std::ostringstream faults;
        for (kit::Form* shown : FormsIn(form.get())) {
            for (QWidget* control : ShownControls(shown)) CheckNothingCut(shown, control, faults, entry.Name);
        }
        CheckLayoutKept(form.get(), designer, faults, entry.Name);
        EXPECT_EQ(faults.str(), "");
        EXPECT_LE(form->frameGeometry().width(), screen.width()) << entry.Name;
        EXPECT_LE(form->frameGeometry().height(), screen.height()) << entry.Name;
    }
}

// A form keeps every control in sight without scrolling: as it opens, and a form that can be resized also after it is
// made smaller and larger, maximised and restored.
TEST_F(EveryFormTest, EveryControlStaysInSightWhenAFormIsResizedMaximisedAndRestored) {
    int resizable = 0;
    for (const FormEntry& entry : EveryForm()) {
        std::unique_ptr<kit::Form> form = Build(entry);
        if (!form) continue;
        // Only a screen too small for the form's client (with the window's title bar and borders) leaves it
        // scrolling.
        const int menu = form->FormMenu() ? form->FormMenu()->Bar()->sizeHint().height() : 0;
        const QSize client = form->Client()->minimumSize() + QSize(0, menu);
        const QSize room = form->ScreenRoom();
        if (room.width() < client.width() || room.height() < client.height()) continue;
        EXPECT_EQ(OutOfSight(form.get()), "") << entry.Name << ", opening";
        if (!form->isSizeGripEnabled()) continue;
        ++resizable;
        const QSize opening = form->size();
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"smaller", [&] { form->resize(opening - QSize(40, 40)); }},
            {"larger", [&] { form->resize(opening + QSize(40, 40)); }},
            {"maximised", [&] { form->showMaximized(); }},
            {"restored", [&] { form->showNormal(); }},
        };
        for (const auto& [step, act] : steps) {
            act();
            // The layout the new size asks for, and the scroll area's answer to it, take a turn each.
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_EQ(OutOfSight(form.get()), "") << entry.Name << ", " << step;
        }
    }
    EXPECT_GT(resizable, 2) << "the teams editor, the weekly results and the reports forms";

    // The report form lays itself out again when the players are chosen for Team Results to Date.
    std::unique_ptr<kit::Form> form = Build({"reports, Team Results to Date",
                                             [] {
                                                 program.ReportType = 5;
                                                 return std::unique_ptr<kit::Form>(new ReportsForm(nullptr, 0));
                                             },
                                             {}});
    ASSERT_NE(form, nullptr);
    static_cast<ReportsForm*>(form.get())->ReportOnOption(1)->click();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(program.ReportType, 12);
    EXPECT_EQ(OutOfSight(form.get()), "") << "reports, players of Team Results to Date";
}

// A form of tab pages shows each page whole: chosen tab by tab, the page lies in the tab control's display area
// without scroll bars, inside the form, and cuts none of its texts.
TEST_F(EveryFormTest, EveryTabPageShowsWholeWithoutScrollBars) {
    int pagesSeen = 0;
    for (const FormEntry& entry : EveryForm()) {
        std::unique_ptr<kit::Form> form = Build(entry);
        if (!form) continue;
        std::ostringstream faults;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            auto* tabs = dynamic_cast<kit::TabPages*>(control);
            for (int index = 0; tabs && index < tabs->PageCount(); ++index) {
                tabs->Select(index);
                QApplication::processEvents();
                auto* page = dynamic_cast<kit::Form*>(tabs->Page(index));
                if (!page) continue;
                ++pagesSeen;
                const std::string where = std::string(entry.Name) + ", page " + std::to_string(index + 1);
                if (!page->isVisible()) faults << where << ": not shown\n";
                for (QScrollArea* scroll : page->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
                    if (scroll->horizontalScrollBar()->isVisible() || scroll->verticalScrollBar()->isVisible())
                        faults << where << ": scrolls (" << page->Client()->width() << " x " << page->Client()->height()
                               << " in " << page->width() << " x " << page->height() << ")\n";
                }
                if (!tabs->DisplayArea().contains(page->geometry()))
                    faults << where << ": runs outside the tab control's display area\n";
                if (!QRect(QPoint(0, 0), tabs->parentWidget()->size()).contains(tabs->geometry()))
                    faults << where << ": the tab control runs outside the form\n";
                for (QWidget* control : ShownControls(page)) CheckNothingCut(page, control, faults, where);
            }
        }
        EXPECT_EQ(faults.str(), "");
    }
    EXPECT_GT(pagesSeen, 0);
}

// The report and graphs forms lay out their lists, options and groups for the report or graph chosen before they
// open, and the graphs form again when Teams or Players is chosen: each layout is checked.
TEST_F(EveryFormTest, EveryLayoutOfTheReportAndGraphsFormsCutsNothing) {
    struct Layout {
        std::string Name;
        std::function<std::unique_ptr<kit::Form>()> Make;
        std::vector<OpeningBox> Boxes;
        int Choice;  // the graphs form's Teams (0) or Players (1) option clicked after opening; -1 none
    };
    std::vector<Layout> layouts;
    for (int type = 1; type <= 19; ++type) {
        // The brackets summary runs as the form opens; the example league has no brackets.
        layouts.push_back({"reports, type " + std::to_string(type),
                           [type] {
                               program.ReportType = type;
                               return std::unique_ptr<kit::Form>(new ReportsForm(nullptr, 0));
                           },
                           type == 18 ? std::vector<OpeningBox>{{"MISSING SELECTIONS"}} : std::vector<OpeningBox>{},
                           -1});
    }
    for (int kind = GraphStatisticalRankings; kind <= GraphTeamToDate; ++kind) {
        for (int choice : {-1, 0, 1}) {
            layouts.push_back({"graphs, kind " + std::to_string(kind) + ", choice " + std::to_string(choice),
                               [kind] {
                                   program.GraphKind = kind;
                                   return std::unique_ptr<kit::Form>(new GraphsForm(nullptr, 0));
                               },
                               {},
                               choice});
        }
    }
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.Name);
        const FormEntry entry{layout.Name.c_str(), layout.Make, layout.Boxes};
        const auto choose = [&layout](kit::Form* form) {
            if (layout.Choice < 0) return;
            static_cast<GraphsForm*>(form)->Option(GraphsForm::ReportOnOptions, layout.Choice)->click();
            QApplication::processEvents();
        };
        kit::SetFittingToTexts(false);
        std::unique_ptr<kit::Form> unfitted = Build(entry);
        kit::SetFittingToTexts(true);
        if (!unfitted) continue;
        choose(unfitted.get());
        const Places designer = PlacesOf(unfitted.get());
        unfitted.reset();
        std::unique_ptr<kit::Form> form = Build(entry);
        if (!form) continue;
        choose(form.get());
        std::ostringstream faults;
        for (QWidget* control : ShownControls(form.get())) CheckNothingCut(form.get(), control, faults, layout.Name);
        CheckLayoutKept(form.get(), designer, faults, layout.Name);
        EXPECT_EQ(faults.str(), "");
    }
}

// Not run by default: writes each form (and each of its tab pages) as PNG pictures, under the light and the dark
// palette, into the folder named by SCOREWARDEN_SHOTS, for looking at by eye (run with
// --gtest_also_run_disabled_tests).
TEST_F(EveryFormTest, DISABLED_WritesScreenshots) {
    const char* folder = std::getenv("SCOREWARDEN_SHOTS");
    if (!folder) GTEST_SKIP() << "SCOREWARDEN_SHOTS names no folder";
    const auto themes = Themes();
    for (const auto& [themeName, palette] : themes) {
        QApplication::setPalette(palette);
        for (const FormEntry& entry : EveryForm()) {
            std::unique_ptr<kit::Form> form = Build(entry);
            if (!form) continue;
            if (std::string(entry.Name) == "weekly results" || std::string(entry.Name) == "main window")
                form->showMaximized();
            QApplication::processEvents();
            std::string name = std::string(folder) + "/" + themeName + "-" + entry.Name + ".png";
            form->grab().save(QString::fromStdString(name));
            // A form of tab pages again with each later page shown.
            for (QWidget* control : form->findChildren<QWidget*>()) {
                auto* tabs = dynamic_cast<kit::TabPages*>(control);
                for (int index = 1; tabs && index < tabs->PageCount(); ++index) {
                    tabs->Select(index);
                    QApplication::processEvents();
                    form->grab().save(QString::fromStdString(std::string(folder) + "/" + themeName + "-" + entry.Name +
                                                             "-page" + std::to_string(index + 1) + ".png"));
                }
            }
        }
    }
}

// A dialog ends a few pixels below its lowest control: no wide empty band is left under its buttons. (The main
// window and the weekly results fill the screen, and the graphs form keeps its lower part for the chart.)
TEST_F(EveryFormTest, NoDialogLeavesAnEmptyBandBelowItsControls) {
    const int widest = kit::ScaleFromDesigner(24);
    std::ostringstream faults;
    for (const FormEntry& entry : EveryForm()) {
        const std::string name = entry.Name;
        if (name == "main window" || name == "weekly results" || name == "graphs") continue;
        std::unique_ptr<kit::Form> form = Build(entry);
        if (!form) continue;
        QRect used;
        for (QWidget* control : form->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisibleTo(form.get())) used |= control->geometry();
        }
        const int band = form->Client()->height() - used.bottom() - 1;
        if (band > widest) faults << name << ": " << band << " pixels empty below the controls\n";
    }
    EXPECT_EQ(faults.str(), "");
}

// A dialog opens whole, without scroll bars, on a 1366 x 768 screen at 96 and at 144 DPI. (The main window, the
// brackets form and the statistics editor are designed taller than the screen leaves at 144 DPI; they scroll there.)
TEST_F(EveryFormTest, EveryDialogOpensWithoutScrolling) {
    std::ostringstream faults;
    for (const FormEntry& entry : EveryForm()) {
        const std::string name = entry.Name;
        if (name == "main window" || name == "brackets" || name == "statistics editor") continue;
        std::unique_ptr<kit::Form> form = Build(entry);
        if (!form) continue;
        QApplication::processEvents();
        for (QScrollArea* scroll : form->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
            if (scroll->horizontalScrollBar()->isVisible() || scroll->verticalScrollBar()->isVisible())
                faults << entry.Name << ": scrolls (" << form->Client()->width() << " x " << form->Client()->height()
                       << " in " << form->width() << " x " << form->height() << ")\n";
        }
    }
    EXPECT_EQ(faults.str(), "");
}
