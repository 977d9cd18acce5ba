// The form base: numbered controls at designer places, control arrays, menu from a table, accelerators,
// the close box and the Show convention.
#include "kit/form.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>

#include "kit/focus_loss.h"
#include "kit/grid.h"
#include "kit/services.h"
#include "kit/up_down.h"
#include "support/grid_keys.h"
#include "support/scripted_services.h"

namespace {

// The form most tests here share. It has one of nearly each kind of control, and its handlers
// write what they heard into public fields that the tests read. The fields from InitResult on are
// set before creation and steer how Init behaves.
class SampleForm : public kit::Form {
public:
    SampleForm(QWidget* owner, int user) : Form(owner, "SAMPLE FORM", 400, 300, user) {}

    std::vector<QPushButton*> Buttons;
    // Holds indexes into Buttons, counted from 0, in the order of the clicks.
    std::vector<int> Pressed;
    std::vector<int> Commands;
    std::vector<int> LabelClicks;
    int CloseBoxes = 0;
    int EditsLeft = 0;
    int InitResult = 0;
    // Here and in CloseInInit, -2 means do not close. It cannot be 0, because 0 is a close value
    // the tests use.
    int CloseAtStart = -2;
    int CloseInInit = -2;

protected:
    // The order of the calls fixes the identifiers the tests use as plain numbers. A control added
    // anywhere but at the end shifts all those after it.
    void CreateControls() override {
        AddLabel("&1. Teams", {8, 8, 80, 20}, [this] { LabelClicks.push_back(0); });  // 1000
        const char* texts[] = {"OK", "Add a Week", "Cancel"};
        for (const char* text : texts) {  // 1001..1003
            // The buttons stand 60 apart: the lefts are 8, 68 and 128 as Buttons grows from 0 to
            // 2.
            const int left = 8 + 60 * static_cast<int>(Buttons.size());
            // The captured index is worked out before push_back adds the button, so the three
            // handlers hold 0, 1 and 2.
            Buttons.push_back(AddButton(text, {left, 40, 56, 24},
                                        [this, i = Buttons.size()] { Pressed.push_back(static_cast<int>(i)); }));
        }
        AddEdit(
            "", {8, 80, 100, 24}, [this] { ++EditsLeft; }, kit::AlignRight);  // 1004
        AddEdit("", {8, 110, 100, 24});                                       // 1005
        // The last argument is the option group: the two Team options share group 1, while Yes
        // stands alone in group 2.
        AddOption("Team Position", {8, 140, 120, 20}, 1);                     // 1006
        AddOption("Team Points", {8, 160, 120, 20}, 1);                       // 1007
        AddOption("Yes", {200, 140, 60, 20}, 2);                              // 1008
        AddCheck("Prizes", {200, 160, 60, 20});                               // 1009
        AddGrid("r2/c5/f1", {8, 190, 300, 80});                               // 1010
    }
    int Init() override {
        // The zero timer fires when the event loop next turns, after Init has returned, so this
        // closes a form that is already running. CloseInInit below closes it while it is still
        // being created.
        if (CloseAtStart != -2) QTimer::singleShot(0, this, [this] { CloseForm(CloseAtStart); });
        if (CloseInInit != -2) CloseForm(CloseInInit);
        // Any value but 0 makes the creation fail, and ShowForm then returns -1.
        return InitResult;
    }
    void OnMenuCommand(int id) override {
        Commands.push_back(id);
        Form::OnMenuCommand(id);
    }
    // Counts the request and does not call CloseForm, so the form stays open after the close box
    // or Escape.
    void OnCloseBox() override { ++CloseBoxes; }
};

// A form that refuses to be created, or closes itself with a value as soon as it runs.
int refuseOrClose = 0;
// ShowForm makes the form itself and hands it just the owner and the user number, so a test has to
// pass its wish through the global refuseOrClose before the call.
class ShownForm : public SampleForm {
public:
    ShownForm(QWidget* owner, int user) : SampleForm(owner, user) {
        // A negative value refuses the creation. Otherwise the close value is the sum of both
        // numbers, which shows that user arrived: 5 with user 2 closes with 7.
        if (refuseOrClose < 0)
            InitResult = 1;
        else
            CloseAtStart = refuseOrClose + user;
    }
};

// Sets the designer scale for one block and puts 0 back at its end, even when an assertion leaves
// early. Declared before the form, it outlives it.
struct ScaleGuard {
    explicit ScaleGuard(double factor) { kit::SetDesignerScale(factor); }
    ~ScaleGuard() { kit::SetDesignerScale(0.0); }
};

TEST(Form, ControlsAreNumberedFrom1000InCreationOrder) {
    SampleForm form(nullptr, 0);
    ASSERT_TRUE(form.Create());
    EXPECT_NE(qobject_cast<QLabel*>(form.Control(1000)), nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(form.Control(1001 + i), form.Buttons[static_cast<std::size_t>(i)]);
        EXPECT_EQ(form.ControlId(form.Buttons[static_cast<std::size_t>(i)]), 1001 + i);
    }
    EXPECT_NE(dynamic_cast<kit::Grid*>(form.Control(1010)), nullptr);
    // The eleven controls take 1000 to 1010, so the numbers just outside that range give null.
    EXPECT_EQ(form.Control(1011), nullptr);
    EXPECT_EQ(form.Control(999), nullptr);
    EXPECT_EQ(form.windowTitle(), "SAMPLE FORM");
}

TEST(Form, DesignerPlacesAreScaledFrom96Dpi) {
    {
        ScaleGuard scale(1.0);
        SampleForm form(nullptr, 0);
        form.Create();
        EXPECT_EQ(form.Control(1000)->geometry(), QRect(8, 8, 80, 20));
        EXPECT_EQ(form.Client()->size(), QSize(400, 300));
    }
    {
        // 120 / 96 is 1.25, so the label at 8, 8 sized 80 by 20 moves to 10, 10 with 100 by 25,
        // and the client area grows from 400 by 300 to 500 by 375.
        ScaleGuard scale(1.25);  // 120 DPI
        SampleForm form(nullptr, 0);
        form.Create();
        EXPECT_EQ(form.Control(1000)->geometry(), QRect(10, 10, 100, 25));
        EXPECT_EQ(form.Client()->size(), QSize(500, 375));
    }
}

TEST(Form, ArrayHandlersReceiveTheElementIndex) {
    SampleForm form(nullptr, 0);
    form.Create();
    // The last button is clicked before the first, so the result shows both the index and the
    // order of the calls.
    form.Buttons[2]->click();
    form.Buttons[0]->click();
    EXPECT_EQ(form.Pressed, (std::vector<int>{2, 0}));
}

TEST(Form, LabelsShowMnemonicTextAndReportClicks) {
    SampleForm form(nullptr, 0);
    form.Create();
    EXPECT_EQ(form.Text(1000), "1. Teams");
    // The release alone counts as a click on a label, so no press is sent before it.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(form.Control(1000), &release);
    EXPECT_EQ(form.LabelClicks, (std::vector<int>{0}));
}

TEST(Form, TextsMoveAsWindows1252Bytes) {
    SampleForm form(nullptr, 0);
    form.Create();
    // In Windows-1252 the byte E9 is e with an acute accent and 80 is the euro sign. The edit must
    // hold them as Unicode, and Text must give the same bytes back.
    form.SetText(1004, "Jos\xE9 \x80");
    EXPECT_EQ(qobject_cast<QLineEdit*>(form.Control(1004))->text(), QString::fromUtf8("Jos\u00E9 \u20AC"));
    EXPECT_EQ(form.Text(1004), "Jos\xE9 \x80");
    EXPECT_EQ(qobject_cast<QLineEdit*>(form.Control(1004))->alignment() & Qt::AlignRight, Qt::AlignRight);
}

TEST(Form, OptionsExcludeEachOtherWithinTheirGroupOnly) {
    SampleForm form(nullptr, 0);
    form.Create();
    auto* position = qobject_cast<QRadioButton*>(form.Control(1006));
    auto* points = qobject_cast<QRadioButton*>(form.Control(1007));
    auto* yes = qobject_cast<QRadioButton*>(form.Control(1008));
    position->click();
    // Yes is chosen between the two options of group 1. It must still be checked after Team Points
    // has taken the place of Team Position.
    yes->click();
    points->click();
    EXPECT_FALSE(position->isChecked());
    EXPECT_TRUE(points->isChecked());
    EXPECT_TRUE(yes->isChecked());
}

TEST(Form, EditReportsEveryFocusLossAndEnterMovesOn) {
    SampleForm form(nullptr, 0);
    form.Create();
    form.show();
    QApplication::setActiveWindow(&form);
    auto* first = form.Control(1004);
    first->setFocus();
    ASSERT_TRUE(first->hasFocus());
    // Enter has to act like Tab here: the focus goes from edit 1004 to 1005, and leaving the first
    // edit gives the first report.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(first, &enter);
    EXPECT_TRUE(form.Control(1005)->hasFocus());
    EXPECT_EQ(form.EditsLeft, 1);
    first->setFocus();
    form.Control(1005)->setFocus();
    EXPECT_EQ(form.EditsLeft, 2);  // unchanged text still reports
}

TEST(Form, CloseBoxAndEscapeRunTheHookAndOnlyCloseFormEndsTheForm) {
    SampleForm form(nullptr, 0);
    form.Create();
    form.show();
    form.close();
    EXPECT_EQ(form.CloseBoxes, 1);
    EXPECT_TRUE(form.isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&form, &escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.CloseBoxes, 2);
    // The form's hook merely counts, so it takes this direct call to hide the form. Its argument
    // becomes both the close value and the dialog result.
    form.CloseForm(3);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.CloseValue(), 3);
    EXPECT_EQ(form.result(), 3);
}

