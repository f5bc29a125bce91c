/*
 * Draws small preview pictures of four effects: blinds mid-turn, a row of thumbnails with one
 * enlarged, a ring of eight pictures in perspective, and six product cards with one hovered. Three
 * of them start from drawings::beginSheet, while eightRing makes its own dark pixmap. Each one
 * ends its painter before it returns the pixmap. The local helpers bar and numberAt draw a flat
 * rectangle and a bold, centred red label, and the sheets also reuse drawings::drawPicture and
 * drawings::pointer.
 */
#include "ui/drawings/PictureEffects.h"

#include "ui/drawings/PictureSwaps.h"

#include "ui/drawings/Sheet.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr qreal kPi = 3.14159265358979323846;
const QColor kTitle(0x60, 0x60, 0x60);
const QColor kPrice(0xFF, 0x50, 0x80);

// Leaves the painter with no pen and the fill brush, so a caller that draws lines afterwards sets
// its own pen.
void bar(QPainter &painter, const QRectF &place, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(place);
}

// Changes the painter's font and pen and does not restore them.
void numberAt(QPainter &painter, const QRectF &place, const QString &text, int pixels)
{
    QFont font = painter.font();
    font.setPixelSize(pixels);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0xE0, 0x30, 0x30));
    painter.drawText(place, Qt::AlignCenter, text);
}

} // namespace

QPixmap drawings::blinds(QSize size)
{
    QPixmap pixmap;
    QPainter painter;
    drawings::beginSheet(size, painter, pixmap);
    const QRectF stage(8, 8, size.width() - 16, size.height() - 16);
    const qreal strip = stage.width() / 10;
    // The strips on the left show the new picture already, the others are still turning.
    for (int k = 0; k < 10; ++k) {
        const QRectF place(stage.left() + k * strip, stage.top(), strip, stage.height());
        // Strips 0 to 3 are fully turned, strips 4 to 7 are turned 0.8, 0.6, 0.4 and 0.2, and
        // strips 8 and 9 are clamped to 0.
        const qreal turned = qBound(0.0, 1.0 - (k - 3) * 0.2, 1.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xDD, 0xE7, 0xF2));
        painter.drawRect(place);
        painter.setBrush(QColor(0xF6, 0xC8, 0xA8));
        painter.drawRect(QRectF(place.left(), place.top(), place.width() * turned, place.height()));
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawLine(place.topRight(), place.bottomRight());
    }
    drawings::drawPicture(painter, QRectF(stage.left() + stage.width() * 0.55, stage.top() + stage.height() * 0.2,
                                          stage.width() * 0.3, stage.height() * 0.6));
    painter.end();
    return pixmap;
}

QPixmap drawings::enlarge(QSize size)
{
    QPixmap pixmap;
    QPainter painter;
    drawings::beginSheet(size, painter, pixmap);
    // Square thumbnails: four across with five gaps, capped by the height less two gaps. For 600 ×
    // 200 this gives min(130, 168) = 130.
    const qreal gap = 16, side = qMin((size.width() - 5 * gap) / 4, size.height() - 2 * gap);
    // Centres the row: (600 − 520 − 48) / 2 = 16.
    const qreal left = (size.width() - 4 * side - 3 * gap) / 2, top = (size.height() - side) / 2;
    for (int k = 0; k < 4; ++k)
        drawings::drawPicture(painter, QRectF(left + k * (side + gap), top, side, side));
    // The second thumbnail, enlarged to its own size over its neighbours.
    const QPointF centre(left + side * 1.5 + gap, size.height() / 2.0);
    // The enlarged frame is 2.3 sides wide, centred on the second thumbnail, and spans the height
    // less 4 px at each edge. Its shadow is the same rect moved 3 px.
    const QRectF big(centre.x() - side * 1.15, 4, side * 2.3, size.height() - 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRect(big.translated(3, 3));
    painter.setBrush(Qt::white);
    painter.drawRect(big);
    drawings::drawPicture(painter, big.adjusted(4, 4, -4, -4));
    drawings::pointer(painter, centre, 16);
    painter.end();
    return pixmap;
}

QPixmap drawings::eightRing(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(0x24, 0x24, 0x30));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // Eight places around a ring, seen from the front: the far ones small and high, the near one
    // large and low; number n sits where picture n shows.
    const qreal cx = w / 2, cy = h * 0.42, rx = w * 0.36, ry = h * 0.2;
    QList<int> order{4, 3, 5, 2, 6, 1, 7, 0}; // far to near, so the near ones cover the far ones
    for (int place : order) {
        // Place 0 sits at π/2, where sin is 1, so its depth is 1 and it sits lowest. Place 4 sits
        // at 3π/2, with depth 0, the highest and smallest.
        const qreal angle = kPi / 2 + place * 2 * kPi / 8; // place 0 nearest the viewer
        const qreal depth = (std::sin(angle) + 1) / 2;       // 1 near, 0 far
        // The width grows from 14% to 30% of the sheet with depth, and the height keeps a 610 by
        // 432 proportion.
        const qreal pw = w * (0.14 + 0.16 * depth), ph = pw * 432 / 610;
        const QPointF at(cx + rx * std::cos(angle), cy + ry * std::sin(angle));
        const QRectF card(at.x() - pw / 2, at.y() - ph / 2, pw, ph);
        painter.save();
        // Far cards are drawn at 45% opacity and the near card at 100%. Restoring first means the
        // number is drawn at full strength.
        painter.setOpacity(0.45 + 0.55 * depth);
        drawings::drawPicture(painter, card);
        painter.restore();
        // Places 0 to 7 give the circled digits ① to ⑧, in 12 to 22 px type.
        numberAt(painter, card, QString(QChar(0x2460 + place)), int(12 + 10 * depth));
    }
    // Eight indicator bars start at cx − 64 and sit 16 px apart; the first one is white.
    for (int k = 0; k < 8; ++k)
        bar(painter, QRectF(cx - 64 + k * 16, h - 12, 12, 4), k == 0 ? Qt::white : QColor(0x88, 0x88, 0x99));
    painter.end();
    return pixmap;
}

QPixmap drawings::hoverColours(QSize size)
{
    QPixmap pixmap;
    QPainter painter;
    drawings::beginSheet(size, painter, pixmap);
    // Six cards with seven gaps: at 700 px wide each card is (700 − 70) / 6 = 105.
    const qreal gap = 10, w = (size.width() - 7 * gap) / 6, h = size.height() - 2 * gap;
    for (int k = 0; k < 6; ++k) {
        const QRectF card(gap + k * (w + gap), gap, w, h);
        const bool hovered = k == 2;
        const qreal picture = h * 0.62, line = (h - picture) / 3;
        if (hovered)
            bar(painter, card, kPrice);
        drawings::drawPicture(painter, QRectF(card.left(), card.top(), w, picture));
        // On the hovered card the title and price colours swap, over a full background in kPrice.
        bar(painter, QRectF(card.left(), card.top() + picture, w, line), hovered ? kPrice : kTitle);
        bar(painter, QRectF(card.left(), card.top() + picture + line, w, line), hovered ? kTitle : kPrice);
        bar(painter, QRectF(card.left() + w * 0.2, card.top() + picture + line * 2.35, w * 0.6, line * 0.3),
            hovered ? Qt::white : QColor(0x99, 0x99, 0x99));
        if (hovered)
            drawings::pointer(painter, card.center() - QPointF(0, h * 0.1), 14);
    }
    painter.end();
    return pixmap;
}
