// The font configuration read ahead on a thread: forms and boxes made while it is being read wait for it, measure
// their texts as without it, and a new warm-up can follow an ended one.
#include "kit/startup_fonts.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QMessageBox>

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

}  // namespace
