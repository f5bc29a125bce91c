#pragma once

#include "effects/EffectWindow.h"

class DemoStrip;

// "滚动条制作": a marquee for any content the shop owner types or pastes (text, picture code,
// table code), with pictures appended one at a time, a direction, a speed, a text size and colour,
// and either no size limit or a fixed-size box.
class ScrollingTextWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScrollingTextWindow)
public:
    ScrollingTextWindow(Services &services, const WindowHost *host);

    DemoStrip *demoStrip() const { return m_strip; }
    bool fixedSize() const;
    QString templatePath() const override;
    SubstitutionList substitutions() const override;

private:
    void addPicture();
    // The attribute text of the checked direction radio (its hidden label).
    QString directionAttribute() const;

    DemoStrip *m_strip;
};
