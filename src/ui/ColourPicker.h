#pragma once

#include <QPushButton>

// A small button that shows its colour and lets the user pick another one; it reports colours as
// colour values 0x00BBGGRR, the form every colour field pairing expects.
class ColourPicker final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColourPicker)
public:
    explicit ColourPicker(QWidget *parent = nullptr);

    quint32 colourValue() const { return m_value; }
    // Takes `value` as if the user had picked it: the button repaints and colourChanged fires.
    void pick(quint32 value);
    // Shows `value` without reporting it.
    void display(quint32 value);

Q_SIGNALS:
    void colourChanged(quint32 value);

private:
    void choose();
    void paintSwatch();

    quint32 m_value = 0;
};