TEST(Form, ShowGivesTheCloseValueOrMinusOneWhenNotCreated) {
    refuseOrClose = 5;
    // The arguments after the owner are 1 for a modal run and the user number 2. ShowForm comes
    // back once the timer set in Init has closed the form with 5 + 2.
    EXPECT_EQ(kit::ShowForm<ShownForm>(nullptr, 1, 2), 7);
    refuseOrClose = -1;
    EXPECT_EQ(kit::ShowForm<ShownForm>(nullptr, 1, 0), -1);
}

// Closes itself while it is being created, as the error box's exit choice does during start-up.
class ClosedAtCreationForm : public SampleForm {
public:
    // CloseForm then runs inside Init, before the form has been shown. The value is 4 plus the
    // user number.
    ClosedAtCreationForm(QWidget* owner, int user) : SampleForm(owner, user) { CloseInInit = 4 + user; }
};

TEST(Form, AFormClosedDuringItsCreationNeverRuns) {
    // Were the form to run, this would end its loop with 99 instead of hanging the test.
    bool ran = false;
    // Queued before the form is made, this would fire in the form's modal loop. If there is no
    // such loop, it waits for the processEvents call below, finds no modal dialog and leaves ran
    // false.
    QTimer::singleShot(0, [&ran] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ran = true;
            modal->done(99);
        }
    });
    EXPECT_EQ(kit::ShowForm<ClosedAtCreationForm>(nullptr, 1, 1), 5);
    QApplication::processEvents();
    EXPECT_FALSE(ran);
    const int before = static_cast<int>(QApplication::topLevelWidgets().size());
    // The same holds for a modeless form: ShowForm gives the close value 4 and leaves no top-level
    // window behind.
    EXPECT_EQ(kit::ShowForm<ClosedAtCreationForm>(nullptr, 0, 0), 4);
    EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), before);
}

