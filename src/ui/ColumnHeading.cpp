/*
 * Splits the heading's text into words on runs of whitespace and draws each word at the left edge
 * of the column named for it. Columns are found by object name anywhere under the same window, and
 * their window positions are turned into the heading's own coordinates. paintEvent replaces
 * QLabel's drawing, so the text stays stored as given.
 */
#include "ColumnHeading.h"

#include <QPainter>
#include <QRegularExpression>

ColumnHeading::ColumnHeading(const QString &text, const QStringList &columns, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setProperty("heads", columns);
}

QStringList ColumnHeading::words() const
{
    // Static, so the pattern is compiled once and shared by every heading.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text().split(blanks, Qt::SkipEmptyParts);
}

QWidget *ColumnHeading::column(int index) const
{
    const QStringList columns = property("heads").toStringList();
    // An index outside the list of column names gives no column.
    if (index < 0 || index >= columns.size() || !window())
        return nullptr;
    // findChild searches the whole window recursively and gives null when no widget has that name.
    return window()->findChild<QWidget *>(columns[index]);
}

QRect ColumnHeading::wordRect(int index) const
{
    const QStringList all = words();
    if (index < 0 || index >= all.size())
        return {};
    const int width = fontMetrics().horizontalAdvance(all[index]);
    QWidget *cell = column(index);
    // Without its column (a heading with more words than columns) a word follows the one before.
    int x = 0;
    // Both origins are mapped into window coordinates and subtracted, plus 2 pixels: a column at
    // window x 150 under a heading at window x 100 puts the word at 52.
    if (cell)
        x = cell->mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x() + 2;
    else if (index > 0)
        x = wordRect(index - 1).right() + fontMetrics().horizontalAdvance(u' ') * 2;
    return {x, 0, width, height()};
}

void ColumnHeading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QStringList all = words();
    for (int i = 0; i < all.size(); ++i)
        painter.drawText(wordRect(i), Qt::AlignLeft | Qt::AlignVCenter, all[i]);
}
