#pragma once

#include "effects/EffectWindow.h"

class DemoStrip;

// "仿LED显示屏滚动公告特效": a notice that scrolls over a background picture like an LED display
// board, linked, in a chosen text colour and size.
class LedNoticeWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LedNoticeWindow)
public:
    LedNoticeWindow(Services &services, const WindowHost *host);

    DemoStrip *demoStrip() const { return m_strip; }
    QString templatePath() const override;
    SubstitutionList substitutions() const override;

private:
    DemoStrip *m_strip;
};
