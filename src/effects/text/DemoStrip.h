#pragma once

#include <QObject>

class QLabel;
class QTimer;
class QWidget;

// The live demonstration inside a text-effect window: a label that a 10 ms timer moves one pixel
// to the left per tick and sends back to its restart position when it reaches its wrap position.
// The timer ("时钟1") runs only while the window is shown: it starts when the window shows and
// stops when the window is hidden, minimised or closed.
class DemoStrip final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DemoStrip)
public:
    static constexpr int kPeriodMs = 10;

    DemoStrip(QWidget *window, QLabel *label, int wrapX, int restartX);

    QTimer *timer() const { return m_timer; }
    // One tick: at the wrap position the label jumps to the restart position; then it moves one
    // pixel to the left.
    void step();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QLabel *m_label;
    QTimer *m_timer;
    int m_wrapX;
    int m_restartX;
};
