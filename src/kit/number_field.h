// A number edit with its up-down beside it (not attached): the edit holds whatever is typed, nothing is
// clamped or corrected here. OnSettled runs on every focus loss of the edit, changed or not, and at the end
// of every up-down move, after the up-down's position has been written into the edit. The form validates.
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QLineEdit;

namespace kit {

class UpDown;

class NumberField : public QObject {
public:
    NumberField(QLineEdit* edit, UpDown* upDown);

    QLineEdit* Edit() const { return m_edit; }
    UpDown* Arrows() const { return m_upDown; }
    std::string Text() const;
    void SetText(const std::string& text);
    // Shows the value in the edit and moves the up-down to it.
    void SetValue(int value);
    void SetRange(int minimum, int maximum);

    std::function<void()> OnSettled;
    // Every scroll report of the up-down, before the field acts on it.
    std::function<void(int code, int position)> OnScroll;

private:
    QLineEdit* m_edit;
    UpDown* m_upDown;
};

}  // namespace kit
