/*
 * Checks a generated effect the way a shop visitor meets it, on a page where the code sits between
 * two plain modules. `above()` gives the shop's sheet and the upper module. `check` adds the lower
 * module and installs the `kMeasure` helpers as `window.__shopPage`. It then stops every
 * instance's own switching and checks one switchable's panels and triggers. It photographs and
 * checks the page at rest, makes one switch as a visitor would, and checks again. The helpers and
 * the checks share only the page: `window.__shopPage`, `window.__widgetRuntime.instances` and the
 * two modules' ids.
 */
#include "ShopPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QWebEngineView>

namespace shopPage {

namespace {

// What the page measures, installed once per page as window.__shopPage.
//   parts():        every visible part of the effect (an element that paints a picture, text, a
//                   background or a border), each with the box left of it once the boxes that
//                   clip it (overflow, and the window for full-width effects) have cut it
//   odd(w):         the trigger of switchable w that alone looks different from all others, which
//                   all look alike (computed display, visibility, opacity, colours, borders,
//                   outline), or -1
//   paint(w, i):    what shows at the centre of trigger i of switchable w
//   shownPanels(w): the panels of switchable w that a visitor sees (not hidden or transparent,
//                   at least half of each inside the boxes that clip it)
const char *const kMeasure = R"JS(
(function () {
    if (window.__shopPage) return 1;
    function shown(el) {
        for (var e = el; e && e !== document.documentElement; e = e.parentElement) {
            var s = getComputedStyle(e);
            if (s.display === 'none' || s.visibility === 'hidden' || parseFloat(s.opacity) < 0.05) return false;
        }
        return true;
    }
    // The box of `el` cut by every ancestor box that clips it: an absolutely placed element
    // escapes the clipping of ancestors up to its containing block.
    function clipped(el, window_) {
        var r = el.getBoundingClientRect(), b = {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
        var pos = getComputedStyle(el).position, esc = pos === 'absolute' ? 1 : pos === 'fixed' ? 2 : 0;
        for (var p = el.parentElement; p && p !== document.documentElement && esc !== 2; p = p.parentElement) {
            var s = getComputedStyle(p), positioned = s.position !== 'static';
            if (!esc || positioned) {
                var q = p.getBoundingClientRect();
                if (s.overflowX !== 'visible') { b.left = Math.max(b.left, q.left); b.right = Math.min(b.right, q.right); }
                if (s.overflowY !== 'visible') { b.top = Math.max(b.top, q.top); b.bottom = Math.min(b.bottom, q.bottom); }
            }
            if (positioned) esc = s.position === 'absolute' ? 1 : s.position === 'fixed' ? 2 : 0;
        }
        if (window_) { b.left = Math.max(b.left, 0); b.right = Math.min(b.right, window.innerWidth); }
        b.area = Math.max(0, b.right - b.left) * Math.max(0, b.bottom - b.top);
        b.whole = r.width * r.height;
        return b;
    }
    function name(el) {
        return el.tagName.toLowerCase() + (el.className && typeof el.className === 'string' ? '.' + el.className.split(/\s+/).join('.') : '') +
            (el.id ? '#' + el.id : '');
    }
    // Whether `el` itself puts anything on the screen: a picture, text, a background or a border.
    function paints(el) {
        if (/^(IMG|IFRAME|INPUT|TEXTAREA|SELECT|BUTTON|CANVAS|VIDEO)$/.test(el.tagName)) return true;
        var s = getComputedStyle(el);
        if (s.backgroundImage !== 'none' || !/^(transparent|rgba\(.*, 0\))$/.test(s.backgroundColor)) return true;
        if ((parseFloat(s.borderTopWidth) && s.borderTopStyle !== 'none') || (parseFloat(s.borderBottomWidth) && s.borderBottomStyle !== 'none') ||
            (parseFloat(s.borderLeftWidth) && s.borderLeftStyle !== 'none') || (parseFloat(s.borderRightWidth) && s.borderRightStyle !== 'none'))
            return true;
        for (var n = el.firstChild; n; n = n.nextSibling) if (n.nodeType === 3 && /\S/.test(n.nodeValue)) return true;
        return false;
    }
    function look(el) {
        var s = getComputedStyle(el);
        return [s.display, s.visibility, s.opacity, s.backgroundColor, s.backgroundImage, s.color, s.borderTopColor,
                s.borderTopWidth, s.outlineStyle, s.outlineColor].join('|');
    }
    var modules = ['qihui-module-above', 'qihui-module-below'];
    window.__shopPage = {
        parts: function (fullWidth) {
            var out = [], all = document.body.getElementsByTagName('*');
            for (var i = 0; i < all.length; i++) {
                var el = all[i], skip = /^(STYLE|SCRIPT|LINK|BR)$/.test(el.tagName) || el.classList.contains('harness-page');
                for (var e = el; e && !skip; e = e.parentElement) skip = modules.indexOf(e.id) >= 0;
                if (skip || !paints(el) || !shown(el)) continue;
                var b = clipped(el, fullWidth);
                if (b.area > 0) { b.name = name(el); out.push(b); }
            }
            return out;
        },
        odd: function (w) {
            var t = window.__widgetRuntime.instances[w].triggers, looks = [], count = {};
            for (var i = 0; i < t.length; i++) { looks.push(look(t[i])); count[looks[i]] = (count[looks[i]] || 0) + 1; }
            var kinds = Object.keys(count);
            if (t.length < 3 || kinds.length !== 2) return -1;
            for (i = 0; i < looks.length; i++) if (count[looks[i]] === 1) return i;
            return -1;
        },
        looks: function (w) {
            var t = window.__widgetRuntime.instances[w].triggers, out = [];
            for (var i = 0; i < t.length; i++) out.push(look(t[i]));
            return out;
        },
        shownPanels: function (w) {
            var p = window.__widgetRuntime.instances[w].panels, out = [];
            for (var i = 0; i < p.length; i++) {
                var b = clipped(p[i], false);
                if (shown(p[i]) && b.whole > 0 && b.area >= b.whole / 2) out.push(i);
            }
            return out;
        },
        // Whether the mouse over the centre of trigger i reaches that trigger.
        reachable: function (w, i) {
            var t = window.__widgetRuntime.instances[w].triggers[i], r = t.getBoundingClientRect();
            var hit = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            return !!hit && (hit === t || t.contains(hit));
        },
        // What a visitor sees at the centre of trigger i: the colours and opacity of the element on
        // top there and of its two parents.
        paint: function (w, i) {
            var t = window.__widgetRuntime.instances[w].triggers[i], r = t.getBoundingClientRect(), out = [];
            var hit = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            for (var k = 0; hit && k < 3; k++, hit = hit.parentElement) {
                var s = getComputedStyle(hit);
                out.push(s.backgroundColor + ' ' + s.backgroundImage + ' ' + s.opacity);
            }
            return out.join(' / ');
        },
        settled: function (w) {
            return !window.__widgetRuntime.instances[w].anim;
        }
    };
    return 1;
})()
)JS";

// Unlike `geometry::json` in Measures.h, a value that is neither an array nor an object still
// yields text, so a bare number or string from the page can go into a message.
QString json(const QJsonValue &v)
{
    // A scalar goes through `QVariant`: for example, the number 3 gives "3", and `null` gives an
    // empty string.
    return QString::fromUtf8(v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                             : v.isObject() ? QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact)
                                            : v.toVariant().toString().toUtf8());
}

// Scrolls the effect into view, lets the page paint twice and writes the view as a PNG.
void shoot(WidgetRuntime &runtime, const QString &file)
{
    // Scrolls so that the upper module's top sits 8 px below the window's top, or to 0 when it is
    // nearer the page's top. It then counts two animation frames, so the second frame is painted
    // when the flag is set.
    runtime.evaluate(QStringLiteral("(function () { var a = document.getElementById('qihui-module-above'); "
                                    "window.scrollTo(0, Math.max(0, a.getBoundingClientRect().top + window.scrollY - 8)); "
                                    "window.__shopPagePainted = 0; requestAnimationFrame(function () { "
                                    "requestAnimationFrame(function () { window.__shopPagePainted = 1; }); }); return 1; })()"));
    // The wait's result is not checked: when the flag is not set within 2000 ms, the picture is
    // taken anyway.
    runtime.waitFor(QStringLiteral("window.__shopPagePainted === 1"), 2000);
    // The pictures go to the directory named by `QIHUI_EFFECT_PICTURES` when that variable is set.
    // Otherwise they go to "effect-pictures" beside the test executable.
    const QString dir = qEnvironmentVariableIsSet("QIHUI_EFFECT_PICTURES")
                            ? qEnvironmentVariable("QIHUI_EFFECT_PICTURES")
                            : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("effect-pictures"));
    // `mkpath` also makes missing parent directories and succeeds when the directory already
    // exists.
    QDir().mkpath(dir);
    // The file name is the row's name and the state, for example "accordion-950-rest.png". A
    // failed save is not reported.
    runtime.view()->grab().save(QDir(dir).filePath(file), "PNG");
}

