#pragma once

#include <QPixmap>

// Pictures the program draws for itself: the banner and the flagship's illustration.
namespace artwork {

// The banner; `neutral` is the plain one that shows when the branded one is hidden.
QPixmap banner(QSize size, bool neutral);
// A sketch of a full-screen carousel: wide picture, arrows, thumbnail strip.
QPixmap carouselIllustration(QSize size, bool thumbnails = true);

} // namespace artwork
