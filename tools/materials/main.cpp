// Draws the picture materials that the program installs for shop owners:
//   arrows/       six arrow sets for picture carousels, each a left and a right arrow of 40 x 64
//                 pixels on a transparent ground (the right one is the left one mirrored);
//   avatars/      eight customer-service avatars of 46 x 46 pixels, the size the service bars use;
//   backgrounds/  eight seamless 200 x 200 tiles for shop backgrounds (they repeat without a seam).
// Everything is placed by fixed rules, so every run writes the same pictures.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

constexpr int kArrowWidth = 40;
constexpr int kArrowHeight = 64;
constexpr int kAvatar = 46;
constexpr int kTile = 200;

const QColor kMarketOrange(0xff, 0x50, 0x00);

QImage transparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A chevron pointing left, centred at (cx, cy), `size` pixels tall.
QPainterPath chevron(qreal cx, qreal cy, qreal size)
{
    QPainterPath path;
    path.moveTo(cx + size / 4, cy - size / 2);
    path.lineTo(cx - size / 4, cy);
    path.lineTo(cx + size / 4, cy + size / 2);
    return path;
}

void strokeChevron(QPainter &p, qreal cx, qreal cy, qreal size, const QColor &colour, qreal width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevron(cx, cy, size));
}

// The left arrow of each set; a set's right arrow is its left arrow mirrored.
const std::function<void(QPainter &)> kArrowSets[] = {
    // 1: a dark translucent rounded bar with a white chevron
    [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawRoundedRect(QRectF(0, 0, kArrowWidth, kArrowHeight), 6, 6);
        strokeChevron(p, 20, 32, 24, Qt::white, 4);
    },
    // 2: a dark translucent circle with a white chevron
    [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawEllipse(QPointF(20, 32), 19, 19);
        strokeChevron(p, 19, 32, 16, Qt::white, 3.5);
    },
    // 3: a thin white chevron with a soft shadow, no ground
    [](QPainter &p) {
        strokeChevron(p, 21, 33, 44, QColor(0, 0, 0, 70), 5);
        strokeChevron(p, 20, 32, 44, Qt::white, 3);
    },
    // 4: the marketplace's orange, a solid bar with a white chevron
    [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kMarketOrange);
        p.drawRoundedRect(QRectF(0, 0, kArrowWidth, kArrowHeight), 4, 4);
        strokeChevron(p, 20, 32, 22, Qt::white, 4);
    },
    // 5: a white ring with a white arrow (shaft and head)
    [](QPainter &p) {
        p.setBrush(QColor(0, 0, 0, 40));
        p.setPen(QPen(Qt::white, 2.5));
        p.drawEllipse(QPointF(20, 32), 18, 18);
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(11, 32), QPointF(29, 32));
        strokeChevron(p, 15, 32, 16, Qt::white, 3);
    },
    // 6: a solid dark grey triangle
    [](QPainter &p) {
        QPainterPath triangle;
        triangle.moveTo(8, 32);
        triangle.lineTo(32, 12);
        triangle.lineTo(32, 52);
        triangle.closeSubpath();
        p.setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0x33, 0x33, 0x33, 220));
        p.drawPath(triangle);
    },
};

