/*
 * Hosts the shared full-screen carousel editor in its own window. The window supplies the editor's
 * twin control table and rows, then sets the starting illustration and combo box choice. Template
 * and substitutions are handed to the editor.
 */
#include "TwinCarouselWindow.h"

#include "FullscreenCarouselEditor.h"

#include "ui/drawings/Banners.h"
#include "ui/PictureBox.h"
#include "effects/WindowHost.h"

#include <QComboBox>

TwinCarouselWindow::TwinCarouselWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::TwinCarousel,
                    .title = QStringLiteral("全屏轮播（带缩略图/箭头）"),
                    .demonstration = {},
                    .size = QSize(745, 626),
                    .controls = FullscreenCarouselEditor::twinControls(),
                    .rows = FullscreenCarouselEditor::rows(FullscreenCarouselEditor::Variant::Twin)}),
      m_editor(new FullscreenCarouselEditor(kit(), FullscreenCarouselEditor::Variant::Twin,
                                            host ? host->arrowMaterial() : MaterialLink{}))
{
    form().get<PictureBox>(QStringLiteral("图片框2图"))->setPixmap(drawings::carouselIllustration(QSize(745, 196)));
    // Starts the combo box on its third entry.
    form().get<QComboBox>(QStringLiteral("组合框1"))->setCurrentIndex(2);
}

QString TwinCarouselWindow::templatePath() const { return m_editor->templatePath(); }

SubstitutionList TwinCarouselWindow::substitutions() const { return m_editor->substitutions(); }
