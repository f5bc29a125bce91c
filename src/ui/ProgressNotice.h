#pragma once

#include "ui/ControlForm.h"

#include <QWidget>

// The small "正在生成..." window shown while code is generated. It has no behaviour.
class ProgressNotice final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressNotice)
public:
    explicit ProgressNotice(QWidget *over = nullptr);

private:
    ControlForm m_form{this};
};
