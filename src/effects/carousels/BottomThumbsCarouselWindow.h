#pragma once

#include "effects/EffectWindow.h"

// "图片轮播（底部缩略图）": five big pictures over a strip of their five thumbnails; the pictures
// slide up and down or fade, and hovering a thumbnail shows its picture.
class BottomThumbsCarouselWindow : public EffectWindow
{
    Q_OBJECT
public:
    BottomThumbsCarouselWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