// Every visible part of the effect in its column and between the two modules; the page no wider
// than the window.
QString placed(WidgetRuntime &runtime, bool fullWidth, const QString &state)
{
    // Reads the column's bounds from `.harness-page`, the bottom of the upper module and the top
    // of the lower one. It also reads the document's scroll and client widths, which show sideways
    // overflow.
    const QJsonObject frame =
        runtime
            .evaluate(QStringLiteral("(function () { var c = document.querySelector('.harness-page').getBoundingClientRect(), "
                                     "a = document.getElementById('qihui-module-above').getBoundingClientRect(), "
                                     "b = document.getElementById('qihui-module-below').getBoundingClientRect(); "
                                     "return {left: c.left, right: c.right, above: a.bottom, below: b.top, "
                                     "scroll: document.documentElement.scrollWidth, client: document.documentElement.clientWidth}; })()"))
            .toObject();
    // A full-width effect is measured against the whole window, from 0 to the client width,
    // instead of against the column.
    const double left = fullWidth ? 0 : frame.value(QStringLiteral("left")).toDouble();
    // The client width excludes a vertical scroll bar, so a full-width part that runs under the
    // scroll bar counts as out of the column.
    const double right = fullWidth ? frame.value(QStringLiteral("client")).toDouble() : frame.value(QStringLiteral("right")).toDouble();
    const double above = frame.value(QStringLiteral("above")).toDouble(), below = frame.value(QStringLiteral("below")).toDouble();
    // `parts` also cuts each box at the window's edges when the effect is full-width. A part
    // scrolled sideways out of the window then counts only for what is left.
    const QJsonArray parts = runtime.evaluate(QStringLiteral("window.__shopPage.parts(%1)").arg(fullWidth)).toArray();
    // No painted part with area left means the effect drew nothing, for example because every part
    // was hidden or clipped away.
    if (parts.isEmpty())
        return state + QStringLiteral(": nothing of the effect shows");
    for (const QJsonValue &v : parts) {
        const QJsonObject b = v.toObject();
        const auto at = [&](const char *key) { return b.value(QLatin1String(key)).toDouble(); };
        // Allows half a pixel for rounding: with the column's left edge at 100, a part starting at
        // 99.6 passes and one at 99.4 fails.
        if (at("left") < left - 0.5 || at("right") > right + 0.5)
            return QStringLiteral("%1: %2 reaches out of the column %3 … %4: %5").arg(state, b.value(QStringLiteral("name")).toString()).arg(left).arg(right).arg(json(b));
        // A part above the upper module's bottom or below the lower module's top overlaps that
        // module. The message names which of the two it is.
        if (at("top") < above - 0.5 || at("bottom") > below + 0.5)
            return QStringLiteral("%1: %2 lies over the module %3 (modules end at %4 and start at %5): %6")
                .arg(state, b.value(QStringLiteral("name")).toString(), at("top") < above - 0.5 ? QStringLiteral("above") : QStringLiteral("below"))
                .arg(above)
                .arg(below)
                .arg(json(b));
    }
    // Sideways overflow of the document is checked only in the column case. A full-width effect is
    // held to the window by the part check above.
    if (!fullWidth && frame.value(QStringLiteral("scroll")).toDouble() > frame.value(QStringLiteral("client")).toDouble())
        return QStringLiteral("%1: the page is %2 px wide in a %3 px window")
            .arg(state)
            .arg(frame.value(QStringLiteral("scroll")).toDouble())
            .arg(frame.value(QStringLiteral("client")).toDouble());
    return {};
}

