// Widening controls to their texts.
#include "kit/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "kit/grid.h"

namespace kit {
namespace {

constexpr int Unbounded = 1 << 20;

int LabelFlags(const QLabel* label) {
    return static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
}

// The text's size when laid out in a box of the given width.
QSize LabelTextSize(const QLabel* label, int width) {
    return label->fontMetrics().boundingRect(QRect(0, 0, width, Unbounded), LabelFlags(label), label->text()).size();
}

int LabelInset(const QLabel* label) {
    return label->width() - label->contentsRect().width() + 2 * std::max(label->margin(), 0);
}

int LabelInsetHeight(const QLabel* label) {
    return label->height() - label->contentsRect().height() + 2 * std::max(label->margin(), 0);
}

// The label's width that shows its text whole within its height, or the one-line width when none does.
int LabelWidthNeeded(const QLabel* label) {
    const int inset = LabelInset(label);
    const int room = label->width() - inset;
    const int height = label->height() - LabelInsetHeight(label);
    const QSize atRoom = LabelTextSize(label, room);
    if (atRoom.width() <= room && atRoom.height() <= height + 1) return label->width();
    const int oneLine = LabelTextSize(label, Unbounded).width();
    if (!label->wordWrap() || LabelTextSize(label, oneLine).height() > height + 1) return oneLine + inset;
    int low = room;
    int high = oneLine;
    while (low < high) {
        const int middle = (low + high) / 2;
        const QSize size = LabelTextSize(label, middle);
        if (size.width() <= middle && size.height() <= height + 1)
            high = middle;
        else
            low = middle + 1;
    }
    return high + inset;
}

int ButtonWidthNeeded(const QPushButton* button) {
    if (button->text().isEmpty()) return 0;
    // The label is drawn inside the button's frame.
    const int margin = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 1;
    int width = button->fontMetrics().horizontalAdvance(WithoutMnemonics(button->text())) + 2 * margin;
    if (!button->icon().isNull()) width += button->iconSize().width() + 4;
    return width;
}

int WidthNeeded(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return 0;
        return LabelWidthNeeded(label);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) return ButtonWidthNeeded(button);
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
        const auto* box = static_cast<const QAbstractButton*>(control);
        return box->text().isEmpty() ? 0 : box->sizeHint().width();
    }
    return 0;
}

}  // namespace

QString WithoutMnemonics(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

int TextWidthLacking(const QWidget* control) {
    return std::max(0, WidthNeeded(control) - control->width());
}

bool FitControlToText(QWidget* control) {
    const int lacking = TextWidthLacking(control);
    QRect place = control->geometry();
    if (lacking > 0) {
        Qt::Alignment alignment = Qt::AlignLeft;
        if (const auto* label = qobject_cast<const QLabel*>(control)) alignment = label->alignment();
        if (alignment & Qt::AlignRight)
            place.setLeft(place.left() - lacking);
        else if (alignment & Qt::AlignHCenter)
            place.adjust(-lacking / 2, 0, lacking - lacking / 2, 0);
        else
            place.setRight(place.right() + lacking);
        if (place.left() < 0) place.moveLeft(0);
    }
    if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty()) {
        // A label too low for one line of its text gets that line (its last row of pixels is mostly blank).
        const int lineHeight = label->fontMetrics().height() - 1 + LabelInsetHeight(label);
        if (place.height() < lineHeight) place.setHeight(lineHeight);
    }
    if (place == control->geometry()) return false;
    control->setGeometry(place);
    return true;
}

void FitGridWidth(QWidget* control) {
    auto* grid = dynamic_cast<Grid*>(control);
    QWidget* parent = control->parentWidget();
    if (!grid || !parent || grid->isHidden()) return;
    const int wanted = grid->FullWidth();
    if (wanted <= grid->width()) return;
    // The room ends at the parent's edge and at the first visible control to the right that shares rows with it.
    int right = parent->width();
    for (const QObject* child : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (!other || other == grid || other->isHidden() || other->isWindow()) continue;
        const QRect place = other->geometry();
        if (place.left() >= grid->geometry().right() && place.top() < grid->geometry().bottom() &&
            place.bottom() > grid->geometry().top())
            right = std::min(right, place.left() - 4);
    }
    const int width = std::min(wanted, right - grid->x());
    if (width > grid->width()) grid->resize(width, grid->height());
}

}  // namespace kit
