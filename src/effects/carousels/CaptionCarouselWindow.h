#pragma once

#include "effects/EffectWindow.h"

// "图片轮播（底部文字标题）": five pictures over a row of five caption tabs, each tab with its own
// text, text colour and background colour; hovering a tab shows its picture.
class CaptionCarouselWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CaptionCarouselWindow)
public:
    CaptionCarouselWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
