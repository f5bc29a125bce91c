// Geometry faults of the current templates that are being mended: one entry per row, the letters
// of the checks that fail and what the check saw. Take an entry away when its template is mended
// (the row then reports an unexpected pass). "t": the row's own template check fails once the page
// has the widget library's overlay sheet, as a shop page has.
#include "Geometry.h"

KnownFault knownFault(const QString &row)
{
    static const QHash<QString, KnownFault> faults{
        {QStringLiteral("vertical-backgrounds basic layout"), {QStringLiteral("ab"), QStringLiteral("(a) the 1920 px pictures stand at 3…1923 in a window of 1920: the basic layout's whole-percent centring (37 % of the 750 px module) puts their middle 2.5 px right of the page's | (b) the page is 1923 px wide in a window of 1920")}},
    };
    return faults.value(row);
}
