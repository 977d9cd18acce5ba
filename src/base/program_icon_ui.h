// The program's own icon: a bowling ball with its three finger holes on the window's teal, drawn in code at
// the two sizes a window uses (16 and 32 pixels).
#pragma once

#include <QIcon>

QIcon ScorewardenIcon();
