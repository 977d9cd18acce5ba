// The program's style is the platform's: it draws the extension buttons' arrows as the platform's style does,
// without loading the image-format plugins that Qt otherwise loads to read them.
#include "kit/program_style.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>

namespace {

bool ImagePluginLoaded() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

TEST(ProgramStyle, ExtensionArrowsAreThePlatformStylesOwn) {
    kit::ProgramStyle style(QStyleFactory::create("Fusion"));
    const std::unique_ptr<QStyle> platform(QStyleFactory::create("Fusion"));
    QStyleOption rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    const struct {
        QStyle::StandardPixmap Icon;
        const QStyleOption* Option;
    } cases[] = {{QStyle::SP_ToolBarHorizontalExtensionButton, nullptr},
                 {QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft},
                 {QStyle::SP_ToolBarVerticalExtensionButton, nullptr},
                 {QStyle::SP_MessageBoxInformation, nullptr}};
    for (const auto& each : cases) {
        const QIcon ours = style.standardIcon(each.Icon, each.Option, nullptr);
        const QIcon theirs = platform->standardIcon(each.Icon, each.Option, nullptr);
        ASSERT_FALSE(ours.isNull()) << each.Icon;
        ASSERT_EQ(ours.availableSizes(), theirs.availableSizes()) << each.Icon;
        for (const QSize& size : theirs.availableSizes())
            EXPECT_EQ(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage()) << each.Icon << " " << size.width();
    }
}

TEST(ProgramStyle, IsInstalledOverTheStyleQtChose) {
    // Offscreen and on X11 without a desktop's own style, Qt chooses Fusion; a style made before the application
    // object would have fallen back to the Windows look.
    const auto* style = dynamic_cast<kit::ProgramStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_STREQ(style->baseStyle()->metaObject()->className(), "QFusionStyle");
}

TEST(ProgramStyle, AMenuBarLoadsNoImagePlugin) {
    if (ImagePluginLoaded()) GTEST_SKIP() << "an earlier test in this process loaded the image plugins";
    ASSERT_NE(dynamic_cast<kit::ProgramStyle*>(QApplication::style()), nullptr);
    QMenuBar bar;
    bar.addMenu("&File");
    bar.show();
    EXPECT_FALSE(ImagePluginLoaded());
}

}  // namespace
