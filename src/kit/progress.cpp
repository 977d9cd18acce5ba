// The registered progress bar.
#include "kit/progress.h"

#include <QPointer>
#include <QProgressBar>

namespace kit {
namespace {
// A QPointer turns null by itself when the bar is destroyed, so ReportProgress never writes
// through a dangling pointer.
QPointer<QProgressBar> registered;
}

void RegisterProgressBar(QProgressBar* bar) {
    registered = bar;
}

QProgressBar* RegisteredProgressBar() {
    return registered.data();
}

void ReportProgress(int value) {
    if (registered) registered->setValue(value);
}

}  // namespace kit
