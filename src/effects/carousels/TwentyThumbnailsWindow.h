#pragma once

#include "effects/EffectWindow.h"

// "20小图轮播大图左侧展示": twenty 420 × 615 px pictures; the big picture stands at the left and the
// twenty, small, are its switch at the right.
class TwentyThumbnailsWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TwentyThumbnailsWindow)
public:
    TwentyThumbnailsWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
