// The up-down control: two arrows that move a position within a range, with no edit of its own attached.
// Each step reports scroll code ThumbPosition with the new position; letting go of an arrow reports EndScroll.
#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

namespace kit {

class UpDown : public QWidget {
public:
    enum ScrollCode { ThumbPosition = 4, EndScroll = 8 };

    explicit UpDown(QWidget* parent);

    void SetRange(int minimum, int maximum);
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    void SetPosition(int position);
    int Position() const { return m_position; }

    // One step of the arrows (+1 up, -1 down), as a press of an arrow makes it; the position stays in range.
    void Step(int delta);
    // The arrow was let go.
    void FinishScroll();

    std::function<void(int code, int position)> OnScroll;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
};

}  // namespace kit
