/*
 * Holds the two helpers the sketch files share: beginSheet makes the white page and leaves the
 * painter active on it, and drawPicture then draws the placeholder into any rectangle on that
 * page.
 */
#include "ui/drawings/Sheet.h"

#include <QPainter>

namespace {

const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kLine(0xCC, 0xCC, 0xCC);
const QColor kPicture(0xDD, 0xE7, 0xF2);

} // namespace

void drawings::drawPicture(QPainter &painter, const QRectF &place)
{
    painter.setPen(kLine);
    painter.setBrush(kPicture);
    painter.drawRect(place);
    // A mountain and a sun, the usual sign for "a picture goes here".
    const QPolygonF hills{{place.left() + place.width() * 0.1, place.bottom() - place.height() * 0.1},
                          {place.left() + place.width() * 0.4, place.top() + place.height() * 0.45},
                          {place.left() + place.width() * 0.6, place.top() + place.height() * 0.7},
                          {place.left() + place.width() * 0.75, place.top() + place.height() * 0.55},
                          {place.right() - place.width() * 0.1, place.bottom() - place.height() * 0.1}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xB4, 0xC8, 0xDE));
    painter.drawPolygon(hills);
    // Sun radius is 12% of the shorter side, centred a quarter in from the top right.
    const qreal sun = qMin(place.width(), place.height()) * 0.12;
    painter.drawEllipse(QPointF(place.right() - place.width() * 0.25, place.top() + place.height() * 0.25), sun, sun);
}

void drawings::beginSheet(QSize size, QPainter &painter, QPixmap &pixmap)
{
    // Assigning a new pixmap drops any earlier contents and size, and must happen before the
    // painter begins on it.
    pixmap = QPixmap(size);
    pixmap.fill(kPaper);
    painter.begin(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kLine);
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offset and the one-pixel shrink keep the whole one-pixel border inside the
    // pixmap.
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
}
