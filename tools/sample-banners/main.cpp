// Draws the program's sample pictures, in the style of an imaginary winter sale:
//  - four 1920 x 500 banners for the examples and the README's pictures (examples/pictures/);
//  - the pictures that the windows' default sample addresses stand for (samples/, installed under
//    share/qihui/samples/), one series per size that picture fields ask for, each picture
//    numbered and labelled with its size, plus arrows, navigation pictures, the LED board,
//    avatars, backgrounds and the marketplace's transparent placeholder.
// Every picture is drawn by fixed rules (no randomness, no clock), so every run gives the same
// files. Fonts: the CJK font the program's skin uses.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>
#include <functional>

namespace {

// One wide banner: the file it is saved as, the two ends of its diagonal gradient, an accent
// colour for the subline, the button and the gift box, and three UTF-8 texts (headline, subline,
// button label).
struct Banner
{
    const char *file;
    QColor left, right, accent;
    const char *headline, *subline, *button;
};

// main draws every entry of this table and saves it under its file name in the first folder, so
// adding a banner only needs a new row here.
const Banner kBanners[] = {
    {"banner-1.jpg", QColor(0x1d, 0x3b, 0x6e), QColor(0x3a, 0x7b, 0xc8), QColor(0xff, 0xd4, 0x5c),
     "冬季新品 温暖上市", "羊毛大衣 · 羽绒服 · 针织衫  全场满 299 减 50", "立即选购"},
    {"banner-2.jpg", QColor(0x8c, 0x1c, 0x2b), QColor(0xe0, 0x4b, 0x3a), QColor(0xff, 0xf1, 0xc9),
     "年终盛典 限时八折", "12 月 20 日 — 12 月 31 日  每天 10 点上新", "马上抢购"},
    {"banner-3.jpg", QColor(0x1f, 0x5e, 0x4b), QColor(0x5f, 0xb0, 0x8a), QColor(0xff, 0xff, 0xff),
     "轻暖系列 舒适一冬", "自然面料  亲肤不起球  七天无理由退换", "查看详情"},
    {"banner-4.jpg", QColor(0x4b, 0x2a, 0x6e), QColor(0xb0, 0x5c, 0xc8), QColor(0xff, 0xd9, 0xf2),
     "会员专享 全场包邮", "新会员首单立减 20 元  积分可抵现", "加入会员"},
};

constexpr int kWidth = 1920;
constexpr int kHeight = 500;
// The column is centred, so its left edge is (1920 - 950) / 2 = 485 and its right edge is 1435;
// all text and the gift box stay between these two.
constexpr int kColumn = 950; // the shop's content column, centred

// Paints the banner in layers: gradient, glows, headline, subline, button, gift box. Each later
// layer covers the earlier ones, so reordering the steps changes the picture.
QImage draw(const Banner &banner)
{
    // No fill is needed before painting: the gradient below covers every pixel, and the format has
    // no alpha to leave transparent.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The gradient runs from the top-left corner to the bottom-right one, so banner.left is
    // strongest at the top left.
    QLinearGradient background(0, 0, kWidth, kHeight);
    background.setColorAt(0, banner.left);
    background.setColorAt(1, banner.right);
    p.fillRect(image.rect(), background);

    // Soft snow-like circles, placed by a fixed rule so every run draws the same picture.
    for (int i = 0; i < 28; ++i) {
        // For i = 1 this gives x = (331 + 97) % 1920 = 428, y = (149 + 41) % 500 = 190 and r = 12
        // + 37 % 70 = 49. Radii always fall between 12 and 81.
        const int x = (i * 331 + 97) % kWidth;
        const int y = (i * 149 + 41) % kHeight;
        const int r = 12 + (i * 37) % 70;
        // Each glow fades from a faint white centre to fully clear at its radius, so overlapping
        // circles blend without hard edges.
        QRadialGradient glow(x, y, r);
        glow.setColorAt(0, QColor(255, 255, 255, 70));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPoint(x, y), r, r);
    }

    const int left = (kWidth - kColumn) / 2;
    QFont headline(QStringLiteral("WenQuanYi Micro Hei"));
    headline.setPixelSize(76);
    headline.setBold(true);
    p.setFont(headline);
    p.setPen(Qt::white);
    // The headline box spans y 120 to 220 and is left-aligned at the column's edge; text wider
    // than 950 pixels is not shrunk here.
    p.drawText(QRect(left, 120, kColumn, 100), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(banner.headline));

    QFont subline(QStringLiteral("WenQuanYi Micro Hei"));
    subline.setPixelSize(30);
    p.setFont(subline);
    p.setPen(banner.accent);
    p.drawText(QRect(left, 230, kColumn, 50), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(banner.subline));

    QPainterPath button;
    // A corner radius of 30 is half the 60-pixel height, which gives the button fully round ends.
    button.addRoundedRect(QRectF(left, 320, 200, 60), 30, 30);
    p.fillPath(button, banner.accent);
    QFont buttonFont(QStringLiteral("WenQuanYi Micro Hei"));
    buttonFont.setPixelSize(28);
    buttonFont.setBold(true);
    p.setFont(buttonFont);
    // The label uses banner.left, the dark end of the gradient, so it contrasts with the light
    // accent fill.
    p.setPen(banner.left);
    p.drawText(QRect(left, 320, 200, 60), Qt::AlignCenter, QString::fromUtf8(banner.button));

