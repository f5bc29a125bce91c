/*
 * Makes numbered names and expands a family description into table rows, one per number, each
 * shifted k steps from the first place.
 */
#include "Control.h"

QString numbered(const QString &pattern, int number, int digits)
{
    // QString::arg pads to at least `digits` characters with zeros: "box%1" with 3 and 2 gives
    // box03; a wider number is not cut.
    return pattern.arg(number, digits, 10, QLatin1Char('0'));
}

QStringList familyNames(const QString &pattern, int count, int digits, int firstNumber)
{
    QStringList names;
    for (int k = 0; k < count; ++k)
        names << numbered(pattern, firstNumber + k, digits);
    return names;
}

ControlTable expand(const Family &family)
{
    ControlTable table;
    for (int k = 0; k < family.count; ++k) {
        const int number = family.firstNumber + k;
        // Row k lies at first + k·step: first at (10, 20) and step (0, 30) put row 2 at (10, 80).
        const QRect place = family.first.translated(family.step * k);
        table.append(Control{family.kind, numbered(family.pattern, number, family.digits), place,
                             family.text ? family.text(number) : QString(), family.flags, family.parent});
    }
    return table;
}
