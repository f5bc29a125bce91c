#pragma once

#include <QPixmap>

// Sketches of the finished picture animations, drawn by the program, for the sample picture at
// the top of each window.
namespace drawings {

// Two pictures meeting in ten vertical strips, the new one sweeping in from the left.
QPixmap blinds(QSize size);
// A row of four thumbnails, the second enlarged over its neighbours under the mouse.
QPixmap enlarge(QSize size);
// A large picture in the middle, two turned away at the sides, the dots below; the eight places
// numbered "①" … "⑧" as the fields are.
QPixmap eightRing(QSize size);
// Six product cards (picture, title, price, description), the third in its hover colours.
QPixmap hoverColours(QSize size);

} // namespace drawings
