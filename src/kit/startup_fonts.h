// The font configuration read ahead at start-up, on a thread of its own.
#pragma once

#include "kit/side_thread.h"

struct _FcConfig;

namespace kit {

// The system's font configuration, read and its fonts listed as fontconfig's own start-up (FcInit) does, less
// one step: fontconfig also reads every configuration file the system has available but does not use
// (conf.avail, about as many again), only to be able to list their descriptions. Null where the configuration
// cannot be read or names no cache folder; fontconfig's own start-up then does what it does for those. The
// caller owns the configuration (FcConfigDestroy).
_FcConfig* LoadFontConfiguration();

// The first text a program measures makes fontconfig read the system's font configuration (a few dozen XML
// files and the font caches), several milliseconds. Made on the program's first lines, before the application
// object, this reads it (LoadFontConfiguration) on a side thread, in the C locale of its own, and makes it
// fontconfig's current one while the application object is made and start-up runs; the kit waits for it
// (Await) before it makes a form or a box, so the configuration is read once. fontconfig guards its
// configuration itself: text measured earlier is measured as it always was. The destructor waits for the
// thread.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until the configuration of the warm-up in progress, if any, has been read. Main thread only.
    static void Await();

private:
    SideThread m_thread;
};

}  // namespace kit
