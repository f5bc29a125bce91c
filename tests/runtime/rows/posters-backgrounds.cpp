// Template-check rows of the full-screen posters and backgrounds: the square-navigation carousel in
// each navigation colour, the hover poster in each code group beside another group, the single
// poster, the page background in each of its four modes, the vertical background switch and the
// seamless wrapper. Rows measure on the page that the posters really sit centred on the column.
#include "../TemplateCheck.h"

#include "ui/ControlRow.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The first element matched by `selector`: its box relative to the column of the page, and how
// the page styles it. Empty when nothing matches.
QJsonObject box(WidgetRuntime &runtime, const QString &selector)
{
    // Runs a script in the page with the selector spliced between single quotes, so the selector
    // must contain none. The script returns `left` relative to the `.harness-page` column but
    // `top` in viewport terms, with `columnTop` beside it so callers can subtract tops. A missing
    // element makes the script return null, which `toObject()` turns into the empty object that
    // callers test for.
    return runtime
        .evaluate(QStringLiteral("(function (sel) { var el = document.querySelector(sel); if (!el) return null; "
                                 "var col = document.querySelector('.harness-page').getBoundingClientRect(); "
                                 "var r = el.getBoundingClientRect(), st = getComputedStyle(el); "
                                 "return {left: r.left - col.left, top: r.top, width: r.width, height: r.height, "
                                 "columnTop: col.top, image: st.backgroundImage, colour: st.backgroundColor, "
                                 "repeat: st.backgroundRepeat, attachment: st.backgroundAttachment}; })(%1)")
                      .arg(QStringLiteral("'") + selector + QStringLiteral("'")))
        .toObject();
}

// A full-width box centred on the 950 px column: as far left of it as it reaches right.
QString centred(const QJsonObject &b, int width, const QString &what)
{
    // An empty object means `box` matched nothing.
    if (b.isEmpty())
        return what + QStringLiteral(" is not on the page");
    const double left = b.value(QStringLiteral("left")).toDouble(), w = b.value(QStringLiteral("width")).toDouble();
    // Passes when the width is within 0.5 px of `width` and the box overhangs the column equally
    // on both sides, within 1 px. For 1600 wide, the expected left is -(1600 - 950) / 2 = -325,
    // and -325 + 325 = 0 passes.
    if (qAbs(w - width) > 0.5 || qAbs(left + (w - 950) / 2) > 1.0)
        return QStringLiteral("%1 is %2 wide at %3 from the column, expected %4 wide at %5")
            .arg(what)
            .arg(w)
            .arg(left)
            .arg(width)
            .arg(-(width - 950) / 2);
    // An empty string is the pass result that every `alsoCheck` below also uses.
    return {};
}

