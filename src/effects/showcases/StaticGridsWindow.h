#pragma once

#include "effects/EffectWindow.h"

// "三/四格格子模板（静态）": a still 950-pixel row of four (220 × 220) or three (310 × 310) products,
// each a picture, a title and a price, on a coloured background.
class StaticGridsWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StaticGridsWindow)
public:
    StaticGridsWindow(Services &services, const WindowHost *host);

    // 4 or 3, as 组合框1 says.
    int cellCount() const;
    QString templatePath() const override;
    SubstitutionList substitutions() const override;

private:
    void switchMode(int item);
};
