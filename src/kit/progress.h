// The progress bar that long work moves through Svc().SetProgress: the form that shows one registers it,
// and progress reports go nowhere while none is registered (or after its form has gone).
#pragma once

class QProgressBar;

namespace kit {

void RegisterProgressBar(QProgressBar* bar);
QProgressBar* RegisteredProgressBar();
// Moves the registered bar, if any, to the value.
void ReportProgress(int value);

}  // namespace kit
