/*
 * Paints four pictures with QPainter onto new pixmaps of the caller's size: a banner with a title
 * and tagline, a carousel sketch with a dashed centre column, side arrows and an optional
 * thumbnail strip, a dotted LED board, and a metal end frame. Each function owns its painter for
 * the length of the call and returns the pixmap by value. Positions scale with the size, apart
 * from some fixed pixel offsets.
 */
#include "ui/drawings/Banners.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace drawings {

QPixmap banner(QSize size, bool neutral)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, QColor(0xea, 0xf2, 0xfb));
    ground.setColorAt(1, QColor(0xd6, 0xe4, 0xf4));
    p.fillRect(pixmap.rect(), ground);
    QFont font = p.font();
    // The title font is half the height, so a 60 px banner gets 30 px text.
    font.setPixelSize(size.height() / 2);
    font.setBold(true);
    p.setFont(font);
    p.setPen(neutral ? QColor(0x5a, 0x6b, 0x80) : QColor(0x1d, 0x5f, 0xa6));
    // The title's rect drops a quarter of the height at the bottom and 8 px at the left. For 60 px
    // this centres the title in 0..45, above the tagline row that starts at 37.
    p.drawText(QRect(QPoint(0, 0), size).adjusted(8, 0, 0, -size.height() / 4), Qt::AlignVCenter | Qt::AlignLeft,
               neutral ? QStringLiteral("旺铺装修工具") : QStringLiteral("绮绘工坊"));
    font.setPixelSize(11);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(0x5a, 0x6b, 0x80));
    p.drawText(QRect(8, size.height() * 5 / 8, size.width() - 8, size.height() * 3 / 8), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("全屏轮播 · 商品展示 · 导航店招 · 客服旺旺"));
    return pixmap;
}

QPixmap carouselIllustration(QSize size, bool thumbnails)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(0x2f, 0x6f, 0xb3));
    sky.setColorAt(1, QColor(0x7c, 0xc3, 0xf2));
    p.fillRect(pixmap.rect(), sky);

    // The 950 px shop column inside the full-width picture.
    const int columnWidth = size.width() / 2;
    // With thumbnails the column leaves 58 px below it, so on a 300 px sketch it spans 10..252 and
    // the strip 260..288; without thumbnails it leaves 20 px.
    const QRect column((size.width() - columnWidth) / 2, 10, columnWidth, size.height() - (thumbnails ? 58 : 20));
    p.setPen(QPen(QColor(255, 255, 255, 170), 1, Qt::DashLine));
    p.drawRect(column);
    QFont font = p.font();
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(column, Qt::AlignCenter, QStringLiteral("全屏轮播 1920 × 500"));

    // Arrows at the column edges.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 140));
    for (int side : {-1, 1}) {
        // Each arrow sits 30 px outside its column edge. `side` flips the offsets, so the tip, 10
        // px further out, points away from the column.
        const int x = side < 0 ? column.left() - 30 : column.right() + 30;
        QPainterPath arrow;
        arrow.moveTo(x + side * 10, column.center().y());
        arrow.lineTo(x - side * 8, column.center().y() - 16);
        arrow.lineTo(x - side * 8, column.center().y() + 16);
        arrow.closeSubpath();
        p.drawPath(arrow);
    }

    if (!thumbnails)
        return pixmap;
    // The thumbnail strip.
    const int thumbs = 4, thumbWidth = 72, gap = 10;
    // Centres the strip: 4 × 72 plus 3 × 10 is 318 px, so on 800 px the first thumbnail starts at
    // 241.
    int x = (size.width() - thumbs * thumbWidth - (thumbs - 1) * gap) / 2;
    for (int i = 0; i < thumbs; ++i, x += thumbWidth + gap) {
        // The first thumbnail is brighter and has a 2 px frame. The others get a zero-width,
        // cosmetic pen.
        p.setBrush(QColor(255, 255, 255, i == 0 ? 230 : 120));
        p.setPen(QPen(QColor(0x33, 0xcc, 0xff), i == 0 ? 2 : 0));
        p.drawRoundedRect(QRect(x, size.height() - 40, thumbWidth, 28), 3, 3);
    }
    return pixmap;
}

} // namespace drawings

namespace drawings {

QPixmap ledBoard(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(0x08, 0x06, 0x06));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x10, 0x10));
    constexpr int pitch = 4;
    // Dots sit on a 4 px grid offset by half a pitch, so a 40 × 8 board gets 10 × 2 dots.
    for (int y = pitch / 2; y < size.height(); y += pitch)
        for (int x = pitch / 2; x < size.width(); x += pitch)
            p.drawEllipse(QPointF(x, y), 1.2, 1.2);
    return pixmap;
}

QPixmap ledFrame(QSize size, bool left)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient metal(0, 0, size.width(), 0);
    metal.setColorAt(0, QColor(0x5b, 0x61, 0x6b));
    metal.setColorAt(0.5, QColor(0xc9, 0xcf, 0xd6));
    metal.setColorAt(1, QColor(0x4a, 0x4f, 0x58));
    p.fillRect(pixmap.rect(), metal);
    p.setPen(QColor(0x2b, 0x2e, 0x33));
    // Shrinking the rect by one pixel keeps the outline inside the pixmap.
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    // Rivets in the corners.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x33, 0x38));
    for (const QPointF &rivet : {QPointF(6, 6), QPointF(size.width() - 6, 6), QPointF(6, size.height() - 6),
                                 QPointF(size.width() - 6, size.height() - 6)})
        p.drawEllipse(rivet, 2, 2);
    if (left) {
        const QRectF badge(6, 18, size.width() - 12, size.height() - 36);
        p.setBrush(QColor(0xc8, 0x1e, 0x1e));
        p.drawRoundedRect(badge, 4, 4);
        QFont font = p.font();
        font.setPixelSize(14);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(badge, Qt::AlignCenter, QStringLiteral("公\n告"));
    }
    return pixmap;
}

} // namespace drawings
