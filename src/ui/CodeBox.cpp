/*
 * Stores the code text exactly as set and signals each change; the box itself starts hidden.
 */
#include "CodeBox.h"

CodeBox::CodeBox(QWidget *parent) : QWidget(parent)
{
    setVisible(false);
}

void CodeBox::setText(const QString &text)
{
    m_text = text;
    Q_EMIT textChanged();
}
