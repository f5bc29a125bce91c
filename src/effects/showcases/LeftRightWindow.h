#pragma once

#include "effects/EffectWindow.h"

class ImageCheckPanel;

// "商品展示轮播（左右窗口）": two carousels side by side, four products each (a 330 × 350 px
// picture, its title and price) beside a column of four thumbnails that choose the product. The
// products slide up and down or fade, as `组合框1` says.
class LeftRightWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeftRightWindow)
public:
    LeftRightWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    ImageCheckPanel &panel() const { return *m_panel; }

private:
    ImageCheckPanel *m_panel;
};
