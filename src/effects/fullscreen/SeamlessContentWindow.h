#pragma once

#include "effects/EffectWindow.h"

// "自定义内容区无缝对接": any pasted code in a box of the module's width and height, lifted by the
// upward shift over the gap the shop leaves above a module, so it joins its neighbour.
class SeamlessContentWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SeamlessContentWindow)
public:
    SeamlessContentWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
