#pragma once

#include "effects/EffectWindow.h"

class ImageCheckPanel;

// "八图立体感轮播": a carousel of eight pictures of 610 × 432 px; the picture shown stands in the
// middle of a 950 px stage, its two neighbours turned away at its sides, so the eight seem to
// stand on a turning ring. Arrows and a row of dots switch, and it turns by itself.
class EightPicture3DWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EightPicture3DWindow)
public:
    static constexpr int kPictures = 8;

    EightPicture3DWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    ImageCheckPanel &panel() const { return *m_panel; }

private:
    ImageCheckPanel *m_panel;
};
