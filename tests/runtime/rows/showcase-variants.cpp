// Template-check rows of the showcase variants: the eight hot sellers, the grid pages (sliding and
// fading), the left-right windows (sliding up and down, and fading), the five compared pairs, the
// nine-cell grid and the three-face columns.
#include "../Geometry.h"
#include "../TemplateCheck.h"

#include "ui/ControlRow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Eight products, each typed into its picture field.
TemplateCase hot8(RowFiller &f)
{
    for (int row = 1; row <= 8; ++row)
        f.set(numbered(QStringLiteral("编辑框_图片A%1"), row, 1), f.pictures().banners[row - 1]);
    TemplateCase c;
    c.n = 8;
    c.lastPicture = f.pictures().banners.at(7);
    c.window = QStringLiteral("window 商品展示轮播（8款热销）");
    c.templatePath = QStringLiteral("showcase/hot8-shop.html");
    c.types = QStringList{QStringLiteral("Carousel")};
    c.navigated = 0;
    // The thumbnails are the triggers, outside the panels: the eighth shows product 8 at once.
    c.fixedPictures = {{QStringLiteral(".qihui_hot8_thumbs li:nth-child(8) img"), f.pictures().banners.at(7)}};
    // The previous and next buttons can be seen (a sign that stands out from the bar) and
    // pressing one moves the carousel on.
    c.alsoCheck = [](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        const QJsonArray buttons = runtime
                                       .evaluate(QStringLiteral(
                                           "Array.prototype.map.call(document.querySelectorAll('.prev, .next'), function (b) { "
                                           "var r = b.getBoundingClientRect(), s = getComputedStyle(b); "
                                           "return {text: b.textContent, width: r.width, height: r.height, colour: s.color, "
                                           "background: s.backgroundColor}; })"))
                                       .toArray();
        if (buttons.size() != 2)
            return QStringLiteral("%1 previous and next buttons, expected 2").arg(buttons.size());
        for (const QJsonValue &v : buttons) {
            const QJsonObject b = v.toObject();
            const QString sign = b.value(QStringLiteral("text")).toString().trimmed();
            if ((sign != QLatin1String("<") && sign != QLatin1String(">")) || b.value(QStringLiteral("width")).toDouble() != 26 ||
                b.value(QStringLiteral("height")).toDouble() != 110 ||
                geometry::contrast(b.value(QStringLiteral("colour")).toString(), b.value(QStringLiteral("background")).toString()) < 3 ||
                b.value(QStringLiteral("background")).toString() == QLatin1String("rgba(0, 0, 0, 0)"))
                return QStringLiteral("a previous or next button cannot be seen: %1")
                    .arg(QString::fromUtf8(QJsonDocument(buttons).toJson(QJsonDocument::Compact)));
        }
        // From product 4 the next button shows product 5 and the previous one product 4 again.
        if (!runtime.switchTo(0, 3) || !QTest::qWaitFor([&] { return runtime.activeIndex(0) == 3; }, 3000))
            return QStringLiteral("the carousel does not show product 4");
        for (const auto &[button, expected] : {std::pair{"next", 4}, std::pair{"prev", 3}}) {
            // The library answers the button's mouse-down.
            runtime.evaluate(QStringLiteral("(function () { var ev = document.createEvent('MouseEvents'); "
                                            "ev.initMouseEvent('mousedown', true, true, window, 0, 0, 0, 0, 0, false, false, false, false, 0, null); "
                                            "document.querySelector('.%1').dispatchEvent(ev); return 1; })()")
                                 .arg(QLatin1String(button)));
            if (!QTest::qWaitFor([&] { return runtime.activeIndex(0) == expected; }, 3000))
                return QStringLiteral("pressing the %1 button does not show product %2").arg(QLatin1String(button)).arg(expected + 1);
        }
        return QString();
    };
    c.pictureSize = QSize(310, 310); // square product pictures
    return c;
}

