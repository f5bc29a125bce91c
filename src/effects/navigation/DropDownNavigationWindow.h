#pragma once

#include "effects/EffectWindow.h"

class DropDownDemo;

// "导航+下拉菜单变色特效": the looks of a navigation bar with drop-down menus, the bar, its
// all-categories entry and two levels of menus, each with a normal and a mouse-over look drawn
// from a picture or a colour (one mode for the whole window), and the text colour of each.
class DropDownNavigationWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DropDownNavigationWindow)
public:
    static constexpr int kLooks = 8;

    DropDownNavigationWindow(Services &services, const WindowHost *host);

    bool colourMode() const;
    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    DropDownDemo &demo() const { return *m_demo; }

private:
    void showMode(bool colour);
    void showDemo(bool shown);

    DropDownDemo *m_demo;
};
