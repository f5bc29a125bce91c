#pragma once

// An effect on a shop page: the shop's own style sheet, a module above and a module below the
// effect's module in the 950 px column. Rows whose effect has a current-item marker (dots,
// squares, dashes, covers over thumbnails or tab heads) check with it that the effect stays in
// its column and off its neighbours, and that the marker follows a switch a visitor makes.

#include "../TemplateCheck.h"

#include "preview/WidgetRuntime.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QWebEngineView>

namespace shopPage {

// Code that goes before the effect's code (TemplateCase::neighbour): the style sheet our preview
// pages load in place of the marketplace's (its resets, its "hidden" class), and the module
// above.
QString above();

struct Expect
{
    QString name;           // names the pictures taken: <name>-rest.png and <name>-switched.png
    int widget = 0;         // the switchable a visitor switches, by creation order
    bool fullWidth = false; // a full-width effect: centred on the column, cropped by the window
    // The effect shows no current-item marker (only previous and next buttons): it must then have
    // no triggers at all, and pressing the mouse on its next button switches.
    bool markerless = false;
};

// Adds the module below, then checks the page at rest and after a visitor's switch: every visible
// part of the effect lies in its column (the window for full-width effects) and between the two
// modules, the page is no wider than the window, and the switched-to panel is the only one on
// show, its trigger the only one that looks current. Writes a picture of both states. Empty when
// all holds; otherwise what went wrong.
QString check(WidgetRuntime &runtime, const Expect &expect);


// What the rows of the full-width effects, the blinds, the hover poster and the enlarged
// thumbnails measure on the template check's page, as a shop page shows it: a shop page has the
// library's overlay sheet (popups are absolutely placed layers at z-index 1010) and the
// marketplace's layout rules (its "footer-more-trigger" layers); a page that lacks either gets it
// added before these rows measure anything (from the start: see dress()).


inline QString sourceText(const QString &path)
{
    QFile file(QStringLiteral(QIHUI_SOURCE_DIR "/") + path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A JavaScript string literal holding `text`.
inline QString jsString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Makes sure the page of `code` (the code the row ran, with any neighbour before it) has the
// overlay sheet and the layout rules: when the page lacks a rule for ".ks-popup" or for
// ".footer-more-trigger", the code is run again on a page that has both from the start (the
// widgets place themselves by the sheets they find when they are made). Empty when that holds.
inline QString dress(WidgetRuntime &runtime, const QString &code)
{
    const QString has = QStringLiteral(
        "(function () { function has(selector) { for (var i = 0; i < document.styleSheets.length; i++) { "
        "var rules; try { rules = document.styleSheets[i].cssRules; } catch (e) { continue; } "
        "for (var j = 0; j < rules.length; j++) if (rules[j].selectorText === selector) return true; } return false; } "
        "return has('.ks-popup') && has('.footer-more-trigger'); })()");
    if (runtime.evaluate(has).toBool())
        return {};
    const QString overlay = sourceText(QStringLiteral("third_party/kissy/node_modules/kissy/build/overlay/assets/dpl-min.css"));
    const QString layout = sourceText(QStringLiteral("src/preview/runtime/shop.css"));
    if (overlay.isEmpty() || layout.isEmpty())
        return QStringLiteral("the overlay sheet or the shop's layout rules cannot be read");
    const RuntimeResult again =
        runtime.run(QStringLiteral("<style>%1</style><style>%2</style>").arg(overlay, layout) + code);
    if (!again.ok())
        return QStringLiteral("the code does not run on a page with the shop's sheets: ") + again.summary();
    return runtime.evaluate(has).toBool() ? QString() : QStringLiteral("the page did not take the shop's sheets");
}

// The element under the middle of the first element matched by `selector`: whether it is that
// element or inside it, and what it is otherwise. The element is hit-tested as if it took the
// mouse (a layer that lets the mouse through is still painted where it is), so this tells what is
// drawn on top there.
inline QString onTopAtItsMiddle(WidgetRuntime &runtime, const QString &selector)
{
    const QJsonObject hit =
        runtime
            .evaluate(QStringLiteral(
                          "(function (sel) { var el = document.querySelector(sel); if (!el) return {error: 'no ' + sel}; "
                          "var r = el.getBoundingClientRect(), x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2; "
                          "var was = el.style.pointerEvents; el.style.pointerEvents = 'auto'; "
                          "var top = document.elementFromPoint(x, y); el.style.pointerEvents = was; "
                          "if (!top) return {error: 'the middle of ' + sel + ' (' + x + ', ' + y + ') is off the window'}; "
                          "return {mine: el === top || el.contains(top), top: top.tagName + '.' + top.className}; })(%1)")
                          .arg(jsString(selector)))
            .toObject();
    if (hit.contains(QStringLiteral("error")))
        return hit.value(QStringLiteral("error")).toString();
    if (!hit.value(QStringLiteral("mine")).toBool())
        return QStringLiteral("%1 is drawn under %2 at its middle").arg(selector, hit.value(QStringLiteral("top")).toString());
    return {};
}

// Sends a mouse event of `type` ("mouseover", "mouseout") to the one element matched by `selector`.
inline bool mouse(WidgetRuntime &runtime, const QString &selector, const QString &type)
{
    return runtime
        .evaluate(QStringLiteral("(function (sel, type) { var t = document.querySelectorAll(sel); if (t.length !== 1) return false; "
                                 "var ev = document.createEvent('MouseEvents'); "
                                 "ev.initMouseEvent(type, true, true, window, 0, 0, 0, 0, 0, false, false, false, false, 0, null); "
                                 "t[0].dispatchEvent(ev); return true; })(%1, %2)")
                      .arg(jsString(selector), jsString(type)))
        .toBool();
}

// Runs `measure` with the page in a window `width` px wide, then gives the page its width back.
template <typename Measure>
auto atWindowWidth(WidgetRuntime &runtime, int width, Measure measure)
{
    QWebEngineView *view = runtime.view();
    const QSize before = view->size();
    view->resize(width, before.height());
    runtime.waitFor(QStringLiteral("window.innerWidth === %1").arg(width), 5000);
    auto result = measure();
    view->resize(before);
    runtime.waitFor(QStringLiteral("window.innerWidth === %1").arg(before.width()), 5000);
    return result;
}

} // namespace shopPage
