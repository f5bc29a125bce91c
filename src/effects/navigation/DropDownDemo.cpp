/*
 * Draws the drop-down navigation demo frame by frame into a picture label: a bar of six items,
 * each item's menu under the one the pointer rests on, and, in the last frames, a second-level
 * menu beside the all-categories menu. The constructor shows frame 0 and watches the label's show
 * and hide events, which start and stop the timer. Each timer tick moves to the next frame and
 * redraws it. The static draw builds any frame from its number and a size alone, with no other
 * state.
 */
#include "DropDownDemo.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

struct Item
{
    const char *text;
    QStringList menu;
};

// Items in bar order, each with the entries of its own menu; the first item's entries are the ones
// that open the second level.
const QList<Item> kItems{
    {"所有分类", {"上装 ›", "下装 ›", "鞋靴 ›"}},
    {"首页", {"店铺动态", "全部宝贝"}},
    {"新品上市", {"最新上架", "人气新品"}},
    {"热销排行", {"销量最高", "收藏最多"}},
    {"特惠专区", {"价格从低到高", "价格从高到低"}},
    {"品牌故事", {"品牌介绍", "售后服务"}},
};
const QStringList kSecondLevel{"T恤", "衬衫", "外套"};

// The sample looks of the window's colour mode.
const QColor kBar(0xFF, 0x50, 0x80), kBarHover(0xFF, 0xA8, 0xFF), kMenu(Qt::white), kMenuHover(0xEC, 0xEC, 0xEC),
    kSecond(0xFF, 0xA8, 0xFF), kSecondHover(0xFF, 0x00, 0xFF), kMenuText(0x60, 0x60, 0x60);

// Outlines a white arrow with a black edge; every point is an offset in px from the tip, so the
// arrow keeps its shape wherever the tip goes.
void drawPointer(QPainter &p, QPointF tip)
{
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(0, 14));
    arrow.lineTo(tip + QPointF(4, 10.5));
    arrow.lineTo(tip + QPointF(7, 16));
    arrow.lineTo(tip + QPointF(9, 15));
    arrow.lineTo(tip + QPointF(6.5, 9.5));
    arrow.lineTo(tip + QPointF(11, 9.5));
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

} // namespace

// The label is the QObject parent, so the demo is deleted with it. Frame 0 is drawn at once, so
// the picture has content before the first tick.
DropDownDemo::DropDownDemo(QLabel *picture) : QObject(picture), m_picture(picture), m_timer(new QTimer(this))
{
    m_timer->setInterval(kFrameMs);
    connect(m_timer, &QTimer::timeout, this, &DropDownDemo::next);
    m_picture->setPixmap(draw(0, m_picture->size()));
    m_picture->installEventFilter(this);
}

void DropDownDemo::next()
{
    // The frame count wraps from 7 back to 0, so the animation loops.
    m_frame = (m_frame + 1) % kFrames;
    m_picture->setPixmap(draw(m_frame, m_picture->size()));
}

bool DropDownDemo::eventFilter(QObject *watched, QEvent *event)
{
    // Animate only while the picture can be seen.
    if (watched == m_picture && event->type() == QEvent::Show)
        m_timer->start();
    else if (watched == m_picture && event->type() == QEvent::Hide)
        m_timer->stop();
    return QObject::eventFilter(watched, event);
}

QPixmap DropDownDemo::draw(int n, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(0xF4, 0xF4, 0xF4));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int barHeight = 26, rowHeight = 22;
    const double width = size.width();
    // The all-categories entry is a little narrower, as in the generated bar (150 of 950).
    QList<double> x{0, width * 150 / 950};
    // At width 950 the edges are 0, 150, 310, 470, 630, 790, 950. Seven edges bound six cells, so
    // x[i + 1] exists for every item.
    for (int i = 2; i <= kItems.size(); ++i)
        x.append(x.last() + width * 160 / 950);
    // Frames 0 … 5 rest on the items in turn; the last two open the second level under 所有分类.
    const int hovered = n < kItems.size() ? n : 0;
    const bool second = n >= kItems.size();
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < kItems.size(); ++i) {
        const QRectF cell(x[i], 0, x[i + 1] - x[i], barHeight);
        p.fillRect(cell, i == hovered ? kBarHover : kBar);
        p.setPen(Qt::white);
        p.drawText(cell, Qt::AlignCenter, QString::fromUtf8(kItems[i].text));
    }
    font.setBold(false);
    font.setPixelSize(12);
    p.setFont(font);
    const QRectF item(x[hovered], 0, x[hovered + 1] - x[hovered], barHeight);
    const QStringList &menu = kItems[hovered].menu;
    for (int r = 0; r < menu.size(); ++r) {
        const QRectF row(item.left(), barHeight + r * rowHeight, item.width(), rowHeight);
        // Frame 6 highlights menu row 0 (上装 ›) and frame 7 highlights row 1 (下装 ›); frames 0 … 5
        // highlight no row.
        p.fillRect(row, second && r == n - kItems.size() ? kMenuHover : kMenu);
        p.setPen(kMenuText);
        p.drawText(row.adjusted(12, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, menu[r]);
    }
    QPointF tip = item.center() + QPointF(4, 2);
    if (second) {
        const int r = n - kItems.size();
        const QRectF entry(item.left(), barHeight + r * rowHeight, item.width(), rowHeight);
        for (int s = 0; s < kSecondLevel.size(); ++s) {
            const QRectF row(entry.right(), entry.top() + s * rowHeight, item.width() * 0.9, rowHeight);
            // A second-level row that would reach below the picture is left out, together with all
            // the rows after it.
            if (row.bottom() > size.height())
                break;
            p.fillRect(row, s == 0 ? kSecondHover : kSecond);
            p.setPen(Qt::white);
            p.drawText(row.adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, kSecondLevel[s]);
        }
        // The pointer moves off the bar to 30 px right of the highlighted entry, inside the
        // second-level menu.
        tip = QPointF(entry.right() + 30, entry.center().y() + 2);
    }
    drawPointer(p, tip);
    return pixmap;
}
