/*
 * Draws the sample pictures for the picture-swap effects. threeCells, nineCells and irregularSix
 * each start a sheet with beginSheet and work out their cells from the requested size. They draw
 * every cell with drawPicture except one, which swapped paints warmer with the mouse pointer on
 * it. Each then ends the painter before returning the pixmap. irregularSix takes its six cells
 * from the fixed 950 × 490 module of irregularCell and scales it separately in x and y. pointer is
 * the shared arrow that swapped also draws.
 */
#include "ui/drawings/PictureSwaps.h"

#include "ui/drawings/Sheet.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Fill of the cell that shows its second picture, so it stands out from the pale placeholders
// around it.
const QColor kSwapped(0xFF, 0xE0, 0xC8);
const QColor kPrice(0xDC, 0x00, 0x00);
const QColor kLine(0xCC, 0xCC, 0xCC);

// A cell showing its second picture: warmer, with the mouse pointer on it.
void swapped(QPainter &painter, const QRectF &place)
{
    painter.setPen(kLine);
    painter.setBrush(kSwapped);
    painter.drawRect(place);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0x9A, 0x6B));
    // The disc is 22% of the cell's shorter side: a 100 × 80 cell gets r = 17.6.
    const qreal r = qMin(place.width(), place.height()) * 0.22;
    painter.drawEllipse(place.center(), r, r);
    // The arrow pointer.
    const QPointF tip(place.center().x() + r * 0.6, place.center().y() + r * 0.6);
    // Pointer size follows the disc but is held between 8 and 18 px: r = 17.6 gives 12.32, and a
    // tiny cell still gets a pointer 8 px across.
    const qreal s = qBound(8.0, r * 0.7, 18.0);
    drawings::pointer(painter, tip, s);
}

} // namespace

QPixmap drawings::threeCells(QSize size)
{
    QPixmap pixmap;
    QPainter painter;
    drawings::beginSheet(size, painter, pixmap);
    // Three cells share the width with four gaps: a 320 px sheet gives w = (320 − 32) / 3 = 96,
    // and each cell is the full height less a gap above and below.
    const qreal gap = 8, w = (size.width() - 4 * gap) / 3, h = size.height() - 2 * gap;
    for (int n = 0; n < 3; ++n) {
        const QRectF cell(gap + n * (w + gap), gap, w, h);
        // Only the middle cell (n == 1) is drawn swapped.
        n == 1 ? swapped(painter, cell) : drawings::drawPicture(painter, cell);
    }
    painter.end();
    return pixmap;
}

QPixmap drawings::nineCells(QSize size)
{
    QPixmap pixmap;
    QPainter painter;
    drawings::beginSheet(size, painter, pixmap);
    // Filled one pixel in from each edge so the border drawn by beginSheet stays visible around
    // the orange background.
    painter.fillRect(QRectF(1, 1, size.width() - 2, size.height() - 2), QColor(0xFF, 0xBE, 0x7D));
    // Same split as threeCells, but in both directions with 6 px gaps, giving a 3 × 3 grid.
    const qreal gap = 6, w = (size.width() - 4 * gap) / 3, h = (size.height() - 4 * gap) / 3;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const QRectF cell(gap + column * (w + gap), gap + row * (h + gap), w, h);
            painter.fillRect(cell, Qt::white);
            // The picture leaves the bottom 14 px of the white cell free for the two bars drawn
            // below it.
            const QRectF picture(cell.left(), cell.top(), w, h - 14);
            // The centre cell of the grid is the swapped one.
            row == 1 && column == 1 ? swapped(painter, picture) : drawings::drawPicture(painter, picture);
            painter.setPen(Qt::NoPen);
            painter.setBrush(kPrice);
            // Red price bar at the left, 30% of the cell width, 10 px up from the bottom.
            painter.drawRoundedRect(QRectF(cell.left() + 4, cell.bottom() - 10, w * 0.3, 7), 2, 2);
            painter.setBrush(QColor(0x99, 0x99, 0x99));
            // Grey bar of the same width, aligned to the right edge with a 4 px inset.
            painter.drawRoundedRect(QRectF(cell.right() - w * 0.3 - 4, cell.bottom() - 9, w * 0.3, 5), 2, 2);
        }
    painter.end();
    return pixmap;
}

// Widths in each row add up to 950 (470 + 10 + 230 + 10 + 230) and the two rows with their gap to
// 490. qBound clamps n, so −1 gives cell 0 and 9 gives cell 5.
QRectF drawings::irregularCell(int n)
{
    // Above: a wide picture, then two narrow ones; below the other way round. 10
    // px between.
    static const QRectF cells[] = {
        {0, 0, 470, 240},   {480, 0, 230, 240},   {720, 0, 230, 240},
        {0, 250, 230, 240}, {240, 250, 230, 240}, {480, 250, 470, 240},
    };
    return cells[qBound(0, n, 5)];
}

QPixmap drawings::irregularSix(QSize size)
{
    QPixmap pixmap;
    QPainter painter;
    drawings::beginSheet(size, painter, pixmap);
    const qreal margin = 6;
    // Separate factors stretch the module to fill the sheet inside the margin: a 487 px wide sheet
    // gives sx = (487 − 12) / 950 = 0.5.
    const qreal sx = (size.width() - 2 * margin) / 950.0, sy = (size.height() - 2 * margin) / 490.0;
    static const QString numbers[] = {QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③"),
                                      QStringLiteral("④"), QStringLiteral("⑤"), QStringLiteral("⑥")};
    QFont font = painter.font();
    // Number type is a ninth of the sheet height, never below 10 px; the size label uses half
    // that, never below 9.
    font.setPixelSize(qMax(10, int(size.height() / 9)));
    font.setBold(true);
    QFont small = painter.font();
    small.setPixelSize(qMax(9, int(size.height() / 18)));
    for (int n = 0; n < 6; ++n) {
        const QRectF m = irregularCell(n);
        const QRectF cell(margin + m.left() * sx, margin + m.top() * sy, m.width() * sx, m.height() * sy);
        // The fifth cell, the middle of the lower row, is the swapped one.
        n == 4 ? swapped(painter, cell) : drawings::drawPicture(painter, cell);
        painter.setPen(QColor(0x33, 0x33, 0x33));
        painter.setFont(font);
        painter.drawText(cell.adjusted(6, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, numbers[n]);
        painter.setFont(small);
        // The label shows the unscaled module size, so it reads 470×240 however small the sketch
        // is.
        painter.drawText(cell.adjusted(0, 0, -6, -3), Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("%1×%2").arg(m.width()).arg(m.height()));
    }
    painter.end();
    return pixmap;
}

// The outline is built from offsets from the tip, all multiplied by s, so the arrow keeps its
// shape at any size: s = 10 spans 10 px across and 16 px down at its lowest point.
void drawings::pointer(QPainter &painter, QPointF tip, qreal s)
{
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(0, s * 1.4));
    arrow.lineTo(tip + QPointF(s * 0.38, s * 1.05));
    arrow.lineTo(tip + QPointF(s * 0.65, s * 1.6));
    arrow.lineTo(tip + QPointF(s * 0.85, s * 1.5));
    arrow.lineTo(tip + QPointF(s * 0.6, s * 0.95));
    arrow.lineTo(tip + QPointF(s, s * 0.95));
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
}
