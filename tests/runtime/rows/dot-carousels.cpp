// Template-check rows of the picture carousels with square and round dots.
#include "../TemplateCheck.h"

#include "ui/Control.h"

namespace {

TemplateCase dots(RowFiller &f, const QString &title, const QString &variant)
{
    for (int row = 1; row <= 3; ++row)
        f.set(numbered(QStringLiteral("编辑框_图片地址%1"), row, 1), f.pictures().banners[row - 1]);
    f.set(QStringLiteral("编辑框_链接地址2"), QStringLiteral("http://shop.example/item-2"));
    f.set(QStringLiteral("编辑框_圆点左"), QStringLiteral("417"));
    TemplateCase c;
    c.window = QStringLiteral("window ") + title;
    c.templatePath = QStringLiteral("picture-carousel/%1.html").arg(variant);
    c.n = 3;
    c.types = QStringList{QStringLiteral("Slide")};
    c.navigated = 0;
    c.lastPicture = f.pictures().banners[2];
    return c;
}

const RegisterRows rows{
    {QStringLiteral("square-dots N=3"), QStringLiteral("按钮14"),
     [](RowFiller &f) { return dots(f, QStringLiteral("图片轮播（方点导航）"), QStringLiteral("square-dots")); }},
    {QStringLiteral("round-dots N=3"), QStringLiteral("按钮15"),
     [](RowFiller &f) { return dots(f, QStringLiteral("图片轮播（圆点导航）"), QStringLiteral("round-dots")); }},
};

} // namespace
