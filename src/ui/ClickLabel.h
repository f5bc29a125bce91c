#pragma once

#include <QLabel>

// A caption that acts on a click, like the "＞＞＞" copy label or the centring arrows.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
