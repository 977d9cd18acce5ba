// The font configuration read ahead at start-up.
#include "kit/startup_fonts.h"

#include <fontconfig/fontconfig.h>

#include <locale.h>

#include <system_error>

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
    const auto read = [] {
        // The configuration's numbers are read in the C locale, the files' own, on this thread alone: the
        // application object sets the user's locale for the program meanwhile, which the thread does not see.
        const locale_t c = ::newlocale(LC_ALL_MASK, "C", nullptr);
        if (c) ::uselocale(c);
        // The current configuration lasts as long as the program: its reference is kept, not dropped (older
        // fontconfig versions take none of their own).
        FcConfig* config = LoadFontConfiguration();
        if (!config || !FcConfigSetCurrent(config)) {
            if (config) FcConfigDestroy(config);
            FcInit();
        }
        if (c) {
            ::uselocale(LC_GLOBAL_LOCALE);
            ::freelocale(c);
        }
    };
    try {
        m_thread = SideThread(read);
    } catch (const std::system_error&) {
        // No thread to spare: the first text reads the configuration, as without this.
    }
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
