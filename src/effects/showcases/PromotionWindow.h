#pragma once

#include "effects/EffectWindow.h"

// "商品展示轮播（活动促销）": three products on a 950 px promotion carousel. The big slide shows the
// current price under the badge "抢购价", three numbered reasons, the title and the 318 × 318
// picture; three small cards beside it (picture, title, struck-out regular price) choose the slide
// under the mouse. Two visual styles, each with its sample picture.
class PromotionWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PromotionWindow)
public:
    PromotionWindow(Services &services, const WindowHost *host);

    // 1 or 2, as 组合框_风格 says.
    int style() const;
    QString templatePath() const override;
    SubstitutionList substitutions() const override;

private:
    // Shows the style's sample picture and resets the small-title colour to the style's own.
    void chooseStyle(int item);
};
