#pragma once

#include <QPixmap>

// Sketches of the finished showcases, drawn by the program, for the sample picture of each window.
namespace drawings {

// One product slide (picture, headline, title, price, badges) over a row of eight thumbnails
// between two arrows.
QPixmap hotSellers(QSize size);
// Five coloured tab heads over a page of two rows of four pictures.
QPixmap gridPages(QSize size);

} // namespace drawings
