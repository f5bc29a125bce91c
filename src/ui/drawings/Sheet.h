#pragma once

#include <QPixmap>

class QPainter;
class QRectF;

// What the sample pictures of every effect family draw with: a sheet to draw on and the sign for
// "a picture goes here". The families draw their own effects with these, each in its own sketches
// file; none reaches into another family's.
namespace drawings {

// The sign for "a picture goes here": a pale frame with hills and a sun.
void drawPicture(QPainter &painter, const QRectF &place);
// A white sheet of `size` with a thin border; `painter` is left active on it.
void beginSheet(QSize size, QPainter &painter, QPixmap &pixmap);

} // namespace drawings
