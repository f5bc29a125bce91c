#pragma once

#include <QObject>
#include <QPixmap>

class QLabel;
class QTimer;

// The animated picture of the drop-down navigation: the mouse walks along a bar, each item it
// rests on takes its mouse-over look and opens its menu, the all-categories menu opens a second
// level. Frames are drawn, not loaded; they change only while the picture is shown.
class DropDownDemo final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DropDownDemo)
public:
    static constexpr int kFrameMs = 700;
    static constexpr int kFrames = 8;

    explicit DropDownDemo(QLabel *picture);

    int frame() const { return m_frame; }
    QTimer *timer() const { return m_timer; }
    // Frame `n` of the animation at `size`.
    static QPixmap draw(int n, QSize size);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void next();

    QLabel *m_picture;
    QTimer *m_timer;
    int m_frame = 0;
};
