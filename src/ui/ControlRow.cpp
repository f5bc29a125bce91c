/*
 * Builds rows of control tables: numbered names, a bar of equally sized buttons from left to
 * right, and a family expanded into one row per number.
 */
#include "ControlRow.h"

QString numbered(const QString &pattern, int number, int digits)
{
    return pattern.arg(number, digits, 10, QLatin1Char('0'));
}

// The number goes through the pattern "%1", so padded(7, 2) gives "07" and padded(123, 2) gives
// "123", since the width is only a minimum.
QString padded(int number, int digits) { return numbered(QStringLiteral("%1"), number, digits); }

ControlTable buttonBar(QPoint first, int step, const QList<BarButton> &buttons, QSize size, const QString &parent)
{
    ControlTable table;
    for (int k = 0; k < buttons.size(); ++k)
        table.append({ControlRow::Kind::Button, buttons[k].name, QRect(first + QPoint(step * k, 0), size), buttons[k].text,
                      buttons[k].flags, parent});
    return table;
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
        const QRect place = family.first.translated(family.step * k);
        // Only kind, name, place, text, flags and parent come from the family; items, index and
        // tooltip keep their defaults.
        table.append(ControlRow{family.kind, numbered(family.pattern, number, family.digits), place,
                             family.text ? family.text(number) : QString(), family.flags, family.parent});
    }
    return table;
}
