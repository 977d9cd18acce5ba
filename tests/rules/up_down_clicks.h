// Up-down arrows clicked as the mouse clicks them: the arrow pressed, then let go.
#pragma once

#include <QTest>
#include <QToolButton>

#include "kit/up_down.h"

// One click on the up arrow of an up-down.
inline void ClickUpArrow(kit::UpDown* arrows) {
    for (QToolButton* arrow : arrows->findChildren<QToolButton*>()) {
        if (arrow->arrowType() == Qt::UpArrow) QTest::mouseClick(arrow, Qt::LeftButton);
    }
}