QImage leftArrow(const std::function<void(QPainter &)> &draw)
{
    QImage image = transparent(kArrowWidth, kArrowHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

// A person with a headset on a coloured disc.
QImage avatar(const QColor &ground, const QColor &headset)
{
    QImage image = transparent(kAvatar, kAvatar);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kAvatar / 2.0, kAvatar / 2.0);
    QPainterPath disc;
    disc.addEllipse(centre, kAvatar / 2.0 - 0.5, kAvatar / 2.0 - 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawPath(disc);
    p.setClipPath(disc);
    // Shoulders and head.
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(QPointF(23, 47), 17, 13);
    p.drawEllipse(QPointF(23, 20), 9, 10);
    // The headset: a band over the head, two ear pieces and the microphone arm.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(headset, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(12, 8, 22, 22), 20 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(headset);
    p.drawRoundedRect(QRectF(11, 17, 5, 8), 2, 2);
    p.drawRoundedRect(QRectF(30, 17, 5, 8), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(headset, 2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath arm;
    arm.moveTo(13.5, 25);
    arm.quadTo(14, 31, 20, 31);
    p.drawPath(arm);
    p.setPen(Qt::NoPen);
    p.setBrush(headset);
    p.drawEllipse(QPointF(21, 31), 2, 2);
    return image;
}

struct AvatarColours
{
    QColor ground, headset;
};

const AvatarColours kAvatars[] = {
    {QColor(0x3a, 0x7b, 0xc8), QColor(0x1d, 0x3b, 0x6e)}, {QColor(0xff, 0x50, 0x00), QColor(0x8c, 0x2a, 0x00)},
    {QColor(0x5f, 0xb0, 0x8a), QColor(0x1f, 0x5e, 0x4b)}, {QColor(0xb0, 0x5c, 0xc8), QColor(0x4b, 0x2a, 0x6e)},
    {QColor(0xe0, 0x4b, 0x3a), QColor(0x8c, 0x1c, 0x2b)}, {QColor(0xf2, 0xb6, 0x32), QColor(0x7a, 0x55, 0x00)},
    {QColor(0x4a, 0xb8, 0xc8), QColor(0x16, 0x5c, 0x66)}, {QColor(0x77, 0x77, 0x77), QColor(0x33, 0x33, 0x33)},
};

// Draws `shape` at its place and at the eight places one tile away, so that what leaves the tile on
// one side comes back on the other and the tile repeats without a seam.
void wrapped(QPainter &p, const std::function<void(QPainter &)> &shape)
{
    for (int dx = -kTile; dx <= kTile; dx += kTile)
        for (int dy = -kTile; dy <= kTile; dy += kTile) {
            p.save();
            p.translate(dx, dy);
            shape(p);
            p.restore();
        }
}

struct Background
{
    const char *file;
    QColor ground, ink;
    std::function<void(QPainter &, const QColor &)> pattern;
};

const Background kBackgrounds[] = {
    {"stripes.png", QColor(0xfb, 0xf3, 0xe6), QColor(0xf0, 0xdc, 0xbe),
     [](QPainter &p, const QColor &ink) {
         p.setPen(QPen(ink, 7));
         for (int k = -kTile; k <= 2 * kTile; k += 20)
             p.drawLine(QPointF(k, 0), QPointF(k + kTile, kTile));
     }},
    {"dots.png", QColor(0xfd, 0xee, 0xf0), QColor(0xf5, 0xc6, 0xcf),
     [](QPainter &p, const QColor &ink) {
         p.setPen(Qt::NoPen);
         p.setBrush(ink);
         for (int row = 0; row < 5; ++row)
             for (int col = 0; col < 5; ++col)
                 wrapped(p, [=](QPainter &q) { q.drawEllipse(QPointF(col * 40 + (row % 2) * 20, row * 40), 5, 5); });
     }},
    {"gingham.png", QColor(0xff, 0xff, 0xff), QColor(0x8f, 0xb8, 0xe0, 90),
     [](QPainter &p, const QColor &ink) {
         p.setPen(Qt::NoPen);
         p.setBrush(ink);
         for (int k = 0; k < kTile; k += 40) {
             p.drawRect(QRectF(k, 0, 20, kTile));
             p.drawRect(QRectF(0, k, kTile, 20));
         }
     }},
    {"crosses.png", QColor(0xee, 0xf4, 0xee), QColor(0xc4, 0xd9, 0xc4),
     [](QPainter &p, const QColor &ink) {
         p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
         for (int row = 0; row < 4; ++row)
             for (int col = 0; col < 4; ++col) {
                 const QPointF c(col * 50 + 25, row * 50 + 25);
                 p.drawLine(c - QPointF(6, 0), c + QPointF(6, 0));
                 p.drawLine(c - QPointF(0, 6), c + QPointF(0, 6));
             }
     }},
    {"waves.png", QColor(0xe8, 0xf4, 0xfa), QColor(0xb6, 0xda, 0xec),
     [](QPainter &p, const QColor &ink) {
         p.setPen(QPen(ink, 3));
         p.setBrush(Qt::NoBrush);
         for (int row = 0; row < kTile; row += 25) {
             QPainterPath wave;
             wave.moveTo(-10, row);
             for (int x = -10; x <= kTile + 10; x += 2)
                 wave.lineTo(x, row + 6 * qSin(2 * M_PI * x / 100.0));
             p.drawPath(wave);
         }
     }},
    {"diamonds.png", QColor(0xf6, 0xf1, 0xfa), QColor(0xdd, 0xcc, 0xec),
     [](QPainter &p, const QColor &ink) {
         p.setPen(QPen(ink, 2));
         for (int k = -kTile; k <= 2 * kTile; k += 25) {
             p.drawLine(QPointF(k, 0), QPointF(k + kTile, kTile));
             p.drawLine(QPointF(k, kTile), QPointF(k + kTile, 0));
         }
     }},
    {"snow.png", QColor(0x2c, 0x4a, 0x78), QColor(255, 255, 255, 150),
     [](QPainter &p, const QColor &ink) {
         p.setPen(Qt::NoPen);
         p.setBrush(ink);
         for (int i = 0; i < 24; ++i) {
             const int x = (i * 67 + 13) % kTile;
             const int y = (i * 113 + 29) % kTile;
             const qreal r = 1.5 + (i * 7) % 4;
             wrapped(p, [=](QPainter &q) { q.drawEllipse(QPointF(x, y), r, r); });
         }
     }},
    {"flowers.png", QColor(0xff, 0xf8, 0xee), QColor(0xf4, 0xc0, 0x9a),
     [](QPainter &p, const QColor &ink) {
         p.setPen(Qt::NoPen);
         for (const QPointF centre : {QPointF(50, 50), QPointF(150, 150)})
             wrapped(p, [=](QPainter &q) {
                 q.setBrush(ink);
                 for (int petal = 0; petal < 5; ++petal) {
                     const qreal angle = 2 * M_PI * petal / 5;
                     q.drawEllipse(centre + QPointF(13 * qCos(angle), 13 * qSin(angle)), 9, 9);
                 }
                 q.setBrush(QColor(0xff, 0xe0, 0x7a));
                 q.drawEllipse(centre, 7, 7);
             });
     }},
};

QImage tile(const Background &background)
{
    QImage image(kTile, kTile, QImage::Format_RGB32);
    image.fill(background.ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    background.pattern(p, background.ink);
    return image;
}

bool save(const QImage &image, const QDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG", 9)) {
        std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    int set = 0;
    for (const auto &draw : kArrowSets) {
        ++set;
        const QImage left = leftArrow(draw);
        const QString name = QStringLiteral("arrows/arrow-%1-").arg(set, 2, 10, QLatin1Char('0'));
        if (!save(left, folder, name + QStringLiteral("left.png"))
            || !save(left.mirrored(true, false), folder, name + QStringLiteral("right.png")))
            return 1;
    }
    int n = 0;
    for (const AvatarColours &colours : kAvatars) {
        ++n;
        if (!save(avatar(colours.ground, colours.headset), folder,
                  QStringLiteral("avatars/avatar-%1.png").arg(n, 2, 10, QLatin1Char('0'))))
            return 1;
    }
    for (const Background &background : kBackgrounds)
        if (!save(tile(background), folder, QStringLiteral("backgrounds/") + QString::fromLatin1(background.file)))
            return 1;
    return 0;
}
