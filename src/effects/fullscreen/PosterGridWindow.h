#pragma once

#include "effects/EffectWindow.h"

// "全屏海报轮播（方格导航）": three full-width posters that fade into each other, centred on the
// 950 px column by a pixel shift that follows the poster width, with three square navigation
// points painted in one of six colours (the lit square shows the colour's picture; "透明"
// shows the poster through it).
class PosterGridWindow : public EffectWindow
{
    Q_OBJECT
public:
    static constexpr int kPosters = 3;

    PosterGridWindow(Services &services, const WindowHost *host);

    // The navigation picture of each colour radio, "透明" with none.
    static const QList<QPair<QString, QString>> &navigationColours();

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