    // A gift box on the right side of the column.
    const QRect box(left + kColumn - 300, 170, 240, 220);
    // The box starts at 485 + 950 - 300 = 1135 and is 240 wide, so its right edge (1375) stays 60
    // pixels inside the column.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(box, 14, 14);
    p.setBrush(banner.accent);
    // The vertical ribbon is 36 wide and centred on box.center().x(), which for this QRect is
    // (1135 + 1374) / 2 = 1254.
    p.drawRect(box.center().x() - 18, box.top(), 36, box.height());
    p.drawRect(box.left(), box.top() + 60, box.width(), 30);
    p.setBrush(QColor(255, 255, 255, 230));
    // The lid is drawn after the body and the ribbon, so it covers their top; it overhangs 14
    // pixels on each side and starts 10 pixels above the box.
    p.drawRoundedRect(QRect(box.left() - 14, box.top() - 10, box.width() + 28, 60), 10, 10);
    p.setBrush(banner.accent);
    p.drawRect(box.center().x() - 18, box.top() - 10, 36, 60);
    // Each bow loop is centred 40 pixels beside the ribbon and 34 above the box; with a vertical
    // radius of 24 its lowest point is at top - 10, exactly where the lid starts.
    p.drawEllipse(QPoint(box.center().x() - 40, box.top() - 34), 38, 24);
    p.drawEllipse(QPoint(box.center().x() + 40, box.top() - 34), 38, 24);
    return image;
}

} // namespace

namespace samples {

// Every text in the samples gets this family through font(), so changing it here changes all of
// them.
const QString kFont = QStringLiteral("WenQuanYi Micro Hei");

// from and to are the ends of a gradient, where from is the darker one in every row below; accent
// is the light colour for sublines, buttons and ribbons.
struct Palette
{
    QColor from, to, accent;
};

// Eight colour moods; picture n of a series takes mood n - 1 (mod 8), so neighbours differ.
const Palette kPalettes[] = {
    {QColor(0x1d, 0x3b, 0x6e), QColor(0x3a, 0x7b, 0xc8), QColor(0xff, 0xd4, 0x5c)},
    {QColor(0x8c, 0x1c, 0x2b), QColor(0xe0, 0x4b, 0x3a), QColor(0xff, 0xf1, 0xc9)},
    {QColor(0x1f, 0x5e, 0x4b), QColor(0x5f, 0xb0, 0x8a), QColor(0xff, 0xff, 0xff)},
    {QColor(0x4b, 0x2a, 0x6e), QColor(0xb0, 0x5c, 0xc8), QColor(0xff, 0xd9, 0xf2)},
    {QColor(0x9a, 0x4a, 0x12), QColor(0xf0, 0x9a, 0x3e), QColor(0xff, 0xf6, 0xe0)},
    {QColor(0x12, 0x4e, 0x66), QColor(0x2f, 0xa8, 0xb8), QColor(0xe8, 0xff, 0xfb)},
    {QColor(0x5a, 0x1f, 0x46), QColor(0xe0, 0x5a, 0x8c), QColor(0xff, 0xe0, 0xea)},
    {QColor(0x33, 0x33, 0x3d), QColor(0x70, 0x78, 0x8c), QColor(0xff, 0xc8, 0x5a)},
};

const char *const kHeadlines[] = {
    "冬季新品 温暖上市", "年终盛典 限时八折", "轻暖系列 舒适一冬", "会员专享 全场包邮",
    "新年好礼 满额即送", "自然面料 亲肤柔软", "人气爆款 限量返场", "简约百搭 品质之选",
};
const char *const kSublines[] = {
    "羊毛大衣 · 羽绒服 · 针织衫", "每天 10 点上新", "七天无理由退换", "新会员首单立减 20 元",
    "满 299 送围巾", "精选好物 用心挑选", "数量有限 先到先得", "好货不贵 放心选购",
};

// n counts from 1, so n = 1 takes mood 0 and n = 9 takes mood 0 again.
Palette paletteOf(int n) { return kPalettes[(n - 1) % 8]; }

QFont font(int pixels, bool bold = false)
{
    QFont f(kFont);
    // Clamping to 6 pixels keeps a usable size in the smallest pictures: a request for 3 pixels
    // gives 6.
    f.setPixelSize(qMax(6, pixels));
    f.setBold(bold);
    return f;
}

// Gives text such as "950×450" for the tag.
QString sizeText(QSize size) { return QStringLiteral("%1×%2").arg(size.width()).arg(size.height()); }

// Soft snow-like circles, placed by a fixed rule.
void snow(QPainter &p, QSize size, int seed, int count)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // The seed moves every flake by the same amount for a given n, so pictures of one series
        // get different patterns; x and y wrap back into the picture through the modulo.
        const int x = (i * 331 + 97 + seed * 53) % size.width();
        const int y = (i * 149 + 41 + seed * 29) % size.height();
        // The banner radius is scaled by the shorter side over 500, so a 500-high picture keeps
        // the banner's sizes. For a 310 x 130 strip with i = 1: 49 * 130 / 500 = 12. The floor of
        // 3 keeps the smallest flakes visible.
        const int r = qMax(3, (12 + (i * 37) % 70) * qMin(size.width(), size.height()) / 500);
        QRadialGradient glow(x, y, r);
        glow.setColorAt(0, QColor(255, 255, 255, 70));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(glow);
        p.drawEllipse(QPoint(x, y), r, r);
    }
}

// The small label in a corner that says what the picture is: a sample, its number and its size.
void tag(QPainter &p, QSize size, int n, const QColor &ink)
{
    // The text height is a sixteenth of the picture height, held between 10 and 22: 460 / 16 = 28
    // gives 22, and 130 / 16 = 8 gives 10.
    const int h = qBound(10, size.height() / 16, 22);
    p.setFont(font(h));
    p.setPen(ink);
    const QString text = QStringLiteral("示例图 %1 · %2").arg(n, 2, 10, QLatin1Char('0')).arg(sizeText(size));
    // The label sits in a band twice its height at the bottom and is right-aligned, ending h
    // pixels before the right edge.
    p.drawText(QRect(0, size.height() - h * 2, size.width() - h, h * 2), Qt::AlignRight | Qt::AlignVCenter, text);
}

