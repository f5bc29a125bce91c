// Template-check rows of the navigation windows: the shop sign with its bar of labels (all eleven,
// and three with the empty rows between them left out), and the drop-down navigation in both of
// its background modes, where every item and menu entry opens its own popup.
#include "../TemplateCheck.h"
#include "../Geometry.h"

#include "ui/ControlRow.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// How a browser reports a colour typed as #RRGGBB.
QString computed(const QString &hex)
{
    const QColor c = QColor::fromString(hex);
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

QString json(const QJsonValue &v)
{
    return QString::fromUtf8(v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                                         : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
}

struct Label
{
    int row;
    QString text;
    int width;
    QString colour;
    QString background;
};

// The bar as the page lays it out: each label's text, link, left edge in the bar, width, height and
// colours.
QString checkBar(WidgetRuntime &runtime, const QList<Label> &labels, int gap, int height, const QString &barColour)
{
    const QJsonObject bar =
        runtime
            .evaluate(QStringLiteral(
                "(function () { var bar = document.querySelector('.qihui_signnav_bar'); if (!bar) return {}; "
                "var br = bar.getBoundingClientRect(), out = []; var links = bar.getElementsByTagName('a'); "
                "for (var i = 0; i < links.length; i++) { var a = links[i], r = a.getBoundingClientRect(), s = getComputedStyle(a); "
                "out.push({text: a.textContent, href: a.getAttribute('href'), left: r.left - br.left, top: r.top - br.top, "
                "width: r.width, height: r.height, colour: s.color, background: s.backgroundColor}); } "
                "return {width: br.width, height: br.height, background: getComputedStyle(bar).backgroundColor, labels: out}; })()"))
            .toObject();
    const QJsonArray found = bar.value(QStringLiteral("labels")).toArray();
    if (found.size() != labels.size())
        return QStringLiteral("the bar holds %1 labels, expected %2: %3").arg(found.size()).arg(labels.size()).arg(json(bar));
    if (bar.value(QStringLiteral("height")).toDouble() != height || bar.value(QStringLiteral("width")).toDouble() != 950 ||
        bar.value(QStringLiteral("background")).toString() != computed(barColour))
        return QStringLiteral("the bar is not 950 x %1 in %2: %3").arg(height).arg(barColour, json(bar));
    int left = 0;
    for (int i = 0; i < labels.size(); ++i) {
        const Label &l = labels[i];
        const QJsonObject a = found[i].toObject();
        const bool right = a.value(QStringLiteral("text")).toString() == l.text &&
                           a.value(QStringLiteral("href")).toString() == QStringLiteral("http://shop.example/nav-%1").arg(l.row) &&
                           a.value(QStringLiteral("left")).toDouble() == left && a.value(QStringLiteral("top")).toDouble() == 0 &&
                           a.value(QStringLiteral("width")).toDouble() == l.width &&
                           a.value(QStringLiteral("height")).toDouble() == height &&
                           a.value(QStringLiteral("colour")).toString() == computed(l.colour) &&
                           a.value(QStringLiteral("background")).toString() == computed(l.background);
        if (!right)
            return QStringLiteral("label %1 (row %2) should be \"%3\" at %4, %5 wide, %6 on %7: %8")
                .arg(i + 1)
                .arg(l.row)
                .arg(l.text)
                .arg(left)
                .arg(l.width)
                .arg(l.colour, l.background, json(a));
        left += l.width + gap;
    }
    return {};
}

// Types the sign and the labels of `rows` (1 … 11); every other row gets no text, and what it holds
// has no place in the code.
TemplateCase signNavigation(RowFiller &f, const QList<int> &rows, int gap)
{
    QList<Label> labels;
    for (int n = 1; n <= 11; ++n) {
        const bool kept = rows.contains(n);
        // A colour of its own for each label's text and background, light on dark as a shop
        // owner picks them, so that the picture of the bar can be read.
        const Label l{n, kept ? QStringLiteral("栏目%1号").arg(n) : QString(), 60 + 2 * n,
                      QStringLiteral("#E%1E%1E%1").arg(n, 1, 16).toUpper(),
                      QStringLiteral("#%1").arg(0x102030 + n * 0x050607, 6, 16, QLatin1Char('0')).toUpper()};
        f.set(numbered(QStringLiteral("编辑框_标签文字%1"), n, 1), l.text, kept);
        f.set(numbered(QStringLiteral("编辑框_导航地址%1"), n, 2), QStringLiteral("http://shop.example/nav-%1").arg(n), kept);
        f.set(numbered(QStringLiteral("编辑框_标签宽%1"), n, 1), QString::number(l.width), kept);
        f.set(numbered(QStringLiteral("编辑框_文字颜色%1"), n, 1), l.colour, kept);
        f.set(numbered(QStringLiteral("编辑框_导航底色%1"), n, 1), l.background, kept);
        if (kept)
            labels << l;
    }
    f.set(QStringLiteral("编辑框_标签间隔"), QString::number(gap), rows.size() > 1);
    f.set(QStringLiteral("编辑框_店招图片"), f.pictures().banners[4]);
    f.set(QStringLiteral("编辑框_店招图片尺寸宽"), QStringLiteral("940"));
    f.set(QStringLiteral("编辑框_店招图片尺寸高"), QStringLiteral("112"));
    f.set(QStringLiteral("编辑框_导航高"), QStringLiteral("34"));
    f.set(QStringLiteral("编辑框_导航背景色"), QStringLiteral("#223344"));
    TemplateCase c;
    c.window = QStringLiteral("window 自定义导航+店招制作, %1 labels").arg(rows.size());
    // The sign picture as an owner uploads it, at the typed size (else the shop-like page shows a
    // column-wide test picture squeezed into the sign's box).
    c.pictureSizes = {{f.pictures().banners[4], QSize(940, 112)}};
    c.templatePath = QStringLiteral("navigation/sign.html");
    c.n = int(rows.size());
    c.fixedPictures = {{QStringLiteral(".qihui_signnav_sign img"), f.pictures().banners[4]}};
    c.alsoCheck = [labels, gap](WidgetRuntime &runtime, const RuntimeResult &) {
        const QJsonObject sign = runtime
                                     .evaluate(QStringLiteral("(function () { var r = document.querySelector('.qihui_signnav_sign img')"
                                                              ".getBoundingClientRect(); return {w: r.width, h: r.height}; })()"))
                                     .toObject();
        if (sign.value(QStringLiteral("w")).toDouble() != 940 || sign.value(QStringLiteral("h")).toDouble() != 112)
            return QStringLiteral("the sign picture is not 940 x 112: %1").arg(json(sign));
        return checkBar(runtime, labels, gap, 34, QStringLiteral("#223344"));
    };
    return c;
}

// The drop-down navigation. Trigger classes of the hoverable elements: the bar's items, the
// entries of their menus and the entries of the second-level menus.
struct DropDown
{
    bool colour;
    QString prefix() const { return colour ? QStringLiteral("qihui_ddnc") : QStringLiteral("qihui_ddni"); }
};

const int kPopups = 31; // six items, ten first-level entries, four with a second level of eleven entries

// Hovers the element of class `trigger` and describes the one popup it opened: its place beside
// the trigger's, its first link's look and its menu (the first list inside it).
QJsonObject hoverDescribe(WidgetRuntime &runtime, const QString &trigger)
{
    runtime.evaluate(
        QStringLiteral("(function (cls) { var t = document.getElementsByClassName(cls)[0]; if (!t) return 0; "
                       "var ev = document.createEvent('MouseEvents'); "
                       "ev.initMouseEvent('mouseover', true, true, window, 0, 0, 0, 0, 0, false, false, false, false, 0, document.body); "
                       "t.dispatchEvent(ev); return 1; })('%1')")
            .arg(trigger));
    const QString describe = QStringLiteral(
        "(function (cls) { var rt = window.__widgetRuntime, all = document.querySelectorAll('.J_TWidget'); "
        "var t = document.getElementsByClassName(cls)[0], tr = t.getBoundingClientRect(); "
        "for (var i = 0; i < rt.widgets.length; i++) { if (rt.instances[i].get('trigger')[0] !== t) continue; "
        "var el = all[rt.widgets[i].index], st = getComputedStyle(el); "
        "if (st.display === 'none' || st.visibility === 'hidden') return {shown: false}; "
        "var r = el.getBoundingClientRect(), a = el.getElementsByTagName('a')[0], as = getComputedStyle(a); "
        "var ul = el.getElementsByTagName('ul')[0], ur = ul ? ul.getBoundingClientRect() : null; "
        "var entries = ul ? ul.children : [], first = entries.length ? getComputedStyle(entries[0].getElementsByTagName('a')[0]) : null; "
        "return {shown: true, dx: r.left - tr.left, dy: r.top - tr.top, text: a.textContent, colour: as.color, "
        "background: as.backgroundColor, image: as.backgroundImage, "
        "menuLeft: ur ? ur.left - tr.left : null, menuTop: ur ? ur.top - tr.top : null, entries: entries.length, "
        "entryColour: first ? first.color : '', entryBackground: first ? first.backgroundColor : '', "
        "entryImage: first ? first.backgroundImage : '', triggerWidth: tr.width, triggerHeight: tr.height}; } "
        "return {found: false}; })('%1')")
                                 .arg(trigger);
    QJsonObject popup;
    // A popup that never shows is reported by the caller, with what was found.
    (void)QTest::qWaitFor(
        [&] {
            popup = runtime.evaluate(describe).toObject();
            return popup.value(QStringLiteral("shown")).toBool();
        },
        3000);
    return popup;
}

// Whether a look is the typed colour, or the typed picture in picture mode.
bool looksLike(const QJsonObject &o, const QString &backgroundKey, const QString &imageKey, const QString &typed, bool colour)
{
    return colour ? o.value(backgroundKey).toString() == computed(typed) : WidgetRuntime::addressInCode(o.value(imageKey).toString()).contains(typed);
}

TemplateCase dropDown(RowFiller &f, bool colour)
{
    const DropDown d{colour};
    if (colour)
        f.tick(QStringLiteral("单选框_颜色背景"), true);
    QStringList looks;
    for (int n = 1; n <= 8; ++n) {
        const QString colourText = QStringLiteral("#%1").arg(0x203040 + n * 0x111111, 6, 16, QLatin1Char('0')).toUpper();
        const QString picture = f.pictures().banners[10 + n];
        f.set(numbered(QStringLiteral("编辑框_背景颜色%1"), n, 1), colourText, colour);
        f.set(numbered(QStringLiteral("编辑框_网址%1"), n, 1), picture, !colour);
        looks << (colour ? colourText : picture);
    }
    const QStringList texts{QStringLiteral("#F1F2F3"), QStringLiteral("#E1E2E3"), QStringLiteral("#D1D2D3"),
                            QStringLiteral("#C1C2C3")};
    for (int i = 0; i < 4; ++i)
        f.set(numbered(QStringLiteral("编辑框_颜色%1"), i + 1, 1), texts[i]);
    TemplateCase c;
    c.window = QStringLiteral("window 导航+下拉菜单变色特效, ") + (colour ? QStringLiteral("颜色背景") : QStringLiteral("图片背景"));
    c.templatePath = colour ? QStringLiteral("navigation/drop-down-colour.html") : QStringLiteral("navigation/drop-down-image.html");
    c.n = kPopups;
    for (int i = 0; i < kPopups; ++i)
        c.types << QStringLiteral("Popup");
    c.alsoCheck = [d, looks, texts](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        const QString p = d.prefix();
        // Every trigger class is on exactly one element, and each popup's trigger is one of them.
        const QJsonValue triggers = runtime.evaluate(
            QStringLiteral("(function (p) { var rt = window.__widgetRuntime, seen = {}, bad = []; "
                           "for (var i = 0; i < rt.instances.length; i++) { var t = rt.instances[i].get('trigger')[0]; "
                           "var cls = t ? t.className : ''; if (cls.indexOf(p + '_i') !== 0 || document.getElementsByClassName(cls).length !== 1 || seen[cls]) bad.push(cls); seen[cls] = 1; } "
                           "return bad; })('%1')")
                .arg(p));
        if (!triggers.toArray().isEmpty())
            return QStringLiteral("popups without a trigger of their own: %1").arg(json(triggers));
        // The bar item "新品上市": its mouse-over look over it, its menu of two under it.
        const QJsonObject item = hoverDescribe(runtime, p + QStringLiteral("_i3"));
        if (!item.value(QStringLiteral("shown")).toBool() || item.value(QStringLiteral("dx")).toDouble() != 0 ||
            item.value(QStringLiteral("dy")).toDouble() != 0 || item.value(QStringLiteral("text")).toString() != QStringLiteral("新品上市") ||
            item.value(QStringLiteral("colour")).toString() != computed(texts[0]) ||
            !looksLike(item, QStringLiteral("background"), QStringLiteral("image"), looks[1], d.colour) ||
            item.value(QStringLiteral("menuLeft")).toDouble() != 0 || item.value(QStringLiteral("menuTop")).toDouble() != 30 ||
            item.value(QStringLiteral("entries")).toInt() != 2 || item.value(QStringLiteral("entryColour")).toString() != computed(texts[2]) ||
            !looksLike(item, QStringLiteral("entryBackground"), QStringLiteral("entryImage"), looks[4], d.colour))
            return QStringLiteral("hovering 新品上市 does not open its menu under it in the typed looks: %1").arg(json(item));
        // "所有分类" in its own looks, then its first entry opens the second level to its right.
        const QJsonObject all = hoverDescribe(runtime, p + QStringLiteral("_i1"));
        if (!all.value(QStringLiteral("shown")).toBool() || all.value(QStringLiteral("colour")).toString() != computed(texts[1]) ||
            !looksLike(all, QStringLiteral("background"), QStringLiteral("image"), looks[3], d.colour) ||
            all.value(QStringLiteral("entries")).toInt() != 4)
            return QStringLiteral("hovering 所有分类 does not open its menu in the typed looks: %1").arg(json(all));
        const QJsonObject entry = hoverDescribe(runtime, p + QStringLiteral("_i1_1"));
        if (!entry.value(QStringLiteral("shown")).toBool() || entry.value(QStringLiteral("dx")).toDouble() != 0 ||
            entry.value(QStringLiteral("dy")).toDouble() != 0 ||
            !looksLike(entry, QStringLiteral("background"), QStringLiteral("image"), looks[5], d.colour) ||
            entry.value(QStringLiteral("menuLeft")).toDouble() != entry.value(QStringLiteral("triggerWidth")).toDouble() ||
            entry.value(QStringLiteral("menuTop")).toDouble() != 0 || entry.value(QStringLiteral("entries")).toInt() != 3 ||
            entry.value(QStringLiteral("entryColour")).toString() != computed(texts[3]) ||
            !looksLike(entry, QStringLiteral("entryBackground"), QStringLiteral("entryImage"), looks[6], d.colour))
            return QStringLiteral("hovering the first category does not open the second level beside it: %1").arg(json(entry));
        const QJsonObject sub = hoverDescribe(runtime, p + QStringLiteral("_i1_1_2"));
        if (!sub.value(QStringLiteral("shown")).toBool() || sub.value(QStringLiteral("dx")).toDouble() != 0 ||
            sub.value(QStringLiteral("dy")).toDouble() != 0 ||
            !looksLike(sub, QStringLiteral("background"), QStringLiteral("image"), looks[7], d.colour))
            return QStringLiteral("hovering a second-level entry does not show its mouse-over look: %1").arg(json(sub));
        return {};
    };
    return c;
}

// The colour mode on the window's own colours, after "统一当前颜色" copied the first text colour
// (white) into the other three: every text of the bar and its menus can be read on its look,
// by its own colour or by the halo round it.
TemplateCase dropDownDefaults(RowFiller &f)
{
    f.click(QStringLiteral("单选框_颜色背景"));
    f.click(QStringLiteral("透明标签5"));
    TemplateCase c;
    c.window = QStringLiteral("window 导航+下拉菜单变色特效, 颜色背景 on its own colours, 统一当前颜色");
    c.templatePath = QStringLiteral("navigation/drop-down-colour.html");
    c.n = kPopups;
    c.types = QStringList(kPopups, QStringLiteral("Popup"));
    c.alsoCheck = [](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        const QJsonArray links =
            runtime
                .evaluate(QStringLiteral(
                    "Array.prototype.map.call(document.querySelectorAll('.harness-page a'), function (a) { var s = getComputedStyle(a); "
                    "return {text: a.textContent, colour: s.color, background: s.backgroundColor, shadow: s.textShadow}; })"))
                .toArray();
        if (links.size() < kPopups * 2)
            return QStringLiteral("only %1 links on the bar and its menus").arg(links.size());
        for (const QJsonValue &v : links) {
            const QJsonObject a = v.toObject();
            const QString colour = a.value(QStringLiteral("colour")).toString(), background = a.value(QStringLiteral("background")).toString();
            const QString shadow = a.value(QStringLiteral("shadow")).toString();
            const QString halo = shadow.left(shadow.indexOf(u')') + 1);
            const bool plain = geometry::contrast(colour, background) >= 3;
            const bool haloed = geometry::contrast(halo, background) >= 3 && geometry::contrast(colour, halo) >= 3;
            if (!plain && !haloed)
                return QStringLiteral("\"%1\" cannot be read: %2").arg(a.value(QStringLiteral("text")).toString(), json(a));
        }
        return {};
    };
    return c;
}

const RegisterRows rows{
    {QStringLiteral("sign-navigation 11 labels"), QStringLiteral("按钮25"),
     [](RowFiller &f) { return signNavigation(f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 3); },
     QStringLiteral("按钮2")},
    {QStringLiteral("sign-navigation 3 labels"), QStringLiteral("按钮40"),
     [](RowFiller &f) { return signNavigation(f, {2, 5, 9}, 7); }, QStringLiteral("按钮2")},
    {QStringLiteral("drop-down-navigation colours"), QStringLiteral("按钮26"), [](RowFiller &f) { return dropDown(f, true); }},
    {QStringLiteral("drop-down-navigation pictures"), QStringLiteral("按钮37"), [](RowFiller &f) { return dropDown(f, false); }},
    {QStringLiteral("drop-down-navigation own colours"), QStringLiteral("按钮26"), dropDownDefaults},
};

} // namespace
