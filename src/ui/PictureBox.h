#pragma once

#include <QLabel>

// Shows picture bytes scaled into its place; anything that is not a picture leaves it empty.
class PictureBox final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureBox)
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Returns whether the bytes held a picture.
    bool showBytes(const QByteArray &bytes);
    // The bytes of a fetch, or, when they are no picture, a small note saying why: `why` from the
    // fetch, or that the address gave something other than a picture. No note for no bytes and no
    // reason (nothing was asked). Returns whether a picture is shown.
    bool showFetched(const QByteArray &bytes, const QString &why);
    bool hasPicture() const;
};
