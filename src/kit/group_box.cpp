// Group boxes on a form's client area.
#include "kit/group_box.h"

#include <QGroupBox>

#include "kit/qt_text.h"

namespace kit {

QGroupBox* AddGroupBox(Form& form, const std::string& text, Place place, unsigned style) {
    auto* box = new QGroupBox(ToQt(text), form.Client());
    box->setGeometry(ScaleFromDesigner(place.X), ScaleFromDesigner(place.Y), ScaleFromDesigner(place.Width),
                     ScaleFromDesigner(place.Height));
    // The frame never takes the clicks meant for the controls inside it.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->lower();
    if (style & Disabled) box->setEnabled(false);
    if (style & Hidden) box->hide();
    form.SkipControlId();
    return box;
}

}  // namespace kit
