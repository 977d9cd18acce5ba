// The standing-sheet bulletin form. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "setup/bulletin_form.h"

#include "app/trace.h"

int ShowBulletinForm(QWidget*, int, int) {
    WriteTraceLine("ShowBulletinForm");
    return -1;
}
