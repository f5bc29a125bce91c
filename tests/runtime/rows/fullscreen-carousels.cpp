// Template-check rows of the full-screen carousels: the flagship (the main window's own page), its
// twin window and the poster carousel, 2 … 6 pictures each. The flagship and the twin are also
// checked as a shop page shows them: the carousel centred on the column across the window, the
// arrows drawn over the pictures while the mouse is over them, and a frame around the thumbnail
// of the picture shown, which follows the pictures.
#include "../TemplateCheck.h"

#include "ui/ControlRow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

constexpr int kCarousel = 1; // the Carousel among the widgets: Tabs, Carousel, Popup, Popup

QString text(const QJsonValue &v) { return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact)); }

// The picture shown, every frame drawn inside the carousel's view, and where each thumbnail lies.
QJsonObject markers(WidgetRuntime &runtime, const QString &view)
{
    return runtime
        .evaluate(QStringLiteral(
                      "(function (view) { var w = window.__widgetRuntime.instances[%1], v = document.querySelector(view).getBoundingClientRect(); "
                      "function box(e) { var r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; } "
                      "var out = {active: w.activeIndex, drawn: [], thumbs: []}; "
                      "document.querySelector('.fsc-panels').querySelectorAll('span span').forEach(function (m) { var r = m.getBoundingClientRect(); "
                      "if (getComputedStyle(m).visibility === 'visible' && r.left >= v.left - 1 && r.right <= v.right + 1) out.drawn.push(box(m)); }); "
                      "w.triggers.forEach(function (t) { out.thumbs.push(box(t.parentNode)); }); return out; })(%2)")
                      .arg(kCarousel)
                      .arg(onPage::jsString(view)))
        .toObject();
}

// Waits until the one frame drawn lies on the thumbnail of picture `index` (from 0), which is shown.
QString markerOn(WidgetRuntime &runtime, const QString &view, int index)
{
    QJsonObject seen;
    const bool on = QTest::qWaitFor(
        [&] {
            seen = markers(runtime, view);
            const QJsonArray drawn = seen.value(QStringLiteral("drawn")).toArray();
            if (seen.value(QStringLiteral("active")).toInt() != index || drawn.size() != 1)
                return false;
            const QJsonArray frame = drawn.first().toArray();
            const QJsonArray thumb = seen.value(QStringLiteral("thumbs")).toArray().at(index).toArray();
            for (int i = 0; i < 4; ++i)
                if (std::abs(frame.at(i).toDouble() - thumb.at(i).toDouble()) > 1)
                    return false;
            return true;
        },
        5000);
    return on ? QString()
              : QStringLiteral("with picture %1 shown, its thumbnail is not the one framed: %2").arg(index + 1).arg(text(seen));
}

// The flagship or the twin (`code` with `n` pictures) on a shop page.
QString onAShopPage(WidgetRuntime &runtime, int n, const QString &code)
{
    if (const QString wrong = onPage::dress(runtime, code); !wrong.isEmpty())
        return wrong;
    const QString view = QStringLiteral(".ux1920");
    const QJsonObject place =
        runtime
            .evaluate(QStringLiteral("(function () { var c = document.querySelector('.harness-page').getBoundingClientRect(), "
                                     "v = document.querySelector('.ux1920').getBoundingClientRect(); "
                                     "return {offset: (v.left + v.right - c.left - c.right) / 2, width: v.width, height: v.height}; })()"))
            .toObject();
    if (std::abs(place.value(QStringLiteral("offset")).toDouble()) > 1 || place.value(QStringLiteral("width")).toDouble() != 1920 ||
        place.value(QStringLiteral("height")).toDouble() != 500)
        return QStringLiteral("the carousel is not 1920 × 500 px centred on the column: %1").arg(text(place));

    // The frame moves with the pictures: around the first thumbnail, then around the last, and back
    // (the carousel's own timer stopped, so that only these switches move it).
    runtime.evaluate(QStringLiteral("window.__widgetRuntime.instances[%1].stop()").arg(kCarousel));
    for (const int index : {0, n - 1, 0}) {
        if (!runtime.switchTo(kCarousel, index))
            return QStringLiteral("the carousel cannot be switched to picture %1").arg(index + 1);
        if (const QString wrong = markerOn(runtime, view, index); !wrong.isEmpty())
            return wrong;
    }

    // The mouse over the pictures shows both arrows, drawn over the pictures.
    if (!onPage::mouse(runtime, view, QStringLiteral("mouseover")))
        return QStringLiteral("no one carousel view %1").arg(view);
    for (const char *offset : {"-480", "480"}) {
        const QString arrow = QStringLiteral(".J_TWidget[data-widget-config*=\"'offset':[%1,0]\"]").arg(QLatin1String(offset));
        if (!runtime.waitFor(QStringLiteral("getComputedStyle(document.querySelector(%1)).visibility === 'visible'")
                                 .arg(onPage::jsString(arrow)),
                             3000))
            return QStringLiteral("the arrow at %1 px does not show while the mouse is over the pictures").arg(QLatin1String(offset));
        if (const QString wrong = onPage::onTopAtItsMiddle(runtime, arrow); !wrong.isEmpty())
            return QStringLiteral("the arrow at %1 px: %2").arg(QLatin1String(offset), wrong);
    }
    onPage::mouse(runtime, view, QStringLiteral("mouseout"));
    return {};
}

