#pragma once

#include "effects/EffectWindow.h"

// "950手风琴轮播特效": four pictures of 825 × 350 px in the 950 px column, one open at a time beside
// the upright title bars of the others; hovering a bar opens its picture.
class Accordion950Window final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Accordion950Window)
public:
    Accordion950Window(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
