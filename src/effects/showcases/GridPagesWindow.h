#pragma once

#include "effects/EffectWindow.h"

class ImageCheckPanel;

// "商品展示轮播（分页格子）": five tabs with coloured heads, each page a grid of two rows of four
// 220 × 220 px product pictures; the pages change by themselves, sliding or fading.
class GridPagesWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GridPagesWindow)
public:
    GridPagesWindow(Services &services, const WindowHost *host);

    // The group whose radio button is selected, 1 … 5: the one being edited.
    int currentGroup() const;
    // The template of the chosen variant: fade when `选择框2` is ticked, else left-right.
    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    ImageCheckPanel &panel() const { return *m_panel; }

private:
    void bringToFront(int group);

    ImageCheckPanel *m_panel;
};