// Draws the banner's gift box at any size. Every measure is scaled from the banner's 240 x 220
// box, whose ribbon is 36, lid 60, overhang 14 and bow 38. A box 120 wide gets a ribbon of 18, an
// overhang of 7 and a bow radius of 19.
void giftBox(QPainter &p, const QRect &box, const QColor &accent)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    // 240 / 17 = 14, the banner's corner radius; the floor of 2 keeps corners round on tiny boxes.
    const int r = qMax(2, box.width() / 17);
    p.drawRoundedRect(box, r, r);
    p.setBrush(accent);
    const int ribbon = qMax(2, box.width() * 36 / 240);
    const int lid = box.height() * 60 / 220;
    p.drawRect(box.center().x() - ribbon / 2, box.top(), ribbon, box.height());
    // The band's height keeps the banner's ratio of 30 to 36 to the ribbon width.
    p.drawRect(box.left(), box.top() + lid, box.width(), ribbon * 30 / 36);
    p.setBrush(QColor(255, 255, 255, 230));
    const int over = box.width() * 14 / 240;
    p.drawRoundedRect(QRect(box.left() - over, box.top() - over, box.width() + 2 * over, lid), r, r);
    p.setBrush(accent);
    p.drawRect(box.center().x() - ribbon / 2, box.top() - over, ribbon, lid);
    const int bow = box.width() * 38 / 240;
    // The bows lie above box.top(), so the caller has to leave about the bow radius plus the
    // overhang of room above the box.
    p.drawEllipse(QPoint(box.center().x() - bow, box.top() - over - bow * 2 / 3), bow, bow * 2 / 3);
    p.drawEllipse(QPoint(box.center().x() + bow, box.top() - over - bow * 2 / 3), bow, bow * 2 / 3);
}

// A promotion picture of any size: gradient, snow, headline, subline, button, gift box and the
// number. Pictures wider than 1200 pixels keep their text inside the middle 950 (a shop's column).
QImage promotion(QSize size, int n)
{
    // Lays the picture out from a unit derived from its size: wide pictures stack the text from
    // just above the middle and put the gift box to the right of it, tall ones start high and put
    // the box below. The headline is shrunk to fit, and smaller elements are left out below set
    // heights.
    const Palette c = paletteOf(n);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient background(0, 0, size.width(), size.height());
    background.setColorAt(0, c.from);
    background.setColorAt(1, c.to);
    p.fillRect(image.rect(), background);
    snow(p, size, n, 24);

    const int w = size.width(), h = size.height();
    // Only pictures wider than 1200 pixels get the centred 950 column; for 1920 it starts at 485.
    // All others use their full width.
    const QRect column = w > 1200 ? QRect((w - 950) / 2, 0, 950, h) : QRect(0, 0, w, h);
    // For a 950-wide column the margin is 67 on each side.
    const int margin = column.width() / 14;
    const bool tall = h > w;
    // A wide 950 x 450 picture gets min(450 / 6, 950 / 13) = min(75, 73) = 73. A tall 420 x 615
    // one gets 420 / 10 = 42.
    const int unit = tall ? column.width() / 10 : qMin(h / 6, column.width() / 13);
    const int textLeft = column.left() + margin;
    const int textWidth = column.width() - 2 * margin;
    // In a wide picture the text block starts two units above the middle: 450 / 2 - 146 = 79. In a
    // tall one it starts at an eighth of the height.
    int y = tall ? h / 8 : h / 2 - unit * 2;

    // The number, large and pale behind the text: which picture is showing, at a glance.
    p.setFont(font(tall ? unit * 4 : unit * 3, true));
    // With alpha 60 the number reads as a watermark; it is painted before the headline, so the
    // headline lies over it.
    p.setPen(QColor(255, 255, 255, 60));
    p.drawText(QRect(column.left(), 0, column.width() - margin / 2, h), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));

    // Beside the gift box (or above it in a tall picture), the headline as large as fits.
    const bool box = !tall && column.width() >= 400 && h >= 150;
    // For 950 x 450: min(450 * 45 / 100, 950 / 4) = min(202, 237) = 202.
    const int side = box ? qMin(h * 45 / 100, column.width() / 4) : 0;
    // For 950 x 450 the text width is 950 - 134 = 816, so the room left of the box is 816 - 202 -
    // 33 = 581.
    const int room = box ? textWidth - side - margin / 2 : textWidth;
    const QString headline = QString::fromUtf8(kHeadlines[(n - 1) % 8]);
    int headlineSize = unit * 11 / 10;
    // The size drops one pixel at a time until the bold headline fits the room, but never below 8;
    // from 73 * 11 / 10 = 80 it stops at the first size that fits. A new QFontMetrics is built on
    // each step.
    while (headlineSize > 8 && QFontMetrics(font(headlineSize, true)).horizontalAdvance(headline) > room)
        --headlineSize;
    p.setPen(Qt::white);
    p.setFont(font(headlineSize, true));
    p.drawText(QRect(textLeft, y, room, unit * 3 / 2), Qt::AlignLeft | Qt::AlignVCenter, headline);
    // Moves below the headline box (one and a half units) plus a gap of a quarter unit.
    y += unit * 3 / 2 + unit / 4;
    // The subline is left out in pictures under 80 pixels high, such as the 57-high thumbs.
    if (h >= 80) {
        p.setPen(c.accent);
        p.setFont(font(unit * 45 / 100));
        p.drawText(QRect(textLeft, y, room, unit * 8 / 10), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(kSublines[(n - 1) % 8]));
        y += unit;
    }
    // The button needs 200 pixels of height, so the 130-high strips and the 120-high sign show
    // none.
    if (h >= 200) {
        QPainterPath button;
        const QRect place(textLeft, y + unit / 4, unit * 3, unit * 8 / 10);
        // A radius of half the height gives the pill shape of the banner's button.
        button.addRoundedRect(place, place.height() / 2, place.height() / 2);
        p.fillPath(button, c.accent);
        p.setFont(font(unit * 4 / 10, true));
        p.setPen(c.from);
        p.drawText(place, Qt::AlignCenter, QStringLiteral("立即选购"));
    }
    if (box) {
        // The box's right edge sits a margin inside the column and its top a third of its side
        // above the middle; its height keeps the 240 to 220 ratio.
        giftBox(p, QRect(column.right() - margin - side, h / 2 - side / 3, side, side * 220 / 240), c.accent);
    } else if (tall) {
        // This inner side shadows the outer one: in a tall picture the box is 45% of the column
        // wide, centred, and starts at 58% of the height.
        const int side = column.width() * 45 / 100;
        giftBox(p, QRect(column.left() + (column.width() - side) / 2, h * 58 / 100, side, side * 220 / 240), c.accent);
    }
    // The tag is left off pictures under 100 pixels high, where it would cover the text.
    if (h >= 100)
        tag(p, size, n, QColor(255, 255, 255, 170));
    return image;
}

