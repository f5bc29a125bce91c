#pragma once

#include "ui/Control.h"
#include "ui/EffectInputs.h"

#include <QObject>

struct ViewerCheck;

// The flagship full-screen carousel with thumbnails and arrows. Its editor lives on the main
// window's first page and, nearly unchanged, in the twin window; both share the names of their
// controls and this behaviour.
class FullscreenCarouselEditor : public QObject
{
    Q_OBJECT
public:
    enum class Variant {
        Flagship, // centring from a numeric field with step arrows; templates with empty src
        Twin,     // centring from the preset combo only; templates with the transparent src
    };

    FullscreenCarouselEditor(EffectInputs &page, Variant variant);

    // Controls of the flagship page, placed on the tab page named `page`.
    static ControlTable flagshipControls(const QString &page);
    static ControlTable twinControls();

    // The code for the current inputs, as generation puts it on the clipboard.
    SubstitutionList substitutions() const;
    QString templatePath() const;
    int imageCount() const;

    // "箭头素材": the archive's password, and on OK its address in the browser.
    static void offerArrowMaterial(EffectInputs &page);
    // "不显示" or the two arrow pictures, as both arrow windows substitute them.
    static SubstitutionList arrowSteps(const EffectInputs &page);

    static QStringList clearedFields();
    static QString clearQuestion();

    // How "预览图片" uses the image viewer; the flagship page and the twin check alike.
    static ViewerCheck imageCheck();

private:
    void wire();
    void onImageHeightChanged();
    void onThumbnailHeightChanged();
    void stepCentring(int delta);
    QString centring() const;

    EffectInputs &m_inputs;
    Variant m_variant;
};
