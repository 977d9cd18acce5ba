// The font configuration read ahead at start-up.
#include "kit/startup_fonts.h"

#include <fontconfig/fontconfig.h>

#include <clocale>

namespace kit {
namespace {

FontConfigWarmUp* current = nullptr;

}  // namespace

FcConfig* LoadFontConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    bool usable = FcConfigParseAndLoad(config, nullptr, FcTrue) != FcFalse;
    // A configuration naming no cache folder would have every font file read at each start: fontconfig's own
    // start-up adds its default folders to such a one, and is left to do so.
    if (usable) {
        FcStrList* cacheFolders = FcConfigGetCacheDirs(config);
        usable = cacheFolders && FcStrListNext(cacheFolders) != nullptr;
        if (cacheFolders) FcStrListDone(cacheFolders);
    }
    if (usable && FcConfigBuildFonts(config)) return config;
    FcConfigDestroy(config);
    return nullptr;
}

FontConfigWarmUp::FontConfigWarmUp() {
    // The user's locale, as the application object sets it first thing: set here, before the thread starts,
    // the thread reads its numbers in the same locale throughout instead of seeing it change under it.
    std::setlocale(LC_ALL, "");
    m_thread = SideThread([] {
        // The current configuration lasts as long as the program: its reference is kept, not dropped (older
        // fontconfig versions take none of their own).
        FcConfig* config = LoadFontConfiguration();
        if (config && FcConfigSetCurrent(config)) return;
        if (config) FcConfigDestroy(config);
        FcInit();
    });
    current = this;
}

FontConfigWarmUp::~FontConfigWarmUp() {
    Await();
    current = nullptr;
}

void FontConfigWarmUp::Await() {
    if (current) current->m_thread.Join();
}

}  // namespace kit