// A product on a light background: a bag, a cup or a sweater, with its price.
QImage product(QSize size, int n)
{
    // The shape follows (n - 1) % 3: n = 1 and 4 give a bag, n = 2 a cup, n = 3 a sweater.
    const Palette c = paletteOf(n);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient background(0, 0, 0, size.height());
    background.setColorAt(0, QColor(0xfa, 0xf7, 0xf2));
    background.setColorAt(1, c.accent.lighter(105));
    p.fillRect(image.rect(), background);
    const int w = size.width(), h = size.height();
    // Every shape is scaled by the shorter side, so it keeps its proportions in pictures that are
    // not square.
    const int s = qMin(w, h);
    // The centre sits a little above the middle, leaving room for the shadow 0.30 s below it.
    const QPointF centre(w / 2.0, h * 0.46);
    // Its shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawEllipse(QPointF(centre.x(), centre.y() + s * 0.30), s * 0.30, s * 0.05);
    // The gradient spans the shape's height from 0.3 s above the centre to 0.3 s below it, so the
    // shape is lighter at the top.
    QLinearGradient body(0, centre.y() - s * 0.3, 0, centre.y() + s * 0.3);
    body.setColorAt(0, c.to);
    body.setColorAt(1, c.from);
    p.setBrush(body);
    switch ((n - 1) % 3) {
    case 0: { // a bag
        QPainterPath bag;
        bag.addRoundedRect(QRectF(centre.x() - s * 0.27, centre.y() - s * 0.12, s * 0.54, s * 0.40), s * 0.05, s * 0.05);
        p.drawPath(bag);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c.from, s * 0.035));
        // The ellipse's rectangle reaches from 0.30 s to 0.06 s above the centre, so its middle is
        // at -0.12 s, the bag's top edge, and the upper half drawn by the arc stands on the bag as
        // a handle.
        p.drawArc(QRectF(centre.x() - s * 0.14, centre.y() - s * 0.30, s * 0.28, s * 0.36), 0, 180 * 16);
        break;
    }
    case 1: { // a cup
        p.drawRoundedRect(QRectF(centre.x() - s * 0.20, centre.y() - s * 0.22, s * 0.36, s * 0.48), s * 0.04, s * 0.04);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c.from, s * 0.04));
        // Only the outline is stroked, so the handle is a ring on the right side of the cup.
        p.drawEllipse(QPointF(centre.x() + s * 0.19, centre.y()), s * 0.08, s * 0.10);
        p.setPen(QPen(QColor(255, 255, 255, 150), s * 0.012));
        for (int k = 0; k < 3; ++k)
            p.drawArc(QRectF(centre.x() - s * 0.12 + k * s * 0.07, centre.y() - s * 0.36, s * 0.05, s * 0.10), 90 * 16, 180 * 16);
        break;
    }
    default: { // a sweater
        QPainterPath sweater;
        const double x = centre.x(), y = centre.y();
        // The outline starts at the left of the neck, runs out along the left sleeve, across the
        // hem and back in along the right sleeve, then closes with a curve that dips to 0.16 s
        // above the centre as the collar.
        sweater.moveTo(x - s * 0.10, y - s * 0.26);
        sweater.lineTo(x - s * 0.33, y - s * 0.16);
        sweater.lineTo(x - s * 0.38, y + s * 0.08);
        sweater.lineTo(x - s * 0.26, y + s * 0.10);
        sweater.lineTo(x - s * 0.22, y - s * 0.02);
        sweater.lineTo(x - s * 0.22, y + s * 0.28);
        sweater.lineTo(x + s * 0.22, y + s * 0.28);
        sweater.lineTo(x + s * 0.22, y - s * 0.02);
        sweater.lineTo(x + s * 0.26, y + s * 0.10);
        sweater.lineTo(x + s * 0.38, y + s * 0.08);
        sweater.lineTo(x + s * 0.33, y - s * 0.16);
        sweater.lineTo(x + s * 0.10, y - s * 0.26);
        sweater.quadTo(x, y - s * 0.16, x - s * 0.10, y - s * 0.26);
        p.drawPath(sweater);
        p.setPen(QPen(QColor(255, 255, 255, 120), s * 0.012));
        for (int k = 0; k < 4; ++k)
            p.drawLine(QPointF(x - s * 0.22, y + s * (0.04 + k * 0.06)), QPointF(x + s * 0.22, y + s * (0.04 + k * 0.06)));
        break;
    }
    }
    // The price tag.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x3a, 0x3a));
    // The price tag is placed from the right edge, using w, so it stays in the top-right corner of
    // wide pictures too.
    const QRectF price(w - s * 0.36, s * 0.05, s * 0.31, s * 0.13);
    p.drawRoundedRect(price, s * 0.02, s * 0.02);
    p.setPen(Qt::white);
    p.setFont(font(int(s * 0.075), true));
    // The price grows with the number: n = 1 shows ￥79 and n = 20 shows ￥459.
    p.drawText(price, Qt::AlignCenter, QStringLiteral("￥%1").arg(59 + n * 20));
    p.setPen(c.from);
    p.setFont(font(int(s * 0.09), true));
    p.drawText(QRectF(s * 0.05, s * 0.04, s * 0.4, s * 0.14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    // Every product gets the tag, in the dark palette colour, because the ground is light.
    tag(p, size, n, c.from);
    return image;
}

// A standing picture: a figure in a coat before a coloured wall, with the headline.
QImage portrait(QSize size, int n)
{
    // Draws the figure from fractions of the size: sizes across use the width, heights use the
    // height, and the face's radii depend on the width alone, so tall pictures get a longer coat
    // and not a longer face.
    const Palette c = paletteOf(n);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient background(0, 0, 0, size.height());
    background.setColorAt(0, c.to.lighter(130));
    background.setColorAt(1, c.to);
    p.fillRect(image.rect(), background);
    snow(p, size, n, 14);
    const double w = size.width(), h = size.height();
    const double x = w / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf1, 0xd0, 0xb5));
    p.drawEllipse(QPointF(x, h * 0.30), w * 0.10, w * 0.12);
    p.setBrush(c.from);
    // The chord is the top half of a rectangle that starts at 16% of the height, laid over the top
    // of the face as hair.
    p.drawChord(QRectF(x - w * 0.12, h * 0.16, w * 0.24, w * 0.20), 0, 180 * 16); // hair
    QPainterPath coat;
    // The coat is a closed six-point outline from the shoulders at 40% of the height down to the
    // hem at 92%.
    coat.moveTo(x - w * 0.10, h * 0.40);
    coat.lineTo(x - w * 0.24, h * 0.46);
    coat.lineTo(x - w * 0.30, h * 0.92);
    coat.lineTo(x + w * 0.30, h * 0.92);
    coat.lineTo(x + w * 0.24, h * 0.46);
    coat.lineTo(x + w * 0.10, h * 0.40);
    coat.closeSubpath();
    p.drawPath(coat);
    p.setBrush(c.accent);
    p.drawRect(QRectF(x - w * 0.24, h * 0.58, w * 0.48, h * 0.03)); // belt
    p.setPen(Qt::white);
    p.setFont(font(int(w * 0.085), true));
    // The headline size is 8.5% of the width: 35 pixels for 420 wide and 11 for the 133-wide theme
    // picture.
    p.drawText(QRectF(0, h * 0.03, w, h * 0.09), Qt::AlignCenter, QString::fromUtf8(kHeadlines[(n - 1) % 8]));
    p.setFont(font(int(w * 0.09), true));
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QRectF(w * 0.05, h * 0.12, w * 0.9, h * 0.06), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    // Pictures under 200 pixels wide, such as the 133 x 267 theme, get no tag.
    if (w >= 200)
        tag(p, size, n, QColor(255, 255, 255, 200));
    return image;
}

