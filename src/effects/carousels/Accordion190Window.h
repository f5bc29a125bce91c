#pragma once

#include "effects/EffectWindow.h"

class ImageCheckPanel;

// "190手风琴轮播代码生成": five products stacked in the 190 px side column, each a title bar over
// its 220 × 220 px picture (scaled into the column) with its price; hovering a bar opens its
// product and folds the others to their bars.
class Accordion190Window final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Accordion190Window)
public:
    Accordion190Window(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    ImageCheckPanel &panel() const { return *m_panel; }

private:
    ImageCheckPanel *m_panel;
};
