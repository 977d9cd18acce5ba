// A tab control whose pages are separate child forms laid over its display area: each tab keeps its page's
// window, every page is fitted to the display area whenever the control moves or changes size and on every
// change of tab, the page being left is hidden, the new one shown and the focus goes to the tabs. The form that holds
// the control grows it, as it widens controls for their texts, until every page shows whole without scrolling.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QTabBar;
class QFrame;

namespace kit {

class TabPages : public QWidget {
public:
    // parent is the window the pages are children of; place the control with setGeometry.
    explicit TabPages(QWidget* parent);

    // Adds a tab that keeps the page (a child of the same parent); the page stays hidden until its tab is shown.
    int AddPage(const std::string& caption, QWidget* page);
    QWidget* Page(int index) const;
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    int CurrentIndex() const;
    // Chooses a tab as a click on it does: the old page is hidden, the new one fitted and shown.
    void Select(int index);
    // Sends the two selection notices for the current tab again (hide, then fit and show).
    void ShowCurrentPage();
    // The area under the tabs in which the pages lie, in the parent's coordinates.
    QRect DisplayArea() const;
    void FitPages();
    // Grows the control until its display area holds every page whole: a page that is a form is never smaller than
    // its client (a client widened for its texts too). True when it grew.
    bool FitToPages();
    QTabBar* Bar() const { return m_bar; }
    // The height of the tabs in pixels; 0 leaves the style's own.
    void SetTabHeight(int pixels);

    // Extra space inside the display area around the pages.
    static constexpr int Padding = 4;
    // How far the pane reaches up under the tabs, above its frame.
    static constexpr int PaneLead = 1;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    int BarHeight() const;
    void OnSelectionChanging();
    void OnSelectionChanged();

    QTabBar* m_bar;
    QFrame* m_pane;
    std::vector<QWidget*> m_pages;
    int m_shown = -1;
    int m_tabHeight = 0;
};

}  // namespace kit