// The panel on show is `active` alone and, unless the effect has no marker, its trigger alone
// looks current.
QString current(WidgetRuntime &runtime, const Expect &e, int active, const QString &state)
{
    // Exactly one panel may be shown, and it must be `active`. For example, [1, 2] during a
    // cross-fade, or [] when every panel is hidden, fails. Numbers in messages are 1-based.
    const QJsonArray shown = runtime.evaluate(QStringLiteral("window.__shopPage.shownPanels(%1)").arg(e.widget)).toArray();
    if (shown.size() != 1 || shown.first().toInt() != active)
        return QStringLiteral("%1: panel %2 is current, the panels on show are %3").arg(state).arg(active + 1).arg(json(shown));
    // An effect without a marker has no triggers (`check` requires 0), so there is nothing more to
    // compare.
    if (e.markerless)
        return {};
    // `odd` gives -1 unless there are at least three triggers in exactly two looks, one of them
    // worn by a single trigger. With two triggers this check therefore fails.
    const int odd = runtime.evaluate(QStringLiteral("window.__shopPage.odd(%1)").arg(e.widget)).toInt();
    // The message lists every trigger's computed look, so a maintainer can see which properties
    // tell them apart.
    if (odd != active)
        return QStringLiteral("%1: panel %2 is current, but %3 (trigger looks: %4)")
            .arg(state)
            .arg(active + 1)
            .arg(odd < 0 ? QStringLiteral("no trigger alone looks current") : QStringLiteral("trigger %1 looks current").arg(odd + 1))
            .arg(json(runtime.evaluate(QStringLiteral("window.__shopPage.looks(%1)").arg(e.widget))));
    // And a visitor sees it: the current trigger's place paints unlike every other trigger's.
    const int count = runtime.evaluate(QStringLiteral("window.__widgetRuntime.instances[%1].triggers.length").arg(e.widget)).toInt();
    // `paint` reads the background colour, background image and opacity of whatever lies on top at
    // the trigger's centre and of that element's two parents. It can therefore catch a marker
    // hidden under another layer, which the style comparison above misses.
    const QString paint = QStringLiteral("window.__shopPage.paint(%1, %2)");
    const QString mine = runtime.evaluate(paint.arg(e.widget).arg(active)).toString();
    // Every trigger but the current one must paint differently from it. Two non-current triggers
    // may paint the same.
    for (int i = 0; i < count; ++i)
        if (const QString other = runtime.evaluate(paint.arg(e.widget).arg(i)).toString(); i != active && other == mine)
            return QStringLiteral("%1: the current trigger %2 shows the same as trigger %3: %4").arg(state).arg(active + 1).arg(i + 1).arg(mine);
    return {};
}

} // namespace