// "全屏海报轮播（方格导航）" with the navigation colour of radio `colour` (index into the six).
TemplateCase posterGrid(RowFiller &f, int colour)
{
    // The radio index is the `colour` argument, so index 0, the transparent radio, is the case
    // tested at the `transparent` flag below.
    static const QStringList radios{"单选框_透明", "单选框_蓝色", "单选框_绿色", "单选框_黑色", "单选框_粉色", "单选框_红色"};
    // Slides k = 1..3 take banners 5, 6 and 7, so banner 7 is the last picture named in
    // `c.lastPicture`.
    for (int k = 1; k <= 3; ++k) {
        f.set(numbered(QStringLiteral("编辑框_图片地址%1"), k, 1), f.pictures().banners[k + 4]);
        f.set(numbered(QStringLiteral("编辑框_链接地址%1"), k, 1), QStringLiteral("http://shop.example/poster-%1").arg(k));
    }
    // 1600 wide centres by 325; the navigation sits 33 px over the bottom edge of a 420 px poster.
    f.set(QStringLiteral("编辑框_宽"), QStringLiteral("1600"), false);
    f.set(QStringLiteral("编辑框_高"), QStringLiteral("420"), false);
    // The reserved height is left as the height rule makes it (the poster's less 40 px): the module
    // still holds the whole poster, clear of the module below.
    f.set(QStringLiteral("编辑框_距左"), QStringLiteral("763"));
    // 763 and 387 are the navigation's offset inside the poster; 387 is 420 less 33. The check
    // below measures these same two numbers against the slide's box.
    f.set(QStringLiteral("编辑框_据顶"), QStringLiteral("387"));
    // The colour radio is ticked after the size and position fields are filled.
    f.tick(radios[colour], true);
    TemplateCase c;
    c.window = QStringLiteral("window 全屏海报轮播（方格导航）, %1").arg(radios[colour]);
    c.templatePath = QStringLiteral("fullscreen-poster/square-navigation.html");
    c.pictureSize = QSize(1600, 420); // the typed size
    c.n = 3;
    c.types = QStringList{QStringLiteral("Slide")};
    c.navigated = 0;
    c.lastPicture = f.pictures().banners[7];
    // Captured by value, because the check runs after `posterGrid` has returned.
    const bool transparent = colour == 0;
    c.onePanel = true;
    c.alsoCheck = [transparent](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        // The first `.J_TWidget` on the page is taken as the carousel.
        const QJsonObject slide = box(runtime, QStringLiteral(".J_TWidget"));
        if (const QString wrong = centred(slide, 1600, QStringLiteral("the carousel")); !wrong.isEmpty())
            return wrong;
        const QJsonObject nav = box(runtime, QStringLiteral(".qihui_fsq_nav"));
        // Both offsets are taken from the slide's box, so they compare directly with the typed 763
        // and 387. Both `top` values are viewport coordinates, so their difference is the offset
        // within the poster.
        const double navLeft = nav.value(QStringLiteral("left")).toDouble() - slide.value(QStringLiteral("left")).toDouble();
        const double navTop = nav.value(QStringLiteral("top")).toDouble() - slide.value(QStringLiteral("top")).toDouble();
        if (qAbs(navLeft - 763) > 0.5 || qAbs(navTop - 387) > 0.5)
            return QStringLiteral("the navigation is at %1,%2 in the poster, expected 763,387").arg(navLeft).arg(navTop);
        // The lit squares are painted by the page itself: the colour's one-pixel picture in a
        // data: address over the colour, nothing from a picture host.
        const QString image = runtime
                                  .evaluate(QStringLiteral("getComputedStyle(document.querySelector('.qihui_fsq_nav')"
                                                           ".previousElementSibling.firstElementChild).backgroundImage"))
                                  .toString();
        // The transparent colour must paint no image at all. Every other colour must paint a
        // `data:image/` URL. For example, colour 2 with "none" fails, because `transparent` is
        // false while the image test is true.
        if (transparent != (image == QLatin1String("none")) || (!transparent && !image.startsWith(QLatin1String("url(\"data:image/"))))
            return QStringLiteral("the lit squares show \"%1\"").arg(image.left(120));
        return QString();
    };
    return c;
}

// The row's filler captures `colour` and defers to `posterGrid`, so each registered row fills the
// window with one navigation colour.
CheckRow posterGridRow(int colour)
{
    return {QStringLiteral("poster-grid colour %1").arg(colour), QStringLiteral("按钮29"),
            [colour](RowFiller &f) { return posterGrid(f, colour); }};
}

