/*
 * Draws the sample pictures of the promotion slide and the four-card switch. Each function fills a
 * white pixmap and scales the painter so the layout can be written in the effect's own pixels (950
 * × 332 or 950 × 313). Three local helpers build everything: picture for placeholders, block for
 * flat rectangles and words for one line of text. promotion takes all of its varying colours, and
 * its heading, from one of two palettes chosen by style.
 */
#include "ui/drawings/Promotions.h"

#include <QPainter>

namespace {

const QColor kLine(0xCC, 0xCC, 0xCC);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// Same hills as drawPicture, but with a sun of 10% of the shorter side rather than 12%.
void picture(QPainter &painter, const QRectF &place)
{
    painter.setPen(kLine);
    painter.setBrush(QColor(0xDD, 0xE7, 0xF2));
    painter.drawRect(place);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xB4, 0xC8, 0xDE));
    painter.drawPolygon(QPolygonF{{place.left() + place.width() * 0.1, place.bottom() - place.height() * 0.1},
                                  {place.left() + place.width() * 0.4, place.top() + place.height() * 0.45},
                                  {place.left() + place.width() * 0.6, place.top() + place.height() * 0.7},
                                  {place.left() + place.width() * 0.75, place.top() + place.height() * 0.55},
                                  {place.right() - place.width() * 0.1, place.bottom() - place.height() * 0.1}});
    const qreal sun = qMin(place.width(), place.height()) * 0.1;
    painter.drawEllipse(QPointF(place.right() - place.width() * 0.25, place.top() + place.height() * 0.25), sun, sun);
}

void block(QPainter &painter, const QRectF &place, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(place);
}

// Leaves the font and pen set on the painter, so every call sets its own size, weight and colour
// rather than relying on an earlier one. TextSingleLine keeps each text on one line.
void words(QPainter &painter, const QRectF &place, const QString &text, const QColor &colour, int pixels, bool bold,
           Qt::Alignment align = Qt::AlignCenter)
{
    QFont font = painter.font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(place, int(align) | Qt::TextSingleLine, text);
}

// One colour for each part of the slide, plus the heading text, which also differs between the
// styles.
struct Palette
{
    QColor priceBar, badge, price, heading, row, rowText, number, numberText, titleBlock, cardTitle, bar;
    QString headingText;
};

// Index 0 is used for every style other than 2, index 1 for style 2 alone.
const Palette kStyles[] = {
    {QColor(238, 238, 238), QColor(255, 153, 255), QColor(51, 153, 0), QColor(51, 51, 51), QColor(255, 204, 255),
     QColor(51, 51, 51), QColor(255, 153, 255), QColor(255, 0, 0), QColor(204, 255, 255), QColor(0x60, 0x60, 0x60),
     QColor(0, 0, 255), QStringLiteral("推荐理由:")},
    {QColor(255, 240, 240), QColor(230, 0, 18), QColor(230, 0, 18), QColor(230, 0, 18), QColor(51, 51, 51),
     QColor(255, 255, 255), QColor(230, 0, 18), QColor(255, 255, 255), QColor(238, 238, 238), QColor(255, 0, 0),
     QColor(230, 0, 18), QStringLiteral("促销活动")},
};

} // namespace

