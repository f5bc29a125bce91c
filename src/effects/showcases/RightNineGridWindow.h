#pragma once

#include "effects/EffectWindow.h"

class ImageCheckPanel;

// "商品展示轮播（右9格子）": one product at a time on the left (a 420 × 420 px picture, its title
// and price), fading, chosen from a three-by-three grid of 160 × 160 px thumbnails on the right.
class RightNineGridWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RightNineGridWindow)
public:
    RightNineGridWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    ImageCheckPanel &panel() const { return *m_panel; }

private:
    ImageCheckPanel *m_panel;
};
