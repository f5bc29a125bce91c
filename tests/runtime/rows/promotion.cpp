// Template-check rows of the promotion carousel (both styles) and of the four products that
// switch between two pictures each.
#include "../TemplateCheck.h"
#include "Measures.h"

#include "ui/ControlRow.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Compact one-line JSON, used to append measurements to failure messages.
QString json(const QJsonObject &o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

// The carousel keeps to the 950 column, its big pictures keep their square, and the thin bar
// beside the big picture stands level with the card of the product on show, for every product.
QString promotionGeometry(WidgetRuntime &runtime)
{
    // `%1` becomes the product index k. Slide k is taken from the first list and card k from the
    // second. The bar is the last div in the slide exactly 2 px wide; without one, its fields are
    // -1.
    const QString measure = QStringLiteral(
        "(function (k) { var page = document.querySelector('.harness-page').getBoundingClientRect(); "
        "var w = document.querySelector('.J_TWidget'), wr = w.getBoundingClientRect(), table = document.querySelector('table'); "
        "var slide = w.querySelector('ul').children[k], cards = w.querySelectorAll('ul')[1].children, card = cards[k].getBoundingClientRect(); "
        "var bar = null, divs = slide.getElementsByTagName('div'); "
        "for (var i = 0; i < divs.length; i++) if (divs[i].getBoundingClientRect().width === 2) bar = divs[i].getBoundingClientRect(); "
        "var img = slide.getElementsByTagName('img')[0].getBoundingClientRect(); "
        "return {left: wr.left - page.left, right: wr.right - page.left, table: table.getBoundingClientRect().width, "
        "pageWidth: document.documentElement.scrollWidth, view: window.innerWidth, "
        "barTop: bar ? bar.top : -1, barBottom: bar ? bar.bottom : -1, barRight: bar ? bar.right : -1, "
        "cardTop: card.top, cardBottom: card.bottom, cardLeft: card.left, imgW: img.width, imgH: img.height}; })(%1)");
    // Each of the three products is shown in turn, waiting up to 3 s for widget 0's active index
    // to reach it before measuring.
    for (int k = 0; k < 3; ++k) {
        if (!runtime.switchTo(0, k) || !QTest::qWaitFor([&] { return runtime.activeIndex(0) == k; }, 3000))
            return QStringLiteral("the carousel does not show product %1").arg(k + 1);
        const QJsonObject g = runtime.evaluate(measure.arg(k)).toObject();
        const auto v = [&g](const char *key) { return g.value(QLatin1String(key)).toDouble(); };
        // Horizontal bounds are measured from the column's left. A `scrollWidth` larger than
        // `innerWidth` means the page scrolls sideways.
        if (v("left") < 0 || v("right") > 950 || v("table") > 950 || v("pageWidth") > v("view"))
            return QStringLiteral("the carousel leaves the 950 column: %1").arg(json(g));
        if (const QString wrong = geometry::outsideColumn(runtime); !wrong.isEmpty())
            return wrong;
        // The big picture must render at exactly 318 by 318.
        if (v("imgW") != 318 || v("imgH") != 318)
            return QStringLiteral("the big picture of product %1 is not 318 x 318: %2").arg(k + 1).arg(json(g));
        // The bar's middle lies within the card's height, right beside it.
        const double middle = (v("barTop") + v("barBottom")) / 2;
        // A `barTop` of -1 means no 2-px bar was found. The bar may overlap the card, but may end
        // no more than 4 px left of it.
        if (v("barTop") < 0 || middle < v("cardTop") || middle > v("cardBottom") || v("cardLeft") - v("barRight") > 4)
            return QStringLiteral("the bar beside product %1 does not point at its card: %2").arg(k + 1).arg(json(g));
    }
    return QString();
}

TemplateCase promotion(RowFiller &f, int style)
{
    // The style first: choosing it resets the small-title colour.
    f.choose(QStringLiteral("组合框_风格"), style - 1);
    for (int n = 1; n <= 3; ++n) {
        // Style 1 uses banners 0, 1 and 2, and style 2 uses banners 3, 4 and 5. The third of them
        // becomes `lastPicture`.
        const int at = (style - 1) * 3 + n - 1;
        f.set(numbered(QStringLiteral("编辑框_图片地址%1"), n, 1), f.pictures().banners[at]);
        f.set(numbered(QStringLiteral("编辑框_链接地址%1"), n, 1), QStringLiteral("http://shop.example/promo-%1").arg(n));
        f.set(numbered(QStringLiteral("编辑框_标题%1"), n, 1), QStringLiteral("限时抢购羊毛大衣%1号").arg(n));
        // Original prices 591.00 to 593.00 and current prices 291.50 to 293.50, one pair per
        // product.
        f.set(numbered(QStringLiteral("编辑框_原价%1"), n, 1), QStringLiteral("%1.00").arg(590 + n));
        f.set(numbered(QStringLiteral("编辑框_现价%1"), n, 1), QStringLiteral("%1.50").arg(290 + n));
        // Each product gets three reason fields, named by product and reason number with `arg`,
        // not `numbered`.
        for (int m = 1; m <= 3; ++m)
            f.set(QStringLiteral("编辑框_宝贝%1理由%2").arg(n).arg(m), QStringLiteral("第%1款的第%2个理由").arg(n).arg(m));
    }
    f.set(QStringLiteral("编辑框_背景颜色"), QStringLiteral("#FFF5EE"));
    f.set(QStringLiteral("编辑框_小图标题颜色"), QStringLiteral("#3366CC"));
    TemplateCase c;
    c.window = QStringLiteral("window 商品展示轮播（活动促销）, 风格%1").arg(style == 1 ? QStringLiteral("一") : QStringLiteral("二"));
    // Style one comes from the mended copy of the stored template.
    c.templatePath = style == 1 ? QStringLiteral("promotion/style1-shop.html") : QStringLiteral("promotion/style2.html");
    c.pictureSize = QSize(318, 318); // square product pictures
    c.n = 3;
    c.types = QStringList{QStringLiteral("Carousel")};
    c.navigated = 0; // the three cards are its triggers
    c.lastPicture = f.pictures().banners[(style - 1) * 3 + 2];
    // The check ignores the run result and relies only on page measurements.
    c.alsoCheck = [](WidgetRuntime &runtime, const RuntimeResult &) { return promotionGeometry(runtime); };
    return c;
}

// The fields numbered 1, 2, 4, 3 from left to right, as the group captions say.
constexpr int kPlaceOrder[] = {1, 2, 4, 3};

TemplateCase fourSwitch(RowFiller &f)
{
    // `a` and `b` are indexed by field number less one: `a` holds banners 11..14 and `b` banners
    // 21..24.
    QStringList a, b; // by field number
    for (int k = 1; k <= 4; ++k) {
        a << f.pictures().banners[10 + k];
        b << f.pictures().banners[20 + k];
        f.set(numbered(QStringLiteral("编辑框_切换图A%1"), k, 1), a.last());
        f.set(numbered(QStringLiteral("编辑框_切换图B%1"), k, 1), b.last());
        f.set(numbered(QStringLiteral("编辑框_标题%1"), k, 1), QStringLiteral("春季新品%1号").arg(k));
        f.set(numbered(QStringLiteral("编辑框_价格%1"), k, 1), QStringLiteral("%1.80").arg(150 + k));
        f.set(numbered(QStringLiteral("编辑框_描述%1"), k, 1), QStringLiteral("本周已售出%1件").arg(400 + k));
        f.set(numbered(QStringLiteral("编辑框_链接%1"), k, 1), QStringLiteral("http://shop.example/spring-%1").arg(k));
    }
    f.set(QStringLiteral("编辑框_模板背景色"), QStringLiteral("#FAFAFA"));
    f.set(QStringLiteral("编辑框_文字颜色"), QStringLiteral("#FFFFEE"));
    f.set(QStringLiteral("编辑框_标题背景颜色"), QStringLiteral("#CC3377"));
    f.set(QStringLiteral("编辑框_描述背景颜色"), QStringLiteral("#993366"));
    TemplateCase c;
    c.window = QStringLiteral("window 4图商品自动切换轮播");
    c.templatePath = QStringLiteral("four-switch/four.html");
    c.pictureSize = QSize(230, 230); // square product pictures
    c.n = 2; // pictures per product
    // Four Slide widgets, one per product. The check reads `result.widgets[0..3]` directly.
    c.types = QStringList(4, QStringLiteral("Slide"));
    // Each product is a switchable of its own, A then B, fading by itself; it has no triggers.
    c.alsoCheck = [a, b](WidgetRuntime &runtime, const RuntimeResult &result) -> QString {
        // The first product turns to its picture B on its own (every three seconds).
        if (!QTest::qWaitFor([&] { return runtime.activeIndex(0) == 1; }, 8000))
            return QStringLiteral("the first product does not switch to its picture B by itself");
        // `i` is the place from the left and `k` the field number shown there. Place 3 (i = 2)
        // holds fields 4, so it is compared with `a[3]` and `b[3]`.
        for (int i = 0; i < 4; ++i) {
            const int k = kPlaceOrder[i];
            const RuntimeWidget &w = result.widgets[i];
            if (w.panels != 2)
                return QStringLiteral("product %1 from the left has %2 panels, expected its pictures A and B").arg(i + 1).arg(w.panels);
            const QJsonObject config =
                runtime.evaluate(QStringLiteral("(function () { var c = window.__widgetRuntime.instances[%1].config; "
                                                "return {autoplay: c.autoplay, effect: c.effect}; })()").arg(i))
                    .toObject();
            // Each product's config must enable autoplay and use the `fade` effect.
            if (!config.value(QStringLiteral("autoplay")).toBool() || config.value(QStringLiteral("effect")).toString() != QLatin1String("fade"))
                return QStringLiteral("product %1 from the left does not fade by itself").arg(i + 1);
            WidgetRuntime::Picture first;
            // Waits up to 5 s for panel 0 to show picture A, fully loaded and at the natural width
            // `kBannerWidth`.
            if (!QTest::qWaitFor([&] { first = runtime.panelPicture(i, 0); return first.src == a[k - 1] && first.complete && first.naturalWidth == kBannerWidth; }, 5000))
                return QStringLiteral("product %1 from the left does not show picture A of the fields numbered %2: %3")
                    .arg(i + 1).arg(k).arg(pictureText(first));
            // Switching to panel 1 by hand makes picture B load. The wait below needs it loaded at
            // the same width.
            if (!runtime.switchTo(i, 1))
                return QStringLiteral("product %1 from the left cannot be switched").arg(i + 1);
            WidgetRuntime::Picture second;
            if (!QTest::qWaitFor([&] { second = runtime.panelPicture(i, 1); return second.src == b[k - 1] && second.complete && second.naturalWidth == kBannerWidth; }, 5000))
                return QStringLiteral("product %1 from the left does not load picture B of the fields numbered %2 when shown: %3")
                    .arg(i + 1).arg(k).arg(pictureText(second));
        }
        // Pictures of any shape fill the product's width in their own proportions.
        if (const QString wrong = geometry::stretchedPictures(runtime); !wrong.isEmpty())
            return wrong;
        // The last check's message, empty when the products stay within the column, is the row's
        // result.
        return geometry::outsideColumn(runtime);
    };
    return c;
}

// Both promotion rows open with the same button and differ only in the style passed to
// `promotion`.
const RegisterRows rows{
    {QStringLiteral("promotion style-1 N=3"), QStringLiteral("按钮43"), [](RowFiller &f) { return promotion(f, 1); }},
    {QStringLiteral("promotion style-2 N=3"), QStringLiteral("按钮43"), [](RowFiller &f) { return promotion(f, 2); }},
    {QStringLiteral("four-switch N=4x2"), QStringLiteral("按钮48"), fourSwitch},
};

} // namespace
