// The up-down arrows held down: every auto-repeat step moves the position, and only letting go ends the scroll.
#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kit/up_down.h"

namespace {

using Scrolls = std::vector<std::pair<int, int>>;

void SendMouse(QAbstractButton* button, QEvent::Type type) {
    const QPointF centre(button->width() / 2.0, button->height() / 2.0);
    QMouseEvent event(type, centre, button->mapToGlobal(centre), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &event);
}

TEST(UpDown, AHeldArrowStepsAtEveryRepeatAndEndsTheScrollOnlyWhenLetGo) {
    kit::UpDown arrows(nullptr);
    arrows.resize(18, 24);
    arrows.SetRange(0, 10);
    arrows.SetPosition(5);
    Scrolls scrolls;
    arrows.OnScroll = [&scrolls](int code, int position) { scrolls.emplace_back(code, position); };
    const auto buttons = arrows.findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QAbstractButton* up = buttons[0];
    ASSERT_TRUE(up->autoRepeat());

    SendMouse(up, QEvent::MouseButtonPress);
    ASSERT_TRUE(up->isDown());
    // Two repeat ticks, as the button's repeat timer reports them while the arrow stays down.
    for (int tick = 0; tick < 2; ++tick) {
        emit up->released();
        emit up->clicked(false);
        emit up->pressed();
    }
    using Code = kit::UpDown::ScrollCode;
    EXPECT_EQ(scrolls, (Scrolls{{Code::ThumbPosition, 6}, {Code::ThumbPosition, 7}, {Code::ThumbPosition, 8}}));

    SendMouse(up, QEvent::MouseButtonRelease);
    EXPECT_FALSE(up->isDown());
    EXPECT_EQ(scrolls.size(), 4u);
    EXPECT_EQ(scrolls.back(), (std::pair<int, int>{Code::EndScroll, 8}));
}

}  // namespace
