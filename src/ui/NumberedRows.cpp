/*
 * Each builder method copies the family and sets one role on the copy, so declarations chain
 * without changing the family they start from. The rowRoles functions walk a window's list of
 * families in the listed order. For each role they collect row names, picture fields, the rows
 * that follow the count, and substitution steps.
 */
#include "NumberedRows.h"

#include "RowUse.h"

NumberedRows NumberedRows::fills(const QString &templateWord, int digits) const
{
    NumberedRows rows = *this;
    rows.word = templateWord;
    rows.wordDigits = digits;
    return rows;
}

NumberedRows NumberedRows::fills(std::function<QString(int number)> wordOf) const
{
    NumberedRows rows = *this;
    // The per-row function takes precedence in wordOf over any template word set through the other
    // overload.
    rows.wordOfRow = std::move(wordOf);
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
    // Buttons are appended, so a chained second clearedBy adds another button. A repeated button
    // appears twice, which is harmless because rowRoles::clearedBy only checks whether it is
    // contained.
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

NumberedRows NumberedRows::picture(std::function<QString(int number)> captionOf, std::optional<int> checkFrameLeft) const
{
    NumberedRows rows = *this;
    rows.pictures = true;
    rows.hintOfRow = std::move(captionOf);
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
    // Built on followsCount, so alwaysShown is set the same way. Only greyedBeyond differs, and it
    // moves the family from countedRows to greyedRows.
    NumberedRows rows = followsCount(shownAlways);
    rows.greyedBeyond = true;
    return rows;
}

QString NumberedRows::wordOf(int number) const
{
    // The per-row function wins. Otherwise the template is numbered like the row, and an empty
    // template means the row fills nothing, so steps skips it.
    if (wordOfRow)
        return wordOfRow(number);
    return word.isEmpty() ? QString() : numbered(word, number, wordDigits);
}

QString NumberedRows::captionOf(int number) const
{
    if (hintOfRow)
        return hintOfRow(number);
    // The hint is followed by the row number padded to hintDigits. An empty hint gives no caption.
    return hint.isEmpty() ? QString() : hint + padded(number, hintDigits);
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
    // Derived from checkFields, so both lists share names, captions and order; only frameLeft is
    // dropped.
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
        // Row numbers run from firstNumber over count rows; firstNumber 1 and count 3 give rows 1,
        // 2 and 3.
        for (int k = 0; k < family.family.count; ++k) {
            const int number = family.family.firstNumber + k;
            fields.append({family.name(number), family.captionOf(number), family.frameLeft});
        }
    }
    return fields;
}

namespace {

QList<QStringList> rowsFollowingTheCount(const QList<NumberedRows> &families, bool greyed)
{
    QList<QStringList> rows;
    for (const NumberedRows &family : families) {
        // Skips families that do not follow the count (alwaysShown -1) and families of the other
        // kind, greyed or hidden.
        if (family.alwaysShown < 0 || family.greyedBeyond != greyed)
            continue;
        for (int k = 0; k < family.family.count; ++k) {
            // The list grows to the longest family so that index k means row k in every family. A
            // shorter family adds nothing beyond its own count.
            if (rows.size() <= k)
                rows.append(QStringList());
            // Rows below alwaysShown stay as empty lists so the indices still line up with the
            // count. With firstNumber 1, alwaysShown 2 and count 4, a family gives [], [], [name
            // 3], [name 4].
            if (k >= family.alwaysShown)
                rows[k].append(family.name(family.family.firstNumber + k));
        }
    }
    return rows;
}

} // namespace

QList<QStringList> countedRows(const QList<NumberedRows> &families) { return rowsFollowingTheCount(families, false); }

QList<QStringList> greyedRows(const QList<NumberedRows> &families) { return rowsFollowingTheCount(families, true); }

void showCounted(EffectKit &inputs, const QList<NumberedRows> &families, int count)
{
    // Both lists are indexed by row from 0 and receive the same chosen count.
    inputs.showRows(countedRows(families), count);
    rowUse::greyRowsBeyond(inputs.form(), greyedRows(families), count);
}

SubstitutionList steps(const EffectKit &inputs, const NumberedRows &family)
{
    SubstitutionList list;
    for (int k = 0; k < family.family.count; ++k) {
        const int number = family.family.firstNumber + k;
        // A row whose word is empty adds no step.
        if (const QString word = family.wordOf(number); !word.isEmpty())
            list.append(inputs.fromControl(word, family.name(number)));
    }
    return list;
}

SubstitutionList steps(const EffectKit &inputs, const QList<NumberedRows> &families)
{
    SubstitutionList list;
    // Steps are appended family by family, so they run in the order the window lists its families.
    for (const NumberedRows &family : families)
        list += steps(inputs, family);
    return list;
}

} // namespace rowRoles
