// What the flagship and its twin show on a shop page, for the template check's rows of the
// full-screen carousels (tst_runtime.cpp): the carousel centred on the column across the window,
// the arrows drawn over the pictures while the mouse is over them, and a frame around the
// thumbnail of the picture shown, which follows the pictures.
#include "../TemplateCheck.h"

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

} // namespace

// Used by the rows of the flagship and the twin: `code` with `n` pictures.
QString fullscreenCarouselOnAShopPage(WidgetRuntime &runtime, int n, const QString &code)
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
