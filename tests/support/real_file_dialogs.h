// Real file dialogs for form tests: while a RealFileDialogs lives, every file dialog of the scripted services is
// Qt's own dialog as the program shows it. Each queued path is typed into the dialog's file name box (the name alone
// when the dialog shows its folder) and Enter pressed, for as long as the dialog stays open; an empty path presses
// Escape. A box that the dialog itself puts up is recorded and closed. For form tests only (links Qt).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <string>

#include "kit/qt_services.h"
#include "kit/qt_text.h"
#include "support/scripted_services.h"

class RealFileDialogs {
public:
    explicit RealFileDialogs(ScriptedServices& services) : m_services(services) {
        m_services.ShowFileDialog = [this](const kit::FileDialogRequest& request, bool save) {
            return Show(request, save);
        };
    }
    ~RealFileDialogs() { m_services.ShowFileDialog = {}; }
    RealFileDialogs(const RealFileDialogs&) = delete;
    RealFileDialogs& operator=(const RealFileDialogs&) = delete;

    // The texts of the boxes that the file dialogs themselves put up (the program's own boxes go through the
    // scripted services), and the names typed.
    QStringList DialogBoxes;
    QStringList Typed;

private:
    std::string Show(const kit::FileDialogRequest& request, bool save) {
        QTimer::singleShot(0, [this] { TypeNext(); });
        kit::QtServices dialogs;
        return save ? dialogs.SaveFileDialog(request) : dialogs.OpenFileDialog(request);
    }

    void TypeNext() {
        QPointer<QFileDialog> dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "No file dialog is open";
            return;
        }
        const QString path = kit::PathToQt(m_services.NextFilePath(kit::FromQt(dialog->windowTitle())));
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (path.isEmpty() || edit == nullptr) {
            EXPECT_NE(edit, nullptr) << "The file dialog has no file name box";
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        const QFileInfo file(path);
        const QString typed = file.absolutePath() == dialog->directory().absolutePath() ? file.fileName() : path;
        Typed << typed;
        // Typed with the focus in the name box, as a user types: the dialog then leaves the name as typed.
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        edit->setFocus();
        EXPECT_TRUE(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed);
        // The name completion's list, when it came up, is put away as the user would, so that Enter takes the name
        // typed and not a name offered in the list.
        if (QCompleter* completer = edit->completer(); completer && completer->popup()->isVisible())
            QTest::keyClick(completer->popup(), Qt::Key_Escape);
        EXPECT_EQ(edit->text(), typed);
        QTimer::singleShot(0, [this, dialog] { CloseDialogBox(dialog); });
        QTest::keyClick(edit, Qt::Key_Return);
        if (dialog && dialog->isVisible()) QTimer::singleShot(0, [this] { TypeNext(); });
    }

    // Closes the box that the dialog itself put up; a box of the program's own (one that the scripted services show
    // for real) has no owner and is left to whoever shows it.
    void CloseDialogBox(const QPointer<QFileDialog>& dialog) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || dialog == nullptr || box->parentWidget() != dialog) return;
        DialogBoxes << box->text();
        box->reject();
    }

    ScriptedServices& m_services;
};