// Five pages of eight pictures, each group typed into its own fields; `fade` ticks 选择框2.
TemplateCase gridPages(RowFiller &f, bool fade)
{
    const int n = 5;
    for (int group = 1; group <= n; ++group)
        for (int m = 1; m <= 8; ++m)
            f.set(QStringLiteral("编辑框_%1组%2图").arg(group).arg(m), f.pictures().banners[(group - 1) * 8 + m - 1]);
    f.tick(QStringLiteral("选择框2"), fade);
    TemplateCase c;
    c.n = n;
    c.window = fade ? QStringLiteral("window 商品展示轮播（分页格子）, 选择框2 ticked")
                    : QStringLiteral("window 商品展示轮播（分页格子）, 选择框2 not ticked");
    c.templatePath = fade ? QStringLiteral("showcase/grid-pages-fade-mended.html") : QStringLiteral("showcase/grid-pages-slide.html");
    c.types = QStringList{QStringLiteral("Tabs")};
    c.navigated = 0;
    // Page n shows pictures 1 … 8 of group n.
    c.lastPanelPictures = f.pictures().banners.mid((n - 1) * 8, 8);
    c.lastPicture = c.lastPanelPictures.first();
    // The tab heads lie under covers; the cover of the tab on show is lifted.
    c.onePanel = true;
    c.pictureSize = QSize(220, 220); // square product pictures
    return c;
}

const RegisterRows carousels{
    {QStringLiteral("hot8 N=8"), QStringLiteral("按钮11"), hot8},
    {QStringLiteral("grid-slide N=5"), QStringLiteral("按钮10"), [](RowFiller &f) { return gridPages(f, false); },
     QStringLiteral("按钮2")},
    {QStringLiteral("grid-fade N=5"), QStringLiteral("按钮10"), [](RowFiller &f) { return gridPages(f, true); },
     QStringLiteral("按钮2")},
};

// Two carousels of four products; the right one is switched to its last product, product 8.
TemplateCase leftRight(RowFiller &f, int mode)
{
    if (mode == 1)
        f.choose(QStringLiteral("组合框1"), 1);
    for (int n = 1; n <= 8; ++n) {
        f.set(numbered(QStringLiteral("编辑框_图片地址%1"), n, 1), f.pictures().banners[n - 1]);
        f.set(numbered(QStringLiteral("编辑框_标题%1"), n, 1), QStringLiteral("左右款%1号").arg(n));
        f.set(numbered(QStringLiteral("编辑框_商品链接%1"), n, 1), QStringLiteral("http://shop.example/lr-%1").arg(n));
        f.set(numbered(QStringLiteral("编辑框_价格%1"), n, 1), QStringLiteral("2%1.80").arg(n));
    }
    f.set(QStringLiteral("编辑框_文字加背景颜色"), QStringLiteral("#336600"));
    f.set(QStringLiteral("编辑框_背景颜色"), QStringLiteral("#FAFAF0"));
    TemplateCase c;
    c.window = mode == 1 ? QStringLiteral("window 商品展示轮播（左右窗口）, 渐变") : QStringLiteral("window 商品展示轮播（左右窗口）, 上下");
    c.templatePath = mode == 1 ? QStringLiteral("showcase/left-right-fade-marker.html") : QStringLiteral("showcase/left-right-updown.html");
    c.pictureSize = QSize(330, 350); // the large picture's size
    c.n = 4;
    c.types = QStringList{QStringLiteral("Carousel"), QStringLiteral("Carousel")};
    c.navigated = 1;
    c.lastPicture = f.pictures().banners[7];
    // The thumbnails lie outside the panels, under the covers that are the triggers: all show
    // with the page.
    for (int n = 1; n <= 8; ++n)
        c.fixedPictures.append({QStringLiteral("ul[class$=\"_thumbs\"] a[href$=\"lr-%1\"] img").arg(n), f.pictures().banners[n - 1]});
    return c;
}

