#pragma once

#include <QList>
#include <QString>

// A courier company as the tracking window lists it: the name the shop owner picks and the code the tracking
// service knows it by.
struct Courier
{
    QString name;
    QString code;
};

// The 79 couriers in the order the window lists them: the ten most used first, then the rest mostly by code.
const QList<Courier> &couriers();

// The code of the courier whose name is exactly `name`; empty when no courier has that name.
QString courierCode(const QString &name);
