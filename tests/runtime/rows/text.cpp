// Template-check rows of the scrolling text and the LED-style notice. A marquee needs no widget:
// the code declares none and must load without errors; the window test reads its attributes.
#include "../TemplateCheck.h"

namespace {

// The shared case of every row here: a window label, a template path and one panel, with no widget
// types to find and nothing to navigate.
TemplateCase marquee(const QString &window, const QString &templatePath)
{
    TemplateCase c;
    c.window = window;
    c.templatePath = templatePath;
    c.n = 1;
    return c; // no widget types, nothing navigated
}

TemplateCase scrolling(RowFiller &f, bool fixed, const QString &direction)
{
    f.set(QStringLiteral("编辑框_滚动内容"), QStringLiteral("新品上市，全场包邮 "));
    f.set(QStringLiteral("编辑框_图片地址"), f.pictures().banners[0]);
    // The one picture field is typed and added twice, so the list holds banners[0] then
    // banners[1].
    f.click(QStringLiteral("按钮_加图片"));
    f.set(QStringLiteral("编辑框_图片地址"), f.pictures().banners[1]);
    f.click(QStringLiteral("按钮_加图片"));
    f.set(QStringLiteral("编辑框_文字大小"), QStringLiteral("16"));
    f.set(QStringLiteral("编辑框_文字颜色"), QStringLiteral("#C81E1E"));
    f.tick(direction, true);
    // Both scrolling rows pick the fifth entry of 组合框1, index 4.
    f.choose(QStringLiteral("组合框1"), 4);
    // Only the fixed-size mode types a width and height; the unlimited mode leaves those fields as
    // they are.
    f.tick(fixed ? QStringLiteral("单选框_指定") : QStringLiteral("单选框_不限"), true);
    if (fixed) {
        f.set(QStringLiteral("编辑框_宽"), QStringLiteral("480"));
        f.set(QStringLiteral("编辑框_高"), QStringLiteral("36"));
    }
    return marquee(QStringLiteral("window 滚动条制作, ") + (fixed ? QStringLiteral("指定") : QStringLiteral("不限")),
                   fixed ? QStringLiteral("scrolling-text/fixed-size.html") : QStringLiteral("scrolling-text/unlimited.html"));
}

const RegisterRows rows{
    {QStringLiteral("scrolling-text unlimited"), QStringLiteral("按钮13"),
     [](RowFiller &f) { return scrolling(f, false, QStringLiteral("单选框_从左到右")); }},
    {QStringLiteral("scrolling-text fixed-size"), QStringLiteral("按钮42"),
     [](RowFiller &f) { return scrolling(f, true, QStringLiteral("单选框_左右来回")); }},
    {QStringLiteral("led-notice"), QStringLiteral("按钮45"),
     [](RowFiller &f) {
         // The LED notice fills its fields inline, with one picture and one link, and returns the
         // same marquee case shape as the scrolling rows.
         f.set(QStringLiteral("编辑框_滚动内容"), QStringLiteral("本店双十二全场五折，满199元包邮！"));
         f.set(QStringLiteral("编辑框_图片地址"), f.pictures().banners[2]);
         f.set(QStringLiteral("编辑框_链接地址"), QStringLiteral("http://shop.example/notice?from=led"));
         f.set(QStringLiteral("编辑框_文字颜色"), QStringLiteral("#FFCC00"));
         f.set(QStringLiteral("编辑框_文字大小"), QStringLiteral("36"));
         return marquee(QStringLiteral("window 仿LED显示屏滚动公告特效"), QStringLiteral("led-notice/notice.html"));
     }},
};

} // namespace
