/*
 * Draws the two showcase sketches on the shared sheet from Sheet.h. textLine stands in for any
 * line of text as a small rounded bar. Positions are fractions of the sheet size mixed with fixed
 * pixel offsets, and both functions end the painter before returning the pixmap.
 */
#include "ui/drawings/Showcases.h"

#include "ui/drawings/Sheet.h"

#include <QPainter>

namespace {

const QColor kLine(0xCC, 0xCC, 0xCC);
const QColor kText(0x99, 0x99, 0x99);

void textLine(QPainter &painter, const QRectF &place, const QColor &colour = kText)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(place, 2, 2);
}

} // namespace

QPixmap drawings::hotSellers(QSize size)
{
    QPixmap pixmap;
    QPainter painter;
    beginSheet(size, painter, pixmap);
    const qreal w = size.width(), h = size.height();
    // The main picture is a square 62% of the sheet height; the text bars start 16 px to its
    // right.
    const qreal big = h * 0.62;
    drawPicture(painter, {w * 0.05, h * 0.06, big, big});
    const qreal x = w * 0.05 + big + 16;
    textLine(painter, {x, h * 0.08, 60, 14}, QColor(0xEF, 0x8B, 0x02));
    textLine(painter, {x, h * 0.22, w * 0.35, 10});
    textLine(painter, {x, h * 0.34, 70, 10}, QColor(0xDC, 0x00, 0x00));
    textLine(painter, {x, h * 0.46, w * 0.25, 8});
    textLine(painter, {x, h * 0.56, w * 0.2, 12}, kLine);
    textLine(painter, {x + w * 0.2 + 6, h * 0.56, 40, 12}, QColor(0x00, 0x99, 0x00));
    textLine(painter, {x + w * 0.2 + 52, h * 0.56, 40, 12}, QColor(0xFF, 0x90, 0x0B));
    // The thumbnail row with its two arrows.
    const qreal thumb = h * 0.24, top = h * 0.72;
    // Centres a row of eight thumbnails, each with 4 px after it: w = 600 and h = 200 give thumb =
    // 48, a 416 px row and rowLeft = 92.
    const qreal rowLeft = (w - 8 * (thumb + 4)) / 2;
    for (int n = 0; n < 8; ++n)
        drawPicture(painter, {rowLeft + n * (thumb + 4), top, thumb, thumb});
    painter.setBrush(kText);
    // Left arrow: a triangle pointing left, 8 to 20 px before the row; the right one mirrors it
    // after the row.
    painter.drawPolygon(QPolygonF{{rowLeft - 20, top + thumb / 2}, {rowLeft - 8, top + 4}, {rowLeft - 8, top + thumb - 4}});
    const qreal rowRight = rowLeft + 8 * (thumb + 4);
    painter.drawPolygon(QPolygonF{{rowRight + 16, top + thumb / 2}, {rowRight + 4, top + 4}, {rowRight + 4, top + thumb - 4}});
    painter.end();
    return pixmap;
}

QPixmap drawings::gridPages(QSize size)
{
    QPixmap pixmap;
    QPainter painter;
    beginSheet(size, painter, pixmap);
    const qreal w = size.width(), h = size.height();
    // The first tab head is the stronger blue, the rest share a lighter one.
    const QColor heads[] = {QColor(0x00, 0x88, 0xFF), QColor(0x80, 0xC2, 0xFF), QColor(0x80, 0xC2, 0xFF),
                            QColor(0x80, 0xC2, 0xFF), QColor(0x80, 0xC2, 0xFF)};
    const qreal headWidth = w * 0.1;
    for (int n = 0; n < 5; ++n)
        textLine(painter, {8 + n * (headWidth + 4), 8, headWidth, 16}, heads[n]);
    painter.setPen(QPen(QColor(0x5B, 0x92, 0xC0), 2));
    painter.drawLine(QPointF(4, 25), QPointF(w - 4, 25));
    // Four cells with three 8 px gaps across the width less 16, and two rows in the height below
    // the 36 px tab area.
    const qreal cellWidth = (w - 16 - 3 * 8) / 4, cellHeight = (h - 40 - 8 - 8) / 2;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column)
            drawPicture(painter, {8 + column * (cellWidth + 8), 36 + row * (cellHeight + 8), cellWidth, cellHeight});
    painter.end();
    return pixmap;
}