// "全屏海报（单张换图）", the hover poster, in group `group` beside another group on the page.
TemplateCase hoverPoster(RowFiller &f, int group)
{
    // For groups 1..10, the front picture is banner 1..10 and the back picture is banner 21..30,
    // so the two never coincide.
    f.set(QStringLiteral("编辑框_正面图"), f.pictures().banners[group]);
    f.set(QStringLiteral("编辑框_反面图"), f.pictures().banners[group + 20]);
    f.set(QStringLiteral("编辑框_链接地址"), QStringLiteral("http://shop.example/hover-%1").arg(group));
    f.set(QStringLiteral("编辑框大图尺寸宽"), QStringLiteral("1200"), false);
    f.set(QStringLiteral("编辑框大图尺寸高"), QStringLiteral("300"), false);
    // Maps a group number to its radio's number, for example group 1 to 单选框10 and group 3 to 单选框3.
    // This holds only for groups 1 to 10.
    const auto radio = [](int g) {
        static const QList<int> numbers{10, 9, 3, 7, 8, 6, 5, 1, 2, 4};
        return QStringLiteral("单选框%1").arg(numbers[g - 1]);
    };
    // The neighbouring group wraps round: group 10 gives 1 and group 3 gives 4, so `other` never
    // equals `group`.
    const int other = group % 10 + 1;
    // The neighbour's code is generated first, with the same pictures and link. The group under
    // test is ticked only afterwards, so the second `generate` gives this group's code.
    f.tick(radio(other), true);
    TemplateCase c;
    c.neighbour = f.generate();
    f.tick(radio(group), true);
    c.window = QStringLiteral("hover poster 全屏海报（单张换图）, 第%1组 beside 第%2组").arg(group).arg(other);
    c.templatePath = QStringLiteral("fullscreen-poster/hover.html");
    c.pictureSize = QSize(1200, 300); // the typed size
    c.n = 1;
    // Two Popup widgets are expected on the page: the neighbour's and this group's.
    c.types = QStringList{QStringLiteral("Popup"), QStringLiteral("Popup")};
    // Group numbers start at 1 but the class suffix starts at 0, so group 1 hovers `qihui_fsh_a0`
    // and should show banner 21.
    c.hovers = {{QStringLiteral("qihui_fsh_a%1").arg(group - 1), f.pictures().banners[group + 20]}};
    // The page receives the neighbour's code followed by this group's code, so the test group has
    // to work beside another group.
    const QString code = c.neighbour + f.generate();
    c.alsoCheck = [group, code](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        const QString poster = QStringLiteral(".qihui_fsh_a%1").arg(group - 1);
        if (const QString wrong = centred(box(runtime, poster), 1200, QStringLiteral("the poster")); !wrong.isEmpty())
            return wrong;
        // On a shop page the back picture, once shown, lies exactly over the poster and is drawn on
        // top of the front picture.
        if (const QString wrong = onPage::dress(runtime, code); !wrong.isEmpty())
            return wrong;
        // The back picture is the `.J_TWidget` whose `data-widget-config` attribute contains the
        // poster's selector in single quotes.
        const QString back = QStringLiteral(".J_TWidget[data-widget-config*=\"'%1'\"]").arg(poster);
        const QString shown =
            QStringLiteral("getComputedStyle(document.querySelector(%1)).visibility === 'visible'").arg(onPage::jsString(back));
        // Dispatches `mouseover` on the poster, then waits up to 3 s for the back picture's
        // computed visibility to become `visible`.
        if (!onPage::mouse(runtime, poster, QStringLiteral("mouseover")) || !runtime.waitFor(shown, 3000))
            return QStringLiteral("hovering the poster does not show the back picture");
        // Each value is the back box's edge or size less the front box's. All four are zero when
        // the boxes coincide.
        const QJsonObject boxes =
            runtime
                .evaluate(QStringLiteral("(function (front, back) { var f = document.querySelector(front).getBoundingClientRect(), "
                                         "b = document.querySelector(back).getBoundingClientRect(); "
                                         "return {dl: b.left - f.left, dt: b.top - f.top, dw: b.width - f.width, dh: b.height - f.height}; })(%1, %2)")
                              .arg(onPage::jsString(poster), onPage::jsString(back)))
                .toObject();
        // Each of the four differences must stay within 0.5 px. The first one out of range fails
        // the row and prints all four.
        for (const char *key : {"dl", "dt", "dw", "dh"})
            if (qAbs(boxes.value(QLatin1String(key)).toDouble()) > 0.5)
                return QStringLiteral("the back picture's box is not the poster's: %1")
                    .arg(QString::fromUtf8(QJsonDocument(boxes).toJson(QJsonDocument::Compact)));
        if (const QString wrong = onPage::onTopAtItsMiddle(runtime, back); !wrong.isEmpty())
            return wrong;
        // The result of the mouse call is not tested here. The wait that follows detects whether
        // the back picture hid again.
        onPage::mouse(runtime, poster, QStringLiteral("mouseout"));
        // Negates the same visibility expression and waits up to 3 s for it to become true.
        if (!runtime.waitFor(QStringLiteral("!(%1)").arg(shown), 3000))
            return QStringLiteral("the back picture stays after the mouse left");
        return {};
    };
    return c;
}

