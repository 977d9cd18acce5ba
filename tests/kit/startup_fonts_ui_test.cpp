// The font configuration read ahead on a thread: forms and boxes made while it is being read wait for it, measure
// their texts as without it, and a new warm-up can follow an ended one.
#include "kit/startup_fonts.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QMessageBox>

#include <string>
#include <vector>

#include "kit/font_string.h"
#include "kit/form.h"
#include "kit/qt_services.h"

namespace {

TEST(FontConfigWarmUp, FormsAndBoxesMadeWhileItReadsMeasureAsWithoutIt) {
    const QFont font = kit::ParseFontString("Segoe UI,-13,0,0,0,400,0,0,0,0,3,2,1,34");
    const int width = QFontMetrics(font).horizontalAdvance("League Average: 181");
    ASSERT_GT(width, 0);
    for (int round = 0; round < 2; ++round) {
        kit::FontConfigWarmUp warmUp;
        auto box = kit::BuildMessageBox("Week 12 of 33", "CAPTION", kit::MbOk);
        kit::Form form(nullptr, "WARM-UP", 200, 100, 0);
        EXPECT_EQ(QFontMetrics(font).horizontalAdvance("League Average: 181"), width) << round;
        EXPECT_EQ(box->text(), "Week 12 of 33");
    }
    // With none in progress, waiting returns at once.
    kit::FontConfigWarmUp::Await();
}

// The font files a configuration gives for a font name, best first: the match and the fallbacks.
std::vector<std::string> FontsFor(FcConfig* config, const char* name) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(config, pattern, FcTrue, nullptr, &result);
    std::vector<std::string> files;
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcChar8* file = nullptr;
        FcPattern* font = FcFontRenderPrepare(config, pattern, sorted->fonts[i]);
        if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch)
            files.emplace_back(reinterpret_cast<char*>(file));
        FcPatternDestroy(font);
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcPatternDestroy(pattern);
    return files;
}

TEST(FontConfigWarmUp, ReadsTheConfigurationFontconfigsOwnStartUpReads) {
    FcConfig* ours = kit::LoadFontConfiguration();
    ASSERT_NE(ours, nullptr);
    FcConfig* theirs = FcInitLoadConfigAndFonts();
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(FcConfigGetFonts(ours, FcSetSystem)->nfont, FcConfigGetFonts(theirs, FcSetSystem)->nfont);
    for (const char* name : {"Segoe UI", "Segoe UI:bold", "MS Sans Serif", "Arial:italic", "Courier New",
                             "Times New Roman", "Tahoma", "sans-serif", "monospace", "Arial:lang=ja"}) {
        const std::vector<std::string> fonts = FontsFor(ours, name);
        EXPECT_FALSE(fonts.empty()) << name;
        EXPECT_EQ(fonts, FontsFor(theirs, name)) << name;
    }
    FcConfigDestroy(theirs);
    FcConfigDestroy(ours);
}

}  // namespace
