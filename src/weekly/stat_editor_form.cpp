// The statistics editor of the current session. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "weekly/stat_editor_form.h"

#include "app/trace.h"

int ShowStatEditorForm(QWidget*, int, int) {
    WriteTraceLine("ShowStatEditorForm");
    return -1;
}
