#pragma once

#include "effects/EffectWindow.h"

// "多图背景纵向切换": a full-width front picture that scrolls up and away over a back picture that
// stays, and comes back; centred from the middle of the page like the single-picture poster.
class VerticalBackgroundsWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VerticalBackgroundsWindow)
public:
    VerticalBackgroundsWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
