#pragma once

// Geometry that several families of rows check on the page a row's code was run on: the code
// keeps to its column, no picture is drawn out of its own proportions, and a text can be read on
// the colour behind it.

#include "preview/WidgetRuntime.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <cmath>

namespace geometry {

inline QString json(const QJsonValue &v)
{
    return QString::fromUtf8(v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                                         : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
}

// Every element the code put at the top of the page lies within the page's `width`-pixel column,
// and the page grows no wider than the window. Empty when that holds.
inline QString outsideColumn(WidgetRuntime &runtime, int width = 950)
{
    const QJsonObject o =
        runtime
            .evaluate(QStringLiteral(
                "(function (w) { var page = document.querySelector('.harness-page'), pr = page.getBoundingClientRect(), out = []; "
                "for (var i = 0; i < page.children.length; i++) { var r = page.children[i].getBoundingClientRect(); "
                "if (r.width === 0 && r.height === 0) continue; "
                "if (r.left < pr.left - 0.5 || r.right > pr.left + w + 0.5) out.push({element: i, left: r.left - pr.left, width: r.width}); } "
                "return {outside: out, pageWidth: document.documentElement.scrollWidth, view: window.innerWidth}; })(%1)")
                          .arg(width))
            .toObject();
    if (!o.value(QStringLiteral("outside")).toArray().isEmpty() ||
        o.value(QStringLiteral("pageWidth")).toDouble() > o.value(QStringLiteral("view")).toDouble())
        return QStringLiteral("the code does not keep to the %1-pixel column: %2").arg(width).arg(json(o));
    return {};
}

// Every picture on show that has loaded keeps its own proportions: the box it is drawn in has the
// picture's aspect (within a pixel). Empty when that holds.
inline QString stretchedPictures(WidgetRuntime &runtime)
{
    const QJsonArray bad =
        runtime
            .evaluate(QStringLiteral(
                "(function () { var out = [], imgs = document.querySelectorAll('.harness-page img'); "
                "for (var i = 0; i < imgs.length; i++) { var img = imgs[i], r = img.getBoundingClientRect(); "
                "if (!img.complete || img.naturalWidth < 2 || r.width === 0 || r.height === 0) continue; "
                "var h = r.width * img.naturalHeight / img.naturalWidth; "
                "if (Math.abs(h - r.height) > 1) out.push({src: img.getAttribute('src').slice(-40), width: r.width, height: r.height, "
                "naturalWidth: img.naturalWidth, naturalHeight: img.naturalHeight}); } return out; })()"))
            .toArray();
    if (!bad.isEmpty())
        return QStringLiteral("pictures drawn out of their proportions: %1").arg(json(bad));
    return {};
}

// The contrast ratio of two colours as a browser reports them ("rgb(r, g, b)"): 1 for equal
// colours, 21 for black on white. Text needs 3 or more to be read at a glance.
inline double contrast(const QString &a, const QString &b)
{
    const auto luminance = [](const QString &css) {
        const QStringList parts = QString(css).remove(QStringLiteral("rgba(")).remove(QStringLiteral("rgb(")).remove(u')').split(u',');
        if (parts.size() < 3)
            return -1.0;
        double l = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        for (int i = 0; i < 3; ++i) {
            const double c = parts[i].trimmed().toDouble() / 255.0;
            l += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return l;
    };
    const double la = luminance(a), lb = luminance(b);
    if (la < 0 || lb < 0)
        return 0;
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace geometry
