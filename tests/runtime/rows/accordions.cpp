// Template-check rows of the accordion carousels: the 950 px window with four panels and the
// 190 px window with five, each an Accordion whose title bars are its triggers.
#include "../TemplateCheck.h"

#include "ui/ControlRow.h"

namespace {

// Fills the four panels' picture, link and title boxes, then the title colours and the typed
// big-picture size.
TemplateCase accordion950(RowFiller &f)
{
    for (int n = 1; n <= 4; ++n) {
        // n runs 1 to 4, so panels take banners 0 to 3, and lastPicture below is the one given to
        // the fourth panel.
        f.set(numbered(QStringLiteral("编辑框_图片地址%1"), n, 1), f.pictures().banners[n - 1]);
        f.set(numbered(QStringLiteral("编辑框_链接地址%1"), n, 1), QStringLiteral("http://shop.example/item-%1").arg(n));
        f.set(numbered(QStringLiteral("编辑框_标题%1"), n, 1), QStringLiteral("秋装上新%1").arg(n));
    }
    f.set(QStringLiteral("编辑框_标题背景颜色"), QStringLiteral("#336699"));
    f.set(QStringLiteral("编辑框_标题颜色"), QStringLiteral("#FFFF00"));
    // These typed numbers must match pictureSize below, 801 by 333.
    f.set(QStringLiteral("编辑框大图尺寸宽"), QStringLiteral("801"));
    f.set(QStringLiteral("编辑框大图尺寸高"), QStringLiteral("333"));
    TemplateCase c;
    c.window = QStringLiteral("window 950手风琴轮播特效");
    c.templatePath = QStringLiteral("accordion/950.html");
    c.pictureSize = QSize(801, 333); // the typed size
    c.n = 4;
    c.types = QStringList{QStringLiteral("Accordion")};
    c.navigated = 0;
    c.lastPicture = f.pictures().banners[3];
    return c;
}

// Fills five panels with picture, title, link and price; the prices run 101.90 to 105.90.
TemplateCase accordion190(RowFiller &f)
{
    for (int n = 1; n <= 5; ++n) {
        // n + 9 gives banners 10 to 14, so lastPicture, banners[14], is the fifth panel's picture.
        f.set(numbered(QStringLiteral("编辑框_图片地址%1"), n, 1), f.pictures().banners[n + 9]);
        f.set(numbered(QStringLiteral("编辑框_标题%1"), n, 1), QStringLiteral("新款连衣裙%1").arg(n));
        f.set(numbered(QStringLiteral("编辑框_链接%1"), n, 1), QStringLiteral("http://shop.example/dress-%1").arg(n));
        f.set(numbered(QStringLiteral("编辑框_价格%1"), n, 1), QStringLiteral("%1.90").arg(100 + n));
    }
    f.set(QStringLiteral("编辑框_标题背景颜色"), QStringLiteral("#AA2200"));
    f.set(QStringLiteral("编辑框_标题颜色"), QStringLiteral("#FFEE99"));
    TemplateCase c;
    c.window = QStringLiteral("window 190手风琴轮播代码生成");
    c.templatePath = QStringLiteral("accordion/190.html");
    c.n = 5;
    c.types = QStringList{QStringLiteral("Accordion")};
    c.navigated = 0;
    c.lastPicture = f.pictures().banners[14];
    // The triggers are dimming covers over the title bars; the shop's sheet hides the one of the
    // open panel (class "hidden"), so that bar alone shows undimmed, and every other cover lies
    // exactly over its bar.
    c.alsoCheck = [](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        // Adds the shop sheet's rule for the "hidden" class, so the open panel's cover really
        // disappears before anything is measured.
        runtime.evaluate(QStringLiteral("(function () { var s = document.createElement('style'); "
                                        "s.textContent = '.hidden { display: none; }'; document.head.appendChild(s); return 1; })()"));
        // For each trigger: '-' when hidden, 'over' when its box differs from its parent bar's by
        // under half a pixel in left, top, width and height summed, otherwise 'off' with its box.
        const QString covers = QStringLiteral(
            "(function () { var t = window.__widgetRuntime.instances[0].triggers, out = []; "
            "for (var i = 0; i < t.length; i++) { if (getComputedStyle(t[i]).display === 'none') { out.push('-'); continue; } "
            "var r = t[i].getBoundingClientRect(), b = t[i].parentNode.getBoundingClientRect(); "
            "out.push(Math.abs(r.left - b.left) + Math.abs(r.top - b.top) + Math.abs(r.width - b.width) + "
            "Math.abs(r.height - b.height) < 0.5 ? 'over' : 'off ' + [r.left, r.top, r.width, r.height]); } "
            "return out.join(','); })()");
        // Opens the second, the fifth and then the first panel, checking the covers after each
        // switch.
        for (int k : {1, 4, 0}) {
            // Switches the first widget and waits up to 3000 ms for its activeIndex; a failed
            // switch or a timeout ends the check.
            if (!runtime.switchTo(0, k) || !runtime.waitFor(QStringLiteral("window.__widgetRuntime.instances[0].activeIndex === %1").arg(k), 3000))
                return QStringLiteral("the accordion does not open panel %1").arg(k + 1);
            // With k = 4 the expected string is "over,over,over,over,-".
            QStringList expected(5, QStringLiteral("over"));
            expected[k] = QStringLiteral("-");
            const QString seen = runtime.evaluate(covers).toString();
            if (seen != expected.join(u','))
                return QStringLiteral("with panel %1 open the covers are %2, expected %3").arg(k + 1).arg(seen, expected.join(u','));
        }
        return {};
    };
    return c;
}

// Each row pairs a label with the catalogue button it presses and the function that fills its
// window.
const RegisterRows rows{
    {QStringLiteral("accordion-950 N=4"), QStringLiteral("按钮5"), accordion950},
    {QStringLiteral("accordion-190 N=5"), QStringLiteral("按钮41"), accordion190},
};

} // namespace