// A customer-service face in a circle.
QImage avatar(QSize size, int n)
{
    // Only the width is read, so the picture is meant to be square; the accent fills every pixel
    // first, so the RGB32 image has no transparent corners.
    const Palette c = paletteOf(n);
    QImage image(size, QImage::Format_RGB32);
    image.fill(c.accent.lighter(102));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size.width();
    p.setPen(Qt::NoPen);
    p.setBrush(c.to);
    // The shoulders' centre lies below the picture's bottom at 1.05 s, so only their upper curve
    // shows.
    p.drawEllipse(QPointF(s / 2, s * 1.05), s * 0.42, s * 0.36); // shoulders
    p.setBrush(QColor(0xf1, 0xd0, 0xb5));
    p.drawEllipse(QPointF(s / 2, s * 0.42), s * 0.20, s * 0.23);
    p.setBrush(c.from);
    p.drawChord(QRectF(s * 0.29, s * 0.17, s * 0.42, s * 0.34), 0, 180 * 16);
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawEllipse(QPointF(s * 0.42, s * 0.44), s * 0.025, s * 0.03);
    p.drawEllipse(QPointF(s * 0.58, s * 0.44), s * 0.025, s * 0.03);
    return image;
}

// A vertical strip for a background that repeats sideways (navigation bars and menus).
QImage strip(QSize size, QColor top, QColor bottom)
{
    // The gradient is opaque and covers the whole image, so the alpha channel stays full; the
    // darker last row draws a line at the bottom of each repeat.
    QImage image(size, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(image.rect(), g);
    p.fillRect(QRect(0, size.height() - 1, size.width(), 1), bottom.darker(115));
    return image;
}

// A round arrow button, half transparent, pointing left or right. `smooth` false keeps every
// pixel either clear or opaque (for a GIF).
QImage arrow(QSize size, bool left, bool smooth)
{
    // Every pixel starts clear, so only the rounded square and the chevron are visible.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // With smooth false, anti-aliasing is off and the ground is an opaque grey, so each pixel is
    // either clear or a flat colour; writeGif treats alpha under 128 as clear, and blended edge
    // pixels would add many colours to its table.
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setPen(Qt::NoPen);
    p.setBrush(smooth ? QColor(0, 0, 0, 110) : QColor(0x44, 0x44, 0x44));
    p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), size.width() / 4.0, size.width() / 4.0);
    p.setPen(QPen(Qt::white, size.width() / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double w = size.width(), h = size.height();
    // The points mirror about the middle: for 40 wide, a left arrow has its tip at 14 and its tail
    // at 24.8, and a right arrow has its tip at 26 and its tail at 15.2.
    const double tip = left ? w * 0.35 : w * 0.65, tail = left ? w * 0.62 : w * 0.38;
    const QPointF points[] = {{tail, h * 0.32}, {tip, h * 0.5}, {tail, h * 0.68}};
    p.drawPolyline(points, 3);
    return image;
}

// One frame of the LED board tile: lit dots on black, a few of them brighter in each frame.
QImage ledTile(int frame)
{
    // The tile holds four 2 x 2 dots at (1,1), (5,1), (1,5) and (5,5); repeated, it makes a grid
    // with a 4-pixel pitch.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor(0x08, 0x08, 0x08));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            // Frame 0 lights the dots on one diagonal and frame 1 the other, so the two frames of
            // the GIF swap them.
            const bool bright = (x + y + frame) % 2 == 0;
            p.setBrush(bright ? QColor(0x5a, 0x14, 0x14) : QColor(0x36, 0x0c, 0x0c));
            p.drawRect(x * 4 + 1, y * 4 + 1, 2, 2);
        }
    }
    return image;
}

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The navigation sprite of the square-dot carousels: three plain squares in the top row, three
// lit ones below (11 x 11 each, 26 pixels apart).
QImage navigationSprite()
{
    // 63 = 2 * 26 + 11 fits three squares exactly, and 22 is two rows of 11.
    QImage image(63, 22, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    for (int k = 0; k < 3; ++k) {
        p.fillRect(QRect(k * 26, 0, 11, 11), QColor(255, 255, 255, 200));
        // The inner 9 x 9 fill leaves a 1-pixel white border around each square.
        p.fillRect(QRect(k * 26 + 1, 1, 9, 9), QColor(0x88, 0x88, 0x88, 200));
        p.fillRect(QRect(k * 26, 11, 11, 11), QColor(255, 255, 255));
        p.fillRect(QRect(k * 26 + 1, 12, 9, 9), QColor(0xff, 0x60, 0x30));
    }
    return image;
}

// The online badge of the customer-service bar.
QImage onlineBadge()
{
    // The RGB32 badge has no transparency; its dot and text are flat colours for the GIF writer.
    QImage image(143, 44, QImage::Format_RGB32);
    image.fill(QColor(0xff, 0x70, 0x30));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 22), 12, 12);
    p.setBrush(QColor(0x4c, 0xc2, 0x4c));
    p.drawEllipse(QPointF(24, 22), 7, 7);
    p.setPen(Qt::white);
    p.setFont(font(17, true));
    p.drawText(QRect(42, 0, 96, 44), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("客服在线"));
    return image;
}

