#pragma once

#include "effects/EffectWindow.h"

class ImageCheckPanel;

// "三格单排换图效果": one row of three 310 px cells of a chosen height; the
// mouse over a cell shows its second picture in place of the first. Ten groups
// give the same effect under class names of their own, so that up to ten such
// rows can share one shop page.
class ThreeCellSwapWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ThreeCellSwapWindow)
public:
    static constexpr int kGroups = 10;

    ThreeCellSwapWindow(Services &services, const WindowHost *host);

    // The chosen group, 1 … 10.
    int group() const;
    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    ImageCheckPanel &panel() const { return *m_panel; }

private:
    ImageCheckPanel *m_panel;
};
