// Tab control with child-form pages.
#include "kit/tab_pages.h"

#include <QFrame>
#include <QTabBar>
#include <algorithm>

#include "kit/form.h"
#include "kit/qt_text.h"
#include "kit/text_fit.h"

namespace kit {

TabPages::TabPages(QWidget* parent) : QWidget(parent), m_bar(new QTabBar(this)), m_pane(new QFrame(this)) {
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_pane->setFrameShape(QFrame::StyledPanel);
    m_pane->lower();
    connect(m_bar, &QTabBar::currentChanged, this, [this](int) {
        OnSelectionChanging();
        OnSelectionChanged();
    });
}

int TabPages::AddPage(const std::string& caption, QWidget* page) {
    page->hide();
    m_pages.push_back(page);
    // Adding the first tab makes it current; its page is shown once the control is told to show it.
    const QSignalBlocker quiet(m_bar);
    return m_bar->addTab(ToQt(caption));
}

QWidget* TabPages::Page(int index) const {
    return index >= 0 && index < PageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

int TabPages::CurrentIndex() const {
    return m_bar->currentIndex();
}

void TabPages::Select(int index) {
    if (index == m_bar->currentIndex()) return;
    m_bar->setCurrentIndex(index);
}

void TabPages::ShowCurrentPage() {
    OnSelectionChanging();
    OnSelectionChanged();
}

QRect TabPages::DisplayArea() const {
    const QRect pane = m_pane->frameRect().translated(m_pane->pos()).adjusted(Padding, Padding, -Padding, -Padding);
    return QRect(mapToParent(pane.topLeft()), pane.size());
}

void TabPages::FitPages() {
    const QRect area = DisplayArea();
    for (QWidget* page : m_pages) page->setGeometry(area);
}

bool TabPages::FitToPages() {
    QSize pages(0, 0);
    for (QWidget* page : m_pages) {
        const auto* form = dynamic_cast<const Form*>(page);
        pages = pages.expandedTo(form ? form->Client()->minimumSize() : page->minimumSize());
    }
    // The display area as the control's size lays it out (DisplayArea once it is laid out).
    const QSize area = size() - QSize(2 * Padding, BarHeight() + 2 * Padding);
    const QSize grown = size() + (pages - area).expandedTo(QSize(0, 0));
    if (grown == size()) return false;
    resize(grown);
    // Laid out now, shown or not; a shown control asks its form to make room for it.
    resizeEvent(nullptr);
    updateGeometry();
    return true;
}

void TabPages::OnSelectionChanging() {
    FitPages();
    if (QWidget* page = Page(m_shown)) page->hide();
}

void TabPages::OnSelectionChanged() {
    FitPages();
    m_shown = CurrentIndex();
    if (QWidget* page = Page(m_shown)) {
        page->show();
        page->raise();
    }
    // A page fitted to its texts as it was shown may have grown.
    if (FittingToTexts()) FitToPages();
    m_bar->setFocus();
}

void TabPages::SetTabHeight(int pixels) {
    m_tabHeight = pixels;
    resizeEvent(nullptr);
}

int TabPages::BarHeight() const {
    return m_tabHeight > 0 ? m_tabHeight : m_bar->sizeHint().height();
}

void TabPages::resizeEvent(QResizeEvent* event) {
    const int barHeight = BarHeight();
    m_bar->setGeometry(0, 0, width(), barHeight);
    // The pane starts one pixel above its frame, under the tabs: its top border then never lies on the pane's own
    // top edge, which a fractional screen scale can clip away.
    const int paneHeight = std::max(height() - barHeight, 0);
    m_pane->setGeometry(0, barHeight - PaneLead, width(), paneHeight + PaneLead);
    m_pane->setFrameRect(QRect(0, PaneLead, width(), paneHeight));
    FitPages();
    if (event) QWidget::resizeEvent(event);
}

void TabPages::moveEvent(QMoveEvent* event) {
    FitPages();
    QWidget::moveEvent(event);
}

}  // namespace kit
