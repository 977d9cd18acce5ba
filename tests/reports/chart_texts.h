// Reading a chart on screen back as the user sees it: every text item of its scene with its visibility, place
// and font, so that tests can tell a whole name from one cut short ("ANN S...") or hidden by its neighbour.
#pragma once

#include <QChartView>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPolygonF>
#include <QRectF>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "kit/chart.h"

struct ChartText {
    QString Text;
    bool Visible = false;
    QRectF Place;  // in the scene, rotation included
    double Points = 0;
    QPolygonF Shape;   // the text's own outline in the scene, turned as drawn
    QPolygonF InView;  // the same outline in the scroll area's visible part, where (0, 0) is its top left corner
};

inline QChartView* ChartViewOf(const kit::Chart& chart) {
    return chart.Widget()->findChild<QChartView*>();
}

// The part of the chart's frame the user sees: the scroll area's viewport.
inline QWidget* VisiblePart(const kit::Chart& chart) {
    auto* scroll = chart.Widget()->findChild<QScrollArea*>();
    return scroll ? scroll->viewport() : chart.Widget();
}

// Every non-empty text item of the chart's scene, the hidden legend's left out, and the texts of a group the chart
// withdrew as a whole (the category axis' own labels when the chart sets the names itself).
inline std::vector<ChartText> ChartTexts(const kit::Chart& chart) {
    std::vector<ChartText> texts;
    QChartView* view = ChartViewOf(chart);
    if (!view || !view->scene()) return texts;
    const QGraphicsItem* legend = view->chart() ? view->chart()->legend() : nullptr;
    QWidget* visible = VisiblePart(chart);
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || text->toPlainText().isEmpty()) continue;
        if (legend && legend->isAncestorOf(text)) continue;
        if (text->parentItem() && !text->parentItem()->isVisible()) continue;
        const QPolygonF shape = text->mapToScene(text->boundingRect());
        QPolygonF inView;
        for (const QPoint corner : view->mapFromScene(shape))
            inView << QPointF(view->viewport()->mapTo(visible, corner));
        texts.push_back({text->toPlainText(), text->isVisible(), text->sceneBoundingRect(), text->font().pointSizeF(),
                         shape, inView});
    }
    return texts;
}

// The visible texts that lie partly outside the part of the chart the user sees without scrolling.
inline std::vector<std::string> TextsOutOfSight(const kit::Chart& chart) {
    std::vector<std::string> out;
    const QRectF seen(VisiblePart(chart)->rect());
    for (const ChartText& text : ChartTexts(chart))
        if (text.Visible && !seen.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text.InView.boundingRect()))
            out.push_back(text.Text.toStdString());
    return out;
}

// Whether the chart shows a scroll bar.
inline bool Scrolls(const kit::Chart& chart) {
    auto* scroll = chart.Widget()->findChild<QScrollArea*>();
    return scroll &&
           (scroll->horizontalScrollBar()->isVisibleTo(scroll) || scroll->verticalScrollBar()->isVisibleTo(scroll));
}

inline bool IsCutShort(const QString& text) {
    return text.endsWith("...") || text.endsWith(QChar(0x2026));
}

// The texts that are cut short or hidden: what a reader of the chart cannot read whole.
inline std::vector<std::string> UnreadableTexts(const std::vector<ChartText>& texts) {
    std::vector<std::string> unreadable;
    for (const ChartText& text : texts)
        if (IsCutShort(text.Text) || !text.Visible)
            unreadable.push_back(text.Text.toStdString() + (text.Visible ? "" : " (hidden)"));
    return unreadable;
}

// The text as read: without the zero-width characters that keep repeated names apart, no-break blanks as blanks,
// a name set on two lines read as one.
inline QString AsRead(QString text) {
    text.remove(QChar(0x200B));
    text.remove(QChar(0x200C));
    text.replace(QChar(0x00A0), QChar(' '));
    text.replace(QChar('\n'), QChar(' '));
    text.replace(QChar(0x2029), QChar(' '));
    text.replace(QChar(0x2028), QChar(' '));
    return text;
}

// The visible texts that read as the given text (blanks at its end aside).
inline std::vector<ChartText> Shown(const std::vector<ChartText>& texts, std::string wanted) {
    while (!wanted.empty() && wanted.back() == ' ') wanted.pop_back();
    std::vector<ChartText> found;
    for (const ChartText& text : texts)
        if (text.Visible && AsRead(text.Text).toStdString() == wanted) found.push_back(text);
    return found;
}

// The visible texts that are whole numbers.
inline std::vector<ChartText> ShownNumbers(const std::vector<ChartText>& texts) {
    std::vector<ChartText> numbers;
    for (const ChartText& text : texts) {
        bool isNumber = false;
        text.Text.toInt(&isNumber);
        if (text.Visible && isNumber) numbers.push_back(text);
    }
    return numbers;
}