TEST(Form, ModelessFormIsShownAndDeletedWhenItCloses) {
    // With user 0 the form has a pending close with 0, but that timer needs a turn of the event
    // loop. The test gives it none, so the form is still visible when it is looked up below.
    refuseOrClose = 0;
    const int before = static_cast<int>(QApplication::topLevelWidgets().size());
    EXPECT_EQ(kit::ShowForm<ShownForm>(nullptr, 0, 0), 0);
    ShownForm* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<ShownForm*>(widget)) shown = form;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // The pointer turns null when the form is deleted, so the test can ask about the form
    // afterwards without touching it.
    QPointer<ShownForm> watch(shown);
    shown->CloseForm(0);
    // The form is deleted later, not inside CloseForm. No event loop runs here, so the test has to
    // deliver the deferred deletion itself.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), before);
}

TEST(Form, RichEditTextMovesAsPlainTextWithCrLf) {
    SampleForm form(nullptr, 0);
    // The control is added to a form on which Create was never called. The bytes 93 and 94 are the
    // curly quotes of Windows-1252. Line ends are a bare newline inside the edit and become CR LF
    // again on the way out.
    QTextEdit* edit = form.AddTextEdit("Line one\r\nLine \x93two\x94", {0, 0, 100, 50}, true);
    EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("Line one\nLine \u201Ctwo\u201D"));
    EXPECT_EQ(kit::GetRichEditText(edit), "Line one\r\nLine \x93two\x94");
}

TEST(Form, ComboChoiceIsTakenWhenTheListCloses) {
    SampleForm form(nullptr, 0);
    int closed = 0;
    kit::ComboBox* combo = form.AddCombo({0, 0, 100, 23}, [&closed] { ++closed; });
    combo->AddItem("Bowling");
    combo->AddItem("Golf");
    combo->Select(0);
    combo->SetClosedListKeys(kit::ComboBox::ClosedListKeys::Ignored);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(combo, &down);
    EXPECT_EQ(combo->Selected(), 0);  // the arrow keys with the list closed are not a choice, nor do they move it
    EXPECT_EQ(closed, 0);
    // Select reports nothing. The single report counted below comes from the list closing, even
    // though nothing was picked while it was open.
    combo->Select(1);
    combo->showPopup();
    combo->hidePopup();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(combo->SelectedText(), "Golf");
}

// A grid whose typed values are checked when the grid's notification is handled (a game above 300 is refused
// with a beep and the old value put back), a field checked as the focus leaves it (blank refused with a beep),
// and the ways a form acts: a button, a list, a combo, a check box, options, a menu command and the close box.
class SettleForm : public kit::Form {
public:
    SettleForm() : Form(nullptr, "SETTLE FORM", 400, 300) {}
    kit::Grid* Scores = nullptr;
    QLineEdit* Field = nullptr;
    QPushButton* Ok = nullptr;
    QListWidget* List = nullptr;
    kit::ComboBox* Combo = nullptr;
    QCheckBox* Check = nullptr;
    std::vector<QRadioButton*> Options;
    // The order of events across all the handlers. Comparing the whole list shows both that a
    // check ran before an action and that nothing else ran.
    std::vector<std::string> Seen;

protected:
    void CreateControls() override {
        SetMenu({{0, "&File"}, {1, "&Save"}});
        Scores = AddGrid("r2/c2", {8, 8, 300, 80});
        // The check is posted, not run at once, so there is a moment when the cell holds a value
        // nobody has checked. An action of the form must run the waiting check before its own
        // handler.
        Scores->OnCellEdited = [this](int row, int column) {
            Post([this, row, column] {
                const std::string text = Scores->Cell(row, column);
                // The leading 0 keeps stoi from throwing on an empty cell: "" is read as 0, and
                // "250" as 0250, which is still 250 in base ten.
                if (std::stoi("0" + text) > 300) {
                    kit::Svc().Beep();
                    Scores->SetCell(row, column, "0");
                }
                // Records the text as it was typed, not as it was corrected. A refused 350 gives
                // "handled 350" although the cell now holds 0.
                Seen.push_back("handled " + text);
            });
        };
        Field = AddEdit("7", {8, 100, 100, 24}, [this] {
            if (Field->text().trimmed().isEmpty()) {
                kit::Svc().Beep();
                Field->setText("7");
            }
            // Unlike the grid's entry, this one is read after the correction, so a blank field is
            // recorded as "settled 7".
            Seen.push_back("settled " + Field->text().toStdString());
        });
        Ok = AddButton("OK", {8, 130, 50, 24}, [this] { Seen.push_back("OK with " + Scores->Cell(1, 1)); });
        List = AddList({120, 100, 100, 60}, [this] { Seen.push_back("list"); });
        List->addItem("Week 1");
        Combo = AddCombo({240, 100, 100, 24}, [this] { Seen.push_back("combo"); });
        Combo->AddItem("Team 1");
        Check = AddCheck("Absentee", {8, 170, 100, 20}, [this] {
            Seen.push_back(std::string("check ") + (Check->isChecked() ? "on" : "off") + " with " + Scores->Cell(1, 1));
        });
        for (int k = 0; k < 2; ++k) {
            Options.push_back(AddOption("Rule " + std::to_string(k), {120, 170 + 22 * k, 100, 20}, 1, [this, k] {
                Seen.push_back("option " + std::to_string(k) + " with " + Scores->Cell(1, 1));
            }));
        }
        // Option 0 starts as the choice, so a refused click on option 1 has something to go back
        // to.
        Options[0]->setChecked(true);
    }
    void OnMenuCommand(int id) override { Seen.push_back("menu " + std::to_string(id)); }
    // Does not close the form, so one form can serve several cases in a row.
    void OnCloseBox() override { Seen.push_back("close box"); }
};

