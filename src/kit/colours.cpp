// Contrast arithmetic and the colour settings that keep texts readable on the backgrounds forms give.
#include "kit/colours.h"

#include <QMenuBar>
#include <QPalette>
#include <QWidget>
#include <cmath>

namespace kit {
namespace {

const char* const BackgroundProperty = "kitBackground";

double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Channel(rgb.red()) + 0.7152 * Channel(rgb.green()) + 0.0722 * Channel(rgb.blue());
}

QColor Blend(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto mix = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor InkOn(const QColor& background) {
    return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                        : QColor(Qt::white);
}

QColor ReadableOn(const QColor& text, const QColor& background) {
    // A little above the least contrast, so that rounding to whole channel values never falls below it.
    constexpr double target = ReadableContrast + 0.05;
    if (ContrastRatio(text, background) >= target) return text.toRgb();
    const QColor ink = InkOn(background);
    for (int step = 1; step < 20; ++step) {
        const QColor moved = Blend(text, ink, step / 20.0);
        if (ContrastRatio(moved, background) >= target) return moved;
    }
    return ink;
}

QColor BackgroundBehind(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
    }
    return control->palette().color(QPalette::Window);
}

void SetBackgroundColour(QWidget* control, const QColor& background) {
    QPalette palette = control->palette();
    const QColor ink = InkOn(background);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, ink);
    // Disabled texts stay visibly dimmer than the others, and readable.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ReadableOn(Blend(ink, background, 0.5), background));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
    control->setProperty(BackgroundProperty, background);
    // A menu bar draws on the window colour with the button text colour.
    for (QMenuBar* bar : control->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) MatchMenuBar(bar);
}

void MatchMenuBar(QMenuBar* bar) {
    const QWidget* window = bar->parentWidget();
    if (!window || !window->property(BackgroundProperty).isValid()) return;
    QPalette colours = bar->palette();
    colours.setColor(QPalette::ButtonText, window->palette().color(QPalette::WindowText));
    colours.setColor(QPalette::Disabled, QPalette::ButtonText,
                     window->palette().color(QPalette::Disabled, QPalette::WindowText));
    bar->setPalette(colours);
}

}  // namespace kit
