#pragma once

#include <QPixmap>

class QPainter;
class QRectF;

// What the sample pictures of every effect family draw with: a sheet to draw on and the sign for
// "a picture goes here". Every picture the program draws lives in this folder, one file per
// family of effects, all in the namespace `drawings`.
namespace drawings {

// The sign for "a picture goes here": a pale frame with hills and a sun.
void drawPicture(QPainter &painter, const QRectF &place);
// A white sheet of `size` with a thin border; `painter` is left active on it.
void beginSheet(QSize size, QPainter &painter, QPixmap &pixmap);

} // namespace drawings
