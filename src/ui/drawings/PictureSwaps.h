#pragma once

#include <QPixmap>
#include <QPointF>
#include <QRectF>

class QPainter;

// Sketches of the finished picture swaps, drawn by the program, for the sample
// picture of each window: the cells with their pictures, and one cell showing
// its second picture under the mouse.
namespace drawings {

// One row of three cells.
QPixmap threeCells(QSize size);
// Three rows of three cells with a price line under each picture.
QPixmap nineCells(QSize size);
// Six cells in two rows, each marked with its number ("①" … "⑥") and the
// picture size it takes.
QPixmap irregularSix(QSize size);

// Where cell n (from 0) of the six lies in a module of 950 × 490 px, the module
// the template builds; sketches scale it.
QRectF irregularCell(int n);

// The white mouse pointer of the sketches, its tip at `tip`, `size` pixels tall about 1.4 times.
void pointer(QPainter &painter, QPointF tip, qreal size);

} // namespace drawings
