// One notch of the mouse wheel over a control, delivered as the window system delivers it: the control takes the
// focus only when its focus policy takes it from the wheel, and a control that ignores the turn passes it on to the
// widget behind it (a scrolling form scrolls). For form tests only (links Qt).
#pragma once

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

// down turns towards the later items of a list (the foot of a scrolling form).
inline void TurnWheelOver(QWidget* control, bool down) {
    const QPointF centre(control->width() / 2.0, control->height() / 2.0);
    QWheelEvent wheel(centre, control->mapToGlobal(centre), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Straight to the application, as the window system's events go: sendEvent would take the mark off.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(control, &wheel);
}
