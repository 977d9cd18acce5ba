// The font configuration read ahead at start-up, on a thread of its own.
#pragma once

#include <thread>

namespace kit {

// The first text a program measures makes fontconfig read the system's font configuration (a few dozen XML
// files and the font caches), several milliseconds. Made on the program's first line, before the application
// object (it sets the user's locale as that object would), this reads it on a thread of its own while the
// application object is made and start-up runs; the kit waits for it (Await) before it makes a form or a box,
// so the configuration is read once. fontconfig guards its configuration itself: text measured earlier is
// measured as it always was. The destructor waits for the thread.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until the configuration of the warm-up in progress, if any, has been read. Main thread only.
    static void Await();

private:
    std::thread m_thread;
};

}  // namespace kit
