#include "TwinCarouselWindow.h"

#include "FullscreenCarouselEditor.h"

#include "ui/Artwork.h"
#include "ui/PictureBox.h"
#include "ui/WindowHost.h"

#include <QComboBox>

TwinCarouselWindow::TwinCarouselWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::TwinCarousel, QSize(745, 626), FullscreenCarouselEditor::twinControls(),
                    familyNames(QStringLiteral("编辑框_链接%1"), 6, 2), {}, QStringLiteral("按钮_生成代码"),
                    false}),
      m_editor(new FullscreenCarouselEditor(kit(), FullscreenCarouselEditor::Variant::Twin,
                                            host ? host->arrowMaterial() : MaterialLink{}))
{
    form().get<PictureBox>(QStringLiteral("图片框2图"))->setPixmap(artwork::carouselIllustration(QSize(745, 196)));
    form().get<QComboBox>(QStringLiteral("组合框1"))->setCurrentIndex(2);
}

QString TwinCarouselWindow::templatePath() const { return m_editor->templatePath(); }

SubstitutionList TwinCarouselWindow::substitutions() const { return m_editor->substitutions(); }
