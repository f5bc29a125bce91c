#pragma once

#include "effects/EffectWindow.h"

class FullscreenCarouselEditor;

// "全屏轮播（带缩略图/箭头）" with thumbnail fields: the flagship editor in a window of its own,
// centred by a preset instead of a number.
class TwinCarouselWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TwinCarouselWindow)
public:
    TwinCarouselWindow(Services &services, const WindowHost *host);

    FullscreenCarouselEditor &editor() { return *m_editor; }
    // The editor generates, as it does on the main window's first page.
    QString templatePath() const override;
    SubstitutionList substitutions() const override;

private:
    FullscreenCarouselEditor *m_editor;
};
