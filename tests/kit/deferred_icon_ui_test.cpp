/*
 * Checks that a deferred icon runs its maker at the first question about sizes or pixels, not on
 * construction, copying or isNull, and that copies share that single run.
 */
#include "kit/deferred_icon.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPixmap>

namespace {

QPixmap Filled(int size, Qt::GlobalColor colour) {
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    return pixmap;
}

TEST(DeferredIcon, IsMadeOnceWhenFirstAskedForAndGivesTheMadeIcon) {
    int made = 0;
    const QIcon icon = kit::DeferredIcon([&made] {
        ++made;
        QIcon real;
        real.addPixmap(Filled(16, Qt::red));
        real.addPixmap(Filled(32, Qt::blue));
        return real;
    });
    const QIcon copy = icon;  // a window keeps its own copy
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(made, 0);

    EXPECT_EQ(copy.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    EXPECT_EQ(icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(icon.pixmap(32).toImage().pixelColor(8, 8), QColor(Qt::blue));
    // Asking for 64 pixels gives 32, the largest size added, because an icon is not scaled up.
    EXPECT_EQ(icon.actualSize(QSize(64, 64)), QSize(32, 32));
    EXPECT_EQ(made, 1);
}

}  // namespace
