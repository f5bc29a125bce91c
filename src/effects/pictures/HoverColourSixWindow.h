#pragma once

#include "effects/EffectWindow.h"

// "鼠标滑动变色6图": six product cards in a row (picture, title bar, price bar, description); the
// mouse over a card turns it into its hover colours: the title bar takes the price colour, the
// price bar the title colour, and the card's ground the price colour.
class HoverColourSixWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HoverColourSixWindow)
public:
    static constexpr int kProducts = 6;

    HoverColourSixWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
