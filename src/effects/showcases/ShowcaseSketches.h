#pragma once

#include <QPixmap>

class QPainter;
class QRectF;

// Sketches of the finished showcases, drawn by the program, for the sample picture of each window.
namespace sketches {

// The sign for "a picture goes here" (a frame with hills and a sun), for sketches of other effects.
void drawPicture(QPainter &painter, const QRectF &place);
// A white sheet of `size` with a thin border; `painter` is left active on it.
void beginSheet(QSize size, QPainter &painter, QPixmap &pixmap);

// One product slide (picture, headline, title, price, badges) over a row of eight thumbnails
// between two arrows.
QPixmap hotSellers(QSize size);
// Five coloured tab heads over a page of two rows of four pictures.
QPixmap gridPages(QSize size);

} // namespace sketches
