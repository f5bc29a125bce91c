// Geometry faults of the current templates, while they are being mended or where a value the
// windows must write keeps them (the entry says why): one entry per row, the letters of the checks
// that fail and what the check saw. Take an entry away when its template is mended (the row then
// reports an unexpected pass). "t": the row's own template check fails once the page
// has the widget library's overlay sheet, as a shop page has.
#include "Geometry.h"

KnownFault knownFault(const QString &row)
{
    static const QHash<QString, KnownFault> faults{
        // The window's centring value is a whole percent of the module: 50 centres the picture in
        // a professional module, and the basic layout's button writes 37, while the page's middle
        // lies 275 px into the 750 px basic module, 36.67 %. No whole percent lands on it, and 37
        // is the value the catalogue gives; so the picture stands 2.5 px right, past the window.
        {QStringLiteral("vertical-backgrounds basic layout"), {QStringLiteral("ab"), QStringLiteral("(a) the 1920 px pictures stand at 3…1923 in a window of 1920: 37 % of the 750 px basic module puts their middle at 277.5 px, 2.5 px right of the page's middle (275 px, 36.67 %) | (b) the page is 1923 px wide in a window of 1920, so a customer gets a horizontal scroll bar")}},
        // Texts in colours the stored templates and the windows' defaults give as they are: a shop
        // page shows them the same, and the owner who wants them darker types other colours.
        {QStringLiteral("hot8 N=8"), {QStringLiteral("h"), QStringLiteral("(h) the stored template's orange headline 热销 (rgb(239, 139, 2)) on white and the white 宝贝详情 on orange (rgb(255, 144, 11)) stand off their ground by 2.5 and 2.3")}},
        {QStringLiteral("grid-slide N=5"), {QStringLiteral("h"), QStringLiteral("(h) the tab titles take the module's background colour (white by default) on the tab colours (#80C2FF by default for tabs 2 to 5): 1.9")}},
        {QStringLiteral("grid-fade N=5"), {QStringLiteral("h"), QStringLiteral("(h) the tab titles take the module's background colour (white by default) on the tab colours (#80C2FF by default for tabs 2 to 5): 1.9")}},
        {QStringLiteral("promotion style-1 N=3"), {QStringLiteral("h"), QStringLiteral("(h) the stored style one's white 抢购价 and red reason numbers on its pink rgb(255, 153, 255): 1.9 and 2.1")}},
    };
    return faults.value(row);
}
