#pragma once

#include "effects/EffectWindow.h"

class ImageCheckPanel;

// "12小图带轮播大图显示": twelve 120 × 120 px thumbnails at the right switch a 420 × 376 px big
// picture at the left; the pictures are checked in the window's own panel.
class TwelveThumbnailsWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TwelveThumbnailsWindow)
public:
    TwelveThumbnailsWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;

private:
    ImageCheckPanel *m_panel = nullptr;
};
