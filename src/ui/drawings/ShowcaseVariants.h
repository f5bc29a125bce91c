#pragma once

#include <QPixmap>

// Sample pictures of the four showcase variants, drawn by the program: each shows where the
// pictures, titles and thumbnails of its effect go.
namespace drawings {

// Two boxes side by side, each a product picture with title and price beside four thumbnails.
QPixmap leftRight(QSize size);
// A tall picture on either side of a middle column: a theme picture, five titles, a second one.
QPixmap fiveGroups(QSize size);
// One big product with title and price on the left, a three-by-three grid of thumbnails right.
QPixmap rightNineGrid(QSize size);
// Four columns, each a big picture over a row of three thumbnails.
QPixmap threeFaces(QSize size);

} // namespace drawings
