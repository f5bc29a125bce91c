// Geometry faults of the current templates that are being mended: one entry per row, the letters
// of the checks that fail and what the check saw. Take an entry away when its template is mended
// (the row then reports an unexpected pass). "t": the row's own template check fails once the page
// has the widget library's overlay sheet, as a shop page has.
#include "Geometry.h"

KnownFault knownFault(const QString &row)
{
    static const QHash<QString, KnownFault> faults{
        {QStringLiteral("hot8 N=8"), {QStringLiteral("d"), QStringLiteral("(d) after switching the Carousel (widget 0) to panel 2 its trigger looks like trigger 3,4,5,6,7,8: the current marker does not move")}},
        {QStringLiteral("accordion-950 N=4"), {QStringLiteral("d"), QStringLiteral("(d) after switching the Accordion (widget 0) to panel 2 its trigger looks like trigger 1,3,4: the current marker does not move")}},
        {QStringLiteral("accordion-190 N=5"), {QStringLiteral("ad"), QStringLiteral("(a) 13 elements that show lie outside the column 165…355: div.J_TWidget at 365,220,190,324; div#ks-accordion-tab14.qihui_accordion190_bar.ks-switchabl… | (d) after switching the Accordion (widget 0) to panel 2 its trigger looks like trigger 1,3,4,5: the current marker does not move")}},
        {QStringLiteral("drop-down-navigation colours"), {QStringLiteral("t"), QStringLiteral("the overlay sheet gives the popups 5 px of padding: the menu under 新品上市 opens at 5,35 from its trigger instead of 0,30")}},
        {QStringLiteral("drop-down-navigation pictures"), {QStringLiteral("t"), QStringLiteral("the overlay sheet gives the popups 5 px of padding: the menu under 新品上市 opens at 5,35 from its trigger instead of 0,30")}},
        {QStringLiteral("blinds 1920"), {QStringLiteral("d"), QStringLiteral("(d) the panel-state measure finds the same boxes before and after a strip switches (scrollx strips in a 999999 px list), although the pictures blinds-*-switched.png show the strips changing picture")}},
        {QStringLiteral("blinds 950"), {QStringLiteral("d"), QStringLiteral("(d) the panel-state measure finds the same boxes before and after a strip switches (scrollx strips in a 999999 px list), although the pictures blinds-*-switched.png show the strips changing picture")}},
        {QStringLiteral("hover-colour-six"), {QStringLiteral("t"), QStringLiteral("the overlay sheet gives the popups 5 px of padding: the hover card sits 10 px off its trigger (boxDx 10, boxDy 10)")}},
        {QStringLiteral("single-poster"), {QStringLiteral("b"), QStringLiteral("(b) the page is 2360 px wide in a window of 1920")}},
        {QStringLiteral("single-poster basic layout"), {QStringLiteral("b"), QStringLiteral("(b) the page is 2437 px wide in a window of 1920: the stored template's centring box reaches past the window's right edge")}},
        {QStringLiteral("vertical-backgrounds"), {QStringLiteral("b"), QStringLiteral("(b) the page is 2880 px wide in a window of 1920")}},
        {QStringLiteral("vertical-backgrounds basic layout"), {QStringLiteral("ab"), QStringLiteral("(a) the 1920 px pictures start at -123 on a basic-layout page | (b) the page is 2757 px wide in a window of 1920")}},
        {QStringLiteral("seamless-content"), {QStringLiteral("ab"), QStringLiteral("(a) 1 elements that show lie outside the column 365…1115: img.qihui_pasted at 565,205,750,315 | (a) 1 elements that show lie over the module above (bottom 210) or below (top 550): img.qihui_pasted at 565,205,750,315 | (b) the page is 1515 px wide in a window of 1280")}},
        {QStringLiteral("promotion style-1 N=3"), {QStringLiteral("ad"), QStringLiteral("(a) 2 elements that show lie outside the column 165…1115: td at 167,142,952,335; div.J_TWidget at 168,143,950,333 | (d) after switching the Carousel (widget 0) to panel 2 its trigger looks like trigger 1,3: the current marker does not move")}},
        {QStringLiteral("promotion style-2 N=3"), {QStringLiteral("d"), QStringLiteral("(d) after switching the Carousel (widget 0) to panel 2 its trigger looks like trigger 1,3: the current marker does not move")}},
        {QStringLiteral("ranking N=10"), {QStringLiteral("d"), QStringLiteral("(d) after switching the Tabs (widget 0) to panel 2 its trigger looks like trigger 1: the current marker does not move")}},
        {QStringLiteral("ranking N=5"), {QStringLiteral("d"), QStringLiteral("(d) after switching the Tabs (widget 0) to panel 2 its trigger looks like trigger 1: the current marker does not move")}},
        {QStringLiteral("static-grid three"), {QStringLiteral("a"), QStringLiteral("(a) 1 elements that show lie over the module above (bottom 130) or below (top 540): table at 165,140,950,407")}},
        {QStringLiteral("left-right 上下"), {QStringLiteral("df"), QStringLiteral("(d) after switching the Carousel (widget 0) to panel 2 its trigger looks like trigger 1,3,4: the current marker does not move | (d) after switching the Carousel (widget 1) to panel 2 its trigger looks like trigger 1,3,4: the current marker does not move | (f) 8 pictures are stretched: img 1-330x350.png shown 90×90, natural 330×350; img 2-330x350.png shown 90×90, natural 330×350; img 3-330x350.png shown …")}},
        {QStringLiteral("left-right 渐变"), {QStringLiteral("df"), QStringLiteral("(d) after switching the Carousel (widget 0) to panel 2 its trigger looks like trigger 1,3,4: the current marker does not move | (d) after switching the Carousel (widget 1) to panel 2 its trigger looks like trigger 1,3,4: the current marker does not move | (f) 8 pictures are stretched: img 1-330x350.png shown 90×90, natural 330×350; img 2-330x350.png shown 90×90, natural 330×350; img 3-330x350.png shown …")}},
        {QStringLiteral("five-groups N=5"), {QStringLiteral("d"), QStringLiteral("(d) after switching the Tabs (widget 0) to panel 2 its trigger looks like trigger 1,3,4,5: the current marker does not move")}},
        {QStringLiteral("three-faces 左右"), {QStringLiteral("df"), QStringLiteral("(d) after switching the Slide (widget 0) to panel 2 its trigger looks like trigger 1,3: the current marker does not move | (d) after switching the Slide (widget 1) to panel 2 its trigger looks like trigger 1,3: the current marker does not move | (d) after switching the Slide (widget 2) to panel 2 its trigger looks like trigger 1,3: the current marker does not move | (d) after switching the Slide (widget 3) to panel 2…")}},
        {QStringLiteral("three-faces 渐变"), {QStringLiteral("d"), QStringLiteral("(d) after switching the Slide (widget 0) to panel 2 its trigger looks like trigger 1,3: the current marker does not move | (d) after switching the Slide (widget 1) to panel 2 its trigger looks like trigger 1,3: the current marker does not move | (d) after switching the Slide (widget 2) to panel 2 its trigger looks like trigger 1,3: the current marker does not move | (d) after switching the Slide (widget 3) to panel 2…")}},
        {QStringLiteral("caption-tabs N=5"), {QStringLiteral("a"), QStringLiteral("(a) 3 elements that show lie outside the column 165…1115: img at 165,140,952,380; li at 925,520,192,30")}},
    };
    return faults.value(row);
}
