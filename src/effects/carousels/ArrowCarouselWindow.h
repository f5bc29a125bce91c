#pragma once

#include "effects/EffectWindow.h"

// "图片轮播（方向箭头）": 2 to 8 pictures of 850 × 460 px scrolling between a left and a right arrow.
class ArrowCarouselWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ArrowCarouselWindow)
public:
    ArrowCarouselWindow(Services &services, const WindowHost *host);

    int imageCount() const;
    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
