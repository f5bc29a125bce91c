#pragma once

#include "effects/EffectWindow.h"

// "自定义无限扩大特效": four thumbnails of 217 × 217 px in a row on a background colour; the mouse
// over one shows its enlarged picture, at the size its row gives, centred over it. Ten groups give
// the same effect under class names of their own, so that several such rows can share a page.
class EnlargeWindow : public EffectWindow
{
    Q_OBJECT
public:
    static constexpr int kGroups = 10;
    static constexpr int kRows = 4;

    EnlargeWindow(Services &services, const WindowHost *host);

    // The chosen group, 1 … 10.
    int group() const;
    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
