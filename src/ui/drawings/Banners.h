#pragma once

#include <QPixmap>

// Pictures the program draws for itself: the banner, the flagship's illustration and the LED board
// of the notice demonstration.
namespace drawings {

// The banner; `neutral` is the plain one that shows when the branded one is hidden.
QPixmap banner(QSize size, bool neutral);
// A sketch of a full-screen carousel: wide picture, arrows, thumbnail strip.
QPixmap carouselIllustration(QSize size, bool thumbnails = true);
// An LED display board: unlit dots on black.
QPixmap ledBoard(QSize size);
// The metal frame at one end of an LED board; the left end carries the notice badge.
QPixmap ledFrame(QSize size, bool left);

} // namespace drawings
