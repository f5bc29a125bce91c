/*
 * Draws the two customer-service bar mock-ups at fixed pixel positions; only the dashed line, the
 * heights and the right-hand button block follow the requested size. Both functions start with
 * beginPage, which fills the pixmap white, begins the painter on it and sets 12-pixel type.
 * statusIcon draws the small badge after each contact in serviceBar, and saves and restores the
 * painter so its colours and 7-point font do not carry over to the next contact.
 */
#include "ui/drawings/ServiceBars.h"

#include <QPainter>

namespace drawings {

namespace {

const QColor kRed(0xC4, 0x00, 0x00);
const QColor kInk(0x55, 0x55, 0x55);

// A small messenger status icon: a rounded badge with a face.
void statusIcon(QPainter &p, QPoint at)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x88, 0x00));
    // Badge 40 × 14, with a 10 px disc at (2, 2) and the text in the remaining 27 px.
    p.drawRoundedRect(QRect(at, QSize(40, 14)), 3, 3);
    p.setBrush(QColor(0x2E, 0x9B, 0xE6));
    p.drawEllipse(QRect(at + QPoint(2, 2), QSize(10, 10)));
    p.setPen(Qt::white);
    p.setFont(QFont(p.font().family(), 7));
    p.drawText(QRect(at + QPoint(13, 0), QSize(27, 14)), Qt::AlignCenter, QStringLiteral("旺我"));
    p.restore();
}

// A white page the size of `pixmap`, with `p` drawing on it in the bars' 12-pixel type.
void beginPage(QPixmap &pixmap, QPainter &p)
{
    // The pixmap must already have its size; it is filled before the painter begins on it.
    pixmap.fill(Qt::white);
    p.begin(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
}

} // namespace

QPixmap serviceBar(QSize size)
{
    QPixmap pixmap(size);
    QPainter p;
    beginPage(pixmap, p);
    // Dashed separator under the 24 px notice line; everything below starts at 25.
    p.setPen(QPen(QColor(0xDD, 0xDD, 0xDD), 1, Qt::DashLine));
    p.drawLine(0, 24, size.width(), 24);
    p.setPen(kRed);
    p.drawText(QRect(6, 0, 80, 24), Qt::AlignVCenter, QStringLiteral("店铺公告："));
    // The service-centre picture.
    QLinearGradient centre(0, 25, 0, size.height());
    centre.setColorAt(0, QColor(0xFF, 0x6A, 0x3D));
    centre.setColorAt(1, kRed);
    // The service-centre picture is 196 px wide and runs from 25 px down to the bottom of the
    // sheet.
    p.fillRect(QRect(0, 25, 196, size.height() - 25), centre);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 25, 196, size.height() - 25), Qt::AlignCenter, QStringLiteral("客服中心"));
    // Back to 12 px regular type for the contact columns after the 22 px bold heading.
    font.setPixelSize(12);
    font.setBold(false);
    p.setFont(font);
    // Two columns of five contacts, two per row, each with its status icon.
    for (int column = 0; column < 2; ++column) {
        // The two columns start at 206 and 496.
        const int x = 206 + column * 290;
        p.setPen(QColor(0x33, 0x33, 0x33));
        p.drawText(QRect(x, 27, 120, 18), Qt::AlignVCenter, column ? QStringLiteral("售后客服") : QStringLiteral("售前客服"));
        for (int k = 0; k < 5; ++k) {
            // k % 2 picks the left or right slot and k / 2 the row, so five contacts take rows of
            // 2, 2 and 1: k = 4 sits on the left at y = 48 + 2 × 21 = 90.
            const QPoint at(x + (k % 2) * 145, 48 + (k / 2) * 21);
            p.setPen(kInk);
            p.drawText(QRect(at, QSize(52, 16)), Qt::AlignVCenter, QStringLiteral("客服0%1").arg(k + 1));
            // The icon starts 54 px after the name, just past the 52 px box the name is drawn in.
            statusIcon(p, at + QPoint(54, 1));
        }
    }
    // Follow-us button and group number.
    const int right = size.width() - 180;
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRoundedRect(QRect(right + 20, 36, 140, 32), 3, 3);
    p.setPen(Qt::white);
    p.drawText(QRect(right + 20, 36, 140, 32), Qt::AlignCenter, QStringLiteral("+ 关注我们"));
    p.setPen(kInk);
    p.drawText(QRect(right, 76, 180, 20), Qt::AlignCenter, QStringLiteral("旺旺群：123456"));
    return pixmap;
}

QPixmap servicePortraits(QSize size)
{
    QPixmap pixmap(size);
    QPainter p;
    beginPage(pixmap, p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x9B, 0xE6));
    p.drawRoundedRect(QRect(6, 30, 140, 40), 6, 6);
    p.setPen(Qt::white);
    p.drawText(QRect(6, 30, 140, 40), Qt::AlignCenter, QStringLiteral("客服在线"));
    const QStringList groups{QStringLiteral("售前客服"), QStringLiteral("售后客服"), QStringLiteral("投诉建议")};
    // Parallel to groups: 6 + 3 + 2 = 11 contacts, each in a 72 px slot.
    const QList<int> counts{6, 3, 2};
    // Groups begin after the online badge, which ends at 146.
    int x = 154;
    for (int g = 0; g < groups.size(); ++g) {
        p.setPen(QColor(0x33, 0x33, 0x33));
        // Each heading is centred over its own group's slots: 6 × 72 = 432 px for the first.
        p.drawText(QRect(x, 0, counts[g] * 72, 18), Qt::AlignCenter, groups[g]);
        for (int k = 0; k < counts[g]; ++k) {
            // A 50 px face centred in its 72 px slot, 11 px on either side.
            const QRect face(x + k * 72 + 11, 20, 50, 50);
            p.setPen(QPen(QColor(0xF0, 0xA0, 0xB8), 3));
            p.setBrush(QColor(0xFF, 0xE4, 0xEC));
            p.drawEllipse(face);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xE8, 0x9A, 0x7E));
            p.drawEllipse(face.adjusted(15, 10, -15, -20));
            // Shoulders: the upper half (0 to 180 degrees, in sixteenths of a degree) of a 34 × 30
            // ellipse that starts 30 px into the face and reaches 10 px below it.
            p.drawPie(face.adjusted(8, 30, -8, 10), 0, 180 * 16);
            p.setPen(kInk);
            p.drawText(QRect(x + k * 72, 70, 72, 18), Qt::AlignCenter, QStringLiteral("客服"));
        }
        // The next group starts 2 px after this one ends: 154 + 432 + 2 = 586 for the second.
        x += counts[g] * 72 + 2;
    }
    return pixmap;
}

} // namespace drawings
