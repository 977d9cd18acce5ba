// The shared tooltip window and the program's tooltip helpers.
#include "kit/tooltips.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QTimer>
#include <QVariant>
#include <algorithm>

#include "kit/form.h"
#include "kit/qt_text.h"
#include "kit/tooltip_window.h"

namespace kit {
namespace {

QPointer<ToolTipWindow> shared;

// True when control belongs to owner itself, not to a form placed inside it (a tab page numbers its own
// controls from 1000 as well).
bool IsOwnControl(const QWidget* owner, const QWidget* control) {
    for (const QWidget* parent = control->parentWidget(); parent && parent != owner; parent = parent->parentWidget())
        if (dynamic_cast<const Form*>(parent)) return false;
    return true;
}

// The control with the identifier among owner's own controls; the owner itself for 0.
QWidget* FindTool(QWidget* owner, int id) {
    if (!owner) return nullptr;
    if (id == 0) return owner;
    if (const auto* form = dynamic_cast<const Form*>(owner)) return form->Control(id);
    for (QWidget* child : owner->findChildren<QWidget*>()) {
        const QVariant childId = child->property("kitControlId");
        if (childId.isValid() && childId.toInt() == id && IsOwnControl(owner, child)) return child;
    }
    return nullptr;
}

}  // namespace

ToolTipWindow::ToolTipWindow(QWidget* owner) : QLabel(owner, Qt::ToolTip), m_hideTimer(new QTimer(this)) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setMaximumWidth(MaximumTipWidth);
    setMargin(4);
    setFrameShape(QFrame::Box);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(AutoPopDelay);
    connect(m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    // A window that opens (a form, a message box, the help window), or another window coming to the front, takes the
    // tip away: it would stay drawn over that window.
    qApp->installEventFilter(this);
}

QString ToolTipWindow::ToolText(QWidget* tool) const {
    const auto found = m_tools.find(tool);
    return found == m_tools.end() ? QString() : found->second;
}

int ToolTipWindow::AddTool(QWidget* tool, const QString& text) {
    ++Adds;
    if (m_tools.count(tool) == 0) {
        tool->installEventFilter(this);
        connect(tool, &QObject::destroyed, this, [this, tool] { m_tools.erase(tool); });
    }
    m_tools[tool] = text;
    return 1;
}

int ToolTipWindow::UpdateToolText(QWidget* tool, const QString& text) {
    ++Updates;
    if (m_tools.count(tool)) m_tools[tool] = text;
    return 0;
}

int ToolTipWindow::DeleteTool(QWidget* tool) {
    ++Deletes;
    if (m_tools.erase(tool)) tool->removeEventFilter(this);
    return 0;
}

void ToolTipWindow::ShowTip(QWidget* tool, const QPoint& globalPosition) {
    const QString text = ToolText(tool);
    if (text.isEmpty()) return;
    setText(text);
    // A word-wrapped label left to size itself wraps well short of its maximum width (at half of it for a short
    // text): the tip is laid out at its full width, narrowed only to its longest line.
    const QMargins inside = contentsMargins();
    const int frame = 2 * (margin() + frameWidth()) + inside.left() + inside.right();
    const int room = MaximumTipWidth - frame;
    const QRect lines = fontMetrics().boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX), Qt::TextWordWrap, text);
    const int tipWidth = std::min(lines.width(), room) + frame;
    resize(tipWidth, heightForWidth(tipWidth));
    move(globalPosition + QPoint(2, 16));
    m_shownFor = tool->window();
    show();
    m_hideTimer->start();
}

int ToolTipWindow::HideDelay() const {
    return m_hideTimer->interval();
}

bool ToolTipWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* tool = qobject_cast<QWidget*>(watched);
    if (isVisible() && tool && tool != this && tool->isWindow() && tool->windowType() != Qt::ToolTip) {
        const bool opened = event->type() == QEvent::Show;
        const bool otherActivated = event->type() == QEvent::WindowActivate && tool != m_shownFor;
        if (opened || otherActivated) hide();
    }
    if (tool && m_tools.count(tool)) {
        if (event->type() == QEvent::ToolTip) {
            ShowTip(tool, static_cast<QHelpEvent*>(event)->globalPos());
            return true;
        }
        if (event->type() == QEvent::Leave || event->type() == QEvent::MouseButtonPress) hide();
    }
    return QLabel::eventFilter(watched, event);
}

ToolTipWindow* SharedToolTipWindow() {
    return shared.data();
}

}  // namespace kit

int AddToolTip(QWidget* owner, int id, const std::string& text) {
    if (!owner) return 0;
    if (!kit::shared) kit::shared = new kit::ToolTipWindow(owner);
    QWidget* tool = kit::FindTool(owner, id);
    if (!tool) return 0;
    const QString newText = kit::ToQt(text.substr(0, kit::ToolTipWindow::MaximumTextLength));
    const QString present = kit::shared->ToolText(tool);
    if (present.isEmpty()) return kit::shared->AddTool(tool, newText);
    if (present != newText) return kit::shared->UpdateToolText(tool, newText);
    return 0;
}

int RemoveToolTip(QWidget* owner, int id) {
    if (!kit::shared) return 0;
    QWidget* tool = kit::FindTool(owner, id);
    if (!tool) return 0;
    return kit::shared->DeleteTool(tool);
}
