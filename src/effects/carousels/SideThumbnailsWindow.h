#pragma once

#include "effects/EffectWindow.h"

// "图片轮播（带缩略图）": 2 to 5 big pictures with a row of their thumbnails placed freely over
// them (size and offsets in the window); hovering a thumbnail shows its picture.
class SideThumbnailsWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SideThumbnailsWindow)
public:
    SideThumbnailsWindow(Services &services, const WindowHost *host);

    int imageCount() const;
    QString templatePath() const override;
    SubstitutionList substitutions() const override;

private:
    void onBigHeightChanged();
    void placeThumbnailsTop();
    void onThumbnailWidthChanged();
    void onCountSelected(int index);
};
