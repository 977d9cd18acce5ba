// An icon made when it is first drawn or measured.
#pragma once

#include <QIcon>
#include <functional>

namespace kit {

// An icon whose images are made (drawn, read) by `make` only when the icon is first drawn, measured or asked for
// an image, and then kept: a window's icon, or a button's that stays hidden, costs nothing at start-up where the
// platform never asks for it. It is the icon `make` gives, in every size, mode and state.
QIcon DeferredIcon(std::function<QIcon()> make);

}  // namespace kit
