// Whether a form shows every control without scrolling: no scroll bar of the form's own is shown, and every
// shown control lies inside the form's window. For form tests only.
#pragma once

#include <QScrollArea>
#include <QScrollBar>
#include <sstream>
#include <string>

#include "kit/form.h"

// What is out of sight on the form, one line each; empty when everything is in sight.
inline std::string OutOfSight(kit::Form* form) {
    std::ostringstream faults;
    for (QScrollArea* scroll : form->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
        if (scroll->horizontalScrollBar()->isVisible()) faults << "a horizontal scroll bar\n";
        if (scroll->verticalScrollBar()->isVisible()) faults << "a vertical scroll bar\n";
    }
    const QRect window(QPoint(0, 0), form->size());
    for (QWidget* control : form->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const int id = form->ControlId(control);
        if (id == 0 || !control->isVisibleTo(form)) continue;
        const QRect place(control->mapTo(form, QPoint(0, 0)), control->size());
        if (!window.contains(place)) {
            faults << "control " << id << " (" << control->metaObject()->className() << ") at " << place.x() << ","
                   << place.y() << " " << place.width() << "x" << place.height() << " outside " << window.width() << "x"
                   << window.height() << "\n";
        }
    }
    return faults.str();
}
