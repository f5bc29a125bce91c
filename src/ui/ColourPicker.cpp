/*
 * Keeps one colour value in the 0x00BBGGRR form and paints it as the button's stylesheet
 * background. A click opens a colour dialog, and a valid choice goes through pick, so a dialog
 * choice and a pick from code both repaint and emit colourChanged; display only repaints.
 */
#include "ColourPicker.h"

#include <QColorDialog>

namespace {
// Red comes from the low byte, green from the next and blue from the third: 0x00336699 gives red
// 0x99, green 0x66 and blue 0x33.
QColor toColor(quint32 value) { return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF)); }
} // namespace

ColourPicker::ColourPicker(QWidget *parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, &ColourPicker::choose);
    paintSwatch();
}

void ColourPicker::pick(quint32 value)
{
    // The mask drops the top byte, so 0xFF123456 is stored and reported as 0x123456.
    m_value = value & 0xFFFFFF;
    paintSwatch();
    Q_EMIT colourChanged(m_value);
}

void ColourPicker::display(quint32 value)
{
    m_value = value & 0xFFFFFF;
    paintSwatch();
}

void ColourPicker::choose()
{
    const QColor colour = QColorDialog::getColor(toColor(m_value), window());
    // A cancelled dialog returns an invalid colour, which keeps the value and emits nothing.
    if (colour.isValid())
        pick(quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16);
}

void ColourPicker::paintSwatch()
{
    setStyleSheet(QStringLiteral("ColourPicker { background: %1; border: 1px solid #8a8f99; border-radius: 2px; }")
                      .arg(toColor(m_value).name()));
}
