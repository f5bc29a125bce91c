#include "NumberedRows.h"

NumberedRows NumberedRows::fills(const QString &templateWord, int digits) const
{
    NumberedRows rows = *this;
    rows.word = templateWord;
    rows.wordDigits = digits;
    return rows;
}

NumberedRows NumberedRows::shopLink() const
{
    NumberedRows rows = *this;
    rows.link = true;
    return rows;
}

NumberedRows NumberedRows::clearedBy(const QString &button) const
{
    NumberedRows rows = *this;
    rows.clearButtons.append(button);
    return rows;
}

NumberedRows NumberedRows::picture(const QString &hintText, int digits, std::optional<int> checkFrameLeft) const
{
    NumberedRows rows = *this;
    rows.pictures = true;
    rows.hint = hintText;
    rows.hintDigits = digits;
    rows.frameLeft = checkFrameLeft;
    return rows;
}

NumberedRows NumberedRows::followsCount(int shownAlways) const
{
    NumberedRows rows = *this;
    rows.alwaysShown = shownAlways;
    return rows;
}

NumberedRows NumberedRows::greysBeyondCount(int shownAlways) const
{
    NumberedRows rows = followsCount(shownAlways);
    rows.greyedBeyond = true;
    return rows;
}

namespace rowRoles {

QStringList linkFields(const QList<NumberedRows> &families)
{
    QStringList names;
    for (const NumberedRows &family : families)
        if (family.link)
            names += family.names();
    return names;
}

QStringList clearedBy(const QList<NumberedRows> &families, const QString &button)
{
    QStringList names;
    for (const NumberedRows &family : families)
        if (family.clearButtons.contains(button))
            names += family.names();
    return names;
}

QStringList pictureNames(const QList<NumberedRows> &families)
{
    QStringList names;
    for (const NumberedRows &family : families)
        if (family.isPicture())
            names += family.names();
    return names;
}

QList<EffectKit::ImageField> imageFields(const QList<NumberedRows> &families)
{
    QList<EffectKit::ImageField> fields;
    for (const ImageCheckPanel::Field &field : checkFields(families))
        fields.append({field.name, field.caption});
    return fields;
}

QList<ImageCheckPanel::Field> checkFields(const QList<NumberedRows> &families)
{
    QList<ImageCheckPanel::Field> fields;
    for (const NumberedRows &family : families) {
        if (!family.isPicture())
            continue;
        for (int k = 0; k < family.family.count; ++k) {
            const int number = family.family.firstNumber + k;
            const QString caption = family.hint.isEmpty() ? QString() : family.hint + padded(number, family.hintDigits);
            fields.append({family.name(number), caption, family.frameLeft});
        }
    }
    return fields;
}

namespace {

QList<QStringList> rowsFollowingTheCount(const QList<NumberedRows> &families, bool greyed)
{
    QList<QStringList> rows;
    for (const NumberedRows &family : families) {
        if (family.alwaysShown < 0 || family.greyedBeyond != greyed)
            continue;
        for (int k = 0; k < family.family.count; ++k) {
            if (rows.size() <= k)
                rows.append(QStringList());
            if (k >= family.alwaysShown)
                rows[k].append(family.name(family.family.firstNumber + k));
        }
    }
    return rows;
}

} // namespace

QList<QStringList> countedRows(const QList<NumberedRows> &families) { return rowsFollowingTheCount(families, false); }

QList<QStringList> greyedRows(const QList<NumberedRows> &families) { return rowsFollowingTheCount(families, true); }

SubstitutionList steps(const EffectKit &inputs, const NumberedRows &family)
{
    SubstitutionList list;
    if (family.word.isEmpty())
        return list;
    for (int k = 0; k < family.family.count; ++k) {
        const int number = family.family.firstNumber + k;
        list.append(inputs.fromControl(numbered(family.word, number, family.wordDigits), family.name(number)));
    }
    return list;
}

SubstitutionList steps(const EffectKit &inputs, const QList<NumberedRows> &families)
{
    SubstitutionList list;
    for (const NumberedRows &family : families)
        list += steps(inputs, family);
    return list;
}

} // namespace rowRoles
