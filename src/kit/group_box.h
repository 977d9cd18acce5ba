// Group boxes: the titled frames that gather a form's controls. A group box takes the next control identifier
// in creation order, as the form's other controls do, but is no control of its own: Form::Control gives null
// for it. It lies beneath the controls it frames.
#pragma once

#include <string>

#include "kit/form.h"

class QGroupBox;

namespace kit {

QGroupBox* AddGroupBox(Form& form, const std::string& text, Place place, unsigned style = StyleNone);

}  // namespace kit
