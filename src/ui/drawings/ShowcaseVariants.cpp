/*
 * Draws the sample pictures of four showcase variants. Each public function hands a lambda to the
 * local sheet template, which prepares a white antialiased pixmap with a hairline frame. sheet
 * then calls the lambda with the painter and the sheet's width and height as qreal. Each lambda
 * lays out its effect from those two numbers alone, using photo for placeholders and bar for flat
 * blocks.
 */
#include "ui/drawings/ShowcaseVariants.h"

#include <QPainter>

namespace {

const QColor kFrame(0xC8, 0xC8, 0xC8);
const QColor kPhoto(0xE3, 0xEC, 0xF5);
const QColor kPhotoMark(0xA9, 0xBF, 0xD8);
const QColor kTitle(0x80, 0x80, 0x80);
const QColor kPrice(0xF3, 0x33, 0x3B);

// A sketch on white paper with a hairline edge; draw() paints the effect into it.
template<class Draw>
QPixmap sheet(QSize size, Draw draw)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kFrame);
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    // Called after the frame is drawn, so a lambda can paint inside it; threeFaces fills from 1 to
    // w − 2 to keep the frame showing.
    draw(painter, qreal(size.width()), qreal(size.height()));
    return pixmap;
}

// A photo placeholder: a pale rectangle with a diagonal cross.
void photo(QPainter &painter, const QRectF &r)
{
    painter.setPen(kFrame);
    painter.setBrush(kPhoto);
    painter.drawRect(r);
    painter.setPen(QPen(kPhotoMark, 1));
    painter.drawLine(r.topLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomLeft());
}

void bar(QPainter &painter, const QRectF &r, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(r);
}

} // namespace

QPixmap drawings::leftRight(QSize size)
{
    return sheet(size, [](QPainter &p, qreal w, qreal h) {
        // Two boxes with three 10 px gaps share the width.
        const qreal gap = 10, box = (w - 3 * gap) / 2;
        for (int side = 0; side < 2; ++side) {
            const qreal x = gap + side * (box + gap);
            p.setPen(QColor(0x00, 0x80, 0x00));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(x, 8, box, h - 16));
            // Four thumbnails with five 6 px gaps fill the box height h − 16: h = 200 gives (184 −
            // 30) / 4 = 38.5.
            const qreal thumb = (h - 16 - 5 * 6) / 4;
            // The big picture takes what the thumbnail column leaves, less 24 px of padding.
            const qreal big = box - thumb - 24;
            photo(p, {x + 6, 14, big, h - 52});
            bar(p, {x + 6 + big * 0.2, h - 34, big * 0.6, 6}, QColor(0x00, 0x80, 0x00));
            bar(p, {x + 6 + big * 0.45, h - 22, big * 0.2, 6}, kPrice);
            for (int t = 0; t < 4; ++t)
                photo(p, {x + box - thumb - 6, 14 + t * (thumb + 6), thumb, thumb});
        }
    });
}

QPixmap drawings::fiveGroups(QSize size)
{
    return sheet(size, [](QPainter &p, qreal w, qreal h) {
        // Each side picture takes 36% of the width, and the middle column gets the rest less four
        // 10 px gaps: w = 500 gives sides of 180 and a middle of 100.
        const qreal side = w * 0.36, middle = w - 2 * side - 40;
        photo(p, {10, 10, side, h - 20});
        photo(p, {w - 10 - side, 10, side, h - 20});
        const qreal x = 20 + side;
        photo(p, {x, 10, middle, h * 0.2});
        for (int t = 0; t < 5; ++t)
            bar(p, {x + 6, 16 + h * 0.2 + t * h * 0.07, middle - 12, h * 0.04}, t == 0 ? QColor(0xFF, 0x00, 0xFF) : kTitle);
        photo(p, {x, h * 0.6, middle, h * 0.4 - 10});
    });
}

QPixmap drawings::rightNineGrid(QSize size)
{
    return sheet(size, [](QPainter &p, qreal w, qreal h) {
        // The big square is the smaller of 42% of the width and h − 50, leaving room for the title
        // and price bars under it.
        const qreal big = qMin(w * 0.42, h - 50);
        photo(p, {10, 10, big, big});
        bar(p, {10 + big * 0.1, 18 + big, big * 0.8, 7}, kTitle);
        bar(p, {10 + big * 0.35, 32 + big, big * 0.3, 7}, kPrice);
        // Cells fit three across with two 5 px gaps in whichever is smaller, the space to the
        // right of the big picture or the height.
        const qreal cell = (qMin(w - big - 30, h - 20) - 10) / 3;
        // Chosen so the grid's right edge lands 10 px from the sheet edge: left + 3 × cell + 10 =
        // w − 10.
        const qreal left = w - 10 - 3 * cell - 10;
        for (int k = 0; k < 9; ++k)
            photo(p, {left + k % 3 * (cell + 5), 10 + k / 3 * (cell + 5), cell, cell});
    });
}

QPixmap drawings::threeFaces(QSize size)
{
    return sheet(size, [](QPainter &p, qreal w, qreal h) {
        // Grey background inside the hairline frame.
        bar(p, {1, 1, w - 2, h - 2}, QColor(0xEC, 0xEC, 0xEC));
        // Four equal columns in the width less 10, each inset 4 px on both sides.
        const qreal column = (w - 10) / 4;
        for (int c = 0; c < 4; ++c) {
            const qreal x = 5 + c * column + 4, width = column - 8;
            photo(p, {x, 8, width, h * 0.68});
            bar(p, {x, h * 0.68 + 12, width, h * 0.32 - 20}, Qt::white);
            const qreal thumb = (width - 4 * 6) / 3;
            for (int t = 0; t < 3; ++t)
                photo(p, {x + 6 + t * (thumb + 6), h * 0.68 + 16, thumb, h * 0.32 - 28});
        }
    });
}
