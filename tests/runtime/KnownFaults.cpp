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
        {QStringLiteral("vertical-backgrounds basic layout"), {QStringLiteral("ab"), QStringLiteral("(a) the 1920 px pictures stand at 3…1923 in a window of 1920: the basic layout's whole-percent centring (37 % of the 750 px module) puts their middle 2.5 px right of the page's | (b) the page is 1923 px wide in a window of 1920")}},
    };
    return faults.value(row);
}
