#pragma once

#include "effects/EffectWindow.h"

class ImageCheckPanel;

// "6图不规则鼠标移至换图": six product pictures in two rows of uneven cells (a
// wide cell and two narrow ones above, the other way round below); the mouse
// over a cell shows its second picture.
class IrregularSixWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IrregularSixWindow)
public:
    IrregularSixWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    ImageCheckPanel &panel() const { return *m_panel; }

private:
    ImageCheckPanel *m_panel;
};
