#pragma once

#include "effects/EffectWindow.h"

// "百页渐变显现效果": two pictures that replace each other in ten vertical strips of 95 px, one
// strip after the other, every five seconds (a venetian-blind reveal). The width field sizes only
// the stage behind the strips, which cover 950 px whatever it says.
class BlindsWindow : public EffectWindow
{
    Q_OBJECT
public:
    BlindsWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
