#pragma once

#include "effects/EffectWindow.h"

// "全屏背景（悬浮固屏）": a background picture and colour for the whole shop page, as a style
// sheet for the navigation bar's display settings. Four modes: fixed to the screen or scrolling
// with the page, tiled or not.
class FloatingBackgroundWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FloatingBackgroundWindow)
public:
    FloatingBackgroundWindow(Services &services, const WindowHost *host);

    // The mode radios in caption order, each with its style sheet.
    static const QList<QPair<QString, QString>> &modes();

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
