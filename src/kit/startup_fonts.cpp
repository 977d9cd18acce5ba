// The font configuration read ahead at start-up.
#include "kit/startup_fonts.h"

#include <fontconfig/fontconfig.h>

#include <clocale>

namespace kit {
namespace {

FontConfigWarmUp* current = nullptr;

}  // namespace

FontConfigWarmUp::FontConfigWarmUp() {
    // The user's locale, as the application object sets it first thing: set here, before the thread starts,
    // the thread reads its numbers in the same locale throughout instead of seeing it change under it.
    std::setlocale(LC_ALL, "");
    m_thread = std::thread([] { FcInit(); });
    current = this;
}

FontConfigWarmUp::~FontConfigWarmUp() {
    Await();
    current = nullptr;
}

void FontConfigWarmUp::Await() {
    if (current && current->m_thread.joinable()) current->m_thread.join();
}

}  // namespace kit
