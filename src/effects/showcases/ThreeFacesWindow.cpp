#include "ThreeFacesWindow.h"

#include "ui/drawings/ShowcaseVariants.h"
#include "gen/Constants.h"
#include "ui/ImageCheckPanel.h"
#include "ui/PictureBox.h"

#include <QComboBox>

namespace {

using K = ControlRow::Kind;
constexpr int kColumns = 4;
constexpr int kSlides = 3;
const QString kMode = QStringLiteral("组合框1");

// The slides' fields of one kind ("大图地址", "链接地址", "小图地址") in column n, 编辑框2大图地址1 …
// 编辑框2大图地址3, filling 格2大图地址1 … The columns' boxes place them (column()).
NumberedRows slides(int n, const QString &kind)
{
    return NumberedRows{{K::Edit, QStringLiteral("编辑框%1").arg(n) + kind + "%1", kSlides, 1}}.fills(
        QStringLiteral("格%1").arg(n) + kind + "%1");
}
NumberedRows bigPictures(int n)
{
    return slides(n, QStringLiteral("大图地址")).clearedBy().picture(QStringLiteral("当前图片：第%1格 大图地址 编号").arg(n));
}
NumberedRows links(int n) { return slides(n, QStringLiteral("链接地址")).shopLink().clearedBy(); }
NumberedRows thumbnails(int n) { return slides(n, QStringLiteral("小图地址")); }

// Kind after kind, column after column: the order of the words.
QList<NumberedRows> families()
{
    QList<NumberedRows> all;
    for (NumberedRows (*kind)(int) : {bigPictures, links, thumbnails})
        for (int n = 1; n <= kColumns; ++n)
            all.append(kind(n));
    return all;
}

// One group box per column: three rows of a big picture, its link and its thumbnail.
ControlTable column(int n)
{
    const QString box = QStringLiteral("分组框_第%1格").arg(n);
    ControlTable table{
        {K::Group, box, {10 + (n - 1) % 2 * 480, 168 + (n - 1) / 2 * 150, 470, 144}, QStringLiteral("第%1格").arg(n)},
        {K::Label, {}, {8, 20, 30, 16}, "编号", 0, box},
        {K::Label, {}, {42, 20, 150, 16}, "大图地址", 0, box},
        {K::Label, {}, {196, 20, 120, 16}, "商品链接", 0, box},
        {K::Label, {}, {320, 20, 140, 16}, "小图地址", 0, box},
    };
    for (int m = 1; m <= kSlides; ++m) {
        const int y = 12 + m * 30;
        table += ControlTable{
            {K::Label, {}, {10, y + 4, 26, 16}, padded(m, 2), 0, box},
            {K::Edit, bigPictures(n).name(m), {40, y, 150, 24}, constants::samplePicture(constants::Sample::Item, (n - 1) * 3 + m), 0, box},
            {K::Edit, links(n).name(m), {194, y, 122, 24}, constants::kMarketHome, 0, box},
            {K::Edit, thumbnails(n).name(m), {320, y, 140, 24}, constants::samplePicture(constants::Sample::Item, (n - 1) * 3 + m), 0, box},
        };
    }
    return table;
}

ControlTable controls()
{
    ControlTable table{{K::Picture, "图片框1", {10, 10, 950, 150}}};
    for (int n = 1; n <= kColumns; ++n)
        table += column(n);
    const QString style = QStringLiteral("分组框2");
    table += ControlTable{
        {K::Group, style, {10, 470, 950, 84}},
        {K::Label, {}, {12, 22, 42, 16}, "模板高", 0, style},
        {K::Edit, "编辑框_模板高", {56, 18, 48, 24}, "430", 0, style},
        {K::Label, {}, {108, 22, 18, 16}, "px", 0, style},
        {K::Label, {}, {144, 22, 56, 16}, "边框颜色", 0, style},
        {K::Edit, "编辑框_边框颜色", {202, 18, 70, 24}, "#ECECEC", 0, style},
        {K::ColourPicker, "颜色选择器_边框色", {276, 18, 24, 24}, {}, 0, style},
        {K::Label, {}, {320, 22, 56, 16}, "小图背景", 0, style},
        {K::Edit, "编辑框_小图背景", {378, 18, 70, 24}, "#FFFFFF", 0, style},
        {K::ColourPicker, "颜色选择器_背景色", {452, 18, 24, 24}, {}, 0, style},
        {K::Label, {}, {12, 54, 56, 16}, "大图尺寸", 0, style},
        {K::Edit, "编辑框大图尺寸宽", {70, 50, 44, 24}, "230", 0, style},
        {K::Label, {}, {118, 54, 10, 16}, "X", 0, style},
        {K::Edit, "编辑框大图尺寸高", {130, 50, 44, 24}, "355", 0, style},
        {K::Label, {}, {178, 54, 18, 16}, "px", 0, style},
        {K::Label, {}, {214, 54, 56, 16}, "小图尺寸", 0, style},
        {K::Edit, "编辑框小图尺寸宽", {272, 50, 44, 24}, "40", 0, style},
        {K::Label, {}, {320, 54, 10, 16}, "X", 0, style},
        {K::Edit, "编辑框小图尺寸高", {332, 50, 44, 24}, "66", 0, style},
        {K::Label, {}, {380, 54, 18, 16}, "px", 0, style},
        {K::Label, {}, {500, 22, 56, 16}, "轮播效果", 0, style},
        {K::Combo, kMode, {558, 18, 76, 24}, {}, 0, style, {"左右", "渐变"}, 0},
    };
    table += buttonBar({596, 50}, 88, {bar::preview(), bar::check(), bar::clear(), bar::generate()}, QSize(80, 28), style);
    table += ImageCheckPanel::controls(ImageCheckPanel::variantB(),
                                       {{490, 8, 470, 456}, {250, 386}, "如果不显示图片,请确认图片地址是否正确."});
    return table;
}

} // namespace