// `window`: "flagship", "twin" or "poster". The count chosen, each shown row's picture typed (the
// flagship and the twin also their thumbnails), and both arrows.
TemplateCase fullscreen(RowFiller &f, const QString &window, int n)
{
    const bool poster = window == QLatin1String("poster");
    f.choose(QStringLiteral("组合框1"), n - 2);
    for (int row = 1; row <= n; ++row) {
        if (poster) {
            f.set(numbered(QStringLiteral("编辑框_图片地址%1"), row, 1), f.pictures().banners[row - 1]);
        } else {
            f.set(numbered(QStringLiteral("编辑框_大图地址%1"), row, 2), f.pictures().banners[row - 1]);
            f.set(numbered(QStringLiteral("编辑框_小图地址%1"), row, 2), f.pictures().thumbs[row - 1]);
        }
    }
    f.set(QStringLiteral("编辑框_箭头1"), f.pictures().arrowLeft);
    f.set(QStringLiteral("编辑框_箭头2"), f.pictures().arrowRight);
    TemplateCase c;
    c.n = n;
    c.templatePath = QStringLiteral("fullscreen-carousel/%1/%2.html").arg(window).arg(n);
    c.lastPicture = f.pictures().banners.at(n - 1);
    if (poster) {
        c.window = QStringLiteral("poster window 全屏轮播（带缩略图/箭头） (全屏海报轮播（带箭头）)");
        c.types = QStringList{QStringLiteral("Carousel")};
        c.navigated = 0;
        return c;
    }
    c.window = window == QLatin1String("flagship") ? QStringLiteral("flagship page of the main window")
                                                   : QStringLiteral("twin window 全屏轮播（带缩略图/箭头）");
    c.templatePath = QStringLiteral("fullscreen-carousel/%1/%2-marker.html").arg(window).arg(n);
    c.types = QStringList{QStringLiteral("Tabs"), QStringLiteral("Carousel"), QStringLiteral("Popup"), QStringLiteral("Popup")};
    c.thumbSize = QSize(186, 48); // the window's thumbnail size
    c.navigated = 1;
    c.alsoCheck = [n, code = f.generate()](WidgetRuntime &runtime, const RuntimeResult &) { return onAShopPage(runtime, n, code); };
    return c;
}

QList<CheckRow> fullscreenRows()
{
    // The flagship is the main window's own page; the poster window generates with 按钮4.
    const struct
    {
        const char *window;
        QString opener;
        QString generateButton;
    } windows[] = {{"flagship", QString(), QStringLiteral("按钮_生成代码")},
                   {"twin", QStringLiteral("超级按钮1"), QStringLiteral("按钮_生成代码")},
                   {"poster", QStringLiteral("按钮2"), QStringLiteral("按钮4")}};
    QList<CheckRow> rows;
    for (const auto &w : windows)
        for (int n = 2; n <= 6; ++n)
            rows.append({QStringLiteral("%1 N=%2").arg(QLatin1String(w.window)).arg(n), w.opener,
                         [window = QString::fromLatin1(w.window), n](RowFiller &f) { return fullscreen(f, window, n); },
                         w.generateButton});
    return rows;
}

const RegisterRows rows(fullscreenRows());

} // namespace