class FormSettling : public ::testing::Test {
protected:
    void SetUp() override {
        form.Create();
        form.show();
        QApplication::setActiveWindow(&form);
        form.activateWindow();
        QApplication::processEvents();
    }
    // The user types into a cell; the editor is still open.
    void TypeIntoCell(const std::string& text) {
        form.Scores->setFocus();
        // Qt counts rows and columns from 0 while Cell and SetCell count from 1, so this is the
        // cell the tests read as Cell(1, 1).
        form.Scores->setCurrentCell(0, 0);
        form.Scores->editItem(form.Scores->item(0, 0));
        // The editor of this edit (an earlier one may still wait for its deletion).
        auto* editor = qobject_cast<QLineEdit*>(form.Scores->indexWidget(form.Scores->model()->index(0, 0)));
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        // Changes the editor's text without committing it, so the grid still has the old value
        // until the form settles the editor.
        editor->setText(QString::fromStdString(text));
        // Drops whatever the focus changes above have recorded, so a test sees just what its own
        // action causes.
        form.Seen.clear();
    }
    // A click whose press and release arrive together: nothing queued in between has run.
    void Click(QWidget* control) {
        const QPointF centre(control->width() / 2.0, control->height() / 2.0);
        // sendEvent calls the control directly and runs no event loop. If the form did not run the
        // posted check by itself, the button's handler would come first.
        QMouseEvent press(QEvent::MouseButtonPress, centre, control->mapToGlobal(centre), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, control->mapToGlobal(centre), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &press);
        QApplication::sendEvent(control, &release);
    }
    SettleForm form;
};

TEST_F(FormSettling, AClickWithACellEditorOpenActsOnTheCommittedAndCheckedValue) {
    TypeIntoCell("250");
    Click(form.Ok);
    EXPECT_EQ(form.Seen, (std::vector<std::string>{"handled 250", "OK with 250"}));
    QApplication::processEvents();
    // A check that had been run but was still queued would now add a second "handled 250".
    EXPECT_EQ(form.Seen.size(), 2u);  // the notification ran once
}

TEST_F(FormSettling, ARefusedValueStopsTheActionAndTheNextClickActs) {
    TypeIntoCell("350");
    // The click commits 350, the check beeps and puts 0 in the cell, and the form drops the click.
    // Nothing waits any more at the second click, so OK runs and sees 0.
    Click(form.Ok);
    EXPECT_EQ(form.Seen, (std::vector<std::string>{"handled 350"}));
    EXPECT_EQ(form.Scores->Cell(1, 1), "0");
    Click(form.Ok);
    EXPECT_EQ(form.Seen, (std::vector<std::string>{"handled 350", "OK with 0"}));
}

TEST_F(FormSettling, EveryWayOfActingSettlesTheOpenEditorFirst) {
    struct Case {
        const char* Name;
        std::function<void(SettleForm&)> Act;
        std::string Action;
    };
    // Each case acts through its own route. The menu number is 6001 because the entry "&File" has
    // taken 6000.
    const std::vector<Case> cases = {
        {"list", [](SettleForm& f) { emit f.List->itemClicked(f.List->item(0)); }, "list"},
        {"combo",
         [](SettleForm& f) {
             f.Combo->showPopup();
             f.Combo->hidePopup();
         },
         "combo"},
        {"menu", [](SettleForm& f) { f.FormMenu()->Trigger(6001); }, "menu 6001"},
        {"close box", [](SettleForm& f) { f.close(); }, "close box"},
        {"Escape",
         [](SettleForm& f) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&f, &escape);
         },
         "close box"},
    };
    // Counted up before use, so the cases type 121, 122 and so on. No case types the value the
    // cell already holds.
    int score = 120;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string typed = std::to_string(++score);
        TypeIntoCell(typed);
        c.Act(form);
        EXPECT_EQ(form.Seen, (std::vector<std::string>{"handled " + typed, c.Action}));
    }
}

// A check box or an option clicked while a cell is edited: the handler sees the committed cell; a refused value
// stops the choice and puts the control back as it was, and the next click chooses.
TEST_F(FormSettling, AChoiceOfACheckOrAnOptionSettlesTheOpenEditorFirstAndARefusalPutsItBack) {
    struct Case {
        const char* Name;
        std::function<QAbstractButton*(SettleForm&)> Control;
        std::string Chosen;
        // True while the control is as it was before the click. It is asked after the refusal and,
        // with the opposite answer expected, after the accepted click.
        std::function<bool(SettleForm&)> AsBefore;
    };
    const Case cases[] = {
        {"check box", [](SettleForm& f) { return f.Check; }, "check on",
         [](SettleForm& f) { return !f.Check->isChecked(); }},
        {"option", [](SettleForm& f) { return f.Options[1]; }, "option 1",
         [](SettleForm& f) { return f.Options[0]->isChecked() && !f.Options[1]->isChecked(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QAbstractButton* control = c.Control(form);
        TypeIntoCell("350");
        Click(control);
        EXPECT_EQ(form.Seen, (std::vector<std::string>{"handled 350"}));
        // Qt turns a check box or option over before its handler runs, so a refused choice needs
        // putting back and not just a skipped handler.
        EXPECT_TRUE(c.AsBefore(form));
        EXPECT_EQ(form.Scores->Cell(1, 1), "0");
        TypeIntoCell("250");
        Click(control);
        EXPECT_EQ(form.Seen, (std::vector<std::string>{"handled 250", c.Chosen + " with 250"}));
        EXPECT_FALSE(c.AsBefore(form));
        // Back as the next case expects it.
        form.Check->setChecked(false);
        form.Options[0]->setChecked(true);
    }
}

TEST_F(FormSettling, TheCloseBoxAndEscapeRunTheFocusedFieldsCheckFirstAndARefusalKeepsTheFormOpen) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        form.Field->setFocus();
        ASSERT_TRUE(form.Field->hasFocus());
        const auto closeBox = [&] {
            if (escape) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&form, &key);
            } else {
                form.close();
            }
        };
        form.Seen.clear();
        form.Field->setText("12");
        closeBox();
        EXPECT_EQ(form.Seen, (std::vector<std::string>{"settled 12", "close box"}));
        form.Seen.clear();
        // Two blanks count as empty. The check beeps and restores 7, and that refusal stops the
        // close, so no "close box" follows.
        form.Field->setText("  ");
        closeBox();
        EXPECT_EQ(form.Seen, (std::vector<std::string>{"settled 7"}));
    }
}