// The messenger's status icon of style 2 as it looks while the contact is online: a small button
// with the messenger's head and "和我联系", 77 x 19. The previews show it for the status icons of
// the customer-service bar, which only the marketplace can answer.
QImage statusButton()
{
    // The shapes are drawn without the Antialiasing hint, which keeps the colour count low for
    // writeGif and its limit of 255 colours.
    QImage image(77, 19, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Flat colours: a GIF holds few.
    p.setPen(QColor(0xe0, 0x9a, 0x30));
    p.setBrush(QColor(0xff, 0xe4, 0xa8));
    // A 76 x 18 rectangle with a 1-pixel pen is stroked over the full 77 x 19 picture as a border.
    p.drawRect(QRect(0, 0, 76, 18));
    // The head: a blue face with a green dot, the sign of being online.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x8c, 0xe8));
    p.drawEllipse(QPointF(10, 9.5), 6, 6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8.5), 1.3, 1.3);
    p.drawEllipse(QPointF(12, 8.5), 1.3, 1.3);
    p.setBrush(QColor(0x3c, 0xc0, 0x3c));
    p.drawEllipse(QPointF(15, 14), 2.5, 2.5);
    p.setPen(QColor(0x80, 0x40, 0x00));
    p.setFont(font(12, true));
    p.drawText(QRect(19, 0, 57, 19), Qt::AlignCenter, QStringLiteral("和我联系"));
    return image;
}

QImage avatarFrame()
{
    // The ring's rectangle runs from 3 to 57, so the 4-pixel pen, 2 pixels on each side, stays
    // inside the 60 x 60 picture.
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xff, 0x90, 0x60), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 54, 54));
    return image;
}

// A transparent front picture that moves over the background: a row of snow flakes and a title.
QImage frontLayer(QSize size)
{
    // Only the snow and the text have colour; everything else stays clear. The fixed text
    // positions at 140 and 280 are laid out for a height of 500.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    snow(p, size, 3, 40);
    p.setPen(Qt::white);
    p.setFont(font(90, true));
    p.drawText(QRect(0, 140, size.width(), 130), Qt::AlignCenter, QStringLiteral("冬季新品 温暖上市"));
    p.setFont(font(34));
    p.setPen(QColor(0xff, 0xd4, 0x5c));
    p.drawText(QRect(0, 280, size.width(), 60), Qt::AlignCenter, QStringLiteral("示例前图 · 1920×500 · 透明 PNG"));
    return image;
}

// --- GIF --------------------------------------------------------------------------------------
// Qt reads GIF but does not write it. These pictures have few colours: every pixel keeps its own
// colour in one table of at most 255 (plus a clear one); codes are written as plain 9-bit literals
// with a clear code often enough that the decoder's table never grows past them.