// Five pairs in one Tabs widget whose triggers are the titles; its last panel holds pair 5's
// left and right pictures. The theme pictures stand still beside the tabs.
TemplateCase fiveGroups(RowFiller &f)
{
    for (int n = 1; n <= 5; ++n) {
        f.set(numbered(QStringLiteral("编辑框_左图片%1"), n, 1), f.pictures().banners[n - 1]);
        f.set(numbered(QStringLiteral("编辑框_右图片%1"), n, 1), f.pictures().banners[n + 4]);
        f.set(numbered(QStringLiteral("编辑框_左链接%1"), n, 1), QStringLiteral("http://shop.example/left-%1").arg(n));
        f.set(numbered(QStringLiteral("编辑框_右链接%1"), n, 1), QStringLiteral("http://shop.example/right-%1").arg(n));
        f.set(numbered(QStringLiteral("编辑框_标题%1"), n, 1), QStringLiteral("对比第%1组").arg(n));
    }
    f.set(QStringLiteral("编辑框_主题图1"), f.pictures().banners[10]);
    f.set(QStringLiteral("编辑框_主题图2"), f.pictures().banners[11]);
    f.set(QStringLiteral("编辑框_文字颜色"), QStringLiteral("#990099"));
    f.set(QStringLiteral("编辑框_背景颜色"), QStringLiteral("#FFF8F0"));
    TemplateCase c;
    c.window = QStringLiteral("window 商品展示轮播（五组对比）");
    c.templatePath = QStringLiteral("showcase/five-groups.html");
    c.pictureSize = QSize(402, 556); // the compared pictures; the theme pictures have sizes of their own
    c.pictureSizes = {{f.pictures().banners[10], QSize(129, 83)}, {f.pictures().banners[11], QSize(133, 267)}};
    c.n = 5;
    c.types = QStringList{QStringLiteral("Tabs")};
    c.navigated = 0;
    c.lastPanelPictures = QStringList{f.pictures().banners[4], f.pictures().banners[9]};
    c.lastPicture = c.lastPanelPictures.first();
    c.fixedPictures = {{QStringLiteral("div[style*=\"left: 402px\"] > img:first-child"), f.pictures().banners[10]},
                       {QStringLiteral("div.qihui_pairs_heads + img"), f.pictures().banners[11]}};
    return c;
}

// The stored frame: a Tabs shell with one hidden trigger around the Slide of nine products,
// whose triggers are covers over the thumbnails of the grid; the cover of the product on show is
// lifted, and follows a click.
TemplateCase rightNineGrid(RowFiller &f)
{
    for (int n = 1; n <= 9; ++n) {
        f.set(numbered(QStringLiteral("编辑框_图片地址%1"), n, 1), f.pictures().banners[n + 11]);
        f.set(numbered(QStringLiteral("编辑框_链接地址%1"), n, 1), QStringLiteral("http://shop.example/nine-%1").arg(n));
        f.set(numbered(QStringLiteral("编辑框_标题%1"), n, 1), QStringLiteral("九格宝贝%1").arg(n));
        f.set(numbered(QStringLiteral("编辑框_价格%1"), n, 1), QStringLiteral("1%1.00").arg(n));
    }
    f.set(QStringLiteral("编辑框_边框大小"), QStringLiteral("4"));
    f.set(QStringLiteral("编辑框_背景色"), QStringLiteral("#F5F5F5"));
    f.set(QStringLiteral("编辑框_边框色"), QStringLiteral("#C0C0C0"));
    TemplateCase c;
    c.window = QStringLiteral("window 商品展示轮播（右9格子）");
    c.templatePath = QStringLiteral("showcase/right-nine-grid-mended.html");
    c.pictureSize = QSize(420, 420); // square product pictures
    c.n = 9;
    c.types = QStringList{QStringLiteral("Tabs"), QStringLiteral("Slide")};
    c.navigated = 1;
    c.lastPicture = f.pictures().banners[20];
    c.fixedPictures = {{QStringLiteral(".lst-thumbs a[href$=\"nine-1\"] img"), f.pictures().banners[12]},
                       {QStringLiteral(".lst-thumbs a[href$=\"nine-9\"] img"), f.pictures().banners[20]}};
    c.onePanel = true;
    c.alsoCheck = [](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        // Every cover lies exactly over its thumbnail and opens the thumbnail's product.
        const QString misplaced = runtime
                                      .evaluate(QStringLiteral(
                                          "(function () { var a = document.querySelectorAll('.lst-thumbs > li'), "
                                          "b = document.querySelectorAll('.lst-trigger > li'); if (a.length !== 9 || b.length !== 9) "
                                          "return a.length + ' thumbnails, ' + b.length + ' covers'; for (var i = 0; i < 9; i++) { "
                                          "if (getComputedStyle(b[i]).display === 'none') continue; "
                                          "var r = a[i].getBoundingClientRect(), s = b[i].getBoundingClientRect(); "
                                          "if (Math.abs(r.left - s.left) > 0.5 || Math.abs(r.top - s.top) > 0.5 || Math.abs(r.width - s.width) > 0.5 || "
                                          "Math.abs(r.height - s.height) > 0.5) return 'cover ' + (i + 1) + ' is at ' + [s.left, s.top, s.width, s.height] + "
                                          "', its thumbnail at ' + [r.left, r.top, r.width, r.height]; "
                                          "if (b[i].getElementsByTagName('a')[0].getAttribute('href') !== a[i].getElementsByTagName('a')[0].getAttribute('href')) "
                                          "return 'cover ' + (i + 1) + ' links elsewhere than its thumbnail'; } return ''; })()"))
                                      .toString();
        return misplaced;
    };
    return c;
}