// A grid whose rows are recounted as the focus leaves it: a recount tells, with a box, that row 2 still has no name,
// and changes nothing. A typed game above 300 is refused as in SettleForm: a beep, and the old value put back.
// The team list takes the item a key moves it to as a choice.
class StateNoticeForm : public kit::Form {
public:
    StateNoticeForm() : Form(nullptr, "STATE NOTICE FORM", 400, 300) {}
    // The grid's focus loss as the form is taken down recounts nothing: the form is no longer whole by then.
    ~StateNoticeForm() override { *m_whole = false; }
    kit::Grid* Scores = nullptr;
    QPushButton* Ok = nullptr;
    kit::ComboBox* Teams = nullptr;
    std::vector<std::string> Seen;

protected:
    void CreateControls() override {
        Scores = AddGrid("r2/c2", {8, 8, 300, 80});
        Scores->SetCell(1, 1, "120");
        // This text is what Recount takes for a missing name, so the form starts with a notice to
        // give.
        Scores->SetCell(2, 2, "SELECT A NAME");
        Scores->setFocusPolicy(Qt::StrongFocus);
        // The handler holds its own copy of the shared flag, which therefore outlives the form.
        // The flag is tested first, so CloseRequested is not called on a form that is being
        // destroyed.
        kit::OnFocusLost(Scores, [this, whole = m_whole] {
            if (*whole && !CloseRequested()) Post([this] { Recount(); });
        });
        Scores->OnCellEdited = [this](int row, int column) {
            Post([this, row, column] {
                if (std::stoi("0" + Scores->Cell(row, column)) > 300) {
                    kit::Svc().Beep();
                    Scores->SetCell(row, column, "0");
                }
                // Reads the cell again after the correction, so a typed 350 is recorded as
                // "checked 0".
                Seen.push_back("checked " + Scores->Cell(row, column));
            });
        };
        Ok = AddButton("OK", {8, 130, 50, 24}, [this] { Seen.push_back("OK"); });
        Teams = AddCombo({120, 130, 100, 24}, [this] { Seen.push_back("team " + Teams->SelectedText()); });
        // In this mode an arrow key on the closed list both moves it and counts as a choice, which
        // the test of the key move depends on.
        Teams->SetClosedListKeys(kit::ComboBox::ClosedListKeys::Choose);
        for (const char* team : {"TEAM 1", "TEAM 2", "TEAM 3"}) Teams->AddItem(team);
        Teams->Select(0);
    }
    void OnCloseBox() override {
        Seen.push_back("close box");
        CloseForm(0);
    }

private:
    std::shared_ptr<bool> m_whole = std::make_shared<bool>(true);
    void Recount() {
        // rfind with start 0 can match at the very beginning only, so this asks whether the cell's
        // text starts with SELECT.
        if (Scores->Cell(2, 2).rfind("SELECT", 0) == 0) {
            kit::Svc().MessageBox("A name is missing", "MISSING NAME", kit::MbOk);
            Seen.push_back("name missing");
        }
    }
};

class StateNotices : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    // A new form, shown and active.
    void Open() {
        // The new form is built before the old one is destroyed. The old form's destructor clears
        // its flag, so the focus it loses on the way out posts no recount.
        owned = std::make_unique<StateNoticeForm>();
        owned->Create();
        owned->show();
        QApplication::setActiveWindow(owned.get());
        owned->activateWindow();
        QApplication::processEvents();
    }
    // A value typed into a cell and committed as the grid commits it, its check posted and not yet run.
    void CommitTyped(int row, int column, const std::string& text) {
        // Rows and columns are counted from 1 here, as in Cell, and turned into Qt's count from 0
        // below.
        form().Scores->setFocus();
        form().Scores->setCurrentCell(row - 1, column - 1);
        form().Scores->editItem(form().Scores->item(row - 1, column - 1));
        auto* editor =
            qobject_cast<QLineEdit*>(form().Scores->indexWidget(form().Scores->model()->index(row - 1, column - 1)));
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromStdString(text));
        // The value is now in the cell and its check is queued. No events are processed here, so
        // the test's next action meets a check that has yet to run.
        form().Scores->CommitOpenEditor();
    }
    std::unique_ptr<StateNoticeForm> owned;
    StateNoticeForm& form() { return *owned; }
};