ThreeFacesWindow::ThreeFacesWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::ThreeFaces,
                    .title = QStringLiteral("商品展示轮播（三面样式）"),
                    .demonstration = Demonstration(36),
                    .size = QSize(970, 564),
                    .controls = controls(),
                    .clears = {{QStringLiteral("清除数据：清除〖大图地址〗〖链接地址〗中所有内容。")}},
                    .rows = families()})
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::threeFaces(QSize(950, 150)));
    EffectKit &p = kit();
    m_panel = new ImageCheckPanel(p, ImageCheckPanel::variantB(), checkFields());
    p.pairColour("颜色选择器_边框色", "编辑框_边框颜色");
    p.pairColour("颜色选择器_背景色", "编辑框_小图背景");
}

QString ThreeFacesWindow::templatePath() const
{
    // The left-right variant comes from the mended copy of its stored template
    // (three-faces-slide.html, kept as it came): there the current thumbnail is marked only by the
    // library's default class, which no shop page styles, so the three thumbnails of a column look
    // alike whichever picture shows. In the copy the thumbnails stand in thirds of the row under
    // covers, the triggers, and the cover of the picture on show is lifted by the marketplace's
    // own "hidden" class; sizes and words are those of the stored code.
    return form().get<QComboBox>(kMode)->currentIndex() == 1 ? QStringLiteral("showcase/three-faces-fade.html")
                                                              : QStringLiteral("showcase/three-faces-slide-marker.html");
}

SubstitutionList ThreeFacesWindow::substitutions() const
{
    const EffectKit &p = kit();
    // The stored left-right code has fixed widths where the fade code takes the two width fields:
    // 230 px for the big pictures and 40 px for the height of the thumbnails.
    SubstitutionList steps{
        p.fromControl("边框颜色", "编辑框_边框颜色"),
        p.fromControl("模板高", "编辑框_模板高"),
        p.fromControl("大图尺寸高", "编辑框大图尺寸高"),
        p.fromControl("小图尺寸高", "编辑框小图尺寸高"),
        p.fromControl("大图尺寸宽", "编辑框大图尺寸宽"),
        p.fromControl("小图尺寸宽", "编辑框小图尺寸宽"),
        p.fromControl("小图背景色", "编辑框_小图背景"),
    };
    return steps + rowSteps();
}
