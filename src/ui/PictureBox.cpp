/*
 * A label that decodes bytes with QImage and shows the picture scaled to fill itself. Otherwise it
 * clears and, for a failed fetch, shows a wrapped note as both text and tooltip.
 */
#include "PictureBox.h"

#include <QImage>
#include <QPixmap>

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setScaledContents(true);
}

bool PictureBox::showBytes(const QByteArray &bytes)
{
    const QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        clear();
        return false;
    }
    setPixmap(QPixmap::fromImage(image));
    return true;
}

bool PictureBox::showFetched(const QByteArray &bytes, const QString &why)
{
    if (why.isEmpty() && showBytes(bytes)) {
        // A shown picture drops the tooltip an earlier note left.
        setToolTip({});
        return true;
    }
    clear();
    // The fetch's reason wins. Bytes that are not a picture get the fixed note. No bytes and no
    // reason give an empty note, so the box stays blank.
    const QString note = !why.isEmpty() || bytes.isEmpty() ? why : QStringLiteral("这个地址给出的内容不是图片。");
    setWordWrap(true);
    setText(note);
    setToolTip(note);
    return false;
}

bool PictureBox::hasPicture() const { return !pixmap().isNull(); }
