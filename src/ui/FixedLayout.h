#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// A window whose controls sit at fixed places: its size is fixed and it cannot be maximised or
// made full screen (its content would stay in the top-left corner of a grey area). Its title
// bar offers no maximise button, and a request from elsewhere (a double click on the title, the
// window manager's keys) is undone.
class FixedLayout final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FixedLayout)
public:
    // Fixes `window` at `size`; calling it again (a page that narrows the window) sets a new size.
    static void apply(QWidget *window, QSize size);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
