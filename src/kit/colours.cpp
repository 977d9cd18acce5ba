// Contrast arithmetic and the colour settings that keep texts readable on the backgrounds forms give.
#include "kit/colours.h"

#include <QApplication>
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

}  // namespace

QColor Blend(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto mix = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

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

QColor DimmedOn(const QColor& background) {
    return ReadableOn(Blend(InkOn(background), background, 0.5), background);
}

QColor BackgroundBehind(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
    }
    return control->palette().color(QPalette::Window);
}

QPalette FormPalette(const QColor& background, const QPalette& theme) {
    const QColor window = background.toRgb();
    const bool dark = InkOn(window) == QColor(Qt::white);
    // Fields and rows: white on a light form, a deeper shade of the form's colour on a dark one; alternate rows halfway
    // to the form's colour; buttons a lighter shade of it.
    const QColor base = dark ? Blend(window, Qt::black, 0.35) : QColor(Qt::white);
    const QColor alternate = Blend(base, window, 0.5);
    const QColor button = Blend(window, Qt::white, dark ? 0.15 : 0.5);
    const QColor tip = dark ? Blend(window, Qt::black, 0.5) : QColor(255, 255, 225);
    const QColor highlight = theme.color(QPalette::Active, QPalette::Highlight);
    // A dimmer text (disabled, or a placeholder) that still reads on its background.
    QPalette palette = theme;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        // A disabled field lies on the form's colour, as in the usual light and dark palettes.
        const QColor field = off ? window : base;
        // Disabled texts stay visibly dimmer than the others, and readable.
        const auto ink = [off](const QColor& on) { return off ? DimmedOn(on) : InkOn(on); };
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, ink(window));
        palette.setColor(group, QPalette::Base, field);
        palette.setColor(group, QPalette::AlternateBase, off ? window : alternate);
        palette.setColor(group, QPalette::Text, ink(field));
        palette.setColor(group, QPalette::PlaceholderText, DimmedOn(field));
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, ink(button));
        palette.setColor(group, QPalette::Light, Blend(button, Qt::white, 0.6));
        palette.setColor(group, QPalette::Midlight, Blend(button, Qt::white, 0.3));
        palette.setColor(group, QPalette::Mid, Blend(button, Qt::black, 0.25));
        palette.setColor(group, QPalette::Dark, Blend(button, Qt::black, 0.5));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::ToolTipBase, tip);
        palette.setColor(group, QPalette::ToolTipText, InkOn(tip));
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, InkOn(highlight));
        palette.setColor(group, QPalette::Link, ReadableOn(theme.color(group, QPalette::Link), base));
        palette.setColor(group, QPalette::LinkVisited, ReadableOn(theme.color(group, QPalette::LinkVisited), base));
    }
    return palette;
}

void SetBackgroundColour(QWidget* control, const QColor& background) {
    control->setPalette(FormPalette(background, QApplication::palette(control)));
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
