// Template-check rows of the product ranking (both list lengths) and the static product grids
// (both modes).
#include "../TemplateCheck.h"

#include "ui/ControlRow.h"

namespace {

// Both lists get their own pictures (sales first), titles, prices, counts and links; the
// favourites list is the second tab, whose every picture must load once it shows.
TemplateCase ranking(RowFiller &f, int entries)
{
    const QString lists[] = {QStringLiteral("销量"), QStringLiteral("收藏")};
    if (entries == 5)
        f.tick(QStringLiteral("单选框_5个宝贝"), true);
    for (int l = 0; l < 2; ++l) {
        for (int n = 1; n <= entries; ++n) {
            const auto name = [&](const char *kind) { return QStringLiteral("编辑框_%1_%2%3").arg(lists[l], QString::fromUtf8(kind)).arg(n); };
            f.set(name("图片地址"), f.pictures().banners[l * entries + n - 1]);
            f.set(name("链接地址"), QStringLiteral("http://shop.example/%1/item-%2").arg(l).arg(n));
            f.set(name("宝贝名字"), QStringLiteral("榜%1款%2号").arg(l).arg(n));
            f.set(name("价格"), QStringLiteral("%1.%2").arg(100 + l).arg(n));
            f.set(name("销量"), QStringLiteral("%1").arg(7000 + l * 100 + n));
        }
    }
    f.set(QStringLiteral("编辑框_突出文字色"), QStringLiteral("C40000"));
    f.set(QStringLiteral("编辑框_收藏背景色"), QStringLiteral("3A3A3A"));
    f.set(QStringLiteral("编辑框_更多宝贝链接"), QStringLiteral("http://shop.example/search.htm"));
    TemplateCase c;
    c.window = QStringLiteral("window 宝贝排行榜（可修改）, %1 entries").arg(entries);
    c.templatePath = QStringLiteral("ranking/%1.html").arg(entries);
    c.n = 2; // two panels, two tabs
    c.types = QStringList{QStringLiteral("Tabs")};
    c.navigated = 0;
    c.lastPanelPictures = f.pictures().banners.mid(entries, entries);
    c.lastPicture = c.lastPanelPictures.first();
    return c;
}

// Nothing moves: the check is that the code runs, holds every typed picture, link, title and
// price (the filler records them) and shows every picture loaded.
TemplateCase grid(RowFiller &f, int cells)
{
    if (cells == 3)
        f.choose(QStringLiteral("组合框1"), 1);
    for (int k = 1; k <= cells; ++k) {
        f.set(numbered(QStringLiteral("编辑框_图片地址%1"), k, 1), f.pictures().banners[k - 1]);
        f.set(numbered(QStringLiteral("编辑框_链接%1"), k, 1), QStringLiteral("http://shop.example/cell-%1").arg(k));
        f.set(numbered(QStringLiteral("编辑框_标题%1"), k, 1), QStringLiteral("格子宝贝%1").arg(k));
        f.set(numbered(QStringLiteral("编辑框_价格%1"), k, 1), QStringLiteral("3%1.50").arg(k));
    }
    f.set(QStringLiteral("编辑框_模板背景色"), QStringLiteral("#EFEFEF"));
    f.set(QStringLiteral("编辑框_文字颜色"), QStringLiteral("#123456"));
    TemplateCase c;
    c.window = QStringLiteral("window 三/四格格子模板（静态）, %1 cells").arg(cells);
    c.templatePath = cells == 3 ? QStringLiteral("static-grid/three-shop.html") : QStringLiteral("static-grid/four.html");
    c.n = cells;
    // The stored frame: a Tabs shell with one hidden trigger around a Slide that has no slides.
    c.types = QStringList{QStringLiteral("Tabs"), QStringLiteral("Slide")};
    c.navigated = -1;
    c.stillFrame = true;
    c.pictureSize = QSize(300, 300); // square product pictures
    for (int k = 1; k <= cells; ++k)
        c.fixedPictures.append({QStringLiteral("a[href$=\"cell-%1\"] img").arg(k), f.pictures().banners[k - 1]});
    return c;
}

const RegisterRows rows{
    {QStringLiteral("ranking N=10"), QStringLiteral("按钮62"), [](RowFiller &f) { return ranking(f, 10); }},
    {QStringLiteral("ranking N=5"), QStringLiteral("按钮63"), [](RowFiller &f) { return ranking(f, 5); }},
    {QStringLiteral("static-grid four"), QStringLiteral("按钮51"), [](RowFiller &f) { return grid(f, 4); }},
    {QStringLiteral("static-grid three"), QStringLiteral("按钮53"), [](RowFiller &f) { return grid(f, 3); }},
};

} // namespace
