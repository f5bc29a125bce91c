/*
 * Builds the shared rows of the thumbnail carousels from a ThumbnailRows description: a column of
 * row numbers and three edit columns (big picture, thumbnail, link), with captions and the "＞＞＞"
 * copy label above them in one group box. Columns splits the group's width among the three edit
 * columns, and every family method rebuilds its NumberedRows from the struct's fields, so copies()
 * and controls() use the same names as families(). Rows start at y 32 and are 30 px apart.
 */
#include "ThumbnailRows.h"

#include "gen/Constants.h"

QString copyTooltip() { return QStringLiteral("把大图地址复制到小图地址"); }

namespace {

// Three columns in the group's width: the big address the widest, the link the narrowest.
struct Columns
{
    // Integer division, with the link column taking the remainder, so the three columns fill
    // `room` exactly; for width 720: room = 720 − 46 − 16 − 12 = 646, big 245, small 206, link
    // 195, smallLeft 299, linkLeft 513.
    explicit Columns(int width)
        : room(width - left - 2 * gap - 12), bigWidth(room * 38 / 100), smallWidth(room * 32 / 100),
          linkWidth(room - bigWidth - smallWidth), smallLeft(left + bigWidth + gap), linkLeft(smallLeft + smallWidth + gap)
    {
    }
    // `left` leaves room for the number labels, which sit at x 10 and are 32 px wide.
    static constexpr int left = 46, gap = 8;
    int room, bigWidth, smallWidth, linkWidth, smallLeft, linkLeft;
};

} // namespace

NumberedRows ThumbnailRows::bigRows() const
{
    using K = ControlRow::Kind;
    const Columns c(place.width());
    // Copied to a local so the lambda captures the value and not this object.
    const constants::Sample sample = bigSample;
    return NumberedRows{{K::Edit, big, count, nameDigits, {Columns::left, 32, c.bigWidth, 24}, {0, 30},
                         [sample](int n) { return constants::samplePicture(sample, n); }, 0, group}}
        .fills(bigWord, wordDigits)
        .clearedBy()
        .picture(QStringLiteral("当前图片：大图地址 编号"), numberDigits);
}

NumberedRows ThumbnailRows::smallRows() const
{
    using K = ControlRow::Kind;
    const Columns c(place.width());
    return NumberedRows{{K::Edit, small, count, nameDigits, {c.smallLeft, 32, c.smallWidth, 24}, {0, 30}, {}, 0, group}}
        .fills(smallWord, wordDigits)
        .clearedBy()
        .picture(QStringLiteral("当前图片：小图地址 编号"), numberDigits);
}

NumberedRows ThumbnailRows::linkRows() const
{
    using K = ControlRow::Kind;
    const Columns c(place.width());
    const QString text = linkText;
    return NumberedRows{{K::Edit, links, count, nameDigits, {c.linkLeft, 32, c.linkWidth, 24}, {0, 30},
                         [text](int) { return text; }, 0, group}}
        .fills(linkWord, wordDigits)
        .shopLink()
        .clearedBy();
}

NumberedRows ThumbnailRows::numberRows() const
{
    using K = ControlRow::Kind;
    // Each label shows its row number padded to numberDigits, e.g. "001" for row 1 with three
    // digits.
    return NumberedRows{{K::Label, "编号%1", count, numberDigits, {10, 36, 32, 16}, {0, 30},
                         [digits = numberDigits](int n) { return padded(n, digits); }, 0, group}};
}

// Pairs row n's big field with row n's thumbnail field for rows 1 to count.
QList<QPair<QString, QString>> ThumbnailRows::copies() const
{
    QList<QPair<QString, QString>> pairs;
    const NumberedRows from = bigRows(), to = smallRows();
    for (int n = 1; n <= count; ++n)
        pairs.append({from.name(n), to.name(n)});
    return pairs;
}

ControlTable ThumbnailRows::controls() const
{
    using K = ControlRow::Kind;
    const Columns c(place.width());
    // The given place's height is replaced by height(); for 5 rows that is 32 + 120 + 24 + 10 =
    // 186.
    QRect box = place;
    box.setHeight(height());
    ControlTable table{
        {K::Group, group, box},
        {K::Label, {}, {10, 10, 30, 16}, "编号", 0, group, {numbered(QStringLiteral("编号%1"), 1, numberDigits)}},
        {K::Label, {}, {Columns::left + 20, 10, c.bigWidth - 80, 16}, bigCaption, 0, group, {numbered(big, 1, nameDigits)}},
        {K::ClickLabel, copyLabel, {c.smallLeft - 46, 10, 40, 16}, "＞＞＞", 0, group, {}, -1, copyTooltip()},
        {K::Label, {}, {c.smallLeft + 20, 10, c.smallWidth - 20, 16}, smallCaption, 0, group, {numbered(small, 1, nameDigits)}},
        {K::Label, {}, {c.linkLeft + 10, 10, c.linkWidth - 10, 16}, linkCaption, 0, group, {numbered(links, 1, nameDigits)}},
    };
    // The tables go in column order: numbers, big pictures, thumbnails, links.
    return table + numberRows().controls() + bigRows().controls() + smallRows().controls() + linkRows().controls();
}
