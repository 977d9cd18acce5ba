// The base of the form tests: the league fixture with designer units taken as pixels, the form under test in
// `form`, and the help window and help folder put back after each test. For form tests only (links Qt).
#pragma once

#include <QApplication>
#include <QTextBrowser>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "kit/form.h"
#include "kit/help_window.h"
#include "kit/tooltip_window.h"
#include "kit/tooltips.h"
#include "support/league_fixture.h"

// The tooltip text the shared tooltip window holds for a control; empty when it holds none.
inline std::string TipOf(QWidget* control) {
    kit::ToolTipWindow* tips = kit::SharedToolTipWindow();
    return tips ? tips->ToolText(control).toStdString() : std::string();
}

// Builds a form with make and shows it offscreen, its first events handled; null, with a failure naming the form,
// when it would not open.
inline std::unique_ptr<kit::Form> ShowNewForm(const std::string& name,
                                              const std::function<std::unique_ptr<kit::Form>()>& make) {
    std::unique_ptr<kit::Form> form = make();
    if (!form->Create()) {
        ADD_FAILURE() << name << " would not open";
        return nullptr;
    }
    form->show();
    QApplication::processEvents();
    return form;
}

template <class F>
class FormTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        kit::SetDesignerScale(1.0);
    }
    void TearDown() override {
        form.reset();
        if (QTextBrowser* help = kit::HelpBrowser()) delete help;
        kit::SetHelpFolder({});
        kit::SetDesignerScale(0);
        LeagueTest::TearDown();
    }
    // Builds the form and shows it offscreen.
    void CreateForm() {
        form = std::make_unique<F>();
        ASSERT_TRUE(form->Create());
        form->show();
    }

    std::unique_ptr<F> form;
};

// A form of a table of forms, as its table entry gives it: Name, the boxes it shows as it opens (Boxes, answered
// OK), what it changes in the league first (Prepare) and how it is made (Make).
template <class F>
F* As(kit::Form* form) {
    return static_cast<F*>(form);
}

// The base of the tests that run one check over a table of forms on the example league, with designer units taken
// as pixels.
class ExampleLeagueFormsTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        InstallExampleLeague();
        kit::SetDesignerScale(1.0);
    }
    void TearDown() override {
        kit::SetDesignerScale(0);
        LeagueTest::TearDown();
    }

    // Opens the example league afresh and builds the entry's form, shown.
    template <class Entry>
    std::unique_ptr<kit::Form> Build(const Entry& entry) {
        EXPECT_TRUE(OpenExampleLeague());
        if (entry.Prepare) entry.Prepare();
        services.Shown.clear();
        for (const char* box : entry.Boxes) services.ExpectBox(kit::IdOk, box);
        return ShowNewForm(entry.Name, entry.Make);
    }
};
