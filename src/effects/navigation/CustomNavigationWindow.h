#pragma once

#include "effects/EffectWindow.h"

#include <QList>
#include <QStringList>

// "自定义导航+店招制作": a shop sign picture with a navigation bar of up to eleven labels under
// it, each label with its own text, width, link and colours. A strip across the top of the window
// mirrors the bar at real pixel size while the widths are typed.
class CustomNavigationWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomNavigationWindow)
public:
    static constexpr int kLabels = 11;

    CustomNavigationWindow(Services &services, const WindowHost *host);

    QString templatePath() const override;
    SubstitutionList substitutions() const override;

    // The strip's boxes for width texts and a gap text: box 1 at x 0, each next box one gap after
    // the end of the one before, every width and position truncated toward zero.
    struct StripBox
    {
        int x;
        int width;
    };
    static QList<StripBox> stripLayout(const QStringList &widthTexts, const QString &gapText);
    // The width the strip's eleven boxes take: every width as typed plus the ten gaps between them.
    static double totalWidth(const QStringList &widthTexts, const QString &gapText);

private:
    void layOutStrip();
    void showTotal();
    void unifyColours(const QString &question, const QString &fieldPattern);
    // The code of the labels that have a text, in row order, closing up over empty rows.
    QString labelsCode() const;
};
