#pragma once

#include "gen/Substitution.h"
#include "effects/EffectWindow.h"

struct MaterialLink;
struct ViewerCheck;

// "全屏轮播（带缩略图/箭头）" without thumbnails: a full-screen poster carousel with two arrows,
// for 2 to 6 pictures, centred by a pixel offset computed from the picture width.
class PosterCarouselWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PosterCarouselWindow)
public:
    PosterCarouselWindow(Services &services, const WindowHost *host);

    int imageCount() const;
    QString templatePath() const override;
    SubstitutionList substitutions() const override;

    // How "预览图片" uses the image viewer.
    static ViewerCheck imageCheck();

private:
    static ControlTable controls();
    void wire(const MaterialLink &arrows);
};
