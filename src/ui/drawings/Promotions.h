#pragma once

#include <QPixmap>

// Sample pictures of the promotion and picture-switch showcases, drawn by the program.
namespace drawings {

// The promotion slide (price bar with its badge, heading, three numbered reasons, title block,
// big picture) beside three product cards. Style 1 is pink and green; style 2 red on dark rows.
QPixmap promotion(QSize size, int style);
// Four product cards on the module background, each a picture with a price tag over a title bar
// and a description bar in pink.
QPixmap fourSwitch(QSize size);

} // namespace drawings