// Builds one row per group. The filler captures the group number and defers to `hoverPoster`.
CheckRow hoverPosterRow(int group)
{
    return {QStringLiteral("hover-poster group %1").arg(group), QStringLiteral("按钮28"),
            [group](RowFiller &f) { return hoverPoster(f, group); }};
}

// "全屏海报（单张换图）", the single-picture poster: centred on the page by half its width.
TemplateCase singlePoster(RowFiller &f)
{
    // The poster is 1400 by 260 and the module reserves 270, so the reserved height exceeds the
    // picture by 10 px. The check below expects exactly 270.
    f.set(QStringLiteral("编辑框_图片地址"), f.pictures().banners[11]);
    f.set(QStringLiteral("编辑框_链接地址"), QStringLiteral("http://shop.example/single"));
    f.set(QStringLiteral("编辑框大图尺寸宽"), QStringLiteral("1400"));
    f.set(QStringLiteral("编辑框大图尺寸高"), QStringLiteral("260"));
    f.set(QStringLiteral("编辑框_模板占位"), QStringLiteral("270"));
    TemplateCase c;
    c.window = QStringLiteral("single-picture poster 全屏海报（单张换图）");
    c.templatePath = QStringLiteral("fullscreen-poster/single.html");
    c.pictureSize = QSize(1400, 260); // the typed size
    c.n = 1;
    c.fixedPictures = {{QStringLiteral(".qihui_fsp_a0 img"), f.pictures().banners[11]}};
    c.alsoCheck = [](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        // For 1400 wide, the poster's expected left is -(1400 - 950) / 2 = -225 from the column.
        if (const QString wrong = centred(box(runtime, QStringLiteral(".qihui_fsp_a0")), 1400, QStringLiteral("the poster"));
            !wrong.isEmpty())
            return wrong;
        // The module keeps the reserved height in the column.
        const double reserved =
            runtime.evaluate(QStringLiteral("document.querySelector('.qihui_fsp_a0').parentNode.parentNode.offsetHeight")).toDouble();
        // Exact comparison: the module's `offsetHeight` is taken from the poster's grandparent and
        // must equal the typed 270.
        return reserved == 270 ? QString() : QStringLiteral("the module reserves %1 px, expected 270").arg(reserved);
    };
    return c;
}

// "全屏背景（悬浮固屏）" in mode `mode` (the radios in caption order), generated by `button`.
TemplateCase background(RowFiller &f, int mode, const QString &button)
{
    // `radios` and `files` are parallel and indexed by `mode`: mode 2, for example, ticks 单选框_铺平
    // and expects `fullscreen-background/tiled.css`.
    static const QStringList radios{"单选框_不悬浮固屏幕不铺平", "单选框_悬浮固屏幕加铺平", "单选框_铺平", "单选框_悬浮固屏幕"};
    static const QStringList files{"still", "fixed-tiled", "tiled", "fixed"};
    // Modes 0..3 use banners 14..17. The same banner is read again below into `picture` for the
    // check.
    f.set(QStringLiteral("编辑框_背景图片"), f.pictures().banners[mode + 14]);
    // #3366CC is the colour that the check at the body compares as rgb(51, 102, 204).
    f.set(QStringLiteral("编辑框46"), QStringLiteral("#3366CC"));
    f.tick(radios[mode], true);
    TemplateCase c;
    c.window = QStringLiteral("window 全屏背景（悬浮固屏）, %1 by %2").arg(radios[mode], button);
    c.templatePath = QStringLiteral("fullscreen-background/%1.css").arg(files[mode]);
    // The template for this window is a stylesheet, not a page fragment.
    c.styleSheet = true;
    const QString picture = f.pictures().banners[mode + 14];
    // Mode 0 expects no-repeat with scroll, mode 1 repeat with fixed, mode 2 repeat with scroll,
    // and mode 3 no-repeat with fixed.
    const bool tiled = mode == 1 || mode == 2, fixed = mode == 1 || mode == 3;
    c.alsoCheck = [picture, tiled, fixed](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        // Only the style fields of the body's box are used here; its position is ignored.
        const QJsonObject body = box(runtime, QStringLiteral("body"));
        const QString image = body.value(QStringLiteral("image")).toString();
        const QString colour = body.value(QStringLiteral("colour")).toString();
        const QString repeat = body.value(QStringLiteral("repeat")).toString();
        const QString attachment = body.value(QStringLiteral("attachment")).toString();
        // Every one of the four properties must match. The first mismatch reports all four, with
        // the image cut to 120 characters.
        if (!WidgetRuntime::addressInCode(image).contains(picture) || colour != QLatin1String("rgb(51, 102, 204)") ||
            repeat != (tiled ? QLatin1String("repeat") : QLatin1String("no-repeat")) ||
            attachment != (fixed ? QLatin1String("fixed") : QLatin1String("scroll")))
            return QStringLiteral("the page background is %1 %2 %3 %4").arg(image.left(120), colour, repeat, attachment);
        return {};
    };
    return c;
}

