#pragma once

#include "effects/EffectWindow.h"

// "全屏海报轮播（方格导航）": three full-width posters that fade into each other, centred on the
// 950 px column by a pixel shift that follows the poster width, with three square navigation
// points painted in one of six colours (the lit square shows the colour and its picture; "透明"
// shows the poster through it).
class PosterGridWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PosterGridWindow)
public:
    static constexpr int kPosters = 3;

    PosterGridWindow(Services &services, const WindowHost *host);

    struct NavigationColour
    {
        QString radio;
        QString colour;  // "#RRGGBB", empty for "透明"
        QString picture; // the navigation picture's address, empty for "透明"
    };
    // Each colour radio with its colour and navigation picture. The pictures are one-pixel images
    // of the colour in data: addresses, so the squares need no picture host and show offline.
    static const QList<NavigationColour> &navigationColours();

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
