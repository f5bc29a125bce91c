// Draws four 1920 x 500 sample banners of an imaginary winter sale: the size the main window's
// carousel starts with, with everything that matters inside the middle 950 pixels, where a shop's
// content column lies. Fonts: the CJK font the program's skin uses.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

struct Banner
{
    const char *file;
    QColor left, right, accent;
    const char *headline, *subline, *button;
};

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
constexpr int kColumn = 950; // the shop's content column, centred

QImage draw(const Banner &banner)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient background(0, 0, kWidth, kHeight);
    background.setColorAt(0, banner.left);
    background.setColorAt(1, banner.right);
    p.fillRect(image.rect(), background);

    // Soft snow-like circles, placed by a fixed rule so every run draws the same picture.
    for (int i = 0; i < 28; ++i) {
        const int x = (i * 331 + 97) % kWidth;
        const int y = (i * 149 + 41) % kHeight;
        const int r = 12 + (i * 37) % 70;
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
    p.drawText(QRect(left, 120, kColumn, 100), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(banner.headline));

    QFont subline(QStringLiteral("WenQuanYi Micro Hei"));
    subline.setPixelSize(30);
    p.setFont(subline);
    p.setPen(banner.accent);
    p.drawText(QRect(left, 230, kColumn, 50), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(banner.subline));

    QPainterPath button;
    button.addRoundedRect(QRectF(left, 320, 200, 60), 30, 30);
    p.fillPath(button, banner.accent);
    QFont buttonFont(QStringLiteral("WenQuanYi Micro Hei"));
    buttonFont.setPixelSize(28);
    buttonFont.setBold(true);
    p.setFont(buttonFont);
    p.setPen(banner.left);
    p.drawText(QRect(left, 320, 200, 60), Qt::AlignCenter, QString::fromUtf8(banner.button));

    // A gift box on the right side of the column.
    const QRect box(left + kColumn - 300, 170, 240, 220);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(box, 14, 14);
    p.setBrush(banner.accent);
    p.drawRect(box.center().x() - 18, box.top(), 36, box.height());
    p.drawRect(box.left(), box.top() + 60, box.width(), 30);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(QRect(box.left() - 14, box.top() - 10, box.width() + 28, 60), 10, 10);
    p.setBrush(banner.accent);
    p.drawRect(box.center().x() - 18, box.top() - 10, 36, 60);
    p.drawEllipse(QPoint(box.center().x() - 40, box.top() - 34), 38, 24);
    p.drawEllipse(QPoint(box.center().x() + 40, box.top() - 34), 38, 24);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make the folder %s\n", qUtf8Printable(folder.path()));
        return 1;
    }
    for (const Banner &banner : kBanners) {
        const QString path = folder.filePath(QString::fromLatin1(banner.file));
        if (!draw(banner).save(path, "JPG", 82)) {
            std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
            return 1;
        }
    }
    return 0;
}