// Rows default to 按钮_生成代码 as their generating button. The registration table passes 按钮2 only for
// mode 3.
CheckRow backgroundRow(int mode, const QString &button = QStringLiteral("按钮_生成代码"))
{
    // The button goes into the row name, as well as into the fourth element of the row, so rows
    // that differ only by button stay distinguishable.
    return {QStringLiteral("background mode %1 by %2").arg(mode).arg(button), QStringLiteral("按钮27"),
            [mode, button](RowFiller &f) { return background(f, mode, button); }, button};
}

// "多图背景纵向切换": the front picture scrolls away over the back picture and comes back.
TemplateCase verticalBackgrounds(RowFiller &f)
{
    // The front picture is 400 high and the back picture's visible area 560. The module reserves
    // 570.
    f.set(QStringLiteral("编辑框_前图"), f.pictures().banners[12]);
    f.set(QStringLiteral("编辑框_底图"), f.pictures().banners[13]);
    f.set(QStringLiteral("编辑框_前图高"), QStringLiteral("400"));
    f.set(QStringLiteral("编辑框_底图可视区域高"), QStringLiteral("560"));
    f.set(QStringLiteral("编辑框_模板占位"), QStringLiteral("570"));
    TemplateCase c;
    c.window = QStringLiteral("window 多图背景纵向切换");
    c.templatePath = QStringLiteral("fullscreen-background/vertical.html");
    // Each of the two pictures has its own expected size, both 1920 wide.
    c.pictureSizes = {{f.pictures().banners[12], QSize(1920, 400)}, {f.pictures().banners[13], QSize(1920, 560)}};
    c.n = 2;
    c.types = QStringList{QStringLiteral("Slide")};
    c.fixedPictures = {{QStringLiteral(".qihui_bgv_front"), f.pictures().banners[12]}};
    const QString back = f.pictures().banners[13];
    c.alsoCheck = [back](WidgetRuntime &runtime, const RuntimeResult &result) -> QString {
        // The single Slide widget must report exactly two panels and two triggers, one of each per
        // picture.
        if (result.widgets.value(0).panels != 2 || result.widgets.value(0).triggers != 2)
            return QStringLiteral("the switch has %1 panels and %2 triggers, expected 2 of each")
                .arg(result.widgets.value(0).panels)
                .arg(result.widgets.value(0).triggers);
        const QJsonObject view = box(runtime, QStringLiteral(".J_TWidget"));
        // For 1920 wide, the view's expected left is -(1920 - 950) / 2 = -485.
        if (const QString wrong = centred(view, 1920, QStringLiteral("the background")); !wrong.isEmpty())
            return wrong;
        // The view's height must equal the typed visible height of 560 exactly.
        if (view.value(QStringLiteral("height")).toDouble() != 560)
            return QStringLiteral("the visible back picture is %1 high, expected 560").arg(view.value(QStringLiteral("height")).toDouble());
        // The back picture is the background of the widget's parent, not an image element.
        const QString image =
            runtime.evaluate(QStringLiteral("getComputedStyle(document.querySelector('.J_TWidget').parentNode).backgroundImage")).toString();
        if (!WidgetRuntime::addressInCode(image).contains(back))
            return QStringLiteral("the back picture is \"%1\"").arg(image.left(120));
        // Switches widget 0 to its second panel, then waits up to 5 s for the runtime instance to
        // report index 1.
        if (!runtime.switchTo(0, 1) || !runtime.waitFor(QStringLiteral("window.__widgetRuntime.instances[0].activeIndex === 1"), 5000))
            return QStringLiteral("the front picture does not scroll away");
        return {};
    };
    return c;
}

