#pragma once

#include "effects/EffectWindow.h"

class ImageCheckPanel;

// "商品展示轮播（8款热销）": eight products sliding one at a time (picture, headline, title, price,
// sales and favourites, link badges) above a row of eight thumbnails that choose the slide.
class HotSellersWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HotSellersWindow)
public:
    HotSellersWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;
    ImageCheckPanel &panel() const { return *m_panel; }

private:
    // The shop address that the titles and thumbnails link to is the main window's, read when the
    // code is generated.
    const WindowHost *m_host;
    ImageCheckPanel *m_panel;
};