void put16(QByteArray &out, int v)
{
    // Little-endian, as GIF stores its numbers: 300 becomes 0x2c and then 0x01.
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

// Builds one palette over all frames, writes a header and a 256-entry global table, and then
// writes each frame as a stream of 9-bit codes. Every frame is read over the first frame's size,
// so all frames need that size. On failure it sets *error and returns false.
bool writeGif(const QString &path, const QList<QImage> &frames, int delayCs, QString *error)
{
    const QSize size = frames.first().size();
    QList<QRgb> colours;
    QHash<QRgb, int> index;
    bool clear = false;
    for (const QImage &frame : frames)
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb px = frame.pixel(x, y);
                // Pixels below half alpha become the clear index and are not added to the table;
                // finding one in any frame turns on transparency for every frame.
                if (qAlpha(px) < 128) {
                    clear = true;
                    continue;
                }
                // Alpha is dropped, so two pixels that differ only in alpha share one entry.
                const QRgb rgb = qRgb(qRed(px), qGreen(px), qBlue(px));
                if (!index.contains(rgb)) {
                    // Indexes start at 1 because 0 is kept for the clear colour; the first colour
                    // found gets 1.
                    index.insert(rgb, int(colours.size()) + 1);
                    colours.append(rgb);
                }
            }
    // Indexes 1 to 255 fill 8 bits; 256 and 257 are the clear and end codes of the 9-bit stream.
    if (colours.size() > 255) {
        *error = QStringLiteral("%1: %2 colours, a GIF holds 255").arg(path).arg(colours.size());
        return false;
    }
    QByteArray out("GIF89a");
    put16(out, size.width());
    put16(out, size.height());
    // The packed byte sets the global-table flag and a size field of 7, which means 2^(7 + 1) =
    // 256 entries.
    out.append(char(0xf7)); // a global table of 256 colours
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < 256; ++i) {
        // Slot 0 and the unused slots are black, because the table always holds 256 entries.
        const QRgb rgb = i >= 1 && i <= colours.size() ? colours[i - 1] : qRgb(0, 0, 0);
        out.append(char(qRed(rgb)));
        out.append(char(qGreen(rgb)));
        out.append(char(qBlue(rgb)));
    }
    if (frames.size() > 1)
        out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // repeat for ever
    for (const QImage &frame : frames) {
        out.append("\x21\xf9\x04", 3);
        // Disposal method 1 (bits 2 to 4) leaves each frame in place; bit 0 makes index 0
        // transparent when any clear pixel was seen.
        out.append(char((1 << 2) | (clear ? 1 : 0))); // keep the frame; index 0 is the clear one
        // The delay is in hundredths of a second: the LED board's 50 is half a second per frame.
        put16(out, delayCs);
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2c)); // the frame's place: the whole picture, no table of its own
        put16(out, 0);
        put16(out, 0);
        put16(out, size.width());
        put16(out, size.height());
        out.append(char(0));
        out.append(char(8)); // the smallest code size: 8 bits, so codes are 9 bits wide

        QByteArray data;
        quint32 bits = 0;
        int filled = 0;
        // Codes are packed least-significant bit first. After each code the whole bytes are
        // flushed, so at most 7 bits wait and the 32-bit buffer never holds more than 16.
        const auto code = [&](int c) {
            bits |= quint32(c) << filled;
            filled += 9;
            while (filled >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                filled -= 8;
            }
        };
        int sinceClear = 0;
        code(256);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // After a clear code the decoder adds one table entry per code from the second on,
                // starting at 258; 250 codes add at most 249, reaching 507, below 512, so the
                // decoder never widens to 10 bits and every code stays a plain 9-bit index.
                if (sinceClear == 250) {
                    code(256);
                    sinceClear = 0;
                }
                const QRgb px = frame.pixel(x, y);
                code(qAlpha(px) < 128 ? 0 : index.value(qRgb(qRed(px), qGreen(px), qBlue(px))));
                ++sinceClear;
            }
        // The end code follows the last pixel, and a partly filled byte is written with zero
        // padding.
        code(257);
        if (filled > 0)
            data.append(char(bits & 0xff));
        // The data goes out in sub-blocks of up to 255 bytes, each preceded by its length: 600
        // bytes become 255, 255 and 90.
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const qsizetype n = qMin<qsizetype>(255, data.size() - at);
            out.append(char(n));
            out.append(data.mid(at, n));
        }
        // A zero-length block ends the frame's data, and 0x3b below ends the file.
        out.append(char(0));
    }
    out.append(char(0x3b));
    QFile file(path);
    // A short write counts as a failure, the same as a file that cannot be opened.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// --- The set --------------------------------------------------------------------------------

struct Series
{
    const char *prefix;
    QSize size;
    // How many pictures of this size are drawn, numbered from 1.
    int count;
    // Draws picture n at the given size.
    QImage (*draw)(QSize, int);
};

// The series of the windows' sample addresses (constants::Sample in the program).
const Series kSeries[] = {
    {"sample-banner-", {1920, 500}, 6, promotion},
    {"sample-slide-", {950, 450}, 8, promotion},
    {"sample-photo-", {850, 460}, 8, promotion},
    {"sample-wide-", {825, 350}, 5, promotion},
    {"sample-frame-", {610, 432}, 8, promotion},
    {"sample-card-", {420, 376}, 12, promotion},
    {"sample-model-", {420, 615}, 20, portrait},
    {"sample-item-", {310, 310}, 20, product},
    {"sample-strip-", {310, 130}, 6, promotion},
    {"sample-thumb-", {120, 57}, 8, promotion},
};

bool save(const QImage &image, const QString &path, QString *error)
{
    // The format follows the extension: .jpg files are written as JPEG at quality 80, all others
    // as PNG at Qt's default compression (-1).
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    if (image.save(path, jpeg ? "JPG" : "PNG", jpeg ? 80 : -1))
        return true;
    *error = QStringLiteral("cannot write %1").arg(path);
    return false;
}

