#pragma once

#include "effects/EffectWindow.h"

// "图片轮播（底部缩略图）": five big pictures over a strip of their five thumbnails; the pictures
// slide up and down or fade, and hovering a thumbnail shows its picture.
class BottomThumbnailsWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BottomThumbnailsWindow)
public:
    BottomThumbnailsWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
};
