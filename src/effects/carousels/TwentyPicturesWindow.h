#pragma once

#include "effects/EffectWindow.h"

// "20小图轮播大图左侧展示": twenty 420 × 615 px pictures; the big picture stands at the left and the
// twenty, small, are its switch at the right.
class TwentyPicturesWindow : public EffectWindow
{
    Q_OBJECT
public:
    TwentyPicturesWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
