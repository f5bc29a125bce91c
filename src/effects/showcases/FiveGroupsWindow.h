#pragma once

#include "effects/EffectWindow.h"

class ImageCheckPanel;

// "商品展示轮播（五组对比）": five pairs of 402 × 556 px pictures, one on either side of a middle
// column that holds a theme picture, the five pair titles and a second theme picture. Pointing at
// a title shows its pair; the pairs also change by themselves.
class FiveGroupsWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FiveGroupsWindow)
public:
    FiveGroupsWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    ImageCheckPanel &panel() const { return *m_panel; }

private:
    ImageCheckPanel *m_panel;
};
