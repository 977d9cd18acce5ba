// Qt's warnings, collected for the life of the object instead of going to the console. For tests that link Qt.
#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

class QtWarnings {
public:
    QtWarnings() {
        Collected().clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            // The offscreen platform's note that it cannot pass size hints on is about the test screen.
            if (type == QtDebugMsg || type == QtInfoMsg || text.contains("propagateSizeHints")) return;
            Collected().push_back(text.toStdString());
        });
    }
    ~QtWarnings() { qInstallMessageHandler(m_previous); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    const std::vector<std::string>& Messages() const { return Collected(); }

private:
    static std::vector<std::string>& Collected() {
        static std::vector<std::string> messages;
        return messages;
    }
    QtMessageHandler m_previous;
};
