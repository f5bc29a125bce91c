#pragma once

#include "effects/EffectWindow.h"

// "百页渐变显现效果": two pictures that replace each other in ten vertical strips, one strip after
// the other, every five seconds (a venetian-blind reveal). The stage is as wide as the width field
// says, centred on the module (a 1920 px picture spans the window), and the strips share it.
class BlindsWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BlindsWindow)
public:
    BlindsWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;

private:
    double stageWidth() const; // px, from the width field
};