// The focus in the grid: leaving the form the grid's recount tells once more that a name is missing. That notice
// refuses nothing the user typed, so the action runs at the first press.
TEST_F(StateNotices, ANoticeAboutTheFormsStateDoesNotHoldBackTheAction) {
    struct Case {
        const char* Name;
        std::function<void(StateNoticeForm&)> Act;
        std::string Action;
    };
    const Case cases[] = {
        {"Escape in the grid", [](StateNoticeForm& f) { QTest::keyClick(f.Scores, Qt::Key_Escape); }, "close box"},
        {"close box", [](StateNoticeForm& f) { f.close(); }, "close box"},
        {"click on OK", [](StateNoticeForm& f) { QTest::mouseClick(f.Ok, Qt::LeftButton); }, "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Two of the cases really close the form, so each case starts with a fresh one.
        Open();
        form().Scores->setFocus();
        form().Scores->setCurrentCell(0, 0);
        ASSERT_TRUE(form().Scores->hasFocus());
        form().Seen.clear();
        // The count runs on across the cases, so the test compares it with its value just before
        // the action.
        const unsigned long notices = kit::NoticesShown();
        c.Act(form());
        // The recount comes first because losing the focus posts it and the form runs posted work
        // before it acts. Its box is a notice and not a refusal, so the action still follows.
        EXPECT_EQ(form().Seen, (std::vector<std::string>{"name missing", c.Action}));
        EXPECT_EQ(kit::NoticesShown(), notices + 1);
        QApplication::processEvents();
        // A second recount, for instance from the focus the form loses as it closes, would make
        // the list longer. OnFocusLost's handler prevents that by asking CloseRequested.
        EXPECT_EQ(form().Seen.size(), 2u);
        EXPECT_EQ(form().CloseRequested(), c.Action == "close box");
    }
}

// A key moves the closed team list; the check still waiting on a typed value refuses it, and the list is put back on
// the team the form shows. Accepted, the team moved to is chosen.
TEST_F(StateNotices, AKeyMoveOfTheTeamListThatTheFormDoesNotActOnIsPutBack) {
    struct Case {
        const char* Typed;
        std::vector<std::string> Seen;
        int Shown;
    };
    // 350 is corrected to 0 and refused with a beep, so the list goes back to team 0 and no choice
    // is reported. 250 passes, so the arrow key's move to team 1 stands.
    const Case cases[] = {
        {"350", {"checked 0"}, 0},
        {"250", {"checked 250", "team TEAM 2"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        form().Teams->Select(0);
        // With a name in the cell the recount finds nothing missing, so the grid's loss of focus
        // adds neither a box nor an entry.
        form().Scores->SetCell(2, 2, "T1P1");
        CommitTyped(1, 1, c.Typed);
        // Clearing after the commit loses nothing, because the check is still queued and has
        // recorded nothing yet.
        form().Seen.clear();
        form().Teams->setFocus();
        QTest::keyClick(form().Teams, Qt::Key_Down);
        EXPECT_EQ(form().Seen, c.Seen);
        EXPECT_EQ(form().Teams->Selected(), c.Shown);
        QApplication::processEvents();
        EXPECT_EQ(form().Seen, c.Seen);
    }
}

// A grid whose check refuses a game above 300 without a word, as some checks must: the cell's old value is put back
// and the refusal only counted. The form's ways of acting then do not run, and the user hears why.
class SilentRefusalForm : public kit::Form {
public:
    SilentRefusalForm() : Form(nullptr, "SILENT REFUSAL FORM", 400, 300) {}
    kit::Grid* Scores = nullptr;
    QPushButton* Ok = nullptr;
    kit::ComboBox* Teams = nullptr;
    std::vector<std::string> Seen;

protected:
    void CreateControls() override {
        Scores = AddGrid("r2/c2", {8, 8, 300, 80});
        Scores->SetCell(1, 1, "120");
        Scores->OnCellEdited = [this](int row, int column) {
            Post([this, row, column] {
                if (std::stoi("0" + Scores->Cell(row, column)) > 300) {
                    Scores->SetCell(row, column, m_kept);
                    // The check gives no beep or box that the form could take as a sign of
                    // refusal, so it has to report the refusal itself. Without this call the
                    // waiting action would go ahead.
                    kit::NoteSilentRefusal();
                    Seen.push_back("refused");
                } else {
                    // The value just accepted becomes the one the next refusal puts back.
                    m_kept = Scores->Cell(row, column);
                    Seen.push_back("taken " + m_kept);
                }
            });
        };
        Ok = AddButton("OK", {8, 130, 50, 24}, [this] { Seen.push_back("OK"); });
        Teams = AddCombo({120, 130, 100, 24}, [this] { Seen.push_back("team " + Teams->SelectedText()); });
        for (const char* team : {"TEAM 1", "TEAM 2"}) Teams->AddItem(team);
        Teams->Select(0);
    }
    void OnCloseBox() override { Seen.push_back("close box"); }

private:
    // Must match the text CreateControls puts into cell 1, 1, or the first refusal would restore
    // something the cell never held.
    std::string m_kept = "120";
};

// Runs the silent form on scripted services, so beeps and boxes are counted and not really given.
// The services are declared before the form and so are destroyed after it.
class SilentRefusals : public ::testing::Test {
protected:
    void SetUp() override {
        kit::InstallServices(&services);
        form.Create();
        form.show();
        QApplication::setActiveWindow(&form);
        form.activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override { kit::InstallServices(nullptr); }
    // Keys typed into the first cell: a click on it, then the keys (the first opens its editor, which stays open).
    void TypeIntoCell(const std::string& text) {
        // The form active again (the team list's drop-down was).
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
        ClickGridCell(form.Scores, 1, 1);
        // The focus is looked up anew for each key: the first goes to the grid and opens the
        // editor, and the rest must go to that editor.
        for (char key : text) QTest::keyClick(QApplication::focusWidget(), key);
        ASSERT_TRUE(form.Scores->EditorOpen());
        form.Seen.clear();
    }
    ScriptedServices services;
    SilentRefusalForm form;
};

// Every way of acting with a refused value in the open editor: the action is held back with a beep, once, and
// nothing else is shown; the next one, with a value the check takes, runs without a beep.
TEST_F(SilentRefusals, AnActionHeldBackByARefusalThatSaidNothingBeeps) {
    struct Case {
        const char* Name;
        std::function<void(SilentRefusalForm&)> Act;
        std::string Action;
    };
    const Case cases[] = {
        {"click on OK", [](SilentRefusalForm& f) { QTest::mouseClick(f.Ok, Qt::LeftButton); }, "OK"},
        {"team chosen",
         [](SilentRefusalForm& f) {
             // Opening and closing the list without picking counts as choosing the team already
             // shown, hence "team TEAM 1".
             f.Teams->showPopup();
             f.Teams->hidePopup();
         },
         "team TEAM 1"},
        {"close box", [](SilentRefusalForm& f) { f.close(); }, "close box"},
    };
    int score = 250;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        services.Beeps = 0;
        TypeIntoCell("350");
        c.Act(form);
        EXPECT_EQ(form.Seen, (std::vector<std::string>{"refused"}));
        EXPECT_EQ(services.Beeps, 1);
        EXPECT_TRUE(services.Shown.empty());
        // The refusal restores the last accepted value. That is 120 in the first case, where score
        // is still 250. In the second, score is 251 and the cell holds the 250 accepted before it.
        EXPECT_EQ(form.Scores->Cell(1, 1), score == 250 ? "120" : std::to_string(score - 1));
        QApplication::processEvents();
        EXPECT_EQ(form.Seen.size(), 1u);

        const std::string typed = std::to_string(score++);
        TypeIntoCell(typed);
        c.Act(form);
        EXPECT_EQ(form.Seen, (std::vector<std::string>{"taken " + typed, c.Action}));
        // Still the one beep of the refusal: the accepted action has added none.
        EXPECT_EQ(services.Beeps, 1);
    }
}

// Menu tables: identifiers from 6000 in table order; separators use up a number.
const std::vector<kit::MenuEntry> Table = {
    {0, "&File"},                           // 6000
    {1, "&New\tCtrl+N"},                    // 6001
    {1, "&Save\tCtrl+S", kit::MenuGreyed},  // 6002
    {1, "-"},                               // 6003
    {1, "&Export"},                         // 6004
    {2, "&Raw Scores", kit::MenuGreyed},    // 6005
    {1, "E&xit\tAlt+F4"},                   // 6006
    {0, "&Option"},                         // 6007
    {1, "&Tool Tips", kit::MenuChecked},    // 6008
    {0, "&Help"},                           // 6009
    {1, "&Contents\tF1"},                   // 6010
};

// A form whose handlers use its own members, which are gone once its destructor has run.
bool focusFormDestroyed = false;
// The two flags and the counter are globals because they are read and written when the forms' own
// members may already be gone.
bool hostFormDestroyed = false;
int handlersAfterDestruction = 0;
// Closes itself with 3 while its edit has the focus. Its handlers all go through Note, which
// counts those that come too late.
class FocusForm : public kit::Form {
public:
    FocusForm(QWidget* owner, int user) : Form(owner, "FOCUS FORM", 200, 100, user) {}
    ~FocusForm() override { focusFormDestroyed = true; }
    QLineEdit* Edit = nullptr;
    kit::ComboBox* Combo = nullptr;
    std::vector<std::string> Seen;

protected:
    void CreateControls() override {
        Edit = AddEdit("", {8, 8, 100, 24}, [this] { Note("edit"); });
        AddEdit("", {8, 40, 100, 24}, [this] { Note("second"); });
        Combo = AddCombo({8, 70, 100, 24}, [this] { Note("combo"); });
        Combo->AddItem("A");
        // Connected directly and not through an Add operation, so a plain Qt connection made by a
        // form is covered as well.
        connect(Edit, &QLineEdit::textChanged, this, [this] { Note("text"); });
    }
    int Init() override {
        // Runs once the event loop turns, so under ShowForm the form is already in its modal loop
        // when it closes with the edit focused.
        QTimer::singleShot(0, this, [this] {
            activateWindow();
            Edit->setFocus();
            CloseForm(3);
        });
        return 0;
    }

private:
    void Note(const std::string& what) {
        // Counts the late call before Seen is touched, since Seen is gone once the form's
        // destructor has finished.
        if (focusFormDestroyed || hostFormDestroyed) ++handlersAfterDestruction;
        Seen.push_back(what);
    }
};

TEST(Form, AFormDestroyedWithAFocusedEditHearsNothingFromItsControls) {
    focusFormDestroyed = false;
    handlersAfterDestruction = 0;
    auto* form = new FocusForm(nullptr, 0);
    ASSERT_TRUE(form->Create());
    form->show();
    QApplication::setActiveWindow(form);
    form->activateWindow();
    QApplication::processEvents();
    form->Edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form->Edit);
    // Gives the list a block of memory that is freed with the form, so a late handler would write
    // into freed memory and not just raise the counter.
    form->Seen.assign(40, "filler");
    // The child widgets are deleted by the base class, after FocusForm's own members. The focused
    // edit therefore goes away at a moment when its handler could no longer use them.
    delete form;
    EXPECT_TRUE(focusFormDestroyed);
    EXPECT_EQ(handlersAfterDestruction, 0);
}

// A form that holds another form as a page inside it.
class HostForm : public kit::Form {
public:
    HostForm() : Form(nullptr, "HOST FORM", 300, 200) {
        Page = new FocusForm(this, 0);
        // Without the window flags the page is laid inside its host and does not open as a window
        // of its own.
        Page->setWindowFlags(Qt::Widget);
        Page->Create();
    }
    // The flag is set before the base class deletes the page. A handler of the page that runs in
    // between is counted as late although the page itself is still whole.
    ~HostForm() override { hostFormDestroyed = true; }
    FocusForm* Page;
};

TEST(Form, APageInsideADestroyedFormHearsNothingOnceItsHostIsGone) {
    // The flags are shared by the tests and stay set after each one, so they have to be reset
    // before a form is made.
    focusFormDestroyed = false;
    hostFormDestroyed = false;
    handlersAfterDestruction = 0;
    auto* host = new HostForm;
    host->show();
    QApplication::setActiveWindow(host);
    host->activateWindow();
    QApplication::processEvents();
    host->Page->Edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), host->Page->Edit);
    delete host;
    EXPECT_TRUE(focusFormDestroyed);
    EXPECT_EQ(handlersAfterDestruction, 0);
}

