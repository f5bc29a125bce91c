/*
 * Builds the hover poster window's form and turns its inputs into template substitutions.
 * controls() lays out the poster's picture and link fields, the size row, ten group radios in two
 * rows of five, a hidden code field and the button bar. The constructor couples the size fields to
 * the reserve and centring fields, and makes each radio write its code into the hidden field.
 * substitutions() then reads that field as 代码分组, together with the sizes and the addresses.
 */
#include "HoverPosterWindow.h"

#include "PosterHints.h"
#include "PosterSizing.h"
#include "gen/Constants.h"

namespace {

using K = ControlRow::Kind;
// Hidden field holding the chosen group's code. Its default "a0" matches group 1, the radio
// checked at start, and substitutions() reads this field rather than the radios.
const QString kGroupCode = QStringLiteral("编辑框_分组");

ControlTable controls()
{
    const QString poster = QStringLiteral("分组框1");
    const QString groups = QStringLiteral("分组框2");
    ControlTable table{
        {K::Group, poster, {10, 8, 740, 156}, "旺铺专业版"},
        {K::Label, {}, {12, 28, 172, 16}, "正面图（鼠标未移至显示）", 0, poster},
        {K::Edit, "编辑框_正面图", {188, 24, 540, 24}, constants::samplePicture(1), 0, poster},
        {K::Label, {}, {12, 58, 172, 16}, "反面图（鼠标移至显示）", 0, poster},
        {K::Edit, "编辑框_反面图", {188, 54, 540, 24}, constants::samplePicture(2), 0, poster},
        {K::Label, {}, {12, 88, 172, 16}, "点击海报打开的网址", 0, poster},
        {K::Edit, "编辑框_链接地址", {188, 84, 540, 24}, constants::kMarketHome, 0, poster},
        {K::Label, {}, {12, 122, 30, 16}, "尺寸", 0, poster},
        {K::Edit, "编辑框大图尺寸宽", {46, 118, 48, 24}, "1920", 0, poster},
        {K::Label, {}, {98, 122, 10, 16}, "X", 0, poster},
        {K::Edit, "编辑框大图尺寸高", {112, 118, 48, 24}, "500", 0, poster},
        {K::Label, {}, {164, 122, 20, 16}, "PX", 0, poster},
        {K::Label, {}, {208, 122, 56, 16}, "模板占位", 0, poster},
        {K::Edit, "编辑框_模板占位", {268, 118, 48, 24}, "460", 0, poster},
        {K::Label, {}, {320, 122, 20, 16}, "PX", 0, poster},
        {K::Label, {}, {364, 122, 56, 16}, "居中调节", 0, poster},
        {K::Edit, "编辑框_居中调节", {424, 118, 48, 24}, "485", 0, poster},
        {K::Group, groups, {10, 172, 740, 84}, "代码分组"},
    };
    // Radios fill five columns 80 px apart and rows 28 px apart. Group 7 has column 1 and row 1,
    // so it sits at (96, 52) inside the group box; only group 1 starts checked.
    for (int group = 1; group <= HoverPosterWindow::kGroups; ++group) {
        const int column = (group - 1) % 5, row = (group - 1) / 5;
        table.append({K::Radio, HoverPosterWindow::groupRadio(group), {16 + column * 80, 24 + row * 28, 72, 20},
                      QStringLiteral("第%1组").arg(group), group == 1 ? int(ControlRow::Checked) : 0, groups});
    }
    table += ControlTable{
        {K::Edit, kGroupCode, {0, 0, 10, 10}, "a0", ControlRow::Hidden},
        {K::Label, "透明标签_分组提示", {12, 264, 600, 16}, "注意：同一个页面，不能有相同的分组，否则重复的分组会失去换图功能。"},
        {K::Label, "透明标签_提示", {12, 288, 470, 132}, posterHints::reservedAndCentring()},
    };
    return table + buttonBar({498, 388}, 86,
                             {bar::preview(), {QStringLiteral("按钮_清除数据"), QStringLiteral("清除内容")}, bar::generate()});
}

} // namespace

QString HoverPosterWindow::groupRadio(int group)
{
    // Index k−1 holds the radio number for group k, so group 1 is 单选框10 and group 10 is 单选框4.
    // Outside 1…10, QList::value gives 0, which names 单选框0.
    static const QList<int> numbers{10, 9, 3, 7, 8, 6, 5, 1, 2, 4};
    return QStringLiteral("单选框%1").arg(numbers.value(group - 1));
}

HoverPosterWindow::HoverPosterWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::HoverPoster,
                    QSize(760, 432),
                    controls(),
                    {QStringLiteral("编辑框_链接地址")},
                    {{QStringLiteral("清除数据：清除〖正面图〗〖反面图〗〖链接地址〗中所有内容。"), QStringLiteral("提示"),
                      {QStringLiteral("编辑框_正面图"), QStringLiteral("编辑框_反面图"), QStringLiteral("编辑框_链接地址")}}}})
{
    EffectKit &p = kit();
    // The defaults agree with these rules: width 1920 goes with centring 485, and height 500 with
    // a reserve of 460, which is 40 less.
    posterSizing::coupleCentring(p, QStringLiteral("编辑框大图尺寸宽"), QStringLiteral("编辑框_居中调节"));
    posterSizing::coupleHeight(p, QStringLiteral("编辑框大图尺寸高"), QStringLiteral("编辑框_模板占位"), 40);
    // Group k writes "a" followed by k−1, so 第3组 stores "a2". The lambda captures the group number
    // by value and the kit by reference.
    for (int group = 1; group <= kGroups; ++group)
        p.onClick(groupRadio(group), [&p, group] { p.setText(kGroupCode, QStringLiteral("a%1").arg(group - 1)); });
}

// The module reserves "模板占位" but at least the poster's height: the height rule makes the field
// 40 px less than the poster, which then reached into the module below.
QString HoverPosterWindow::templatePath() const { return QStringLiteral("fullscreen-poster/hover.html"); }

SubstitutionList HoverPosterWindow::substitutions() const
{
    // The picture and link addresses come after the size, centring and group words.
    const EffectKit &p = kit();
    return {
        p.fromControl(QStringLiteral("海报宽度"), QStringLiteral("编辑框大图尺寸宽")),
        p.fromControl(QStringLiteral("海报高度"), QStringLiteral("编辑框大图尺寸高")),
        p.fromControl(QStringLiteral("模板占位"), QStringLiteral("编辑框_模板占位")),
        p.fromControl(QStringLiteral("居中调节"), QStringLiteral("编辑框_居中调节")),
        p.fromControl(QStringLiteral("代码分组"), kGroupCode),
        p.fromControl(QStringLiteral("正面图片"), QStringLiteral("编辑框_正面图")),
        p.fromControl(QStringLiteral("反面图片"), QStringLiteral("编辑框_反面图")),
        p.fromControl(QStringLiteral("海报链接"), QStringLiteral("编辑框_链接地址")),
    };
}
