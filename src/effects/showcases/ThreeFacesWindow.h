#pragma once

#include "effects/EffectWindow.h"

class ImageCheckPanel;

// "商品展示轮播（三面样式）": four columns side by side, each a small carousel of three big
// pictures over a row of three thumbnails; the pictures slide left and right or fade, as
// `组合框1` says.
class ThreeFacesWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ThreeFacesWindow)
public:
    ThreeFacesWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    ImageCheckPanel &panel() const { return *m_panel; }

private:
    ImageCheckPanel *m_panel;
};
