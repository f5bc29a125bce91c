// Geometry faults of the current templates that are being mended: one entry per row, the letters
// of the checks that fail and what the check saw. Take an entry away when its template is mended
// (the row then reports an unexpected pass). "t": the row's own template check fails once the page
// has the widget library's overlay sheet, as a shop page has.
#include "Geometry.h"

KnownFault knownFault(const QString &row)
{
    static const QHash<QString, KnownFault> faults{
        {QStringLiteral("flagship N=2"), {QStringLiteral("bcd"), QStringLiteral("(b) the page is 2880 px wide in a window of 1920 | (c) the library made up a navigation list of its own for the Tabs (widget 0) | (d) after switching the Carousel (widget 1) to panel 2 its trigger looks like trigger 1: the current marker does not move")}},
        {QStringLiteral("flagship N=3"), {QStringLiteral("bcd"), QStringLiteral("(b) the page is 2880 px wide in a window of 1920 | (c) the library made up a navigation list of its own for the Tabs (widget 0) | (d) after switching the Carousel (widget 1) to panel 2 its trigger looks like trigger 1,3: the current marker does not move")}},
        {QStringLiteral("flagship N=4"), {QStringLiteral("bcd"), QStringLiteral("(b) the page is 2880 px wide in a window of 1920 | (c) the library made up a navigation list of its own for the Tabs (widget 0) | (d) after switching the Carousel (widget 1) to panel 2 its trigger looks like trigger 1,3,4: the current marker does not move")}},
        {QStringLiteral("flagship N=5"), {QStringLiteral("bcd"), QStringLiteral("(b) the page is 2880 px wide in a window of 1920 | (c) the library made up a navigation list of its own for the Tabs (widget 0) | (d) after switching the Carousel (widget 1) to panel 2 its trigger looks like trigger 1,3,4,5: the current marker does not move")}},
        {QStringLiteral("flagship N=6"), {QStringLiteral("bcd"), QStringLiteral("(b) the page is 2880 px wide in a window of 1920 | (c) the library made up a navigation list of its own for the Tabs (widget 0) | (d) after switching the Carousel (widget 1) to panel 2 its trigger looks like trigger 1,3,4,5,6: the current marker does not move")}},
        {QStringLiteral("twin N=2"), {QStringLiteral("bcd"), QStringLiteral("(b) the page is 2880 px wide in a window of 1920 | (c) the library made up a navigation list of its own for the Tabs (widget 0) | (d) after switching the Carousel (widget 1) to panel 2 its trigger looks like trigger 1: the current marker does not move")}},
        {QStringLiteral("twin N=3"), {QStringLiteral("bcd"), QStringLiteral("(b) the page is 2880 px wide in a window of 1920 | (c) the library made up a navigation list of its own for the Tabs (widget 0) | (d) after switching the Carousel (widget 1) to panel 2 its trigger looks like trigger 1,3: the current marker does not move")}},
        {QStringLiteral("twin N=4"), {QStringLiteral("bcd"), QStringLiteral("(b) the page is 2880 px wide in a window of 1920 | (c) the library made up a navigation list of its own for the Tabs (widget 0) | (d) after switching the Carousel (widget 1) to panel 2 its trigger looks like trigger 1,3,4: the current marker does not move")}},
        {QStringLiteral("twin N=5"), {QStringLiteral("bcd"), QStringLiteral("(b) the page is 2880 px wide in a window of 1920 | (c) the library made up a navigation list of its own for the Tabs (widget 0) | (d) after switching the Carousel (widget 1) to panel 2 its trigger looks like trigger 1,3,4,5: the current marker does not move")}},
        {QStringLiteral("twin N=6"), {QStringLiteral("bcd"), QStringLiteral("(b) the page is 2880 px wide in a window of 1920 | (c) the library made up a navigation list of its own for the Tabs (widget 0) | (d) after switching the Carousel (widget 1) to panel 2 its trigger looks like trigger 1,3,4,5,6: the current marker does not move")}},
        {QStringLiteral("poster N=2"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 130) or below (top 630): img at 0,140,1920,500")}},
        {QStringLiteral("poster N=3"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 130) or below (top 630): img at 0,140,1920,500")}},
        {QStringLiteral("poster N=4"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 130) or below (top 630): img at 0,140,1920,500")}},
        {QStringLiteral("poster N=5"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 130) or below (top 630): img at 0,140,1920,500")}},
        {QStringLiteral("poster N=6"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 130) or below (top 630): img at 0,140,1920,500")}},
        {QStringLiteral("accordion-190 N=5"), {QStringLiteral("ad"), QStringLiteral("(a) 13 elements that show lie outside the column 165…355: div.J_TWidget at 365,220,190,324; div#ks-accordion-tab14.qihui_accordion190_bar.ks-switchabl… | (d) after switching the Accordion (widget 0) to panel 2 its trigger looks like trigger 1,3,4,5: the current marker does not move")}},
        {QStringLiteral("hover-poster group 1"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 420) or below (top 720): a.qihui_fsh_a0 at 360,430,1200,300")}},
        {QStringLiteral("hover-poster group 2"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 420) or below (top 720): a.qihui_fsh_a1 at 360,430,1200,300")}},
        {QStringLiteral("hover-poster group 3"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 420) or below (top 720): a.qihui_fsh_a2 at 360,430,1200,300")}},
        {QStringLiteral("hover-poster group 4"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 420) or below (top 720): a.qihui_fsh_a3 at 360,430,1200,300")}},
        {QStringLiteral("hover-poster group 5"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 420) or below (top 720): a.qihui_fsh_a4 at 360,430,1200,300")}},
        {QStringLiteral("hover-poster group 6"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 420) or below (top 720): a.qihui_fsh_a5 at 360,430,1200,300")}},
        {QStringLiteral("hover-poster group 7"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 420) or below (top 720): a.qihui_fsh_a6 at 360,430,1200,300")}},
        {QStringLiteral("hover-poster group 8"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 420) or below (top 720): a.qihui_fsh_a7 at 360,430,1200,300")}},
        {QStringLiteral("hover-poster group 9"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 420) or below (top 720): a.qihui_fsh_a8 at 360,430,1200,300")}},
        {QStringLiteral("hover-poster group 10"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 420) or below (top 720): a.qihui_fsh_a9 at 360,430,1200,300")}},
        {QStringLiteral("single-poster"), {QStringLiteral("b"), QStringLiteral("(b) the page is 2360 px wide in a window of 1920")}},
        {QStringLiteral("single-poster basic layout"), {QStringLiteral("b"), QStringLiteral("(b) the page is 2437 px wide in a window of 1920: the stored template's centring box reaches past the window's right edge")}},
        {QStringLiteral("vertical-backgrounds"), {QStringLiteral("b"), QStringLiteral("(b) the page is 2880 px wide in a window of 1920")}},
        {QStringLiteral("vertical-backgrounds basic layout"), {QStringLiteral("ab"), QStringLiteral("(a) the 1920 px pictures start at -123 on a basic-layout page | (b) the page is 2757 px wide in a window of 1920")}},
        {QStringLiteral("seamless-content"), {QStringLiteral("ab"), QStringLiteral("(a) 1 elements that show lie outside the column 365…1115: img.qihui_pasted at 565,205,750,315 | (a) 1 elements that show lie over the module above (bottom 210) or below (top 550): img.qihui_pasted at 565,205,750,315 | (b) the page is 1515 px wide in a window of 1280")}},
        {QStringLiteral("static-grid three"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 130) or below (top 540): table at 165,140,950,407")}},
        {QStringLiteral("caption-tabs N=5"), {QStringLiteral("a"), QStringLiteral("(a) 3 elements that show lie outside the column 165…1115: img at 165,140,952,380; li at 925,520,192,30")}},
    };
    return faults.value(row);
}
