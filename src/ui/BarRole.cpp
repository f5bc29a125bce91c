#include "BarRole.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <algorithm>

void markBarRole(QWidget *button, const char *role, BarPlace place)
{
    if (!button)
        return;
    button->setProperty("barRole", QString::fromLatin1(role));
    if (qstrcmp(role, "generate") == 0 && place == BarPlace::Unified) {
        // One size everywhere, in the middle of its row. A wider button keeps its right edge (the
        // bar's end) and a narrower one its left edge, as far as its parent's edge allows: the
        // button grows into the bar's end, not over a neighbour, and nothing else moves.
        const QRect was = button->geometry();
        const QSize size = bar::kGenerateSize;
        int left = was.width() > size.width() ? was.right() + 1 - size.width() : was.left();
        if (const QWidget *parent = button->parentWidget())
            left = std::min(left, parent->width() - size.width());
        button->setGeometry(QRect(QPoint(left, was.top() + (was.height() - size.height()) / 2), size));
    }
    // A control polished already takes the rules of its new role now.
    button->style()->unpolish(button);
    button->style()->polish(button);
}
