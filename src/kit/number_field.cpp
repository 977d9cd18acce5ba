// Number edit and up-down pair.
#include "kit/number_field.h"

#include <QLineEdit>

#include "kit/focus_loss.h"
#include "kit/qt_text.h"
#include "kit/up_down.h"

namespace kit {

// The field is a child of the edit and is destroyed with it. It takes the up-down's one OnScroll
// slot, so code that wants scroll reports sets the field's OnScroll instead of replacing that one.
NumberField::NumberField(QLineEdit* edit, UpDown* upDown) : QObject(edit), m_edit(edit), m_upDown(upDown) {
    OnFocusLost(m_edit, [this] {
        if (OnSettled) OnSettled();
    });
    m_upDown->OnScroll = [this](int code, int position) {
        if (OnScroll) OnScroll(code, position);
        // Reports before EndScroll leave the edit alone; ending at 7 writes "7" first, so
        // OnSettled already reads it through Text.
        if (code != UpDown::EndScroll) return;
        m_edit->setText(QString::number(position));
        if (OnSettled) OnSettled();
    };
}

std::string NumberField::Text() const {
    return FromQt(m_edit->text());
}

void NumberField::SetText(const std::string& text) {
    m_edit->setText(ToQt(text));
}

void NumberField::SetValue(int value) {
    m_edit->setText(QString::number(value));
    m_upDown->SetPosition(value);
}

void NumberField::SetRange(int minimum, int maximum) {
    m_upDown->SetRange(minimum, maximum);
}

}  // namespace kit
