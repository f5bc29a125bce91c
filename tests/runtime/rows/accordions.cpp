// Template-check rows of the accordion carousels: the 950 px window with four panels and the
// 190 px window with five, each an Accordion whose title bars are its triggers.
#include "../TemplateCheck.h"

#include "ui/Control.h"

namespace {

TemplateCase accordion950(RowFiller &f)
{
    for (int n = 1; n <= 4; ++n) {
        f.set(numbered(QStringLiteral("编辑框_图片地址%1"), n, 1), f.pictures().banners[n - 1]);
        f.set(numbered(QStringLiteral("编辑框_链接地址%1"), n, 1), QStringLiteral("http://shop.example/item-%1").arg(n));
        f.set(numbered(QStringLiteral("编辑框_标题%1"), n, 1), QStringLiteral("秋装上新%1").arg(n));
    }
    f.set(QStringLiteral("编辑框_标题背景颜色"), QStringLiteral("#336699"));
    f.set(QStringLiteral("编辑框_标题颜色"), QStringLiteral("#FFFF00"));
    f.set(QStringLiteral("编辑框大图尺寸宽"), QStringLiteral("801"));
    f.set(QStringLiteral("编辑框大图尺寸高"), QStringLiteral("333"));
    TemplateCase c;
    c.window = QStringLiteral("window 950手风琴轮播特效");
    c.templatePath = QStringLiteral("accordion/950.html");
    c.pictureSize = QSize(801, 333); // the typed size
    c.n = 4;
    c.types = QStringList{QStringLiteral("Accordion")};
    c.navigated = 0;
    c.lastPicture = f.pictures().banners[3];
    return c;
}

TemplateCase accordion190(RowFiller &f)
{
    for (int n = 1; n <= 5; ++n) {
        f.set(numbered(QStringLiteral("编辑框_图片地址%1"), n, 1), f.pictures().banners[n + 9]);
        f.set(numbered(QStringLiteral("编辑框_标题%1"), n, 1), QStringLiteral("新款连衣裙%1").arg(n));
        f.set(numbered(QStringLiteral("编辑框_链接%1"), n, 1), QStringLiteral("http://shop.example/dress-%1").arg(n));
        f.set(numbered(QStringLiteral("编辑框_价格%1"), n, 1), QStringLiteral("%1.90").arg(100 + n));
    }
    f.set(QStringLiteral("编辑框_标题背景颜色"), QStringLiteral("#AA2200"));
    f.set(QStringLiteral("编辑框_标题颜色"), QStringLiteral("#FFEE99"));
    TemplateCase c;
    c.window = QStringLiteral("window 190手风琴轮播代码生成");
    c.templatePath = QStringLiteral("accordion/190.html");
    c.n = 5;
    c.types = QStringList{QStringLiteral("Accordion")};
    c.navigated = 0;
    c.lastPicture = f.pictures().banners[14];
    return c;
}

const RegisterRows rows{
    {QStringLiteral("accordion-950 N=4"), QStringLiteral("按钮5"), accordion950},
    {QStringLiteral("accordion-190 N=5"), QStringLiteral("按钮41"), accordion190},
};

} // namespace