// "自定义内容区无缝对接": the pasted code in the module's box, lifted by the upward shift.
TemplateCase seamless(RowFiller &f)
{
    // The box is 750 by 300, while the pasted picture is 310 high. The 10 px shift takes up the
    // difference.
    f.set(QStringLiteral("编辑框_宽"), QStringLiteral("750"));
    f.set(QStringLiteral("编辑框_高"), QStringLiteral("300"));
    // The shift that closes the 10-pixel gap between two modules of the shop page.
    f.set(QStringLiteral("编辑框_移动"), QStringLiteral("10"));
    // The paragraph has no margin, so the picture's top is the code's top. The `qihui_pasted`
    // class is what the checks below select.
    const QString pasted = QStringLiteral("<p style=\"margin: 0px\">\n<img class=\"qihui_pasted\" src=\"%1\" width=\"750\" height=\"310\" />\n</p>")
                               .arg(f.pictures().banners[16]);
    f.set(QStringLiteral("编辑框_插入代码"), pasted);
    TemplateCase c;
    c.window = QStringLiteral("window 自定义内容区无缝对接");
    c.templatePath = QStringLiteral("seamless/wrapper.html");
    c.pictureSize = QSize(750, 310); // the size of the pasted code's picture: the box and the shift
    c.fixedPictures = {{QStringLiteral("img.qihui_pasted"), f.pictures().banners[16]}};
    c.alsoCheck = [](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        const QJsonObject picture = box(runtime, QStringLiteral("img.qihui_pasted"));
        // The module's box is the picture's great-grandparent: the paragraph, then two wrappers
        // above it.
        const QJsonObject module = runtime
                                       .evaluate(QStringLiteral("(function () { var b = document.querySelector('img.qihui_pasted')"
                                                                ".parentNode.parentNode.parentNode.getBoundingClientRect(); "
                                                                "return {top: b.top, width: b.width, height: b.height}; })()"))
                                       .toObject();
        // Lift is the module's top less the picture's top: a picture drawn 10 px above the box
        // gives 10. Width, height and lift are all compared exactly.
        const double lift = module.value(QStringLiteral("top")).toDouble() - picture.value(QStringLiteral("top")).toDouble();
        if (module.value(QStringLiteral("width")).toDouble() != 750 || module.value(QStringLiteral("height")).toDouble() != 300 ||
            lift != 10)
            return QStringLiteral("the box is %1x%2 with the code %3 px above it, expected 750x300 and 10")
                .arg(module.value(QStringLiteral("width")).toDouble())
                .arg(module.value(QStringLiteral("height")).toDouble())
                .arg(lift);
        return {};
    };
    return c;
}

// Registers the rows at static initialisation in this order: six colours, ten groups, the single
// poster, four background modes, then the vertical switch and the seamless wrapper.
const RegisterRows rows{
    posterGridRow(0),
    posterGridRow(1),
    posterGridRow(2),
    posterGridRow(3),
    posterGridRow(4),
    posterGridRow(5),
    hoverPosterRow(1),
    hoverPosterRow(2),
    hoverPosterRow(3),
    hoverPosterRow(4),
    hoverPosterRow(5),
    hoverPosterRow(6),
    hoverPosterRow(7),
    hoverPosterRow(8),
    hoverPosterRow(9),
    hoverPosterRow(10),
    {QStringLiteral("single-poster"), QStringLiteral("按钮58"), singlePoster},
    backgroundRow(0),
    backgroundRow(1),
    backgroundRow(2),
    backgroundRow(3, QStringLiteral("按钮2")),
    {QStringLiteral("vertical-backgrounds"), QStringLiteral("按钮61"), verticalBackgrounds, QStringLiteral("按钮_生成代码1")},
    {QStringLiteral("seamless-content"), QStringLiteral("按钮60"), seamless, QStringLiteral("按钮生成代码1")},
};

} // namespace