// Four Slides of three pictures; the fourth column is switched to its third picture.
TemplateCase threeFaces(RowFiller &f, int mode)
{
    if (mode == 1)
        f.choose(QStringLiteral("组合框1"), 1);
    for (int n = 1; n <= 4; ++n)
        for (int m = 1; m <= 3; ++m) {
            const int k = (n - 1) * 3 + m - 1;
            f.set(QStringLiteral("编辑框%1大图地址%2").arg(n).arg(m), f.pictures().banners[k]);
            f.set(QStringLiteral("编辑框%1小图地址%2").arg(n).arg(m), f.pictures().thumbs[k]);
            f.set(QStringLiteral("编辑框%1链接地址%2").arg(n).arg(m), QStringLiteral("http://shop.example/face-%1-%2").arg(n).arg(m));
        }
    f.set(QStringLiteral("编辑框_模板高"), QStringLiteral("441"));
    f.set(QStringLiteral("编辑框_边框颜色"), QStringLiteral("#DDEEFF"));
    f.set(QStringLiteral("编辑框_小图背景"), QStringLiteral("#FFFFF0"));
    f.set(QStringLiteral("编辑框大图尺寸高"), QStringLiteral("351"));
    f.set(QStringLiteral("编辑框小图尺寸高"), QStringLiteral("64"));
    // The stored left-right code has no place for the two widths; the fade code uses them.
    f.set(QStringLiteral("编辑框大图尺寸宽"), QStringLiteral("228"), mode == 1);
    f.set(QStringLiteral("编辑框小图尺寸宽"), QStringLiteral("39"), mode == 1);
    TemplateCase c;
    c.window = mode == 1 ? QStringLiteral("window 商品展示轮播（三面样式）, 渐变") : QStringLiteral("window 商品展示轮播（三面样式）, 左右");
    c.templatePath = mode == 1 ? QStringLiteral("showcase/three-faces-fade.html") : QStringLiteral("showcase/three-faces-slide-marker.html");
    c.pictureSize = QSize(230, 351); // the column's picture; the typed height 351
    c.n = 3;
    c.types = QStringList(4, QStringLiteral("Slide"));
    c.navigated = 3;
    c.lastPicture = f.pictures().banners[11];
    // The thumbnails a shop owner makes for the fields: the stored left-right code draws them as
    // wide as the typed thumbnail height and 40 px high, the fade code as wide as that height
    // and as high as the typed width.
    c.thumbSize = mode == 1 ? QSize(64, 39) : QSize(64, 40);
    // The thumbnails lie under the covers that are the triggers.
    const QString thumbs = mode == 1 ? QStringLiteral("ul.qihui_faces_minis") : QStringLiteral("ul.qihui_faces_slide_thumbs");
    c.fixedPictures = {{thumbs + QStringLiteral(" li:nth-child(3) img"), f.pictures().thumbs[2]}};
    return c;
}

const RegisterRows rows{
    {QStringLiteral("left-right 上下"), QStringLiteral("按钮9"), [](RowFiller &f) { return leftRight(f, 0); }},
    {QStringLiteral("left-right 渐变"), QStringLiteral("按钮9"), [](RowFiller &f) { return leftRight(f, 1); }},
    {QStringLiteral("five-groups N=5"), QStringLiteral("按钮8"), fiveGroups},
    {QStringLiteral("right-nine-grid N=9"), QStringLiteral("按钮7"), rightNineGrid, QStringLiteral("按钮_生成代码1")},
    {QStringLiteral("three-faces 左右"), QStringLiteral("按钮6"), [](RowFiller &f) { return threeFaces(f, 0); }},
    {QStringLiteral("three-faces 渐变"), QStringLiteral("按钮6"), [](RowFiller &f) { return threeFaces(f, 1); }},
};

} // namespace
