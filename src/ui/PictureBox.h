#pragma once

#include <QLabel>

// Shows picture bytes scaled into its place; anything that is not a picture leaves it empty.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Returns whether the bytes held a picture.
    bool showBytes(const QByteArray &bytes);
    bool hasPicture() const;
};