// Writes every series, then the single pictures, the avatars and the GIFs, stopping at the first
// failure with *error set; files already written stay.
bool drawAll(const QDir &folder, QString *error)
{
    const auto file = [&](const char *name) { return folder.filePath(QString::fromLatin1(name)); };
    for (const Series &series : kSeries) {
        for (int n = 1; n <= series.count; ++n) {
            // The number is padded to two digits, as in sample-card-07.jpg.
            const QString name = QString::fromLatin1(series.prefix) + QStringLiteral("%1.jpg").arg(n, 2, 10, QLatin1Char('0'));
            if (!save(series.draw(series.size, n), folder.filePath(name), error))
                return false;
        }
    }
    // Single pictures of particular fields.
    const struct
    {
        const char *name;
        QImage image;
    } singles[] = {
        {"sample-backdrop.jpg", promotion({1920, 590}, 5)},
        {"sample-back-1920x1000.jpg", promotion({1920, 1000}, 6)},
        {"sample-front-1920x500.png", frontLayer({1920, 500})},
        {"sample-theme-1.jpg", promotion({129, 83}, 3)},
        {"sample-theme-2.jpg", portrait({133, 267}, 4)},
        {"sample-sign.jpg", promotion({950, 120}, 1)},
        {"sample-service-centre.jpg", promotion({190, 120}, 7)},
        {"sample-arrow-left.png", arrow({40, 70}, true, true)},
        {"sample-arrow-right.png", arrow({40, 70}, false, true)},
        {"nav-square-sprite.png", navigationSprite()},
        {"qihui-nav-square-red.png", solid({14, 14}, QColor(0xe0, 0x30, 0x30))},
        {"sample-nav-bar.png", strip({20, 40}, QColor(0xff, 0x70, 0x98), QColor(0xe8, 0x40, 0x70))},
        {"sample-nav-hover.png", strip({20, 40}, QColor(0xff, 0xc0, 0xff), QColor(0xf0, 0x90, 0xf0))},
        {"sample-nav-categories.png", strip({20, 40}, QColor(0xe8, 0x40, 0x70), QColor(0xc0, 0x20, 0x50))},
        {"sample-nav-menu.png", strip({20, 30}, QColor(0xff, 0xff, 0xff), QColor(0xf0, 0xf0, 0xf0))},
        {"sample-nav-submenu.png", strip({20, 30}, QColor(0xff, 0xd0, 0xff), QColor(0xff, 0xa8, 0xff))},
        {"sample-avatar-frame.png", avatarFrame()},
    };
    // The whole array is drawn before this loop saves anything.
    for (const auto &single : singles)
        if (!save(single.image, file(single.name), error))
            return false;
    const struct
    {
        const char *kind;
        int count;
    } avatars[] = {{"pre", 6}, {"after", 5}, {"complaint", 2}};
    // The counter runs across all three groups, so the 13 avatars get n = 1 to 13 and differ in
    // colour; "after-1" is picture 7 and "complaint-2" is picture 13, whose palette repeats mood
    // 4.
    int face = 0;
    for (const auto &group : avatars)
        for (int n = 1; n <= group.count; ++n) {
            const QString name = QStringLiteral("sample-avatar-%1-%2.jpg").arg(QString::fromLatin1(group.kind)).arg(n);
            if (!save(avatar({46, 46}, ++face), folder.filePath(name), error))
                return false;
        }
    // GIF pictures.
    QImage spaceball(1, 1, QImage::Format_ARGB32);
    spaceball.fill(Qt::transparent);
    const struct
    {
        const char *name;
        QList<QImage> frames;
        int delay;
    } gifs[] = {
        {"spaceball.gif", {spaceball}, 0},
        {"sample-arrow-left.gif", {arrow({40, 70}, true, false)}, 0},
        {"sample-arrow-right.gif", {arrow({40, 70}, false, false)}, 0},
        {"sample-led-board.gif", {ledTile(0), ledTile(1)}, 50},
        {"sample-online-icon.gif", {onlineBadge()}, 0},
        {"sample-status-2.gif", {statusButton()}, 0},
        {"qihui-nav-square-blue.gif", {solid({14, 14}, QColor(0x30, 0x70, 0xe0))}, 0},
        {"qihui-nav-square-green.gif", {solid({14, 14}, QColor(0x30, 0xb0, 0x50))}, 0},
        {"qihui-nav-square-black.gif", {solid({14, 14}, QColor(0x22, 0x22, 0x22))}, 0},
        {"qihui-nav-square-pink.gif", {solid({14, 14}, QColor(0xf0, 0x70, 0xb0))}, 0},
    };
    // Each entry needs 255 colours or fewer; any more makes writeGif fail and stops the run.
    for (const auto &gif : gifs)
        if (!writeGif(file(gif.name), gif.frames, gif.delay, error))
            return false;
    return true;
}

} // namespace samples

// The first argument is the banners' folder (the current one by default); the sample set is drawn
// only when a second argument names its folder.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // A missing folder is created with its parents before anything is written.
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make the folder %s\n", qUtf8Printable(folder.path()));
        return 1;
    }
    for (const Banner &banner : kBanners) {
        const QString path = folder.filePath(QString::fromLatin1(banner.file));
        // Banners are saved as JPEG at quality 82, a little higher than the samples' 80.
        if (!draw(banner).save(path, "JPG", 82)) {
            std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
            return 1;
        }
    }
    // Without a second argument the run ends after the four banners.
    if (argc > 2) {
        const QDir samplesFolder(QString::fromLocal8Bit(argv[2]));
        if (!samplesFolder.exists() && !QDir().mkpath(samplesFolder.path())) {
            std::fprintf(stderr, "cannot make the folder %s\n", qUtf8Printable(samplesFolder.path()));
            return 1;
        }
        QString error;
        if (!samples::drawAll(samplesFolder, &error)) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(error));
            return 1;
        }
    }
    return 0;
}
