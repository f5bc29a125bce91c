#pragma once

#include "ui/NamedControls.h"

#include <QWidget>

// The small "正在生成..." window shown while code is generated. It has no behaviour.
class ProgressNotice : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressNotice(QWidget *over = nullptr);

private:
    NamedControls m_named{this};
};
