#pragma once

#include "gen/Constants.h"
#include "ui/ControlRow.h"
#include "ui/NumberedRows.h"

#include <QPair>

// The rows of the carousels whose big pictures come with thumbnails: per row a number, the big
// picture, the thumbnail and the link, with "＞＞＞" over the columns copying big to small, in a
// group box. The windows differ in names, digits, captions and template words; this holds what
// they share and declares the three families.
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
    // The template words of the three columns ("十二大图%1") and their digits.
    QString bigWord;
    QString smallWord;
    QString linkWord;
    int wordDigits;
    // The group box and its place (its height follows the count); the links start with `linkText`.
    QString group;
    QRect place;
    QString linkText;
    constants::Sample bigSample = constants::Sample::Slide; // the big pictures' sample series

    // The big pictures, the thumbnails, the links: all cleared, the links get the shop address,
    // the pictures are watched ("当前图片：大图地址 编号001").
    NumberedRows bigRows() const;
    NumberedRows smallRows() const;
    NumberedRows linkRows() const;
    // The rows' numbers ("编号001").
    NumberedRows numberRows() const;
    QList<NumberedRows> families() const { return {bigRows(), smallRows(), linkRows(), numberRows()}; }
    QList<QPair<QString, QString>> copies() const;

    // The group box with its captions and rows. Rows are 30 px apart.
    ControlTable controls() const;
    // The group's height for `count` rows.
    int height() const { return 32 + 30 * (count - 1) + 24 + 10; }
};

// The copy label's tooltip.
QString copyTooltip();
