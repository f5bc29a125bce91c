#include "ThumbnailRows.h"

#include "gen/Constants.h"

QString copyTooltip() { return QStringLiteral("把大图地址复制到小图地址"); }

QStringList ThumbnailRows::row(int n) const
{
    return {numbered(big, n, nameDigits), numbered(small, n, nameDigits), numbered(links, n, nameDigits)};
}

QList<EffectKit::ImageField> ThumbnailRows::imageFields() const
{
    QList<EffectKit::ImageField> fields;
    for (int n = 1; n <= count; ++n)
        fields.append({numbered(big, n, nameDigits), QStringLiteral("当前图片：大图地址 编号") + padded(n, numberDigits)});
    for (int n = 1; n <= count; ++n)
        fields.append({numbered(small, n, nameDigits), QStringLiteral("当前图片：小图地址 编号") + padded(n, numberDigits)});
    return fields;
}

QList<QPair<QString, QString>> ThumbnailRows::copies() const
{
    QList<QPair<QString, QString>> pairs;
    for (int n = 1; n <= count; ++n)
        pairs.append({numbered(big, n, nameDigits), numbered(small, n, nameDigits)});
    return pairs;
}

ControlTable ThumbnailRows::controls(const QString &group, QRect place, const QString &linkText) const
{
    using K = ControlRow::Kind;
    // Three columns in the group's width: the big address the widest, the link the narrowest.
    const int left = 46, gap = 8, room = place.width() - left - 2 * gap - 12;
    const int bigWidth = room * 38 / 100, smallWidth = room * 32 / 100, linkWidth = room - bigWidth - smallWidth;
    const int smallLeft = left + bigWidth + gap, linkLeft = smallLeft + smallWidth + gap;
    place.setHeight(height());
    ControlTable table{
        {K::Group, group, place},
        {K::Label, {}, {10, 10, 30, 16}, "编号", 0, group, {numbered(QStringLiteral("编号%1"), 1, numberDigits)}},
        {K::Label, {}, {left + 20, 10, bigWidth - 80, 16}, bigCaption, 0, group, {numbered(big, 1, nameDigits)}},
        {K::ClickLabel, copyLabel, {smallLeft - 46, 10, 40, 16}, "＞＞＞", 0, group, {}, -1, copyTooltip()},
        {K::Label, {}, {smallLeft + 20, 10, smallWidth - 20, 16}, smallCaption, 0, group, {numbered(small, 1, nameDigits)}},
        {K::Label, {}, {linkLeft + 10, 10, linkWidth - 10, 16}, linkCaption, 0, group, {numbered(links, 1, nameDigits)}},
    };
    table += expand({K::Label, "编号%1", count, numberDigits, {10, 36, 32, 16}, {0, 30},
                     [this](int n) { return padded(n, numberDigits); }, 0, group});
    table += expand({K::Edit, big, count, nameDigits, {left, 32, bigWidth, 24}, {0, 30},
                     [this](int n) { return constants::samplePicture(bigSample, n); }, 0, group});
    table += expand({K::Edit, small, count, nameDigits, {smallLeft, 32, smallWidth, 24}, {0, 30}, {}, 0, group});
    table += expand({K::Edit, links, count, nameDigits, {linkLeft, 32, linkWidth, 24}, {0, 30},
                     [linkText](int) { return linkText; }, 0, group});
    return table;
}
