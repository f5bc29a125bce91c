#pragma once

#include "effects/EffectWindow.h"

// "4图商品自动切换轮播": four products side by side on a 950 px module, each picture fading by
// itself between its pictures A and B, with a price tag, a title bar and a description bar.
// The products' group boxes are captioned by place from left to right, which for the fields
// numbered 3 and 4 is the other way round: 宝贝3属性 holds the fields numbered 4.
class FourPictureSwitchWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FourPictureSwitchWindow)
public:
    FourPictureSwitchWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
