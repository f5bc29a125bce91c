// Template-check rows of the picture carousels with thumbnails or captions: the bottom strip in
// both of its effects, the free-placed thumbnails for 2 … 5 pictures, the caption tabs, the
// twenty-picture and the twelve-thumbnail effects. Each is one Slide whose triggers lie over
// pictures or tabs that show with the page.
#include "../TemplateCheck.h"

#include "ui/ControlRow.h"

namespace {

// Gives each row and position its own link, so shop("bottom", 3) yields the address ending in
// "bottom-3" and no two link fields of a row hold the same text.
QString shop(const QString &what, int n) { return QStringLiteral("http://shop.example/%1-%2").arg(what).arg(n); }

// The thumbnail of row n as it shows with the page.
QPair<QString, QString> shown(const QString &list, int n, const QString &address)
{
    // nth-child counts from 1, so for list "qihui_twelve_thumbs" and n 12 this selects the twelfth
    // thumbnail's img and pairs it with the address expected in it.
    return {QStringLiteral(".%1 li:nth-child(%2) img").arg(list).arg(n), address};
}

// Every cover of the navigation list `nav` lies exactly over its picture or tab in `list`, also
// once the shop's style sheet hides the active cover (class "hidden"), as it does on a shop page.
std::function<QString(WidgetRuntime &, const RuntimeResult &)> coversStay(const QString &list, const QString &nav)
{
    // list and nav are captured by value, so the returned check stays usable after the caller's
    // strings are gone; the RuntimeResult is not read.
    return [list, nav](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        // The script first requires as many covers as items, then compares each shown cover's box
        // with its item's to within half a pixel. Covers with display none are skipped because
        // they have no box. It returns "in place" or a message naming the first misplaced cover,
        // counted from 1.
        const QString misplaced = QStringLiteral(
            "(function () { var a = document.querySelectorAll('.%1 > li'), b = document.querySelectorAll('.%2 > li'); "
            "if (a.length !== b.length) return 'the list has ' + a.length + ' items and ' + b.length + ' covers'; "
            "for (var i = 0; i < b.length; i++) { if (getComputedStyle(b[i]).display === 'none') continue; "
            "var r = a[i].getBoundingClientRect(), s = b[i].getBoundingClientRect(); "
            "if (Math.abs(r.left - s.left) > 0.5 || Math.abs(r.top - s.top) > 0.5 || Math.abs(r.width - s.width) > 0.5 || "
            "Math.abs(r.height - s.height) > 0.5) return 'cover ' + (i + 1) + ' is at ' + [s.left, s.top, s.width, s.height] + "
            "', its item at ' + [r.left, r.top, r.width, r.height]; } return 'in place'; })()")
                                     .arg(list, nav);
        const QString inPlace = QStringLiteral("in place");
        // The first pass runs before the page has any rule for "hidden", so every cover is
        // measured as it is placed.
        if (const QString where = runtime.evaluate(misplaced).toString(); where != inPlace)
            return where;
        // The first cover hidden, so that every other one would move if the covers flowed.
        runtime.evaluate(QStringLiteral("(function () { var s = document.createElement('style'); "
                                        "s.textContent = '.hidden { display: none; }'; document.head.appendChild(s); return 1; })()"));
        // The wait succeeds only when switching widget 0 to panel 0 leaves the first cover hidden
        // by the injected rule, that is, when the active cover carries the class "hidden". The
        // wait gives up after 3000 ms.
        if (!runtime.switchTo(0, 0) ||
            !runtime.waitFor(QStringLiteral("getComputedStyle(document.querySelector('.%1 > li')).display === 'none'").arg(nav), 3000))
            return QStringLiteral("switching back to the first picture does not hide its cover");
        // If the covers flowed instead of being placed absolutely, hiding the first would shift
        // every later one, and this second pass would report it.
        if (const QString where = runtime.evaluate(misplaced).toString(); where != inPlace)
            return QStringLiteral("with the active cover hidden: ") + where;
        // An empty string means the row passed this check.
        return {};
    };
}

// upDown ticks the up-down radio button; otherwise the window keeps its default effect, and the
// window title of the case says which effect ran.
TemplateCase bottomThumbnails(RowFiller &f, bool upDown)
{
    if (upDown)
        f.tick(QStringLiteral("单选框上下"), true);
    // This row uses banners and thumbs 0 to 4; the other rows use the ranges after these.
    for (int n = 1; n <= 5; ++n) {
        f.set(numbered(QStringLiteral("编辑框_大图地址%1"), n, 2), f.pictures().banners[n - 1]);
        f.set(numbered(QStringLiteral("编辑框_小图地址%1"), n, 2), f.pictures().thumbs[n - 1]);
        f.set(numbered(QStringLiteral("编辑框_链接地址%1"), n, 2), shop(QStringLiteral("bottom"), n));
    }
    f.set(QStringLiteral("编辑框大图尺寸高"), QStringLiteral("400"));
    f.set(QStringLiteral("编辑框小图尺寸宽"), QStringLiteral("186"));
    TemplateCase c;
    c.window = QStringLiteral("window 图片轮播（底部缩略图）, ") + (upDown ? QStringLiteral("上下") : QStringLiteral("渐变"));
    c.templatePath = QStringLiteral("thumbnail-carousel/bottom-thumbnails.html");
    c.pictureSize = QSize(950, 400); // the typed height
    c.thumbSize = QSize(186, 80);    // the typed width
    c.n = 5;
    c.types = QStringList{QStringLiteral("Slide")};
    c.navigated = 0;
    // The fifth group's banner, index 4, which is the last large picture typed above.
    c.lastPicture = f.pictures().banners[4];
    // The fifth thumbnail must show its typed address as soon as the page shows.
    c.fixedPictures = {shown(QStringLiteral("qihui_bottomthumbs_thumbs"), 5, f.pictures().thumbs[4])};
    c.alsoCheck = coversStay(QStringLiteral("qihui_bottomthumbs_thumbs"), QStringLiteral("qihui_bottomthumbs_nav"));
    return c;
}

TemplateCase sideThumbnails(RowFiller &f, int n)
{
    // The combo index is n minus 2, so N=2 chooses entry 0 and N=5 chooses entry 3.
    f.choose(QStringLiteral("组合框1"), n - 2);
    for (int k = 1; k <= n; ++k) {
        // With k + 4, picture k takes index k+4; for N=5 that is banners 5 to 9.
        f.set(numbered(QStringLiteral("编辑框_大图地址%1"), k, 2), f.pictures().banners[k + 4]);
        f.set(numbered(QStringLiteral("编辑框_小图地址%1"), k, 2), f.pictures().thumbs[k + 4]);
        f.set(numbered(QStringLiteral("编辑框_链接%1"), k, 2), shop(QStringLiteral("side"), k));
    }
    f.set(QStringLiteral("编辑框_小图尺寸宽"), QStringLiteral("100"));
    f.set(QStringLiteral("编辑框_小图据顶"), QStringLiteral("372"));
    f.set(QStringLiteral("编辑框模板占位"), QStringLiteral("470"));
    TemplateCase c;
    c.window = QStringLiteral("window 图片轮播（带缩略图）");
    // Each N has its own template, for example N=3 reads side-thumbnails/3.html.
    c.templatePath = QStringLiteral("thumbnail-carousel/side-thumbnails/%1.html").arg(n);
    c.pictureSize = QSize(950, 450);
    c.thumbSize = QSize(100, 47); // the typed width
    c.n = n;
    c.types = QStringList{QStringLiteral("Slide")};
    c.navigated = 0;
    // The last typed banner: for N=3 the loop ended with k=3, which is index 7.
    c.lastPicture = f.pictures().banners[n + 4];
    // The list and nav class names carry N, so N=4 checks qihui_sidethumbs4_thumbs against
    // qihui_sidethumbs4_nav.
    c.fixedPictures = {shown(QStringLiteral("qihui_sidethumbs%1_thumbs").arg(n), n, f.pictures().thumbs[n + 4])};
    c.alsoCheck = coversStay(QStringLiteral("qihui_sidethumbs%1_thumbs").arg(n), QStringLiteral("qihui_sidethumbs%1_nav").arg(n));
    return c;
}

TemplateCase captionTabs(RowFiller &f)
{
    for (int n = 1; n <= 5; ++n) {
        // Banners 10 to 14; this window takes no thumbnail addresses, only titles and colours per
        // tab.
        f.set(numbered(QStringLiteral("编辑框_大图地址%1"), n, 2), f.pictures().banners[n + 9]);
        f.set(numbered(QStringLiteral("编辑框_链接地址%1"), n, 2), shop(QStringLiteral("caption"), n));
        f.set(numbered(QStringLiteral("编辑框_标题%1"), n, 2), QStringLiteral("春季新品%1").arg(n));
        // n goes into the last hex digit of each colour, so tab 3 gets text #FFFF03 on #3300A3 and
        // the colours of the five tabs all differ.
        f.set(numbered(QStringLiteral("编辑框_文字颜色%1"), n, 1), QStringLiteral("#FFFF0%1").arg(n));
        f.set(numbered(QStringLiteral("编辑框_背景颜色%1"), n, 1), QStringLiteral("#3300A%1").arg(n));
    }
    // A width that fits the 950 column and does not divide by five.
    f.set(QStringLiteral("编辑框大图尺寸宽"), QStringLiteral("948"));
    f.set(QStringLiteral("编辑框大图尺寸高"), QStringLiteral("380"));
    TemplateCase c;
    c.window = QStringLiteral("window 图片轮播（底部文字标题）");
    c.templatePath = QStringLiteral("thumbnail-carousel/caption-tabs.html");
    c.n = 5;
    c.types = QStringList{QStringLiteral("Slide")};
    c.navigated = 0;
    c.lastPicture = f.pictures().banners[14];
    // The tabs share the width: four of 189 px and the last one the 192 px that remain.
    c.alsoCheck = [](WidgetRuntime &runtime, const RuntimeResult &result) -> QString {
        // Maps every tab li in document order to its rendered width and joins the widths with
        // commas.
        const QString widths = runtime
                                   .evaluate(QStringLiteral(
                                       "Array.prototype.map.call(document.querySelectorAll('.qihui_captiontabs_tabs li'), "
                                       "function (li) { return li.getBoundingClientRect().width; }).join(',')"))
                                   .toString();
        // Because the comparison is on exact text, a fractional share such as 948 / 5 = 189.6
        // fails as well as a wrong order.
        if (widths != QLatin1String("189,189,189,189,192"))
            return QStringLiteral("the tabs are %1 px wide").arg(widths);
        // The cover placement is checked only after the widths pass.
        return coversStay(QStringLiteral("qihui_captiontabs_tabs"), QStringLiteral("qihui_captiontabs_nav"))(runtime, result);
    };
    return c;
}

TemplateCase twenty(RowFiller &f)
{
    for (int n = 1; n <= 20; ++n) {
        // Only large pictures are typed, banners 0 to 19; each thumbnail shows its own banner at a
        // smaller size.
        f.set(numbered(QStringLiteral("编辑框_图片%1"), n, 2), f.pictures().banners[n - 1]);
        f.set(numbered(QStringLiteral("编辑框_链接%1"), n, 2), shop(QStringLiteral("twenty"), n));
    }
    TemplateCase c;
    c.window = QStringLiteral("window 20小图轮播大图左侧展示");
    c.templatePath = QStringLiteral("thumbnail-carousel/twenty.html");
    c.pictureSize = QSize(420, 615); // the large picture; the small ones show it smaller
    c.n = 20;
    c.types = QStringList{QStringLiteral("Slide")};
    c.navigated = 0;
    c.lastPicture = f.pictures().banners[19];
    // The twentieth thumbnail is therefore expected to hold banners[19], the same address as the
    // last large picture.
    c.fixedPictures = {shown(QStringLiteral("qihui_twenty_thumbs"), 20, f.pictures().banners[19])};
    c.alsoCheck = coversStay(QStringLiteral("qihui_twenty_thumbs"), QStringLiteral("qihui_twenty_nav"));
    return c;
}

TemplateCase twelve(RowFiller &f)
{
    for (int n = 1; n <= 12; ++n) {
        // n + 19 gives pictures 20 to 31, so the last group uses index 31 for both its banner and
        // its thumb.
        f.set(numbered(QStringLiteral("编辑框_大图地址%1"), n, 1), f.pictures().banners[n + 19]);
        f.set(numbered(QStringLiteral("编辑框_小图地址%1"), n, 1), f.pictures().thumbs[n + 19]);
        f.set(numbered(QStringLiteral("编辑框_链接地址%1"), n, 1), shop(QStringLiteral("twelve"), n));
    }
    TemplateCase c;
    c.window = QStringLiteral("window 12小图带轮播大图显示");
    c.templatePath = QStringLiteral("thumbnail-carousel/twelve.html");
    c.pictureSize = QSize(420, 376);
    c.thumbSize = QSize(120, 120);
    c.n = 12;
    c.types = QStringList{QStringLiteral("Slide")};
    c.navigated = 0;
    // 31 is 12 + 19, the banner typed for group 12.
    c.lastPicture = f.pictures().banners[31];
    c.fixedPictures = {shown(QStringLiteral("qihui_twelve_thumbs"), 12, f.pictures().thumbs[31])};
    c.alsoCheck = coversStay(QStringLiteral("qihui_twelve_thumbs"), QStringLiteral("qihui_twelve_nav"));
    return c;
}

// Each entry gives the row name, the catalogue button that opens the window, the function that
// fills it and, where present, the button that generates the code. The test finds a row by the
// first entry with that name, so the names must stay unique.
const RegisterRows rows{
    {QStringLiteral("bottom-thumbnails 上下 N=5"), QStringLiteral("按钮24"), [](RowFiller &f) { return bottomThumbnails(f, true); },
     QStringLiteral("按钮2")},
    {QStringLiteral("bottom-thumbnails 渐变 N=5"), QStringLiteral("按钮24"), [](RowFiller &f) { return bottomThumbnails(f, false); },
     QStringLiteral("按钮2")},
    {QStringLiteral("side-thumbnails N=2"), QStringLiteral("按钮23"), [](RowFiller &f) { return sideThumbnails(f, 2); }},
    {QStringLiteral("side-thumbnails N=3"), QStringLiteral("按钮23"), [](RowFiller &f) { return sideThumbnails(f, 3); }},
    {QStringLiteral("side-thumbnails N=4"), QStringLiteral("按钮23"), [](RowFiller &f) { return sideThumbnails(f, 4); }},
    {QStringLiteral("side-thumbnails N=5"), QStringLiteral("按钮23"), [](RowFiller &f) { return sideThumbnails(f, 5); }},
    {QStringLiteral("caption-tabs N=5"), QStringLiteral("按钮49"), captionTabs, QStringLiteral("按钮2")},
    {QStringLiteral("twenty N=20"), QStringLiteral("按钮50"), twenty},
    {QStringLiteral("twelve N=12"), QStringLiteral("按钮30"), twelve, QStringLiteral("按钮_生成代码1")},
};

} // namespace
