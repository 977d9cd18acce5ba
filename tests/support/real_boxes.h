// Real message boxes for form tests: while a RealBoxes lives, every message box of the scripted services is shown
// as the program shows it, a modal Qt box that takes the focus from the form, and is closed with the button of its
// scripted answer once it has the focus; the window it took the focus from then has it back, as the desktop gives it
// back. For form tests only (links Qt).
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "kit/qt_services.h"
#include "support/scripted_services.h"

class RealBoxes {
public:
    explicit RealBoxes(ScriptedServices& services) : m_services(services) {
        m_services.ShowBox = [this](const ShownBox& shown, int answer) { return Show(shown, answer); };
    }
    ~RealBoxes() { m_services.ShowBox = {}; }
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

    // How many boxes were shown, and how many of them had the focus before they were closed.
    int Shown = 0;
    int Focused = 0;

private:
    int Show(const ShownBox& shown, int answer) {
        ++Shown;
        std::unique_ptr<QMessageBox> box = kit::BuildMessageBox(shown.Text, shown.Caption, shown.Style);
        QAbstractButton* button = nullptr;
        for (QAbstractButton* candidate : box->buttons()) {
            if (kit::AnswerOf(*box, candidate) == answer) button = candidate;
        }
        // Each turn of the box's own loop looks whether the box has the focus yet; a box that never takes it is
        // closed after enough turns all the same, uncounted.
        auto* turns = new QTimer(box.get());
        turns->setInterval(0);
        QMessageBox* raw = box.get();
        QObject::connect(turns, &QTimer::timeout, raw, [this, raw, button, turns, left = 200]() mutable {
            const QWidget* focus = QApplication::focusWidget();
            const bool focused = focus && focus->window() == raw && QApplication::activeWindow() == raw;
            if (!focused && --left > 0) return;
            turns->stop();
            if (focused) ++Focused;
            if (button)
                button->click();
            else
                raw->reject();
        });
        turns->start();
        const QPointer<QWidget> before = QApplication::activeWindow();
        box->exec();
        // As the desktop does, the window the box took the focus from has it back.
        if (before && before->isVisible()) before->activateWindow();
        return kit::AnswerOf(*box, box->clickedButton());
    }

    ScriptedServices& m_services;
};
