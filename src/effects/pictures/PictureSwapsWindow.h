#pragma once

#include "effects/EffectWindow.h"

class ImageCheckPanel;

// "3图/9图/正反/变色/换图特效": product cells of 310 × 460 px with a price and
// a sales count under each picture, on a background colour; the mouse over a
// cell shows its second picture. Three rows of three come in three groups (so
// that three such blocks can share a shop page), one row of three in one form.
class PictureSwapsWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureSwapsWindow)
public:
    PictureSwapsWindow(Services &services, const WindowHost *host);

    bool oneRow() const;
    // The chosen group of the three-row layout, 1 … 3.
    int group() const;
    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    ImageCheckPanel &panel() const { return *m_panel; }

private:
    // Shows the controls of the layout `组合框1` names: all nine rows with the
    // groups, or three.
    void applyLayout();

    ImageCheckPanel *m_panel;
};
