/*
 * Sets up the twin variant of the fullscreen carousel window: the base window gets its title,
 * size, controls and link-field names, the editor drives its page, and two controls get starting
 * values.
 */
#include "TwinCarouselWindow.h"

#include "FullscreenCarousel.h"

#include "app/Artwork.h"
#include "ui/PictureBox.h"

#include <QComboBox>

TwinCarouselWindow::TwinCarouselWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {QStringLiteral("全屏轮播（带缩略图/箭头）"), QSize(745, 626), FullscreenCarouselEditor::twinControls(),
                    familyNames(QStringLiteral("编辑框_链接%1"), 6, 2)}),
      m_editor(new FullscreenCarouselEditor(page(), FullscreenCarouselEditor::Variant::Twin))
{
    form().get<PictureBox>(QStringLiteral("图片框2图"))->setPixmap(artwork::carouselIllustration(QSize(745, 196)));
    form().get<QComboBox>(QStringLiteral("组合框1"))->setCurrentIndex(2);
}
