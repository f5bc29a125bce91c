#include "BarRole.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

void markBarRole(QWidget *button, const char *role)
{
    if (!button)
        return;
    button->setProperty("barRole", QString::fromLatin1(role));
    // A control polished already takes the rules of its new role now.
    button->style()->unpolish(button);
    button->style()->polish(button);
}
