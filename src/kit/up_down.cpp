// Up-down arrows over two tool buttons.
#include "kit/up_down.h"

#include <QToolButton>

namespace kit {

UpDown::UpDown(QWidget* parent) : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {m_up, m_down}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        // Auto-repeat reports released, clicked and pressed at every repeat while the arrow stays down: only the
        // release that lets it up ends the scroll.
        connect(arrow, &QToolButton::released, this, [this, arrow] {
            if (!arrow->isDown()) FinishScroll();
        });
    }
    connect(m_up, &QToolButton::pressed, this, [this] { Step(1); });
    connect(m_down, &QToolButton::pressed, this, [this] { Step(-1); });
}

void UpDown::SetRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    m_position = std::clamp(m_position, std::min(minimum, maximum), std::max(minimum, maximum));
}

void UpDown::SetPosition(int position) {
    m_position = std::clamp(position, std::min(m_minimum, m_maximum), std::max(m_minimum, m_maximum));
}

void UpDown::Step(int delta) {
    SetPosition(m_position + delta);
    if (OnScroll) OnScroll(ThumbPosition, m_position);
}

void UpDown::FinishScroll() {
    if (OnScroll) OnScroll(EndScroll, m_position);
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

}  // namespace kit
