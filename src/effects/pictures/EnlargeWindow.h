#pragma once

#include "effects/EffectWindow.h"

#include <QList>
#include <QPointF>

// "自定义无限扩大特效": four thumbnails of 217 × 217 px in a row on a background colour; the mouse
// over one shows its enlarged picture in a frame of the size its row gives, the picture whole and
// in its own proportions. The frame is centred over its thumbnail as far as the module allows: it
// never leaves the 950 px column, and the module is as tall as the tallest frame, so nothing is
// drawn over the modules above and below. The mouse passes through the frame, so the neighbouring
// thumbnails stay in reach. Ten groups give the same effect under class names of their own, so
// that several such rows can share a page.
class EnlargeWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EnlargeWindow)
public:
    static constexpr int kGroups = 10;
    static constexpr int kRows = 4;

    EnlargeWindow(Services &services, const WindowHost *host);

    // The chosen group, 1 … 10.
    int group() const;
    QString templatePath() const override;
    SubstitutionList substitutions() const override;

    // Where everything lies in the module, from the rows' sizes (px, relative to the module box).
    struct Layout
    {
        double contentHeight = 0; // of the padded box that holds the cells
        double cellsTop = 0;      // space above the row of cells inside that box
        QList<QPointF> frames;    // top-left corner of each enlarged frame
    };
    Layout layout() const;
};