// Returns the markup put on the page before the effect's code: the shop's style sheet and the
// upper module.
QString above()
{
    // The sheet is read from the Qt resource file; an empty or unreadable resource falls back to
    // the rules below.
    QFile sheet(QStringLiteral(":/runtime/shop.css"));
    QString css = sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString();
    if (css.isEmpty()) // the rules the effects rely on: the lists' reset and the hidden class
        css = QStringLiteral("ul, ol, li { margin: 0; padding: 0; list-style: none; } .hidden { display: none; }");
    // The upper module's id is what `shoot` scrolls to and what `placed` measures against. The
    // `parts` helper skips anything inside either module, so the modules themselves never count as
    // parts of the effect.
    return QStringLiteral("<style id=\"qihui-shop-sheet\">%1</style>\r\n"
                          "<div id=\"qihui-module-above\" class=\"layout grid-m0\" style=\"height: 60px; line-height: 60px; "
                          "background: #C9D3DD; color: #33475B; font-size: 16px; text-align: center\">上一个模块</div>\r\n")
        .arg(css);
}

// Returns an empty string when the switchable `e.widget` passes. Otherwise it returns the first
// failure found, in the order below.
QString check(WidgetRuntime &runtime, const Expect &e)
{
    // Adds the lower module at the end of the body. The id check keeps it to one module when
    // `check` runs twice on the same page.
    runtime.evaluate(QStringLiteral(
        "(function () { if (document.getElementById('qihui-module-below')) return 1; var d = document.createElement('div'); "
        "d.id = 'qihui-module-below'; d.className = 'layout grid-m0'; "
        "d.style.cssText = 'height: 60px; line-height: 60px; background: #C9D3DD; color: #33475B; font-size: 16px; text-align: center'; "
        "d.textContent = '下一个模块'; document.body.appendChild(d); return 1; })()"));
    // The script returns 1 both when it installs the helpers and when they are already there.
    if (runtime.evaluate(QString::fromLatin1(kMeasure)).toInt() != 1)
        return QStringLiteral("the page's measures could not be installed");
    // The visitor alone switches from here on.
    runtime.evaluate(QStringLiteral("(function () { var x = window.__widgetRuntime.instances; "
                                    "for (var i = 0; i < x.length; i++) if (x[i] && x[i].stop) x[i].stop(); return 1; })()"));
    // `settled` is true while the instance has no `anim`, so this waits up to 5000 ms for a
    // running transition to end.
    if (!runtime.waitFor(QStringLiteral("window.__shopPage.settled(%1)").arg(e.widget), 5000))
        return QStringLiteral("the switchable does not come to rest");

    // These counts come from the runtime's own instance record, not from the markup.
    const int count = runtime.evaluate(QStringLiteral("window.__widgetRuntime.instances[%1].panels.length").arg(e.widget)).toInt();
    const int triggers = runtime.evaluate(QStringLiteral("window.__widgetRuntime.instances[%1].triggers.length").arg(e.widget)).toInt();
    const int rest = runtime.activeIndex(e.widget);
    // One switch needs at least two panels and a current one.
    if (count < 2 || rest < 0)
        return QStringLiteral("the switchable has %1 panels, current %2").arg(count).arg(rest);
    // Without a marker the effect must make no triggers. Otherwise it needs exactly one per panel:
    // 4 panels need 4 triggers.
    if (e.markerless ? triggers != 0 : triggers != count)
        return QStringLiteral("the switchable has %1 triggers for %2 panels; expected %3")
            .arg(triggers)
            .arg(count)
            .arg(e.markerless ? 0 : count);
    // The count may match even when the library appended its own numbered list. The triggers must
    // come from the template's markup.
    if (const QString origin = navigationOrigin(runtime, e.widget); origin == QLatin1String("library"))
        return QStringLiteral("the widget library made a navigation list of its own");

    // The picture is taken before any check, so it exists for a row that then fails.
    shoot(runtime, e.name + QStringLiteral("-rest.png"));
    if (const QString wrong = placed(runtime, e.fullWidth, QStringLiteral("at rest")); !wrong.isEmpty())
        return wrong;
    if (const QString wrong = current(runtime, e, rest, QStringLiteral("at rest")); !wrong.isEmpty())
        return wrong;

    // A visitor's switch: a click on the next panel's trigger, or on the next button.
    const int to = (rest + 1) % count;
    // The next panel wraps around: with 3 panels and panel 2 current (index 2), `to` is 0.
    if (e.markerless) {
        // Without triggers the switch goes through the next button, found by the class in the
        // instance's `config.nextBtnCls`. The button passes only when the element on top at its
        // centre is it or inside it. The `mousedown` is sent to that element and bubbles up to the
        // button.
        const bool clicked = runtime
                                 .evaluate(QStringLiteral(
                                     "(function () { var w = window.__widgetRuntime.instances[%1]; "
                                     "var b = w.container.getElementsByClassName(w.config.nextBtnCls)[0]; if (!b) return false; "
                                     "var r = b.getBoundingClientRect(), hit = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); "
                                     "if (!hit || (hit !== b && !b.contains(hit))) return false; "
                                     "hit.dispatchEvent(new MouseEvent('mousedown', {bubbles: true, cancelable: true, view: window})); return true; })()")
                                               .arg(e.widget))
                                 .toBool();
        if (!clicked)
            return QStringLiteral("the effect has no next button the mouse can reach");
    } else {
        // `reachable` hit-tests the trigger's centre. The `click()` after it is sent straight to
        // the trigger, so a covered trigger would still switch without this check.
        if (!runtime.evaluate(QStringLiteral("window.__shopPage.reachable(%1, %2)").arg(e.widget).arg(to)).toBool())
            return QStringLiteral("the mouse cannot reach trigger %1: something lies over it").arg(to + 1);
        // Triggers are indexed like panels, so trigger `to` belongs to panel `to`.
        runtime.evaluate(QStringLiteral("window.__widgetRuntime.instances[%1].triggers[%2].click()").arg(e.widget).arg(to));
    }
    // Both must hold at once: the instance has moved to `to`, and its transition has ended. A
    // switch that only starts within 5000 ms fails.
    if (!runtime.waitFor(QStringLiteral("window.__widgetRuntime.instances[%1].activeIndex === %2 && window.__shopPage.settled(%1)")
                             .arg(e.widget)
                             .arg(to),
                         5000))
        return QStringLiteral("a click did not switch from panel %1 to panel %2 (current: %3)")
            .arg(rest + 1)
            .arg(to + 1)
            .arg(runtime.activeIndex(e.widget) + 1);
    // The second picture shows the page after the switch and is taken before the checks that may
    // fail.
    shoot(runtime, e.name + QStringLiteral("-switched.png"));
    if (const QString wrong = placed(runtime, e.fullWidth, QStringLiteral("after the switch")); !wrong.isEmpty())
        return wrong;
    // The state names the panel switched from, 1-based, so a failure tells which switch broke.
    return current(runtime, e, to, QStringLiteral("after the switch from panel %1").arg(rest + 1));
}

} // namespace shopPage
