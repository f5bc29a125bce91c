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
    };
    return faults.value(row);
}
