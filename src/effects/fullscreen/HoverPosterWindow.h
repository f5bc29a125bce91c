#pragma once

#include "effects/EffectWindow.h"

// "全屏海报（单张换图）", the hover poster: one full-width poster whose front picture gives way to
// its back picture while the mouse is over it. Ten code groups ("第1组" … "第10组", codes "a0" …
// "a9") name the poster's trigger, so that several such posters on one page keep apart.
class HoverPosterWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HoverPosterWindow)
public:
    static constexpr int kGroups = 10;

    HoverPosterWindow(Services &services, const WindowHost *host);

    // The radio of group k (1 … 10): the design numbers them out of caption order.
    static QString groupRadio(int group);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
