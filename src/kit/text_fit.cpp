// Widening controls to their texts.
#include "kit/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cstddef>

#include "kit/grid.h"
#include "kit/tab_pages.h"

namespace kit {
namespace {

constexpr int Unbounded = 1 << 20;

bool fittingToTexts = true;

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

// A list shows its widest item whole beside the scroll bar it needs for its items.
int ListWidthNeeded(const QListWidget* list) {
    if (list->count() == 0) return 0;
    const int frame = 2 * list->frameWidth();
    int width = list->sizeHintForColumn(0) + frame;
    int itemsHeight = 0;
    for (int row = 0; row < list->count(); ++row) itemsHeight += std::max(list->sizeHintForRow(row), 0);
    if (list->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
        (list->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && itemsHeight > list->height() - frame))
        width += list->verticalScrollBar()->sizeHint().width();
    return width;
}

int WidthNeeded(const QWidget* control) {
    // A list is measured once it is shown, with the items it then holds.
    if (const auto* list = qobject_cast<const QListWidget*>(control))
        return list->isHidden() ? 0 : ListWidthNeeded(list);
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return 0;
        return LabelWidthNeeded(label);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) return ButtonWidthNeeded(button);
    // A group box's size hint without a layout is that of its title.
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title().isEmpty() ? 0 : box->minimumSizeHint().width();
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
        const auto* box = static_cast<const QAbstractButton*>(control);
        return box->text().isEmpty() ? 0 : box->sizeHint().width();
    }
    return 0;
}

}  // namespace

void SetFittingToTexts(bool on) {
    fittingToTexts = on;
}

bool FittingToTexts() {
    return fittingToTexts;
}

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
    if (auto* tabs = dynamic_cast<TabPages*>(control)) return tabs->FitToPages();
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

namespace {

bool SharesRows(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The room kept between two controls set apart: the designer's gap, at most a few pixels.
int GapBetween(int designerGap, const QWidget* control) {
    const int most = std::max(1, control->logicalDpiX() * 6 / 96);
    return std::clamp(designerGap, 0, most);
}

}  // namespace

void KeepApart(const std::vector<QWidget*>& controls, const std::vector<QRect>& before) {
    const std::size_t count = std::min(controls.size(), before.size());
    // The controls that stood inside each group box; a box moves with them.
    std::vector<std::vector<std::size_t>> inside(count);
    for (std::size_t g = 0; g < count; ++g) {
        if (!qobject_cast<QGroupBox*>(controls[g])) continue;
        for (std::size_t i = 0; i < count; ++i) {
            if (i != g && before[g].contains(before[i])) inside[g].push_back(i);
        }
    }
    const auto move = [&](std::size_t i, QPoint by) {
        controls[i]->move(controls[i]->pos() + by);
        for (std::size_t member : inside[i]) controls[member]->move(controls[member]->pos() + by);
    };
    // What moves to make room for another control: the outermost group box around it that does not hold the other.
    const auto carrier = [&](std::size_t moving, std::size_t other) {
        std::size_t outermost = moving;
        for (std::size_t g = 0; g < count; ++g) {
            if (g == other || inside[g].empty() || !before[g].contains(before[moving]) ||
                before[g].contains(before[other]))
                continue;
            if (outermost == moving || before[outermost].contains(before[g])) outermost = g;
        }
        return outermost;
    };
    // Every move goes right or down, so the passes end; the bound only guards against a pathological layout.
    for (int pass = 0; pass < 100; ++pass) {
        bool moved = false;
        for (std::size_t g = 0; g < count; ++g) {
            if (inside[g].empty()) continue;
            QRect held;
            QRect heldBefore;
            for (std::size_t member : inside[g]) {
                held |= controls[member]->geometry();
                heldBefore |= before[member];
            }
            // The room between the frame and what it holds, on each side, as the designer left it; contents grown to
            // the right keep at least the left's room there.
            const QRect box = controls[g]->geometry();
            const int left = heldBefore.left() - before[g].left();
            int right = before[g].right() - heldBefore.right();
            if (held.right() - box.left() > heldBefore.right() - before[g].left()) right = std::max(right, left);
            const int bottom = before[g].bottom() - heldBefore.bottom();
            const QRect wanted(
                QPoint(std::max(std::min(box.left(), held.left() - left), 0), box.top()),
                QPoint(std::max(box.right(), held.right() + right), std::max(box.bottom(), held.bottom() + bottom)));
            if (wanted != box) {
                controls[g]->setGeometry(wanted);
                moved = true;
            }
        }
        for (std::size_t a = 0; a < count; ++a) {
            for (std::size_t b = a + 1; b < count; ++b) {
                if (before[a].intersects(before[b]) || !controls[a]->geometry().intersects(controls[b]->geometry()))
                    continue;
                if (SharesRows(before[a], before[b])) {
                    const bool aFirst = before[a].left() <= before[b].left();
                    const std::size_t first = aFirst ? a : b;
                    const std::size_t second = carrier(aFirst ? b : a, first);
                    const int gap = GapBetween(before[second].left() - before[first].right() - 1, controls[first]);
                    move(second, {controls[first]->geometry().right() + 1 + gap - controls[second]->x(), 0});
                } else {
                    const bool aFirst = before[a].top() <= before[b].top();
                    const std::size_t first = aFirst ? a : b;
                    const std::size_t second = carrier(aFirst ? b : a, first);
                    const int gap = GapBetween(before[second].top() - before[first].bottom() - 1, controls[first]);
                    move(second, {0, controls[first]->geometry().bottom() + 1 + gap - controls[second]->y()});
                }
                moved = true;
            }
        }
        if (!moved) return;
    }
}

}  // namespace kit
