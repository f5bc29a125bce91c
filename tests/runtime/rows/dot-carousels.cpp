// Template-check rows of the picture carousels with square and round dots, and of the one with
// arrows for 2 … 8 pictures.
#include "../TemplateCheck.h"

#include "ui/ControlRow.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// The row of dots stays over the pictures and nothing of the navigation is a picture from a host;
// on the shop page one picture shows at a time and its dot is lit and follows a click.
TemplateCase dots(RowFiller &f, const QString &title, const QString &path)
{
    for (int row = 1; row <= 3; ++row)
        f.set(numbered(QStringLiteral("编辑框_图片地址%1"), row, 1), f.pictures().banners[row - 1]);
    f.set(QStringLiteral("编辑框_链接地址2"), QStringLiteral("http://shop.example/item-2"));
    f.set(QStringLiteral("编辑框_圆点左"), QStringLiteral("417"));
    TemplateCase c;
    c.window = QStringLiteral("window ") + title;
    c.templatePath = path;
    c.n = 3;
    c.types = QStringList{QStringLiteral("Slide")};
    c.navigated = 0;
    c.lastPicture = f.pictures().banners[2];
    c.onePanel = true;
    c.alsoCheck = [](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        const QString pictured = runtime
                                     .evaluate(QStringLiteral("(function () { var all = document.querySelectorAll('.J_TWidget *'), out = []; "
                                                              "for (var i = 0; i < all.length; i++) { var b = getComputedStyle(all[i]).backgroundImage; "
                                                              "if (b !== 'none') out.push(b); } return out.join(' '); })()"))
                                     .toString();
        if (!pictured.isEmpty())
            return QStringLiteral("the navigation needs pictures: ") + pictured.left(300);
        // At 950 x 450 with the row at 417, 420: inside the pictures.
        const QJsonObject strip =
            runtime
                .evaluate(QStringLiteral("(function () { var w = window.__widgetRuntime.instances[0], c = w.container.getBoundingClientRect(), "
                                         "n = w.nav.getBoundingClientRect(); return {left: n.left - c.left, top: n.top - c.top, "
                                         "width: n.width, height: n.height}; })()"))
                .toObject();
        if (strip.value(QStringLiteral("left")).toDouble() != 417 || strip.value(QStringLiteral("top")).toDouble() != 420 ||
            strip.value(QStringLiteral("width")).toDouble() != 70 || strip.value(QStringLiteral("height")).toDouble() != 11)
            return QStringLiteral("the row of dots is not 70 x 11 at 417, 420 over the pictures: %1")
                .arg(QString::fromUtf8(QJsonDocument(strip).toJson(QJsonDocument::Compact)));
        return QString();
    };
    return c;
}

// The arrow carousel: no triggers, every picture at the 850 x 460 its field promises, the arrows
// at their own size, and the last picture loads when its panel is reached. (On the shop page the
// geometry pass presses its next button.)
QString arrowCarouselOnShopPage(WidgetRuntime &runtime, int n, const QString &last)
{
    if (const QString origin = navigationOrigin(runtime, 0); origin != QLatin1String("none"))
        return QStringLiteral("the carousel has triggers; they came from: ") + origin;
    const QString sizes = runtime
                              .evaluate(QStringLiteral(
                                  "(function () { var out = [], all = document.querySelectorAll('.content img'); "
                                  "for (var i = 0; i < all.length; i++) { var r = all[i].getBoundingClientRect(); "
                                  "if (r.width !== 850 || r.height !== 460) out.push('picture ' + (i + 1) + ' is ' + r.width + ' x ' + r.height); } "
                                  "var arrows = document.querySelectorAll('.prev img, .next img'); "
                                  "for (i = 0; i < arrows.length; i++) { var a = arrows[i], s = a.getBoundingClientRect(); "
                                  "if (!a.complete || s.width !== a.naturalWidth || s.height !== a.naturalHeight) "
                                  "out.push('an arrow of ' + a.naturalWidth + ' x ' + a.naturalHeight + ' shows at ' + s.width + ' x ' + s.height); } "
                                  "return out.join('; '); })()"))
                              .toString();
    if (!sizes.isEmpty())
        return sizes;
    if (!runtime.switchTo(0, n - 1))
        return QStringLiteral("the carousel cannot be switched");
    WidgetRuntime::Picture shown;
    if (!QTest::qWaitFor(
            [&] {
                shown = runtime.panelPicture(0, n - 1);
                return shown.src == last && shown.complete && shown.naturalWidth == kBannerWidth;
            },
            5000))
        return QStringLiteral("after switching to panel %1 its picture is not the typed address loaded: %2").arg(n).arg(pictureText(shown));
    return {};
}

TemplateCase arrows(RowFiller &f, int n)
{
    f.choose(QStringLiteral("组合框1"), n - 2);
    // Rows above N are filled too: the N-picture variant must not reach for them.
    for (int row = 1; row <= 8; ++row)
        f.set(numbered(QStringLiteral("编辑框_图片地址%1"), row, 1), f.pictures().banners[row - 1], row <= n);
    f.set(QStringLiteral("编辑框箭头1"), f.pictures().arrowLeft);
    f.set(QStringLiteral("编辑框箭头2"), f.pictures().arrowRight);
    TemplateCase c;
    c.n = n;
    c.lastPicture = f.pictures().banners.at(n - 1);
    c.window = QStringLiteral("window 图片轮播（方向箭头）");
    c.templatePath = QStringLiteral("picture-carousel/arrows/%1-mended.html").arg(n);
    c.pictureSize = QSize(850, 460); // the size the picture fields promise
    c.types = QStringList{QStringLiteral("Carousel")}; // the outer J_TWidget box names no widget
    // The arrows are its only navigation: the mended code asks for no triggers (hasTriggers
    // false), so the library makes up no list of numbers, and no switchable is checked
    // through triggers (navigated stays -1, libraryNavigation false); alsoCheck switches.
    // The right arrow is the previous button, the left one the next button.
    c.fixedPictures = {{QStringLiteral(".prev img"), f.pictures().arrowRight}, {QStringLiteral(".next img"), f.pictures().arrowLeft}};
    c.onePanel = true;
    c.alsoCheck = [n, last = c.lastPicture](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        return arrowCarouselOnShopPage(runtime, n, last);
    };
    return c;
}

QList<CheckRow> arrowRows()
{
    QList<CheckRow> rows;
    for (int n = 2; n <= 8; ++n)
        rows.append({QStringLiteral("arrows N=%1").arg(n), QStringLiteral("按钮4"), [n](RowFiller &f) { return arrows(f, n); }});
    return rows;
}

const RegisterRows arrowCarousel(arrowRows());

const RegisterRows rows{
    {QStringLiteral("square-dots N=3"), QStringLiteral("按钮14"),
     [](RowFiller &f) {
         return dots(f, QStringLiteral("图片轮播（方点导航）"),
                     QStringLiteral("picture-carousel/square-dots-mended.html"));
     }},
    {QStringLiteral("round-dots N=3"), QStringLiteral("按钮15"),
     [](RowFiller &f) {
         return dots(f, QStringLiteral("图片轮播（圆点导航）"),
                     QStringLiteral("picture-carousel/round-dots.html"));
     }},
};

} // namespace
