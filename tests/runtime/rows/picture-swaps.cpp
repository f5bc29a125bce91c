// Template-check rows of the picture swaps: each cell's trigger shows a popup
// with the second picture over the first. Each row puts another group of the
// same window on the page first, so the rows also prove that two groups on one
// page do not drive each other.
#include "../TemplateCheck.h"

#include "ui/ControlRow.h"

namespace {

const QStringList kPopups3{QStringLiteral("Popup"), QStringLiteral("Popup"), QStringLiteral("Popup")};

// The trigger classes of the three cells of each group of "三格单排换图效果".
QStringList threeCellTriggers(int group)
{
    static const QList<QStringList> triggers{
        {"qihui_swap3_g1_c1", "qihui_swap3_g1_c2", "qihui_swap3_g1_c3"},
        {"zfm01lpmb2010", "zfm01lpmb2011", "zfm01lpmb2012"},
        {"zfm01lpmb2013", "zfm01lpmb2014", "zfm01lpmb2015"},
        {"zfm01lpmb2016", "zfm01lpmb2017", "zfm01lpmb2018"},
        {"zfm01lpmb2019", "zfm01lpmb2020", "zfm01lpmb2021"},
        {"zfm01lpmb20232", "zfm01lpmb2023", "zfm01lpmb2024"},
        {"zfm01lpmb20265", "zfm01lpmb2026", "zfm01lpmb2027"},
        {"zfm01lpmb20298", "zfm01lpmb2029", "zfm01lpmb2030"},
        {"zfm01lpmb20331", "zfm01lpmb20332", "zfm01lpmb2033"},
        {"qihui_swap3_g10_c1", "qihui_swap3_g10_c2", "qihui_swap3_g10_c3"},
    };
    return triggers.value(group - 1);
}

TemplateCase threeCell(RowFiller &f, int group)
{
    for (int n = 1; n <= 3; ++n) {
        f.set(numbered(QStringLiteral("编辑框_未图片地址%1"), n, 1), f.pictures().banners[n - 1]);
        f.set(numbered(QStringLiteral("编辑框_至图片地址%1"), n, 1), f.pictures().banners[n + 2]);
        f.set(numbered(QStringLiteral("编辑框_链接地址%1"), n, 1),
              QStringLiteral("http://shop.example/swap-%1").arg(n));
    }
    f.set(QStringLiteral("编辑框大图尺寸高"), QStringLiteral("173"));
    // The neighbour: the next group, generated first.
    const int other = group % 10 + 1;
    f.tick(numbered(QStringLiteral("单选框%1"), other, 2), true);
    TemplateCase c;
    c.neighbour = f.generate();
    f.tick(numbered(QStringLiteral("单选框%1"), group, 2), true);
    // The pictures at the sizes the window's captions ask for: 310 x 130 at rest, and on hover
    // 310 wide and as high as the typed height.
    for (int n = 0; n < 3; ++n)
        c.pictureSizes += {{f.pictures().banners[n], QSize(310, 130)}, {f.pictures().banners[n + 3], QSize(310, 173)}};
    c.window = QStringLiteral("window 三格单排换图效果, 第%1组 beside 第%2组").arg(group).arg(other);
    c.templatePath = QStringLiteral("picture-swap/three-cell/group-%1.html").arg(group);
    c.n = 3;
    c.types = kPopups3 + kPopups3;
    const QStringList triggers = threeCellTriggers(group);
    for (int n = 0; n < 3; ++n)
        c.hovers.append({triggers[n], f.pictures().banners[n + 3]});
    return c;
}

CheckRow threeCellRow(int group)
{
    return {QStringLiteral("three-cell-swap group %1").arg(group), QStringLiteral("按钮17"),
            [group](RowFiller &f) { return threeCell(f, group); }};
}

// "3图/9图/正反/变色/换图特效": nine cells in three rows (three groups), or one
// row of three.
TemplateCase pictureSwaps(RowFiller &f, bool oneRow, int group)
{
    const int cells = oneRow ? 3 : 9;
    for (int n = 1; n <= 9; ++n) {
        // Rows 4 to 9 have no place in the one-row code.
        const bool inCode = n <= cells;
        f.set(numbered(QStringLiteral("编辑框_图片A%1"), n, 2), f.pictures().banners[n - 1], inCode);
        f.set(numbered(QStringLiteral("编辑框_图片B%1"), n, 2), f.pictures().banners[n + 19], inCode);
        f.set(numbered(QStringLiteral("编辑框_链接%1"), n, 2), QStringLiteral("http://shop.example/cell-%1").arg(n),
              inCode);
        f.set(numbered(QStringLiteral("编辑框_价格%1"), n, 2), QStringLiteral("%1.5").arg(60 + n), inCode);
        f.set(numbered(QStringLiteral("编辑框_销量%1"), n, 2), QStringLiteral("%1").arg(700 + n), inCode);
    }
    f.set(QStringLiteral("编辑框_颜色"), QStringLiteral("#3366CC"));
    // The neighbour: another group of three rows.
    const int other = oneRow ? 1 : group % 3 + 1;
    f.choose(QStringLiteral("组合框1"), 0);
    f.tick(numbered(QStringLiteral("单选框%1组"), other, 1), true);
    TemplateCase c;
    c.neighbour = f.generate();
    if (oneRow)
        f.choose(QStringLiteral("组合框1"), 1);
    else
        f.tick(numbered(QStringLiteral("单选框%1组"), group, 1), true);
    c.window =
        oneRow ? QStringLiteral("window 3图/9图/正反/变色/换图特效, 1排3张 beside 3排9张 第1组")
               : QStringLiteral("window 3图/9图/正反/变色/换图特效, 3排9张 第%1组 beside 第%2组").arg(group).arg(other);
    c.templatePath = oneRow ? QStringLiteral("picture-swap/one-row.html")
                            : QStringLiteral("picture-swap/nine/group-%1.html").arg(group);
    c.n = cells;
    c.pictureSize = QSize(310, 460); // "图片大小：310*460", both pictures of a cell
    for (int n = 0; n < 9 + cells; ++n)
        c.types << QStringLiteral("Popup");
    for (int n = 1; n <= cells; ++n) {
        const QString trigger = oneRow ? QStringLiteral("zfm01lpmd%1").arg(n, 2, 10, QLatin1Char('0'))
                                       : QStringLiteral("qihui_swap9_g%1_c%2").arg(group).arg(n);
        c.hovers.append({trigger, f.pictures().banners[n + 19]});
    }
    return c;
}

CheckRow pictureSwapsRow(bool oneRow, int group)
{
    return {oneRow ? QStringLiteral("picture-swaps 1排3张")
                   : QStringLiteral("picture-swaps 3排9张 group %1").arg(group),
            QStringLiteral("按钮21"), [oneRow, group](RowFiller &f) { return pictureSwaps(f, oneRow, group); }};
}

// "6图不规则鼠标移至换图": one module of six cells.
TemplateCase irregularSix(RowFiller &f)
{
    TemplateCase c;
    for (int n = 1; n <= 6; ++n) {
        f.set(numbered(QStringLiteral("编辑框_图片A%1"), n, 2), f.pictures().banners[n + 9]);
        f.set(numbered(QStringLiteral("编辑框_图片B%1"), n, 2), f.pictures().banners[n + 29]);
        f.set(numbered(QStringLiteral("编辑框_链接%1"), n, 2), QStringLiteral("http://shop.example/six-%1").arg(n));
        c.types << QStringLiteral("Popup");
        c.hovers.append({QStringLiteral("qihui_swap6_c%1").arg(n), f.pictures().banners[n + 29]});
    }
    c.window = QStringLiteral("window 6图不规则鼠标移至换图");
    c.templatePath = QStringLiteral("picture-swap/six.html");
    c.n = 6;
    return c;
}

const RegisterRows rows{
    pictureSwapsRow(false, 1),
    pictureSwapsRow(false, 2),
    pictureSwapsRow(false, 3),
    pictureSwapsRow(true, 0),
    {QStringLiteral("irregular-six"), QStringLiteral("按钮12"), irregularSix},
    threeCellRow(1),
    threeCellRow(2),
    threeCellRow(3),
    threeCellRow(4),
    threeCellRow(5),
    threeCellRow(6),
    threeCellRow(7),
    threeCellRow(8),
    threeCellRow(9),
    threeCellRow(10),
};

} // namespace
