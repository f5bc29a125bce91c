#pragma once

#include "effects/EffectWindow.h"

// "图片轮播（方点导航）" and "图片轮播（圆点导航）": three pictures sliding under a row of square or
// round dots placed over them. The two windows have the same inputs and differ in their template.
class DotCarouselWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DotCarouselWindow)
public:
    enum class Dots { Square, Round };

    DotCarouselWindow(Services &services, const WindowHost *host, Dots dots);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;

private:
    Dots m_dots;
};
