// Template-check rows of the picture carousels with square and round dots.
#include "../TemplateCheck.h"
#include "ShopPage.h"

#include "ui/ControlRow.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// On a shop page the row of dots stays over the pictures, the dot of the picture on show is lit
// and follows a click, and nothing of the navigation is a picture from a host.
TemplateCase dots(RowFiller &f, const QString &title, const QString &variant, const QString &path)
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
    c.neighbour = shopPage::above();
    c.alsoCheck = [variant](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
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
        return shopPage::check(runtime, {variant, 0});
    };
    return c;
}

const RegisterRows rows{
    {QStringLiteral("square-dots N=3"), QStringLiteral("按钮14"),
     [](RowFiller &f) {
         return dots(f, QStringLiteral("图片轮播（方点导航）"), QStringLiteral("square-dots"),
                     QStringLiteral("picture-carousel/square-dots-mended.html"));
     }},
    {QStringLiteral("round-dots N=3"), QStringLiteral("按钮15"),
     [](RowFiller &f) {
         return dots(f, QStringLiteral("图片轮播（圆点导航）"), QStringLiteral("round-dots"),
                     QStringLiteral("picture-carousel/round-dots.html"));
     }},
};

} // namespace
