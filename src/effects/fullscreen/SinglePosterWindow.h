#pragma once

#include "effects/EffectWindow.h"

// "全屏海报（单张换图）", the single-picture poster: one full-width picture with its link, centred
// from the middle of the page by a percentage of its own width that the arrows step by one.
class SinglePosterWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SinglePosterWindow)
public:
    SinglePosterWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