TEST(Form, AFormShownModallyAndClosedWithAFocusedEditHearsNothingAfterItsEnd) {
    focusFormDestroyed = false;
    handlersAfterDestruction = 0;
    // The 3 comes from the timer in FocusForm's Init, which proves that the form ran and closed
    // itself with the edit focused.
    EXPECT_EQ(kit::ShowForm<FocusForm>(nullptr, 1, 0), 3);
    EXPECT_TRUE(focusFormDestroyed);
    EXPECT_EQ(handlersAfterDestruction, 0);
}

TEST(Menu, EntriesAreNumberedInTableOrderWithSeparatorsUsingANumber) {
    SampleForm form(nullptr, 0);
    kit::Menu* menu = form.SetMenu(Table);
    EXPECT_EQ(menu->Text(6001), "&New\tCtrl+N");
    EXPECT_EQ(menu->Text(6004), "&Export");
    EXPECT_EQ(menu->Text(6005), "&Raw Scores");
    EXPECT_EQ(menu->Text(6006), "E&xit\tAlt+F4");
    EXPECT_EQ(menu->Text(6010), "&Contents\tF1");
    // The separator uses up 6003, which is why Export is 6004, but there is no item to be found
    // under that number.
    EXPECT_FALSE(menu->Has(6003));
    ASSERT_EQ(menu->Bar()->actions().size(), 3);
    EXPECT_EQ(menu->Bar()->actions()[0]->text(), "&File");
    EXPECT_TRUE(menu->IsGreyed(6002));
    EXPECT_TRUE(menu->IsGreyed(6005));
    EXPECT_FALSE(menu->IsGreyed(6001));
    EXPECT_TRUE(menu->IsChecked(6008));
    // The bar lays its texts out unshaped, in the form's font.
    EXPECT_TRUE(menu->Bar()->font().styleStrategy() & QFont::PreferNoShaping);
    EXPECT_EQ(menu->Bar()->font().family(), form.font().family());
    EXPECT_EQ(menu->Bar()->font().pointSizeF(), form.font().pointSizeF());
    // The menu bar sits above the client area.
    form.show();
    // The client area begins right below the bar and keeps its designer height of 300, so the
    // window grows by the height of the bar.
    EXPECT_EQ(form.Client()->mapTo(&form, QPoint(0, 0)).y(), menu->Bar()->sizeHint().height());
    EXPECT_EQ(form.Client()->height(), 300);
}

