// The shared tooltip window behind AddToolTip and RemoveToolTip: a plain rectangle holding the tools
// (controls) and their texts, shown when the mouse rests on a tool.
#pragma once

#include <QLabel>
#include <QPointer>
#include <map>

class QTimer;

namespace kit {

class ToolTipWindow : public QLabel {
public:
    static constexpr int MaximumTipWidth = 300;
    static constexpr int AutoPopDelay = 15000;
    static constexpr int MaximumTextLength = 999;

    explicit ToolTipWindow(QWidget* owner);

    // The tool's present text; empty for a tool not known.
    QString ToolText(QWidget* tool) const;
    // Returns 1 (the tool was added).
    int AddTool(QWidget* tool, const QString& text);
    // Returns 0.
    int UpdateToolText(QWidget* tool, const QString& text);
    // Returns 0.
    int DeleteTool(QWidget* tool);
    int ToolCount() const { return static_cast<int>(m_tools.size()); }
    // Shows the tip of a tool at a global position, as resting the mouse on it does.
    void ShowTip(QWidget* tool, const QPoint& globalPosition);
    int HideDelay() const;

    // How many add, update and delete messages the window received.
    int Adds = 0;
    int Updates = 0;
    int Deletes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<QWidget*, QString> m_tools;
    QTimer* m_hideTimer;
    // The window of the tool whose tip is shown.
    QPointer<QWidget> m_shownFor;
};

}  // namespace kit
