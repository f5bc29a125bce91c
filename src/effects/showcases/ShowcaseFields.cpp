/*
 * Builds `count` numbered picture fields, each captioned with the prefix plus a two-digit number
 * and sharing one frame position.
 */
#include "ShowcaseFields.h"

QList<ImageCheckPanel::Field> captionedFields(const QString &pattern, int count, const QString &captionPrefix,
                                              std::optional<int> frameLeft)
{
    QList<ImageCheckPanel::Field> fields;
    for (int n = 1; n <= count; ++n)
        fields.append({numbered(pattern, n, 1), captionPrefix + padded(n, 2), frameLeft});
    return fields;
}
