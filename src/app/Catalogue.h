#pragma once

#include "ui/WindowId.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;
class Services;

// The effect catalogue on the main window's second and third pages: one button per window; a
// window may have a button on each page.
struct CatalogueEntry
{
    int page;
    QString button;
    QPoint place;
    QString caption;
    WindowId window;
    // Runs each time the button opens or brings back its window.
    std::function<void(QWidget *window, Services &services)> afterOpen = {};
};

const QList<CatalogueEntry> &catalogue();
