#pragma once

#include <QList>
#include <QPoint>
#include <QString>

// The effect catalogue on the main window's second and third pages: one button per window. The
// window identity is the window's title, with a suffix where two windows share a title.
struct CatalogueEntry
{
    int page;
    QString button;
    QPoint place;
    QString caption;
    QString window;
};

const QList<CatalogueEntry> &catalogue();

// Identities of windows that share a title.
namespace windows {
inline const QString kTwin = QStringLiteral("全屏轮播（带缩略图/箭头）#twin");
inline const QString kPoster = QStringLiteral("全屏轮播（带缩略图/箭头）#poster");
} // namespace windows

// The title a window identity stands for.
QString titleOf(const QString &window);
