#pragma once

// What the benchmarks share: a headless web engine, and the summary of a series of timings.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace bench {

// Headless by default; the browser's sandbox cannot run as root or in most containers. Call it
// before the application object is made.
inline void preferHeadlessWebEngine()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

struct Stats
{
    double median = 0;
    double min = 0;
    double max = 0;
};

// The series must not be empty.
inline Stats stats(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return {n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2, values.front(), values.back()};
}

// The machine's load averages over 1, 5 and 15 minutes ("?" where the system does not say): a
// figure means little without the load it was taken under.
inline QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(u' ', 0, 2) : QStringLiteral("?");
}

} // namespace bench
