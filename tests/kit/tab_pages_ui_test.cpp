// The tab control whose pages are child windows: fitting, hiding the page left and showing the one chosen.
#include "kit/tab_pages.h"

#include <QApplication>
#include <QTabBar>

#include <gtest/gtest.h>

#include "support/tab_border.h"

namespace {

TEST(TabPages, ShowsOnlyTheChosenPageFittedToTheDisplayArea) {
    QWidget window;
    window.resize(400, 300);
    auto* tabs = new kit::TabPages(&window);
    tabs->setGeometry(10, 20, 300, 200);
    tabs->SetTabHeight(22);
    QWidget* pages[3];
    for (int index = 0; index < 3; ++index) {
        pages[index] = new QWidget(&window);
        EXPECT_EQ(tabs->AddPage("Page " + std::to_string(index), pages[index]), index);
    }
    window.show();
    for (QWidget* page : pages) EXPECT_FALSE(page->isVisible());
    tabs->ShowCurrentPage();
    EXPECT_TRUE(pages[0]->isVisible());

    const QRect area = tabs->DisplayArea();
    EXPECT_EQ(area, QRect(10 + 4, 20 + 22 + 4, 300 - 8, 200 - 22 - 8));
    for (QWidget* page : pages) EXPECT_EQ(page->geometry(), area);

    tabs->Select(2);
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_TRUE(pages[2]->isVisible());
    EXPECT_EQ(tabs->CurrentIndex(), 2);
    EXPECT_EQ(tabs->Bar()->tabText(2).toStdString(), "Page 2");

    // Moving or sizing the control carries every page along.
    tabs->setGeometry(0, 0, 200, 150);
    for (QWidget* page : pages) EXPECT_EQ(page->geometry(), tabs->DisplayArea());
    EXPECT_EQ(tabs->DisplayArea(), QRect(4, 22 + 4, 200 - 8, 150 - 22 - 8));
    EXPECT_EQ(tabs->Page(3), nullptr);
}

// On a screen scaled one and a half times, a control whose top lies between two screen pixels (23 pixels down, as
// under a form's menu bar) still draws the top border of its display area, beside the tabs as below them.
TEST(TabPages, TheTopBorderOfTheDisplayAreaShowsAtAFractionalScale) {
    QWidget window;
    window.resize(300, 240);
    auto* tabs = new kit::TabPages(&window);
    tabs->setGeometry(0, 23, 300, 200);
    tabs->SetTabHeight(20);
    tabs->AddPage("A", new QWidget(&window));
    window.show();
    tabs->ShowCurrentPage();
    QApplication::processEvents();
    // Right of the only tab, from the foot of the tabs down to the display area's top, some row draws a border.
    EXPECT_TRUE(TopBorderShows(&window, tabs, 1.5));
    // The pages still lie the padding inside the border, under the tabs.
    EXPECT_EQ(tabs->DisplayArea(), QRect(4, 23 + 20 + 4, 300 - 8, 200 - 20 - 8));
}

}  // namespace