TEST(Menu, ItemsAreGreyedEnabledAndCheckedByIdentifier) {
    SampleForm form(nullptr, 0);
    kit::Menu* menu = form.SetMenu(Table);
    // Each call reverses what the table set: 6002 starts greyed, 6001 enabled, 6008 checked and
    // 6005 unchecked.
    menu->Enable(6002);
    menu->Grey(6001);
    menu->Check(6008, false);
    menu->Check(6005, true);
    EXPECT_FALSE(menu->IsGreyed(6002));
    EXPECT_TRUE(menu->IsGreyed(6001));
    EXPECT_FALSE(menu->IsChecked(6008));
    // A check mark stays when the item's enabled state changes.
    menu->Enable(6005);
    EXPECT_TRUE(menu->IsChecked(6005));
    menu->Grey(6005);
    EXPECT_TRUE(menu->IsChecked(6005));
}

TEST(Menu, ClicksSendCommandsAndGreyedItemsSendNothing) {
    SampleForm form(nullptr, 0);
    kit::Menu* menu = form.SetMenu(Table);
    menu->Trigger(6001);
    menu->Trigger(6002);  // greyed
    menu->Trigger(6008);
    EXPECT_EQ(form.Commands, (std::vector<int>{6001, 6008}));
    // Clicking a checked item does not change its mark: the program sets marks itself.
    EXPECT_TRUE(menu->IsChecked(6008));
    QAction* toolTips = nullptr;
    // Leaves the last action of the second top menu, Option, in toolTips. That menu has a single
    // item, 6008.
    for (QAction* action : menu->Bar()->actions()[1]->menu()->actions()) toolTips = action;
    // Goes through Qt's own action as a real click would. Qt turns a checkable action over when it
    // is triggered, so the mark has to be put back for the last check to hold.
    toolTips->trigger();
    EXPECT_EQ(form.Commands.back(), 6008);
    EXPECT_TRUE(toolTips->isChecked());
}

TEST(Menu, ANewTableReplacesTheBarAndItsAccelerators) {
    SampleForm form(nullptr, 0);
    kit::Menu* first = form.SetMenu(Table);
    first->AddAccelerator(QKeySequence("Ctrl+N"), 6001);
    // The help menu takes the place of the whole table. The old bar must be gone at once, since
    // exactly one is found, and Ctrl+N must have gone with it.
    form.SetHelpMenu(10);
    EXPECT_EQ(form.findChildren<QMenuBar*>().size(), 1);
    form.show();
    QApplication::setActiveWindow(&form);
    QKeyEvent event(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier);
    QApplication::sendEvent(&form, &event);
    EXPECT_TRUE(form.Commands.empty());
}

TEST(Menu, AcceleratorsSendTheirCommandUnlessTheItemIsGreyed) {
    SampleForm form(nullptr, 0);
    kit::Menu* menu = form.SetMenu(Table);
    menu->AddAccelerator(QKeySequence("Ctrl+N"), 6001);
    menu->AddAccelerator(QKeySequence("Ctrl+S"), 6002);
    // F4 alone sends 6006, although the item's text names Alt+F4. The text after the tab is just
    // shown; the key comes from this call.
    menu->AddAccelerator(QKeySequence(Qt::Key_F4), 6006);
    form.show();
    QApplication::setActiveWindow(&form);
    const auto press = [&form](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&form, &event);
    };
    press(Qt::Key_N, Qt::ControlModifier);
    press(Qt::Key_S, Qt::ControlModifier);  // greyed: nothing
    press(Qt::Key_F4, Qt::NoModifier);
    EXPECT_EQ(form.Commands, (std::vector<int>{6001, 6006}));
}

TEST(SetTextColour, ColoursTheTextAndLeavesTheBackground) {
    QPushButton button;
    const QColor background = button.palette().color(QPalette::Window);
    kit::SetTextColour(&button, QColor(196, 0, 0));
    // Different widgets draw their text with different palette roles, so all three must take the
    // colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        EXPECT_EQ(button.palette().color(role), QColor(196, 0, 0)) << role;
    EXPECT_EQ(button.palette().color(QPalette::Window), background);
    EXPECT_FALSE(button.autoFillBackground());
}

}  // namespace
