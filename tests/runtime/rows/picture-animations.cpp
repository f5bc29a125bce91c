// Template-check rows of the picture animations: the venetian-blind reveal, the thumbnails that
// enlarge under the mouse (ten groups, each beside another group on the page), the eight-picture
// carousel with a three-dimensional look, the six cards that change colour under the mouse and
// the eight products under a magnifier (on the transparent and on the white background).
#include "../TemplateCheck.h"

#include "ui/ControlRow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <QTest>

namespace {

// What hovering one trigger must show.
struct Hover
{
    QString trigger;      // the trigger's class, on exactly one element
    QString picture;      // the typed address the popup's picture loads
    QSize size;           // the picture's size on the page; width only: it fills that width in its own proportions
    // Where the popup lies: its box exactly over the trigger, centred over it, or covering it from
    // the trigger's corner (or edge) on the outside of the effect, so that it stays inside.
    enum class Place { Over, Centred, FromOuterCorner } place;
};

// Hovers the trigger: exactly one popup shows, its own, with the typed picture loaded at `size`,
// in its place over the trigger; the mouse leaving hides it again. Empty when that holds.
QString hover(WidgetRuntime &runtime, const Hover &h)
{
    const QString mouse = QStringLiteral(
        "(function (cls, type) { var t = document.getElementsByClassName(cls); if (t.length !== 1) return t.length; "
        "var ev = document.createEvent('MouseEvents'); "
        "ev.initMouseEvent(type, true, true, window, 0, 0, 0, 0, 0, false, false, false, false, 0, document.body); "
        "t[0].dispatchEvent(ev); return 1; })('%1', '%2')");
    const int found = runtime.evaluate(mouse.arg(h.trigger, QStringLiteral("mouseover"))).toInt();
    if (found != 1)
        return QStringLiteral("the trigger class \"%1\" is on %2 elements, expected one").arg(h.trigger).arg(found);
    const QString shown = QStringLiteral(
        "(function (cls) { var rt = window.__widgetRuntime, out = [], all = document.querySelectorAll('.J_TWidget'); "
        "var t = document.getElementsByClassName(cls)[0], tr = t.getBoundingClientRect(); "
        "for (var i = 0; i < rt.widgets.length; i++) { if (rt.widgets[i].type !== 'Popup') continue; "
        "var el = all[rt.widgets[i].index], st = getComputedStyle(el); "
        "if (st.display === 'none' || st.visibility === 'hidden') continue; "
        "var img = el.getElementsByTagName('img')[0], ir = img.getBoundingClientRect(), er = el.getBoundingClientRect(); "
        "out.push({mine: rt.instances[i].get('trigger')[0] === t, src: img.getAttribute('src'), "
        "complete: !!img.complete, naturalWidth: img.naturalWidth, naturalHeight: img.naturalHeight, width: ir.width, height: ir.height, "
        "pictureDx: Math.abs((ir.left + ir.right - tr.left - tr.right) / 2), "
        "pictureDy: Math.abs((ir.top + ir.bottom - tr.top - tr.bottom) / 2), "
        "centreDx: Math.abs((er.left + er.right - tr.left - tr.right) / 2), "
        "centreDy: Math.abs((er.top + er.bottom - tr.top - tr.bottom) / 2), "
        "boxDx: Math.abs(er.left - tr.left) + Math.abs(er.right - tr.right), "
        "boxDy: Math.abs(er.top - tr.top) + Math.abs(er.bottom - tr.bottom), "
        "covers: er.left <= tr.left + 2 && er.right >= tr.right - 2 && er.top <= tr.top + 2 && er.bottom >= tr.bottom - 2, "
        "corner: (Math.abs(er.left - tr.left) <= 2 || Math.abs(er.right - tr.right) <= 2 || Math.abs(er.left + er.right - tr.left - tr.right) <= 4) && "
        "(Math.abs(er.top - tr.top) <= 2 || Math.abs(er.bottom - tr.bottom) <= 2)}); } return out; })('%1')")
                              .arg(h.trigger);
    QJsonArray popups;
    const bool showing = QTest::qWaitFor(
        [&] {
            popups = runtime.evaluate(shown).toArray();
            if (popups.size() != 1)
                return false;
            const QJsonObject p = popups.first().toObject();
            return WidgetRuntime::addressInCode(p.value(QStringLiteral("src")).toString()) == h.picture &&
                   p.value(QStringLiteral("complete")).toBool() &&
                   p.value(QStringLiteral("naturalWidth")).toInt() == kBannerWidth;
        },
        5000);
    const QString seen = QString::fromUtf8(QJsonDocument(popups).toJson(QJsonDocument::Compact));
    if (!showing)
        return QStringLiteral("hovering \"%1\" did not show its one popup with the typed picture \"%2\" loaded: %3")
            .arg(h.trigger, h.picture.left(120), seen);
    const QJsonObject p = popups.first().toObject();
    if (!p.value(QStringLiteral("mine")).toBool())
        return QStringLiteral("hovering \"%1\" showed the popup of another trigger").arg(h.trigger);
    const auto off = [&](const char *key) { return p.value(QLatin1String(key)).toDouble(); };
    // A given height is the picture's own; without one it keeps its proportions at the given width.
    const double height = h.size.height() > 0 ? h.size.height() : off("width") * off("naturalHeight") / off("naturalWidth");
    if (std::abs(off("width") - h.size.width()) > 0.5 || std::abs(off("height") - height) > 0.5)
        return QStringLiteral("the picture of \"%1\" is not %2 × %3 px: %4")
            .arg(h.trigger)
            .arg(h.size.width())
            .arg(height)
            .arg(seen);
    // Centred: the picture over the trigger's centre, or the frame it sits in (a picture that keeps
    // its proportions need not fill its frame).
    const bool centred = (off("pictureDx") <= 2 && off("pictureDy") <= 2) || (off("centreDx") <= 2 && off("centreDy") <= 2);
    const bool placed = h.place == Hover::Place::Over      ? off("boxDx") <= 2 && off("boxDy") <= 2
                        : h.place == Hover::Place::Centred ? centred
                                                           : p.value(QStringLiteral("covers")).toBool() && p.value(QStringLiteral("corner")).toBool();
    if (!placed)
        return QStringLiteral("the popup of \"%1\" is not in its place over the trigger: %2").arg(h.trigger, seen);
    runtime.evaluate(mouse.arg(h.trigger, QStringLiteral("mouseout")));
    if (!QTest::qWaitFor([&] { return runtime.evaluate(shown).toArray().isEmpty(); }, 3000))
        return QStringLiteral("the popup of \"%1\" stays after the mouse left").arg(h.trigger);
    return {};
}

QString hoverAll(WidgetRuntime &runtime, const QList<Hover> &hovers)
{
    for (const Hover &h : hovers)
        if (const QString wrong = hover(runtime, h); !wrong.isEmpty())
            return wrong;
    return {};
}

// "百页渐变显现效果" at `width` px: ten strips, each a Slide of the two pictures, over a stage
// centred on the module.
TemplateCase blinds(RowFiller &f, int width)
{
    f.set(QStringLiteral("编辑框_图片1"), f.pictures().banners[0]);
    f.set(QStringLiteral("编辑框_图片2"), f.pictures().banners[1]);
    f.set(QStringLiteral("编辑框_链接1"), QStringLiteral("http://shop.example/blinds-1"));
    f.set(QStringLiteral("编辑框_链接2"), QStringLiteral("http://shop.example/blinds-2"));
    f.set(QStringLiteral("编辑框_图尺寸宽"), QString::number(width));
    f.set(QStringLiteral("编辑框_图尺寸高"), QStringLiteral("333"));
    TemplateCase c;
    c.window = QStringLiteral("window 百页渐变显现效果, %1 px wide").arg(width);
    c.templatePath = QStringLiteral("picture-animation/blinds-full-width.html");
    c.fullWidth = width > 950;
    c.pictureSize = QSize(width, 333);
    c.n = 2;
    c.types = QStringList(10, QStringLiteral("Slide"));
    const QString first = f.pictures().banners[0], second = f.pictures().banners[1];
    const QString code = f.generate(QStringLiteral("按钮2"));
    c.alsoCheck = [width, first, second, code](WidgetRuntime &runtime, const RuntimeResult &result) -> QString {
        for (const RuntimeWidget &w : result.widgets)
            if (w.panels != 2 || w.triggers != 0)
                return QStringLiteral("a strip has %1 panels and %2 triggers, expected the two pictures and no triggers")
                    .arg(w.panels)
                    .arg(w.triggers);
        if (const QString wrong = onPage::dress(runtime, code); !wrong.isEmpty())
            return wrong;
        // The stage is centred on the column, its strips side by side over all of it, each showing
        // its own tenth of the picture (its background drawn at the stage's size and moved left by
        // as much as the strip lies right of the stage's edge), the module exactly as tall.
        const QString measure = QStringLiteral(
            "(function () { var col = document.querySelector('.harness-page').getBoundingClientRect(); "
            "var stage = document.querySelector('.sein67'), s = stage.getBoundingClientRect(); "
            "var module = stage.parentNode.parentNode.parentNode.getBoundingClientRect(); "
            "var strips = stage.querySelectorAll('.yepian'), out = {left: s.left - col.left, width: s.width, height: s.height, "
            "moduleTop: module.top - s.top, moduleHeight: module.height, strips: strips.length, gaps: [], slices: [], "
            "pictures: [], page: document.documentElement.scrollWidth, window: window.innerWidth}; var edge = s.left; "
            "for (var i = 0; i < strips.length; i++) { var r = strips[i].getBoundingClientRect(); "
            "out.gaps.push(Math.round((r.left - edge) * 100) / 100); edge = r.right; "
            "var li = strips[i].querySelector('li'), st = getComputedStyle(li), lr = li.getBoundingClientRect(); "
            "var size = parseFloat(st.backgroundSize), p = parseFloat(st.backgroundPositionX) / 100; "
            "out.slices.push(Math.round(((lr.width - size) * p + (r.left - s.left)) * 100) / 100); "
            "var shown = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); "
            "out.pictures.push(shown ? getComputedStyle(shown.tagName === 'A' ? shown.parentNode : shown).backgroundImage : 'none'); } "
            "out.last = Math.round((edge - s.right) * 100) / 100; return out; })()");
        const QJsonObject rest = onPage::atWindowWidth(runtime, 1920, [&] { return runtime.evaluate(measure).toObject(); });
        const QString seen = QString::fromUtf8(QJsonDocument(rest).toJson(QJsonDocument::Compact));
        const auto number = [&](const char *key) { return rest.value(QLatin1String(key)).toDouble(); };
        if (number("width") != width || number("height") != 333 || std::abs(number("left") + (width - 950) / 2.0) > 0.5)
            return QStringLiteral("the stage is not %1 × 333 px centred on the column: %2").arg(width).arg(seen);
        if (number("moduleTop") != 0 || number("moduleHeight") != 333)
            return QStringLiteral("the module is not exactly as tall as the stage: %1").arg(seen);
        if (number("page") > number("window"))
            return QStringLiteral("the page is wider than a window of 1920 px: %1").arg(seen);
        if (rest.value(QStringLiteral("strips")).toInt() != 10 || number("last") != 0)
            return QStringLiteral("the ten strips do not reach the stage's right edge: %1").arg(seen);
        for (const QJsonValue &gap : rest.value(QStringLiteral("gaps")).toArray())
            if (gap.toDouble() != 0)
                return QStringLiteral("the strips leave gaps: %1").arg(seen);
        for (const QJsonValue &slice : rest.value(QStringLiteral("slices")).toArray())
            if (std::abs(slice.toDouble()) > 0.5)
                return QStringLiteral("a strip does not show its own slice of the picture: %1").arg(seen);
        // At rest every strip shows picture 2; all strips turn together, every five seconds.
        for (const QJsonValue &picture : rest.value(QStringLiteral("pictures")).toArray())
            if (!WidgetRuntime::addressInCode(picture.toString()).contains(second))
                return QStringLiteral("at rest a strip does not show picture 2: %1").arg(seen);
        if (!QTest::qWaitFor([&] { return runtime.activeIndex(0) == 1 && runtime.activeIndex(9) == 1; }, 9000))
            return QStringLiteral("the strips do not turn to the other picture by themselves");
        const QJsonObject turned = onPage::atWindowWidth(runtime, 1920, [&] {
            QJsonObject now;
            // Whether all turned is judged below, from what was seen last.
            (void)QTest::qWaitFor(
                [&] {
                    now = runtime.evaluate(measure).toObject();
                    for (const QJsonValue &picture : now.value(QStringLiteral("pictures")).toArray())
                        if (!WidgetRuntime::addressInCode(picture.toString()).contains(first))
                            return false;
                    return true;
                },
                3000);
            return now;
        });
        for (const QJsonValue &picture : turned.value(QStringLiteral("pictures")).toArray())
            if (!WidgetRuntime::addressInCode(picture.toString()).contains(first))
                return QStringLiteral("after turning a strip does not show picture 1: %1")
                    .arg(QString::fromUtf8(QJsonDocument(turned).toJson(QJsonDocument::Compact)));
        return {};
    };
    return c;
}

QString enlargeRadio(int group) { return QStringLiteral("单选框_第%1组").arg(group); }

// Hovers cell `cell` of enlarge group `group`: its frame alone shows, with the typed `picture`
// loaded in a box of `size` and drawn whole in its own proportions; the frame lies inside the
// module and is drawn on top, and lets the mouse through to the cells it covers. Empty when that
// holds.
QString enlargedCell(WidgetRuntime &runtime, int group, int cell, QSize size, const QString &picture)
{
    const QString trigger = QStringLiteral(".qihui_enlarge_g%1_c%2").arg(group).arg(cell);
    const QString frame = trigger + QStringLiteral(" + .J_TWidget");
    if (!onPage::mouse(runtime, trigger, QStringLiteral("mouseover")))
        return QStringLiteral("no one trigger %1").arg(trigger);
    const QString state = QStringLiteral(
        "(function (group, frame) { var shown = 0; document.querySelectorAll('.J_TWidget').forEach(function (w) { "
        "if (getComputedStyle(w).visibility === 'visible' && getComputedStyle(w).display !== 'none') shown++; }); "
        "var f = document.querySelector(frame), img = f.getElementsByTagName('img')[0], st = getComputedStyle(f); "
        "var r = f.getBoundingClientRect(), m = document.querySelector('.qihui_enlarge_g' + group).getBoundingClientRect(), "
        "ir = img.getBoundingClientRect(); "
        "return {shown: shown, visible: st.visibility === 'visible' && st.display !== 'none', src: img.getAttribute('src'), "
        "complete: img.complete, natural: img.naturalWidth, width: ir.width, height: ir.height, fit: getComputedStyle(img).objectFit, "
        "left: r.left - m.left, right: m.right - r.right, top: r.top - m.top, bottom: m.bottom - r.bottom, "
        "through: st.pointerEvents}; })(%1, %2)")
                              .arg(group)
                              .arg(onPage::jsString(frame));
    QJsonObject seen;
    const bool shown = QTest::qWaitFor(
        [&] {
            seen = runtime.evaluate(state).toObject();
            return seen.value(QStringLiteral("visible")).toBool() && seen.value(QStringLiteral("shown")).toInt() == 1 &&
                   WidgetRuntime::addressInCode(seen.value(QStringLiteral("src")).toString()) == picture &&
                   seen.value(QStringLiteral("complete")).toBool() &&
                   seen.value(QStringLiteral("natural")).toInt() == kBannerWidth;
        },
        5000);
    const QString text = QString::fromUtf8(QJsonDocument(seen).toJson(QJsonDocument::Compact));
    if (!shown)
        return QStringLiteral("hovering %1 did not show its frame alone with the typed picture loaded: %2").arg(trigger, text);
    const auto number = [&](const char *key) { return seen.value(QLatin1String(key)).toDouble(); };
    if (number("width") != size.width() || number("height") != size.height() ||
        seen.value(QStringLiteral("fit")).toString() != QLatin1String("contain"))
        return QStringLiteral("the picture of %1 is not drawn whole in a box of %2 × %3 px: %4")
            .arg(trigger)
            .arg(size.width())
            .arg(size.height())
            .arg(text);
    for (const char *side : {"left", "right", "top", "bottom"})
        if (number(side) < -0.5)
            return QStringLiteral("the frame of %1 reaches out of its module on the %2: %3").arg(trigger, QLatin1String(side), text);
    if (const QString wrong = onPage::onTopAtItsMiddle(runtime, frame); !wrong.isEmpty())
        return wrong;
    // Every other cell the frame covers is still under the mouse where it is drawn over.
    const QJsonArray covered =
        runtime
            .evaluate(QStringLiteral("(function (group, cell, frame) { var f = document.querySelector(frame).getBoundingClientRect(), out = []; "
                                     "for (var k = 1; k <= 4; k++) { if (k === cell) continue; "
                                     "var t = document.querySelector('.qihui_enlarge_g' + group + '_c' + k), r = t.getBoundingClientRect(); "
                                     "var x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2; "
                                     "if (x < f.left || x > f.right || y < f.top || y > f.bottom) continue; "
                                     "var hit = document.elementFromPoint(x, y); out.push({cell: k, reached: !!hit && t.contains(hit)}); } "
                                     "return out; })(%1, %2, %3)")
                          .arg(group)
                          .arg(cell)
                          .arg(onPage::jsString(frame)))
            .toArray();
    for (const QJsonValue &v : covered)
        if (!v.toObject().value(QStringLiteral("reached")).toBool())
            return QStringLiteral("the frame of %1 keeps the mouse from cell %2 under it")
                .arg(trigger)
                .arg(v.toObject().value(QStringLiteral("cell")).toInt());
    if (cell == 1 && covered.isEmpty())
        return QStringLiteral("the frame of %1 covers no other cell, so the row does not show the mouse passing through").arg(trigger);
    onPage::mouse(runtime, trigger, QStringLiteral("mouseout"));
    if (!QTest::qWaitFor([&] { return !runtime.evaluate(state).toObject().value(QStringLiteral("visible")).toBool(); }, 3000))
        return QStringLiteral("the frame of %1 stays after the mouse left").arg(trigger);
    return {};
}

// "自定义无限扩大特效", group `group` with the next group on the page before it. The first and the
// last frame are wider than their cells' room to the edge, the last is the tallest.
TemplateCase enlarge(RowFiller &f, int group)
{
    const QList<QSize> sizes{{750, 310}, {420, 240}, {360, 200}, {600, 330}};
    QStringList pictures;
    for (int n = 1; n <= 4; ++n) {
        f.set(numbered(QStringLiteral("编辑框_小图地址%1"), n, 1), f.pictures().thumbs[n - 1]);
        f.set(numbered(QStringLiteral("编辑框_扩大图地址%1"), n, 1), f.pictures().banners[n + 3]);
        f.set(numbered(QStringLiteral("编辑框_链接地址%1"), n, 1), QStringLiteral("http://shop.example/enlarge-%1").arg(n));
        f.set(numbered(QStringLiteral("编辑框_扩大宽%1"), n, 1), QString::number(sizes[n - 1].width()));
        f.set(numbered(QStringLiteral("编辑框_扩大高%1"), n, 1), QString::number(sizes[n - 1].height()));
        pictures << f.pictures().banners[n + 3];
    }
    f.set(QStringLiteral("编辑框边框色"), QStringLiteral("#E8F0FF"));
    const int other = group % 10 + 1;
    f.tick(enlargeRadio(other), true);
    TemplateCase c;
    c.neighbour = f.generate();
    f.tick(enlargeRadio(group), true);
    c.window = QStringLiteral("window 自定义无限扩大特效, 第%1组 beside 第%2组").arg(group).arg(other);
    c.templatePath = QStringLiteral("picture-animation/enlarge/group-%1.html").arg(group);
    c.thumbSize = QSize(217, 217); // the small pictures of the cells are square
    c.n = 4;
    c.types = QStringList(8, QStringLiteral("Popup"));
    const QString code = c.neighbour + f.generate();
    c.alsoCheck = [group, sizes, pictures, code](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        if (const QString wrong = onPage::dress(runtime, code); !wrong.isEmpty())
            return wrong;
        // At rest the module fills the column and is as tall as the tallest frame (330 + 2 × 5).
        const QJsonObject module =
            runtime
                .evaluate(QStringLiteral("(function () { var col = document.querySelector('.harness-page').getBoundingClientRect(), "
                                         "m = document.querySelector('.qihui_enlarge_g%1').getBoundingClientRect(); "
                                         "return {left: m.left - col.left, width: m.width, height: m.height}; })()")
                              .arg(group))
                .toObject();
        if (module.value(QStringLiteral("left")).toDouble() != 0 || module.value(QStringLiteral("width")).toDouble() != 950 ||
            module.value(QStringLiteral("height")).toDouble() != 340)
            return QStringLiteral("the module is not 950 × 340 px in the column: %1")
                .arg(QString::fromUtf8(QJsonDocument(module).toJson(QJsonDocument::Compact)));
        for (int n = 1; n <= 4; ++n)
            if (const QString wrong = enlargedCell(runtime, group, n, sizes[n - 1], pictures[n - 1]); !wrong.isEmpty())
                return wrong;
        return {};
    };
    return c;
}

CheckRow enlargeRow(int group)
{
    return {QStringLiteral("enlarge group %1").arg(group), QStringLiteral("按钮19"),
            [group](RowFiller &f) { return enlarge(f, group); }};
}

// "八图立体感轮播": one Carousel of eight panels, each the picture in the middle between its
// neighbours; the dashes are the triggers, and the dash of the picture on show is lit.
TemplateCase eightPicture3D(RowFiller &f)
{
    for (int n = 1; n <= 8; ++n) {
        f.set(numbered(QStringLiteral("编辑框_图片地址%1"), n, 1), f.pictures().banners[n + 9]);
        f.set(numbered(QStringLiteral("编辑框_链接地址%1"), n, 1), QStringLiteral("http://shop.example/ring-%1").arg(n));
    }
    TemplateCase c;
    c.window = QStringLiteral("window 八图立体感轮播");
    c.templatePath = QStringLiteral("picture-animation/eight-3d.html");
    c.pictureSize = QSize(610, 432); // the middle picture's size
    c.n = 8;
    c.types = QStringList{QStringLiteral("Carousel")};
    c.navigated = 0;
    c.lastPicture = f.pictures().banners[17];
    // The eighth panel: picture 8 in the middle, 7 on the left, 1 on the right.
    c.lastPanelPictures = {f.pictures().banners[17], f.pictures().banners[16], f.pictures().banners[10]};
    c.onePanel = true;
    c.alsoCheck = [](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        const QJsonObject middle =
            runtime
                .evaluate(QStringLiteral("(function () { var w = window.__widgetRuntime.instances[0]; "
                                         "var img = w.panels[w.activeIndex].getElementsByTagName('img')[0].getBoundingClientRect(), "
                                         "box = w.container.getBoundingClientRect(); "
                                         "return {width: img.width, height: img.height, left: img.left - box.left, box: box.width}; })()"))
                .toObject();
        if (middle.value(QStringLiteral("width")).toDouble() != 610 || middle.value(QStringLiteral("height")).toDouble() != 432 ||
            middle.value(QStringLiteral("left")).toDouble() != 170 || middle.value(QStringLiteral("box")).toDouble() != 950)
            return QStringLiteral("the picture shown is not 610 × 432 px in the middle of 950 px: %1")
                .arg(QString::fromUtf8(QJsonDocument(middle).toJson(QJsonDocument::Compact)));
        return QString();
    };
    return c;
}

// "鼠标滑动变色6图": six cards, each with a popup of the card in its hover colours.
TemplateCase hoverColourSix(RowFiller &f)
{
    QList<Hover> hovers;
    for (int k = 1; k <= 6; ++k) {
        f.set(numbered(QStringLiteral("编辑框_标题%1"), k, 1), QStringLiteral("秋冬羊绒衫%1号").arg(k));
        f.set(numbered(QStringLiteral("编辑框_价格%1"), k, 1), QStringLiteral("%1.90").arg(120 + k));
        f.set(numbered(QStringLiteral("编辑框_描述%1"), k, 1), QStringLiteral("包邮热卖第%1款").arg(k));
        f.set(numbered(QStringLiteral("编辑框_图片%1"), k, 1), f.pictures().banners[k + 19]);
        f.set(numbered(QStringLiteral("编辑框_链接%1"), k, 1), QStringLiteral("http://shop.example/tint-%1").arg(k));
        // Pictures of any shape fill the card's width in their own proportions.
        hovers.append({QStringLiteral("qihui_tint6_c%1").arg(k), f.pictures().banners[k + 19], {150, 0}, Hover::Place::Over});
    }
    f.set(QStringLiteral("编辑框_标题背景"), QStringLiteral("#203040"));
    f.set(QStringLiteral("编辑框_价格背景"), QStringLiteral("#E02060"));
    TemplateCase c;
    c.window = QStringLiteral("window 鼠标滑动变色6图");
    c.templatePath = QStringLiteral("picture-animation/hover-colour-six.html");
    c.pictureSize = QSize(150, 230); // the card's picture
    c.n = 6;
    c.types = QStringList(6, QStringLiteral("Popup"));
    c.alsoCheck = [hovers](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        // The card's title bar is in the title colour; under the mouse it takes the price colour.
        const QJsonObject bars =
            runtime
                .evaluate(QStringLiteral(
                    "(function () { var card = document.querySelector('.qihui_tint6_c1'), "
                    "pop = document.querySelectorAll('.J_TWidget')[0].querySelector('a > div'); "
                    "return {card: getComputedStyle(card.getElementsByTagName('div')[0]).backgroundColor, "
                    "hover: getComputedStyle(pop).backgroundColor}; })()"))
                .toObject();
        if (bars.value(QStringLiteral("card")).toString() != QLatin1String("rgb(32, 48, 64)") ||
            bars.value(QStringLiteral("hover")).toString() != QLatin1String("rgb(224, 32, 96)"))
            return QStringLiteral("the title bar does not change from the title colour to the price colour: %1")
                .arg(QString::fromUtf8(QJsonDocument(bars).toJson(QJsonDocument::Compact)));
        return hoverAll(runtime, hovers);
    };
    return c;
}

// "两行8图放大镜特效": eight cards, each picture with a lens half as large again, which grows from
// the picture's outer corner (the middle pictures: from its outer edge) so that it stays on the
// effect, clear of the column's edges and of the module above.
TemplateCase magnifier(RowFiller &f, bool white)
{
    QList<Hover> hovers;
    for (int k = 1; k <= 8; ++k) {
        f.set(numbered(QStringLiteral("编辑框_标题%1"), k, 1), QStringLiteral("纯棉床品四件套%1").arg(k));
        f.set(numbered(QStringLiteral("编辑框_销量%1"), k, 1), QStringLiteral("%1").arg(930 + k));
        f.set(numbered(QStringLiteral("编辑框_价格%1"), k, 1), QStringLiteral("%1.00").arg(260 + k));
        f.set(numbered(QStringLiteral("编辑框_图片%1"), k, 1), f.pictures().banners[k + 29 - (white ? 20 : 0)]);
        f.set(numbered(QStringLiteral("编辑框_链接%1"), k, 1), QStringLiteral("http://shop.example/lens-%1").arg(k));
        hovers.append({QStringLiteral("qihui_lens8_c%1").arg(k), f.pictures().banners[k + 29 - (white ? 20 : 0)],
                       {330, 0}, Hover::Place::FromOuterCorner});
    }
    f.set(QStringLiteral("编辑框_边框背景"), QStringLiteral("#D0B080"));
    f.choose(QStringLiteral("组合框1"), white ? 1 : 0);
    TemplateCase c;
    c.window = white ? QStringLiteral("window 两行8图放大镜特效, 白色背景") : QStringLiteral("window 两行8图放大镜特效, 透明背景");
    c.templatePath = QStringLiteral("picture-animation/magnifier.html");
    c.pictureSize = QSize(330, 330); // square product pictures, the lens's size
    c.n = 8;
    c.types = QStringList(8, QStringLiteral("Popup"));
    c.alsoCheck = [hovers, white](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        const int wrapped = runtime
                                .evaluate(QStringLiteral("document.querySelectorAll('td[bgcolor=\"#FFFFFF\"] .J_TWidget').length"))
                                .toInt();
        if (wrapped != (white ? 8 : 0))
            return QStringLiteral("%1 of the eight lenses lie on the white table, expected %2").arg(wrapped).arg(white ? 8 : 0);
        return hoverAll(runtime, hovers);
    };
    return c;
}

const RegisterRows rows{
    {QStringLiteral("blinds 1920"), QStringLiteral("按钮20"), [](RowFiller &f) { return blinds(f, 1920); }, QStringLiteral("按钮2")},
    {QStringLiteral("blinds 950"), QStringLiteral("按钮20"), [](RowFiller &f) { return blinds(f, 950); }, QStringLiteral("按钮2")},
    enlargeRow(1),
    enlargeRow(2),
    enlargeRow(3),
    enlargeRow(4),
    enlargeRow(5),
    enlargeRow(6),
    enlargeRow(7),
    enlargeRow(8),
    enlargeRow(9),
    enlargeRow(10),
    {QStringLiteral("eight-picture-3d"), QStringLiteral("按钮18"), eightPicture3D},
    {QStringLiteral("hover-colour-six"), QStringLiteral("按钮46"), hoverColourSix},
    {QStringLiteral("magnifier transparent"), QStringLiteral("按钮47"), [](RowFiller &f) { return magnifier(f, false); }},
    {QStringLiteral("magnifier white"), QStringLiteral("按钮47"), [](RowFiller &f) { return magnifier(f, true); }},
};

} // namespace
