#pragma once

#include "ui/ControlRow.h"
#include "ui/EffectKit.h"
#include "ui/Materials.h"
#include "ui/NumberedRows.h"

#include <QObject>

struct ViewerCheck;

// The flagship full-screen carousel with thumbnails and arrows. Its editor lives on the main
// window's first page and, nearly unchanged, in the twin window; both share the names of their
// controls and this behaviour.
class FullscreenCarouselEditor final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FullscreenCarouselEditor)
public:
    enum class Variant {
        Flagship, // centring from a numeric field with step arrows; templates with empty src
        Twin,     // centring from the preset combo only; templates with the transparent src
    };

    // `arrows` is what "箭头素材" opens (the host's arrow material).
    FullscreenCarouselEditor(EffectKit &page, Variant variant, const MaterialLink &arrows);

    // Controls of the flagship page, placed on the tab page named `page`.
    static ControlTable flagshipControls(const QString &page);
    static ControlTable twinControls();

    // The code for the current inputs, as generation puts it on the clipboard.
    SubstitutionList substitutions() const;
    QString templatePath() const;
    int imageCount() const;

    // "箭头素材" (`超级按钮_箭头素材下载`) of either arrow window: enabled when there is an arrow
    // material (else a tooltip says why), and a click offers it: the installed folder, or an
    // agent's archive with its password, opened on OK.
    static void wireArrowMaterial(EffectKit &page, const MaterialLink &arrows);
    // "不显示" or the two arrow pictures, as both arrow windows substitute them.
    static SubstitutionList arrowSteps(const EffectKit &page);

    // The image rows of either editor: big pictures, thumbnails and links, in the order of their
    // steps; they differ only in their places.
    static QList<NumberedRows> rows(Variant variant);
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

    EffectKit &m_kit;
    Variant m_variant;
    MaterialLink m_arrows;
    QList<NumberedRows> m_rows; // the image rows' families, then the row numbers
};
