#pragma once

#include "effects/EffectWindow.h"

// "两行8图放大镜特效": eight product cards in two rows of four (picture, title, price, sales) framed
// in a border colour; the mouse over a picture shows it half as large again under a round lens.
// With "白色背景" chosen the code is wrapped in a table on white.
class MagnifierWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MagnifierWindow)
public:
    static constexpr int kProducts = 8;

    MagnifierWindow(Services &services, const WindowHost *host);

    bool whiteBackground() const;
    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    void generate() override;
};