QPixmap drawings::promotion(QSize size, int style)
{
    // Only style 2 picks the second palette; 1, 0, negative or any other value gets the first, so
    // no style value can index past the array.
    const Palette &c = kStyles[style == 2 ? 1 : 0];
    QPixmap pixmap(size);
    pixmap.fill(kWhite);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The effect is 950 × 332; draw it in its own units, scaled to the picture.
    painter.scale(size.width() / 950.0, size.height() / 332.0);
    painter.setPen(kLine);
    painter.setBrush(Qt::NoBrush);
    // Border of the 950 × 332 frame, inset half a unit so the one-unit line lies inside it.
    painter.drawRect(QRectF(0.5, 0.5, 949, 331));

    const qreal x = 6, y = 6;
    block(painter, {x, y, 300, 60}, c.priceBar);
    // The badge covers the left 120 units of the 300-unit price bar, and the price text fills the
    // 170 units after a 10-unit gap.
    block(painter, {x, y, 120, 60}, c.badge);
    words(painter, {x, y, 120, 60}, QStringLiteral("抢购价"), kWhite, 28, true);
    words(painter, {x + 130, y, 170, 60}, QStringLiteral("￥221"), c.price, 36, true);
    words(painter, {x, y + 70, 300, 30}, c.headingText, c.heading, 14, true, Qt::AlignLeft | Qt::AlignVCenter);
    const QString numbers[] = {QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③")};
    for (int m = 0; m < 3; ++m) {
        // Rows are 26 units tall and 36 apart, so the three run from y + 110 to y + 208.
        const QRectF row(x, y + 110 + m * 36, 300, 26);
        block(painter, row, c.row);
        block(painter, {row.left(), row.top(), 30, 26}, c.number);
        words(painter, {row.left(), row.top(), 30, 26}, numbers[m], c.numberText, 18, false);
        words(painter, {row.left() + 40, row.top(), 250, 26}, QStringLiteral("宝贝1理由%1").arg(m + 1), c.rowText, 12, false,
              Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Title block from y + 238 to y + 314, inside the 332-unit height.
    block(painter, {x, y + 238, 300, 76}, c.titleBlock);
    words(painter, {x + 5, y + 240, 290, 24}, QStringLiteral("商品标题:"), QColor(51, 51, 51), 14, true,
          Qt::AlignLeft | Qt::AlignVCenter);
    words(painter, {x + 10, y + 266, 280, 24}, QStringLiteral("标题1"), QColor(51, 51, 51), 12, false,
          Qt::AlignLeft | Qt::AlignVCenter);
    // A 318-unit square picture fills the middle column between the text column and the cards.
    picture(painter, {x + 307, y + 1, 318, 318});
    // Coloured bar as tall as one card, beside the first card only.
    block(painter, {x + 635, y + 20, 2, 83}, c.bar);

    for (int n = 0; n < 3; ++n) {
        // Cards are 83 units tall every 93 units, starting at y + 20, y + 113 and y + 206.
        const QRectF card(x + 638, y + 20 + n * 93, 300, 83);
        painter.setPen(kLine);
        painter.setBrush(kWhite);
        painter.drawRect(card);
        picture(painter, {card.left() + 1, card.top() + 1, 80, 80});
        words(painter, {card.left() + 92, card.top() + 4, 200, 20}, QStringLiteral("标题%1").arg(n + 1), c.cardTitle, 12,
              style == 2, Qt::AlignLeft | Qt::AlignVCenter);
        block(painter, {card.left() + 82, card.top() + 52, 217, 30}, QColor(238, 238, 238));
        words(painter, {card.left() + 82, card.top() + 52, 217, 30}, QStringLiteral("原价:￥32%1").arg(n + 1),
              QColor(51, 51, 51), 14, true);
        painter.setPen(QPen(QColor(51, 51, 51), 1.2));
        // Line across the middle of the grey strip (52 + 30 / 2 = 67 from the card top), striking
        // through the original price.
        painter.drawLine(QPointF(card.left() + 150, card.top() + 67), QPointF(card.left() + 232, card.top() + 67));
    }
    return pixmap;
}

QPixmap drawings::fourSwitch(QSize size)
{
    const QColor pink(0xFF, 0x47, 0xA6);
    QPixmap pixmap(size);
    pixmap.fill(kWhite);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The effect is 950 × 313.
    painter.scale(size.width() / 950.0, size.height() / 313.0);
    painter.setPen(kLine);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, 949, 312));
    for (int k = 0; k < 4; ++k) {
        // Four 230-unit columns stepped by 236 leave 6 units between them: they start at 6, 242,
        // 478 and 714, and the last ends at 944 of the 950.
        const qreal x = 6 + k * 236, y = 8;
        picture(painter, {x, y, 230, 230});
        // The price tag lies over the bottom of the 230-unit picture, from 190 to 218.
        block(painter, {x, y + 190, 86, 28}, pink);
        // The column number fills the placeholder, giving ￥211.00 to ￥214.00.
        words(painter, {x, y + 190, 86, 28}, QStringLiteral("￥21%1.00").arg(k + 1), kWhite, 17, true);
        block(painter, {x, y + 230, 230, 34}, pink);
        words(painter, {x, y + 230, 230, 34}, QStringLiteral("10字内%1").arg(k + 1), kWhite, 15, true);
        block(painter, {x, y + 265, 230, 26}, pink);
        words(painter, {x, y + 265, 230, 26}, QStringLiteral("本周新品已售出29%1件").arg(k + 1), kWhite, 12, false);
    }
    return pixmap;
}
