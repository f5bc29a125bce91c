#pragma once

#include <QLabel>
#include <QStringList>

// The one caption line over a table of fields whose words head their columns: "序号  图片A  图片B"
// over the number, picture A and picture B fields. The text stays as given; each word is drawn
// where its column begins, so a proportional font cannot push a word over the column to its left.
// `columns` names the first cell of each column, one per word, siblings under the same window.
class ColumnHeading final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColumnHeading)
public:
    ColumnHeading(const QString &text, const QStringList &columns, QWidget *parent = nullptr);

    // The words of the text, in order.
    QStringList words() const;
    // Where word `index` is drawn, in the heading's own coordinates.
    QRect wordRect(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *column(int index) const;
};
