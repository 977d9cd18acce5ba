// The font configuration read ahead at start-up.
#include "kit/startup_fonts.h"

#include <fontconfig/fontconfig.h>

namespace kit {
namespace {

FontConfigWarmUp* current = nullptr;

}  // namespace

FontConfigWarmUp::FontConfigWarmUp() : m_thread([] { FcInit(); }) {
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
