#pragma once

#include "gen/Constants.h"
#include "ui/ControlRow.h"
#include "ui/EffectKit.h"

#include <QPair>

// The rows of the carousels whose big pictures come with thumbnails: per row a number, the big
// picture, the thumbnail and the link, with "＞＞＞" over the columns copying big to small.
// The windows differ in names, digits and captions; this holds what they share.
struct ThumbnailRows
{
    QString big;   // "编辑框_大图地址%1"
    QString small; // "编辑框_小图地址%1"
    QString links; // "编辑框_链接%1"
    int count;
    int nameDigits;   // digits of the fields' numbers
    int numberDigits; // digits of the row labels and the hints
    QString copyLabel;
    QString bigCaption;
    QString smallCaption;
    QString linkCaption;
    constants::Sample bigSample = constants::Sample::Slide; // the big pictures' sample series

    QStringList bigNames() const { return familyNames(big, count, nameDigits); }
    QStringList smallNames() const { return familyNames(small, count, nameDigits); }
    QStringList linkNames() const { return familyNames(links, count, nameDigits); }
    // The row of number n: its big, small and link fields.
    QStringList row(int n) const;

    // The big fields, then the small ones, with their current-image hints
    // ("当前图片：大图地址 编号001").
    QList<EffectKit::ImageField> imageFields() const;
    QList<QPair<QString, QString>> copies() const;

    // The group box `group` at `place` with its captions and rows; the links start with
    // `linkText`. Rows are 30 px apart.
    ControlTable controls(const QString &group, QRect place, const QString &linkText) const;
    // The group's height for `count` rows.
    int height() const { return 32 + 30 * (count - 1) + 24 + 10; }
};

// The copy label's tooltip.
QString copyTooltip();
